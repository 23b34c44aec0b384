#include "animationblockitem.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

AnimationBlockItem::AnimationBlockItem(const QUuid &presetId, ilo::AnimationType type,
                                       const QString &text, const QPixmap &icon, QWidget *parent)
    : QWidget(parent), m_presetId(presetId), m_type(type), m_text(text), m_icon(icon)
{
    setFixedSize(56, 56);
    setCursor(Qt::PointingHandCursor);
    updateTextDisplay();
}

void AnimationBlockItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        updateTextDisplay();
    QWidget::changeEvent(event);
}

bool AnimationBlockItem::compactNames() const
{
    const QWidget *parent = parentWidget();
    return parent && parent->property("playlistCompactNames").toBool();
}

QString AnimationBlockItem::displayText() const
{
    if (!compactNames())
        return m_text;
    QString shown = m_text;
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return shown;
}

void AnimationBlockItem::updateTextDisplay()
{
    if (compactNames())
        setToolTip(QStringLiteral("<qt><font color='white'>%1</font></qt>")
                       .arg(m_text.toHtmlEscaped()));
    else
        setToolTip(QStringLiteral("<font color='white'>%1</font>").arg(m_text));
}

void AnimationBlockItem::setClickedState(bool clicked)
{
    if (m_clicked == clicked)
        return;
    m_clicked = clicked;
    update();
}

void AnimationBlockItem::setIcon(const QPixmap &icon)
{
    if (icon.isNull())
        return;
    m_icon = icon;
    update();
}

void AnimationBlockItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(45, 45, 45));
    painter.drawRoundedRect(frame, 5, 5);

    const int textHeight = std::max(10, height() / 4);
    const QRect iconArea = rect().adjusted(3, 3, -3, -textHeight - 1);
    if (!m_icon.isNull()) {
        const QPixmap scaled =
            m_icon.scaled(iconArea.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(iconArea.center() - QPoint(scaled.width() / 2, scaled.height() / 2),
                           scaled);
    }
    QFont font = painter.font();
    font.setPixelSize(std::max(7, textHeight - 4));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect textArea(2, height() - textHeight - 1, width() - 4, textHeight);
    painter.drawText(textArea, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(displayText(), Qt::ElideRight,
                                                      textArea.width()));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(m_clicked ? QPen(QColor(240, 130, 32), 2)
                             : QPen(QColor(150, 150, 150, 120), 2));
    painter.drawRoundedRect(frame, 5, 5);

    // Source tiles carry a small selection mark over the icon's top-left corner: green with an
    // orange edge while selected, an empty grey square otherwise.
    if (isSourceTile()) {
        const QRectF mark(3.5, 3.5, 9, 9);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(m_clicked ? QColor(240, 130, 32) : QColor(160, 160, 160), 1));
        painter.setBrush(m_clicked ? QBrush(QColor(0, 255, 0)) : QBrush(Qt::NoBrush));
        painter.drawRect(mark);
    }
}

QString AnimationBlockItem::dragText(const QUuid &presetId, const QString &name)
{
    return presetId.toString(QUuid::WithBraces) + QLatin1Char('|') + name;
}

QMimeData *AnimationBlockItem::createDragData() const
{
    auto *data = new QMimeData;
    data->setText(dragText(m_presetId, m_text));
    return data;
}

void AnimationBlockItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStartPos = event->position().toPoint();
    event->accept();
    if (m_type != 0)
        emit mouseClicked(m_presetId);
}

void AnimationBlockItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && isSourceTile())
        emit mouseDoubleClicked(m_presetId);
}

void AnimationBlockItem::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !isSourceTile())
        return;
    const QPoint here = event->position().toPoint();
    if ((here - m_dragStartPos).manhattanLength() < QApplication::startDragDistance())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(createDragData());
    drag->setPixmap(grab());
    drag->setHotSpot(here);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}
