#include "animationblockitem.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

AnimationBlockItem::AnimationBlockItem(const QUuid &presetId, ilo::AnimationType type,
                                       const QString &text, const QPixmap &icon, QWidget *parent)
    : QWidget(parent), m_presetId(presetId), m_type(type), m_text(text), m_icon(icon)
{
    setFixedSize(56, 56);
    setToolTip(text);
    setCursor(Qt::PointingHandCursor);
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
                     painter.fontMetrics().elidedText(m_text, Qt::ElideRight, textArea.width()));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(m_clicked ? QPen(QColor(240, 130, 32), 2)
                             : QPen(QColor(150, 150, 150, 120), 2));
    painter.drawRoundedRect(frame, 5, 5);
}

void AnimationBlockItem::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void AnimationBlockItem::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit mouseClicked(m_presetId);
}
