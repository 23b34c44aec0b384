/*
 * Keeps the latest frames, cell order and marker rectangles and draws them as a titled grid or as
 * one enlarged group. The setters store state and mostly schedule a repaint, and paint() reads it
 * back. Cell names, grid shape, cell rectangle and frame rectangle are derived from one another in
 * that order, so layout queries from outside match what is painted. Scaled frames and laid-out
 * titles are cached per group name while painting, and setFrames() drops entries of groups that
 * have gone.
 */
#include "previewsceneitem.h"

#include "engine/transitions/opaquemix.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Must stay the same text as the default of m_filterGroup in the header. gridPainting() compares
// against it, and any other non-empty text is taken for a group name.
const QString kAllGroupsFilter = QStringLiteral("All Groups");

} // namespace

PreviewSceneItem::PreviewSceneItem(QGraphicsItem *parent) : QGraphicsObject(parent) { }

QRectF PreviewSceneItem::boundingRect() const { return m_rect; }

// The scene has to be told before m_rect changes, because boundingRect() returns m_rect and the
// scene still needs the old area to update its index and clear the old picture.
void PreviewSceneItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
    update();
}

// Zero, negative and NaN ratios are ignored. The value matters while there is no usable first
// frame, and setFrames() overwrites it when one arrives. No repaint is scheduled here.
void PreviewSceneItem::setAspectRatio(double ratio)
{
    if (ratio > 0.0)
        m_aspectRatio = ratio;
}

void PreviewSceneItem::setScaleMode(Qt::AspectRatioMode mode)
{
    if (mode == m_scaleMode)
        return;
    m_scaleMode = mode;
    update();
}

// An empty name or "All Groups" selects the grid. Another name fills the whole item with that
// group, even when it has no frame yet.
void PreviewSceneItem::setFilterGroup(const QString &group)
{
    if (group == m_filterGroup)
        return;
    m_filterGroup = group;
    update();
}

void PreviewSceneItem::setGroupOrder(const QList<QString> &order)
{
    if (order == m_groupOrder)
        return;
    m_groupOrder = order;
    update();
}

void PreviewSceneItem::setActiveGroup(const QString &group)
{
    if (group == m_activeGroup)
        return;
    m_activeGroup = group;
    update();
}

// The rectangles are fractions of the drawn picture, not pixels: x 0.5 and width 0.25 on a picture
// 400 wide mark the stretch from 200 to 300. They are keyed by group name like the frames.
void PreviewSceneItem::setGSIRects(const QMap<QString, QRectF> &rects)
{
    m_gsiRects = rects;
    update();
}

// Replaces the whole set, so a group missing from the new map loses its picture. QMap and QImage
// share their data, so storing the map copies no pixels.
void PreviewSceneItem::setFrames(const QMap<QString, QImage> &frames)
{
    m_frames = frames;
    // A group that is gone takes its scaled picture and its title with it.
    for (auto it = m_scaledFrames.begin(); it != m_scaledFrames.end();)
        it = m_frames.contains(it.key()) ? std::next(it) : m_scaledFrames.erase(it);
    // A title outlives its frame while the group is still in the order, because visibleCellNames()
    // keeps giving that group a cell.
    for (auto it = m_titles.begin(); it != m_titles.end();)
        it = m_frames.contains(it.key()) || m_groupOrder.contains(it.key())
                 ? std::next(it)
                 : m_titles.erase(it);
    // Remembers the ratio so that a later empty set keeps the cell shapes. The first frame is the
    // one with the smallest key, not the first in the group order; 640 by 360 gives about 1.78.
    if (!m_frames.isEmpty() && !m_frames.first().isNull() && m_frames.first().height() > 0)
        m_aspectRatio = double(m_frames.first().width()) / m_frames.first().height();
    update();
}

double PreviewSceneItem::frameAspect() const
{
    if (!m_frames.isEmpty() && !m_frames.first().isNull() && m_frames.first().height() > 0)
        return double(m_frames.first().width()) / m_frames.first().height();
    return m_aspectRatio;
}

QSize PreviewSceneItem::frameImageSize() const
{
    if (m_frames.isEmpty() || m_frames.first().isNull())
        return QSize();
    return m_frames.first().size();
}

// Tries each column count from 1 to count and measures the picture that fits into one cell. For 4
// pictures of 16:9 in 1600 by 900, one column gives 400 by 225, two give 800 by 450 and three
// about 533 by 300, so the result is 2 by 2.
QSize PreviewSceneItem::gridDimensions(int count, const QSizeF &area, double cellAspect)
{
    if (count <= 1)
        return QSize(1, 1);
    // Without a usable area the grid is made nearly square: 5 cells give ceil(2.24) = 3 columns
    // and (5 + 2) / 3 = 2 rows.
    if (area.width() <= 0 || area.height() <= 0 || cellAspect <= 0) {
        const int columns = int(std::ceil(std::sqrt(double(count))));
        return QSize(columns, (count + columns - 1) / columns);
    }
    const double areaShape = area.width() / area.height();
    int bestColumns = 1;
    int bestRows = count;
    // A negative start makes the first candidate win, since its area is positive and the tolerance
    // derived from -1 is below zero.
    double bestArea = -1.0;
    int bestEmpty = count;
    double bestShape = 0.0;
    for (int c = 1; c <= count; ++c) {
        // Integer division rounded up, so the last row may be partly empty: 5 cells in 2 columns
        // need 3 rows.
        const int r = (count + c - 1) / c;
        const double cellW = area.width() / c;
        const double cellH = area.height() / r;
        double fitW, fitH;
        // A cell wider than the picture's shape is limited by its height, otherwise by its width.
        if (cellW / cellAspect > cellH) {
            fitW = cellH * cellAspect;
            fitH = cellH;
        } else {
            fitW = cellW;
            fitH = cellW / cellAspect;
        }
        const double fitted = fitW * fitH;
        const int empty = c * r - count;
        // The logarithm makes a grid twice too wide score the same as one twice too tall.
        const double shape = std::abs(std::log((double(c) / r) / areaShape));
        // Areas within one percent of the best count as equal; fewer empty cells then decide, and
        // after that the shape. Three square pictures in 1500 by 1000 are 500 by 500 both in 2 by
        // 2 and in 3 by 1, and 3 by 1 wins because it leaves no cell empty. On a full tie the
        // smaller column count stays.
        const double tolerance = 0.01 * bestArea;
        const double diff = std::abs(fitted - bestArea);
        bool better = false;
        if (diff > tolerance && fitted > bestArea)
            better = true;
        else if (diff <= tolerance
                 && (empty < bestEmpty || (empty == bestEmpty && shape < bestShape)))
            better = true;
        if (better) {
            bestColumns = c;
            bestRows = r;
            bestArea = fitted;
            bestEmpty = empty;
            bestShape = shape;
        }
    }
    return QSize(bestColumns, bestRows);
}

// Ordered groups come first, with or without a frame, followed by frames the order does not name,
// in key order. A position in this list is the cell number used by cellRectForGroup().
QList<QString> PreviewSceneItem::visibleCellNames() const
{
    QList<QString> names = m_groupOrder;
    for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it)
        if (!m_groupOrder.contains(it.key()))
            names.append(it.key());
    return names;
}

// Cells fill row by row. In a 3 by 2 grid over 900 by 400, index 4 is row 1, column 1, so its cell
// starts 300 right and 200 down. An unknown name gives an empty rectangle, which paint() skips.
// The filter is not considered here.
QRectF PreviewSceneItem::cellRectForGroup(const QString &name) const
{
    const QList<QString> names = visibleCellNames();
    const int i = names.indexOf(name);
    if (i < 0 || names.isEmpty())
        return QRectF();
    const QSize grid = gridDimensions(int(names.size()), m_rect.size(), frameAspect());
    const int columns = std::max(1, grid.width());
    const int rows = std::max(1, grid.height());
    const double cellW = m_rect.width() / columns;
    const double cellH = m_rect.height() / rows;
    const int row = i / columns;
    const int column = i % columns;
    return QRectF(m_rect.x() + column * cellW, m_rect.y() + row * cellH, cellW, cellH);
}

QRectF PreviewSceneItem::getRenderedFrameRect(const QRectF &cell) const
{
    return getRenderedFrameRect(cell, m_scaleMode);
}

QRectF PreviewSceneItem::getRenderedFrameRect(const QRectF &cell, Qt::AspectRatioMode mode) const
{
    QSizeF size = frameImageSize().isValid() ? QSizeF(frameImageSize())
                                             : QSizeF(1000.0 * m_aspectRatio, 1000.0);
    size.scale(cell.size(), mode);
    return QRectF(cell.left() + (cell.width() - size.width()) / 2.0,
                  cell.top() + (cell.height() - size.height()) / 2.0, size.width(), size.height());
}

bool PreviewSceneItem::gridPainting() const
{
    return m_filterGroup == kAllGroupsFilter || m_filterGroup.isEmpty();
}

// Qt's raster engine scales a picture drawn into a rectangle at every paint, and splits the work
// over its pool threads, waking them at every tick of the preview clock. So where the painter is
// a raster one and only scales and moves, the frame is scaled once to the whole pixels it covers
// (smoothly, as the painter would) and copied there; a frame whose pixels are opaque, as every
// group's frame is, is copied without blending. False where the painter must do it itself.
bool PreviewSceneItem::drawPrescaled(QPainter *painter, const QString &name,
                                     const QRectF &target, const QImage &frame)
{
    const QPaintEngine *engine = painter->paintEngine();
    const QTransform world = painter->worldTransform();
    // A plain pixel copy cannot rotate, shear or mirror, and a view transform or a device pixel
    // ratio other than 1 would make the world transform differ from real pixels. In those cases
    // the caller draws the frame itself.
    if (!engine || engine->type() != QPaintEngine::Raster || !painter->device()
        || painter->device()->devicePixelRatio() != 1.0
        || painter->combinedTransform() != world || world.type() > QTransform::TxScale
        || world.m11() <= 0.0 || world.m22() <= 0.0)
        return false;
    const QRectF mapped = world.mapRect(target);
    // The edges are rounded, not the size, and QRect's right and bottom are inclusive, hence the
    // minus one: 10.4 to 20.6 becomes pixels 10 to 20, 11 wide.
    const QRect pixels(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                       QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
    // Less than a pixel is covered, so there is nothing to draw; true keeps the caller from
    // drawing it anyway.
    if (pixels.isEmpty())
        return true;
    // A new entry has an invalid size that cannot equal a non-empty one, so its first use fills
    // it. After that, a changed cache key (new pixels) or a changed target size renews it.
    ScaledFrame &scaled = m_scaledFrames[name];
    if (scaled.sourceKey != frame.cacheKey() || scaled.size != pixels.size()) {
        scaled.image = (frame.size() == pixels.size()
                            ? frame
                            : frame.scaled(pixels.size(), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation));
        // Opaque premultiplied pixels are the RGB32 pixels (0xffRRGGBB): only the format
        // changes, without a conversion pass.
        if (scaled.image.format() == QImage::Format_ARGB32_Premultiplied
            && ilo::opaquemix::isOpaque(scaled.image))
            scaled.image.reinterpretAsFormat(QImage::Format_RGB32);
        scaled.sourceKey = frame.cacheKey();
        scaled.size = pixels.size();
    }
    // The position is already in device pixels, so the transform is cleared to avoid applying it
    // twice. The clip set by paint() stays in force.
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(pixels.topLeft(), scaled.image);
    painter->restore();
    return true;
}

// Layers go from back to front: background, frame, marker, border, title bar, title. Both painter
// caches may change here, so painting is not free of side effects on the item.
void PreviewSceneItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);

    const bool grid = gridPainting();
    const QList<QString> names = grid ? visibleCellNames() : QList<QString>{m_filterGroup};
    for (const QString &name : names) {
        const QRectF cell = grid ? cellRectForGroup(name) : m_rect;
        if (cell.isEmpty())
            continue;
        // The dark fill shows where a group has no frame and in the margins left by a proportional
        // scale.
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(8, 8, 8));
        painter->drawRect(cell);

        const auto frame = m_frames.constFind(name);
        if (frame != m_frames.cend() && !frame->isNull()) {
            // The clip lives inside this inner save and restore, so it does not affect the border
            // and title drawn afterwards.
            painter->save();
            painter->setClipRect(cell);
            const QRectF r = getRenderedFrameRect(cell);
            if (!drawPrescaled(painter, name, r, *frame))
                painter->drawImage(r, *frame);
            const auto n = m_gsiRects.constFind(name);
            if (n != m_gsiRects.cend()) {
                QPen dashed(Qt::white, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
                // A cosmetic pen keeps its width in pixels whatever the view's scale.
                dashed.setCosmetic(true);
                painter->setPen(dashed);
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(QRectF(r.left() + n->x() * r.width(),
                                         r.top() + n->y() * r.height(), n->width() * r.width(),
                                         n->height() * r.height()));
            }
            painter->restore();
        }

        // With a single cell there is nothing to tell apart, so the highlight needs a grid of at
        // least two.
        const bool active = grid && names.size() > 1 && name == m_activeGroup;
        QPen border(active ? QColor(240, 130, 32) : QColor(70, 70, 70), active ? 2 : 1);
        border.setCosmetic(true);
        painter->setPen(border);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(cell.adjusted(1, 1, -1, -1));

        // Twelve percent of the cell height, held between 14 and 22: a cell 100 high gets 14, 150
        // gets 18 and 300 gets 22. The font follows at 0.55 of the bar but not below 9 pixels, so
        // a bar of 22 gives 12.
        const double barHeight = std::min(22.0, std::max(14.0, 0.12 * cell.height()));
        const QRectF bar(cell.left(), cell.top(), cell.width(), barHeight);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 160));
        painter->drawRect(bar);
        QFont font = painter->font();
        font.setBold(true);
        font.setPixelSize(int(std::max(9.0, 0.55 * barHeight)));
        painter->setFont(font);
        painter->setPen(QColor(240, 130, 32));
        // Leaves 4 units free on either side of the centred title. The reference points into
        // m_titles and is used before the next cell touches the map.
        const QStaticText &title = m_titles[name].laidOut(name, font, int(cell.width() - 8));
        const QSizeF size = title.size();
        painter->drawStaticText(QPointF(bar.center().x() - size.width() / 2.0,
                                        bar.center().y() - size.height() / 2.0),
                                title);
    }
    painter->restore();
}

#include "moc_previewsceneitem.cpp"
