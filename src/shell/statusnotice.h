#pragma once

// One line of the live window's status bar that tells the user about something the output cannot
// do as asked: a warning icon and a bold coloured text, with the full story in its tool tip.
// Hidden while there is nothing to tell. The notices derive from it and say what to tell in
// `refresh()`, which also runs again when the language changes.

#include <QColor>
#include <QWidget>

class QLabel;

class StatusNotice : public QWidget
{
    Q_OBJECT

public:
    // The icon and text labels are named `<name>Icon` and `<name>Text`.
    StatusNotice(const QString &name, const QColor &colour, QWidget *parent = nullptr);

    QString text() const;

protected:
    void changeEvent(QEvent *event) override;

    // Builds the line again from the notice's own state, by calling tell() or clear().
    virtual void refresh() = 0;
    void tell(const QString &text, const QString &details);
    void clear();

private:
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
};
