#pragma once

// The interface through which the main window drives a simulation window: the model (background
// overlays, groups, LED outlines, channel layout) and, once per rendered frame, the LED colours.

#include "feed/simledgroupinfo.h"
#include "fixtures/ledsimengine.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPolygonF>
#include <QRectF>

class AbstractSimulationWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit AbstractSimulationWindow(QWidget *parent = nullptr);
    ~AbstractSimulationWindow() override;

public slots:
    virtual void setBackgroundOverlays(const QList<QImage> &images, const QList<QRectF> &rects,
                                       const QList<double> &rotations, const QRectF &sceneRect) = 0;
    virtual void setLedGeometry(const QList<QPolygonF> &polygons, const QRectF &sceneRect) = 0;
    virtual void updateWithLedColors(const QList<QColor> &colors) = 0;
    virtual void setLedChannelLayout(const QList<SimLedChannelInfo> &layout);
    virtual void setLedGroups(const QList<SimLedGroupInfo> &groups);

public:
    virtual bool isLegacyVersion() const = 0;
    // The program ends: what the window keeps in files and has not yet written is written now.
    virtual void writePendingFiles() {}

signals:
    void recordingStarted();
    void recordingFinished();
    void switchVersionRequested(bool legacy);
};
