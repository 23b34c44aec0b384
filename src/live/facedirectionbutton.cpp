#include "facedirectionbutton.h"

#include <QEvent>
#include <QMouseEvent>

FaceDirectionButton::FaceDirectionButton(int id, QWidget *parent) : QLabel(parent), m_id(id)
{
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setCursor(Qt::PointingHandCursor);
    applyStyle();
}

void FaceDirectionButton::setClickedState(bool clicked)
{
    m_clicked = clicked;
    applyStyle();
}

void FaceDirectionButton::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled() && event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked(m_id);
        return;
    }
    QLabel::mousePressEvent(event);
}

void FaceDirectionButton::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        applyStyle();
}

void FaceDirectionButton::applyStyle()
{
    const char *text = !isEnabled() ? "rgb(110, 110, 110)" : m_clicked ? "black" : "white";
    const char *background = m_clicked && isEnabled() ? "rgb(240, 130, 32)" : "rgb(60, 60, 60)";
    setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; border: 2px solid "
                                 "rgba(150, 150, 150, 150); border-radius: 3px; }")
                      .arg(QLatin1String(background), QLatin1String(text)));
}
