#pragma once

// The canvas item of one background image: a picture stretched into a box that the user moves,
// resizes and rotates. It keeps the bookkeeping the patch file needs (image id, project file
// name, original path, export path, adjustments) and one PNG encoding of its picture. It decides
// nothing about undo or files: menu actions and the end of every press go to callbacks.

#include "patch/patchdocument.h"

#include <QByteArray>
#include <QCursor>
#include <QGraphicsItem>
#include <QImage>
#include <QPixmap>
#include <QPolygonF>

#include <functional>

using ImageAdjustmentSettings = ilo::ImageAdjustmentSettings;
using ImageMirror = ilo::ImageMirror;

class ImageOverlayItem : public QGraphicsItem
{
public:
    enum HandlePos {
        None = 0,
        TopLeft = 1,
        Top = 2,
        TopRight = 3,
        Right = 4,
        BottomRight = 5,
        Bottom = 6,
        BottomLeft = 7,
        Left = 8,
    };

    static constexpr int HANDLE_SIZE = 18;
    static constexpr int ROTATE_SIZE = 10;
    static constexpr int MAX_DISPLAY_DIM = 4096;
    static constexpr int DISPLAY_SIZE_STEP = 64;

    explicit ImageOverlayItem(const QImage &image, QGraphicsItem *parent = nullptr);
    ~ImageOverlayItem() override;

    std::function<void(bool changed)> onInteractionFinished;
    std::function<void(ImageOverlayItem *)> onLockToggleRequested;
    std::function<void(ImageOverlayItem *, bool toFront)> onZOrderRequested;
    std::function<void(ImageOverlayItem *)> onTransparencyToggleRequested;
    std::function<void(ImageOverlayItem *)> onDeleteRequested;
    std::function<void(ImageOverlayItem *)> onResetSizeRequested;
    std::function<void(ImageOverlayItem *, bool saveAs)> onExportRequested;
    std::function<void(ImageOverlayItem *)> onOffsetResizeRequested;

    void setRect(const QRectF &r);
    QRectF getRect() const { return rect; }
    void setRotationAngle(double angle);
    double getRotationAngle() const { return rotationAngle; }
    QPointF getTopLeftScene() const;
    QRectF contentSceneRect() const;

    void setImage(const QImage &picture);
    const QImage &getImage() const { return image; }
    // The picture is drawn mirrored about its box's centre lines; box, place and handles stay.
    void setMirror(const ImageMirror &m);
    const ImageMirror &mirror() const { return m_mirror; }
    void mirrorLeftToRight();
    void mirrorTopToBottom();
    // The picture as the canvas shows it, mirror included.
    QImage shownImage() const;
    QByteArray encodedPng();
    void primeEncodedPng(const QByteArray &png) { pngCache = png; }
    bool hasEncodedPng() const { return !pngCache.isEmpty(); }

    void setImageId(quint64 id) { m_imageId = id; }
    quint64 imageId() const { return m_imageId; }
    void setProjectFileName(const QString &name) { m_projectFileName = name; }
    QString projectFileName() const { return m_projectFileName; }
    void setOriginalImagePath(const QString &path) { m_originalImagePath = path; }
    QString originalImagePath() const { return m_originalImagePath; }
    void setExportPath(const QString &path) { m_exportPath = path; }
    QString exportPath() const { return m_exportPath; }
    void setAdjustments(const ImageAdjustmentSettings &a) { adjustments = a; }
    const ImageAdjustmentSettings &getAdjustments() const { return adjustments; }

    void setLocked(bool lock);
    bool isLocked() const { return locked; }
    void setTransparent(bool on);
    bool isTransparent() const { return transparent; }
    void setKeepAspectRatio(bool keep) { keepAspectRatio = keep; }
    bool getKeepAspectRatio() const { return keepAspectRatio; }
    void setSnapSettings(bool enabled, int grid);
    void bringToFront();
    void sendToBack();

    QPointF getHandlePosition(HandlePos handle) const;
    int hitTestRegion(const QPointF &p, HandlePos *handle = nullptr) const;
    double viewScale() const;
    // The level-of-detail pixmap for a painter's transform (rebuilt only in 64-pixel steps).
    const QPixmap &displayPixmap(QPainter *painter);
    QSize displayCacheSize() const { return m_displayCacheSize; }
    void updateResize(const QPointF &scenePos);
    void updateRotation(const QPointF &scenePos);
    static bool isCornerHandle(HandlePos h);
    static bool isSideHandle(HandlePos h);
    static int handleToCorner(HandlePos h);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void updateCorners();

    QPixmap displayCache;
    QSize m_displayCacheSize;
    quint64 m_imageId = 0;
    QByteArray pngCache;
    QString m_projectFileName;
    QString m_originalImagePath;
    QString m_exportPath;
    QImage image;
    QRectF rect{0, 0, 400, 300};
    QPolygonF corners;
    double rotationAngle = 0.0;
    bool dragging = false;
    bool resizing = false;
    bool rotating = false;
    bool locked = false;
    HandlePos activeHandle = None;
    int activeRegion = 0;
    QPointF pressScenePos;
    QPointF pressItemPos;
    double pressRotation = 0.0;
    QRectF pressRect;
    QPointF resizeAnchor;
    QCursor rotateCursor;
    bool snapEnabled = false;
    int snapGrid = 20;
    bool transparent = false;
    bool keepAspectRatio = true;
    ImageAdjustmentSettings adjustments;
    ImageMirror m_mirror;
};

// The replacement picture and adjustments that the image update dialog collects for one overlay
// until the editor applies them. A plain value.
struct ImagePendingEdit {
    ImageOverlayItem *item = nullptr; // not owned
    QImage image;
    QSize sourceSize;
    ImageAdjustmentSettings adjustments;
    QString sourcePath;
    bool sourceReplaced = false;
};
