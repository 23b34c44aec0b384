#include "wavefields.h"

#include <QtMath>

namespace ilo {

using kinetic::Coords;
using kinetic::FieldTime;
using kinetic::Space;

namespace {

// The third ring source wanders near the centre; it depends on the frame only.
QPointF wanderingCentre(double t, double phase)
{
    return QPointF(0.2 * std::sin(0.7 * t + 0.08 * phase), 0.2 * std::cos(0.5 * t + 0.06 * phase));
}

double shockwaveAt(double x, double y, const QPointF &centre, double t, double f, double a,
                   double phase, double gain)
{
    const double d1 = std::sqrt((x + 0.5) * (x + 0.5) + y * y);
    const double d2 = std::sqrt((x - 0.5) * (x - 0.5) + y * y);
    const double w1 = std::sin(6.0 * M_PI * f * d1 - 4.0 * t + phase);
    const double w2 = std::sin(6.0 * M_PI * f * d2 - 4.0 * t + 0.8 + 0.85 * phase);
    const double cx = x - centre.x();
    const double cy = y - centre.y();
    const double d3 = std::sqrt(cx * cx + cy * cy);
    const double w3 = 0.5 * std::sin(4.5 * M_PI * f * d3 - 3.2 * t + 0.7 * phase);
    return std::clamp((0.5 + (w1 + w2 + w3) / 5.0) * a * gain, 0.0, 1.0);
}

// Two fixed ring sources at (-0.5, 0) and (0.5, 0) and a third one wandering near the centre.
double shockwaveCalc(double x, double y, double t, double f, double a, double phase, double gain)
{
    return shockwaveAt(x, y, wanderingCentre(t, phase), t, f, a, phase, gain);
}

// The three drop points and the ring radius of one frame.
struct RippleDrops
{
    double x[3];
    double y[3];
    double radius;
};

RippleDrops rippleDrops(double f, const FieldTime &ft)
{
    RippleDrops drops{};
    const double cycle = std::floor(f * ft.t);
    drops.radius = std::fmod(f * ft.t + 0.12 * ft.phase, 1.0);
    for (int k = 0; k < 3; ++k) {
        drops.x[k] = std::sin(143.5 * k + cycle);
        drops.y[k] = std::cos(234.1 * k + cycle);
    }
    return drops;
}

double rippleAt(double x, double y, const RippleDrops &drops, double amplitude, double gain)
{
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double dx = x - drops.x[k];
        const double dy = y - drops.y[k];
        const double d = std::sqrt(dx * dx + dy * dy);
        sum += std::exp(-(d - drops.radius) * (d - drops.radius) / 0.02) * (1.0 - drops.radius);
    }
    return std::clamp(gain * amplitude * sum, 0.0, 1.0);
}

} // namespace

namespace {

double planeWaveAngle(double degrees)
{
    return M_PI * degrees / 180.0;
}

double planeWaveValue(const PlaneWaveSettings &settings, const FieldTime &ft, double d)
{
    return ft.gain * double(settings.amplitude)
           * (0.5 + 0.5 * std::sin(3.0 * M_PI * double(settings.frequency) * d - 2.5 * ft.t
                                   + ft.phase));
}

} // namespace

// Crests travel along (cos θ, sin θ), θ = waveAngle in degrees.
double PlaneWaveAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    const double theta = planeWaveAngle(double(m_settings.waveAngle));
    return planeWaveValue(m_settings, ft, x * std::cos(theta) + y * std::sin(theta));
}
ILO_KINETIC_FIELD_CONSTRUCTOR(PlaneWaveAnimation)

// The picture is worked out in floatpictures.cpp.

double RadialAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    const double r = std::sqrt(x * x + y * y);
    return ft.gain * double(m_settings.amplitude)
           * (0.5 + 0.5 * std::sin(4.0 * M_PI * double(m_settings.frequency) * r - 3.0 * ft.t
                                   + ft.phase));
}
ILO_KINETIC_FIELD_CONSTRUCTOR(RadialAnimation)

// Three rings growing from drop points that jump to new places at every cycle.
double RippleAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    return rippleAt(x, y, rippleDrops(m_settings.frequency, ft), m_settings.amplitude, ft.gain);
}

RippleAnimation::RippleAnimation(const Settings &settings) : m_settings(settings) {}

double ShockWaveAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    return shockwaveCalc(x, y, ft.t, m_settings.frequency, m_settings.amplitude, ft.phase,
                         ft.gain);
}

ShockWaveAnimation::ShockWaveAnimation(const Settings &settings) : m_settings(settings) {}


} // namespace ilo
