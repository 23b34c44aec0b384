#pragma once

// Room for the entries of a combo box's list. The program's style opens a combo box's list as
// wide as the box, and most forms size their boxes for the entry they show closed; an entry
// longer than the box (a colour slot's name, a state of the location list, a translation) would
// be cut off in the open list. When a list opens, it grows to the width of its widest entry (and
// the scroll bar beside the entries when the list scrolls), as far as the screen allows, and is
// moved left when it would run past the screen's right edge. A list is never made narrower than
// its box. GUI thread only.

#include <QObject>

class QComboBox;
class QWidget;

namespace Startup {

// The width the open list of `combo` needs to show every entry whole: its entries, the frames
// around them and the scroll bar when the list scrolls.
int neededListWidth(const QComboBox *combo, const QWidget *popup);

// Widens the open list `popup` of `combo` as described above. Returns whether it grew.
bool makeRoomForListEntries(QComboBox *combo, QWidget *popup);

// Runs makeRoomForListEntries on every combo box's list as it opens.
class ListRoomFilter : public QObject
{
    Q_OBJECT

public:
    explicit ListRoomFilter(QObject *parent = nullptr);

    // Installs one filter on the application (a second call does nothing).
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace Startup
