#include "modalgiveway.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace ilo {

ModalGiveWay::ModalGiveWay(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

void ModalGiveWay::ownerSetsVisible()
{
    if (!m_changing)
        m_aside = false;
}

bool ModalGiveWay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::WindowBlocked)
            stepAside();
        else if (event->type() == QEvent::WindowUnblocked)
            comeBack();
    }
    return QObject::eventFilter(watched, event);
}

void ModalGiveWay::stepAside()
{
    if (m_aside || !m_window->isVisible())
        return;
    const QScopedValueRollback<bool> changing(m_changing, true);
    m_aside = true;
    m_window->hide();
}

void ModalGiveWay::comeBack()
{
    // Sent once no modal window blocks it any more (a message asked from inside a question
    // keeps it blocked until both are gone).
    if (!m_aside)
        return;
    const QScopedValueRollback<bool> changing(m_changing, true);
    m_aside = false;
    m_window->show();
}

} // namespace ilo
