#pragma once

// A number box that refuses an out-of-range keystroke says why: the keystroke that would take
// the typed number past the box's range is dropped (as the box itself does) and a tool tip
// names the range ("Universe goes from 0 to 15."). The box also carries the range in its own
// tool tip, so nothing is changed or refused silently.

#include <QObject>
#include <QString>

class QSpinBox;

namespace ilo {

class SpinBoxRangeHint : public QObject
{
    Q_OBJECT

public:
    // Watches `box` (and is owned by it). `what` names the number, e.g. "Universe".
    static SpinBoxRangeHint *attach(QSpinBox *box, const QString &what);

    // "Universe goes from 0 to 15."
    QString rangeText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SpinBoxRangeHint(QSpinBox *box, const QString &what);
    void refreshToolTip();

    QSpinBox *m_box;
    QString m_what;
};

} // namespace ilo
