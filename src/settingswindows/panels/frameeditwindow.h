#pragma once

// The frame editor panel of a scene side or playlist block: zoom, position, rotation, repeaters,
// view option with its effect colour, and neon intensity. Its rows are built in code; the form
// gives only the window's shell. Like the colour filter it keeps no copy: updateWidgets shows
// (never emits), and every change of a control, a confirmed colour or a reset emits the whole
// struct rebuilt from the controls.
//
// Object names of the value controls, which remote control looks up: "spinZoom", "spinPosX",
// "spinPosY", "spinRotate", "cboxRepX", "cboxRepY", "sliderRepX", "sliderRepY", "cboxView",
// "spinNeon".
//
// Looks: one style sheet on the window holds the looks of its labels, spin boxes and combo boxes
// (by type, under the window) and is set before the rows are made, so every widget is styled once
// as it is made; only the sliders carry sheets of their own (active or dimmed), set when they
// change. A sheet set over the finished rows would restyle each widget twice, every combo box's
// popup list included.

#include "core/params/frameeditparams.h"
#include "forms/placement.h"

#include <QColor>
#include <QMainWindow>

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;

namespace Ui {
class FrameEditWindow;
}

class FrameEditWindow : public QMainWindow
{
    Q_OBJECT

public:
    // A window of its own, or a page of `parent` (forms/placement.h).
    explicit FrameEditWindow(QWidget *parent = nullptr,
                             ilo::forms::Placement placement = ilo::forms::Placement::Window);
    ~FrameEditWindow() override;

    void updateWidgets(const FrameEditParams &params);
    QColor effectColor() const { return m_effectColor; }

signals:
    void parameterChanged(const FrameEditParams &params);

public slots:
    void resetToDefaults();

private slots:
    void onZoomSliderChanged(int position);
    void onZoomSpinChanged(double value);
    void onPosYSliderChanged(int position);
    void onPosYSpinChanged(double value);
    void onPosXSliderChanged(int position);
    void onPosXSpinChanged(double value);
    void onRotateSliderChanged(int position);
    void onRotateSpinChanged(double value);
    void onRepXTypeChanged(int index);
    void onRepXSliderChanged(int value);
    void onRepYTypeChanged(int index);
    void onRepYSliderChanged(int value);
    void onViewOptionChanged(int index);
    void onColorButtonClicked();
    void onNeonSliderChanged(int position);
    void onNeonSpinChanged(double value);

private:
    void setupUiProgrammatically();
    void createStandardRow(int row, const QString &text, QLabel *&label, QDoubleSpinBox *&spin,
                           QSlider *&slider, double start, double minimum, double maximum,
                           const QString &suffix);
    void createRepeaterRow(int row, const QString &text, QLabel *&label, QComboBox *&combo,
                           QSlider *&slider);
    void createViewOptionRow(int row);
    void createNeonIntensityRow(int row);
    void addSeparator(int row);
    void updateDynamicUI();
    void emitParams();
    void applyWindowLooks();
    void applyStyles();
    static void updateSliderStyle(QSlider *slider, bool active);
    void updateColorButtonStyle();
    void setRepeaterCount(QComboBox *type, QSlider *count);
    void setPartner(QDoubleSpinBox *spin, double value);
    void setPartner(QSlider *slider, int position);

    std::unique_ptr<Ui::FrameEditWindow> ui;
    QColor m_effectColor{255, 140, 42, 255};
    QGridLayout *m_grid = nullptr;

    QLabel *m_zoomLabel = nullptr, *m_posYLabel = nullptr, *m_posXLabel = nullptr,
           *m_rotateLabel = nullptr, *m_repXLabel = nullptr, *m_repYLabel = nullptr,
           *m_viewLabel = nullptr, *m_neonLabel = nullptr;
    QDoubleSpinBox *m_zoomSpin = nullptr, *m_posYSpin = nullptr, *m_posXSpin = nullptr,
                   *m_rotateSpin = nullptr, *m_neonSpin = nullptr;
    QSlider *m_zoomSlider = nullptr, *m_posYSlider = nullptr, *m_posXSlider = nullptr,
            *m_rotateSlider = nullptr, *m_repXSlider = nullptr, *m_repYSlider = nullptr,
            *m_neonSlider = nullptr;
    QComboBox *m_repXCombo = nullptr, *m_repYCombo = nullptr, *m_viewCombo = nullptr;
    QPushButton *m_colorButton = nullptr;
    QPushButton *m_resetButton = nullptr;
};
