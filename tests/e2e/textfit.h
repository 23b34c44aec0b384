#pragma once

// Finds the texts a window shows cut off: every visible label, button (push, tool, check,
// radio: the indicator and the text beside it), tab, header section and combo box (its current
// item, and every entry of its list, measured in the list as it opens) whose text needs more
// room than the widget gives it, and every such widget that its parents cut off. Widgets inside a scroll area's viewport may
// run past it (the user scrolls). Texts ending in "…" were shortened on purpose by the code and
// count only where shortening loses what a control is for: a tab or a command tile (a source
// panel's "Add Source") that shortens its text, and two controls of one window that show the
// same shortened text. Sibling controls whose texts, indicators or fields overlap are found
// too (a text that runs into the next control), and so is a button whose single "&" before a
// space shows as an underlined gap instead of an ampersand. A label that lays its text out in a
// document of its own (rich text) and wraps it is found where a line starts inside a word (a
// caption "フォルダー" drawn as "フォル" over "ダー").

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QIcon>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QGroupBox>
#include <QFrame>
#include <QToolButton>
#include <QWidget>

#include "live/animationblockitem.h"
#include "shell/startup/textroom.h"
#include "forms/elidingcombobox.h"

#include <algorithm>
#include <map>

namespace textfit {

struct Offender {
    QString window;
    QString widget; // object name (class name when it has none)
    QString text;
    QString what;   // "width" or "height" or "cut by <parent>"
    int needed = 0;
    int available = 0;

    QString describe() const
    {
        return QStringLiteral("%1 | %2 | \"%3\" | %4: needs %5, has %6")
            .arg(window, widget, text, what)
            .arg(needed)
            .arg(available);
    }
};

// The document a label lays its rich text out in (its text control's), as it is drawn; null for
// a label that draws its text itself.
inline const QTextDocument *labelDocument(const QLabel *label)
{
    for (const QObject *child : label->children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0) {
            if (const auto *document = child->findChild<const QTextDocument *>())
                return document;
        }
    }
    return nullptr;
}

// The words of a laid-out document that a line break cuts in two, each whole; empty when every
// line starts at a word boundary.
inline QStringList wordsBrokenAcrossLines(const QTextDocument &document)
{
    QStringList broken;
    document.documentLayout(); // laid out as drawn
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const QString text = block.text();
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
        int lastStart = -1; // a word over three lines is one word broken
        for (int line = 1; line < layout->lineCount(); ++line) {
            const int at = layout->lineAt(line).textStart();
            if (at <= 0 || at >= text.size())
                continue;
            words.setPosition(at);
            if (words.isAtBoundary())
                continue;
            const int start = int(words.toPreviousBoundary());
            words.setPosition(at);
            const int end = int(words.toNextBoundary());
            if (start != lastStart)
                broken << text.mid(start, end - start);
            lastStart = start;
        }
    }
    return broken;
}

// The text as drawn: mnemonic ampersands removed ("&&" stays one ampersand).
inline QString shownText(QString text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out.append(text.at(i));
    }
    return out;
}

// A single ampersand before a space, or at the end, in a button's text: the button shows an
// underlined gap instead of the "&" the text means ("Save & Close" reads "Save _Close"). A
// literal ampersand is written "&&".
inline bool showsGarbledAmpersand(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            ++i; // "&&": one ampersand, shown as such
            continue;
        }
        if (i + 1 == text.size() || text.at(i + 1).isSpace())
            return true;
    }
    return false;
}

inline bool elidedOnPurpose(const QString &text)
{
    return text.endsWith(QChar(0x2026));
}

// Widest line and the height of all lines.
inline QSize plainTextSize(const QFontMetrics &metrics, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() + (int(lines.size()) - 1) * metrics.lineSpacing()};
}

inline QString nameOf(const QWidget *widget)
{
    const QString name = widget->objectName();
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                          : QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(widget->metaObject()->className()));
}

inline QString windowNameOf(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QString title = window->windowTitle();
    return title.isEmpty() ? nameOf(window) : QStringLiteral("%1 [%2]").arg(title, nameOf(window));
}

// What the open list of one combo box showed: kept by a caller that measures the same windows
// again and again (once for each page of their tab widgets, once for each step of a tour), so
// that a box whose entries, size, place, fonts and style sheets are as they were is not opened
// once more each time. A box that changed in any of these is opened and measured anew.
class ListMemo
{
public:
    struct Measure {
        QString longest;
        int widest = 0;
        int available = 0;
    };

    // The measure of `combo`'s list, when the box showed the same entries in the same place.
    const Measure *find(const QComboBox *combo) const
    {
        const auto found = m_measures.find(combo);
        return found != m_measures.end() && found->second.first == stateOf(combo) ? &found->second.second
                                                                                  : nullptr;
    }
    void keep(const QComboBox *combo, const Measure &measure)
    {
        m_measures[combo] = {stateOf(combo), measure};
    }

private:
    // Everything the open list's room and its entries' widths follow.
    static QString stateOf(const QComboBox *combo)
    {
        QStringList state{QString::number(combo->count()),
                          QStringLiteral("%1,%2 %3x%4")
                              .arg(combo->mapToGlobal(QPoint(0, 0)).x())
                              .arg(combo->mapToGlobal(QPoint(0, 0)).y())
                              .arg(combo->width())
                              .arg(combo->height()),
                          combo->view() ? combo->view()->font().key() : QString(),
                          QString::number(combo->view() ? combo->view()->maximumWidth() : 0),
                          QString::number(combo->view() ? combo->view()->minimumWidth() : 0),
                          QString::number(combo->modelColumn()),
                          QString::number(combo->maxVisibleItems()),
                          QString::number(int(combo->sizeAdjustPolicy())),
                          QStringLiteral("%1x%2").arg(combo->iconSize().width()).arg(combo->iconSize().height()),
                          combo->font().key(),
                          QString::number(quintptr(combo->style()))};
        // The style sheets that reach the box and its list, from the box up to its window.
        for (const QWidget *widget = combo; widget; widget = widget->parentWidget()) {
            state << widget->styleSheet();
            if (widget->isWindow())
                break;
        }
        if (combo->view())
            state << combo->view()->styleSheet();
        for (int i = 0; i < combo->count(); ++i) {
            state << combo->itemText(i);
            const QIcon icon = combo->itemIcon(i);
            state << (icon.isNull() ? QString() : QString::number(icon.cacheKey()));
            const QVariant font = combo->itemData(i, Qt::FontRole);
            state << (font.isValid() ? font.value<QFont>().key() : QString());
        }
        return state.join(QChar(0x1F));
    }

    std::map<const QComboBox *, std::pair<QString, Measure>> m_measures;
};

class Checker
{
public:
    QList<Offender> offenders;
    int measured = 0; // widgets looked at
    ListMemo *lists = nullptr; // lists measured before, when the caller keeps them

    void checkWindow(const QWidget *window)
    {
        if (!window->isVisible())
            return;
        checkWidget(window);
        const QList<QWidget *> children = window->findChildren<QWidget *>();
        for (const QWidget *child : children) {
            if (child->isVisible() && child->window() == window)
                checkWidget(child);
        }
        checkLists(window->findChildren<QComboBox *>(), window);
        finish();
    }

    // One part of a window (a panel inside it) and everything visible in it.
    void checkPart(const QWidget *part)
    {
        if (!part->isVisible())
            return;
        checkWidget(part);
        for (const QWidget *child : part->findChildren<QWidget *>()) {
            if (child->isVisible() && child->window() == part->window())
                checkWidget(child);
        }
        checkLists(part->findChildren<QComboBox *>(), part->window());
        finish();
    }

    void checkWidget(const QWidget *widget)
    {
        if (widget->width() <= 0 || widget->height() <= 0)
            return;
        if (qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget)
            || qobject_cast<const QTabBar *>(widget) || qobject_cast<const QHeaderView *>(widget)
            || qobject_cast<const QComboBox *>(widget))
            ++measured;
        if (isField(widget))
            addShape(widget, widget->rect());
        if (const auto *tile = qobject_cast<const AnimationBlockItem *>(widget))
            checkTile(tile);
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(label);
        else if (const auto *tool = qobject_cast<const QToolButton *>(widget))
            checkToolButton(tool);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button);
        else if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
            checkTabs(tabs);
        else if (const auto *header = qobject_cast<const QHeaderView *>(widget))
            checkHeader(header);
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            checkCombo(combo);
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            checkPlaceholder(edit);
        if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
            checkCells(view);
    }

private:
    // What a control shows where, in its own coordinates: the drawn text of a label, the
    // indicator and text of a check box or radio button, the whole of a button or a field.
    struct Shape {
        const QWidget *widget;
        QRect rect;
        QString text;
        bool freeText = false; // a text drawn without a frame around it (label, check box)
    };
    std::map<const QWidget *, QList<Shape>> m_shapesByParent;
    static constexpr int kGap = 4; // pixels between two free-standing texts side by side
    static constexpr int kFrameAir = 2; // pixels between a push button's text and its frame, each side
    // Shortened texts per window, with the widgets that show them.
    std::map<std::pair<const QWidget *, QString>, QList<const QWidget *>> m_shortened;

    void add(const QWidget *widget, const QString &text, const QString &what, int needed,
             int available)
    {
        offenders.append({windowNameOf(widget), nameOf(widget), text, what, needed, available});
    }

    static bool isField(const QWidget *widget)
    {
        return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
               || qobject_cast<const QLineEdit *>(widget);
    }

    void addShape(const QWidget *widget, const QRect &rect, const QString &text = QString(),
                  bool freeText = false)
    {
        if (widget->isWindow() || !widget->parentWidget())
            return;
        const QRect shown = rect & widget->rect();
        if (!shown.isEmpty())
            m_shapesByParent[widget->parentWidget()].append({widget, shown, text, freeText});
    }

    void addShortened(const QWidget *widget, const QString &shown)
    {
        m_shortened[{widget->window(), shown}].append(widget);
    }

    // After a window's widgets were measured: siblings that run into each other, and one
    // shortened text on two controls.
    void finish()
    {
        for (const auto &[parent, shapes] : m_shapesByParent) {
            Q_UNUSED(parent);
            for (int i = 0; i < shapes.size(); ++i) {
                for (int j = i + 1; j < shapes.size(); ++j)
                    checkOverlap(shapes[i], shapes[j]);
            }
        }
        m_shapesByParent.clear();
        for (const auto &[key, widgets] : m_shortened) {
            if (widgets.size() < 2)
                continue;
            for (const QWidget *widget : widgets) {
                const QWidget *other = widgets.first() == widget ? widgets.at(1) : widgets.first();
                add(widget, key.second, QStringLiteral("the same shortened text as %1").arg(nameOf(other)),
                    0, 0);
            }
        }
        m_shortened.clear();
    }

    void checkOverlap(const Shape &a, const Shape &b)
    {
        // A control laid over another one as a whole (a panel behind it, a mark on an icon)
        // is not running into it.
        const QRect ga = a.widget->geometry();
        const QRect gb = b.widget->geometry();
        // A free-standing text laid over a field (a label on a combo box's row) draws over what
        // the field shows, however much of the field holds it.
        const bool textOverField = (a.freeText && !a.text.isEmpty() && isField(b.widget))
            || (b.freeText && !b.text.isEmpty() && isField(a.widget));
        if (!textOverField && (ga.contains(gb) || gb.contains(ga)))
            return;
        if (a.text.isEmpty() && b.text.isEmpty())
            return; // two fields or buttons without text: their frames may touch
        const QRect ra = a.rect.translated(ga.topLeft());
        const QRect rb = b.rect.translated(gb.topLeft());
        const QRect shapes = ra & rb;
        bool overlapping = shapes.width() > 1 && shapes.height() > 1;
        if (!overlapping && a.freeText && b.freeText) {
            // Two free-standing texts side by side (a check box's or radio button's beside the
            // next one's indicator, a label beside a label) keep a gap between them: closer,
            // they read as one text running into the other.
            const QRect near = ra.adjusted(-kGap, 0, kGap, 0) & rb;
            overlapping = near.width() > 0 && near.height() > 1;
        }
        if (overlapping) {
            const Shape &named = a.text.isEmpty() ? b : a;
            const Shape &other = a.text.isEmpty() ? a : b;
            add(named.widget, named.text, QStringLiteral("overlaps %1").arg(nameOf(other.widget)),
                shapes.width() > 0 ? shapes.width() : 0, 0);
        }
    }

    // A tile of a source panel or library: a command tile ("Add Source") shows its whole name;
    // any tile's shortened name counts for "the same shortened text".
    void checkTile(const AnimationBlockItem *tile)
    {
        const QLabel *name = tile->nameLabel();
        if (!name || !name->isVisible())
            return;
        const QString full = tile->displayText();
        const QString shown = name->text();
        if (shown == full || !elidedOnPurpose(shown))
            return;
        addShortened(tile, shown);
        if (tile->getAnimType() == 1)
            add(tile, full, QStringLiteral("shortened to \"%1\"").arg(shown),
                name->fontMetrics().horizontalAdvance(full), name->contentsRect().width());
    }

    // A text that the widget's parents show only in part (`rect` is where the widget draws
    // it). Inside a scroll area's viewport a text may run past the viewport in a direction the
    // area scrolls; a widget wholly outside its parent is not shown at all.
    void checkCutByParents(const QWidget *widget, const QString &text, QRect rect)
    {
        if (coveredBySibling(widget, text, rect))
            return;
        const QWidget *child = widget;
        for (const QWidget *parent = widget->parentWidget(); parent && !child->isWindow();
             child = parent, parent = parent->parentWidget()) {
            rect.translate(child->pos());
            const QRect shown = rect & parent->rect();
            if (shown.isEmpty())
                return;
            // A group's or frame's text stays inside the frame it draws: one running over the
            // frame's line reads as cut by it.
            if (const QRect inside = framedRoom(parent); !inside.isNull() && shown.width() + 1 >= rect.width()) {
                const QRect framed = rect & inside;
                if (framed.width() + 1 < rect.width() && inside.intersects(QRect(child->pos(), child->size()))) {
                    add(widget, text, QStringLiteral("runs over the frame of %1").arg(nameOf(parent)),
                        rect.width(), framed.width());
                    return;
                }
            }
            const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
            const bool viewport = area && area->viewport() == parent;
            // One pixel of a glyph may overhang.
            bool wide = shown.width() + 1 < rect.width();
            bool high = shown.height() + 1 < rect.height();
            if (viewport) {
                wide = wide && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
                high = high && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
            }
            if (wide || high) {
                add(widget, text,
                    QStringLiteral("cut by %1 (%2)")
                        .arg(nameOf(parent), wide ? QStringLiteral("width") : QStringLiteral("height")),
                    wide ? rect.width() : rect.height(), wide ? shown.width() : shown.height());
                return;
            }
            if (viewport)
                return;
            rect = shown;
        }
    }

    // Where a group box or a framed panel lets its children draw: inside the line it draws
    // (a null rectangle for a parent that draws none).
    static QRect framedRoom(const QWidget *parent)
    {
        if (qobject_cast<const QGroupBox *>(parent))
            return parent->contentsRect();
        if (const auto *frame = qobject_cast<const QFrame *>(parent)) {
            if (frame->frameWidth() > 0 && !qobject_cast<const QAbstractScrollArea *>(frame)
                && !qobject_cast<const QLabel *>(frame))
                return frame->frameRect().adjusted(frame->frameWidth(), frame->frameWidth(),
                                                   -frame->frameWidth(), -frame->frameWidth());
        }
        return {};
    }

    // Whether `widget` could be `extra` wider (to the right, to both sides or to the left)
    // inside its parent's frame without covering more of a visible sibling than it does.
    static bool roomBeside(const QWidget *widget, int extra)
    {
        const QWidget *parent = widget->parentWidget();
        if (!parent || widget->isWindow())
            return false;
        const QRect old = widget->geometry();
        QRect room = parent->rect();
        const QRect inside = parent->contentsRect();
        if (inside.left() <= old.left() && old.right() <= inside.right())
            room = QRect(inside.left(), room.top(), inside.width(), room.height());
        for (const QRect &wider : {old.adjusted(0, 0, extra, 0), old.adjusted(-(extra / 2), 0, extra - extra / 2, 0),
                                   old.adjusted(-extra, 0, 0, 0)}) {
            if (!room.contains(wider))
                continue;
            bool free = true;
            for (const QObject *object : parent->children()) {
                const auto *sibling = qobject_cast<const QWidget *>(object);
                if (!sibling || sibling == widget || sibling->isWindow() || !sibling->isVisible()
                    || sibling->geometry().contains(old))
                    continue;
                const QRect overlap = sibling->geometry() & wider;
                if (!overlap.isEmpty() && overlap != (sibling->geometry() & old))
                    free = false;
            }
            if (free)
                return true;
        }
        return false;
    }

    // A text that a visible sibling hides (one stacked above it) or runs into (a field or a
    // button below it). Siblings that hold the whole widget (a panel behind it, an overlay) and
    // buttons without text or icon (click areas laid over a row) do not count.
    bool coveredBySibling(const QWidget *widget, const QString &text, const QRect &rect)
    {
        const QWidget *parent = widget->parentWidget();
        if (!parent || widget->isWindow())
            return false;
        const QRect shown = rect.translated(widget->pos());
        bool above = false;
        for (const QObject *object : parent->children()) {
            if (object == widget) {
                above = true;
                continue;
            }
            const auto *sibling = qobject_cast<const QWidget *>(object);
            if (!sibling || sibling->isWindow() || !sibling->isVisible()
                || sibling->geometry().contains(widget->geometry()))
                continue;
            const auto *button = qobject_cast<const QAbstractButton *>(sibling);
            if (button && button->text().isEmpty() && button->icon().isNull())
                continue;
            const bool field = button || qobject_cast<const QAbstractSpinBox *>(sibling)
                               || qobject_cast<const QComboBox *>(sibling)
                               || qobject_cast<const QLineEdit *>(sibling);
            if (!above && !field)
                continue;
            const QRect covered = sibling->geometry() & shown;
            if (covered.width() > 2 && covered.height() > 2) {
                add(widget, text, QStringLiteral("covered by %1").arg(nameOf(sibling)), shown.width(),
                    shown.width() - covered.width());
                return true;
            }
        }
        return false;
    }

    static QRect centred(const QRect &contents, const QSize &size)
    {
        return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.boundedTo(contents.size()), contents);
    }

    void checkLabel(const QLabel *label)
    {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || elidedOnPurpose(text))
            return;
        const QRect contents = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        QSize needed;
        QString shown = text;
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (label->wordWrap()) {
            // A wrapping label needs the height of its text at its width.
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            if (rich)
                document.setHtml(text);
            else
                document.setPlainText(text);
            shown = document.toPlainText();
            document.setTextWidth(contents.width());
            const int height = int(std::ceil(document.size().height()));
            const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                                    QSize(contents.width(), height), contents);
            addShape(label, drawn, shown, true);
            if (const QTextDocument *own = labelDocument(label)) {
                for (const QString &word : wordsBrokenAcrossLines(*own))
                    add(label, word, QStringLiteral("word broken across lines"), 1, 2);
            }
            if (height > contents.height() + 1)
                add(label, shown, QStringLiteral("height"), height, contents.height());
            else
                checkCutByParents(label, shown, drawn);
            return;
        }
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            shown = document.toPlainText();
            needed = QSize(int(std::ceil(document.idealWidth())),
                           int(std::ceil(document.size().height())));
        } else {
            shown = label->buddy() ? shownText(text) : text;
            needed = plainTextSize(label->fontMetrics(), shown);
        }
        addShape(label, QStyle::alignedRect(Qt::LeftToRight, label->alignment(), needed, contents), shown, true);
        if (elidedOnPurpose(shown))
            return;
        if (needed.width() > contents.width())
            add(label, shown, QStringLiteral("width"), needed.width(), contents.width());
        else if (needed.height() > contents.height() + 2)
            add(label, shown, QStringLiteral("height"), needed.height(), contents.height());
        else
            checkCutByParents(label, shown, QStyle::alignedRect(Qt::LeftToRight, label->alignment(), needed, contents));
    }

    void checkButton(const QAbstractButton *button)
    {
        const QString text = shownText(button->text());
        if (showsGarbledAmpersand(button->text()))
            offenders.append({windowNameOf(button), nameOf(button), button->text(),
                              QStringLiteral("a single \"&\" shows as an underlined gap (write \"&&\")"), 0, 0});
        if (text.trimmed().isEmpty() && !button->icon().isNull())
            addShape(button, button->rect()); // a picture button
        if (text.trimmed().isEmpty() || elidedOnPurpose(text))
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        // As it draws now: a style sheet may give a ticked box a larger indicator.
        if (button->isCheckable())
            option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        int indicator = 0;
        if (qobject_cast<const QCheckBox *>(button)) {
            element = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<const QRadioButton *>(button)) {
            element = QStyle::SE_RadioButtonContents;
        } else if (const auto *push = qobject_cast<const QPushButton *>(button)) {
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            if (push->menu())
                indicator = button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        }
        const QRect contents = button->style()->subElementRect(element, &option, button);
        const QSize textSize = plainTextSize(button->fontMetrics(), text);
        int needed = textSize.width() + indicator;
        if (!option.icon.isNull())
            needed += option.iconSize.width() + 4;
        if (element == QStyle::SE_PushButtonContents) {
            addShape(button, button->rect(), text);
        } else {
            // The indicator, the room the style leaves after it and the text: from the
            // button's left edge to the text's end, as wide as the button needs to be.
            const int indicatorWidth = button->style()->pixelMetric(
                element == QStyle::SE_CheckBoxContents ? QStyle::PM_IndicatorWidth
                                                       : QStyle::PM_ExclusiveIndicatorWidth,
                &option, button);
            const int spacing = button->style()->pixelMetric(
                element == QStyle::SE_CheckBoxContents ? QStyle::PM_CheckBoxLabelSpacing
                                                       : QStyle::PM_RadioButtonLabelSpacing,
                &option, button);
            const int whole = std::max(contents.left() - option.rect.left(), indicatorWidth + spacing) + needed;
            addShape(button, QRect(0, 0, whole, button->height()), text, true);
            if (whole > button->width()) {
                add(button, text, QStringLiteral("width (indicator and text)"), whole, button->width());
                return;
            }
        }
        if (needed > contents.width())
            add(button, text, QStringLiteral("width"), needed, contents.width());
        else if (element == QStyle::SE_PushButtonContents && !Startup::placeBeforeTextRoom(button).isNull()
                 && needed + 2 * kFrameAir > contents.width()
                 && roomBeside(button, needed + 2 * kFrameAir - contents.width()))
            // A push button the program widened for its text keeps a little air inside the
            // frame it draws around it, where its neighbours leave the room.
            add(button, text, QStringLiteral("touches its frame"), needed + 2 * kFrameAir, contents.width());
        else if (textSize.height() > contents.height() + 2)
            add(button, text, QStringLiteral("height"), textSize.height(), contents.height());
        else if (element == QStyle::SE_PushButtonContents)
            checkCutByParents(button, text, centred(contents, QSize(needed, textSize.height())));
        else // check boxes and radio buttons draw their text from the left
            checkCutByParents(button, text,
                              QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter,
                                                  QSize(needed, textSize.height()), contents));
    }

    void checkToolButton(const QToolButton *button)
    {
        const QString text = shownText(button->text());
        if (!text.trimmed().isEmpty() || !button->icon().isNull())
            addShape(button, button->rect(), text);
        if (text.trimmed().isEmpty() || elidedOnPurpose(text))
            return;
        const bool hasIcon = !button->icon().isNull();
        const Qt::ToolButtonStyle style = button->toolButtonStyle();
        if (hasIcon && style == Qt::ToolButtonIconOnly)
            return;
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        int available = button->width() - 2 * frame;
        if (button->popupMode() == QToolButton::MenuButtonPopup)
            available -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
        const QSize textSize = plainTextSize(button->fontMetrics(), text);
        int needed = textSize.width();
        if (hasIcon && style == Qt::ToolButtonTextBesideIcon)
            needed += button->iconSize().width() + 4;
        int heightNeeded = textSize.height();
        if (hasIcon && style == Qt::ToolButtonTextUnderIcon)
            heightNeeded += button->iconSize().height();
        if (needed > available)
            add(button, text, QStringLiteral("width"), needed, available);
        else if (heightNeeded > button->height() - 2 * frame + 2)
            add(button, text, QStringLiteral("height"), heightNeeded, button->height() - 2 * frame);
        else
            checkCutByParents(button, text, centred(button->rect(), QSize(needed, heightNeeded)));
    }

    // A tab too narrow for its text: the bar shortens it when it may elide, cuts it otherwise.
    void checkTabs(const QTabBar *bar)
    {
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QString text = shownText(bar->tabText(i));
            if (text.trimmed().isEmpty())
                continue;
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            option.icon = bar->tabIcon(i);
            option.iconSize = bar->iconSize();
            option.shape = bar->shape();
            option.documentMode = bar->documentMode();
            const QRect contents = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const bool vertical = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast
                                  || bar->shape() == QTabBar::TriangularWest
                                  || bar->shape() == QTabBar::TriangularEast;
            const int available = vertical ? contents.height() : contents.width();
            const int needed = bar->fontMetrics().horizontalAdvance(text);
            if (needed <= available + 1)
                continue;
            QString what = QStringLiteral("width");
            if (bar->elideMode() != Qt::ElideNone) {
                const QString shortened = bar->fontMetrics().elidedText(text, bar->elideMode(), available);
                what = QStringLiteral("shortened to \"%1\"").arg(shortened);
                addShortened(bar, shortened);
            }
            offenders.append({windowNameOf(bar), QStringLiteral("%1 tab %2").arg(nameOf(bar)).arg(i),
                              text, what, needed, available});
        }
    }

    // The current item where the closed box shows it, and the longest item in the open list. An
    // editable box shows its text in a line edit, which scrolls.
    void checkCombo(const QComboBox *combo)
    {
        if (combo->isEditable() || combo->count() == 0)
            return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        option.iconSize = combo->iconSize();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        QString text = option.currentText;
        if (const auto *eliding = qobject_cast<const ilo::forms::ElidingComboBox *>(combo)) {
            // It shortens what it shows closed; the shortened texts of two entries must differ.
            checkShortenedEntries(eliding);
            text = eliding->shownText(text);
            if (text != option.currentText) {
                addShortened(combo, text);
                return;
            }
        }
        if (!text.trimmed().isEmpty() && !elidedOnPurpose(text)) {
            int needed = combo->fontMetrics().horizontalAdvance(text);
            if (!option.currentIcon.isNull())
                needed += option.iconSize.width() + 4;
            if (needed > field.width() + 1)
                add(combo, text, QStringLiteral("width"), needed, field.width());
        }
    }

    // Two entries of a box that shortens its closed text, shown the same when chosen.
    void checkShortenedEntries(const ilo::forms::ElidingComboBox *combo)
    {
        std::map<QString, QString> entryByShown;
        for (int i = 0; i < combo->count(); ++i) {
            const QString entry = combo->itemText(i);
            const auto [it, inserted] = entryByShown.emplace(combo->shownText(entry), entry);
            if (!inserted && it->second != entry)
                add(combo, entry, QStringLiteral("shown as \"%1\" like \"%2\"").arg(it->first, it->second),
                    0, 0);
        }
    }

    // The list of a combo box as it opens: each entry against the room the open list gives it.
    void checkList(QComboBox *combo)
    {
        if (combo->count() == 0 || !combo->isVisible())
            return;
        if (const ListMemo::Measure *known = lists ? lists->find(combo) : nullptr) {
            if (known->widest > known->available + 1)
                add(combo, known->longest, QStringLiteral("list width"), known->widest, known->available);
            return;
        }
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        if (!view || !view->isVisible()) {
            combo->hidePopup();
            return;
        }
        QCoreApplication::processEvents(); // the list laid out as it shows
        const int available = view->viewport()->width();
        QString longest;
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i) {
            const QModelIndex index = combo->model()->index(i, combo->modelColumn(), combo->rootModelIndex());
            const int width = view->sizeHintForIndex(index).width();
            if (width > widest) {
                widest = width;
                longest = combo->itemText(i);
            }
        }
        combo->hidePopup();
        if (lists)
            lists->keep(combo, {longest, widest, available});
        if (widest > available + 1)
            add(combo, longest, QStringLiteral("list width"), widest, available);
    }

    // The lists of the combo boxes shown among `widgets`.
    void checkLists(const QList<QComboBox *> &boxes, const QWidget *window)
    {
        for (QComboBox *combo : boxes) {
            if (combo->isVisible() && combo->window() == window)
                checkList(combo);
        }
    }

    // The cells of a table, tree or list that show now (the first rows the view shows): a text
    // the view elides or cuts at its column's width, and a spin box in a cell too narrow for its
    // value. A text shortened with the whole of it in the cell's tool tip counts as shown.
    void checkCells(const QAbstractItemView *view)
    {
        if (qobject_cast<const QHeaderView *>(view) || !view->model())
            return;
        const QAbstractItemModel *model = view->model();
        const QRect shown = view->viewport()->rect();
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        constexpr int kRowsLooked = 200;
        const auto visit = [&](const QModelIndex &parent, auto &&self, int &budget) -> void {
            for (int row = 0; row < model->rowCount(parent) && budget > 0; ++row, --budget) {
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    const QModelIndex index = model->index(row, column, parent);
                    const QRect rect = view->visualRect(index);
                    if (!rect.isValid() || !rect.intersects(shown))
                        continue;
                    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(view->indexWidget(index)))
                        checkCellSpinBox(view, spin, index);
                    const QString text = model->data(index, Qt::DisplayRole).toString();
                    if (text.trimmed().isEmpty() || view->indexWidget(index))
                        continue;
                    if (model->data(index, Qt::ToolTipRole).toString().contains(text))
                        continue;
                    QFont font = view->font();
                    const QVariant cellFont = model->data(index, Qt::FontRole);
                    if (cellFont.canConvert<QFont>())
                        font = cellFont.value<QFont>().resolve(font);
                    int available = rect.width() - 2 * margin;
                    const QVariant icon = model->data(index, Qt::DecorationRole);
                    if (icon.isValid() && !icon.isNull())
                        available -= view->iconSize().isValid() ? view->iconSize().width() + 4 : 20;
                    if (model->data(index, Qt::CheckStateRole).isValid())
                        available -= view->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view) + margin;
                    const int needed = plainTextSize(QFontMetrics(font), text).width();
                    if (needed > available + 1)
                        offenders.append({windowNameOf(view),
                                          QStringLiteral("%1 cell %2,%3").arg(nameOf(view)).arg(row).arg(column), text,
                                          QStringLiteral("width"), needed, available});
                }
                const QModelIndex first = model->index(row, 0, parent);
                if (model->hasChildren(first))
                    self(first, self, budget);
            }
        };
        int budget = kRowsLooked;
        visit(view->rootIndex(), visit, budget);
    }

    // An empty field shows its placeholder ("No Corvane selected") where its text would go.
    void checkPlaceholder(const QLineEdit *edit)
    {
        const QString text = edit->placeholderText();
        if (!edit->text().isEmpty() || text.trimmed().isEmpty() || !edit->isVisible())
            return;
        ++measured;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->contentsRect();
        option.lineWidth = edit->hasFrame()
                               ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                               : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        const QRect room = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
        // The field keeps two pixels beside its text on each side.
        const int available = room.width() - 4;
        const int needed = edit->fontMetrics().horizontalAdvance(text);
        if (needed > available)
            add(edit, text, QStringLiteral("width (placeholder)"), needed, available);
    }

    void checkCellSpinBox(const QAbstractItemView *view, const QAbstractSpinBox *spin, const QModelIndex &index)
    {
        const auto *edit = spin->findChild<QLineEdit *>();
        if (!edit || !spin->isVisible())
            return;
        const QString text = spin->text();
        if (text.trimmed().isEmpty())
            return;
        // The line edit keeps two pixels beside its text on each side.
        const int needed = edit->fontMetrics().horizontalAdvance(text) + 4;
        const int available = edit->contentsRect().width();
        if (needed > available)
            offenders.append({windowNameOf(view),
                              QStringLiteral("%1 cell %2,%3").arg(nameOf(view)).arg(index.row()).arg(index.column()),
                              text, QStringLiteral("width (spin box)"), needed, available});
    }

    void checkHeader(const QHeaderView *header)
    {
        const QAbstractItemModel *model = header->model();
        if (!model)
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) <= 0)
                continue;
            const QString text =
                model->headerData(i, header->orientation(), Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty() || elidedOnPurpose(text))
                continue;
            QFont font = header->font();
            const QVariant headerFont = model->headerData(i, header->orientation(), Qt::FontRole);
            if (headerFont.canConvert<QFont>())
                font = headerFont.value<QFont>().resolve(font);
            const QFontMetrics metrics(font);
            int available = header->sectionSize(i) - 2 * margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
                available -= header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
            if (header->orientation() == Qt::Vertical)
                continue; // row numbers; their width follows the widest
            const int needed = plainTextSize(metrics, text).width();
            if (needed > available)
                offenders.append({windowNameOf(header), QStringLiteral("%1 section %2").arg(nameOf(header)).arg(i),
                                  text, QStringLiteral("width"), needed, available});
        }
    }
};

} // namespace textfit
