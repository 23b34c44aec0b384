/*
 * Evaluates fields shaped by moving points in two stages. A compute method places the points for
 * one scene time and stores them in member vectors; a const eval method then reads those vectors
 * for one position and returns a level clamped to [0, 1]. The compute method has to run first for
 * every new time or phase, because eval takes whatever the vectors hold. The firefly picture runs
 * the same first stage, but replaces the per-position sum with row and column tables, paints a
 * working-size image in parallel and stretches it to the requested size.
 */
#include "pointfields.h"

#include <limits>

#include <QtMath>

namespace ilo {

using kinetic::FieldTime;

namespace {

// Goes to kinetic::budgetedSize along with the fly count, as the inner loop of renderFrame runs
// once per fly and pixel.
constexpr qint64 kFireflyBudget = 48000000;

} // namespace

// ---- Crystallize ---------------------------------------------------------------------------

CrystallizeAnimation::CrystallizeAnimation(const CrystallizeSettings &settings)
    : m_settings(settings)
{
}

// Positions depend only on t, the frequency and the index, so times can be asked for in any order.
// At t = 0 seed 0 sits at (0, 0.85) and seed 1 near (0.73, -0.11).
void CrystallizeAnimation::computeSeedPositions(double t)
{
    // At least one seed is needed for evalCrystallize to find a real nearest distance; the upper
    // limit bounds its loop over all seeds.
    const int n = std::clamp(m_settings.seedCount, 1, 4096);
    const double a = 0.18 * t * double(m_settings.frequency);
    const double b = 0.13 * t * double(m_settings.frequency);
    m_seedX.resize(n);
    m_seedY.resize(n);
    for (int i = 0; i < n; ++i) {
        m_seedX[i] = 0.85 * std::sin(2.1 * i + a);
        m_seedY[i] = 0.85 * std::cos(1.7 * i + b);
    }
}

double CrystallizeAnimation::evalCrystallize(double x, double y, double t, double phase,
                                             double gain) const
{
    // With a single seed d2 keeps this huge value, so the edge term below vanishes and no border
    // is drawn.
    double d1 = 1e18;
    double d2 = 1e18;
    for (size_t i = 0; i < m_seedX.size(); ++i) {
        const double dx = x - m_seedX[i];
        const double dy = y - m_seedY[i];
        const double d = dx * dx + dy * dy;
        if (d < d1) {
            // The old nearest distance moves to second place before d1 is overwritten; the other
            // order would lose it.
            d2 = d1;
            d1 = d;
        } else if (d < d2) {
            d2 = d;
        }
    }
    const double f1 = std::sqrt(d1);
    const double f2 = std::sqrt(d2);
    // The edge is 1 where the two nearest seeds are equally far and drops quickly: a difference of
    // 0.1 gives exp(-2), about 0.14.
    const double edge = std::exp(-(f2 - f1) * (f2 - f1) / 0.005);
    // Turns negative further than 1.414 from the nearest seed; the final clamp absorbs that.
    const double fall = 1.0 - f1 / 1.414;
    const double ring
        = 0.5 + 0.5 * std::sin(8.0 * M_PI * double(m_settings.frequency) * f1 - 2.5 * t + phase);
    return std::clamp((0.2 * ring * fall + 0.6 * edge + 0.2 * fall) * double(m_settings.amplitude)
                          * gain,
                      0.0, 1.0);
}


// ---- Cyber Plexus --------------------------------------------------------------------------

CyberPlexusAnimation::CyberPlexusAnimation(const CyberPlexusSettings &settings)
    : m_settings(settings)
{
}

void CyberPlexusAnimation::computeNodes(double t)
{
    // The upper limit must not exceed the size of nodeQs in evalWithHum, which is indexed by node
    // without a check.
    const int n = std::clamp(m_settings.nodeCount, 1, 128);
    const double f = m_settings.frequency;
    m_nodeX.resize(n);
    m_nodeY.resize(n);
    for (int i = 0; i < n; ++i) {
        m_nodeX[i] = 0.7 * std::sin(t * f * (0.8 + 0.2 * i) + 1.5 * i);
        m_nodeY[i] = 0.7 * std::cos((0.6 + 0.3 * i) * t * f - 1.1 * i);
    }
}

double CyberPlexusAnimation::evalCyberPlexus(double x, double y, double t, double phase,
                                             double gain) const
{
    return evalWithHum(x, y, t, phase, gain, hum(t, phase));
}

double CyberPlexusAnimation::hum(double t, double phase) const
{
    // Stays within ±0.1 and does not depend on the position, so one value serves a whole frame.
    return 0.1 * std::sin(2.0 * t * m_settings.frequency + 0.6 * phase);
}

double CyberPlexusAnimation::evalWithHum(double x, double y, double t, double phase, double gain,
                                         double hum) const
{
    const double f = m_settings.frequency;
    const size_t n = m_nodeX.size();
    const auto nodeQ = [&](size_t i) {
        const double xi = m_nodeX[i];
        const double yi = m_nodeY[i];
        return ((x - xi) * (x - xi) + (y - yi) * (y - yi)) / 0.05;
    };
    // The exponent of the glow of link (i, j) and its position s along the link.
    const auto linkQ = [&](size_t i, size_t j, double &s) {
        const double xi = m_nodeX[i];
        const double yi = m_nodeY[i];
        const double dx = m_nodeX[j] - xi;
        const double dy = m_nodeY[j] - yi;
        // The small term keeps the division finite when two nodes coincide; s is then 0 and the
        // link shrinks to node i.
        const double length2 = dx * dx + dy * dy + 1e-9;
        // Clamping s measures the distance to the segment between the nodes, not to the endless
        // line through them.
        s = std::clamp(((x - xi) * dx + (y - yi) * dy) / length2, 0.0, 1.0);
        const double ex = x - (xi + s * dx);
        const double ey = y - (yi + s * dy);
        return (ex * ex + ey * ey) / 0.02;
    };

    // The brightest glow wins. A glow exp(-q) (a link's also times a pulse <= 1 and 0.8) cannot
    // beat `best` once q passes -ln(best), so such terms are not evaluated; the bound keeps a
    // margin far above the rounding of exp and log, so the result is the same as evaluating all
    // (the maximum does not depend on the order). The nearest node and link go first, as they
    // usually win.
    double best = 0.0;
    double nodeLimit = std::numeric_limits<double>::infinity();
    double linkLimit = nodeLimit;
    const auto offer = [&](double value) {
        if (value > best) {
            best = value;
            // For best = 0.5 the node limit is about 0.693 and the link limit about 0.470, since
            // 0.8 × exp(-0.470) is again 0.5.
            nodeLimit = -std::log(best) * (1.0 + 1e-9) + 1e-9;
            // Subtracting slightly less than 0.22314 leaves the limit slightly high, so rounding
            // can only cause an extra evaluation. Once best passes about 0.8 the limit is negative
            // and every remaining link is skipped.
            linkLimit = nodeLimit - 0.2231; // ln 0.8 = -0.22314...
        }
    };
    const auto offerLink = [&](double q, double s) {
        const double glow = std::exp(-q);
        // Even a full pulse could not win here, so the sine is saved.
        if (glow * 0.8 <= best)
            return;
        const double pulse = 0.5 + 0.5 * std::sin(10.0 * s - 8.0 * t * f + phase);
        offer(glow * pulse * 0.8);
    };

    // Exponents of every node and (for the usual small counts) every link, worked out once.
    constexpr size_t kStoredLinks = 66; // 12 nodes
    double nodeQs[128];
    double linkQs[kStoredLinks];
    double linkSs[kStoredLinks];
    // 12 nodes give 66 links, which just fit; 13 give 78, and the second pass then works out their
    // exponents again.
    const size_t links = n * (n - 1) / 2;
    const bool stored = links <= kStoredLinks;

    size_t nearestNode = 0;
    double nearestNodeQ = std::numeric_limits<double>::infinity();
    // One past the last link number, meaning that none was found, as with a single node.
    size_t nearestLink = links;
    double nearestLinkQ = std::numeric_limits<double>::infinity();
    double nearestLinkS = 0.0;
    // k numbers the links in the order (0,1), (0,2) and so on. The second pass must walk them in
    // the same order, as nearestLink and the stored arrays are indexed by k.
    for (size_t i = 0, k = 0; i < n; ++i) {
        nodeQs[i] = nodeQ(i);
        if (nodeQs[i] < nearestNodeQ) {
            nearestNodeQ = nodeQs[i];
            nearestNode = i;
        }
        for (size_t j = i + 1; j < n; ++j, ++k) {
            double linkS;
            const double q = linkQ(i, j, linkS);
            if (stored) {
                linkQs[k] = q;
                linkSs[k] = linkS;
            }
            if (q < nearestLinkQ) {
                nearestLinkQ = q;
                nearestLink = k;
                nearestLinkS = linkS;
            }
        }
    }
    if (nearestNodeQ < std::numeric_limits<double>::infinity())
        offer(std::exp(-nearestNodeQ));
    if (nearestLink < links)
        offerLink(nearestLinkQ, nearestLinkS);

    for (size_t i = 0, k = 0; i < n; ++i) {
        if (i != nearestNode && !(nodeQs[i] > nodeLimit))
            offer(std::exp(-nodeQs[i]));
        for (size_t j = i + 1; j < n; ++j, ++k) {
            if (k == nearestLink)
                continue;
            double linkS;
            const double q = stored ? (linkS = linkSs[k], linkQs[k]) : linkQ(i, j, linkS);
            if (!(q > linkLimit))
                offerLink(q, linkS);
        }
    }
    // Added after the search, because the limits hold only for the bare maximum; the clamp catches
    // a negative sum.
    best += hum;
    return std::clamp(best * double(m_settings.amplitude) * gain, 0.0, 1.0);
}

// ---- Firefly -------------------------------------------------------------------------------

FireflyAnimation::FireflyAnimation(const FireflySettings &settings) : m_settings(settings) {}

void FireflyAnimation::computeFireflies(double t, double phase)
{
    const int n = std::clamp(m_settings.count, 1, 512);
    const double f = m_settings.frequency;
    const double tau = t + 0.07 * phase;
    m_flyX.resize(n);
    m_flyY.resize(n);
    m_flyBrightness.resize(n);
    for (int i = 0; i < n; ++i) {
        m_flyX[i] = 0.9 * std::sin(2.39996 * i + (0.6 + 0.07 * i) * tau * f);
        m_flyY[i] = 0.9 * std::cos(1.61803 * i + (0.5 + 0.05 * i) * tau * f);
        // Brightness stays in [0, 1]. The phase enters here in full, while the paths take only
        // 0.07 of it through tau.
        m_flyBrightness[i] = 0.5 * std::sin(1.1 * i + (1.8 + 0.4 * i) * t * f + phase) + 0.5;
    }
}

// Glows add up instead of the brightest winning, so overlapping flies saturate at the clamp.
// renderFrame holds the same formula split into factors, so a change to the falloff belongs in
// both.
double FireflyAnimation::evalFirefly(double x, double y, double gain) const
{
    double sum = 0.0;
    for (size_t i = 0; i < m_flyX.size(); ++i) {
        const double dx = x - m_flyX[i];
        const double dy = y - m_flyY[i];
        sum += std::exp(-(dx * dx + dy * dy) / 0.06) * m_flyBrightness[i];
    }
    return std::clamp(double(m_settings.amplitude) * sum * gain, 0.0, 1.0);
}

QImage FireflyAnimation::renderFrame(QSize size, double time, double scale,
                                     const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // Fills the fly vectors before the parallel section, whose workers only read them.
    computeFireflies(ft.t, ft.phase);
    const size_t n = m_flyX.size();
    const QSize working = kinetic::budgetedSize(size, qint64(n), kFireflyBudget);
    const int width = working.width();
    const int height = working.height();

    // A glow is exp(-dx²/0.06) × exp(-dy²/0.06): one table of the column factors per fly, and
    // the row factors once per row, instead of an exp per fly and pixel.
    std::vector<double> columnGlow(n * size_t(width));
    for (size_t i = 0; i < n; ++i) {
        for (int x = 0; x < width; ++x) {
            // The picture spans -0.5 up to just under 0.5 while flies roam to ±0.9, so some are
            // outside it and add only their glow.
            const double dx = (double(x) / double(width) - 0.5) - m_flyX[i];
            columnGlow[i * size_t(width) + size_t(x)] = std::exp(-(dx * dx) / 0.06);
        }
    }

    QImage image(working, QImage::Format_ARGB32_Premultiplied);
    // Fetched once before the workers start, since a non-const bits() call may detach the image.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const kinetic::ShadeTable shade(m_settings.lowColor, m_settings.highColor);
    const double amplitude = m_settings.amplitude;
    parallelRows(height, [&](int begin, int end) {
        std::vector<double> rowGlow(n);
        for (int y = begin; y < end; ++y) {
            const double ny = double(y) / double(height) - 0.5;
            for (size_t i = 0; i < n; ++i) {
                const double dy = ny - m_flyY[i];
                // Brightness is folded into the row factor, which leaves one multiplication per
                // fly in the pixel loop.
                rowGlow[i] = std::exp(-(dy * dy) / 0.06) * m_flyBrightness[i];
            }
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            for (int x = 0; x < width; ++x) {
                double sum = 0.0;
                for (size_t i = 0; i < n; ++i)
                    sum += columnGlow[i * size_t(width) + size_t(x)] * rowGlow[i];
                line[x] = shade[kinetic::levelOf(std::clamp(amplitude * sum * ft.gain, 0.0, 1.0),
                                                 scale)];
            }
        }
    });
    return kinetic::stretchTo(image, size);
}


} // namespace ilo
