#include "wavefields.h"

#include <QtMath>

namespace ilo {

using kinetic::Coords;
using kinetic::FieldTime;
using kinetic::Space;

namespace {

// Two fixed ring sources at (-0.5, 0) and (0.5, 0) and a third one wandering near the centre.
double shockwaveCalc(double x, double y, double t, double f, double a, double phase, double gain)
{
    const double d1 = std::hypot(x + 0.5, y);
    const double d2 = std::hypot(x - 0.5, y);
    const double w1 = std::sin(6.0 * M_PI * f * d1 - 4.0 * t + phase);
    const double w2 = std::sin(6.0 * M_PI * f * d2 - 4.0 * t + 0.8 + 0.85 * phase);
    const double cx = 0.2 * std::sin(0.7 * t + 0.08 * phase);
    const double cy = 0.2 * std::cos(0.5 * t + 0.06 * phase);
    const double d3 = std::hypot(x - cx, y - cy);
    const double w3 = 0.5 * std::sin(4.5 * M_PI * f * d3 - 3.2 * t + 0.7 * phase);
    return std::clamp((0.5 + (w1 + w2 + w3) / 5.0) * a * gain, 0.0, 1.0);
}

} // namespace

// Crests travel along (cos θ, sin θ), θ = waveAngle in degrees.
double PlaneWaveAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    const double theta = M_PI * double(m_settings.waveAngle) / 180.0;
    const double d = x * std::cos(theta) + y * std::sin(theta);
    return ft.gain * double(m_settings.amplitude)
           * (0.5 + 0.5 * std::sin(3.0 * M_PI * double(m_settings.frequency) * d - 2.5 * ft.t
                                   + ft.phase));
}
ILO_KINETIC_FIELD_ENTRY_POINTS(PlaneWaveAnimation, value, Coords::Centred)

double RadialAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    const double r = std::sqrt(x * x + y * y);
    return ft.gain * double(m_settings.amplitude)
           * (0.5 + 0.5 * std::sin(4.0 * M_PI * double(m_settings.frequency) * r - 3.0 * ft.t
                                   + ft.phase));
}
ILO_KINETIC_FIELD_ENTRY_POINTS(RadialAnimation, value, Coords::Centred)

// Three rings growing from drop points that jump to new places at every cycle.
double RippleAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    const double f = m_settings.frequency;
    const double cycle = std::floor(f * ft.t);
    const double radius = std::fmod(f * ft.t + 0.12 * ft.phase, 1.0);
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double dx = x - std::sin(143.5 * k + cycle);
        const double dy = y - std::cos(234.1 * k + cycle);
        const double d = std::sqrt(dx * dx + dy * dy);
        sum += std::exp(-(d - radius) * (d - radius) / 0.02) * (1.0 - radius);
    }
    return std::clamp(ft.gain * double(m_settings.amplitude) * sum, 0.0, 1.0);
}
ILO_KINETIC_FIELD_ENTRY_POINTS(RippleAnimation, value, Coords::Centred)

double ShockWaveAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    return shockwaveCalc(x, y, ft.t, m_settings.frequency, m_settings.amplitude, ft.phase,
                         ft.gain);
}
ILO_KINETIC_FIELD_ENTRY_POINTS(ShockWaveAnimation, value, Coords::Centred)

} // namespace ilo
