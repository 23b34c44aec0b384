#pragma once

// The playlist monitor's item: each playlist group's picture in a grid cell of its own, or one
// chosen group filling the whole item. Shared by the editor, the live preview window and the
// render dialog, which lay out their pictures by the same rules (`gridDimensions`,
// `cellRectForGroup`, `getRenderedFrameRect`).

#include "elidedtext.h"

#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>

class PreviewSceneItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit PreviewSceneItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setAspectRatio(double ratio);
    void setScaleMode(Qt::AspectRatioMode mode);
    void setFilterGroup(const QString &group);
    void setGroupOrder(const QList<QString> &order);
    void setActiveGroup(const QString &group);
    void setGSIRects(const QMap<QString, QRectF> &rects);

    QRectF rect() const { return m_rect; }
    Qt::AspectRatioMode scaleMode() const { return m_scaleMode; }
    QString filterGroup() const { return m_filterGroup; }
    QString activeGroup() const { return m_activeGroup; }
    QList<QString> groupOrder() const { return m_groupOrder; }
    const QMap<QString, QImage> &frames() const { return m_frames; }
    const QMap<QString, QRectF> &gsiRects() const { return m_gsiRects; }

    double frameAspect() const;
    QSize frameImageSize() const;
    // Columns (width) and rows (height) of the grid that gives `count` cells of aspect
    // `cellAspect` the largest pictures inside `area`.
    static QSize gridDimensions(int count, const QSizeF &area, double cellAspect);
    QList<QString> visibleCellNames() const;
    QRectF cellRectForGroup(const QString &name) const;
    QRectF getRenderedFrameRect(const QRectF &cell) const;
    // The same rectangle with the frame scaled by `mode` instead of the item's own scale mode.
    QRectF getRenderedFrameRect(const QRectF &cell, Qt::AspectRatioMode mode) const;

public slots:
    void setFrames(const QMap<QString, QImage> &frames);
    void setRect(const QRectF &rect);

private:
    bool gridPainting() const;
    bool drawPrescaled(QPainter *painter, const QString &name, const QRectF &target,
                       const QImage &frame);

    // A group's frame scaled to the pixels it covers, for painters of Qt's raster engine.
    struct ScaledFrame {
        qint64 sourceKey = 0;
        QSize size;
        QImage image;
    };
    QMap<QString, ScaledFrame> m_scaledFrames;

    // Each cell's title as laid out for its bar.
    QMap<QString, ElidedText> m_titles;

    QRectF m_rect{0, 0, 1, 1};
    QMap<QString, QImage> m_frames;
    QMap<QString, QRectF> m_gsiRects;
    QList<QString> m_groupOrder;
    QString m_activeGroup;
    double m_aspectRatio = 16.0 / 9.0;
    Qt::AspectRatioMode m_scaleMode = Qt::IgnoreAspectRatio;
    QString m_filterGroup = QStringLiteral("All Groups");
};
