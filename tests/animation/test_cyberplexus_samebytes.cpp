// Cyber Plexus works a link out only over the columns whose nearest point of the link lies
// strictly between its ends: where the nearest point is an end, the end node's own glow is
// brighter than the link's. Against the former drawing, kept here as the reference (every column
// within reach of a link worked out), the pictures are the same bytes, at the render sizes up to
// 1920x1080 and odd small ones, with few and many nodes (many: a smaller working picture
// stretched to the frame), several times and audio levels.

#include <QTest>

#include "animation/fastmath.h"
#include "animation/kinetic/floatfieldframe.h"
#include "animation/kinetic/floatfields.h"
#include "animation/kinetic/pointfields.h"
#include "core/params/settings_3d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using ilo::AudioFrameData;
using ilo::CyberPlexusAnimation;
using ilo::CyberPlexusSettings;

namespace {

namespace before {

namespace floatfield = ilo::kinetic::floatfield;
using floatfield::PlexusLink;

// The pointers are borrowed: the node and link vectors in cyberPlexus() own the memory and must
// outlive the rendering. nodeX and nodeY hold nodeCount values each.
struct PlexusFrame
{
    const float *nodeX;
    const float *nodeY;
    size_t nodeCount;
    const PlexusLink *links;
    size_t linkCount;
    float pulseTurns;
    float pulsePhase;
    float hum;
    float gain;
};

// One row goes through four stages in the same buffer: smallest node exponent, node glow, the
// brighter of that and each link, then the final value. The stages cannot be swapped, as each
// reads what the one before left in out.
void plexusRow(const float *xs, float y, float *out, int width, const PlexusFrame &f)
{
    for (int i = 0; i < width; ++i)
        out[i] = 1e30f;
    for (size_t k = 0; k < f.nodeCount; ++k) {
        const float dy = y - f.nodeY[k];
        const float dy2 = dy * dy;
        const float x0 = f.nodeX[k];
        for (int i = 0; i < width; ++i) {
            const float q = floatfield::plexusNodeExponent(xs[i] - x0, dy2);
            // exp(-q) falls as q grows, so the smallest exponent belongs to the brightest node,
            // and one exponential per pixel is enough however many nodes there are.
            out[i] = out[i] < q ? out[i] : q;
        }
    }
    for (int i = 0; i < width; ++i)
        out[i] = ilo::fastmath::expFast(-out[i]);
    // About 0.424, in the units of xs and y: the margin put around a link when its rows and
    // columns are chosen.
    const float reach = std::sqrt(9.0f / 50.0f);
    for (size_t k = 0; k < f.linkCount; ++k) {
        const PlexusLink l = f.links[k];
        const float ry = y - l.y;
        const float yLow = std::min(l.y, l.y + l.dy) - reach;
        const float yHigh = std::max(l.y, l.y + l.dy) + reach;
        // Written as a negated test so that a NaN coordinate also skips the link.
        if (!(y >= yLow && y <= yHigh))
            continue;
        float xLow = std::min(l.x, l.x + l.dx) - reach;
        float xHigh = std::max(l.x, l.x + l.dx) + reach;
        // A sloping link needs a narrower range than its box. Its line crosses this row at centre,
        // and a perpendicular distance d becomes d * length / |dy| along the row: for dx = dy that
        // is 0.424 * 1.414, about 0.6. A nearly level link would divide by almost zero, so it
        // keeps the box.
        if (std::fabs(l.dy) > 1e-6f) {
            const float centre = l.x + ry * l.dx / l.dy;
            const float half = reach * std::sqrt(l.dx * l.dx + l.dy * l.dy) / std::fabs(l.dy);
            xLow = std::max(xLow, centre - half);
            xHigh = std::min(xHigh, centre + half);
        }
        // Limiting the range first keeps the conversion to int within bounds. At width 1920, xLow
        // = 0 gives floor(960) - 1 = 959; the spare columns on both sides absorb rounding.
        xLow = std::clamp(xLow, -1.0f, 1.0f);
        xHigh = std::clamp(xHigh, -1.0f, 1.0f);
        const int first = std::max(0, int(std::floor((xLow + 0.5f) * float(width))) - 1);
        const int last = std::min(width, int(std::ceil((xHigh + 0.5f) * float(width))) + 2);
        for (int i = first; i < last; ++i) {
            const float value
                = floatfield::plexusLinkValue(l, xs[i] - l.x, ry, f.pulseTurns, f.pulsePhase);
            out[i] = out[i] < value ? value : out[i];
        }
    }
    for (int i = 0; i < width; ++i)
        out[i] = floatfield::plexusValue(out[i], f.hum, f.gain);
}

QImage cyberPlexus(const CyberPlexusSettings &settings, QSize size, double time, double scale,
                   const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const ilo::kinetic::FieldTime ft = ilo::kinetic::fieldTime(settings.speedFactor, time, audio);
    // CyberPlexusAnimation::computeNodes and hum.
    const int n = std::clamp(settings.nodeCount, 1, 128);
    const double f = settings.frequency;
    std::vector<double> nodeXd(static_cast<size_t>(n));
    std::vector<double> nodeYd(static_cast<size_t>(n));
    // Nodes are computed in double and narrowed afterwards, while the links are built from the
    // double values. Building them from the floats could alter low bits and with them the bytes
    // compared.
    for (int i = 0; i < n; ++i) {
        nodeXd[size_t(i)] = 0.7 * std::sin(ft.t * f * (0.8 + 0.2 * i) + 1.5 * i);
        nodeYd[size_t(i)] = 0.7 * std::cos((0.6 + 0.3 * i) * ft.t * f - 1.1 * i);
    }
    const double frameHum = 0.1 * std::sin(2.0 * ft.t * settings.frequency + 0.6 * ft.phase);

    std::vector<float> nodeX(static_cast<size_t>(n));
    std::vector<float> nodeY(static_cast<size_t>(n));
    for (size_t i = 0; i < size_t(n); ++i) {
        nodeX[i] = float(nodeXd[i]);
        nodeY[i] = float(nodeYd[i]);
    }
    const std::vector<PlexusLink> links = floatfield::plexusLinks(nodeXd, nodeYd);
    PlexusFrame frame;
    frame.nodeX = nodeX.data();
    frame.nodeY = nodeY.data();
    frame.nodeCount = size_t(n);
    frame.links = links.data();
    frame.linkCount = links.size();
    // Dividing by kTwoPi turns radians into turns: 10 radians become about 1.59.
    frame.pulseTurns = float(10.0 / ilo::fastmath::kTwoPi);
    frame.pulsePhase
        = ilo::fastmath::turnsOf(-8.0 * ft.t * double(settings.frequency) + ft.phase);
    frame.hum = float(frameHum);
    frame.gain = floatfield::levelGain(settings.amplitude, ft);
    // The cost per pixel is taken as the square of the node count, because links join pairs of
    // nodes: 40 nodes count as 1600, the limit of 128 as 16384.
    const qint64 cost = std::max<qint64>(1, qint64(n) * qint64(n));
    const QSize working = ilo::kinetic::budgetedSize(size, cost, 42000000);
    const QImage image = ilo::kinetic::renderFloatFieldFrame(
        working, scale, settings.lowColor, settings.highColor, ilo::kinetic::Coords::Centred,
        [&frame](const float *xs, float y, float *out, int width) {
            plexusRow(xs, y, out, width, frame);
        });
    return ilo::kinetic::stretchTo(image, size);
}

} // namespace before

AudioFrameData levels(double low, double mid, double high)
{
    AudioFrameData audio;
    audio.low = low;
    audio.mid = mid;
    audio.high = high;
    return audio;
}

CyberPlexusSettings withNodes(int nodes, float frequency, float amplitude)
{
    CyberPlexusSettings settings;
    settings.nodeCount = nodes;
    settings.frequency = frequency;
    settings.amplitude = amplitude;
    return settings;
}

} // namespace


class TestCyberPlexusSameBytes : public QObject
{
    Q_OBJECT

private slots:
    void sameAsBefore_data();
    void sameAsBefore();
};

void TestCyberPlexusSameBytes::sameAsBefore_data()
{
    QTest::addColumn<CyberPlexusSettings>("settings");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("time");
    QTest::addColumn<AudioFrameData>("audio");

    const struct {
        const char *name;
        CyberPlexusSettings settings;
    } kinds[] = {
        {"default", CyberPlexusSettings()},
        {"one node", withNodes(1, 1.0f, 1.0f)},
        {"nine nodes", withNodes(9, 2.5f, 3.0f)},
        {"many nodes", withNodes(40, 0.7f, 1.0f)},
    };
    const double times[] = {0.0, 3.7, 1000.0, 12345.6};
    const QSize sizes[] = {{1920, 1080}, {1280, 720}, {640, 481}, {333, 97}, {17, 9}};
    const AudioFrameData audios[] = {levels(0.0, 0.0, 0.0), levels(0.4, 0.3, 0.2),
                                     levels(1.0, 0.9, 1.0)};
    for (const auto &kind : kinds) {
        for (const QSize size : sizes) {
            // The audio levels take turns instead of multiplying the rows: the four times get sets
            // 0, 1, 2 and 0. That makes 4 kinds * 5 sizes * 4 times = 80 rows.
            int index = 0;
            for (const double time : times) {
                QTest::addRow("%s %dx%d t=%g audio %d", kind.name, size.width(), size.height(),
                              time, index % 3)
                        << kind.settings << size << time << audios[index % 3];
                ++index;
            }
        }
    }
}

void TestCyberPlexusSameBytes::sameAsBefore()
{
    QFETCH(CyberPlexusSettings, settings);
    QFETCH(QSize, size);
    QFETCH(double, time);
    QFETCH(AudioFrameData, audio);

    CyberPlexusAnimation animation(settings);
    const QImage now = animation.renderFrame(size, time, 1.0, audio);
    const QImage former = before::cyberPlexus(settings, size, time, 1.0, audio);
    // Size and format must agree before the rows are compared, since both pictures are read with
    // the width and height of the first. A failed QCOMPARE leaves the function.
    QCOMPARE(now.size(), former.size());
    QCOMPARE(now.format(), former.format());
    for (int y = 0; y < now.height(); ++y) {
        // Compares width * 4 bytes, not the full scan line, so any padding at a row's end is left
        // out.
        if (std::memcmp(now.constScanLine(y), former.constScanLine(y),
                        size_t(now.width()) * sizeof(QRgb))
            != 0) {
            const auto *a = reinterpret_cast<const QRgb *>(now.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(former.constScanLine(y));
            int x = 0;
            // Needs no bound: memcmp has found a difference in this row, so the loop stops before
            // its end.
            while (a[x] == b[x])
                ++x;
            QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 now, %4 before")
                                 .arg(x)
                                 .arg(y)
                                 .arg(a[x], 8, 16, QLatin1Char('0'))
                                 .arg(b[x], 8, 16, QLatin1Char('0'))));
        }
    }
}

QTEST_GUILESS_MAIN(TestCyberPlexusSameBytes)
#include "test_cyberplexus_samebytes.moc"
