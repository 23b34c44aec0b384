// The per-pixel pictures worked out in single precision (Spiral Swirl, Mandala, Illusion,
// Swirling Vortex, Candle Fire, Flow, Fractal Dreamspace, Organic Monochrome's texture look) against straightforward double-precision
// versions of their formulas, pixel by pixel: the fast row code must keep the same look.

#include <QTest>

#include "animation/geometric/animationcolour.h"
#include "animation/geometric/illusionanimation.h"
#include "animation/geometric/mandalaanimation.h"
#include "animation/geometric/spiralswirlanimation.h"
#include "animation/kinetic/kineticframe.h"
#include "animation/kinetic/organicmonochromeanimation.h"
#include "animation/organic/colorfieldanimations.h"
#include "animation/organic/fireflowanimations.h"
#include "animation/organic/organiccolor.h"
#include "animation/organic/vortexrippleanimations.h"
#include "animation/raster/parallelrows.h"

#include <algorithm>
#include <cmath>

using namespace ilo;

namespace {

// Renders eight pictures with their animation classes and again with slow reference functions,
// then measures how far the two images lie apart. A reference function takes the renderer's
// settings, size, time and audio levels, works out one pixel at a time and writes it with
// setPixel; differenceOf turns the two images into a mean, a share of close pixels and a largest
// gap. Tint, hue and shade helpers are borrowed from the program, so a change inside them moves
// both sides alike. The worker limit and the texture override are shared state that cleanup resets
// between rows.
constexpr double kPi = 3.14159265358979323846;

int channelOf(double v)
{
    // Written as a negated test so that NaN also gives 0; converting NaN to int is undefined.
    // Other values are cut, not rounded: 127.9 gives 127.
    if (!(v > 0.0))
        return 0;
    return v >= 255.0 ? 255 : int(v);
}

// Mixes the two colours channel by channel, s = 0 giving dark and s = 1 bright. The last argument
// picks the conversion: from 5 to 240 at s = 0.5 the value is 122.5, stored as 122 with rounding
// 0.0 and as 123 with 0.5. The result is opaque.
QRgb blend(const QColor &dark, const QColor &bright, double s, double rounding)
{
    return qRgb(channelOf(dark.red() + (bright.red() - dark.red()) * s + rounding),
                channelOf(dark.green() + (bright.green() - dark.green()) * s + rounding),
                channelOf(dark.blue() + (bright.blue() - dark.blue()) * s + rounding));
}

QImage blankFrame(QSize size)
{
    // The pixels start uninitialised, so a formula has to write all of them. In this format
    // setPixel stores the value as given, which is why translucent colours go through qPremultiply
    // first.
    return QImage(size, QImage::Format_ARGB32_Premultiplied);
}

// ---- the formulas, in double precision ----------------------------------------------------

QImage spiralSwirlFormula(const SpiralSwirlSettings &s, QSize size, double time,
                          const AudioFrameData &audio)
{
    QImage image = blankFrame(size);
    const double T = time * (1.0 + 0.4 * audio.low + 0.2 * audio.mid) * s.speedFactor;
    const double tightness = s.spiralTightness + 0.3 * audio.mid + 0.5 * audio.low;
    const double ringRate = (1.0 + 0.25 * audio.mid) * s.ringFrequency;
    const double ripple = (1.0 + 0.4 * audio.low) * s.rippleShift;
    // The floor keeps the division by hazeRadius below away from zero.
    const double hazeRadius = std::max(s.centerHazeRadius, 0.01);
    const double hazeIntensity = (1.0 + 0.7 * audio.high) * s.centerHazeIntensity;
    const double cx = 0.5 * size.width();
    const double cy = 0.5 * size.height();
    // Half the shorter side is the unit, so r = 1 touches the nearest edge. For 97 × 61 it is
    // min(48.5, 30.5) = 30.5.
    const double unit = std::min(cx, cy);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double u = (x - cx) / unit;
            const double v = (y - cy) / unit;
            const double r = std::sqrt(u * u + v * v);
            const double theta = std::atan2(v, u);
            const double wobble = std::sin(r * ringRate - 2.5 * T) * ripple;
            const double c
                = 0.5 + 0.5 * std::cos(tightness * r + s.branches * (theta + wobble) - 1.5 * T);
            // Smoothstep pushes c towards 0 and 1 without leaving that range: c = 0.25 gives
            // 0.0625 × 2.5 ≈ 0.16.
            double shade = c * c * (3.0 - 2.0 * c);
            if (r < hazeRadius) {
                // The haze falls from 1 at the centre to 0 at hazeRadius, so it meets the bare
                // pattern without a visible rim. Added to the shade it can pass 1, hence the
                // clamp.
                const double haze = 0.5 + 0.5 * std::cos(kPi * r / hazeRadius);
                shade = std::clamp(haze * hazeIntensity + shade, 0.0, 1.0);
            }
            image.setPixel(x, y, blend(s.darkColor, s.brightColor, shade, 0.0));
        }
    }
    return image;
}

QImage mandalaFormula(const MandalaSettings &s, QSize size, double time, double scale,
                      const AudioFrameData &audio)
{
    QImage image = blankFrame(size);
    const double T = s.animationSpeed * time;
    const double frequency = (1.0 + 0.5 * audio.low) * s.radius_factor;
    // Heights above 500 shrink the radius so that the rings keep their proportion to the frame: at
    // 530 the factor is 500 / 530 ≈ 0.94. Of the two test sizes 40 × 530 takes this branch and 97
    // × 61 does not.
    const double radialScale = size.height() > 500 ? 500.0 / size.height() : 1.0;
    // Integer halves, unlike the spiral's: 97 / 2 = 48 puts the centre exactly on a pixel, where
    // atan2(0, 0) gives 0.
    const int cx = size.width() / 2;
    const int cy = size.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            // The product of sine and cosine lies in −1..1, so c lies in 0..2 and 180 × c covers
            // the hue circle once. The fmod below folds 360 back to 0.
            const double c = std::sin(s.angle_factor * std::atan2(dy, dx) + s.time_angle_factor * T)
                                 * std::cos(frequency * radialScale * std::sqrt(dx * dx + dy * dy)
                                            - s.time_radius_factor * T)
                             + 1.0;
            QColor colour = QColor::fromHsvF(float(std::fmod(180.0 * c, 360.0) / 360.0), 1.0f,
                                             1.0f, 1.0f);
            anim::applyAudioTint(colour, time, audio.mid, audio.high);
            anim::fadeByScale(colour, scale);
            image.setPixel(x, y, qPremultiply(colour.rgba()));
        }
    }
    return image;
}

QImage illusionFormula(const IllusionSettings &s, QSize size, double time,
                       const AudioFrameData &audio)
{
    QImage image = blankFrame(size);
    const double phase = time * (1.0 + 0.4 * audio.high) * (s.speedFactor * 10.0);
    const double ringRate = (1.0 + 0.3 * audio.low) * s.ringDepthFreq;
    const double twist = (1.0 + 0.5 * audio.mid) * s.twistAmount;
    const double glowGain = std::clamp(0.2 * audio.low + s.glowStrength, 0.0, 1.0);
    const double cx = 0.5 * size.width();
    const double cy = 0.5 * size.height();
    // The lower bound of 1 keeps a frame one pixel wide or high from stretching the coordinates.
    const double unit = std::max(1.0, std::min(cx, cy));
    const int last = IllusionAnimation::kToneLast;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Samples the middle of the pixel, half a pixel away from where the spiral formula
            // samples. Mixing up the two would shift the whole picture.
            const double u = (0.5 + x - cx) / unit;
            const double v = (0.5 + y - cy) / unit;
            const double r = std::sqrt(u * u + v * v);
            const double m = std::clamp((r - s.spiralStart) / (s.spiralEnd - s.spiralStart), 0.0,
                                        1.0);
            // The mask is 0 inside spiralStart and 1 beyond spiralEnd, with a smooth change
            // between them, so value passes from plain rings near the centre to the spiral arms
            // outside.
            const double mask = m * m * (3.0 - 2.0 * m);
            const double glow = std::exp(-(r / s.glowRadius) * (r / s.glowRadius));
            const double rings = std::sin(phase - r * ringRate);
            const double spiral
                = std::sin(s.spiralArms * std::atan2(v, u) + phase - r * ringRate - twist * r);
            const double value = rings + mask * (spiral - rings);
            // The tone curve at the nearest of its kToneLast + 1 steps.
            const int step = std::clamp(int(0.5 + (0.5 + 0.5 * value) * last), 0, last);
            const double g = std::pow(double(step) / last, s.gamma);
            const double k = std::clamp(0.5 + (g - 0.5) * s.contrast, 0.0, 1.0);
            double tone = k * k * (3.0 - 2.0 * k);
            // The glow fills a share of the gap left to full brightness, so it cannot push the
            // tone past 1: tone 0.6 with a share of 0.5 becomes 0.8.
            tone += (1.0 - tone) * glow * glowGain;
            image.setPixel(x, y, blend(s.darkColor, s.brightColor, tone, 0.5));
        }
    }
    return image;
}

QImage swirlingVortexFormula(const SwirlingVortexSettings &s, QSize size, double time,
                             double scale, const AudioFrameData &audio)
{
    QImage image = blankFrame(size);
    const double T = s.animationSpeed * time + 0.2 * audio.high;
    const double swirl = s.swirl_factor * (1.0 + audio.low);
    // Below these limits the colour skips the three helpers, so a quiet frame at full scale keeps
    // its plain hue.
    const bool adjust = audio.mid > 0.05 || audio.high > 0.1 || scale < 1.0;
    const int cx = size.width() / 2;
    const int cy = size.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            const double wave = std::sin(std::atan2(dy, dx) * s.angle_factor + 4.0 * T);
            double hue = std::sqrt(dx * dx + dy * dy) / size.width() * 360.0 + swirl * wave
                         + s.time_factor * T;
            hue = std::fmod(hue, 360.0);
            // fmod keeps the sign of its first argument, so −30 stays −30 and needs 360 added to
            // become 330, a hue QColor accepts.
            hue = hue < 0.0 ? hue + 360.0 : hue;
            QColor colour = QColor::fromHsvF(float(hue / 360.0), 1.0f, 1.0f, 1.0f);
            if (adjust) {
                colour = organic::applyMidHue(colour, audio.mid, organic::timeHue(time));
                colour = organic::applyHighLight(colour, audio.high,
                                                 organic::lightenAmount(150.0, audio.high));
                colour = organic::withOpacity(colour, scale);
            }
            image.setPixel(x, y, qPremultiply(colour.rgba()));
        }
    }
    return image;
}

// Candle Fire with its colour ramp (the default look).
QImage candleFireFormula(const CandleFireSettings &s, QSize size, double time, double scale,
                         const AudioFrameData &audio)
{
    QImage image = blankFrame(size);
    // T is rounded to single precision before use. At late times this counts: with animationSpeed
    // 1, 12345.6 s × 15 = 185184, where neighbouring floats lie 1/64 apart, so an unrounded T
    // could shift the sine.
    const double T = double(float(s.animationSpeed * time * 15.0));
    const double hue = organic::timeHue(time);
    const double k = s.dist_factor / (1.0 + 0.5 * audio.low);
    const double f = s.intensity_factor * (1.0 + 2.0 * audio.high);
    const QColor ramp[3] = {organic::applyMidHue(s.dynamicColor1, audio.mid, hue),
                            organic::applyMidHue(s.dynamicColor2, audio.mid, hue),
                            organic::applyMidHue(s.dynamicColor3, audio.mid, hue)};
    const double unit = size.height() / 280.0;
    const double cx = size.width() / 2.0;
    // 140 × unit is half the height, so cy equals the full height and distances are measured from
    // the middle of the bottom edge.
    const double cy = 140.0 * unit + size.height() / 2.0;
    // Scale acts through alpha alone: 0.6 gives 0.6 × 255 + 0.5 = 153.5, stored as 153.
    const int alpha = int(std::clamp(scale, 0.0, 1.0) * 255.0 + 0.5);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Columns right of the centre mirror those left of it, as the picture does.
            const int column = x > size.width() / 2 ? size.width() - x : x;
            const double u = std::hypot(column - cx, y - cy) / unit;
            const double intensity
                = std::clamp((0.5 + 0.5 * std::sin(u * f + T)) * std::exp(-u * k), 0.0, 1.0);
            // The ramp runs backwards: intensity 1 is ramp[0], 0.5 is ramp[1] and 0 is ramp[2].
            // Intensity 0.75 gives t = 0.5 between ramp[1] and ramp[0], and 0.25 gives t = 0.5
            // between ramp[2] and ramp[1], so the halves meet at ramp[1].
            const QColor &from = intensity > 0.5 ? ramp[1] : ramp[2];
            const QColor &to = intensity > 0.5 ? ramp[0] : ramp[1];
            const double t = intensity > 0.5 ? (intensity - 0.5) * 2.0 : intensity * 2.0;
            const auto channel = [t](int a, int b) { return int(a + t * (b - a)); };
            image.setPixel(x, y, qPremultiply(qRgba(channel(from.red(), to.red()),
                                                    channel(from.green(), to.green()),
                                                    channel(from.blue(), to.blue()), alpha)));
        }
    }
    return image;
}

// Flow with its hue range (the default look), on the animation's own noise.
QImage flowFormula(const FlowSettings &s, QSize size, double time, double scale,
                   const AudioFrameData &audio)
{
    QImage image = blankFrame(size);
    const std::vector<float> &noise = *FlowAnimation::noiseFor(size);
    const double t = s.animationSpeed * time;
    // Phase and F pass through float, as a tiny difference in either grows once it is multiplied
    // by x or y inside the sine and cosine.
    const double phase = double(float(0.1 * audio.high + t));
    // Wide frames stretch the waves instead of adding more of them. Both test widths, 97 and 40,
    // stay under 600, so w is 1 in these tests.
    const double w = size.width() > 600 ? double(600.0f / float(size.width())) : 1.0;
    const double F = double(float(1.0 + 0.5 * audio.low)) * w;
    const int targetHue = toIntSafe(organic::timeHue(time));
    const double m = std::min(1.0, 2.0 * audio.mid);
    const bool adjust = audio.mid > 0.05 || audio.high > 0.1 || scale < 1.0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double v = s.noiseAmount * noise[size_t(y) * size_t(size.width()) + size_t(x)]
                             + std::sin(x * s.x_factor * F + phase)
                             + std::cos(F * y * s.y_factor - phase);
            // Scales v to 0..1: v = −2 − noiseAmount gives 0 and v = 2 gives 1, and the clamp
            // holds what lies beyond.
            const double q
                = std::clamp((v + 2.0 + s.noiseAmount) / (4.0 + s.noiseAmount), 0.0, 1.0);
            const double hue = s.dynamicHueStart + s.dynamicHueRange * q;
            // Subtracting the floor wraps the hue into 0..1 on both sides: 1.2 becomes 0.2 and
            // −0.1 becomes 0.9.
            QColor c = QColor::fromHsvF(float(hue - std::floor(hue)), 1.0f, 1.0f, 1.0f);
            if (adjust) {
                if (audio.mid > 0.05) {
                    int h, sat, val, a;
                    c.getHsv(&h, &sat, &val, &a);
                    // The hue moves in a straight line towards the target, not the shorter way
                    // round the circle. With m = 0.6 and target 185, hue 359 goes to about 255 but
                    // hue 0 to 111, so neighbours across the wrap part widely. Adding 360 between
                    // the two remainders keeps a negative result in 0..359.
                    const int nh = ((toIntSafe(h + m * (targetHue - h)) % 360) + 360) % 360;
                    c.setHsv(nh, std::clamp(std::max(sat, toIntSafe(200.0 * audio.mid)), 0, 255),
                             val, a);
                }
                c = organic::applyHighLight(c, audio.high,
                                            organic::lightenAmount(150.0, audio.high));
                c = organic::withOpacity(c, scale);
            }
            image.setPixel(x, y, qPremultiply(c.rgba()));
        }
    }
    return image;
}

// Fractal Dreamspace with its hue cycle (the default look): the escape count of every pixel
// in single precision, one point at a time, as the picture defines it.
QImage fractalFormula(const FractalDreamscapeSettings &s, QSize size, double time, double scale,
                      const AudioFrameData &audio)
{
    QImage image = blankFrame(size);
    const double T = s.animationSpeed * time;
    // The constant drifts slowly round its base point with time, and being the same for all pixels
    // it sets the shape of the whole frame.
    const float cRe = float(s.cRe_base + s.cRe_amp * std::sin(s.cRe_speed * T));
    const float cIm = float(s.cIm_base + s.cIm_amp * std::cos(s.cIm_speed * T));
    const double Q = s.hueSpeed * T;
    const float Z = float(0.5 * size.width() * (1.0 + 0.5 * audio.low));
    const double hue = organic::timeHue(time);
    const int maxIter = s.maxIter;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            float zx = 1.5f * (float(x) - float(size.width()) / 2.0f) / Z;
            float zy = (float(y) - float(size.height()) / 2.0f) / Z;
            int n = 0;
            // The test comes before the step, so a start point with |z| of 2 or more leaves n at
            // 0, and n reaches maxIter for points that stay inside. Squared length against 4
            // avoids a square root. Rounding feeds back through the loop, so doing it in double
            // could change the count near the border.
            while (zx * zx + zy * zy < 4.0f && n < maxIter) {
                // The new real part waits in nx because the imaginary part still needs the old zx.
                const float nx = zx * zx - zy * zy + cRe;
                zy = 2.0f * zx * zy + cIm;
                zx = nx;
                ++n;
            }
            // Points that reach maxIter keep the background colour without tint or lightening;
            // opacity still applies to them below.
            QColor c = s.bgColor;
            if (n < maxIter) {
                // The escape count is spread over the hue circle: with maxIter 50, n = 10 gives
                // 72°, and Q then turns all hues together over time.
                double h = std::fmod(360.0 * n / maxIter + Q, 360.0);
                h = h < 0.0 ? h + 360.0 : h;
                c = QColor::fromHsvF(float(h / 360.0), 1.0f, 1.0f, 1.0f);
                c = organic::applyMidHue(c, audio.mid, hue);
                c = organic::applyHighLight(c, audio.high,
                                            organic::lightenAmount(150.0, audio.high));
            }
            image.setPixel(x, y, qPremultiply(organic::withOpacity(c, scale).rgba()));
        }
    }
    return image;
}

// A grey texture with gradients and a few hard edges, so that a misplaced sample shows.
QImage organicTexture()
{
    QImage texture(61, 47, QImage::Format_ARGB32);
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            // A checkerboard of 8 × 6 cells, alternating a ramp that rises with x (40 to 220) and
            // one that falls with y (230 to 46). Swapped axes or a shift of one sample change the
            // value.
            const int grey = ((x / 8 + y / 6) % 2) ? 40 + 3 * x : 230 - 4 * y;
            texture.setPixel(x, y, qRgb(grey, std::min(255, grey + 10), grey / 2));
        }
    }
    return texture;
}

QImage organicMonochromeFormula(const OrganicMonochromeSettings &s, const QImage &texture,
                                QSize size, double time, double scale,
                                const AudioFrameData &audio)
{
    QImage image = blankFrame(size);
    const kinetic::FieldTime ft = kinetic::fieldTime(s.speedFactor, time, audio);
    const double T = ft.t + 0.1 * ft.phase;
    // The floors keep very small settings from freezing the motion or removing the warp. With a
    // capped at 1.15 in the zoom, zoom stays within about 0.937..1.063 and can be divided by.
    const double f = std::max(0.15, double(s.frequency));
    const double a = std::max(0.25, double(s.amplitude));
    const double amount = 0.036 * a;
    const double tau = T * f;
    const double zoom = 1.0 + 0.055 * std::sin(0.175 * tau + 0.35) * std::min(1.15, a);
    const double ox = 0.024 * std::sin(0.132 * tau);
    const double oy = 0.024 * std::cos(0.154 * tau);
    // fmod brings the count under 2^32 before the integer casts, since converting a double that is
    // out of range is undefined. The final cast wraps a negative count, which is well defined for
    // unsigned types.
    const quint32 clock = quint32(qint64(std::fmod(std::trunc(980.0 * ft.t), 4294967296.0)));
    const kinetic::ShadeTable shade(s.lowColor, s.highColor);
    const auto grey = [&texture](int x, int y) { return qGray(texture.pixel(x, y)); };
    for (int i = 0; i < size.height(); ++i) {
        for (int j = 0; j < size.width(); ++j) {
            const double x = (j + 0.5) / size.width();
            const double y = (i + 0.5) / size.height();
            const double dx = std::cos(0.23 * tau + 3.0 * kPi * x)
                              * std::sin(2.0 * kPi * 2.25 * y + 0.68 * tau) * amount;
            const double dy = std::sin(0.29 * tau + 2.45 * kPi * y)
                              * std::cos(2.0 * kPi * 2.05 * x - 0.6 * tau) * amount;
            // Zooms about the middle of the texture, then shifts. Samples pushed outside are
            // clamped, so the border pixels repeat.
            const double u = std::clamp(0.5 + (x + dx - 0.5) / zoom + ox, 0.0, 1.0);
            const double v = std::clamp(0.5 + (y + dy - 0.5) / zoom + oy, 0.0, 1.0);
            const double fx = u * (texture.width() - 1);
            const double fy = v * (texture.height() - 1);
            const int x0 = int(fx);
            const int y0 = int(fy);
            // At u = 1, fx is width − 1 = 60 and x0 is 60, so the neighbour is held at 60 instead
            // of reading past the last column.
            const int x1 = std::min(x0 + 1, texture.width() - 1);
            const int y1 = std::min(y0 + 1, texture.height() - 1);
            const double top = grey(x0, y0) + (grey(x1, y0) - grey(x0, y0)) * (fx - x0);
            const double bottom = grey(x0, y1) + (grey(x1, y1) - grey(x0, y1)) * (fx - x0);
            const int g0 = int(std::clamp(top + (bottom - top) * (fy - y0), 0.0, 255.0));
            const double shimmer = 0.93 + 0.07 * std::sin(0.46 * T + 0.9 * x + 0.7 * y);
            // Unsigned products wrap by definition, which the hash relies on. It depends on pixel
            // and clock alone, so the grain is repeatable and does not depend on the order in
            // which rows are drawn.
            const quint32 h = quint32(j) * 374761393u + quint32(i) * 668265263u + clock;
            // Five bits give 0..31, so grain lies in −15..16, and the whole-number division by 6
            // leaves a change of −2..2 levels.
            const int grain = int((h >> 19) & 31u) - 15;
            int level = std::clamp(kinetic::byteOf(g0 * shimmer) + grain / 6, 0, 255);
            level = kinetic::byteOf(ft.gain * level);
            // Scale fades towards level 26 rather than to transparency: level 200 at scale 0.6
            // becomes 26 + 0.6 × 174 ≈ 130.
            level = kinetic::byteOf(26.0 + scale * (level - 26));
            image.setPixel(j, i, shade[level]);
        }
    }
    return image;
}

// How far two pictures of the same size lie apart, over every channel of every pixel.
struct Difference
{
    double mean = 0.0;  // mean absolute difference per channel, in levels
    double within = 0.0; // share of pixels whose every channel is within the given levels
    int largest = 0;
};

// Walks a and reads b at the same places, so both must have the same size; the caller checks that
// first. Alpha counts as a fourth channel, which lowers the mean for opaque pictures: one channel
// off by 4 everywhere gives a mean of 1.
Difference differenceOf(const QImage &a, const QImage &b, int levels)
{
    Difference d;
    qint64 sum = 0;
    qint64 close = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int channels[4] = {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                     std::abs(qBlue(p) - qBlue(q)),
                                     std::abs(qAlpha(p) - qAlpha(q))};
            // A pixel counts as close by its worst channel, so one wrong channel cannot hide
            // behind three good ones.
            const int worst = *std::max_element(std::begin(channels), std::end(channels));
            sum += channels[0] + channels[1] + channels[2] + channels[3];
            close += worst <= levels ? 1 : 0;
            d.largest = std::max(d.largest, worst);
        }
    }
    const double pixels = double(a.width()) * double(a.height());
    d.mean = double(sum) / (4.0 * pixels);
    d.within = double(close) / pixels;
    return d;
}

} // namespace

class TestPixelPictures : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, also when a check has failed and left the slot early,
    // so a thread limit or a texture cannot leak into the next row.
    void cleanup()
    {
        setParallelRowsMaxThreads(0);
        OrganicMonochromeAnimation::setReferenceTextureOverride(std::nullopt);
    }

    // Each picture against its formula at two sizes, three times and three audio levels, with
    // full and reduced scale: a mean difference far below a level, and (but for a few pixels
    // on hue or tone steps) every pixel within two or three levels.
    void picturesFollowTheFormulas_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("audio");
        QTest::addColumn<double>("scale");
        // These names must match the strings compared in picturesFollowTheFormulas; a name that
        // matches none of them ends in its last branch, organic monochrome. The table has 8 × 2 ×
        // 3 × 3 = 144 rows.
        const char *types[] = {"spiral swirl", "mandala", "illusion", "swirling vortex",
                               "candle fire", "flow", "fractal dreamspace", "organic monochrome"};
        for (const char *type : types) {
            for (const QSize size : {QSize(97, 61), QSize(40, 530)}) {
                // The late time makes phases large, where single precision is at its coarsest.
                for (const double time : {0.0, 3.7, 12345.6}) {
                    for (int audio = 0; audio < 3; ++audio) {
                        QTest::addRow("%s %dx%d at %g s, audio %d", type, size.width(),
                                      size.height(), time, audio)
                            << QString::fromLatin1(type) << size << time << audio
                            << (audio == 2 ? 0.6 : 1.0);
                    }
                }
            }
        }
    }
    void picturesFollowTheFormulas()
    {
        QFETCH(QString, type);
        QFETCH(QSize, size);
        QFETCH(double, time);
        QFETCH(int, audio);
        QFETCH(double, scale);
        const AudioFrameData levels[] = {{0.0, 0.0, 0.0}, {0.4, 0.3, 0.2}, {1.0, 0.9, 1.0}};
        const AudioFrameData &sound = levels[audio];

        QImage picture;
        QImage formula;
        if (type == QLatin1String("spiral swirl")) {
            SpiralSwirlSettings settings;
            settings.darkColor = QColor(10, 20, 60);
            settings.brightColor = QColor(250, 180, 40);
            SpiralSwirlAnimation animation(settings);
            picture = animation.renderFrame(size, time, scale, sound);
            // The formula takes no scale although the loudest rows render at 0.6, so the row also
            // holds this picture to ignoring scale. Illusion is handled the same way.
            formula = spiralSwirlFormula(settings, size, time, sound);
        } else if (type == QLatin1String("mandala")) {
            const MandalaSettings settings;
            MandalaAnimation animation(settings);
            picture = animation.renderFrame(size, time, scale, sound);
            formula = mandalaFormula(settings, size, time, scale, sound);
        } else if (type == QLatin1String("illusion")) {
            IllusionSettings settings;
            settings.darkColor = QColor(5, 30, 70);
            settings.brightColor = QColor(240, 220, 120);
            IllusionAnimation animation(settings);
            picture = animation.renderFrame(size, time, scale, sound);
            formula = illusionFormula(settings, size, time, sound);
        } else if (type == QLatin1String("swirling vortex")) {
            const SwirlingVortexSettings settings;
            SwirlingVortexAnimation animation(settings);
            picture = animation.renderFrame(size, time, scale, sound);
            formula = swirlingVortexFormula(settings, size, time, scale, sound);
        } else if (type == QLatin1String("candle fire")) {
            const CandleFireSettings settings;
            CandleFireAnimation animation(settings);
            picture = animation.renderFrame(size, time, scale, sound);
            formula = candleFireFormula(settings, size, time, scale, sound);
        } else if (type == QLatin1String("flow")) {
            const FlowSettings settings;
            FlowAnimation animation(settings);
            picture = animation.renderFrame(size, time, scale, sound);
            formula = flowFormula(settings, size, time, scale, sound);
        } else if (type == QLatin1String("fractal dreamspace")) {
            const FractalDreamscapeSettings settings;
            FractalDreamscapeAnimation animation(settings);
            picture = animation.renderFrame(size, time, scale, sound);
            formula = fractalFormula(settings, size, time, scale, sound);
        } else {
            const QImage texture = organicTexture();
            // The override has to be in place before the frame is drawn, so that the renderer and
            // the formula sample the same texture.
            OrganicMonochromeAnimation::setReferenceTextureOverride(texture);
            OrganicMonochromeSettings settings;
            settings.lowColor = QColor(20, 0, 40);
            settings.highColor = QColor(255, 240, 200);
            OrganicMonochromeAnimation animation(settings);
            picture = animation.renderFrame(size, time, scale, sound);
            formula = organicMonochromeFormula(settings, texture, size, time, scale, sound);
        }
        // Size and format come first, because differenceOf compares raw stored pixels and reads
        // both images by the same coordinates.
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
        // Flow's audio hue shift works in whole degrees and jumps where the hue wraps, so a
        // rounding step of its formula moves a few pixels by 3 levels, or far at the wrap.
        const bool flow = type == QLatin1String("flow");
        const int near = flow ? 3 : 2;
        const double meanLimit = flow ? 0.5 : 0.1;
        const Difference d = differenceOf(picture, formula, near);
        const Difference far = differenceOf(picture, formula, 12);
        const QString report = QStringLiteral("mean %1 levels, %2 % within %3 levels, %4 % within "
                                              "12, largest %5")
                                   .arg(d.mean)
                                   .arg(100.0 * d.within)
                                   .arg(near)
                                   .arg(100.0 * far.within)
                                   .arg(d.largest);
        QVERIFY2(d.mean <= meanLimit, qPrintable(report));
        // 0.5 % of 97 × 61 = 5917 pixels lets 29 fall outside the limit, and of 40 × 530 = 21200
        // it lets 106.
        QVERIFY2(d.within >= 0.995, qPrintable(report));
        QVERIFY2(far.within >= 0.995, qPrintable(report));
    }

    // One worker or several: the same picture.
    void workerCountFree_data()
    {
        QTest::addColumn<int>("type");
        const char *types[] = {"spiral swirl", "mandala", "illusion", "swirling vortex",
                               "candle fire", "flow", "fractal dreamspace", "organic monochrome"};
        // The index becomes the case number in the switch below, so the order of names and cases
        // must stay the same.
        for (int i = 0; i < int(std::size(types)); ++i)
            QTest::newRow(types[i]) << i;
    }
    void workerCountFree()
    {
        QFETCH(int, type);
        // Builds a new animation for each call, so the second frame cannot simply return something
        // the first object kept.
        const auto render = [type] {
            const QSize size(213, 97);
            const AudioFrameData sound{0.4, 0.3, 0.2};
            switch (type) {
            case 0:
                return SpiralSwirlAnimation(SpiralSwirlSettings()).renderFrame(size, 3.3, 0.7, sound);
            case 1:
                return MandalaAnimation(MandalaSettings()).renderFrame(size, 3.3, 0.7, sound);
            case 2:
                return IllusionAnimation(IllusionSettings()).renderFrame(size, 3.3, 0.7, sound);
            case 3:
                return SwirlingVortexAnimation(SwirlingVortexSettings())
                    .renderFrame(size, 3.3, 0.7, sound);
            case 4:
                return CandleFireAnimation(CandleFireSettings()).renderFrame(size, 3.3, 0.7, sound);
            case 5:
                return FlowAnimation(FlowSettings()).renderFrame(size, 3.3, 0.7, sound);
            case 6:
                return FractalDreamscapeAnimation(FractalDreamscapeSettings())
                    .renderFrame(size, 3.3, 0.7, sound);
            default:
                return OrganicMonochromeAnimation(OrganicMonochromeSettings())
                    .renderFrame(size, 3.3, 0.7, sound);
            }
        };
        // The single-worker frame is the reference; 0 then lifts the limit. The frames must be
        // equal bit for bit, with no tolerance as in the formula test.
        setParallelRowsMaxThreads(1);
        const QImage single = render();
        setParallelRowsMaxThreads(0);
        QCOMPARE(render(), single);
    }
};

// Images and colours need no GUI application, so this test can run without a display.
QTEST_GUILESS_MAIN(TestPixelPictures)
#include "test_pixelpictures.moc"
