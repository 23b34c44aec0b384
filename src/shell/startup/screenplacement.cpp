#include "shell/startup/screenplacement.h"

#include "forms/applicationfilter.h"

#include "platform/windowplacement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Startup {

namespace {

// Set once a window had its first placement; later shows keep where the user left it.
constexpr char kPlaced[] = "iloScreenPlaced";
// While set (a time on settleClock()), a window still waits for its frame.
constexpr char kSettleUntil[] = "iloScreenSettleUntil";
constexpr qint64 kSettleMs = 1000;

QElapsedTimer &settleClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

bool frameless(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Null while the window manager has not framed the window yet (a frame it is still putting
// together can come out with negative sides: those count as unknown too).
QMargins frameMarginsOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (!handle || !handle->handle())
        return {};
    const QMargins margins = handle->frameMargins();
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return {};
    return margins;
}

QRect frameOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle && handle->handle() ? handle->frameGeometry() : window->frameGeometry();
}

// The decorations of the window framed last: the window manager gives windows of one kind
// the same frame.
QMargins &lastDecorations()
{
    static QMargins margins;
    return margins;
}

void rememberDecorations(const QWidget *window)
{
    if (frameless(window) || !window->isVisible())
        return;
    const QMargins margins = frameMarginsOf(window);
    if (!margins.isNull())
        lastDecorations() = margins;
}

QMargins expectedMargins(const QWidget *window, const QWidget *anchor)
{
    if (frameless(window))
        return {};
    QMargins margins = frameMarginsOf(window);
    if (margins.isNull() && anchor)
        margins = frameMarginsOf(anchor);
    if (margins.isNull())
        margins = lastDecorations();
    return margins;
}

bool leftAlone(const QWidget *window)
{
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
    case Qt::SubWindow:
        return true;
    default:
        break;
    }
    if (window->testAttribute(Qt::WA_DontShowOnScreen))
        return true;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return true;
    // Frameless windows whose place the program chose mark a place on the screen.
    return frameless(window) && window->testAttribute(Qt::WA_Moved);
}

// The shown window it belongs to.
QWidget *anchorOf(const QWidget *window)
{
    QWidget *parent = window->parentWidget();
    QWidget *anchor = parent ? parent->window() : nullptr;
    if (!anchor || !anchor->isVisible() || anchor->isMinimized())
        return nullptr;
    return anchor;
}

QScreen *screenFor(const QWidget *window, const QWidget *anchor)
{
    if (anchor && anchor->screen())
        return anchor->screen();
    if (window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

QRect areaFor(const QWidget *window)
{
    const QScreen *screen = screenFor(window, anchorOf(window));
    return screen ? screen->availableGeometry() : QRect();
}

// Once the window manager framed the window: moved inside when its frame came out larger
// than expected.
void settle(QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    const bool framed = handle && handle->isExposed()
                        && (frameless(window) || !frameMarginsOf(window).isNull());
    if (framed)
        rememberDecorations(window);
    const QVariant until = window->property(kSettleUntil);
    if (!until.isValid())
        return;
    if (settleClock().elapsed() > until.toLongLong()) {
        window->setProperty(kSettleUntil, QVariant());
        return;
    }
    if (!framed)
        return;
    window->setProperty(kSettleUntil, QVariant());
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QRect area = areaFor(window);
    const QRect frame = frameOf(window);
    if (area.isValid() && !area.contains(frame)) {
        const QRect inside = ilo::movedInside(frame, area);
        window->move(inside.topLeft());
    }
}

} // namespace

void placeOnScreen(QWidget *window)
{
    if (!window || !window->isWindow() || leftAlone(window))
        return;
    const QWidget *anchor = anchorOf(window);
    const QScreen *screen = screenFor(window, anchor);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins margins = expectedMargins(window, anchor);
    const bool first = !window->property(kPlaced).toBool();
    window->setProperty(kPlaced, true);

    ilo::WindowPlacementRequest request;
    request.frame = window->geometry().marginsAdded(margins);
    // Where the anchor's frame is meant to be: a window shown just before may not be framed yet.
    request.anchor = anchor ? anchor->geometry().marginsAdded(expectedMargins(anchor, nullptr)) : QRect();
    request.area = area;
    // A second show keeps the place of the first (or where the user moved the window).
    request.keepPlace = !first || window->testAttribute(Qt::WA_Moved);
    const QSize decorations(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize largest = area.size() - decorations;
    const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());
    request.resizable = smallest.width() <= largest.width() && smallest.height() <= largest.height()
                        && window->maximumWidth() >= largest.width()
                        && window->maximumHeight() >= largest.height();
    const ilo::WindowPlacement placement = ilo::placeWindow(request);
    const QRect client = placement.frame.marginsRemoved(margins);
    if (placement.maximise) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    if (client != window->geometry())
        window->setGeometry(client);
    window->setProperty(kSettleUntil, settleClock().elapsed() + kSettleMs);
}

ScreenPlacementFilter::ScreenPlacementFilter(QObject *parent) : QObject(parent) {}

void ScreenPlacementFilter::install()
{
    ilo::forms::installApplicationFilter<ScreenPlacementFilter>();
}

bool ScreenPlacementFilter::eventFilter(QObject *watched, QEvent *event)
{
    // A window is exposed once the window manager framed and mapped it.
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        auto *handle = static_cast<QWindow *>(watched);
        if (handle->isExposed() && handle->handle()) {
            if (QWidget *widget = QWidget::find(handle->winId()))
                settle(widget);
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            // Before the window is handed to the window manager.
            if (widget->isWindow())
                placeOnScreen(widget);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (widget->isWindow())
                settle(widget);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Startup

#include "moc_screenplacement.cpp"
