#pragma once

// The LED layout of one group laid over a scene picture: the LEDs as polygons in LED space,
// stretched onto a rectangle the operator moves, resizes and rotates; each LED takes the colour of
// the picture at its centre and is drawn filled with it. The render thread reaches the item only
// through link(): a geometry snapshot and a queued colour hand-over.

#include "engine/playlist/playlistpicture.h"
#include "engine/render/ledtargets.h"
#include "live/ledoverlayraster.h"

#include <QColor>
#include <QCursor>
#include <QGraphicsItem>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <functional>
#include <memory>

class GroupSceneItemLink;

class GroupSceneItem : public QGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 47 };
    static constexpr double kHandleRadius = 10.0;
    static constexpr double kRotateRadius = 5.0;
    static constexpr double kMinSide = 10.0;

    GroupSceneItem(const QList<QPolygonF> &ledPolygons, const QSize &designFrameSize,
                   QGraphicsItem *parent = nullptr);
    ~GroupSceneItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;
    int type() const override { return Type; }

    void setGeometry(const QRectF &rect);
    QRectF getGeometry() const { return m_geometry; }

    void setLedColors(const QList<QColor> &colors);
    const QList<QColor> &getLedColors() const { return m_colors; }
    int ledCount() const { return int(m_polygons.size()); }

    // Sampling, one pixel per LED centre (GUI thread).
    void updateLedColors(const QImage &picture);
    void updateLedColors(const QImage &picture, const QRectF &frameInScene);
    void updateLedColorsFromDesignFrame(const QImage &picture, const QRectF &frameInTile);

    QTransform designTransformToParent() const;
    QList<QPointF> ledCentersInScene() const;
    // The LED shapes' centres and their box, in LED space (what a playlist lays over its frame).
    ilo::playlistpicture::LedShapes ledShapes() const;
    QRectF centeredFrameRectInScene(const QSize &pictureSize) const;

    // How the picture fits the frame; the render thread's snapshot follows.
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    void setInteractionEnabled(bool enabled);
    bool interactionEnabled() const { return m_interaction; }
    bool isBeingInteractedWith() const { return m_moving || m_rotating || m_resizing; }

    void setDesignGeometry(const QPointF &pos, double scale);
    QPointF designPos() const { return m_designPos; }
    double designScale() const { return m_designScale; }
    bool hasDesignGeometry() const { return m_hasDesignGeometry; }

    // Where the overlay lies on its scene's picture: its rectangle and rotation, and its place
    // and scale on the expanded tile (the design geometry). The carousel shows it elsewhere at
    // times: on a tile of the ring at a smaller size, detached in scene coordinates, or growing
    // with the expand animation. This is the one source of what a group stores, restores and
    // saves of its overlay, whatever the carousel shows; never the shown pos() and scale().
    struct Placement {
        QRectF rect;
        QPointF pos;
        double rotation = 0.0;
        double scale = 1.0;
    };
    Placement designPlacement() const;

    void setFrameBoundsProvider(std::function<QRectF()> provider);
    QRectF providedFrameBounds() const;
    void remapToNewFrame(const QRectF &oldFrame, const QRectF &newFrame);

    double getCombinedScale() const;
    int checkRegion(const QPointF &local) const;
    int cornerAtPosition(const QPointF &local) const;
    void updateRotation(const QPointF &scenePos);
    void updateResize(const QPointF &localPos, const QPointF &scenePos);

    void setPositionRelativeToFrame(const QPointF &p) { m_posRelativeToFrame = p.toPoint(); }
    QPoint getPositionRelativeToFrame() const { return m_posRelativeToFrame; }

    // ---- the render thread's access ----
    // The size of the pictures the render thread samples; refreshes the snapshot.
    void setSamplePictureSize(const QSize &size);
    // Recomputes the LED positions over the picture for the render thread (GUI thread); called
    // whenever the geometry, position, rotation, scale or scene changes.
    void refreshSampleGeometry();
    // The LED positions relative to the frame rectangle for a picture of this size.
    ilo::LedSampleGeometry sampleGeometryFor(const QSize &pictureSize) const;
    std::shared_ptr<ilo::IGroupLedTarget> link() const;
    // Called on the GUI thread each time the render thread's colours have reached the item.
    void setColorsHandedOverHandler(std::function<void()> handler);
    // The link's hand-over: stores the colours, then tells the handler.
    void takeHandedOverColors(const QList<QColor> &colors);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPointF mapLedToGeometry(const QPointF &p) const;
    QRectF frameRectFor(const QSize &pictureSize) const;
    QRectF currentFrameSceneRect() const;
    QPointF holdInside(const QRectF &sceneRect) const;
    void sampleAt(const QImage &picture, const QList<QPointF> &centres, const QRectF &frame);
    void rebuildOutline();
    bool hasLedLayout() const;
    // The LED centres in item coordinates for the current geometry.
    const QList<QPointF> &ledCentresInItem() const;
    QTransform ledToItemTransform() const;
    void drawFrame(QPainter *painter, double s) const;
    void drawLedOutlines(QPainter *painter, double penWidth) const;
    // On a raster device the overlay is one prepared picture, coloured per update; false when
    // it cannot be drawn that way. Other devices (printers, recorded pictures) get vectors.
    bool paintFromRaster(QPainter *painter);
    void paintVectors(QPainter *painter) const;

    // What the prepared picture was laid out for.
    struct RasterKey {
        QTransform itemToDevice;
        QRect area;
        bool antialias = false;
        double scale = 0.0;
        QPolygonF outline;
    };

    QList<QPolygonF> m_polygons;
    QRectF m_geometry{0, 0, 225, 138};
    QPolygonF m_outline;
    QPolygonF m_pressOutline;
    QList<QColor> m_colors;
    QSize m_designFrameSize;
    QRectF m_ledBounds;
    bool m_interaction = true;
    bool m_moving = false;
    bool m_rotating = false;
    bool m_resizing = false;
    int m_pressRegion = 0;
    int m_activeCorner = 0;
    QPointF m_lastScenePos;
    double m_pressRotation = 0.0;
    QPointF m_pressItemPos;
    QPoint m_posRelativeToFrame;
    QPointF m_designPos;
    double m_designScale = 1.0;
    bool m_hasDesignGeometry = false;
    std::function<QRectF()> m_frameBoundsProvider;
    std::function<void()> m_colorsHandedOver;
    QCursor m_rotateCursor;
    Qt::AspectRatioMode m_aspectMode = Qt::IgnoreAspectRatio;
    QSize m_samplePictureSize{450, 276};
    std::shared_ptr<GroupSceneItemLink> m_link;
    mutable QList<QPointF> m_ledCentres;
    mutable QRectF m_ledCentresGeometry;
    // Where the shown frame and the item were at the last snapshot refresh from a shown frame.
    bool m_shownFrameKnown = false;
    QRectF m_shownSampleFrame;
    QTransform m_shownSceneTransform;
    LedOverlayRaster m_raster;
    RasterKey m_rasterKey;
};
