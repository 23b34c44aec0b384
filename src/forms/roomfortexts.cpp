/*
 * Measures how wide widgets' texts draw and shifts, widens or breaks neighbouring controls of a
 * fixed-position form so that the texts do not run into each other. The two measures, the width a
 * text needs and the right edge where it ends, feed the layout functions, which read the widgets'
 * current geometry as the form's design and write new geometry back. Texts and fonts must
 * therefore be set first, and widgets compared with each other must share a parent, because their
 * coordinates are used directly. ButtonRowRoom is the one piece that keeps state between calls: it
 * restores the remembered places before each new layout.
 */
#include "forms/roomfortexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ilo::forms {

QString withoutMnemonics(const QString &text)
{
    // A marker is skipped and the character after it copied unseen, so "A&&B" gives "A&B" and
    // "&Open" gives "Open". A "&" at the very end has nothing to underline and stays.
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out.append(text.at(i));
    }
    return out;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    // An empty text splits into one empty line and measures 0.
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

namespace {

// A push button's text keeps this much air to its frame, shared between both sides.
constexpr int kButtonAir = kButtonTextAir;
// Two picture buttons keep at least this much room between them.
constexpr int kButtonGap = 4;

// Mirrors how QLabel treats its text: with AutoText the label itself guesses from the content, so
// the same guess is needed to measure what it will draw.
bool isRich(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The width of a label's text alone.
int labelTextWidth(const QLabel *label)
{
    if (isRich(label)) {
        QTextDocument document;
        // The document would otherwise use the application's font and add its own margin on each
        // side, and the width would not match the label's.
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        // Rounded up, since a label even a fraction of a pixel too narrow would wrap or cut its
        // text.
        return int(std::ceil(document.idealWidth()));
    }
    // QLabel treats "&" as a mnemonic only when it has a buddy; without one the character is
    // drawn, so it has to be counted.
    const QString text = label->buddy() ? withoutMnemonics(label->text()) : label->text();
    return widestLine(label->fontMetrics(), text);
}

// The room a push button's frame and padding take from its width.
int frameWidth(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The style, style sheet included, reports the rectangle left for the contents at the button's
    // current width; the difference to that width is what frame and padding take.
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->width() - contents.width();
}

// The text on two lines, broken at the space nearest its middle; unchanged without a space.
QString onTwoLines(const QString &text)
{
    // "Add and Close" has 13 characters, so the middle is 6; the spaces are at 3 and 7, and 7 is
    // nearer, which gives "Add and" over "Close". On a tie the earlier space wins, because the
    // comparison is strict.
    const int middle = int(text.size()) / 2;
    int best = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' ') && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    }
    if (best < 0)
        return text;
    // The line break replaces the space instead of joining it, so onOneLine can restore the text
    // exactly.
    return text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

// Undoes onTwoLines, so that a row laid out again is measured from the text as it was written.
QString onOneLine(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

bool sharesRow(const QWidget *a, const QWidget *b)
{
    const QRect ga = a->geometry();
    const QRect gb = b->geometry();
    // QRect's bottom() is the last pixel inside, so a widget covering 0 to 19 and one starting at
    // 20 touch but do not share a row.
    return ga.top() <= gb.bottom() && gb.top() <= ga.bottom();
}

bool showsText(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget);
}

// The narrowest a widget may become: what its text needs, or a field's smallest size.
int narrowest(const QWidget *widget)
{
    if (showsText(widget))
        return neededWidth(widget);
    // A field the form already made narrower than its minimum hint keeps that width as its floor,
    // so it is not widened merely for being measured.
    return std::min(widget->width(), widget->minimumSizeHint().width());
}

} // namespace

int neededWidth(const QWidget *widget)
{
    widget->ensurePolished(); // its style sheet's frame and font
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // A blank label claims no room, so it does not push its neighbours away.
        if (label->text().trimmed().isEmpty())
            return 0;
        // contentsRect leaves out the frame and the contents margins but not QLabel's own margin,
        // which is added for both sides.
        const int margins = label->width() - label->contentsRect().width() + 2 * label->margin();
        return labelTextWidth(label) + margins;
    }
    if (const auto *push = qobject_cast<const QPushButton *>(widget)) {
        // Without a text, as on a picture button, the current width counts as the need, so the
        // layouts do not squeeze it.
        if (push->text().trimmed().isEmpty())
            return push->width();
        int width = widestLine(push->fontMetrics(), withoutMnemonics(push->text()));
        // The 4 is the space between icon and text.
        if (!push->icon().isNull())
            width += push->iconSize().width() + 4;
        return width + frameWidth(push) + kButtonAir;
    }
    // The size hint already holds the indicator, its spacing and the text.
    if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget))
        return widget->sizeHint().width();
    return 0;
}

int textRight(const QWidget *widget)
{
    const QRect geometry = widget->geometry();
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // The rectangle the text is drawn in: frame, contents margins and the label's margin
        // removed.
        const QRect contents = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        // A text wider than its label is cut at the label's edge, so it cannot end further right
        // than that. Callers that want the end of the whole text widen the label first.
        const QSize text(std::min(labelTextWidth(label), contents.width()), contents.height());
        const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, contents);
        // The 1 turns QRect's inclusive right into an edge: a label at x 10 and 100 wide, without
        // frame or margins, with a left-aligned text of 60 ends at 70, with a right-aligned one at
        // 110.
        return geometry.x() + drawn.right() + 1;
    }
    if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget))
        return geometry.x() + std::min(geometry.width(), widget->sizeHint().width());
    return geometry.right() + 1;
}

// Works in two passes: the first puts every text back on one line and finds what each column
// needs, the second places the rows with one boundary common to all. The boundary cannot be chosen
// before the last row is measured.
bool layOutButtonColumns(QWidget *panel, const QList<ButtonRow> &rows)
{
    if (!panel || rows.isEmpty())
        return false;
    QPushButton *firstLeft = rows.first().first;
    QPushButton *firstRight = rows.first().second;
    const int left = firstLeft->x();
    const int room = firstRight->geometry().right() + 1 - left;
    // Distance between the two left edges, so a gap between the columns counts as part of the left
    // one.
    const int formLeftWidth = firstRight->x() - left;
    const int rowHeight = firstLeft->height();
    // Taken before any row moves; the panel keeps this space under its last row.
    const int bottomPadding = panel->height() - (rows.last().first->geometry().bottom() + 1);
    int needLeft = 0;
    int needRight = 0;
    for (const ButtonRow &row : rows) {
        // Texts are measured on one line, as they were written.
        for (QPushButton *button : {row.first, row.second})
            button->setText(onOneLine(button->text()));
        needLeft = std::max(needLeft, neededWidth(row.first));
        needRight = std::max(needRight, neededWidth(row.second));
    }
    const bool sideBySide = needLeft + needRight <= room;
    // With room 200, form width 100 and needs of 120 and 70, the clamp to 120..130 gives 120 and
    // leaves 80. With needs of 180 and 120 the columns cannot fit, and the left gets 200 * 180 /
    // 300 = 120. The clamp's bounds are in order only because sideBySide holds.
    const int leftWidth = sideBySide ? std::clamp(formLeftWidth, needLeft, room - needRight)
                                     : room * needLeft / (needLeft + needRight);
    const int rightWidth = room - leftWidth;
    bool wrapped = false;
    int y = firstLeft->y();
    for (const ButtonRow &row : rows) {
        bool tall = false;
        if (!sideBySide) {
            for (QPushButton *button : {row.first, row.second}) {
                if (neededWidth(button) > (button == row.first ? leftWidth : rightWidth)) {
                    button->setText(onTwoLines(button->text()));
                    // A text without a space comes back unbroken, and then the row does not grow
                    // for it.
                    tall = tall || button->text().contains(QLatin1Char('\n'));
                }
            }
        }
        // Both buttons of a row get the same height, even when only one of them has two lines.
        const int height = tall ? rowHeight + row.first->fontMetrics().lineSpacing() : rowHeight;
        row.first->setGeometry(left, y, leftWidth, height);
        row.second->setGeometry(left + leftWidth, y, rightWidth, height);
        wrapped = wrapped || tall;
        y += height;
    }
    panel->resize(panel->width(), y + bottomPadding);
    return wrapped;
}

// Everything is computed before the first resize, so a refusal leaves both buttons untouched.
bool placeSideBySide(QAbstractButton *first, QAbstractButton *second, int right, int gap)
{
    const int firstNeed = neededWidth(first);
    const int secondNeed = neededWidth(second);
    // With the first button at 10 needing 90, a gap of 8 and the second at 100, the second moves
    // to 108. If it already stands further right than that, it stays.
    const int secondX = std::max(second->x(), first->x() + firstNeed + gap);
    if (secondX + secondNeed > right)
        return false;
    // The first button is stretched up to the gap, which is at least its need because secondX was
    // chosen that way.
    first->resize(secondX - gap - first->x(), first->height());
    // The second keeps its width where it can and gives up what would pass the right edge, but not
    // below its need, which the check above has shown to fit.
    second->setGeometry(secondX, second->y(), std::max(secondNeed, std::min(second->width(), right - secondX)),
                        second->height());
    return true;
}

// The right column is first planned in a list and written only at the end, so the plan can be
// shifted or thrown away while the widgets still hold the form's geometry. The left column is
// changed at once, because the ends of its texts are read from it.
bool keepColumnsApart(const QList<QWidget *> &left, const QList<QWidget *> &right, int limit, int gap,
                      int leftFrom)
{
    // The texts on the left get their whole width first.
    for (QWidget *widget : left) {
        const int need = neededWidth(widget);
        if (need > widget->width())
            widget->resize(need, widget->height());
    }
    // Each widget after the texts of its row, as wide as it needs at least; against the limit it
    // first gives up the width it does not need.
    struct Place {
        QWidget *widget;
        // Right end of the furthest text in this widget's row, 0 when no left widget shares the
        // row.
        int textEnd;
        int x;
        int width;
    };
    QList<Place> places;
    // The largest overshoot past the limit in the column; negative or zero overshoots need no
    // shift.
    int over = 0;
    for (QWidget *widget : right) {
        int textEnd = 0;
        for (const QWidget *beside : left) {
            if (sharesRow(beside, widget))
                textEnd = std::max(textEnd, textRight(beside));
        }
        const QRect geometry = widget->geometry();
        const int x = std::max(geometry.x(), textEnd + gap);
        const int smallest = narrowest(widget);
        // Starting further right costs width first, since the right edge stays; only at its
        // smallest width does the widget push that edge outwards.
        int width = std::max(geometry.right() + 1 - x, smallest);
        if (x + width > limit)
            width = std::max(smallest, limit - x);
        over = std::max(over, x + width - limit);
        places.append({widget, textEnd, x, width});
    }
    // Still over the limit: the column moves left together, as far as the gap to the texts
    // beside it may shrink to half.
    if (over > 0) {
        // The column moves as one, so the widget with the least slack decides. With a gap of 8, a
        // widget standing 8 after its text can give 4; an overshoot of 10 then leaves 6.
        int shift = over;
        for (const Place &place : std::as_const(places))
            shift = std::min(shift, place.x - (place.textEnd + gap / 2));
        if (shift > 0) {
            for (Place &place : places)
                place.x -= shift;
            over -= shift;
        }
        // Then the left column moves left too, where it may, and the columns are placed anew.
        int move = over;
        // The leftmost widget limits the move, so the left column also keeps its alignment.
        for (const QWidget *widget : left)
            move = std::min(move, widget->x() - leftFrom);
        if (leftFrom >= 0 && move > 0) {
            for (QWidget *widget : left)
                widget->move(widget->x() - move, widget->y());
            // The planned shift is dropped and the column is planned again from the untouched
            // geometry. leftFrom is not passed on, so its default of -1 closes this branch and the
            // recursion goes one level deep at most.
            return keepColumnsApart(left, right, limit, gap);
        }
    }
    bool roomy = true;
    for (const Place &place : std::as_const(places)) {
        int width = place.width;
        // What still reaches past the limit is cut there, and the caller learns of it through the
        // result.
        if (place.x + width > limit) {
            width = std::max(0, limit - place.x);
            roomy = false;
        }
        const QRect geometry = place.widget->geometry();
        const QRect placed(place.x, geometry.y(), width, geometry.height());
        if (placed != geometry)
            place.widget->setGeometry(placed);
    }
    return roomy;
}

bool keepFieldApart(QLabel *caption, QWidget *field, int gap)
{
    // The caption shows its whole text.
    const QRect captionBefore = caption->geometry();
    const int need = neededWidth(caption);
    if (need > caption->width())
        caption->resize(need, caption->height());
    // Read after the caption has grown; before that, a cut text would seem to end at the caption's
    // old edge.
    const int x = textRight(caption) + gap;
    const QRect geometry = field->geometry();
    // The field already starts far enough right, so it is not touched; it is not pulled left
    // either.
    if (x <= geometry.x())
        return true;
    const int width = geometry.right() + 1 - x;
    // With x at 80 and the field's right edge at 130, 50 remain; a field whose minimum hint is 55
    // fails here and the caption gets its old geometry back.
    if (width < field->minimumSizeHint().width()) {
        caption->setGeometry(captionBefore);
        return false;
    }
    field->setGeometry(x, geometry.y(), width, geometry.height());
    return true;
}

bool fitCaptionAndField(QLabel *caption, QWidget *field, int captionLeft, int fieldRight, int gap)
{
    // A failed attempt puts the caption back, so the geometry read below is still the form's.
    if (keepFieldApart(caption, field, gap))
        return true;
    const QRect captionBefore = caption->geometry();
    const QRect fieldBefore = field->geometry();
    const int need = std::max(neededWidth(caption), caption->width());
    const int fieldWidth = field->minimumSizeHint().width();
    // A fieldRight left of the field's present edge does not shrink the field.
    const int right = std::max(fieldBefore.right() + 1, fieldRight);
    // The caption moves left only as far as the field at its narrowest against the furthest
    // right edge it may take needs.
    const int captionX = std::min(captionBefore.x(), right - fieldWidth - gap - need);
    // With right 200, a field of 60, a gap of 4 and a caption of 90, the caption must start at 46
    // or further left; a captionLeft of 50 would refuse that before anything has moved.
    if (captionX < captionLeft)
        return false;
    caption->setGeometry(captionX, captionBefore.y(), need, captionBefore.height());
    const int x = textRight(caption) + gap;
    int end = fieldBefore.right() + 1;
    // The field keeps its right edge while its minimum width fits, and otherwise grows just enough
    // to reach that width.
    if (end - x < fieldWidth)
        end = std::min(right, x + fieldWidth);
    if (end - x < fieldWidth) {
        caption->setGeometry(captionBefore);
        return false;
    }
    field->setGeometry(x, fieldBefore.y(), end - x, fieldBefore.height());
    return true;
}

// Decides all widths first and moves buttons only at the end. A row that does not fit returns -1
// with its geometry unchanged, but with the texts on one line.
int layOutButtonRow(const QList<QPushButton *> &buttons, int left, int right, int gap)
{
    if (buttons.isEmpty())
        return 0;
    for (QPushButton *button : buttons)
        button->setText(onOneLine(button->text()));
    bool asFormed = true;
    for (int i = 0; i < buttons.size(); ++i) {
        const QPushButton *button = buttons[i];
        // One narrow button or one short gap is enough to lay out the whole row anew.
        asFormed = asFormed && neededWidth(button) <= button->width()
                   && (i == 0 || buttons[i - 1]->geometry().right() + 1 + gap <= button->x());
    }
    if (asFormed)
        return 0;
    const int room = right - left - gap * int(buttons.size() - 1);
    // neededWidth reads the text from the button, so each button briefly carries the broken text
    // and gets its own back at once.
    const auto widths = [&](bool twoLines) {
        QList<int> out;
        for (QPushButton *button : buttons) {
            const QString text = button->text();
            if (twoLines)
                button->setText(onTwoLines(text));
            out << neededWidth(button);
            button->setText(text);
        }
        return out;
    };
    QList<int> width = widths(false);
    const auto total = [](const QList<int> &list) { return std::accumulate(list.begin(), list.end(), 0); };
    QList<bool> wrap(buttons.size(), false);
    // The widest texts go on two lines, one after another, until the row fits.
    const QList<int> wrapped = widths(true);
    // Widths of 120, 80 and 70 in a room of 230 are 40 too many; if the first needs 70 on two
    // lines, the total is 220 and the others stay whole. Each pass marks one more button, so the
    // loop ends.
    while (total(width) > room) {
        int widest = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            // A button counts only if breaking makes it narrower; one without a space would gain
            // nothing.
            if (!wrap[i] && wrapped[i] < width[i] && (widest < 0 || width[i] > width[widest]))
                widest = i;
        }
        if (widest < 0)
            return -1;
        wrap[widest] = true;
        width[widest] = wrapped[widest];
    }
    // The form's widths where the row has room for them.
    int spare = room - total(width);
    for (int i = 0; i < buttons.size(); ++i) {
        // The spare room goes to the buttons from left to right, each up to its form width. Spare
        // cannot fall below zero, which keeps the clamp's bounds in order.
        const int extra = std::clamp(buttons[i]->width() - width[i], 0, spare);
        width[i] += extra;
        spare -= extra;
    }
    const bool twoLines = wrap.contains(true);
    // Buttons that stay on one line grow as well, so the row keeps an even height.
    const int grown = twoLines ? buttons.first()->fontMetrics().lineSpacing() : 0;
    int x = right;
    // Placed from the last button backwards, so the row ends exactly at the right edge and unused
    // room collects on the left.
    for (int i = int(buttons.size()) - 1; i >= 0; --i) {
        QPushButton *button = buttons[i];
        x -= width[i];
        if (wrap[i])
            button->setText(onTwoLines(button->text()));
        button->setGeometry(x, button->y(), width[i], button->height() + grown);
        x -= gap;
    }
    return grown;
}

ButtonRowRoom::ButtonRowRoom(const QList<QPushButton *> &buttons, int left, int right, int gap)
    : m_left(left), m_right(right), m_gap(gap)
{
    for (QPushButton *button : buttons) {
        m_buttons << button;
        // Same index as in m_buttons; layOut relies on the two lists staying parallel.
        m_formPlaces << button->geometry();
    }
}

int ButtonRowRoom::layOut()
{
    QList<QPushButton *> buttons;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QPushButton *button = m_buttons.at(i);
        // QPointer turns null when its button is destroyed, and a row with a hole cannot be laid
        // out.
        if (!button)
            return -1;
        // Needed before every layout: layOutButtonRow adds a line to the current height and takes
        // the current widths as the form's, so without this a wrapped row would grow again on each
        // call.
        button->setGeometry(m_formPlaces.at(i));
        buttons << button;
    }
    return layOutButtonRow(buttons, m_left, m_right, m_gap);
}

int titleBarRoom(const QWidget *window)
{
    // The icon, three window buttons and the padding around them in common window managers,
    // whose title font is often wider than the program's (a third more, as openbox's sans).
    constexpr int kTitleBarControls = 120;
    QFont font = window->font();
    font.setBold(true);
    const int title = QFontMetrics(font).horizontalAdvance(window->windowTitle());
    // A title measuring 150 asks for 150 + 50 + 120 = 320.
    return title + title / 3 + kTitleBarControls;
}

void keepTitleWhole(QWidget *window)
{
    const int needed = titleBarRoom(window);
    QLayout *layout = window->layout();
    const QLayout::SizeConstraint constraint = layout ? layout->sizeConstraint() : QLayout::SetNoConstraint;
    // Under these constraints the layout sets the window's minimum width itself and would override
    // one set here.
    if (constraint == QLayout::SetMinimumSize || constraint == QLayout::SetMinAndMaxSize
        || constraint == QLayout::SetFixedSize) {
        // The layout sets the window's width from its items (a standard input dialog): an
        // empty item as wide as the title needs holds it open.
        const QMargins margins = layout->contentsMargins();
        // The layout adds its side margins to the item, so they are taken off: 320 with margins of
        // 9 on both sides gives an item 302 wide. Its height of 0 adds no content height.
        layout->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                                        QSizePolicy::Fixed));
        return;
    }
    if (window->maximumWidth() < needed)
        window->setMaximumWidth(needed); // a window of fixed width keeps one, wide enough
    if (window->minimumWidth() < needed)
        window->setMinimumWidth(needed);
}

// Plans the centres of all buttons first, on one line and then on two, and moves buttons and
// captions only once a plan fits. A return of -1 therefore leaves every position as it was.
int layOutCaptionedButtons(const QList<CaptionedButton> &items, int left, int right, int gap)
{
    if (items.isEmpty())
        return 0;
    for (const CaptionedButton &item : items)
        item.second->setText(onOneLine(item.second->text()));
    // As the form has them, when every caption shows whole and apart from the next.
    bool apart = true;
    // Starts one gap before the left edge, so the first caption passes the same test as the others
    // when its text begins at left or later.
    int previousEnd = left - gap;
    for (const CaptionedButton &item : items) {
        const QLabel *caption = item.second;
        const int textWidth = labelTextWidth(caption);
        const int end = textRight(caption);
        // The end less the text width is where the drawn text starts; the space between texts
        // matters here, not the space between the labels' boxes.
        apart = apart && neededWidth(caption) <= caption->width() && end - textWidth >= previousEnd + gap
                && end <= right;
        previousEnd = end;
    }
    if (apart)
        return 0;
    // Centres of the buttons as the form has them, and what each column needs.
    const auto centreOf = [](const QWidget *widget) { return widget->x() + widget->width() / 2.0; };
    // Fills the centres from left to right, each depending on the one before, and stops at the
    // first item that passes the right edge. The centres stay fractional so that rounding does not
    // add up along the row.
    const auto place = [&](bool twoLines, QList<double> &centres) {
        centres.clear();
        for (int i = 0; i < items.size(); ++i) {
            const QAbstractButton *button = items[i].first;
            const QLabel *caption = items[i].second;
            const QString text = twoLines ? onTwoLines(caption->text()) : caption->text();
            // Half of whichever is wider, button or caption, since either may touch the row's
            // edges.
            const double half = std::max(button->width(), widestLine(caption->fontMetrics(), text)) / 2.0;
            double centre = centreOf(button);
            if (i == 0) {
                centre = std::max(centre, left + half);
            } else {
                const QAbstractButton *before = items[i - 1].first;
                const QString beforeText = twoLines ? onTwoLines(items[i - 1].second->text())
                                                    : items[i - 1].second->text();
                const double beforeHalf = widestLine(items[i - 1].second->fontMetrics(), beforeText) / 2.0;
                const double captionHalf = widestLine(caption->fontMetrics(), text) / 2.0;
                // The largest of three distances wins. With form centres 40 and 90, captions 60
                // and 50 wide and a gap of 8, the captions need 30 + 8 + 25 = 63 instead of the
                // form's 50, so the second centre becomes 103.
                centre = std::max({centre + (centres.last() - centreOf(before)), // the form's pitch
                                   centres.last() + beforeHalf + gap + captionHalf,
                                   centres.last() + (before->width() + button->width()) / 2.0 + kButtonGap});
            }
            centres << centre;
            if (centre + half > right)
                return false;
        }
        return true;
    };
    QList<double> centres;
    bool twoLines = false;
    if (!place(false, centres)) {
        twoLines = true;
        if (!place(true, centres))
            return -1;
    }
    int grown = 0;
    for (int i = 0; i < items.size(); ++i) {
        QAbstractButton *button = items[i].first;
        QLabel *caption = items[i].second;
        // Not negative, because no planned centre lies left of the button's own; buttons only move
        // right.
        const int shift = int(std::lround(centres[i] - centreOf(button)));
        button->move(button->x() + shift, button->y());
        QString text = caption->text();
        int height = caption->height();
        // A caption no wider than its button stays on one line: it lies within the button's width,
        // and the buttons are already held apart.
        if (twoLines && widestLine(caption->fontMetrics(), text) > button->width()) {
            text = onTwoLines(text);
            if (text.contains(QLatin1Char('\n'))) {
                const int extra = caption->fontMetrics().lineSpacing();
                height += extra;
                grown = std::max(grown, extra);
                caption->setText(text);
            }
        }
        // The 2 extra pixels keep the text clear of the label's edges; a caption is at least as
        // wide as its button.
        const int width = std::max(button->width(), widestLine(caption->fontMetrics(), text) + 2);
        // Only the horizontal part is replaced; the form's vertical alignment stays. Centring in a
        // box placed around the button's centre is what puts the text under the button.
        caption->setAlignment((caption->alignment() & Qt::AlignVertical_Mask) | Qt::AlignHCenter);
        caption->setGeometry(int(std::lround(centres[i] - width / 2.0)), caption->y(), width, height);
    }
    return grown;
}

} // namespace ilo::forms
