#pragma once

// The software 3D view: a graphics view holding one Universal3DRenderer, with orbiting (left
// button), panning (middle button), wheel zoom about the cursor, a "Fit to Window" overlay
// button and an automatic swinging motion. Shown by the main window in place of the 2D scene
// carousel, and by the patch editor's 3D preview window. A model the view would show none of
// (its first model always: the camera starts at the origin, a patch lies where its canvas put
// it) is fitted into the view as "Fit to Window" does, as soon as the view has its size; a
// later model that shows keeps the camera the user chose.

#include "core/core.h"

#include <QColor>
#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QVector3D>

class QGraphicsScene;
class QPushButton;
class QTimer;
class Universal3DRenderer;

class _3DSceneCarouselView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit _3DSceneCarouselView(QWidget *parent = nullptr);
    ~_3DSceneCarouselView() override;

    void setRenderer(Universal3DRenderer *renderer);
    Universal3DRenderer *getRenderer() const { return renderer; }
    QPushButton *fitToWindowButton() const { return fitButton; }

    void clear3DModel();
    void create3DModel(QList<QVector3D> &positions);
    void createKineticPumpModel(const QList<QVector3D> &bases);
    void UpdateLEDColors(const QList<QColor> &colors);
    // A value list of `itemCount` entries (one per kinetic item) is reduced to the entries at
    // `pumpItems` before it reaches the pumps, so pumps built only for some items still move.
    // Lists of any other length are passed on unchanged.
    void setPumpValueSource(int itemCount, const QList<int> &pumpItems);
    void updatePumpLengths(const QList<float> &lengths);
    void ClearLEDColors();
    void SetViewDirection(Core::FaceDirection direction);
    void startRenderer();
    void stopRenderer();

    // Places the view and gives the renderer and the scene its whole area, centred on the view.
    void SetGeometry(const QRect &rect);

    void startAutoMovement();
    void stopAutoMovement();
    bool isAutoMovementActive() const;

public slots:
    void fitToWindow();
    void onAutoMovementTimer();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The renderer's repaint tick runs only while this view is shown.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void adaptToSize();
    // Fits the model now when the view has a size, else once it has one.
    void fitOnceSized();
    void layoutOverlayButtons();

    Universal3DRenderer *renderer = nullptr;
    QPoint lastMousePos;
    QPointF cursorPos;
    Qt::MouseButton pressedButton = Qt::NoButton;
    QGraphicsScene *scene = nullptr;
    QPushButton *fitButton = nullptr;
    QTimer *autoMoveTimer = nullptr;
    double autoBaseRotationX = 0.0;
    double autoBaseRotationY = 0.0;
    double autoPhase = 0.0;
    bool framed = false;     // the camera was fitted to a model at least once
    bool fitPending = false; // a fit waits for the view's size
    int pumpSourceCount = 0;
    QList<int> pumpSourceItems;
};
