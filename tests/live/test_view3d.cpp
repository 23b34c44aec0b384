// The software 3D renderer painted into pictures: dot size and place, colours, fitting the model
// into the item, the face views, points behind the camera and the pumps.

#include "live/view3d/universal3drenderer.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The renderer painted as its view shows it: the item origin in the middle of the picture.
QImage paintRenderer(Universal3DRenderer &renderer, QSize size)
{
    // The rectangle is centred on the item origin, and the translation below moves that origin to
    // the middle of the picture, so the two halvings must agree. For 450 × 300 the bounds are
    // (-225, -150, 450, 300), and item point (0, 0) lands on pixel (225, 150).
    renderer.setBoundingRect(QRect(-size.width() / 2, -size.height() / 2, size.width(),
                                   size.height()));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(size.width() / 2, size.height() / 2);
    // No scene is involved: paint() is called directly with a null option and a null widget, so
    // these tests need a paint() that works without either.
    renderer.paint(&painter, nullptr, nullptr);
    // Painting ends before the image is handed out, so that no painter is still active on the
    // returned picture.
    painter.end();
    return image;
}

// Equal channels are all that counts, so black and white pass as well and alpha is ignored. That
// is why the tests telling dots from the background colour them magenta instead of leaving them at
// the default white.
bool isGrey(QRgb c)
{
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

} // namespace

// Qt Test runs the private slots, calling each "_data" slot first to fill the rows its namesake
// fetches. Every test builds its own renderer, so no state carries over. The expected numbers
// share one geometry: scale = zoom × 300 / distance, and a rotated point is drawn at pan +
// coordinate × scale. Depth does not shift a dot; it only decides whether the point lies in front
// of the camera, at z' + distance > 0.
class TestView3D : public QObject
{
    Q_OBJECT

private slots:
    // Other tests build on these defaults: zoom 6 at distance 300 gives 6 pixels per model unit,
    // and the fitting tests take their target size from the 450 × 300 bounds.
    void startsWithItsDocumentedView()
    {
        Universal3DRenderer renderer;
        QCOMPARE(renderer.rotationX, 0.3);
        QCOMPARE(renderer.rotationY, 0.7);
        QCOMPARE(renderer.distance, 300.0);
        QCOMPARE(renderer.zoom, 6.0);
        QCOMPARE(renderer.boundingRect(), QRectF(-225, -150, 450, 300));
        QVERIFY(!renderer.isRunning());
        renderer.startRenderer();
        QVERIFY(renderer.isRunning());
        renderer.stopRenderer();
        QVERIFY(!renderer.isRunning());
    }

    void dotsHaveTheRadiusOfTheDistance_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("radius");
        // Radius 10 × 300 / distance pixels, whatever the zoom.
        QTest::newRow("distance 300") << 300.0 << 10;
        QTest::newRow("distance 150") << 150.0 << 20;
        QTest::newRow("distance 600") << 600.0 << 5;
    }
    void dotsHaveTheRadiusOfTheDistance()
    {
        QFETCH(double, distance);
        QFETCH(int, radius);
        Universal3DRenderer renderer;
        renderer.SetViewDirection(ilo::Front);
        renderer.distance = distance;
        // Model point (-10, -10, 0): at (-60, -60) × 300 / distance, clear of the axis cross.
        QList<QVector3D> model{QVector3D(-10, -10, 0)};
        renderer.Create3DModel(model);
        renderer.UpdateLEDColors({QColor(255, 0, 255)});
        const QImage image = paintRenderer(renderer, QSize(600, 600));
        // Front view and zero pan leave x and y alike, so one number serves both. Distance 150
        // gives 300 - 120 = 180, distance 600 gives 300 - 30 = 270.
        const int centre = 300 - int(std::lround(60.0 * 300.0 / distance));
        const QRgb magenta = qRgb(255, 0, 255);
        QCOMPARE(image.pixel(centre, centre), magenta);
        // The probes stay two pixels inside and, further down, two pixels outside the radius,
        // because edge pixels may blend dot and background. At radius 5 they sit 3 and 7 pixels
        // from the centre.
        QCOMPARE(image.pixel(centre + radius - 2, centre), magenta);
        QCOMPARE(image.pixel(centre, centre - radius + 2), magenta);
        // Just outside the dot: the grey background gradient.
        QVERIFY(isGrey(image.pixel(centre + radius + 2, centre)));
        QVERIFY(isGrey(image.pixel(centre, centre + radius + 2)));
    }

    void backgroundRunsFromLightToDarkGrey()
    {
        Universal3DRenderer renderer;
        // The sides differ on purpose. Projected onto the diagonal, the bottom left corner lies at
        // 300² / (450² + 300²) = 0.31; in a square picture it would lie at 0.5, and a swap of
        // width and height would go unnoticed.
        const QImage image = paintRenderer(renderer, QSize(450, 300));
        QVERIFY(isGrey(image.pixel(0, 0)) && qRed(image.pixel(0, 0)) >= 99);
        QVERIFY(isGrey(image.pixel(449, 299)) && qRed(image.pixel(449, 299)) <= 51);
        // Bottom left lies 0.31 of the way along the diagonal: 100 - 50 × 0.31.
        QVERIFY(qRed(image.pixel(0, 299)) >= 83 && qRed(image.pixel(0, 299)) <= 86);
    }

    void coloursApplyOnlyWhenTheCountsMatch()
    {
        Universal3DRenderer renderer;
        QList<QVector3D> model{QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(2, 0, 0)};
        renderer.Create3DModel(model);
        for (const LedInfo &led : renderer.ledModel())
            QCOMPARE(led.color, QColor(Qt::white));
        const QList<QColor> three{Qt::red, Qt::green, Qt::blue};
        renderer.UpdateLEDColors(three);
        QCOMPARE(renderer.ledModel().at(2).color, QColor(Qt::blue));
        // Two and then four colours for three LEDs: a list of the wrong length is dropped as a
        // whole, neither applied to the first LEDs nor cut short, so red, green and blue must
        // survive both calls.
        renderer.UpdateLEDColors({Qt::yellow, Qt::yellow});
        renderer.UpdateLEDColors({Qt::yellow, Qt::yellow, Qt::yellow, Qt::yellow});
        for (int i = 0; i < 3; ++i)
            QCOMPARE(renderer.ledModel().at(i).color, three.at(i));
        // Clearing resets the colours to white but keeps the LEDs themselves, as the position
        // check below confirms.
        renderer.ClearLEDColors();
        for (const LedInfo &led : renderer.ledModel())
            QCOMPARE(led.color, QColor(Qt::white));
        // The model keeps the positions in order.
        QCOMPARE(renderer.ledModel().at(1).position, QVector3D(1, 0, 0));
    }

    void pumpsFollowTheirValuesAndGrowAlongZ()
    {
        Universal3DRenderer renderer;
        renderer.SetViewDirection(ilo::Top);
        renderer.CreateKineticPumpModel({QVector3D(-20, 0, 0), QVector3D(20, 0, 0)});
        QCOMPARE(renderer.pumpModel().size(), 2);
        QCOMPARE(renderer.pumpModel().at(0).length, 0.0f);
        // One value for two pumps is a count mismatch, so even the first pump keeps its length of
        // 0. Lengths follow the same all-or-nothing rule as LED colours.
        renderer.UpdatePumpLengths({5.0f});
        QCOMPARE(renderer.pumpModel().at(0).length, 0.0f);
        renderer.UpdatePumpLengths({5.0f, 10.0f});
        QCOMPARE(renderer.pumpModel().at(1).length, 10.0f);
        // From the top a bar of length 10 at x = 20 runs 60 px (scale 6) down the screen; the
        // bar of length 0 draws nothing visible beyond its base.
        const QImage image = paintRenderer(renderer, QSize(400, 400));
        // The bar starts at its base on row 200 and ends at row 260, so rows 230 and 255 both fall
        // inside it. Its column is 200 + 20 × 6 = 320.
        QCOMPARE(image.pixel(200 + 120, 200 + 30), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(200 + 120, 200 + 55), qRgb(255, 255, 255));
        QVERIFY(isGrey(image.pixel(200 + 120, 200 + 70)));
        // The other bar is half as long.
        QCOMPARE(image.pixel(200 - 120, 200 + 20), qRgb(255, 255, 255));
        QVERIFY(isGrey(image.pixel(200 - 120, 200 + 45)));
        renderer.ClearModels();
        QVERIFY(renderer.pumpModel().isEmpty());
        QVERIFY(renderer.ledModel().isEmpty());
    }

    void faceViewsSetTheAngles_data()
    {
        // The direction travels as a plain int, which lets the last row carry a value that names
        // no face.
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("rotationX");
        QTest::addColumn<double>("rotationY");
        QTest::newRow("front") << int(ilo::Front) << 0.0 << 0.0;
        QTest::newRow("back") << int(ilo::Back) << 0.0 << kPi;
        QTest::newRow("left") << int(ilo::Left) << 0.0 << kPi / 2;
        QTest::newRow("right") << int(ilo::Right) << 0.0 << -kPi / 2;
        QTest::newRow("top") << int(ilo::Top) << -kPi / 2 << 0.0;
        QTest::newRow("bottom") << int(ilo::Bottom) << kPi / 2 << 0.0;
        // The expected angles are the constructor's defaults, so an unrecognised direction must
        // leave both untouched rather than fall back to some face.
        QTest::newRow("unknown value changes nothing") << 9 << 0.3 << 0.7;
    }
    void faceViewsSetTheAngles()
    {
        QFETCH(int, direction);
        QFETCH(double, rotationX);
        QFETCH(double, rotationY);
        Universal3DRenderer renderer;
        renderer.SetViewDirection(Core::FaceDirection(direction));
        // QCOMPARE compares doubles relative to their size, so an expected 0.0 matches only an
        // exact zero. The view must therefore assign its angles, not add them to the current ones.
        QCOMPARE(renderer.rotationX, rotationX);
        QCOMPARE(renderer.rotationY, rotationY);
    }

    void theTopViewLooksAlongY()
    {
        // From the top the model's y axis points at the viewer: a point on it lands on the
        // origin, while a point on x stays on the screen's x.
        Universal3DRenderer renderer;
        renderer.SetViewDirection(ilo::Top);
        const QVector3D onY = Core::rotatePoint(QVector3D(0, 10, 0), renderer.rotationX,
                                                renderer.rotationY, 0);
        // π / 2 has no exact floating-point value, so the rotated x and y may keep a tiny
        // remainder; hence a tolerance instead of a comparison with zero.
        QVERIFY(std::abs(onY.x()) < 1e-4 && std::abs(onY.y()) < 1e-4);
        QCOMPARE(std::abs(onY.z()), 10.0f);
    }

    void fittingSpansTheModel_data()
    {
        // The scale is the smaller of 369 / x span and 246 / y span, capped at 50, and the pan is
        // minus the model's centre times that scale. The wide row has spans 100 and 20: 3.69 beats
        // 12.3, and its centre at the origin needs no pan.
        QTest::addColumn<QList<QVector3D>>("points");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("panX");
        QTest::addColumn<double>("panY");
        // Bounds 450 × 300: 82 % gives 369 × 246.
        QTest::newRow("wide model fits by width")
            << QList<QVector3D>{QVector3D(-50, -10, 0), QVector3D(50, 10, 0)} << 3.69 << 0.0
            << 0.0;
        // Spans 10 and 123 allow 36.9 and 2.0, so the height decides. The centre (5, 61.5) times 2
        // gives the pan of (-10, -123).
        QTest::newRow("tall model fits by height")
            << QList<QVector3D>{QVector3D(0, 0, 0), QVector3D(10, 123, 0)} << 2.0 << -10.0
            << -123.0;
        // The x span is 0 and must not be divided by; only 246 / 60 = 4.1 counts. The centre (5,
        // 10) gives the pan of (-20.5, -41).
        QTest::newRow("one x value fits by the y span alone")
            << QList<QVector3D>{QVector3D(5, -20, 0), QVector3D(5, 40, 0)} << 4.1 << -20.5
            << -41.0;
        // Spans of 1 would allow 246, so the cap of 50 takes over. The centre (0.5, 0.5) is still
        // brought to the middle, by a pan of -25 each way.
        QTest::newRow("a tiny model is enlarged at most 50 times")
            << QList<QVector3D>{QVector3D(0, 0, 0), QVector3D(1, 1, 0)} << 50.0 << -25.0
            << -25.0;
    }
    void fittingSpansTheModel()
    {
        QFETCH(QList<QVector3D>, points);
        QFETCH(double, scale);
        QFETCH(double, panX);
        QFETCH(double, panY);
        Universal3DRenderer renderer;
        renderer.SetViewDirection(ilo::Front);
        renderer.Create3DModel(points);
        renderer.FitToView();
        QVERIFY2(std::abs(renderer.scale() - scale) < 1e-6, qPrintable(QString::number(renderer.scale())));
        // With zoom at 6 the fit shows up in the distance alone: scale 2.0 needs 1800 / 2 = 900.
        // These models have no depth in the front view, so nothing asks for a longer distance.
        QCOMPARE(renderer.distance, 300.0 * 6.0 / scale);
        QVERIFY(std::abs(renderer.panX - panX) < 1e-6);
        QVERIFY(std::abs(renderer.panY - panY) < 1e-6);
        // The dot radius follows: 10 × k / zoom.
        QVERIFY(std::abs(renderer.dotRadius() - 10.0 * scale / 6.0) < 1e-9);
    }

    // A model deeper than the fitted camera distance: every dot stays in the picture, at the
    // fitted scale (a patch far from the origin, turned, put points behind the camera).
    void fittingKeepsDeepModelsInFrontOfTheCamera_data()
    {
        QTest::addColumn<QList<QVector3D>>("points");
        QTest::addColumn<int>("face");
        // The x span of 100 fits at 3.69, which at zoom 6 means a distance of about 488. The point
        // at z = -2000 would then lie far behind the camera.
        QTest::newRow("front, deep in z") << QList<QVector3D>{QVector3D(-50, 0, -2000),
                                                              QVector3D(50, 0, 2000)}
                                          << int(ilo::Front);
        // Seen from the top, y turns into depth. The two y values have opposite signs, so
        // whichever way the turn goes, one point ends up at least 1800 towards the camera.
        QTest::newRow("top, tall patch seen from above")
            << QList<QVector3D>{QVector3D(-50, -2500, 0), QVector3D(50, 1800, 0)}
            << int(ilo::Top);
        QTest::newRow("a strip far from the origin, seen from its side")
            << QList<QVector3D>{QVector3D(780, -510, 0), QVector3D(1900, -530, 0),
                                QVector3D(1300, -520, 0)}
            << int(ilo::Right);
        // Left and right turn by opposite angles, so the strip's positive x values become depths
        // of opposite sign. One of the two views puts the whole strip on the camera's side of the
        // origin.
        QTest::newRow("the same strip from the other side")
            << QList<QVector3D>{QVector3D(780, -510, 0), QVector3D(1900, -530, 0),
                                QVector3D(1300, -520, 0)}
            << int(ilo::Left);
    }
    void fittingKeepsDeepModelsInFrontOfTheCamera()
    {
        QFETCH(QList<QVector3D>, points);
        QFETCH(int, face);
        Universal3DRenderer renderer;
        renderer.SetViewDirection(Core::FaceDirection(face));
        renderer.Create3DModel(points);
        // One colour per point, since a list of another length would be ignored and leave the dots
        // white.
        QList<QColor> colours;
        for (qsizetype i = 0; i < points.size(); ++i)
            colours.append(QColor(255, 0, 255));
        renderer.UpdateLEDColors(colours);
        // The bounds must be set before fitting, which reads them, and they equal those
        // paintRenderer() sets for a 450 × 300 picture, so the fit still holds when painting.
        renderer.setBoundingRect(QRect(-225, -150, 450, 300));
        renderer.FitToView();
        for (const QVector3D &p : std::as_const(points)) {
            const QVector3D r =
                Core::rotatePoint(p, renderer.rotationX, renderer.rotationY, 0);
            QVERIFY2(r.z() + renderer.distance > 1.0,
                     qPrintable(QStringLiteral("z' %1 behind the camera at %2")
                                    .arg(r.z())
                                    .arg(renderer.distance)));
            // Item coordinates, with the origin in the middle of the view. The pixel test further
            // down adds 225 and 150 to reach picture coordinates, as the painter's translation
            // does.
            const QPointF at(renderer.panX + r.x() * renderer.scale(),
                             renderer.panY + r.y() * renderer.scale());
            QVERIFY2(QRectF(-225, -150, 450, 300).contains(at),
                     qPrintable(QStringLiteral("drawn at %1, %2").arg(at.x()).arg(at.y())));
        }
        const QImage image = paintRenderer(renderer, QSize(450, 300));
        // Each dot tints the grey background where it lies, small as it may be.
        for (const QVector3D &p : std::as_const(points)) {
            const QVector3D r =
                Core::rotatePoint(p, renderer.rotationX, renderer.rotationY, 0);
            const QPoint at(qRound(225 + renderer.panX + r.x() * renderer.scale()),
                            qRound(150 + renderer.panY + r.y() * renderer.scale()));
            // A dot on the right or bottom edge can round to 450 or 300, one past the last pixel,
            // so the position is clamped before reading.
            const QRgb seen = image.pixel(qBound(0, at.x(), 449), qBound(0, at.y(), 299));
            // Exact magenta cannot be expected: the radius is 3000 / distance, so beyond a
            // distance of 2000 it is under 1.5 pixels and the dot may only blend with the
            // background. Red above green is enough to show it.
            QVERIFY2(!isGrey(seen) && qRed(seen) > qGreen(seen),
                     qPrintable(QStringLiteral("no dot at %1, %2").arg(at.x()).arg(at.y())));
        }
    }

    void fittingCountsPumpBasesAndNothingWithoutModels()
    {
        Universal3DRenderer renderer;
        renderer.SetViewDirection(ilo::Front);
        // With neither LEDs nor pumps there is no span to fit, so distance and pan must keep their
        // defaults.
        renderer.FitToView();
        QCOMPARE(renderer.distance, 300.0);
        QCOMPARE(renderer.panX, 0.0);
        renderer.CreateKineticPumpModel({QVector3D(-50, -10, 0), QVector3D(50, 10, 0)});
        renderer.UpdatePumpLengths({500.0f, 500.0f}); // tops do not count
        renderer.FitToView();
        // The bases are the two points of the wide LED model in fittingSpansTheModel(), hence the
        // same 369 / 100.
        QVERIFY(std::abs(renderer.scale() - 3.69) < 1e-6);
    }

    void fittedModelFillsTheCentreOfThePicture()
    {
        Universal3DRenderer renderer;
        renderer.SetViewDirection(ilo::Front);
        QList<QVector3D> model{QVector3D(100, 100, 0), QVector3D(140, 100, 0)};
        renderer.Create3DModel(model);
        renderer.UpdateLEDColors({QColor(0, 0, 255), QColor(0, 255, 255)});
        renderer.FitToView();
        // Span 40 → k = 369 / 40; the two dots at ±184.5 px from the centre.
        const QImage image = paintRenderer(renderer, QSize(450, 300));
        // The pixels at ±184 lie well within the dots, whose radius is 10 × 9.225 / 6, about 15.
        // Different colours for the two ends also catch a mirrored picture.
        QCOMPARE(image.pixel(225 - 184, 150), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(225 + 184, 150), qRgb(0, 255, 255));
    }

    void pointsBehindTheCameraAreNotDrawn()
    {
        Universal3DRenderer renderer;
        renderer.SetViewDirection(ilo::Front);
        // Zoom 1 at distance 300 makes one model unit one pixel, so the points at ±60 are looked
        // up 60 pixels from the centre.
        renderer.zoom = 1.0;
        // z' = -350 lies behind the camera plane at the default distance 300; z' = -250 does not.
        QList<QVector3D> model{QVector3D(-60, -60, -350), QVector3D(60, 60, -250)};
        renderer.Create3DModel(model);
        renderer.UpdateLEDColors({QColor(255, 0, 255), QColor(255, 0, 255)});
        const QImage image = paintRenderer(renderer, QSize(300, 300));
        QVERIFY(isGrey(image.pixel(150 - 60, 150 - 60)));
        // This point is only 50 in front of the camera yet appears at exactly 60, which also shows
        // that depth does not spread positions as a perspective view would.
        QCOMPARE(image.pixel(150 + 60, 150 + 60), qRgb(255, 0, 255));
    }

    void axisPointingAtTheViewerHasNoArrow()
    {
        Universal3DRenderer renderer;
        renderer.SetViewDirection(ilo::Front);
        const QImage image = paintRenderer(renderer, QSize(200, 200));
        // Front: x to the right in red, y downwards in green, z towards the viewer not drawn.
        QCOMPARE(image.pixel(100 + 30, 100), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(100, 100 + 30), qRgb(0, 255, 0));
        // Arrows run only in the positive direction of their axis, so the opposite sides show
        // plain background.
        QVERIFY(isGrey(image.pixel(100 - 30, 100)));
        QVERIFY(isGrey(image.pixel(100, 100 - 30)));
        // A blue arrow could lie anywhere, so the whole picture is searched. Grey has equal
        // channels, and red or green blended into it only lowers blue against the larger of the
        // other two; blue above both would mean the z axis was drawn.
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 200; ++y)
                QVERIFY(qBlue(image.pixel(x, y)) <= qMax(qRed(image.pixel(x, y)),
                                                          qGreen(image.pixel(x, y))));
    }
};

// Supplies main() with the application object and runs the slots. The moc output is included after
// it because the Q_OBJECT class is declared in this source file rather than in a header.
QTEST_MAIN(TestView3D)
#include "test_view3d.moc"
