/*
 * Shows a small coloured block with a corner mark for its active state. Each setter stores its
 * flag and runs the matching update function, which picks a style sheet and applies it through
 * setStyleSheetWhenChanged. The block keeps a pointer to its colour, not a copy, so the colour
 * must outlive it, and a changed colour appears when updateStyleSheet next runs.
 */
#include "schedulingblocklabel.h"

#include "forms/samestylesheet.h"

#include <QMouseEvent>

const QString SchedulingBlockLabel::selectedStyleSheet = QStringLiteral(
    "QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(240, 130, 32, 250), "
    "stop:1 rgb(60, 60, 60)); color: white; border: 2px solid rgba(240, 130, 32, 200); "
    "border-radius: 5px; }");
const QString SchedulingBlockLabel::activedLabelStyleSheet = QStringLiteral(
    "QLabel { background: rgb(0, 255, 0); border: 1px solid rgba(140, 140, 140, 200); "
    "border-radius: 2px; }");
const QString SchedulingBlockLabel::deactivedLabelStyleSheet = QStringLiteral(
    "QLabel { background: rgb(0, 0, 0); border: 2px solid rgba(140, 140, 140, 200); "
    "border-radius: 2px; }");

SchedulingBlockLabel::SchedulingBlockLabel(const QColor *color, QWidget *parent)
    : QLabel(parent), m_color(color), m_activeMark(new QLabel(this))
{
    setFixedSize(34, 30);
    setScaledContents(true);
    // Placed by hand, which works without a layout because the block's size is fixed.
    m_activeMark->setGeometry(2, 2, 10, 10);
    updateStyleSheet();
    updateActivatedLabel();
}

void SchedulingBlockLabel::setSelectedState(bool selected)
{
    m_selected = selected;
    updateStyleSheet();
}

void SchedulingBlockLabel::setAvtivateState(bool active)
{
    m_active = active;
    updateActivatedLabel();
}

void SchedulingBlockLabel::updateStyleSheet()
{
    ilo::forms::setStyleSheetWhenChanged(
        this, m_selected ? selectedStyleSheet
                         : generateColoredStyleSheet(m_color ? *m_color : QColor(60, 60, 60)));
}

void SchedulingBlockLabel::updateActivatedLabel()
{
    ilo::forms::setStyleSheetWhenChanged(
        m_activeMark, m_active ? activedLabelStyleSheet : deactivedLabelStyleSheet);
}

QString SchedulingBlockLabel::generateColoredStyleSheet(const QColor &color)
{
    const QColor border = color.lighter(120);
    // White cannot get lighter, so its border would equal the fill; the fill is darkened instead,
    // from 255 to about 212.
    QColor background = border == color ? color.darker(120) : color;
    // 102 of 255 is 40 percent opacity; HexArgb below carries it as the leading "66".
    background.setAlpha(102);
    return QStringLiteral("QLabel { border: 2px solid %1; background: %2; border-radius: 3px; "
                          "color: rgb(255, 255, 255); }")
        .arg(border.name(QColor::HexRgb), background.name(QColor::HexArgb));
}

void SchedulingBlockLabel::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(this);
    // Accepting the event keeps the press from going on to the parent widget.
    event->accept();
}

#include "moc_schedulingblocklabel.cpp"
