/*
 * Two event filters that decide which wheel and mouse events take effect on a device list. One
 * passes wheel events on to the watched widget's parent; the other swallows mouse moves on the
 * list's viewport and turns a left-button drag near the top or bottom edge into timed scrolling. A
 * press arms the drag, a move sets the direction and starts or stops the timer, and a tick scrolls
 * by one step while the button is still down.
 */
#include "devicetableguards.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>

CellWheelGuard::~CellWheelGuard() = default;

bool CellWheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && widget->parentWidget())
        QCoreApplication::sendEvent(widget->parentWidget(), event);
    // Returning true keeps the wheel from the watched widget itself, even when it has no parent to
    // pass it to.
    return true;
}

DeviceTableMouseGuard::DeviceTableMouseGuard(QTableWidget *list)
    : QObject(list), m_list(list), m_timer(new QTimer(this))
{
    m_timer->setInterval(kScrollIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &DeviceTableMouseGuard::onTick);
    if (list)
        list->viewport()->installEventFilter(this);
}

DeviceTableMouseGuard::~DeviceTableMouseGuard() = default;

void DeviceTableMouseGuard::stop()
{
    m_armed = false;
    m_timer->stop();
}

bool DeviceTableMouseGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_armed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
        stop();
        break;
    case QEvent::Leave:
        // The drag stays armed here, so scrolling can start again when the pointer comes back with
        // the button still held.
        m_timer->stop();
        break;
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        m_direction = 0;
        auto *viewport = qobject_cast<QWidget *>(watched);
        if (m_armed && viewport && (move->buttons() & Qt::LeftButton)) {
            const QPoint pos = move->position().toPoint();
            if (viewport->rect().contains(pos)) {
                // With a zone of 24 and a viewport 200 high, y 0 to 23 scrolls up and y 176 to 199
                // scrolls down.
                if (pos.y() <= kEdgeZone - 1)
                    m_direction = -1;
                else if (pos.y() >= viewport->height() - kEdgeZone)
                    m_direction = 1;
            }
        }
        if (m_direction == 0)
            m_timer->stop();
        else if (!m_timer->isActive())
            m_timer->start();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DeviceTableMouseGuard::onTick()
{
    // A release outside the viewport may never reach the filter, so the tick checks the button
    // state itself.
    if (!m_list || !m_list->isVisible()
        || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        stop();
        return;
    }
    QScrollBar *bar = m_list->verticalScrollBar();
    bar->setValue(bar->value() + m_direction * bar->singleStep());
}

#include "moc_devicetableguards.cpp"
