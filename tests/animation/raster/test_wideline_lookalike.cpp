// The wire-frame types (twist ripple, torus) draw thousands of short wide lines straight into the
// pixels instead of through QPainter. Single lines of the wide-line painter are checked against
// QPainter itself (same pixels); the whole pictures (drawn with the strip line painter) against
// the former drawing code, kept here as the reference: per frame the mean absolute difference per
// channel stays within 2 levels and at least 99.5 % of the pixels are within 12 levels on every
// channel, at three sizes, several times, with and without audio levels, and at 1920 x 1080 and
// 3840 x 2160 at two moments.

#include <QTest>

#include "animation/organic/hoopringtorusanimations.h"
#include "animation/organic/organiccolor.h"
#include "animation/raster/plusstroker.h"
#include "animation/organic/vortexrippleanimations.h"
#include "animation/raster/parallelrows.h"
#include "animation/raster/wideline.h"
#include "core/core.h"
#include "lookalike.h"
#include "pooldrawing.h"
#include "randomlines.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <functional>
#include <vector>

using namespace ilo;

using Renderer = std::function<QImage(QSize, double, double, const AudioFrameData &)>;

using namespace lookalike;
using namespace randomlines;

// ---------------------------------------------------------------------------------------------
// The twist ripple as it was drawn before: every line through QPainter.

namespace oldtwist {

using namespace organic;

// Paints the gradient, then walks a grid over a twisted tube, u around it and v along it. A cell's
// three corners go through surface, Core::rotatePoint and project, and the cell draws the two
// edges that leave its first corner. The neighbouring cells supply the other edges. The last u
// column ends at a full turn and so closes the tube, while the ring at v_max is not drawn.
QImage render(const TwistRippleSettings &s, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    // Caps the work at 500 x 500 cells, which is 500,000 lines for one frame.
    constexpr int kMaxSteps = 500;
    QImage image = newFrame(size);
    // The gradient is blended over these pixels, so a see-through backdrop colour needs them
    // cleared first. QImage::fill does nothing on a null image, which is why the null test can
    // come after it.
    image.fill(Qt::transparent);
    if (image.isNull())
        return image;
    const int width = image.width();
    const int height = image.height();

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const double T = s.animationSpeed * time;
    // Low levels raise the wave: at low 0.7, B is 2.4 and the amplitude A grows from 20 to 48.
    const double B = 1.0 + 2.0 * audio.low;
    const double R = 1.0 + 3.0 * audio.high;
    const int L = lightenAmount(120.0, audio.high);
    const double A = 20.0 * B;
    const double ax = 0.1 * T, ay = 0.05 * T, az = 0.02 * T;
    // The fixed z of 0.5 tilts the light out of the picture plane. The length before normalizing
    // is about 1.118 at every angle, so there is no zero vector to divide by.
    const QVector3D light =
            QVector3D(float(std::cos(s.lightSpeed * T)), float(std::sin(s.lightSpeed * T)), 0.5f)
                    .normalized();
    const double H = timeHue(time);

    QLinearGradient background(image.rect().topLeft(), image.rect().bottomRight());
    background.setColorAt(0.0, s.bgColor1);
    background.setColorAt(1.0, s.bgColor2);
    painter.fillRect(image.rect(), background);

    // The drawing is laid out for a picture 500 units high. At 720 rows a unit is 1.44 pixels, and
    // the pen widens with it.
    float unit = float(height) / 500.0f;
    if (!(unit > 0.0f))
        unit = 1.0f;
    painter.save();
    // The move comes before the scale so that the shift stays in pixels. In the other order the
    // centre would be multiplied by unit and land elsewhere.
    painter.translate(width / 2.0, height / 2.0);
    painter.scale(unit, unit);

    QPen pen;
    // The floor of 1.0 matters for a pen width of 0, which QPen treats as cosmetic: one pixel wide
    // whatever the scale. With the floor such a pen is one unit wide, 1.44 pixels at 720 rows.
    pen.setWidthF(std::max(1.0, (1.0 + audio.low) * s.penWidth));

    // Only the upper end is limited here. Zero or negative counts reach the test below, which
    // keeps them out of the divisions and leaves just the backdrop.
    const int uSteps = std::min(s.uSteps, kMaxSteps);
    const int vSteps = std::min(s.vSteps, kMaxSteps);
    if (uSteps > 0 && vSteps > 0) {
        const double du = 2.0 * M_PI / uSteps;
        const double dv = (s.v_max - s.v_min) / vSteps;
        const double W = s.twistSpeed * R;
        // The cosine keeps this factor between -1 and 1, so the tube winds and unwinds instead of
        // twisting ever tighter. It does not depend on the cell and is worked out once per frame.
        const double twistWave = std::cos(T * W);
        auto twist = [&](double v) { return twistWave * (s.twist_factor * v); };
        // A circle of fixed radius turned by tw, with v and a wave running around u as its depth.
        // The caller passes the twist in because two corners of a cell share the same v.
        auto surface = [&](double u, double v, double tw) {
            return QVector3D(float(s.radius * std::cos(u + tw)), float(s.radius * std::sin(u + tw)),
                             float(A * std::sin(s.frequency * u + T) + v));
        };
        const double camera = s.base_camera_distance;
        // Perspective division. At a camera distance of 400, a point at z 100 shrinks by 0.8 and
        // one at z -100 grows by 1.33. Points level with the camera or behind it return false and
        // leave out untouched, as the division would fail or mirror them.
        auto project = [&](const QVector3D &p, QPointF &out) {
            if (camera + p.z() <= 0.0)
                return false;
            const double f = camera / (camera + p.z());
            out = QPointF(s.projection_scale * p.x() * f, s.projection_scale * p.y() * f);
            return true;
        };
        // One hue for the whole frame. With T at 50 the first step gives 500 % 360 = 140, and a
        // mid level of 0.4 adds 72 to make 212. The remainder keeps the sign of a negative T, so
        // -30 is turned into 330 at the end.
        const int dynamicHueBase = [&] {
            int hue = toIntSafe(10.0 * T) % 360;
            if (audio.mid > 0.05)
                hue = (toIntSafe(180.0 * audio.mid) % 360 + hue) % 360;
            return hue < 0 ? hue + 360 : hue;
        }();

        for (int i = 0; i < uSteps; ++i) {
            const double ua = i * du, ub = (i + 1) * du;
            for (int j = 0; j < vSteps; ++j) {
                const double va = s.v_min + j * dv, vb = va + dv;
                const double twa = twist(va), twb = twist(vb);
                const QVector3D q00 = Core::rotatePoint(surface(ua, va, twa), ax, ay, az);
                const QVector3D q10 = Core::rotatePoint(surface(ub, va, twa), ax, ay, az);
                const QVector3D q01 = Core::rotatePoint(surface(ua, vb, twb), ax, ay, az);
                QPointF p00, p10, p01;
                // One corner without a projection drops both lines of the cell, even when the
                // other two corners are visible. The colour also needs all three corners.
                if (!project(q00, p00) || !project(q10, p10) || !project(q01, p01))
                    continue;
                // The two edges span the cell, so their cross product stands upright on it. If the
                // edges coincide, normalized() returns a zero vector and the cell simply gets no
                // light.
                const QVector3D normal = QVector3D::crossProduct(q10 - q00, q01 - q00).normalized();
                const double diffuse = std::max(0.0f, QVector3D::dotProduct(normal, light));
                QColor colour;
                if (s.useDynamicCellColor) {
                    // The brightness runs from 55 unlit to 255 fully lit, for example 155 at a
                    // diffuse value of 0.5, so cells turned away from the light stay visible.
                    colour = QColor::fromHsv(dynamicHueBase, 200,
                                             std::clamp(toIntSafe(200.0 * diffuse) + 55, 0, 255), 255);
                } else {
                    colour = applyMidHue(mixColor(s.cellColor2, s.cellColor1, diffuse), audio.mid, H);
                }
                colour = applyHighLight(colour, audio.high, L);
                // QPainter keeps its own copy of the pen, so a new colour takes effect only
                // through the setPen that follows.
                pen.setColor(withAlphaF(colour, scale));
                painter.setPen(pen);
                // The lines are painted one by one, in cell order. Where translucent lines cross
                // or meet they are blended more than once, so both the order and the separate
                // calls shape the picture.
                painter.drawLine(p00, p10);
                painter.drawLine(p00, p01);
            }
        }
    }
    painter.restore();
    return image;
}

} // namespace oldtwist

// ---------------------------------------------------------------------------------------------
// The torus as it was drawn before: every line through QPainter.

namespace oldtorus {

using namespace organic;

// Follows the same path as the twist ripple, with a surface closed in both directions: the last
// step of u and of v meets the first, so two edges per cell draw the entire net. The size, tilt
// and camera distance swing with time instead of growing with it.
QImage render(const TorusSettings &s, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    constexpr int kMaxSteps = 500;
    QImage image = newFrame(size);
    image.fill(Qt::transparent);
    if (image.isNull())
        return image;
    const int w = image.width();
    const int h = image.height();
    const double L = audio.low, M = audio.mid, Hh = audio.high;

    const double T = s.animationSpeed * time;
    // The swings below use T divided by 2, 3, 4 and 5. With steady settings and sound, the radii,
    // tilt and camera distance together repeat only after T has grown by 120 pi.
    const double R = s.baseMajorRadius + s.majorRadiusAmplitude * std::sin(T / 2.0);
    const double rho = (s.baseTubeRadius + s.tubeRadiusAmplitude * std::cos(T / 3.0)) * (1.0 + 0.8 * L);
    const double ax = s.dynamicAngleXFactor * std::sin(T / 2.0);
    const double ay = s.dynamicAngleYFactor * std::cos(T / 3.0);
    const double az = s.dynamicAngleZFactor * std::sin(T / 4.0);
    const double D = s.baseCameraDistance + s.cameraDistanceAmplitude * std::sin(T / 5.0);
    const double hue = timeHue(time);
    const double lightAngle = s.lightAngleSpeed * T * (1.0 + 4.0 * Hh);
    const QVector3D light =
            QVector3D(float(std::cos(lightAngle)), float(std::sin(lightAngle)), 0.5f).normalized();

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient background(QPointF(0, 0), QPointF(std::max(0, w - 1), std::max(0, h - 1)));
    background.setColorAt(0.0, s.bgColor1);
    background.setColorAt(1.0, s.bgColor2);
    painter.fillRect(image.rect(), background);

    painter.save();
    painter.translate(w / 2.0, h / 2.0);
    // This layout is 400 units high, so 720 rows give a scale of 1.8.
    float k = float(h) / 400.0f;
    if (!(k > 0.0f))
        k = 1.0f;
    // Low levels enlarge the whole figure: at low 0.7 the factor is 1.21, making 1.8 into about
    // 2.18. The pen is scaled along with it, on top of its own growth below.
    const double viewScale = k * (1.0 + 0.3 * L);
    painter.scale(viewScale, viewScale);

    QPen pen;
    pen.setWidthF(std::max(1.0, (1.0 + 0.5 * L) * s.penWidth));

    const int uSteps = std::min(s.uSteps, kMaxSteps);
    const int vSteps = std::min(s.vSteps, kMaxSteps);
    if (uSteps > 0 && vSteps > 0) {
        const double du = 2.0 * M_PI / uSteps;
        const double dv = 2.0 * M_PI / vSteps;
        // The surface is computed in float although the radii were worked out in double. Changing
        // the precision would shift the rounding of the points in the reference.
        const float fR = float(R), fRho = float(rho);
        auto surface = [&](double u, double v) {
            const float ring = fR + fRho * std::cos(float(v));
            return QVector3D(ring * std::cos(float(u)), ring * std::sin(float(u)),
                             fRho * std::sin(float(v)));
        };
        // Works as in the twist ripple, except that D changes with time, so which points count as
        // behind the camera can change from frame to frame.
        auto project = [&](const QVector3D &p, QPointF &out) {
            if (D + p.z() <= 0.0)
                return false;
            const double f = D / (D + p.z());
            out = QPointF(s.projectionScale * p.x() * f, s.projectionScale * p.y() * f);
            return true;
        };
        const QColor c1 = s.lineColor1, c2 = s.lineColor2;
        const int highAmount = lightenAmount(100.0, Hh);

        for (int i = 0; i < uSteps; ++i) {
            const double ua = i * du, ub = (i + 1) * du;
            const QVector3D tubeCentre(float(R * std::cos(ua)), float(R * std::sin(ua)), 0.0f);
            for (int j = 0; j < vSteps; ++j) {
                const double va = j * dv, vb = (j + 1) * dv;
                const QVector3D a = Core::rotatePoint(surface(ua, va), ax, ay, az);
                const QVector3D b = Core::rotatePoint(surface(ub, va), ax, ay, az);
                const QVector3D c = Core::rotatePoint(surface(ua, vb), ax, ay, az);
                QPointF pa, pb, pc;
                if (!project(a, pa) || !project(b, pb) || !project(c, pc))
                    continue;
                const QVector3D normal = (a - tubeCentre).normalized();
                const float intensity = std::max(0.0f, QVector3D::dotProduct(normal, light));
                // Rounding can push the product of two unit vectors slightly above 1. The clamp
                // keeps the mix between the two line colours.
                const float tt = std::clamp(intensity, 0.0f, 1.0f);
                // Mixes one channel and cuts off the fraction: 40 to 200 at 0.5 gives 120. It
                // works as well when high is the smaller value, since the difference is then
                // negative.
                auto channel = [tt](int low, int high) {
                    return int(float(low) + tt * float(high - low));
                };
                QColor colour(channel(c2.red(), c1.red()), channel(c2.green(), c1.green()),
                              channel(c2.blue(), c1.blue()), 255);
                // The mid hue is applied before the highlight, and the fade last, so the opacity
                // is set on the finished colour.
                colour = applyMidHue(colour, M, hue);
                colour = applyHighLight(colour, Hh, highAmount);
                pen.setColor(withAlphaF(colour, scale));
                painter.setPen(pen);
                painter.drawLine(pa, pb);
                painter.drawLine(pa, pc);
            }
        }
    }
    painter.restore();
    return image;
}

} // namespace oldtorus

// Qt Test pairs each slot with the _data slot of the same name, which fills its rows. The
// single-line checks ask for identical pixels, while the checks of the animation types allow the
// tolerance of looksAlike.
class TestWideLineLookalike : public QObject
{
    Q_OBJECT

private slots:
    void linesMatchQPainter_data();
    void linesMatchQPainter();
    void bandsMatchWholePicture();
    void acceptsOnlyWhatItDrawsAlike_data();
    void acceptsOnlyWhatItDrawsAlike();
    void typesLookAlike_data();
    void typesLookAlike();
    void typesSameOnAnyNumberOfBands();
};

void TestWideLineLookalike::linesMatchQPainter_data()
{
    // The values of a row are streamed in column order, and their types must match these exactly.
    // QFETCH later finds them by these names.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("squareCap");
    QTest::addColumn<bool>("opaqueBackground");
    QTest::addColumn<QSize>("size");

    // The pixel widths in the row names are pen width times scale: 2.8 x 1.44 is about 4.03 here,
    // and 2.4 x 0.96 is about 2.3 in the next row.
    QTest::newRow("any angle, 4 px") << "any" << 2.8 << 1.44 << true << true << QSize(320, 181);
    QTest::newRow("any angle, 2.3 px") << "any" << 2.4 << 0.96 << true << true << QSize(200, 150);
    QTest::newRow("any angle, wide") << "any" << 9.5 << 1.3 << true << false << QSize(257, 200);
    QTest::newRow("any angle, flat caps") << "any" << 3.0 << 1.1 << false << true << QSize(240, 160);
    QTest::newRow("level") << "level" << 2.8 << 1.44 << true << true << QSize(300, 200);
    QTest::newRow("upright") << "upright" << 2.8 << 1.44 << true << true << QSize(300, 200);
    QTest::newRow("diagonal") << "diagonal" << 3.3 << 1.0 << true << true << QSize(301, 199);
    QTest::newRow("long, off the picture") << "long" << 2.5 << 1.2 << true << true << QSize(320, 240);
    QTest::newRow("tiny") << "tiny" << 2.8 << 1.44 << true << true << QSize(160, 120);
    QTest::newRow("dots") << "dots" << 2.8 << 1.44 << true << true << QSize(160, 120);
    QTest::newRow("translucent") << "translucent" << 2.8 << 1.44 << true << false << QSize(240, 180);
}

void TestWideLineLookalike::linesMatchQPainter()
{
    QFETCH(QString, kind);
    QFETCH(double, penWidth);
    QFETCH(double, scale);
    QFETCH(bool, squareCap);
    QFETCH(bool, opaqueBackground);
    QFETCH(QSize, size);

    // Both painters get this one list, so a difference can only come from how the lines are drawn
    // and not from what is drawn.
    const std::vector<TestLine> lines = randomLines(kind, size, scale, 600, 4242u);
    const QImage expected =
            drawnByQPainter(lines, size, scale, penWidth, squareCap, opaqueBackground);

    QImage actual = busyPicture(size, opaqueBackground);
    const QTransform transform = centredScale(size, scale);
    // Run before the painter is built: a row whose transform or width is refused fails here
    // instead of comparing pixels the painter makes no promise about.
    QVERIFY(WideLinePainter::accepts(transform, penWidth));
    WideLinePainter painter(actual, transform, penWidth, squareCap);
    // The lines overlap, so they are drawn in list order. The picture is compared while the
    // painter still exists, so each line has to be in the pixels by then.
    for (const TestLine &line : lines)
        painter.drawLine(line.line, PlusStroker::premultipliedOf(line.colour));

    const Likeness l = likeness(actual, expected);
    // No tolerance here: a single channel off by one level fails the row.
    QVERIFY2(l.largest == 0, describe(l).constData());
}

void TestWideLineLookalike::bandsMatchWholePicture()
{
    // The namespace has to be spelled out. Inside the class the plain name finds this slot first,
    // not the shared template.
    randomlines::bandsMatchWholePicture<WideLinePainter>();
}

void TestWideLineLookalike::acceptsOnlyWhatItDrawsAlike_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<bool>("accepted");

    // Moving and even scaling are fine as long as the scaled pen is wide enough: 2.0 x 1.5 is 3
    // pixels.
    QTest::newRow("moved and scaled") << QTransform().translate(5, 7).scale(1.5, 1.5) << 2.0 << true;
    QTest::newRow("untransformed") << QTransform() << 1.5 << true;
    // The scaled width decides, not the given one: 2.4 x 0.4 is 0.96 pixels, which is refused.
    QTest::newRow("hairline once scaled") << QTransform().scale(0.4, 0.4) << 2.4 << false;
    QTest::newRow("uneven scale") << QTransform().scale(1.0, 2.0) << 3.0 << false;
    QTest::newRow("rotated") << QTransform().rotate(30) << 3.0 << false;
    // Exactly one pixel is refused too, while 1.5 pixels above is accepted, so the limit lies
    // between them.
    QTest::newRow("one pixel") << QTransform() << 1.0 << false;
}

void TestWideLineLookalike::acceptsOnlyWhatItDrawsAlike()
{
    QFETCH(QTransform, transform);
    QFETCH(double, penWidth);
    QFETCH(bool, accepted);
    QCOMPARE(WideLinePainter::accepts(transform, penWidth), accepted);
}

void TestWideLineLookalike::typesLookAlike_data()
{
    QTest::addColumn<Renderer>("former");
    QTest::addColumn<Renderer>("current");

    // The settings are captured by value, so a row keeps its own copy when the variable is changed
    // for the next row. The inner lambda may capture by reference because its picture is returned
    // before the call ends.
    const auto twistCase = [](const TwistRippleSettings &s) {
        // The closures are wrapped in Renderer explicitly. make_pair would otherwise keep their
        // own types, which do not match the column type.
        return std::make_pair(
                Renderer([s](QSize size, double t, double scale, const AudioFrameData &a) {
                    return pooldrawing::onPoolThread(
                            [&] { return oldtwist::render(s, size, t, scale, a); });
                }),
                Renderer([s](QSize size, double t, double scale, const AudioFrameData &a) {
                    // A new animation is built for each frame, so nothing carries over from one
                    // size or moment to the next.
                    return TwistRippleAnimation(s).renderFrame(size, t, scale, a);
                }));
    };
    TwistRippleSettings twist;
    const auto defaults = twistCase(twist);
    QTest::newRow("twist ripple") << defaults.first << defaults.second;
    // Takes the branch that mixes the two cell colours, which the default row need not reach.
    twist.useDynamicCellColor = false;
    twist.penWidth = 5;
    twist.uSteps = 120;
    const auto fixedColours = twistCase(twist);
    QTest::newRow("twist ripple, cell colours, wide pen")
            << fixedColours.first << fixedColours.second;
    // Starts again from the defaults so that the changes of the row before do not leak into this
    // one.
    twist = TwistRippleSettings();
    twist.penWidth = 0;
    // An alpha of 120 leaves the backdrop translucent, so the comparison covers blending onto
    // pixels that are not opaque.
    twist.bgColor2 = QColor(200, 40, 90, 120);
    const auto thin = twistCase(twist);
    QTest::newRow("twist ripple, thinnest pen, see-through backdrop") << thin.first << thin.second;

    const auto torusCase = [](const TorusSettings &s) {
        return std::make_pair(
                Renderer([s](QSize size, double t, double scale, const AudioFrameData &a) {
                    return pooldrawing::onPoolThread(
                            [&] { return oldtorus::render(s, size, t, scale, a); });
                }),
                Renderer([s](QSize size, double t, double scale, const AudioFrameData &a) {
                    return TorusAnimation(s).renderFrame(size, t, scale, a);
                }));
    };
    TorusSettings torus;
    const auto torusDefaults = torusCase(torus);
    QTest::newRow("torus") << torusDefaults.first << torusDefaults.second;
    torus.penWidth = 6;
    torus.uSteps = 90;
    torus.vSteps = 45;
    torus.projectionScale = 7.0;
    const auto torusWide = torusCase(torus);
    QTest::newRow("torus, wide pen, beyond the picture") << torusWide.first << torusWide.second;
    torus = TorusSettings();
    torus.penWidth = 0;
    torus.bgColor1 = QColor(10, 200, 30, 90);
    const auto torusThin = torusCase(torus);
    QTest::newRow("torus, thinnest pen, see-through backdrop") << torusThin.first << torusThin.second;
}

void TestWideLineLookalike::typesLookAlike()
{
    QFETCH(Renderer, former);
    QFETCH(Renderer, current);
    // With a pen one unit wide and no sound, the twist ripple's lines are 1.44, 0.96 and 0.12
    // pixels wide at these heights, on both sides of the one-pixel mark.
    const QSize sizes[] = {QSize(1280, 720), QSize(640, 481), QSize(90, 60)};
    const double times[] = {0.0, 1000.0, 12345.6};
    // Silent at full opacity, loud while fading.
    const std::pair<AudioFrameData, double> moods[] = {{levels(0.0, 0.0, 0.0), 1.0},
                                                       {levels(0.7, 0.4, 0.6), 0.55}};
    // A failed QVERIFY2 leaves only this lambda, not the slot. Each caller therefore asks
    // currentTestFailed and returns itself, or the remaining pictures would still be drawn.
    const auto check = [&](QSize size, double t, const AudioFrameData &audio, double scale) {
        const Likeness l = likeness(current(size, t, scale, audio), former(size, t, scale, audio));
        // One row covers 22 comparisons, so the message has to say which size, moment and mood
        // failed.
        const QByteArray where = QByteArray::number(size.width()) + "x"
                + QByteArray::number(size.height()) + " at " + QByteArray::number(t)
                + " s, low " + QByteArray::number(audio.low) + ", scale "
                + QByteArray::number(scale) + ": " + describe(l);
        QVERIFY2(looksAlike(l), where.constData());
    };
    for (const QSize size : sizes) {
        for (const double t : times) {
            for (const auto &[audio, scale] : moods) {
                check(size, t, audio, scale);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
    // At 1920 x 1080 and 3840 x 2160, where the pens are wider: one moment of each mood.
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        // Pairing each mood with a single moment takes four comparisons here instead of the twelve
        // that the full set would need.
        check(size, 1000.0, moods[0].first, moods[0].second);
        if (QTest::currentTestFailed())
            return;
        check(size, 12345.6, moods[1].first, moods[1].second);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestWideLineLookalike::typesSameOnAnyNumberOfBands()
{
    // 481 rows cannot be divided evenly among seven bands, so bands of unequal height are covered
    // as well.
    const QSize size(640, 481);
    const AudioFrameData audio = levels(0.5, 0.3, 0.4);
    const auto render = [&](int maxThreads) {
        // The limit has to be in place before renderFrame, which is where the rows are shared out.
        setParallelRowsMaxThreads(maxThreads);
        std::vector<QImage> frames;
        frames.push_back(TwistRippleAnimation(TwistRippleSettings()).renderFrame(size, 1000.0, 1.0, audio));
        frames.push_back(TorusAnimation(TorusSettings()).renderFrame(size, 1000.0, 0.8, audio));
        return frames;
    };
    const std::vector<QImage> one = render(1);
    const std::vector<QImage> several = render(7);
    // Reset before the comparisons, because a failed QCOMPARE returns at once and would leave the
    // limit of 7 for whatever runs later.
    setParallelRowsMaxThreads(0);
    QCOMPARE(one.size(), several.size());
    // Compared for equality and without a tolerance: a band edge must not change a single pixel.
    // The size check above keeps the index valid for both lists.
    for (size_t i = 0; i < one.size(); ++i)
        QCOMPARE(several[i], one[i]);
}

// The class with Q_OBJECT is defined in this source file, so the moc output is included below it,
// where the class is already known.
QTEST_MAIN(TestWideLineLookalike)
#include "test_wideline_lookalike.moc"
