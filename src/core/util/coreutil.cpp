// Core's audio levels, record timing, frame-rate advice, resolutions and point rotation.

#include "core/core.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace {

constexpr double kPeakDecay = 0.995;
constexpr double kPeakFloor = 0.001;
constexpr double kBandPeakStart = 0.1;
constexpr double kMicrosecondsPerChannel = 44.0;
// Frames of the period table are frames at 60 per second.
constexpr double kPeriodFrameMs = 1000.0 / 60.0;

// Raw energies are non-negative; anything else (NaN included) counts as silence so that one bad
// sample cannot poison the smoothed level for good.
double sanitizedInput(double x)
{
    return (std::isfinite(x) && x > 0.0) ? x : 0.0;
}

void updatePeak(double x, double &peak)
{
    if (x > peak)
        peak = x;
    else
        peak *= kPeakDecay;
    if (!(peak >= kPeakFloor)) // the floor also catches a peak that was never a number
        peak = kPeakFloor;
}

double smoothed(double level, double x, double peak, double wOld, double wNew)
{
    return wOld * level + wNew * (x / peak);
}

// The levels are read by the render thread while the audio side writes them: one load, one store.
void smooth(std::atomic<double> &level, double x, double peak, double wOld, double wNew)
{
    level.store(smoothed(level.load(), x, peak, wOld, wNew));
}

qint64 roundToFrames(double frames)
{
    if (!(frames > 0.0))
        return 0;
    if (frames >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return std::llround(frames);
}

} // namespace

QJsonObject Core::serializeWhiteChannelParams(const WhiteChannelParams &params)
{
    return ilo::serializeWhiteChannelParams(params);
}

Core::WhiteChannelParams Core::deserializeWhiteChannelParams(const QJsonObject &object)
{
    return ilo::deserializeWhiteChannelParams(object);
}

void Core::updateAudioSpectrum(double low, double mid, double high)
{
    low = sanitizedInput(low);
    mid = sanitizedInput(mid);
    high = sanitizedInput(high);

    // Every peak is updated before any level is computed.
    updatePeak(low, audioPeakLow);
    updatePeak(mid, audioPeakMid);
    updatePeak(high, audioPeakHigh);

    smooth(audioLow, low, audioPeakLow, 0.6, 0.4);
    smooth(audioMid, mid, audioPeakMid, 0.7, 0.3);
    smooth(audioHigh, high, audioPeakHigh, 0.5, 0.5);
}

void Core::updateAudioSpectrumBands(const QList<double> &bands)
{
    if (bands.isEmpty())
        return;
    const qsizetype n = bands.size();
    if (audioBands.size() != n)
        audioBands = QList<double>(n, 0.0);
    if (audioBandPeaks.size() != n)
        audioBandPeaks = QList<double>(n, kBandPeakStart);

    for (qsizetype i = 0; i < n; ++i) {
        const double x = sanitizedInput(bands.at(i));
        double &peak = audioBandPeaks[i];
        updatePeak(x, peak);
        audioBands[i] = smoothed(audioBands.at(i), x, peak, 0.6, 0.4);
    }
}

qint64 Core::recordFramesForMs(double ms) const
{
    if (!(ms > 0.0))
        return 0;
    const double fps = std::max(1, targetFPS.load());
    return std::max<qint64>(1, roundToFrames(fps * ms / 1000.0));
}

qint64 Core::recordFramesForPeriods(int periodFrames, int periods) const
{
    const double ms = double(std::max(1, periodFrames)) * double(std::max(1, periods))
                      * kPeriodFrameMs;
    return recordFramesForMs(ms);
}

int Core::theoreticalFpsForChannelCount(int channelCount)
{
    if (channelCount <= 0)
        return 0;
    const double frameMs = kMicrosecondsPerChannel * channelCount / 1000.0;
    return static_cast<int>(1000.0 / frameMs);
}

int Core::recommendedFpsForChannelCount(int channelCount)
{
    // Two frames of headroom; never a negative rate for very heavy universes.
    return std::max(0, theoreticalFpsForChannelCount(channelCount) - 2);
}

int Core::recommendedRecordFpsForPatch() const
{
    const int channels = heaviestPatchChannelCount();
    if (channels <= 0)
        return 0;
    return std::clamp(recommendedFpsForChannelCount(channels), kRecommendedFpsMin,
                      kRecommendedFpsMax);
}

QSize Core::getResolutionSize(RenderResolution resolution)
{
    switch (resolution) {
    case ilo::Resolution640x480:
        return QSize(640, 480);
    case ilo::Resolution1280x720:
        return QSize(1280, 720);
    case ilo::Resolution1920x1080:
        return QSize(1920, 1080);
    case ilo::Resolution2560x1440:
        return QSize(2560, 1440);
    case ilo::Resolution3840x2160:
        return QSize(3840, 2160);
    }
    return QSize(1280, 720);
}

QVector3D Core::rotatePoint(const QVector3D &p, double ax, double ay, double az)
{
    float x = p.x();
    float y = p.y();
    float z = p.z();

    // About X.
    {
        const double c = std::cos(ax), s = std::sin(ax);
        const float ny = float(y * c - z * s);
        const float nz = float(z * c + y * s);
        y = ny;
        z = nz;
    }
    // About Y.
    {
        const double c = std::cos(ay), s = std::sin(ay);
        const float nx = float(x * c + z * s);
        const float nz = float(z * c - x * s);
        x = nx;
        z = nz;
    }
    // About Z.
    {
        const double c = std::cos(az), s = std::sin(az);
        const float nx = float(x * c - y * s);
        const float ny = float(y * c + x * s);
        x = nx;
        y = ny;
    }
    return QVector3D(x, y, z);
}
