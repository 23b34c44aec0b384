/*
 * Draws one carousel tile: a black ground, the current frame fitted into the tile, and the scene
 * label on top. The setters store state and ask for a repaint, and paint works from that stored
 * state alone. Two shortcuts save work per repaint: the black fill is skipped when the picture is
 * sure to cover it, and the label's text layout is kept between paints. Both have an ordinary path
 * for cases where their conditions do not hold.
 */
#include "videosceneitem.h"

#include "live/bandedpicture.h"

#include "engine/transitions/opaquemix.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <cmath>

VideoSceneItem::VideoSceneItem(int sceneIndex, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_sceneIndex(sceneIndex)
{
    // The carousel view handles every input itself.
    setAcceptHoverEvents(false);
    setFlag(ItemIsFocusable, false);
    setAcceptedMouseButtons(Qt::NoButton);
}

QRectF VideoSceneItem::boundingRect() const
{
    return m_rect;
}

QRectF VideoSceneItem::fitRect(const QSizeF &picture, const QRectF &area,
                               Qt::AspectRatioMode mode)
{
    // Scales the picture to the area's size by the given mode and centres it: 1920x1080 kept whole
    // in 400x300 becomes 400x225, placed 37.5 below the top.
    const QSizeF fitted = picture.scaled(area.size(), mode);
    return QRectF(area.left() + (area.width() - fitted.width()) / 2.0,
                  area.top() + (area.height() - fitted.height()) / 2.0, fitted.width(),
                  fitted.height());
}

void VideoSceneItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    const bool drawsPicture = m_backgroundVisible && !m_frame.isNull();
    // With no picture to draw, the target is the tile itself and only the black and the label
    // appear.
    const QRectF target = drawsPicture ? renderedFrameRectLocalFor(m_frame.size()) : m_rect;
    const bool hidesTheBlack = drawsPicture && pictureHidesTheBlack(painter, target);
    // The black must come before the picture, as it shows in the bars beside it and through its
    // transparent parts.
    if (!hidesTheBlack)
        painter->fillRect(m_rect, Qt::black);
    // An opaque picture over the whole tile is copied pixel by pixel where the copier can
    // prove the engine's picks; anything else is drawn by the engine.
    if (drawsPicture && !(hidesTheBlack && m_copier.drawOpaque(painter, target, m_frame)))
        ilo::live::drawPictureInBands(painter, target, m_frame);
    drawLabel(painter);
}

bool VideoSceneItem::pictureHidesTheBlack(const QPainter *painter, const QRectF &target) const
{
    // The black may be left out only if the picture is known to be opaque, fills the tile exactly
    // and is painted at full opacity in the normal mode. Otherwise what lies behind the tile could
    // show through.
    if (!m_frameOpaque || target != m_rect || painter->opacity() < 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // Rotation, shear and perspective are excluded, because slanted edges cover some pixels only
    // in part.
    const QTransform world = painter->worldTransform();
    if (world.type() > QTransform::TxScale)
        return false;
    const QRectF placed = world.mapRect(target);
    // With antialiasing on, an edge at 10.5 covers half a pixel and would blend with what lies
    // behind instead of with black. The tolerance absorbs rounding errors of the mapping.
    const auto onBorder = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    return onBorder(placed.left()) && onBorder(placed.top()) && onBorder(placed.right())
        && onBorder(placed.bottom());
}

void VideoSceneItem::drawLabel(QPainter *painter)
{
    QFont font = painter->font();
    font.setPointSize(10);
    painter->setFont(font);
    painter->setPen(Qt::white);
    const QPointF baseline = m_rect.topLeft() + QPointF(5, 15);
    // Scaled or rotated painters draw the text directly; the kept layout is prepared for an
    // untransformed painter and used only under plain translation.
    if (painter->combinedTransform().type() > QTransform::TxTranslate) {
        painter->drawText(baseline, tr("Scene %1").arg(m_sceneIndex));
        return;
    }
    // Static text is placed by its top left, its baseline an ascent below; drawn so under a
    // translation it gives the pixels drawText gives.
    if (m_labelIndex != m_sceneIndex || m_labelFont != painter->font()) {
        m_labelIndex = m_sceneIndex;
        m_labelFont = painter->font();
        m_labelAscent = QFontMetricsF(m_labelFont).ascent();
        m_label = QStaticText(tr("Scene %1").arg(m_sceneIndex));
        m_label.setTextFormat(Qt::PlainText);
        m_label.prepare(QTransform(), m_labelFont);
    }
    painter->drawStaticText(QPointF(baseline.x(), baseline.y() - m_labelAscent), m_label);
}

void VideoSceneItem::setSceneIndex(int index)
{
    if (index == m_sceneIndex)
        return;
    m_sceneIndex = index;
    update();
}

void VideoSceneItem::setRect(double x, double y, double width, double height)
{
    setRect(QRectF(x, y, width, height));
}

void VideoSceneItem::setRect(const QRectF &rect)
{
    // Must come before m_rect changes, so that the graphics scene can still handle the area given
    // by the old boundingRect.
    prepareGeometryChange();
    m_rect = rect;
    update();
}

void VideoSceneItem::setFrame(const QImage &frame)
{
    m_frame = frame;
    // Worked out once per frame here, so that repaints of the same frame need not check it again.
    m_frameOpaque = ilo::opaquemix::knownOpaque(frame);
    update();
}

void VideoSceneItem::setBackgroundVisible(bool visible)
{
    if (visible == m_backgroundVisible)
        return;
    m_backgroundVisible = visible;
    update();
}

void VideoSceneItem::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    if (mode == m_aspectMode)
        return;
    m_aspectMode = mode;
    update();
}

void VideoSceneItem::setExpanded(bool expanded)
{
    // Emits a signal on each call, even if the state stays the same, so a receiver can be told
    // "expanded" twice in a row.
    m_expanded = expanded;
    if (expanded)
        emit this->expanded();
    else
        emit collapsed();
}

QRectF VideoSceneItem::renderedFrameRectLocalFor(const QSize &pictureSize) const
{
    // An empty picture or tile has no aspect ratio to fit, so the tile's own rectangle is
    // returned.
    if (pictureSize.isEmpty() || m_rect.isEmpty())
        return m_rect;
    return fitRect(QSizeF(pictureSize), m_rect, m_aspectMode);
}

QRectF VideoSceneItem::renderedFrameRectLocal() const
{
    if (m_frame.isNull())
        return m_rect;
    return renderedFrameRectLocalFor(m_frame.size());
}

QRectF VideoSceneItem::getRenderedFrameRect(const QSize &area) const
{
    // Measured in an area that starts at 0,0 and not in the tile's own rectangle, but with the
    // same aspect mode as the painting.
    const QRectF whole(0, 0, area.width(), area.height());
    if (m_frame.isNull())
        return whole;
    return fitRect(QSizeF(m_frame.size()), whole, m_aspectMode);
}

#include "moc_videosceneitem.cpp"
