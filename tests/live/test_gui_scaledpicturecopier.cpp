// An opaque picture copied through learnt picks: the bytes of the engine's own route
// (drawPictureInBands) over pairs of picture and target sizes, places and zooms, both screen
// formats, both picture formats, antialiased or not, smooth or plain, under clips that hold or
// cut the target; copied exactly where the picks can be proven; learnt once per geometry that
// stays, never for one that changes at every paint; and in a real window, where the device is
// the window's backing store at an offset, the screen's pixels of both routes are the same.

#include "live/bandedpicture.h"
#include "live/scaledpicturecopier.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cmath>

namespace {

QImage opaqueNoise(const QSize &size, QImage::Format format)
{
    QImage picture(size, format);
    QRandomGenerator random(quint32(size.width() * 7919 + size.height()));
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return picture;
}

enum class Clip { None, Holding, Cutting };

struct Case
{
    QSize picture;
    QImage::Format pictureFormat;
    QRectF target;
    QTransform transform;
    QImage::Format device;
    bool antialiased;
    bool smooth;
    Clip clip;
    double opacity;
};

QRectF placedOf(const Case &c)
{
    return c.transform.mapRect(c.target);
}

bool onBorders(const QRectF &r)
{
    const auto on = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    return on(r.left()) && on(r.top()) && on(r.right()) && on(r.bottom());
}

// One paint on a canvas of its own; `copier` null: the engine's route.
QImage paintOnce(const Case &c, const QImage &picture, ilo::live::ScaledPictureCopier *copier,
                 bool *copied)
{
    const QRectF placed = placedOf(c);
    const QSize canvasSize(int(std::ceil(placed.right())) + 5, int(std::ceil(placed.bottom())) + 5);
    QImage canvas(canvasSize, c.device);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    if (c.clip == Clip::Holding)
        painter.setClipRect(placed.toAlignedRect().adjusted(-1, -1, 2, 2));
    else if (c.clip == Clip::Cutting)
        painter.setClipRect(QRectF(placed.center(), placed.bottomRight()).toAlignedRect());
    painter.setTransform(c.transform);
    painter.setOpacity(c.opacity);
    painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, c.smooth);
    const bool viaCopier = copier && copier->drawOpaque(&painter, c.target, picture);
    if (!viaCopier)
        ilo::live::drawPictureInBands(&painter, c.target, picture);
    painter.end();
    if (copied)
        *copied = viaCopier;
    return canvas;
}

// A widget at an odd place in its window that paints the picture over its whole rectangle,
// through the copier or through the engine.
class PictureWidget : public QWidget
{
public:
    explicit PictureWidget(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QImage picture;
    bool useCopier = false;
    int copies = 0;
    int paints = 0;
    ilo::live::ScaledPictureCopier copier;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF target(rect());
        if (useCopier && copier.drawOpaque(&painter, target, picture))
            ++copies;
        else
            ilo::live::drawPictureInBands(&painter, target, picture);
    }
};

} // namespace

class TestScaledPictureCopier : public QObject
{
    Q_OBJECT

private slots:
    void copiesGiveTheEnginesBytes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("pictureFormat");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("antialiased");
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<int>("clip");
        const QList<QSize> pictures{{640, 480}, {321, 243}, {17, 9}};
        const QList<QRectF> targets{{0, 0, 448, 274}, {0, 0, 641, 381}, {3, 5, 200, 100},
                                    {0, 0, 97, 301}};
        const QList<std::pair<const char *, QTransform>> transforms{
            {"plain", QTransform()},
            {"moved", QTransform::fromTranslate(3, 7)},
            {"half-pixel", QTransform::fromTranslate(0.5, 0.25)},
            {"scaled", QTransform::fromScale(0.75, 0.75)},
            {"ring", QTransform::fromTranslate(40.5, 30).scale(0.5625, 0.5625)},
            {"doubled", QTransform::fromTranslate(11, 2).scale(2, 2)}};
        // Screen and picture formats; antialiased and smooth; clips.
        const QList<std::pair<int, int>> formats{
            {int(QImage::Format_RGB32), int(QImage::Format_ARGB32)},
            {int(QImage::Format_ARGB32_Premultiplied), int(QImage::Format_ARGB32)},
            {int(QImage::Format_RGB32), int(QImage::Format_ARGB32_Premultiplied)}};
        struct Look
        {
            bool antialiased;
            bool smooth;
            int clip;
        };
        const QList<Look> looks{{true, false, 0}, {true, false, 1}, {true, false, 2},
                                {false, false, 0}, {true, true, 0}};
        int index = 0;
        for (const QSize &picture : pictures) {
            for (const QRectF &target : targets) {
                for (const auto &[name, transform] : transforms) {
                    for (const auto &[device, pictureFormat] : formats) {
                        for (const auto &[antialiased, smooth, clip] : looks) {
                            {
                                QTest::addRow("%dx%d %s on %gx%g+%g+%g %s, %s, %s%s, clip %d",
                                              picture.width(), picture.height(),
                                              pictureFormat == int(QImage::Format_ARGB32)
                                                  ? "straight" : "premultiplied",
                                              target.width(), target.height(), target.left(),
                                              target.top(), name,
                                              device == int(QImage::Format_RGB32)
                                                  ? "RGB32" : "premultiplied screen",
                                              antialiased ? "antialiased" : "aliased",
                                              smooth ? ", smooth" : "", clip)
                                    << index++ << picture << pictureFormat << target
                                    << transform << device << antialiased << smooth << clip;
                            }
                        }
                    }
                }
            }
        }
    }

    void copiesGiveTheEnginesBytes()
    {
        QFETCH(QSize, picture);
        QFETCH(int, pictureFormat);
        QFETCH(QRectF, target);
        QFETCH(QTransform, transform);
        QFETCH(int, device);
        QFETCH(bool, antialiased);
        QFETCH(bool, smooth);
        QFETCH(int, clip);
        const Case c{picture, QImage::Format(pictureFormat), target, transform,
                     QImage::Format(device), antialiased, smooth, Clip(clip), 1.0};
        const QImage image = opaqueNoise(picture, c.pictureFormat);
        const QImage engine = paintOnce(c, image, nullptr, nullptr);
        ilo::live::ScaledPictureCopier copier;
        bool first = true;
        bool second = false;
        QCOMPARE(paintOnce(c, image, &copier, &first), engine);
        QVERIFY2(!first, "a geometry met once is left to the engine");
        QCOMPARE(paintOnce(c, image, &copier, &second), engine);
        // Another picture of the same size and format, through the same picks.
        const QImage other = opaqueNoise(picture, c.pictureFormat).mirrored(true, false);
        const QImage otherEngine = paintOnce(c, other, nullptr, nullptr);
        bool third = false;
        QCOMPARE(paintOnce(c, other, &copier, &third), otherEngine);
        // Copied at least wherever the picks are sure to be plain ones (plain scaling, edges on
        // pixel borders, a clip that holds the whole target; an aliased edge inside a pixel, or
        // a premultiplied picture's own scaling routine, may give them too: the bytes above
        // say whether those were right); never under smooth scaling or a clip that cuts it.
        const bool sure = !smooth && onBorders(placedOf(c)) && c.clip != Clip::Cutting;
        const bool never = smooth || c.clip == Clip::Cutting;
        QCOMPARE(third, second);
        if (sure) {
            QVERIFY(second);
            QCOMPARE(copier.learnings(), 1);
        }
        if (never)
            QVERIFY(!second);
    }

    void aFadedOrBlendedPictureIsLeftToTheEngine()
    {
        for (const double opacity : {0.6, 0.999}) {
            const Case c{QSize(640, 480), QImage::Format_ARGB32, QRectF(0, 0, 448, 274),
                         QTransform(), QImage::Format_RGB32, true, false, Clip::None, opacity};
            const QImage image = opaqueNoise(c.picture, c.pictureFormat);
            ilo::live::ScaledPictureCopier copier;
            bool copied = true;
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(paintOnce(c, image, &copier, &copied), paintOnce(c, image, nullptr, nullptr));
                QVERIFY(!copied);
            }
        }
    }

    void aGeometryIsLearntOnceWhileItStaysAndNeverWhileItMoves()
    {
        const QImage image = opaqueNoise(QSize(640, 480), QImage::Format_ARGB32);
        ilo::live::ScaledPictureCopier copier;
        Case c{QSize(640, 480), QImage::Format_ARGB32, QRectF(0, 0, 448, 274), QTransform(),
               QImage::Format_RGB32, true, false, Clip::None, 1.0};
        bool copied = false;
        // Moved by a whole pixel at every paint: every place a new geometry, none learnt.
        for (int x = 0; x < 20; ++x) {
            c.transform = QTransform::fromTranslate(x, 0);
            QCOMPARE(paintOnce(c, image, &copier, &copied), paintOnce(c, image, nullptr, nullptr));
            QVERIFY(!copied);
        }
        QCOMPARE(copier.learnings(), 0);
        // Standing still somewhere new: learnt at its second paint, then copied at every paint.
        c.transform = QTransform::fromTranslate(0, 3);
        for (int i = 0; i < 30; ++i) {
            QCOMPARE(paintOnce(c, image, &copier, &copied), paintOnce(c, image, nullptr, nullptr));
            QCOMPARE(copied, i > 0);
        }
        QCOMPARE(copier.learnings(), 1);
    }

    void theWindowShowsTheEnginesPixels_data()
    {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("carousel tile") << QRect(37, 23, 448, 274) << QSize(640, 480);
        QTest::newRow("enlarged") << QRect(5, 61, 701, 397) << QSize(321, 243);
        QTest::newRow("one to one") << QRect(13, 9, 640, 480) << QSize(640, 480);
    }

    void theWindowShowsTheEnginesPixels()
    {
        QFETCH(QRect, place);
        QFETCH(QSize, picture);
        QWidget window;
        window.resize(place.right() + 40, place.bottom() + 40);
        auto *widget = new PictureWidget(&window);
        widget->setGeometry(place);
        widget->picture = opaqueNoise(picture, QImage::Format_ARGB32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto shown = [&] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(window.winId(), place.x(), place.y(), place.width(), place.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto repaintAndShow = [&] {
            widget->repaint(); // painted and flushed before it returns
            return shown();
        };
        const QImage engine = repaintAndShow();
        QVERIFY(widget->paints > 0);
        widget->useCopier = true;
        for (int i = 0; i < 3; ++i) {
            const QImage copied = repaintAndShow();
            QCOMPARE(copied, engine);
        }
        QVERIFY2(widget->copies >= 2, qPrintable(QString::number(widget->copies)));
        // A new picture through the same picks.
        widget->picture = opaqueNoise(picture, QImage::Format_ARGB32).mirrored(true, true);
        const QImage copiedNew = repaintAndShow();
        widget->useCopier = false;
        QCOMPARE(copiedNew, repaintAndShow());
    }
};

QTEST_MAIN(TestScaledPictureCopier)
#include "test_gui_scaledpicturecopier.moc"
