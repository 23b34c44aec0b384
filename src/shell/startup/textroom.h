#pragma once

// Room for texts in windows laid out at fixed positions. Most forms place their labels, buttons
// and check boxes at fixed coordinates sized for their English texts; a longer translation (or a
// font a little wider than the designer's) would be cut off. When a window is shown, every such
// widget outside a layout whose text needs more width than it has grows by the difference (to
// the right, to the left or to both sides, following its alignment) as far as its parent and its
// siblings leave room; texts are never shrunk. A left-aligned or centred text grows to the right
// first (the form's left edge stays, so a column of buttons keeps its edge and a button beside a
// view keeps off it), a right-aligned one to the left; a place that covers no new sibling at all
// is taken before one that covers a sliver of one. A check box or radio button gets the room of the
// wider of its ticked and unticked looks (a style sheet may size their indicators apart).
// Windows with layouts size themselves and are left alone. GUI thread only.

#include <QObject>
#include <QRect>

class QWidget;

namespace Startup {

// The width `widget` needs to show its text whole, or 0 when it shows no text this module
// measures (labels with plain or rich text, push buttons, check boxes and radio buttons).
int neededTextWidth(const QWidget *widget);

// The place `widget` had before it grew for its text (its form's place), or an empty rectangle
// when it never grew.
QRect placeBeforeTextRoom(const QWidget *widget);

// Grows the text widgets inside `window` (a window or a page) that lack room, as described
// above. Returns how many grew.
int makeRoomForTexts(QWidget *window);

// Runs makeRoomForTexts on every window, and every page of a stacked or tab widget, once it
// is shown, and again after it was resized (its widgets placed for the new size).
class TextRoomFilter : public QObject
{
    Q_OBJECT

public:
    explicit TextRoomFilter(QObject *parent = nullptr);

    // Installs one filter on the application (a second call does nothing).
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace Startup
