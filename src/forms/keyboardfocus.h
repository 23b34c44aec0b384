#pragma once

// Where the keyboard focus is, and how it moves, for every window of the program: one filter on
// the application holds both rules, so no window (a form, a dialog, a window built in code, a
// question box) can miss them.
//
// - Tab and Shift+Tab move through the window's inputs in reading order: the window's widgets
//   are walked from the top-level down; the children of one widget are read in rows (a child
//   joins the row of the topmost child not yet placed when it starts above that child's middle),
//   each row from left to right, and a widget's own inputs come before those of the next
//   widget. An input is a visible, enabled widget that takes the focus by Tab and has no focus
//   proxy (a spin box or combo box is one input with its text field); a group of radio buttons
//   with a ticked one is entered at that one (the arrow keys choose inside the group). A widget
//   that its window's edges cut off wholly is no stop; one that a scroll area or an item view
//   hides is, and is scrolled into sight. A scroll area's content is
//   walked as part of the window (the area itself is no stop) and scrolled so that the input that
//   receives the focus shows. The order is worked out at each key press from what the window
//   shows then, so rows added later, pages switched and windows laid out in code keep it. Keys
//   the focus widget takes itself stay with it: a text editor that types a tab, an item view's
//   cell editor, an open popup (a combo box's list, a menu).
// - The focus shows: a ring of kRingWidth pixels in kRingColour is drawn around the widget that
//   has the focus, by a child of that widget's window laid over everything else (mouse clicks
//   pass through; it follows the widget as it or its parents move, scroll or resize). It lies
//   just outside the widget, and inside it on a side where the widget's parents leave no room,
//   so it shows whatever style sheet the widget and its window set (the dark style sheets draw
//   no focus frame of their own), and a widget the user reaches by Tab that the style sheets
//   draw alike focused or not (buttons, combo boxes, trees, tiles) shows where the keys go. In a menu and a menu bar the
//   same ring lies inside the entry that is chosen (by the arrow keys or the mouse), as it is
//   drawn. A window itself gets no ring.
//
// GUI thread only.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ilo::forms {

class FocusRingOverlay;

class KeyboardFocus : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRingWidth = 2;
    static inline const QColor kRingColour{0, 190, 255};

    explicit KeyboardFocus(QObject *parent = nullptr);

    // Installs one filter on the application (a second call does nothing).
    static void install();

    // The Tab stops of `window` in the order Tab visits them (see above).
    static QList<QWidget *> tabStops(QWidget *window);
    // Whether Tab stops at `widget` in its window.
    static bool isTabStop(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves the focus from `from` to the next (or previous) stop; false when there is none.
    static bool moveFocus(QWidget *from, bool forward);
    static bool keepsTabItself(const QWidget *focus);
    void focusChanged(QWidget *now);
    void placeRing();
    // The ring inside the entry of `menu` (a menu or menu bar) that is chosen now, if any.
    void placeEntryRing(QWidget *menu);

    QPointer<QWidget> m_focus;
    QPointer<FocusRingOverlay> m_ring;
};

} // namespace ilo::forms
