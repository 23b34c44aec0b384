/*
 * Lays the effect catalogue out as a grid of fixed-size tiles in a vertical scroll area and turns
 * a left-button drag on a tile into a copy drag that carries text. The constructor builds the
 * tiles through buildTiles(); after that a resize only recomputes the column count and seats the
 * same tiles anew when it has changed. A tile paints itself from its scaled icon and hover flag,
 * and makes its drag text when the drag starts.
 */
#include "effectpanel.h"

#include "engine/playlist/blockeffects.h"

#include <QApplication>
#include <QDrag>
#include <QGridLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kTileWidth = 68;
// paintEvent() puts the icon at 2 to 58 and the name at 59 to 79 of this height, so those offsets
// have to change with it.
constexpr int kTileHeight = 80;
constexpr int kSpacing = 4;

} // namespace

class EffectTile : public QWidget
{
public:
    EffectTile(const BlockEffects::EffectInfo &info, EffectPanel *panel, QWidget *parent)
        : QWidget(parent), m_info(info), m_panel(panel)
    {
        setFixedSize(kTileWidth, kTileHeight);
        setCursor(Qt::OpenHandCursor);
        setToolTip(BlockEffects::displayName(info.id));
        // Stretched to the exact square the frame encloses, whatever the icon's proportions. A
        // null icon stays null, which the painting and the drag both test for.
        m_icon = BlockEffects::icon(info.id).scaled(56, 56, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
    }

    QString dragText() const
    {
        return BlockEffects::makeDragText(m_info.id, EffectPanel::effectDuration());
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressPos = event->position().toPoint();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        // A press that wobbles is not yet a drag. With a start distance of 10, a move by (6, 3)
        // sums to 9 and is ignored, while (6, 4) starts the drag.
        if ((event->position().toPoint() - m_pressPos).manhattanLength()
            < QApplication::startDragDistance())
            return;
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        mime->setText(dragText());
        // The drag owns the mime data from here on, and Qt disposes of the drag object itself once
        // it has ended, so neither is deleted here.
        drag->setMimeData(mime);
        if (!m_icon.isNull())
            drag->setPixmap(m_icon.scaled(44, 44, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The centre of the 44-pixel picture, which keeps it centred under the cursor.
        drag->setHotSpot(QPoint(22, 22));
        // Returns only when the drag has ended, by a drop or a cancel.
        drag->exec(Qt::CopyAction);
    }

    void enterEvent(QEnterEvent *) override
    {
        m_hovered = true;
        update();
    }

    void leaveEvent(QEvent *) override
    {
        m_hovered = false;
        update();
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF iconRect((width() - 56) / 2.0, 2, 56, 56);
        QPainterPath clip;
        clip.addRoundedRect(iconRect, 5, 5);
        // The rounded clip is meant for the icon alone. Left in force, it would cut off the outer
        // half of the border's stroke, which straddles the same outline.
        p.save();
        p.setClipPath(clip);
        if (!m_icon.isNull())
            p.drawPixmap(iconRect.topLeft(), m_icon);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(m_hovered ? QPen(QColor(240, 130, 32), 2) : QPen(QColor(100, 100, 100), 1));
        p.drawRoundedRect(iconRect, 5, 5);
        p.setPen(QPen(QColor(180, 180, 180), 1));
        p.setBrush(m_hovered ? QColor(240, 130, 32) : QColor(30, 30, 30, 200));
        p.drawRect(QRectF(iconRect.left() + 3, iconRect.top() + 3, 9, 9));
        QFont f = font();
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(QColor(240, 240, 240));
        const QRect textRect(1, 59, width() - 2, 20);
        const QFontMetrics metrics(f);
        const QString name = BlockEffects::displayName(m_info.id);
        // Only a name with a space can wrap at a word, so a name of several words that is too wide
        // goes onto further lines, while a single long word is cut with an ellipsis.
        if (name.contains(QLatin1Char(' ')) && metrics.horizontalAdvance(name) > textRect.width())
            p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, name);
        else
            p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop,
                       metrics.elidedText(name, Qt::ElideRight, textRect.width()));
    }

private:
    BlockEffects::EffectInfo m_info;
    [[maybe_unused]] EffectPanel *m_panel;
    QPixmap m_icon;
    QPoint m_pressPos;
    bool m_hovered = false;
};

EffectPanel::EffectPanel(QWidget *parent) : QWidget(parent)
{
    // The style sheet's #EffectPanel selector matches this name; the dark background is lost if
    // the two differ.
    setObjectName(QStringLiteral("EffectPanel"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#EffectPanel { background: rgb(32, 32, 32); }"
        "QScrollArea { background: transparent; border: none; }"
        "QScrollBar:vertical { background: rgb(24, 24, 26); width: 8px; margin: 0px;"
        " border-radius: 4px; }"
        "QScrollBar::handle:vertical { background: rgb(240, 130, 42); min-height: 24px;"
        " border-radius: 4px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(scroll);
    m_inner = new QWidget(scroll);
    m_inner->setStyleSheet(QStringLiteral("background: transparent;"));
    m_grid = new QGridLayout(m_inner);
    m_grid->setContentsMargins(2, 2, 2, 2);
    m_grid->setHorizontalSpacing(kSpacing);
    m_grid->setVerticalSpacing(6);
    m_grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(m_inner);
    // Needs m_inner as the tiles' parent and m_grid to place them, so it comes last.
    buildTiles();
}

// Appends to m_tiles without emptying it, so it is meant to run once. m_columns is still -1 then,
// which keeps layoutTiles() from returning early.
void EffectPanel::buildTiles()
{
    for (const BlockEffects::EffectInfo &info : BlockEffects::catalogue())
        m_tiles.append(new EffectTile(info, this, m_inner));
    layoutTiles();
}

void EffectPanel::layoutTiles()
{
    // The 12 pixels are the left and right margins of both layouts: 2 * 4 outside and 2 * 2
    // inside.
    const int available = width() - 12;
    // The last column needs no gap after it, hence the added spacing. At width 300, 288 pixels are
    // available and 292 / 72 gives 4 columns, which take 284. A panel too narrow for one tile
    // still gets one column.
    const int columns = std::max(1, (available + kSpacing) / (kTileWidth + kSpacing));
    if (columns == m_columns)
        return;
    m_columns = columns;
    // Deletes the layout items only; the tiles stay alive as children of m_inner and are added
    // again below.
    while (m_grid->count() > 0)
        delete m_grid->takeAt(0);
    for (int i = 0; i < m_tiles.size(); ++i)
        m_grid->addWidget(m_tiles.at(i), i / columns, i % columns, Qt::AlignTop | Qt::AlignLeft);
}

QWidget *EffectPanel::tile(int index) const
{
    return index >= 0 && index < m_tiles.size() ? m_tiles.at(index) : nullptr;
}

void EffectPanel::showBlockEffects(const QString &, const QString &, double, const QString &,
                                   double, const QString &, double, bool)
{
}

void EffectPanel::clearBlock() { }

void EffectPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTiles();
}

#include "moc_effectpanel.cpp"
