#pragma once

// Settings of the "Basic" animations: one plain struct per type, defaults in the member initialisers.

#include <QColor>
#include <QList>
#include <QString>

namespace ilo {

struct VerticalSwingSettings {
};

struct SimpleColorSettings {
};

struct ColorBreathSettings {
};

struct BrightnessPulseSettings {
};

struct HorizontalSwingSettings {
};

struct HallowRectangleSettings {
};

struct CircleSettings {
};

struct Flash2Settings {
};

struct PieSettings {
};

struct SquareSettings {
};

struct RotatingLineSettings {
};

struct StarbustSettings {
};

struct BouncingThingsSettings {
};

struct ColorWipeSettings {
};

struct ApartmentSettings {
};

struct MirrorCrossSettings {
};

struct TunnelSettings {
};

struct HorizontalStripSettings {
};

struct IllusionSettings {
};

struct SpiralSwirlSettings {
};

struct MovingPointsSettings {
};

struct SpiderWebSettings {
};

} // namespace ilo
