#pragma once

// The speed panel of the selected scene: two vertical sliders set the speed factor of the
// animation on the left and on the right side (0.1 to 10, 1.0 in the middle), and a pair of check
// boxes switches the audio connection of the animations on or off.

#include "speedtarget.h"

#include "core/params/valuerange.h"

#include <QMainWindow>
#include <QPixmap>

class Core;

namespace Ui {
class SpeedWindow;
}

class SpeedWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit SpeedWindow(Core *core, QWidget *parent = nullptr);
    ~SpeedWindow() override;

    // Slider position (-100..100) to speed factor: 1.0 within +-2, 10 at the top, 0.1 at the
    // bottom, a cubic curve in between.
    static double calculateSpeedFactor(int value);
    // The factor as the sliders write and show it: to tenths, halves away from zero.
    static double quantisedSpeedFactor(int value);
    // Where a speed factor puts the slider (before the slider's own range clamps it).
    static int sliderValueForFactor(double factor);

    // The speed factors the sliders offer, from their ends (0.1 to 10).
    ilo::ValueRange offeredRange() const;

    // Binds the two sides; an unbound side disables its slider at 0 and shows "1.0".
    void updateTargetSpeed(SpeedTarget left, SpeedTarget right);

public slots:
    void on_sld_SpeedLeft_valueChanged(int value);
    void on_sld_SpeedRight_valueChanged(int value);
    void onCboxAudioEnableClicked(bool checkState);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void bindSide(const SpeedTarget &target, bool left);
    void onSliderChanged(int value, bool left);
    // The wide logo fitted into its strip.
    void showLogo();

    Ui::SpeedWindow *ui = nullptr;
    Core *core = nullptr;
    SpeedTarget leftTarget;
    SpeedTarget rightTarget;
    QPixmap m_logo;
};
