#include "animationblockitem.h"
#include "live/presetkeeping.h"

#include "live/namelines.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The declarations of each look, set on a label as its own sheet or, for tiles whose parent
// shares their looks, under a selector in the parent's sheet.
const char *const kUnclickedLook =
    "background-color: rgb(60, 60, 60); color: white; border: 2px solid "
    "rgba(150, 150, 150, 150); border-radius: 3px;";
const char *const kClickedLook =
    "background-color: rgba(240, 130, 32, 250); color: white; border: 3px solid "
    "rgba(240, 130, 32, 200); border-radius: 5px;";
const char *const kNameLook =
    "background-color: transparent; color: white; border: none; padding: 0px; margin: 0px;";
const char *const kMarkLook =
    "background-color:rgba(0,0,0,0); border: 1px solid rgba(160, 160, 160,255); "
    "border-radius: 2px;";
const char *const kMarkSelectedLook =
    "background-color:rgba(0,255,0,255); border: 1px solid rgba(240, 130, 32,255); "
    "border-radius: 2px;";

const QString kUnclickedStyle = QLatin1String("QLabel { ") + QLatin1String(kUnclickedLook)
                                + QLatin1String(" }");
const QString kClickedStyle = QLatin1String("QLabel { ") + QLatin1String(kClickedLook)
                              + QLatin1String(" }");
const QString kNameStyle = QLatin1String(kNameLook);
const QString kMarkStyle = QLatin1String(kMarkLook);
const QString kMarkSelectedStyle = QLatin1String(kMarkSelectedLook);

const char *const kSharedLooksProperty = "presetTileLooks";
const char *const kClickedProperty = "tileClicked";

QString sharedLooksSheet()
{
    const auto rule = [](const char *selector, const char *look) {
        return QLatin1String(selector) + QLatin1String(" { ") + QLatin1String(look)
               + QLatin1String(" }\n");
    };
    return rule("QLabel#iconLabel[tileClicked=\"false\"]", kUnclickedLook)
           + rule("QLabel#iconLabel[tileClicked=\"true\"]", kClickedLook)
           + rule("QLabel#nameLabel", kNameLook)
           + rule("QLabel#selectionMark[tileClicked=\"false\"]", kMarkLook)
           + rule("QLabel#selectionMark[tileClicked=\"true\"]", kMarkSelectedLook);
}

constexpr int kIconSize = 56;
constexpr int kNameWidth = 64;
constexpr int kIconAndSpacing = 58;
// A command tile's name is never shortened; this many lines hold it in any language.
constexpr int kCommandNameLines = 3;

} // namespace

AnimationBlockItem::AnimationBlockItem(const QUuid &presetId, ilo::AnimationType type,
                                       const QString &text, const QPixmap &icon, QWidget *parent)
    : QWidget(parent), m_presetId(presetId), m_type(type), m_text(ilo::shownPresetName(text)),
      m_icon(icon),
      m_sharedLooks(sharesTileLooks(parent))
{
    setCursor(Qt::PointingHandCursor);
    // A tile that does something is reached by Tab and chosen with Space or Return; a click
    // leaves the focus where it is.
    if (m_type != 0)
        setFocusPolicy(Qt::TabFocus);
    setToolTip(QStringLiteral("<font color='white'>%1</font>").arg(m_text));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_iconLabel->setFixedSize(kIconSize, kIconSize);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(m_icon);
    if (m_sharedLooks)
        m_iconLabel->setProperty(kClickedProperty, false);
    else
        m_iconLabel->setStyleSheet(kUnclickedStyle);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_iconLabel, 0, Qt::AlignHCenter);

    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setFixedWidth(kNameWidth);
    m_nameLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    if (!m_sharedLooks)
        m_nameLabel->setStyleSheet(kNameStyle);
    layout->addWidget(m_nameLabel, 0, Qt::AlignHCenter);

    if (isSourceTile()) {
        m_selectionMark = new QLabel(m_iconLabel);
        m_selectionMark->setObjectName(QStringLiteral("selectionMark"));
        m_selectionMark->setGeometry(3, 3, 10, 10);
        if (m_sharedLooks)
            m_selectionMark->setProperty(kClickedProperty, false);
        else
            m_selectionMark->setStyleSheet(kMarkStyle);
    }
    updateTextDisplay(false);
}

void AnimationBlockItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        updateTextDisplay();
    QWidget::changeEvent(event);
}

void AnimationBlockItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (sizedByOwner())
        applyOwnerSize();
}

void AnimationBlockItem::applyOwnerSize()
{
    // A tile whose owner fixes its size (the main window's library) keeps its name in a line a
    // quarter of the tile high under the icon, so a preset can be found by its name; the icon
    // takes the largest square left above it. A long name loses its middle, so that names that
    // begin alike stay apart; a command tile's name takes a second line instead.
    const int lineHeight = std::max(10, height() / 4);
    QFont font = m_nameLabel->font();
    font.setPixelSize(std::max(7, lineHeight - 4));
    const QFontMetrics metrics(font);
    const int textWidth = std::max(0, width() - 4);
    const QStringList lines = isCommandTile()
                                  ? ilo::nameLines(displayText(), metrics, textWidth, kCommandNameLines)
                                  : QStringList{metrics.elidedText(displayText(), Qt::ElideMiddle, textWidth)};
    const int nameHeight = lineHeight * int(lines.size());
    m_nameLabel->setFont(font);
    m_nameLabel->setWordWrap(false);
    m_nameLabel->setFixedSize(width(), nameHeight);
    m_nameLabel->setText(lines.join(QLatin1Char('\n')));
    m_nameLabel->show();
    const int spacing = layout() ? layout()->spacing() : 0;
    const int side = std::max(1, std::min(width(), height() - nameHeight - spacing));
    if (m_iconLabel->size() != QSize(side, side))
        m_iconLabel->setFixedSize(side, side);
}

bool AnimationBlockItem::compactNames() const
{
    const QWidget *parent = parentWidget();
    return parent && parent->property("playlistCompactNames").toBool();
}

QString AnimationBlockItem::displayText() const
{
    if (!compactNames())
        return m_text;
    QString shown = m_text;
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return shown;
}

void AnimationBlockItem::updateTextDisplay(bool expanded)
{
    const QFontMetrics metrics(m_nameLabel->font());
    int labelHeight = metrics.height();
    if (compactNames()) {
        m_nameLabel->setTextFormat(Qt::PlainText);
        m_nameLabel->setWordWrap(false);
        m_nameLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        const int width = m_nameLabel->contentsRect().width();
        if (isCommandTile()) {
            // A command says what it does in full, on more lines when it must.
            const QStringList lines = ilo::nameLines(displayText(), metrics, width, kCommandNameLines);
            m_nameLabel->setText(lines.join(QLatin1Char('\n')));
            labelHeight += (int(lines.size()) - 1) * metrics.lineSpacing();
        } else {
            m_nameLabel->setText(metrics.elidedText(displayText(), Qt::ElideRight, width));
        }
        const QString tip = QStringLiteral("<qt><font color='white'>%1</font></qt>")
                                .arg(m_text.toHtmlEscaped());
        setToolTip(tip);
        m_iconLabel->setToolTip(tip);
        m_nameLabel->setToolTip(tip);
    } else {
        setToolTip(QStringLiteral("<font color='white'>%1</font>").arg(m_text));
        m_iconLabel->setToolTip(QString());
        m_nameLabel->setToolTip(QString());
        if (expanded) {
            m_nameLabel->setWordWrap(true);
            m_nameLabel->setText(m_text);
            labelHeight = m_nameLabel->heightForWidth(m_nameLabel->width());
            if (labelHeight < 0)
                labelHeight = m_nameLabel->sizeHint().height();
        } else {
            m_nameLabel->setWordWrap(false);
            m_nameLabel->setText(
                metrics.elidedText(m_text, Qt::ElideRight, m_nameLabel->width()));
        }
    }
    m_nameLabel->setFixedHeight(labelHeight);
    if (sizedByOwner()) {
        applyOwnerSize();
        return;
    }
    setFixedHeight(labelHeight + kIconAndSpacing);
    resize(naturalWidth(), height());
}

int AnimationBlockItem::naturalWidth() const
{
    // The icon and the name have fixed widths, so the tile is as wide as the wider of them.
    // Asking the layout would style the tile and its labels at once, while it is being made.
    const QMargins margins = contentsMargins();
    return std::max(m_iconLabel->minimumWidth(), m_nameLabel->minimumWidth()) + margins.left()
           + margins.right();
}

void AnimationBlockItem::setClickedState(bool clicked)
{
    // The look of the state it has is in place (a resize or a font change lays the name out
    // again); setting style sheets again would only polish the tile anew.
    if (clicked == m_clicked)
        return;
    m_clicked = clicked;
    updateTextDisplay(clicked);
    if (m_sharedLooks) {
        applyClickedLooks();
        return;
    }
    if (clicked) {
        m_iconLabel->setStyleSheet(kClickedStyle);
        if (m_selectionMark)
            m_selectionMark->setStyleSheet(kMarkSelectedStyle);
    } else {
        m_iconLabel->setStyleSheet(kUnclickedStyle);
        if (m_selectionMark)
            m_selectionMark->setStyleSheet(kMarkStyle);
    }
}

void AnimationBlockItem::applyClickedLooks()
{
    // The parent's sheet picks the look by the property: the labels are styled again as a sheet
    // of their own set anew would style them.
    const auto restyle = [this](QLabel *label) {
        label->setProperty(kClickedProperty, m_clicked);
        QStyle *style = label->style();
        style->unpolish(label);
        style->polish(label);
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(label, &change);
        label->update();
    };
    restyle(m_iconLabel);
    if (m_selectionMark)
        restyle(m_selectionMark);
}

void AnimationBlockItem::shareTileLooks(QWidget *page)
{
    page->setProperty(kSharedLooksProperty, true);
    page->setStyleSheet(sharedLooksSheet());
}

bool AnimationBlockItem::sharesTileLooks(const QWidget *page)
{
    return page && page->property(kSharedLooksProperty).toBool();
}

void AnimationBlockItem::setIcon(const QPixmap &icon)
{
    if (icon.isNull())
        return;
    m_icon = icon;
    m_iconLabel->setPixmap(m_icon);
}

QString AnimationBlockItem::dragText(const QUuid &presetId, const QString &name)
{
    return presetId.toString(QUuid::WithBraces) + QLatin1Char('|') + name;
}

QMimeData *AnimationBlockItem::createDragData() const
{
    auto *data = new QMimeData;
    data->setText(dragText(m_presetId, m_text));
    return data;
}

void AnimationBlockItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStartPos = event->position().toPoint();
    event->accept();
    if (m_type != 0)
        emit mouseClicked(m_presetId);
}

void AnimationBlockItem::keyPressEvent(QKeyEvent *event)
{
    const bool choose = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                        || event->key() == Qt::Key_Enter;
    if (!choose || m_type == 0 || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    emit mouseClicked(m_presetId);
}

void AnimationBlockItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && isSourceTile())
        emit mouseDoubleClicked(m_presetId);
}

void AnimationBlockItem::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !isSourceTile())
        return;
    const QPoint here = event->position().toPoint();
    if ((here - m_dragStartPos).manhattanLength() < QApplication::startDragDistance())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(createDragData());
    drag->setPixmap(grab());
    drag->setHotSpot(here);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

#include "moc_animationblockitem.cpp"
