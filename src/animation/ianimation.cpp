/*
 * Supplies the shared, stateless parts of the animation interface: a per-channel colour filter and
 * the blend between two colours. The filter reduces its parameters to three 256-entry tables, so
 * each pixel costs only look-ups, and the neutrality test builds the same tables and so cannot
 * disagree with the filter.
 */
#include "ianimation.h"

#include <algorithm>
#include <array>
#include <cmath>

IAnimation::~IAnimation() = default;

void IAnimation::render3DVolume(const QList<QVector3D> &, QList<QColor> &, double,
                                const AudioFrameData &)
{
}

namespace {

using ChannelTable = std::array<uchar, 256>;

uchar clampToByte(qint64 value)
{
    return uchar(std::clamp<qint64>(value, 0, 255));
}

// The shared curve at input value i: contrast around 128, brightness, then gamma. Huge or
// not-a-number parameters are brought into range before any integer conversion.
int sharedCurve(int i, const ilo::FilterParams &params, double exponent)
{
    double curve = 128.0 + (i - 128) * params.contrast;
    // An infinite contrast times zero at i = 128 gives not-a-number, which std::clamp would pass
    // through.
    if (std::isnan(curve))
        curve = 0.0;
    curve = std::clamp(std::trunc(curve), -1.0e12, 1.0e12);
    // Clamping before gamma keeps the base of pow within 0..1. With contrast 1.5 and brightness
    // 30, input 200 gives 236, then 266, then 255.
    int v = clampToByte(qint64(curve) + params.brightness);
    if (exponent != 1.0)
        v = int(std::pow(v / 255.0, exponent) * 255.0);
    return v;
}

void fillChannelTables(const ilo::FilterParams &params, ChannelTable &red, ChannelTable &green,
                       ChannelTable &blue)
{
    // A zero, negative or not-a-number gamma falls back to exponent 1, which skips the power step.
    const double exponent = params.gamma > 1e-9 ? 1.0 / params.gamma : 1.0;
    for (int i = 0; i < 256; ++i) {
        const qint64 v = sharedCurve(i, params, exponent);
        red[i] = clampToByte(v + params.red_channel);
        green[i] = clampToByte(v + params.green_channel);
        blue[i] = clampToByte(v + params.blue_channel);
    }
}

} // namespace

bool IAnimation::filterIsNeutral(const ilo::FilterParams &params)
{
    ChannelTable red;
    ChannelTable green;
    ChannelTable blue;
    fillChannelTables(params, red, green, blue);
    for (int i = 0; i < 256; ++i) {
        if (red[i] != i || green[i] != i || blue[i] != i)
            return false;
    }
    return true;
}

QImage IAnimation::applyFilter(const QImage &image, const ilo::FilterParams &params)
{
    if (image.isNull())
        return image;

    // Unpremultiplied, so the tables act on the colour itself, independent of alpha.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);

    ChannelTable red;
    ChannelTable green;
    ChannelTable blue;
    fillChannelTables(params, red, green, blue);

    const int width = result.width();
    for (int y = 0; y < result.height(); ++y) {
        // The non-const scanLine detaches shared pixel data, so the caller's image stays
        // unchanged.
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(red[qRed(p)], green[qGreen(p)], blue[qBlue(p)], qAlpha(p));
        }
    }
    return result;
}

QRgb IAnimation::kineticShade(const QColor &lowColor, const QColor &highColor, int level,
                              int alpha)
{
    const int t = std::clamp(level, 0, 255);
    // Multiplies before dividing, truncating towards zero: 200 to 100 at level 128 gives 200 - 50
    // = 150. ShadeRamp reproduces this rounding, so change both together.
    const auto blend = [t](int low, int high) { return low + (high - low) * t / 255; };
    return qRgba(blend(lowColor.red(), highColor.red()), blend(lowColor.green(), highColor.green()),
                 blend(lowColor.blue(), highColor.blue()), alpha);
}

QColor IAnimation::kineticShadeColor(const QColor &lowColor, const QColor &highColor, int level,
                                     int alpha)
{
    // fromRgba keeps the alpha, which the QColor(QRgb) constructor would drop.
    return QColor::fromRgba(kineticShade(lowColor, highColor, level, alpha));
}
