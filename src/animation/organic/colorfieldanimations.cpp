#include "colorfieldanimations.h"

#include "animation/fastmath.h"
#include "animation/raster/parallelrows.h"
#include "organiccolor.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace ilo {

using namespace organic;

namespace {

// Each channel a + the integer part of (b − a) × t; t is not clamped. Alpha included.
inline QRgb lerpRgba(QRgb a, QRgb b, float t)
{
    auto channel = [t](int ca, int cb) { return ca + int(float(cb - ca) * t); };
    return qRgba(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                 channel(qBlue(a), qBlue(b)), channel(qAlpha(a), qAlpha(b)));
}

// The HSV hue of a colour as a fraction of the circle; 0 for a colour without hue.
inline double hueFraction(const QColor &color)
{
    const float hue = color.hsvHueF();
    return hue < 0.0f ? 0.0 : double(hue);
}


// One output row of a smooth stretch: each pixel mixes two neighbouring entries of the
// vertically mixed source row (red-blue and alpha-green apart) with an 8-bit weight. The pixels
// between the same two entries form a run (starts[j] .. starts[j + 1]), so the two entries are
// loaded once per run and the run's pixels go through the vector lanes.
ILO_VECTOR_CLONES
void stretchRow(const quint32 *rb, const quint32 *ag, const int *starts, int entries,
                const quint32 *weight, quint32 *line)
{
    for (int j = 0; j < entries; ++j) {
        const quint32 r0 = rb[j];
        const quint32 r1 = rb[j + 1];
        const quint32 a0 = ag[j];
        const quint32 a1 = ag[j + 1];
        const int end = starts[j + 1];
        for (int x = starts[j]; x < end; ++x) {
            const quint32 d = weight[x];
            const quint32 id = 256u - d;
            const quint32 r = (r0 * id + r1 * d) & 0xff00ff00;
            const quint32 a = (a0 * id + a1 * d) & 0xff00ff00;
            line[x] = (r >> 8) | a;
        }
    }
}

// The small picture stretched over the whole of `image` as QPainter draws it with smooth
// transforms (premultiplied, over a clear picture): each pixel centre mapped back in 16.16 fixed
// point, the two nearest source rows and columns (the edge ones repeated beyond the edges) mixed
// with 8-bit weights, the rows first. Qt's vector code rounds a level differently here and there.
// The rows are independent, so bands go to the row workers.
void scaleUpSmoothly(const QImage &small, QImage &image)
{
    const int sw = small.width();
    const int sh = small.height();
    const int width = image.width();
    const int height = image.height();
    constexpr double kFixed = 65536.0;
    constexpr int kHalf = 1 << 15;
    const double mx = double(sw) / width;
    const double my = double(sh) / height;
    // Per column its weight, and per entry of the mixed row (which starts with a copy of the
    // first column and ends with a copy of the last) the first column whose left neighbour it is.
    std::vector<quint32> weight(static_cast<size_t>(width));
    std::vector<int> starts(size_t(sw) + 2, width);
    {
        const int fdx = int(mx * kFixed);
        int fx = int(mx * 0.5 * kFixed) - kHalf;
        int next = 0;
        for (int x = 0; x < width; ++x, fx += fdx) {
            const int entry = std::clamp((fx >> 16) + 1, 0, sw);
            while (next <= entry)
                starts[size_t(next++)] = x;
            weight[size_t(x)] = quint32(fx & 0xffff) >> 8;
        }
    }
    const PixelRows rows = pixelRowsOf(image);
    const uchar *const smallBits = small.constBits();
    const qsizetype smallStride = small.bytesPerLine();
    parallelRows(height, [&](int begin, int end) {
        std::vector<quint32> rb(size_t(sw) + 2);
        std::vector<quint32> ag(size_t(sw) + 2);
        for (int y = begin; y < end; ++y) {
            const int fy = int((my * (y + 0.5)) * kFixed) - kHalf;
            int y1 = fy >> 16;
            int y2 = y1 + 1;
            if (y1 < 0) {
                y1 = y2 = 0;
            } else if (y1 >= sh - 1) {
                y1 = y2 = sh - 1;
            }
            const auto *top = reinterpret_cast<const quint32 *>(smallBits + y1 * smallStride);
            const auto *bottom = reinterpret_cast<const quint32 *>(smallBits + y2 * smallStride);
            const quint32 disty = quint32(fy & 0xffff) >> 8;
            const quint32 idisty = 256u - disty;
            for (int x = 0; x < sw; ++x) {
                const quint32 t = top[x];
                const quint32 b = bottom[x];
                rb[size_t(x) + 1]
                    = (((t & 0xff00ff) * idisty + (b & 0xff00ff) * disty) >> 8) & 0xff00ff;
                ag[size_t(x) + 1]
                    = ((((t >> 8) & 0xff00ff) * idisty + ((b >> 8) & 0xff00ff) * disty) >> 8)
                    & 0xff00ff;
            }
            rb[0] = rb[1];
            ag[0] = ag[1];
            rb[size_t(sw) + 1] = rb[size_t(sw)];
            ag[size_t(sw) + 1] = ag[size_t(sw)];
            stretchRow(rb.data(), ag.data(), starts.data(), sw + 1, weight.data(), rows.row(y));
        }
    });
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Plasma

PlasmaAnimation::PlasmaAnimation(const PlasmaSettings &settings)
    : m_settings(settings)
{
}

QImage PlasmaAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;

    const PlasmaSettings &s = m_settings;
    const int width8 = std::max(1, image.width() / 8);
    const int height8 = std::max(1, image.height() / 8);

    const double S = s.saturationBoost + 0.4 * audio.low;
    const double V = s.valueBoost + 0.8 * audio.high;
    const float F = float(s.smoothQuantity * (1.0 + 0.6 * audio.low));
    const float P = float(s.smoothQuantity * time * 30.0);
    const double R = s.rotationSpeed * time * 50.0 + 20.0 * audio.mid;

    const QColor sources[4] = {s.color1, s.color2, s.color3, s.color4};
    const double offsets[4] = {0.0, 0.25, 0.5, 0.75};
    QRgb palette[4];
    for (int i = 0; i < 4; ++i) {
        double hue = fmodSafe(fmodSafe(R + offsets[i], 360.0) / 360.0 + hueFraction(sources[i]), 1.0);
        if (hue < 0.0)
            hue += 1.0;
        const double sat = std::clamp(S * double(sources[i].hsvSaturationF()), 0.0, 1.0);
        const double val = std::clamp(V * double(sources[i].valueF()), 0.0, 1.0);
        QColor c = QColor::fromHsvF(float(hue), float(std::isnan(sat) ? 0.0 : sat),
                                    float(std::isnan(val) ? 0.0 : val), 1.0f);
        palette[i] = withOpacity(c, scale).rgba();
    }

    QImage small(width8, height8, QImage::Format_ARGB32_Premultiplied);
    const PixelRows smallRows = pixelRowsOf(small);
    parallelRows(height8, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *line = smallRows.row(y);
            const float v = (std::sin(float(y) * F + P) + 1.0f) / 2.0f;
            for (int x = 0; x < width8; ++x) {
                const float u = (std::sin(float(x) * F + P) + 1.0f) / 2.0f;
                const QRgb a = lerpRgba(palette[0], palette[1], u);
                const QRgb b = lerpRgba(palette[2], palette[3], u);
                line[x] = qPremultiply(lerpRgba(a, b, v));
            }
        }
    });

    scaleUpSmoothly(small, image);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Gradient colour

GradientColorAnimation::GradientColorAnimation(const GradientColorSettings &settings)
    : m_settings(settings)
{
}

QImage GradientColorAnimation::renderFrame(QSize size, double time, double scale,
                                           const AudioFrameData &audio)
{
    if (size.isEmpty())
        return QImage();
    QImage image = newFrame(size);
    const GradientColorSettings &s = m_settings;
    const int W = image.width();
    const int Ht = image.height();

    const double T = s.speedFactor * time;
    const double P = 5.0 * T;
    const double A = 1.0 + 1.5 * audio.low;
    const int L = lightenAmount(150.0, audio.high);

    QColor C = s.currColor;
    if (s.changeColor) {
        int h, sat, v, a;
        s.currColor.getHsv(&h, &sat, &v, &a);
        int hue = toIntSafe(30.0 * T + h) % 360;
        if (hue < 0)
            hue += 360;
        C = QColor::fromHsv(hue, sat, v, a);
    }
    C = applyMidHue(C, audio.mid, timeHue(time));
    C = applyHighLight(C, audio.high, L);
    const float G = float(std::max(1, s.gradientSize));
    const QColor fade = s.fadeColor;
    const int alpha = std::clamp(toIntSafe(255.0 * scale), 0, 255);

    // Bottom and top measure along the rows, left and right along the columns.
    const int alignment = s.alignment;
    const bool vertical = alignment == GradientFromBottom || alignment == GradientFromTop;
    auto baseDistance = [&](int x, int y) -> double {
        switch (alignment) {
        case GradientFromBottom:
            return Ht - 1 - y;
        case GradientFromTop:
            return y;
        case GradientFromRight:
            return W - 1 - x;
        default:
            return x;
        }
    };
    // The wave splits into a term of the column and a term of the row.
    std::vector<double> columnTerm(size_t(W), 0.0);
    std::vector<double> rowTerm(size_t(Ht), 0.0);
    if (s.gradientType) {
        for (int x = 0; x < W; ++x) {
            const double nx = double(x) / W;
            columnTerm[size_t(x)] = vertical ? A * (s.upperLimit * std::sin(8.0 * nx + P))
                                             : A * (s.lowerLimit * std::cos(5.0 * nx - P));
        }
        for (int y = 0; y < Ht; ++y) {
            const double ny = double(y) / Ht;
            rowTerm[size_t(y)] = vertical ? A * (s.lowerLimit * std::cos(5.0 * ny - P))
                                          : A * (s.upperLimit * std::sin(8.0 * ny + P));
        }
    }

    auto colourAt = [&](double d) {
        double t = 1.0 - d / double(G);
        if (!(t > 0.0))
            t = 0.0;
        if (t > 1.0)
            t = 1.0;
        const int r = int(C.red() * t + fade.red() * (1.0 - t));
        const int g = int(C.green() * t + fade.green() * (1.0 - t));
        const int b = int(C.blue() * t + fade.blue() * (1.0 - t));
        return qPremultiply(qRgba(r, g, b, alpha));
    };

    if (!s.gradientType) {
        // A flat front: one colour per row (bottom, top) or per column (left, right).
        std::vector<QRgb> columnColours;
        if (!vertical) {
            columnColours.resize(size_t(W));
            for (int x = 0; x < W; ++x)
                columnColours[size_t(x)] = colourAt(baseDistance(x, 0));
        }
        for (int y = 0; y < Ht; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            if (vertical)
                std::fill(line, line + W, colourAt(baseDistance(0, y)));
            else
                std::copy(columnColours.begin(), columnColours.end(), line);
        }
        return image;
    }

    const PixelRows rows = pixelRowsOf(image);
    parallelRows(Ht, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            QRgb *line = rows.row(y);
            for (int x = 0; x < W; ++x) {
                // wave = A × upper × sin(along) − A × lower × cos(across)
                const double wave = vertical ? columnTerm[size_t(x)] - rowTerm[size_t(y)]
                                             : rowTerm[size_t(y)] - columnTerm[size_t(x)];
                line[x] = colourAt(baseDistance(x, y) - wave);
            }
        }
    });
    return image;
}

// ---------------------------------------------------------------------------------------------
// Rainbow

RainbowAnimation::RainbowAnimation(const RainbowSettings &settings)
    : m_settings(settings)
{
}

QImage RainbowAnimation::renderFrame(QSize size, double time, double scale,
                                     const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    const RainbowSettings &s = m_settings;
    if (s.colors.isEmpty()) {
        image.fill(Qt::black);
        return image;
    }
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0)
        return image;

    const double O = s.scrollSpeed * time * 60.0 * (1.0 + 4.0 * audio.high);
    double K = s.columnWidth * (1.0 + 1.5 * audio.low);
    if (!(K >= 1.0))
        K = 1.0;
    const double D = s.smoothness * s.columnWidth / K;
    const int n = int(s.colors.size());
    const int L = lightenAmount(120.0, audio.high);
    const double H = timeHue(time);
    const double pull = std::min(1.0, 1.5 * audio.mid);

    std::vector<QRgb> columns(size_t(width), 0);
    parallelRows(width, [&](int begin, int end) {
        for (int x = begin; x < end; ++x) {
            double p = fmodSafe(D * (x + O), 1.0) * n;
            if (p < 0.0)
                p += n;
            const int i0 = std::clamp(toIntSafe(p), 0, n - 1) % n;
            const int i1 = (i0 + 1) % n;
            const float f = float(p - std::floor(p));
            QColor c = QColor::fromRgba(
                    lerpRgba(s.colors[i0].rgba() | 0xff000000u, s.colors[i1].rgba() | 0xff000000u, f));
            if (audio.mid > 0.05) {
                int h, sat, v, a;
                c.getHsv(&h, &sat, &v, &a);
                const int target = toIntSafe(0.1 * x + H);
                int nh = toIntSafe(h + pull * (target - h)) % 360;
                if (nh < 0)
                    nh += 360;
                c.setHsv(nh, std::clamp(std::max(sat, toIntSafe(200.0 * audio.mid)), 0, 255), v, a);
            }
            c = applyHighLight(c, audio.high, L);
            c = withOpacity(c, scale);
            columns[size_t(x)] = qPremultiply(c.rgba());
        }
    });

    // Every column is one solid line of its colour from top to bottom.
    for (int y = 0; y < height; ++y)
        std::copy(columns.begin(), columns.end(), reinterpret_cast<QRgb *>(image.scanLine(y)));
    return image;
}

// ---------------------------------------------------------------------------------------------
// Fractal dreamscape

FractalDreamscapeAnimation::FractalDreamscapeAnimation(const FractalDreamscapeSettings &settings)
    : m_settings(settings)
{
}

namespace {

// The escape counts of a row of Julia set points (startX[x], startY): how many steps
// z → z² + c stay within |z| < 2, at most maxIter. Sixteen points step side by side, each
// frozen once it has escaped, so the counts and the arithmetic are those of one point at a time.
ILO_VECTOR_CLONES
void escapeCounts(const float *startX, float startY, float cRe, float cIm, int maxIter,
                  int *counts, int width)
{
    constexpr int kLanes = 16;
    for (int base = 0; base < width; base += kLanes) {
        const int lanes = std::min(kLanes, width - base);
        float zx[kLanes];
        float zy[kLanes];
        int n[kLanes];
        for (int i = 0; i < kLanes; ++i) {
            zx[i] = i < lanes ? startX[base + i] : 4.0f; // lanes past the row: escaped
            zy[i] = startY;
            n[i] = 0;
        }
        for (int step = 0; step < maxIter; ++step) {
            int running = 0;
            for (int i = 0; i < kLanes; ++i) {
                const bool inside = zx[i] * zx[i] + zy[i] * zy[i] < 4.0f;
                const float nx = zx[i] * zx[i] - zy[i] * zy[i] + cRe;
                const float ny = 2.0f * zx[i] * zy[i] + cIm;
                zx[i] = inside ? nx : zx[i];
                zy[i] = inside ? ny : zy[i];
                n[i] += inside ? 1 : 0;
                running |= inside ? 1 : 0;
            }
            if (!running)
                break;
        }
        for (int i = 0; i < lanes; ++i)
            counts[base + i] = n[i];
    }
}

} // namespace

QImage FractalDreamscapeAnimation::renderFrame(QSize size, double time, double scale,
                                               const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0)
        return image;

    const FractalDreamscapeSettings &s = m_settings;
    const double T = s.animationSpeed * time;
    const float cRe = float(s.cRe_base + s.cRe_amp * std::sin(s.cRe_speed * T));
    const float cIm = float(s.cIm_base + s.cIm_amp * std::cos(s.cIm_speed * T));
    const float Q = float(s.hueSpeed * T);
    const float Z = float(0.5 * width * (1.0 + 0.5 * audio.low));
    const int L = lightenAmount(150.0, audio.high);
    const double H = timeHue(time);
    const int maxIter = std::clamp(s.maxIter, 0, kMaxIterations);

    // The colour depends on the escape count only: one entry per count.
    std::vector<QRgb> colours(size_t(maxIter) + 1, 0);
    for (int n = 0; n <= maxIter; ++n) {
        QColor c;
        if (n == maxIter) {
            c = s.bgColor;
        } else {
            const float f = float(n) / float(maxIter);
            if (s.useColorBlend) {
                c = mixColor(s.colorStart, s.colorEnd, f);
            } else {
                float hue = std::fmod(f * 360.0f + Q, 360.0f);
                if (hue < 0.0f)
                    hue += 360.0f;
                c = QColor::fromRgba(fullHueRgb(hue / 360.0f));
            }
            c = applyMidHue(c, audio.mid, H);
            c = applyHighLight(c, audio.high, L);
        }
        colours[size_t(n)] = qPremultiply(withOpacity(c, scale).rgba());
    }

    const float halfW = float(width) / 2.0f;
    const float halfH = float(height) / 2.0f;
    auto escapeColour = [&](int x, int y) {
        float zx = 1.5f * (float(x) - halfW) / Z;
        float zy = (float(y) - halfH) / Z;
        int n = 0;
        while (zx * zx + zy * zy < 4.0f && n < maxIter) {
            const float nx = zx * zx - zy * zy + cRe;
            zy = 2.0f * zx * zy + cIm;
            zx = nx;
            ++n;
        }
        return colours[size_t(n)];
    };

    const PixelRows rows = pixelRowsOf(image);
    // A Julia set is symmetric under z → −z: pixel (width − x, height − y) starts at exactly the
    // negated point (in float too) and escapes after the same count. The upper half is iterated,
    // the lower half mirrored from it.
    const int topRows = height / 2 + 1;
    std::vector<float> startX(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        startX[size_t(x)] = 1.5f * (float(x) - halfW) / Z;
    parallelRows(std::min(topRows, height), [&](int begin, int end) {
        std::vector<int> counts(static_cast<size_t>(width));
        for (int y = begin; y < end; ++y) {
            QRgb *line = rows.row(y);
            escapeCounts(startX.data(), (float(y) - halfH) / Z, cRe, cIm, maxIter, counts.data(),
                         width);
            for (int x = 0; x < width; ++x)
                line[x] = colours[size_t(counts[size_t(x)])];
        }
    });
    parallelRows(height - topRows, [&](int begin, int end) {
        for (int y = topRows + begin; y < topRows + end; ++y) {
            QRgb *line = rows.row(y);
            const QRgb *source = rows.row(height - y);
            line[0] = escapeColour(0, y);
            for (int x = 1; x < width; ++x)
                line[x] = source[width - x];
        }
    });
    return image;
}

} // namespace ilo
