#include "formulafields.h"

#include <QtMath>

#include <cstring>

namespace ilo {

using kinetic::Coords;
using kinetic::FieldTime;
using kinetic::Space;

namespace {

// Heights of the two strands at one x.
struct Strands
{
    double s1;
    double s2;
};

Strands dnaStrands(double f, const FieldTime &ft, double x)
{
    return {std::sin(2.0 * M_PI * f * x + 3.0 * ft.t + ft.phase),
            std::sin(2.0 * M_PI * f * x + 3.0 * ft.t + M_PI + ft.phase)};
}

double dnaValue(const DNASettings &settings, const FieldTime &ft, const Strands &strands, double y)
{
    const double thickness = settings.thickness;
    const double e1 = std::exp(-(y - 0.5 * strands.s1) * (y - 0.5 * strands.s1) / thickness);
    const double e2 = std::exp(-(y - 0.5 * strands.s2) * (y - 0.5 * strands.s2) / thickness);
    return ft.gain * (e1 + e2) * 0.5 * double(settings.amplitude);
}

} // namespace

// Two strands half a turn apart; the value is not clamped (the level conversion saturates it).
// With a thickness of 0 every value is 0 or not a number, which both give level 0.
double DNAAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    return dnaValue(m_settings, ft, dnaStrands(m_settings.frequency, ft, x), y);
}
ILO_KINETIC_FIELD_CONSTRUCTOR(DNAAnimation)

// A wave along X only: every column of the picture (every u of the volume) has one value.
double DominoAnimation::value(double x, double, const FieldTime &ft, Space space) const
{
    const double along = space == Space::Picture ? x : 0.5 * (x + 1.0);
    return ft.gain * double(m_settings.amplitude)
           * (0.5 + 0.5 * std::sin(2.5 * double(m_settings.frequency) * ft.t - 3.0 * M_PI * along
                                   + ft.phase));
}
ILO_KINETIC_FIELD_CONSTRUCTOR(DominoAnimation)
// The volume is worked out in floatvolumes.cpp.

// The rows of the picture are all alike: the first is computed and copied.
QImage DominoAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const QImage row = kinetic::renderFieldFrame(
        QSize(size.width(), 1), scale, m_settings.lowColor, m_settings.highColor, Coords::Corner,
        [&](double x, double y) { return value(x, y, ft, Space::Picture); });
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const qsizetype bytes = qsizetype(size.width()) * 4;
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(image.scanLine(y), row.constScanLine(0), size_t(bytes));
    return image;
}

namespace {

// How far the heart has swollen in this frame, the same for every point.
double heartbeatBeat(double frequency, const FieldTime &ft)
{
    return 0.5 + 0.5 * std::sin(frequency * ft.t + ft.phase);
}

double heartbeatAt(double amplitude, const FieldTime &ft, double beat, double x, double y)
{
    const double r = std::sqrt(x * x + y * y);
    const double ring = std::exp(-(r - 1.5 * beat) * (r - 1.5 * beat) / 0.1);
    return ft.gain * amplitude * ring * (1.0 - beat);
}

} // namespace

double HeartbeatAnimation::value(double x, double y, const FieldTime &ft, Space) const
{
    return heartbeatAt(double(m_settings.amplitude), ft,
                       heartbeatBeat(double(m_settings.frequency), ft), x, y);
}
ILO_KINETIC_FIELD_CONSTRUCTOR(HeartbeatAnimation)

double KineticSpiralRoseAnimation::value(double x, double y, const FieldTime &ft,
                                         Space space) const
{
    const double k = space == Space::Picture ? 20.0 : 15.0;
    const double r = std::sqrt(x * x + y * y);
    const double theta = std::atan2(y, x);
    const double s = std::sin(ft.phase + (m_settings.wavelength * k * r - ft.t)
                              - m_settings.complexity * theta);
    return ft.gain * (s + 1.0) * 0.5 * m_settings.amplitude;
}
ILO_KINETIC_FIELD_CONSTRUCTOR(KineticSpiralRoseAnimation)
// The picture is worked out in floatpictures.cpp.

namespace {

// The brightness of the pulsing core, the same for every point of a frame.
double kaleidoCorePulse(double f, const FieldTime &ft)
{
    return 0.5 + 0.5 * std::sin(4.0 * f * ft.t + ft.phase);
}

double kaleidoAt(const KaleidoScopeSettings &settings, double x, double y, const FieldTime &ft,
                 double corePulse)
{
    const double f = settings.frequency;
    const double a = std::abs(x);
    const double b = std::abs(y);
    const double r = std::sqrt(a * a + b * b);
    const double theta = std::atan2(b, a);
    const double s1 = std::sin(6.0 * f * r - 2.5 * ft.t + ft.phase);
    const double s2 = std::sin(double(settings.symmetry) * theta + 1.5 * ft.t + 0.5 * ft.phase);
    const double petals = (0.6 + 0.4 * s2) * (0.5 * s1 + 0.5);
    const double core = corePulse * std::exp(-r * r / 0.1);
    const double h = std::max(petals, core) * (1.1 - 0.5 * r);
    return std::clamp(h * double(settings.amplitude) * ft.gain, 0.0, 1.0);
}

} // namespace

// Mirrored in both axes: petals around a pulsing core, clamped to 0..1.
double KaleidoScopeAnimation::calcKaleido(double x, double y, const FieldTime &ft, Space) const
{
    return kaleidoAt(m_settings, x, y, ft, kaleidoCorePulse(m_settings.frequency, ft));
}
ILO_KINETIC_FIELD_CONSTRUCTOR(KaleidoScopeAnimation)

} // namespace ilo
