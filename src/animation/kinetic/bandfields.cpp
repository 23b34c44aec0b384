#include "bandfields.h"
#include "floatfieldframe.h"

#include <QtMath>

namespace ilo {

using kinetic::Coords;
using kinetic::FieldTime;
using kinetic::Space;

// A beam turning about the centre, fading equally on both sides; not clamped.
double RadarAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    const double theta = std::atan2(y, x);
    const double beam = std::fmod(2.0 * double(m_settings.frequency) * ft.t + ft.phase, 2.0 * M_PI)
                        - M_PI;
    double delta = std::abs(theta - beam);
    if (delta > M_PI)
        delta = 2.0 * M_PI - delta;
    return ft.gain * double(m_settings.amplitude) * (1.0 - 0.5 * std::sqrt(x * x + y * y))
           * std::exp(-5.0 * delta);
}
ILO_KINETIC_FIELD_CONSTRUCTOR(RadarAnimation)
// The picture is worked out in floatpictures.cpp.

// Three arms turning faster near the centre, outward rings and a bright core.
double VortexAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    const double f = m_settings.frequency;
    const double r = std::sqrt(x * x + y * y) + 0.001;
    const double theta = std::atan2(y, x);
    const double omega = 3.0 * f / (0.4 + r);
    const double rings = std::sin(5.0 * M_PI * f * r - 1.5 * ft.t + ft.phase);
    const double arms = std::sin(3.0 * (theta - omega * ft.t) + 0.75 * ft.phase);
    return std::clamp(ft.gain * double(m_settings.amplitude)
                          * (0.5 + 0.3 * rings + 0.2 * arms + 0.4 * std::exp(-4.0 * r * r)),
                      0.0, 1.0);
}
ILO_KINETIC_FIELD_CONSTRUCTOR(VortexAnimation)

namespace {

// Where the ping-pong band is in one frame.
struct PingPongBand
{
    double band;
    double sign;
    double flash;
};

PingPongBand pingPongBand(double frequency, const FieldTime &ft)
{
    const double period = 2.0 / (1.5 * frequency);
    const double c = std::fmod(ft.t + 0.04 * ft.phase, period) / period;
    const double h = c < 0.5 ? 2.0 * c : 2.0 - 2.0 * c;
    const double band = 2.0 * h - 1.0;
    return {band, c < 0.5 ? 1.0 : -1.0, std::max(0.0, (std::abs(band) - 0.8) / 0.2)};
}

// The parts of the ping-pong field that depend on x only.
struct PingPongColumn
{
    double core;
    double trail;
};

PingPongColumn pingPongColumn(const PingPongBand &b, double x)
{
    const double lag = (b.band - x) * b.sign;
    return {std::exp(-(x - b.band) * (x - b.band) / 0.0144),
            lag > 0.0 ? 0.3 * std::exp(-lag / 0.35) : 0.0};
}

double pingPongStripes(const PingPongBand &b, const FieldTime &ft, double y)
{
    return 0.5 + 0.5 * std::sin(3.0 * M_PI * y - 6.0 * b.sign * ft.t + ft.phase);
}

double pingPongValue(const PingPongBand &b, double amplitude, const FieldTime &ft,
                     const PingPongColumn &column, double stripes)
{
    return std::clamp(amplitude * ((0.8 * b.flash * b.flash + stripes) * column.core
                                   + column.trail) * ft.gain,
                      0.0, 1.0);
}

// The parts of the tsunami field: the crest times its shoaling along x, the ripple along y.
double tsunamiColumn(double f, const FieldTime &ft, double x)
{
    const double depth = std::clamp((0.85 - x) / 1.85, 0.001, 1.0);
    const double psi = (x / std::sqrt(depth) - 2.0 * ft.t) * f + ft.phase;
    const double crest = 0.5 + 0.5 * std::sin(psi);
    const double shoaling = std::clamp(0.6 * std::pow(1.0 / depth, 0.5), 0.0, 1.0);
    return crest * shoaling;
}

double tsunamiRipple(double f, const FieldTime &ft, double y)
{
    return 0.15 * std::sin(3.0 * M_PI * f * y + 1.2 * ft.t + 0.8 * ft.phase);
}

} // namespace

// A band running from X = -1 to 1 and back once per period, with stripes, a trail behind it and
// a flash near either wall. A frequency of 0 gives an infinite period: the band rests at -1.
double PingPongAnimation::calcPingPong(double x, double y, const FieldTime &ft, Space) const
{
    const PingPongBand b = pingPongBand(double(m_settings.frequency), ft);
    return pingPongValue(b, double(m_settings.amplitude), ft, pingPongColumn(b, x),
                         pingPongStripes(b, ft, y));
}
ILO_KINETIC_FIELD_CONSTRUCTOR(PingPongAnimation)

QImage PingPongAnimation::renderFrame(QSize size, double time, double scale,
                                      const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const PingPongBand b = pingPongBand(double(m_settings.frequency), ft);
    const double amplitude = m_settings.amplitude;
    return kinetic::renderSplitFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [&](double x) { return pingPongColumn(b, x); },
        [&](double y) { return pingPongStripes(b, ft, y); },
        [&](const PingPongColumn &column, double stripes) {
            return pingPongValue(b, amplitude, ft, column, stripes);
        });
}

// Crests run towards x = 0.85, getting shorter and brighter as the depth falls.
double TsunamiAnimation::calcTsunami(double x, double y, const FieldTime &ft, Space) const
{
    const double f = m_settings.frequency;
    return std::clamp(double(m_settings.amplitude) * (tsunamiColumn(f, ft, x)
                                                      + tsunamiRipple(f, ft, y)) * ft.gain,
                      0.0, 1.0);
}
ILO_KINETIC_FIELD_CONSTRUCTOR(TsunamiAnimation)

QImage TsunamiAnimation::renderFrame(QSize size, double time, double scale,
                                     const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    const double amplitude = m_settings.amplitude;
    // The column part once per column, the ripple once per row, and the sum, level and shade
    // of each row in one pass (kinetic::shadeClampedSumRow).
    const int width = size.width();
    const int height = size.height();
    std::vector<double> columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[size_t(x)] = tsunamiColumn(f, ft, double(x) / double(width) - 0.5);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const kinetic::ShadeRamp ramp(m_settings.lowColor, m_settings.highColor);
    parallelRows(height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const double ripple = tsunamiRipple(f, ft, double(y) / double(height) - 0.5);
            kinetic::shadeClampedSumRow(columns.data(), ripple, amplitude, ft.gain, scale, ramp,
                                        reinterpret_cast<QRgb *>(bits + y * stride), width);
        }
    });
    return image;
}

} // namespace ilo
