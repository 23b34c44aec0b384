#pragma once

// Room for texts in forms laid out at fixed positions, for the rows and columns where a longer
// wording (a translation) would run into its neighbour: the patterns the windows share, each
// leaving the form's places as they are while the texts fit. A window calls them once its texts
// are set (after building its form). Widths are measured as the widgets draw, style sheets
// included. GUI thread only.
//
// - Two columns of buttons (the patch editor's Item Box: Add Group beside Remove Group, ...):
//   layOutButtonColumns.
// - Two buttons side by side (two radio buttons of one choice): placeSideBySide.
// - A column of texts beside another column (captions beside their values, weekdays beside
//   Everyday/Weekend/Weekdays): keepColumnsApart.
// - A caption beside its field (Offset X: and its box): keepFieldApart.
// - A caption beside its field where the field alone cannot make room (the caption may move
//   left, the field grow right): fitCaptionAndField.
// - Picture buttons with a caption under each (New, Open, Save, Save as):
//   layOutCaptionedButtons.
// - A row of push buttons along a window's edge (Add, Update, Add and Close): layOutButtonRow;
//   ButtonRowRoom for a row whose texts change while its window lives (Add becomes Apply
//   Changes while a fixture is edited).
// - A window as wide as its title needs in a title bar: keepTitleWhole.

#include <QList>
#include <QPointer>
#include <QRect>

#include <utility>

class QAbstractButton;
class QFontMetrics;
class QLabel;
class QString;
class QPushButton;
class QWidget;

namespace ilo::forms {

// A text as it is drawn: each mnemonic marker ("&" before the letter it underlines) taken out.
QString withoutMnemonics(const QString &text);
// The width of the widest of a text's lines in `metrics`.
int widestLine(const QFontMetrics &metrics, const QString &text);

// The gap a text keeps to the next control beside it.
inline constexpr int kTextGap = 8;
// The air a push button's text keeps inside its frame (both sides together).
inline constexpr int kButtonTextAir = 4;

// The width `widget` needs to show its text on one line: a label's text, a push button's text
// inside its frame with a little air, a check box's or radio button's indicator and text. 0 for
// other widgets.
int neededWidth(const QWidget *widget);

// The right edge of the text `widget` draws (in its parent's coordinates), as far as its width
// lets it: a label's text after its alignment, a check box's or radio button's indicator and
// text; its right edge for anything else.
int textRight(const QWidget *widget);

using ButtonRow = std::pair<QPushButton *, QPushButton *>;

// `rows` (left and right button of each row, top to bottom) inside `panel`, whose first row
// gives the left edge, the right edge, the top and the row height. The buttons keep the form's
// places while their texts fit. Otherwise the boundary between the columns moves to where both
// columns' texts fit; when the two cannot hold their texts side by side at all, the columns
// share the width in proportion to what they need, a text too wide for its column goes on two
// lines (broken at the space nearest its middle), its row grows by a line and the rows below
// move down; the panel's height follows its last row. Returns whether a text went on two lines.
bool layOutButtonColumns(QWidget *panel, const QList<ButtonRow> &rows);

// `second` beside `first` in one row, `gap` after the end of `first`'s text and no further right
// than `right`: `first` as wide as its text needs (at least as the form has it, where that
// leaves room), `second` moved right as far as needed. Returns false, changing nothing, when
// the two do not fit side by side.
bool placeSideBySide(QAbstractButton *first, QAbstractButton *second, int right, int gap = kTextGap);

// The widgets of `right` (a column beside `left`) moved right so that each starts `gap` after
// the texts of the `left` widgets in its row, keeping their right edges where they are while
// they stay at least as wide as they need (a field never narrower than its size hint); no
// further right than `limit` (a right edge): against it a widget first gives up the width it
// does not need, then the whole column moves left as far as its gap to the texts beside it may
// shrink to half, and when `leftFrom` is given (an x), the `left` column moves left too, no
// further than to start there. Returns false when a widget could not get its room; it is moved
// as far as it could be.
bool keepColumnsApart(const QList<QWidget *> &left, const QList<QWidget *> &right, int limit,
                      int gap = kTextGap, int leftFrom = -1);

// `field` (a box beside its caption) starts `gap` after the caption's whole text (the caption
// grows to show it): its left edge moves right and its right edge stays, as long as the field
// stays at least as wide as its smallest size. Returns false, moving nothing, when it could not.
bool keepFieldApart(QLabel *caption, QWidget *field, int gap = 4);

// keepFieldApart, and where the field would become too narrow: the field's right edge may move
// right up to `fieldRight` and the caption's left edge left down to `captionLeft` (the caption
// keeps its width or grows). Returns false, moving nothing, when even so the two do not fit.
bool fitCaptionAndField(QLabel *caption, QWidget *field, int captionLeft, int fieldRight, int gap = 4);

// Push buttons in one row, left to right, `gap` apart and ending at `right`, none starting left
// of `left`. While every text fits its button and the buttons keep `gap`, nothing moves.
// Otherwise each button takes the width its text needs (at least the form's width while the
// row has room for that) and the row is packed against `right`; when the texts do not fit on
// one line, the widest go on two lines (broken at the space nearest the middle) and every
// button of the row grows by a line. Returns the height the row grew by (0 on one line; the
// caller makes room for it), or -1 when even so the row does not fit (nothing moves then).
int layOutButtonRow(const QList<QPushButton *> &buttons, int left, int right, int gap = kTextGap);

// A row of push buttons (layOutButtonRow) whose texts change while the window lives. It keeps
// the places the form gave the buttons and lays the row out from them again each time, so a
// text that went on two lines, or a button widened for a longer text, leaves nothing behind
// when the texts change back. Made once the form is built, before any text has changed.
class ButtonRowRoom
{
public:
    ButtonRowRoom() = default;
    ButtonRowRoom(const QList<QPushButton *> &buttons, int left, int right, int gap = kTextGap);

    // The buttons back in the form's places, then laid out for their current texts. Returns
    // the height the row grew by against the form (0 on one line; the caller makes room for
    // it), or -1 when the texts do not fit even so (the buttons stay in the form's places).
    int layOut();

private:
    QList<QPointer<QPushButton>> m_buttons;
    QList<QRect> m_formPlaces;
    int m_left = 0;
    int m_right = 0;
    int m_gap = kTextGap;
};

// The room a window manager's title bar gives a title beside the window's icon and buttons:
// `window` gets at least the width that shows its whole title there (a window of fixed width
// keeps a fixed width, wide enough; a window whose layout sets its size gets an item that
// holds the layout that wide). Called once the title is set.
void keepTitleWhole(QWidget *window);
// The width keepTitleWhole holds a window at: its title in a title bar's font, with the bar's
// icon and buttons.
int titleBarRoom(const QWidget *window);

using CaptionedButton = std::pair<QAbstractButton *, QLabel *>;

// Picture buttons in a row, each with its caption centred under it. While every caption keeps
// `gap` to its neighbours, nothing moves. Otherwise each button moves right as far as its
// caption needs (never closer to the previous one than the form has it), and when the row then
// reaches past `right`, the captions wider than their buttons go on two lines (broken at the
// space nearest the middle) and the row is laid out again. Returns the height the captions
// grew by (0 on one line; the caller makes room for it), or -1 when even so they do not fit
// (nothing moves then).
int layOutCaptionedButtons(const QList<CaptionedButton> &items, int left, int right,
                           int gap = kTextGap);

} // namespace ilo::forms
