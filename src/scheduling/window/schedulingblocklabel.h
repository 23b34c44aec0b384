#pragma once

// One block of the scheduling strip: the slot's number, its block colour (read from the slot at
// every restyle), a selected look and a small mark that is green while the slot is active.

#include <QColor>
#include <QLabel>

class SchedulingBlockLabel : public QLabel
{
    Q_OBJECT
public:
    // `color` points at the slot's block colour; not owned.
    explicit SchedulingBlockLabel(const QColor *color, QWidget *parent = nullptr);

    void setSelectedState(bool selected);
    void setAvtivateState(bool active);
    bool isSelectedState() const { return m_selected; }
    bool isActiveState() const { return m_active; }
    QLabel *activeMark() const { return m_activeMark; }

    void updateStyleSheet();
    void updateActivatedLabel();
    static QString generateColoredStyleSheet(const QColor &color);

    static const QString selectedStyleSheet;
    static const QString activedLabelStyleSheet;
    static const QString deactivedLabelStyleSheet;

signals:
    void mousePressed(SchedulingBlockLabel *self);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QColor *m_color = nullptr;
    bool m_selected = false;
    bool m_active = false;
    QLabel *m_activeMark = nullptr;
};
