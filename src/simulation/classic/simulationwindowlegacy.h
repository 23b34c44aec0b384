#pragma once

// The classic simulation window: the painter view with glowing LEDs, a side panel with the night
// cycle, background music and eleven effect sliders, "Export" → "Record / Export" and the
// "Version" menu. Geometry and background arrive in patch coordinates and are mapped so that the
// scene rectangle is 1920 units wide with its top-left at the origin.

#include "simulation/abstractsimulationwindow.h"

#include <QImage>
#include <QList>

#include <array>

class BackgroundAudioWidget;
class Core;
class NightCycleController;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QSlider;
class SimulationExportSession;
class SimulationGLWidgetLegacy;

class SimulationWindowLegacy : public AbstractSimulationWindow
{
    Q_OBJECT

public:
    static constexpr int kSliderCount = 11;

    SimulationWindowLegacy(Core *core, QWidget *parent = nullptr);
    ~SimulationWindowLegacy() override;

    void setBackgroundOverlays(const QList<QImage> &images, const QList<QRectF> &rects,
                               const QList<double> &rotations, const QRectF &sceneRect) override;
    void setLedGeometry(const QList<QPolygonF> &polygons, const QRectF &sceneRect) override;
    void updateWithLedColors(const QList<QColor> &colors) override;
    bool isLegacyVersion() const override { return true; }

    // The background overlays composed in scene units (one pixel per unit).
    static QImage composeBackgroundRaw(const QList<QImage> &images, const QList<QRectF> &rects,
                                       const QList<double> &rotations, const QRectF &sceneRect);

    // ---- for the tests ----
    SimulationGLWidgetLegacy *view() const { return glView; }
    QSlider *slider(int row) const { return m_sliders[size_t(row)]; }
    QLabel *valueLabel(int row) const { return m_values[size_t(row)]; }
    QAction *recordMenuAction() const { return recordAction; }
    QAction *realisticMenuAction() const { return realisticAction; }
    QAction *classicMenuAction() const { return classicAction; }
    SimulationExportSession *exportSession() const { return m_export; }
    BackgroundAudioWidget *backgroundAudio() const { return backgroundAudioBox; }
    QLabel *renderTime() const { return renderTimeLabel; }
    QImage dayBackgroundImage() const { return dayBackground; }

public slots:
    void onControlsChanged();
    void onSaveVideoTriggered();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void buildLayout();
    void createExportSession();

    Core *core = nullptr;
    BackgroundAudioWidget *backgroundAudioBox = nullptr;
    NightCycleController *nightCycle = nullptr;
    QImage dayBackground;
    QWidget *centralArea = nullptr;
    SimulationGLWidgetLegacy *glView = nullptr;
    std::array<QSlider *, kSliderCount> m_sliders{};
    std::array<QLabel *, kSliderCount> m_values{};
    QLabel *renderTimeLabel = nullptr;
    QMenuBar *menuBarWidget = nullptr;
    QMenu *exportMenu = nullptr;
    QAction *recordAction = nullptr;
    QMenu *versionMenu = nullptr;
    QAction *realisticAction = nullptr;
    QAction *classicAction = nullptr;
    SimulationExportSession *m_export = nullptr;
};
