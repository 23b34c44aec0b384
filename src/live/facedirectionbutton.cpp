/*
 * Turns a label into a toggle button. A left click or a plain Space, Return or Enter flips
 * m_clicked, restyles the label and then emits the id, so a receiver already sees the new state
 * and may override it through setClickedState, which emits nothing.
 */
#include "facedirectionbutton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

FaceDirectionButton::FaceDirectionButton(int id, QWidget *parent) : QLabel(parent), m_id(id)
{
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    applyStyle();
}

void FaceDirectionButton::keyPressEvent(QKeyEvent *event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                       || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, so that one is allowed; with Shift, Ctrl or
    // Alt held the key goes on to QLabel.
    if (isEnabled() && press && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        setClickedState(!m_clicked);
        emit clicked(m_id);
        return;
    }
    QLabel::keyPressEvent(event);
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
        setClickedState(!m_clicked);
        emit clicked(m_id);
        return;
    }
    QLabel::mousePressEvent(event);
}

void FaceDirectionButton::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // The style depends on the enabled state. A clicked button looks unclicked while disabled but
    // keeps m_clicked, so its highlight returns when it is enabled again.
    if (event->type() == QEvent::EnabledChange)
        applyStyle();
}

void FaceDirectionButton::applyStyle()
{
    const char *text = isEnabled() ? "white" : "rgb(110, 110, 110)";
    if (m_clicked && isEnabled()) {
        setStyleSheet(QStringLiteral("QLabel { background-color: rgba(240, 130, 32, 250); color: "
                                     "%1; border: 2px solid rgba(240, 130, 32, 200); "
                                     "border-radius: 5px; }")
                          .arg(QLatin1String(text)));
        return;
    }
    setStyleSheet(QStringLiteral("QLabel { background-color: rgb(60, 60, 60); color: %1; border: "
                                 "2px solid rgba(150, 150, 150, 150); border-radius: 3px; }")
                      .arg(QLatin1String(text)));
}

#include "moc_facedirectionbutton.cpp"
