#include "shell/startup/textroom.h"

#include "forms/applicationfilter.h"
#include "forms/roomfortexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Startup {

namespace {

using ilo::forms::widestLine;
using ilo::forms::withoutMnemonics;

// Width the label's text needs beyond what its contents rectangle gives; 0 when it fits.
int labelNeed(const QLabel *label)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty() || label->wordWrap() || text.endsWith(QChar(0x2026)))
        return 0;
    const int margins = label->width() - label->contentsRect().width() + 2 * label->margin();
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    int textWidth = 0;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        textWidth = int(std::ceil(document.idealWidth()));
    } else {
        textWidth = widestLine(label->fontMetrics(), label->buddy() ? withoutMnemonics(text) : text);
    }
    return textWidth + margins;
}

int buttonNeed(const QAbstractButton *button)
{
    const QString text = withoutMnemonics(button->text());
    if (text.trimmed().isEmpty() || text.endsWith(QChar(0x2026)))
        return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton *>(button))
        return 0;
    int textWidth = widestLine(button->fontMetrics(), text);
    if (!option.icon.isNull())
        textWidth += option.iconSize.width() + 4;
    // A style sheet may draw a ticked indicator larger than an unticked one: a box needs the
    // room of the larger, since the user ticks it after it is shown.
    const bool ticks = element != QStyle::SE_PushButtonContents;
    int need = 0;
    for (const QStyle::StateFlag state : {QStyle::State_Off, QStyle::State_On}) {
        QStyleOptionButton drawn = option;
        if (ticks)
            drawn.state |= state;
        const QRect contents = button->style()->subElementRect(element, &drawn, button);
        need = std::max(need, textWidth + (button->width() - contents.width()));
    }
    return need;
}

// Whether `layout` or a layout nested in it places `widget`.
bool places(const QLayout *layout, const QWidget *widget)
{
    if (layout->indexOf(widget) >= 0)
        return true;
    for (int i = 0; i < layout->count(); ++i) {
        const QLayout *inner = layout->itemAt(i)->layout();
        if (inner && places(inner, widget))
            return true;
    }
    return false;
}

bool managedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && places(parent->layout(), widget);
}

// Set on a window while a pass after its resize is due.
const char kRoomAfterResize[] = "_ilo_textRoomAfterResize";

const char kPlaceBeforeTextRoom[] = "_ilo_placeBeforeTextRoom";

// Tries to widen `widget` by `extra` without leaving its parent (nor the frame a group box or
// framed panel draws, where the form placed it inside) or covering a visible sibling it did not
// cover before. The side it grows towards follows its text alignment: a centred
// text grows to the right first, so the widget keeps the left edge its form gives it (the
// form's columns of buttons line up on that edge), and only where that meets a neighbour on
// both sides, then to the left, then at any place between. A place that covers no new sibling
// at all wins over one that covers a sliver of one (each of `slivers` in turn).
bool widenBy(QWidget *widget, int extra, Qt::Alignment alignment, const QList<int> &slivers);

// Widens `widget` to `width`, and a push button by the air its text keeps inside its frame
// (ilo::forms::kButtonTextAir) where that covers nothing; where only the bare width fits, that.
bool widen(QWidget *widget, int width, Qt::Alignment alignment)
{
    const int extra = width - widget->width();
    if (extra <= 0)
        return false;
    if (qobject_cast<const QPushButton *>(widget)
        && widenBy(widget, extra + ilo::forms::kButtonTextAir, alignment, {0}))
        return true;
    return widenBy(widget, extra, alignment, {0, 4});
}

bool widenBy(QWidget *widget, int extra, Qt::Alignment alignment, const QList<int> &slivers)
{
    const QRect old = widget->geometry();
    QList<QRect> candidates;
    const Qt::Alignment horizontal = QStyle::visualAlignment(widget->layoutDirection(), alignment)
                                     & Qt::AlignHorizontal_Mask;
    const QRect right = old.adjusted(0, 0, extra, 0);
    const QRect left = old.adjusted(-extra, 0, 0, 0);
    const QRect both = old.adjusted(-(extra / 2), 0, extra - extra / 2, 0);
    if (horizontal & Qt::AlignRight)
        candidates << left << both << right;
    else
        candidates << right << both << left;
    // Then every place between, nearest to the side it grows towards first: a neighbour close
    // on one side leaves room a little off the centre.
    for (int step = 1; step < extra; ++step) {
        const int shift = (horizontal & Qt::AlignRight) ? extra - step : step;
        if (shift != extra / 2)
            candidates << old.adjusted(-shift, 0, extra - shift, 0);
    }

    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return false;
    // Inside the frame a group box or a framed panel draws, where the form placed the widget
    // inside it: a text that grows over the frame's line reads as cut by it.
    QRect room = parent->rect();
    const QRect inside = parent->contentsRect();
    if (inside.left() <= old.left() && old.right() <= inside.right())
        room = QRect(inside.left(), room.top(), inside.width(), room.height());
    // Siblings it may not cover any more of than it does now; a sibling that lies behind or
    // over the whole widget (a panel, a disabling overlay) does not count.
    QList<QRect> siblings;
    for (const QObject *object : parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(object);
        if (sibling && sibling != widget && !sibling->isWindow() && !sibling->isHidden()
            && !sibling->geometry().contains(old))
            siblings << sibling->geometry();
    }
    // First a place that covers nothing new; then one where a sliver of overlap (an outline,
    // a few pixels of margin) hides no text.
    for (const int sliver : slivers) {
        for (const QRect &candidate : candidates) {
            if (!room.contains(candidate))
                continue;
            const bool free = std::none_of(siblings.cbegin(), siblings.cend(), [&](const QRect &s) {
                const QRect overlap = s & candidate;
                return overlap.width() > sliver && overlap.height() > sliver && overlap != (s & old);
            });
            if (free) {
                if (!widget->property(kPlaceBeforeTextRoom).isValid())
                    widget->setProperty(kPlaceBeforeTextRoom, old);
                widget->setGeometry(candidate);
                return true;
            }
        }
    }
    return false;
}

} // namespace

int neededTextWidth(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return labelNeed(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return buttonNeed(button);
    return 0;
}

QRect placeBeforeTextRoom(const QWidget *widget)
{
    // A look-up by name searches the class's declared properties first: a widget that carries
    // no such dynamic property (nearly all of them) is answered from its short list of names.
    static const QByteArray name(kPlaceBeforeTextRoom);
    if (!widget->dynamicPropertyNames().contains(name))
        return {};
    return widget->property(kPlaceBeforeTextRoom).toRect();
}

int makeRoomForTexts(QWidget *window)
{
    int grown = 0;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->isWindow() || widget->isHidden() || managedByLayout(widget))
            continue;
        if (widget->maximumWidth() < QWIDGETSIZE_MAX && widget->minimumWidth() == widget->maximumWidth())
            continue; // a width fixed on purpose
        const int needed = neededTextWidth(widget);
        if (needed <= widget->width()) {
            // A push button widened before, while its neighbours left no air for its text, gets
            // the air once they do.
            const int air = needed + ilo::forms::kButtonTextAir - widget->width();
            if (air > 0 && qobject_cast<const QPushButton *>(widget) && !placeBeforeTextRoom(widget).isNull()
                && widenBy(widget, air, Qt::AlignHCenter, {0}))
                ++grown;
            continue;
        }
        Qt::Alignment alignment = Qt::AlignHCenter;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            alignment = label->alignment();
        else if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget))
            alignment = Qt::AlignLeft;
        if (widen(widget, needed, alignment))
            ++grown;
    }
    return grown;
}

TextRoomFilter::TextRoomFilter(QObject *parent) : QObject(parent) {}

void TextRoomFilter::install()
{
    ilo::forms::installApplicationFilter<TextRoomFilter>();
}

bool TextRoomFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // After the window's own show handling, which may still place its widgets. A page of
        // a stacked widget (a tab page) gets its size only when it is shown.
        if (widget->isWindow() || qobject_cast<QStackedWidget *>(widget->parentWidget()))
            QTimer::singleShot(0, widget, [widget] { makeRoomForTexts(widget); });
    } else if (event->type() == QEvent::Resize && watched->isWidgetType()) {
        // A window or page placing its widgets anew for its size (maximised, say) may leave a
        // text the room it lacked before: once per turn of the event loop, after it has placed
        // them.
        auto *widget = static_cast<QWidget *>(watched);
        if ((widget->isWindow() || qobject_cast<QStackedWidget *>(widget->parentWidget()))
            && widget->isVisible() && !widget->property(kRoomAfterResize).toBool()) {
            widget->setProperty(kRoomAfterResize, true);
            QTimer::singleShot(0, widget, [widget] {
                widget->setProperty(kRoomAfterResize, QVariant());
                makeRoomForTexts(widget);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Startup

#include "moc_textroom.cpp"
