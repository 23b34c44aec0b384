#pragma once

// Finds controls of a window that touch where a user expects air between them: push buttons
// side by side without a gap, a push button against the window's edge, a check box's or radio
// button's text running up to the next control in its row, a caption whose text runs up to the
// field beside it, and a window narrower than its title needs in a window manager's title bar
// (the title bar also holds an icon and the window buttons, and shortens a title without room).
// Controls laid over another as a whole (a panel behind them) do not count. The measures are the
// test's own: what is drawn (a label's text after its alignment, an indicator and its text), not
// the widgets' rectangles.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace neighbourgaps {

// Pixels between two push buttons side by side, and between a text and the control after it.
inline constexpr int kGap = 4;
// Pixels between a push button and the edge of its window.
inline constexpr int kWindowMargin = 8;
// What a title bar takes besides the title: the window's icon, three window buttons and their
// padding, as common window managers draw them (openbox under test: 16 px icon, three 16 px
// buttons, about 40 px of padding).
inline constexpr int kTitleBarControls = 104;

struct Finding {
    QString window;
    QString widget;
    QString what;
    int gap = 0;    // pixels there are (negative: overlapping)
    int wanted = 0; // pixels there should be

    QString describe() const
    {
        return QStringLiteral("%1 | %2 | %3: %4 px, wants %5").arg(window, widget, what).arg(gap).arg(wanted);
    }
};

inline QString nameOf(const QWidget *widget)
{
    const QString name = widget->objectName();
    const QString type = QString::fromLatin1(widget->metaObject()->className());
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    const QString base = name.isEmpty() ? type : QStringLiteral("%1 (%2)").arg(name, type);
    return text.isEmpty() ? base : QStringLiteral("%1 \"%2\"").arg(base, text);
}

inline QString titleOf(const QWidget *widget)
{
    const QWidget *window = widget->window();
    return window->windowTitle().isEmpty() ? nameOf(window) : window->windowTitle();
}

// The width a window's title takes in a title bar: a window manager's bold sans font, a quarter
// wider than the application's bold font (openbox's default draws "Remove Fixture" so).
inline int titleWidth(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(title);
    return width + width / 4;
}

class Checker
{
public:
    QList<Finding> findings;

    void checkWindow(const QWidget *window)
    {
        if (!window->isVisible())
            return;
        checkTitle(window);
        checkChildrenOf(window);
    }

    void checkTitle(const QWidget *window)
    {
        const QString title = window->windowTitle();
        if (title.isEmpty())
            return;
        const int needed = titleWidth(title) + kTitleBarControls;
        if (window->width() < needed)
            findings.append({titleOf(window), nameOf(window),
                             QStringLiteral("window too narrow for its title \"%1\"").arg(title),
                             window->width() - kTitleBarControls - titleWidth(title), 0});
    }

private:
    static bool isField(const QWidget *widget)
    {
        return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
               || qobject_cast<const QLineEdit *>(widget);
    }
    static bool isPushButton(const QWidget *widget)
    {
        const auto *push = qobject_cast<const QPushButton *>(widget);
        return push && (!push->text().isEmpty() || !push->icon().isNull());
    }
    static bool isIndicatorButton(const QWidget *widget)
    {
        return qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget);
    }

    // What a control draws, in its parent's coordinates: a label's text where its alignment puts
    // it, an indicator with its text, the whole of a button or a field. Empty for the rest.
    static QRect drawn(const QWidget *widget)
    {
        const QRect geometry = widget->geometry();
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().trimmed().isEmpty() || label->wordWrap())
                return {};
            const QRect contents = label->contentsRect();
            int width = 0;
            if (label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(label->text());
                width = int(std::ceil(document.idealWidth()));
            } else {
                width = label->fontMetrics().horizontalAdvance(label->text());
            }
            const QRect text = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                                   QSize(std::min(width, contents.width()), contents.height()),
                                                   contents);
            return text.translated(geometry.topLeft());
        }
        if (isIndicatorButton(widget))
            return QRect(geometry.topLeft(), QSize(std::min(geometry.width(), widget->sizeHint().width()),
                                                   geometry.height()));
        if (isPushButton(widget) || isField(widget))
            return geometry;
        return {};
    }

    static bool sameRow(const QRect &a, const QRect &b)
    {
        const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
        return shared > std::min(a.height(), b.height()) / 2;
    }

    // Pixels from the right end of `a` to the left end of `b` (negative when they overlap).
    static int gapBetween(const QRect &a, const QRect &b)
    {
        return b.left() - (a.right() + 1);
    }

    void add(const QWidget *widget, const QWidget *other, const QString &what, int gap, int wanted)
    {
        findings.append({titleOf(widget), nameOf(widget),
                         other ? QStringLiteral("%1 %2").arg(what, nameOf(other)) : what, gap, wanted});
    }

    void checkChildrenOf(const QWidget *parent)
    {
        QList<const QWidget *> children;
        for (const QObject *object : parent->children()) {
            const auto *child = qobject_cast<const QWidget *>(object);
            if (child && !child->isWindow() && child->isVisible())
                children << child;
        }
        for (const QWidget *child : children) {
            if (isPushButton(child))
                checkWindowMargin(child);
            for (const QWidget *other : children) {
                if (other != child)
                    checkPair(child, other);
            }
            checkChildrenOf(child);
        }
    }

    void checkWindowMargin(const QWidget *button)
    {
        const QWidget *window = button->window();
        const QRect g(button->mapTo(window, QPoint(0, 0)), button->size());
        const int margin = std::min({g.left(), g.top(), window->width() - (g.right() + 1),
                                     window->height() - (g.bottom() + 1)});
        if (margin < kWindowMargin)
            add(button, nullptr, QStringLiteral("too close to the window's edge"), margin, kWindowMargin);
    }

    // `left` and `right` side by side in a row, `left` first.
    void checkPair(const QWidget *left, const QWidget *right)
    {
        if (left->geometry().contains(right->geometry()) || right->geometry().contains(left->geometry()))
            return;
        const QRect a = drawn(left);
        const QRect b = drawn(right);
        if (a.isEmpty() || b.isEmpty() || !sameRow(a, b))
            return;
        // Ordered by where they start; the pair is looked at once, from its left member.
        if (a.left() > b.left() || (a.left() == b.left() && left > right))
            return;
        const int gap = gapBetween(a, b);
        if (gap >= kGap)
            return;
        if (isPushButton(left) && isPushButton(right))
            add(left, right, QStringLiteral("touches"), gap, kGap);
        else if (isIndicatorButton(left))
            add(left, right, QStringLiteral("text runs into"), gap, kGap);
        else if (qobject_cast<const QLabel *>(left) && (isField(right) || isPushButton(right)))
            add(left, right, QStringLiteral("caption runs into"), gap, kGap);
    }
};

} // namespace neighbourgaps
