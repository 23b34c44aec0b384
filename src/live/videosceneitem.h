#pragma once

// One scene tile of the scene carousel: a black rectangle with the scene's number and, while the
// scene is the current one, the newest rendered picture. It also answers where a picture of a
// given size lies inside it, which the group overlay and the live window use to keep the LEDs
// on the picture.
//
// The tile is painted at the output rate: the scene's label keeps its laid-out text while the
// painter only translates (the expanded tile), instead of shaping it again at every paint.
// Static text drawn from the label's baseline gives the pixels drawText gives there. The
// picture is drawn in bands of rows (live/bandedpicture.h), so that its scaling runs on the
// painting thread instead of being handed to the thread pool, with the same bytes.
//
// The black under the picture is painted only where it can show. A picture the render thread
// proved opaque (opaquemix::knownOpaque), drawn at full opacity over the whole tile with its
// edges on pixel borders, covers every pixel of the black with opaque colour, whatever lies
// beneath: the tile's bytes are those of black and picture, without writing the black first.
// Such a picture is then copied through the picks learnt for the tile's geometry
// (live/scaledpicturecopier.h) instead of being scaled by the engine's general route.

#include "live/scaledpicturecopier.h"

#include <QFont>
#include <QGraphicsObject>
#include <QImage>
#include <QRectF>
#include <QStaticText>

class VideoSceneItem : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 10 };

    explicit VideoSceneItem(int sceneIndex, QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    void setSceneIndex(int index);
    int sceneIndex() const { return m_sceneIndex; }
    void setRect(double x, double y, double width, double height);
    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }

    void setFrame(const QImage &frame);
    QImage currentFrame() const { return m_frame; }
    void setBackgroundVisible(bool visible);
    bool backgroundVisible() const { return m_backgroundVisible; }
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    Qt::AspectRatioMode aspectRatioMode() const { return m_aspectMode; }

    // Stores the flag and announces it (expanded() or collapsed()) on every call.
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }

    // Where a picture of pictureSize is drawn inside the tile (tile coordinates).
    QRectF renderedFrameRectLocalFor(const QSize &pictureSize) const;
    QRectF renderedFrameRectLocal() const;
    // Where the current picture lies inside an area of `area` size placed at (0, 0).
    QRectF getRenderedFrameRect(const QSize &area) const;

    // The picture of size `picture` fitted into `area` with `mode`, centred.
    static QRectF fitRect(const QSizeF &picture, const QRectF &area, Qt::AspectRatioMode mode);

signals:
    void expanded();
    void collapsed();

private:
    void drawLabel(QPainter *painter);

    QRectF m_rect;
    bool m_expanded = false;
    int m_sceneIndex = 0;
    // Whether the opaque picture alone gives the pixels of black and picture (see above).
    bool pictureHidesTheBlack(const QPainter *painter, const QRectF &target) const;

    QImage m_frame;
    bool m_frameOpaque = false; // m_frame proven opaque by the render thread
    bool m_backgroundVisible = true;
    Qt::AspectRatioMode m_aspectMode = Qt::IgnoreAspectRatio;
    QStaticText m_label;
    QFont m_labelFont;
    double m_labelAscent = 0.0;
    int m_labelIndex = -1;
    ilo::live::ScaledPictureCopier m_copier;
};
