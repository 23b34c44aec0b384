#pragma once

// Draws the LEDs of a patch as coloured dots in a rotatable orthographic 3D view, with QPainter
// only. One graphics item that fills its view; it keeps the LED positions with their current
// colours and the kinetic pumps (bars along z whose length follows the show), and repaints on a
// 16 ms tick while it is started.

#include "core/core.h"

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QRect>
#include <QVector3D>

class QTimer;

struct LedInfo {
    QVector3D position;
    QColor color = Qt::white;
};

struct KineticPumpInfo {
    QVector3D base;
    float length = 0.0f;
};

class Universal3DRenderer : public QGraphicsItem
{
public:
    // Owner of the repaint timer (a graphics item has no meta-object of its own).
    class TickHost : public QObject
    {
    public:
        TickHost();
        QTimer *timer() const { return m_timer; }

    private:
        QTimer *m_timer = nullptr;
    };

    Universal3DRenderer();
    ~Universal3DRenderer() override;

    QRectF boundingRect() const override;
    void setBoundingRect(const QRect &rect);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void Create3DModel(QList<QVector3D> &positions);
    void ClearModels();
    void ClearLEDColors();
    // Applied only when the list holds exactly one colour per LED.
    void UpdateLEDColors(const QList<QColor> &colors);
    void CreateKineticPumpModel(const QList<QVector3D> &bases);
    // Applied only when the list holds exactly one length per pump.
    void UpdatePumpLengths(const QList<float> &lengths);
    void SetViewDirection(Core::FaceDirection direction);
    // Centres the model and scales it to 82 % of the smaller fitting side.
    void FitToView();
    // Whether at least one LED's dot lies inside the item with the camera as it is.
    bool showsAnyLed() const;
    // Started, the renderer repaints on its tick while a view shows it; a hidden view (its
    // window behind, closed or not yet opened, or the 2D carousel in its place) takes no tick,
    // and the started renderer ticks again once its view shows. The models survive both.
    void startRenderer();
    void stopRenderer();
    bool isRunning() const;
    // Told by the hosting view when it shows and hides.
    void setShown(bool shown);
    // Whether the repaint tick runs: started and shown.
    bool isTicking() const;

    const QList<LedInfo> &ledModel() const { return leds; }
    const QList<KineticPumpInfo> &pumpModel() const { return pumps; }
    // Scale of model units to pixels, and the dot radius in pixels.
    double scale() const { return zoom * 300.0 / distance; }
    double dotRadius() const { return 10.0 * 300.0 / distance; }

    // Written directly by the hosting view for orbiting, panning and zooming.
    double rotationX = 0.3;
    double rotationY = 0.7;
    double distance = 300.0;
    double zoom = 6.0;
    double panX = 0.0;
    double panY = 0.0;

private:
    void updateTick();

    TickHost *tickHost = nullptr;
    bool m_started = false;
    bool m_shown = false;
    QList<LedInfo> leds;
    QList<KineticPumpInfo> pumps;
    QRect bounds{-225, -150, 450, 300};
};
