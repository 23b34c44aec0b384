#pragma once

// The conversions between the frame adjustment panels' controls and the values they stand for.
// Plain functions, so the laws are tested without widgets.

namespace ilo::panels {

// ---- colour filter ----
// An offset slider value (red, green, blue, brightness): -5..5 snaps to 0.
int filterOffsetFromSlider(int value);
// A contrast or gamma slider value in hundredths: 0.92..1.08 snaps to 1.0.
double filterFactorFromSlider(int value);
// The slider position of a contrast or gamma factor: hundredths, truncated toward zero (a factor
// that came from a slider position, such as 0.57, goes back to that position).
int filterFactorToSlider(double factor);
// A factor as the value label shows it after updateWidgets: two decimals, 0.92..1.08 as "1.00".
bool filterFactorShownAsOne(double factor);

// ---- frame editor ----
// Returns target when value lies strictly closer than threshold to it, else value.
double snapValue(double value, double target, double threshold);
double zoomFromSlider(int position);     // before the spin box's floor of 0.5
int zoomToSlider(double zoom);           // 0..100
double positionFromSlider(int position); // -1..1, 46..54 give 0
int positionToSlider(double position);
double rotationFromSlider(int position); // degrees, 48..52 give 0
int rotationToSlider(double degrees);
double neonFromSlider(int position);     // 0.5..3
int neonToSlider(double intensity);      // 0..100

// ---- audio reaction gains ----
// Positions 0..100 cover 0..1 in steps of 0.01, positions 100..200 cover 1..5 in steps of 0.04.
double gainFromSlider(int position);
// The position of a typed gain (the spin box's law).
int gainToSliderTyped(double gain);
// The position of a shown gain (updateUI's law); differs from the typed law by one for some gains.
int gainToSliderShown(double gain);

// ---- white channel ----
// A factor or threshold spin box value as its 0..100 slider position (halves away from zero).
int whiteFactorToSlider(double value);

// Which rows of an automatic-mode page are visible.
struct WhitePageVisibility {
    bool function = false; // the function combo box
    bool factor = false;   // the "HSV-SL Factor" label, slider and spin box
    bool level = false;    // the level name label, slider and value label
};
// `automatic`: the page's check box; `functionData`: the current item's data (5 is
// "Saturation-Luminance"), -1 without a current item.
WhitePageVisibility whitePageVisibility(bool automatic, int functionData);

} // namespace ilo::panels
