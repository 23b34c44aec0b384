/*
 * Widens a combo box's drop-down list when its entries need more room than the popup has. An
 * application-wide filter catches the Show event of a popup whose parent is a combo box, measures
 * the entries and enlarges the popup within the screen. The event is passed on in every case, so
 * showing goes ahead as usual.
 */
#include "shell/startup/listroom.h"

#include "forms/applicationfilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace Startup {

int neededListWidth(const QComboBox *combo, const QWidget *popup)
{
    const QAbstractItemView *view = combo->view();
    if (!view || combo->count() == 0)
        return 0;
    QMargins around = popup->contentsMargins();
    if (const QLayout *layout = popup->layout())
        around += layout->contentsMargins();
    int needed = view->sizeHintForColumn(combo->modelColumn()) + around.left() + around.right()
                 + 2 * view->frameWidth();
    // The scroll bar takes width from the entries only when the list is longer than the box shows
    // at once.
    if (combo->count() > combo->maxVisibleItems()) {
        const QScrollBar *bar = view->verticalScrollBar();
        needed += bar ? bar->sizeHint().width()
                      : view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    }
    return needed;
}

bool makeRoomForListEntries(QComboBox *combo, QWidget *popup)
{
    const int needed = neededListWidth(combo, popup);
    if (needed <= popup->width())
        return false;
    QRect geometry = popup->geometry();
    geometry.setWidth(needed);
    // Cap the width first, then shift: with a screen spanning 0 to 1919, a popup at 1800 that
    // needs 300 moves left to 1620. Since the width fits the room by then, neither shift pushes
    // the opposite edge out.
    if (const QScreen *screen = combo->screen()) {
        const QRect room = screen->availableGeometry();
        geometry.setWidth(std::min(geometry.width(), room.width()));
        if (geometry.right() > room.right())
            geometry.moveRight(room.right());
        if (geometry.left() < room.left())
            geometry.moveLeft(room.left());
    }
    // The cap may have undone the gain; the popup is never made narrower than it was.
    if (geometry.width() <= popup->width())
        return false;
    popup->setGeometry(geometry);
    return true;
}

ListRoomFilter::ListRoomFilter(QObject *parent) : QObject(parent) {}

void ListRoomFilter::install()
{
    ilo::forms::installApplicationFilter<ListRoomFilter>();
}

bool ListRoomFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The list's frame is a popup window of the box; its place and size are set when it is shown,
    // before it reaches the screen.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *popup = static_cast<QWidget *>(watched);
        if (popup->windowType() == Qt::Popup) {
            if (auto *combo = qobject_cast<QComboBox *>(popup->parentWidget()))
                makeRoomForListEntries(combo, popup);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Startup

#include "moc_listroom.cpp"
