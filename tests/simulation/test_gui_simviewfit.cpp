// Both simulation windows show the whole patch: every LED's place and the corners of every
// background picture lie inside the view when the window opens, after it is resized and when it
// is maximised, and inside every frame of an exported clip. The windows get the patch as the main
// window sends it (overlays, groups, geometry, layout, colours), with the scene rectangle the
// union of the pictures and the LED outlines. A zoom or pan of the user's stays through resizes
// and new colours; another patch is fitted again.

#include "core/core.h"
#include "platform/dialogseam.h"
#include "simulation/classic/simulationglwidgetlegacy.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationglwidget.h"
#include "simulation/realistic/simulationwindow.h"

#include "videoprobe.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <memory>

namespace {

class SaveSeam : public ilo::LoggingDialogSeam
{
public:
    // Nothing is shown and Ok is returned at once. The export test reads the last title to learn
    // how saving ended.
    Button message(const Message &request) override
    {
        titles << request.title;
        return Ok;
    }
    // The answer is read at the moment of the question, so the test has to set it before it clicks
    // the browse button.
    QString saveFileName(const FileRequest &) override { return answer; }
    QString answer;
    QStringList titles;
};

// A patch as the patch editor's canvas holds it: background pictures and LED cells.
struct Patch
{
    // Pictures and LED outlines share one coordinate system, the canvas's, which may reach into
    // negative values.
    QList<QRectF> pictures;
    QList<QPolygonF> leds;

    // The union of all pictures and LED outlines. For "LEDs outside the picture" the picture
    // covers 300 x 200 and the grid runs from (250, 150) to (650, 390), so the scene is (0, 0) 650
    // x 390. A patch with neither gives a null rectangle, which the scale calculations cannot use
    // because they divide by its width.
    QRectF scene() const
    {
        QRectF rect;
        for (const QRectF &r : pictures)
            rect = rect.isNull() ? r : rect.united(r);
        for (const QPolygonF &p : leds)
            rect = rect.isNull() ? p.boundingRect() : rect.united(p.boundingRect());
        return rect;
    }
};

// A closed ring: the first corner is repeated as the fifth point.
QPolygonF cell(double x, double y, double side)
{
    return QPolygonF({QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side),
                      QPointF(x, y + side), QPointF(x, y)});
}

// Cells are as wide as the pitch, so neighbours touch without a gap. They are appended row by row
// after the LEDs already there; within one grid, the cell at row r and column c is number r *
// columns + c.
void addGrid(Patch &patch, QPointF origin, int columns, int rows, double pitch)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            patch.leds << cell(origin.x() + c * pitch, origin.y() + r * pitch, pitch);
}

// The name must match an entry of kPatches letter for letter. An unknown name falls through to an
// empty patch without a scene to fit.
Patch makePatch(const QString &name)
{
    Patch patch;
    if (name == QLatin1String("strips and matrix on a picture")) {
        // Strips of 20 and 15 LEDs and an 8 × 8 matrix, on a picture wider than the LEDs.
        patch.pictures << QRectF(0, 0, 900, 500);
        addGrid(patch, QPointF(40, 120), 20, 1, 18);
        addGrid(patch, QPointF(40, 200), 15, 1, 18);
        // The matrix ends at x = 560 + 8 * 36 = 848 and y = 368, inside the picture. Together the
        // three grids hold 20 + 15 + 64 = 99 LEDs.
        addGrid(patch, QPointF(560, 80), 8, 8, 36);
    } else if (name == QLatin1String("wide, no picture")) {
        // Without a picture the LEDs alone set the scene, here 600 x 200. The tall patch turns
        // this into 200 x 600, so that the other side limits the fit.
        addGrid(patch, QPointF(0, 0), 15, 5, 40);
    } else if (name == QLatin1String("tall, no picture")) {
        addGrid(patch, QPointF(0, 0), 5, 15, 40);
    } else if (name == QLatin1String("wide picture")) {
        // The picture starts left of zero, so the scene does too. A view that forgot to subtract
        // the scene's origin would cut off its left end.
        patch.pictures << QRectF(-100, 0, 1400, 300);
        addGrid(patch, QPointF(0, 100), 30, 2, 40);
    } else if (name == QLatin1String("tall picture")) {
        // The same check for the vertical direction: the scene begins at y = -50 and ends at 1250.
        patch.pictures << QRectF(0, -50, 300, 1300);
        addGrid(patch, QPointF(100, 0), 2, 30, 40);
    } else if (name == QLatin1String("picture larger than the LEDs")) {
        // The LEDs cover only 200 x 100 of a 1200 x 900 picture. A view fitted to the LEDs instead
        // of the scene would lose the corners.
        patch.pictures << QRectF(-300, -200, 1200, 900);
        addGrid(patch, QPointF(0, 0), 8, 4, 25);
    } else if (name == QLatin1String("LEDs outside the picture")) {
        patch.pictures << QRectF(0, 0, 300, 200);
        addGrid(patch, QPointF(250, 150), 10, 6, 40);
    }
    return patch;
}

const QStringList kPatches = {QStringLiteral("strips and matrix on a picture"),
                              QStringLiteral("wide, no picture"),
                              QStringLiteral("tall, no picture"),
                              QStringLiteral("wide picture"),
                              QStringLiteral("tall picture"),
                              QStringLiteral("picture larger than the LEDs"),
                              QStringLiteral("LEDs outside the picture")};

// The names are row labels and also select the window in makeWindow(), where "Classic" gives the
// classic window and any other text the realistic one.
const QStringList kVersions = {QStringLiteral("Real"), QStringLiteral("Classic")};

// The plain blue is what the export test later looks for at the picture corners, so the colour and
// the threshold there belong together.
QImage picture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 160));
    return image;
}

// Sends the patch the way the main window does.
void feed(AbstractSimulationWindow &window, const Patch &patch, const QColor &lit)
{
    // The same rectangle goes along with the pictures and with the LED geometry, so both are
    // placed in one coordinate system.
    const QRectF scene = patch.scene();
    QList<QImage> images;
    QList<double> angles;
    for (const QRectF &r : patch.pictures) {
        images << picture(r.size().toSize());
        angles << 0.0;
    }
    // For a patch without pictures the three lists are empty, but the scene is still passed.
    window.setBackgroundOverlays(images, patch.pictures, angles, scene);
    QList<SimLedGroupInfo> groups(1);
    // One group holds every LED, so its count always matches the geometry, the layout and the
    // colours that follow.
    groups[0] = {QUuid::createUuid(), QStringLiteral("All"), int(patch.leds.size()), Qt::red};
    window.setLedGroups(groups);
    window.setLedGeometry(patch.leds, scene);
    window.setLedChannelLayout(QList<SimLedChannelInfo>(patch.leds.size(), SimLedChannelInfo{7, 0}));
    window.updateWithLedColors(QList<QColor>(patch.leds.size(), lit));
}

// The patch's places that must be seen: every LED's centre and every picture's corners, in the
// patch canvas's units.
QList<QPair<QString, QPointF>> placesToSee(const Patch &patch)
{
    // The texts are used for more than messages: the export test tells a picture corner from an
    // LED by the "picture" at the start.
    QList<QPair<QString, QPointF>> places;
    for (qsizetype i = 0; i < patch.leds.size(); ++i)
        places.append({QStringLiteral("LED %1").arg(i), patch.leds.at(i).boundingRect().center()});
    for (qsizetype i = 0; i < patch.pictures.size(); ++i) {
        const QRectF r = patch.pictures.at(i);
        const QList<QPointF> corners{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        for (int c = 0; c < 4; ++c)
            places.append({QStringLiteral("picture %1 corner %2").arg(i).arg(c), corners.at(c)});
    }
    return places;
}

// The simulation draws the scene 1920 units across, its top-left corner at the origin.
QTransform sceneToDrawing(const QRectF &scene)
{
    // One factor serves both directions, so the proportions are kept and the height follows from
    // the width.
    const double k = 1920.0 / scene.width();
    QTransform t;
    // QTransform applies the call written last to a point first, so the origin is subtracted
    // before scaling. For "wide picture" the factor is 1920 / 1400, about 1.371: the corner (-100,
    // 0) goes to (0, 0) and (1300, 300) to about (1920, 411).
    t.scale(k, k);
    t.translate(-scene.left(), -scene.top());
    return t;
}

// What is needed to work out where a scene point appears in either window. The pan is in view
// pixels, because it is added after the zoom.
struct ViewState
{
    QSize size;
    double zoom = 1.0;
    QPointF pan;
};

ViewState viewState(AbstractSimulationWindow &window)
{
    // makeWindow() builds only these two types, so when the first cast gives null the second one
    // fits.
    if (auto *real = qobject_cast<SimulationWindow *>(&window))
        return {real->view()->size(), real->view()->zoom, real->view()->pan};
    auto *classic = qobject_cast<SimulationWindowLegacy *>(&window);
    return {classic->view()->size(), classic->view()->zoomFactor(), classic->view()->panOffset()};
}

// Empty when the whole patch is in the view and fills it along one side; otherwise what is not.
QString whatTheViewMisses(AbstractSimulationWindow &window, const Patch &patch)
{
    const ViewState view = viewState(window);
    QTransform toView = sceneToDrawing(patch.scene());
    // Multiplying from the right appends a step, unlike the scale and translate calls in
    // sceneToDrawing(). A point is first put into drawing units, then zoomed, then panned.
    toView *= QTransform::fromScale(view.zoom, view.zoom);
    toView *= QTransform::fromTranslate(view.pan.x(), view.pan.y());
    // Half a pixel of slack on each side, so that a corner lying exactly on the border is not lost
    // to rounding.
    const QRectF bounds = QRectF(QPointF(0, 0), QSizeF(view.size)).adjusted(-0.5, -0.5, 0.5, 0.5);
    QStringList missing;
    for (const auto &[what, place] : placesToSee(patch)) {
        const QPointF p = toView.map(place);
        if (!bounds.contains(p))
            missing << QStringLiteral("%1 at (%2, %3)").arg(what).arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
    }
    const QRectF shown = toView.mapRect(patch.scene());
    // Containing every place is not enough, since a patch drawn far too small would pass. One side
    // must match the view to within 1.5 pixels: a 600 x 200 scene in a 900 x 600 view should
    // appear as 900 x 300, with the width matching.
    const bool fills = qAbs(shown.width() - view.size.width()) < 1.5
                       || qAbs(shown.height() - view.size.height()) < 1.5;
    if (missing.isEmpty() && fills)
        return QString();
    // The tests compare this text with an empty string, so a failure prints the whole state of the
    // view. At most four missing places are named and the rest are counted, which keeps the
    // message readable for patches with many LEDs.
    return QStringLiteral("view %1 x %2, zoom %3, pan (%4, %5), patch shown at (%6, %7) %8 x %9; "
                          "outside: %10")
        .arg(view.size.width())
        .arg(view.size.height())
        .arg(view.zoom)
        .arg(view.pan.x())
        .arg(view.pan.y())
        .arg(shown.x(), 0, 'f', 1)
        .arg(shown.y(), 0, 'f', 1)
        .arg(shown.width(), 0, 'f', 1)
        .arg(shown.height(), 0, 'f', 1)
        .arg(missing.isEmpty() ? QStringLiteral("nothing, but it does not fill the view")
                               : missing.mid(0, 4).join(QStringLiteral(", "))
                                     + (missing.size() > 4 ? QStringLiteral(" and %1 more").arg(missing.size() - 4)
                                                           : QString()));
}

// The caller owns the window. The core is only passed by pointer; it is a member of the test class
// and so outlives the windows made in each test.
std::unique_ptr<AbstractSimulationWindow> makeWindow(const QString &version, Core *core)
{
    if (version == QLatin1String("Classic")) {
        auto window = std::make_unique<SimulationWindowLegacy>(core);
        window->slider(3)->setValue(0); // no black veil over the picture
        return window;
    }
    return std::make_unique<SimulationWindow>(core);
}

} // namespace

// Each test takes its cases from the matching _data slot and builds a new window for every row, so
// a zoom or size from one row does not carry over through the window object.
class TestSimViewFit : public QObject
{
    Q_OBJECT

private:
    // Serves as the project folder and also receives the exported clips. It is removed at the end
    // of the run.
    QTemporaryDir m_dir;
    Core m_core;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_core.projectFolder = m_dir.path();
    }

    void viewShowsTheWholePatch_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("patch");
        // The size texts appear in the row names and are compared again in the test. A text
        // changed in one place only would turn that row into a second "opened" case.
        QTest::addColumn<QString>("size");
        const QStringList sizes{QStringLiteral("opened"), QStringLiteral("resized to 1366x768"),
                                QStringLiteral("maximised")};
        // Two windows, seven patches and three sizes make 42 rows.
        for (const QString &version : kVersions)
            for (const QString &patch : kPatches)
                for (const QString &size : sizes)
                    QTest::addRow("%s, %s, %s", qPrintable(version), qPrintable(patch), qPrintable(size))
                        << version << patch << size;
    }

    void viewShowsTheWholePatch()
    {
        QFETCH(QString, version);
        QFETCH(QString, patch);
        QFETCH(QString, size);
        const bool windowManager = !qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER");
        // Only the maximised rows are skipped; the others run without a window manager.
        if (size == QLatin1String("maximised") && !windowManager)
            QSKIP("maximising needs a window manager (see simulation_test_gui_simviewfit_openbox)");
        const Patch p = makePatch(patch);
        std::unique_ptr<AbstractSimulationWindow> window = makeWindow(version, &m_core);
        // The patch arrives before the window is shown, so the fit has to hold for the size the
        // view gets on opening, not the one it had while hidden.
        feed(*window, p, Qt::white);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The check is repeated while the event loop runs, because layout and painting may need a
        // few more events after the window is exposed.
        QTRY_COMPARE(whatTheViewMisses(*window, p), QString());

        if (size == QLatin1String("resized to 1366x768")) {
            window->resize(1366, 768);
            QTRY_COMPARE(window->size(), QSize(1366, 768));
        } else if (size == QLatin1String("maximised")) {
            const QSize before = window->size();
            window->showMaximized();
            QTRY_VERIFY(window->isMaximized());
            // The maximised state can be reported before the new size has arrived, so the width is
            // waited for separately. Otherwise the next check could pass on the old size.
            QTRY_VERIFY(window->width() > before.width());
        }
        QTRY_COMPARE(whatTheViewMisses(*window, p), QString());
        // The next colours do not move the view.
        window->updateWithLedColors(QList<QColor>(p.leds.size(), Qt::yellow));
        // The pause gives a repaint time to happen. The check after it is made once and not
        // retried, so a view that has moved cannot pass by settling back later.
        QTest::qWait(30);
        QCOMPARE(whatTheViewMisses(*window, p), QString());
    }

    void theUsersZoomStaysUntilAnotherPatch_data()
    {
        QTest::addColumn<QString>("version");
        for (const QString &version : kVersions)
            QTest::newRow(qPrintable(version)) << version;
    }

    void theUsersZoomStaysUntilAnotherPatch()
    {
        QFETCH(QString, version);
        const Patch p = makePatch(QStringLiteral("strips and matrix on a picture"));
        std::unique_ptr<AbstractSimulationWindow> window = makeWindow(version, &m_core);
        feed(*window, p, Qt::white);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(whatTheViewMisses(*window, p), QString());
        // The fitted zoom depends on the window's size, so it is read here and the wheel step is
        // checked relative to it.
        const double fitted = viewState(*window).zoom;

        auto *real = qobject_cast<SimulationWindow *>(window.get());
        auto *classic = qobject_cast<SimulationWindowLegacy *>(window.get());
        // Exactly one of the two casts succeeds, and the conditional never touches the null one.
        // Both views are handled as plain widgets, since only the wheel event and the coordinate
        // mapping are needed.
        QWidget *view = real ? static_cast<QWidget *>(real->view()) : static_cast<QWidget *>(classic->view());
        QWheelEvent wheel(QPointF(40, 40), view->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() returns after the view has handled the event, so the new zoom can be read on
        // the next line. One notch away from the user enlarges by the factor 1.15.
        QApplication::sendEvent(view, &wheel);
        const ViewState zoomed = viewState(*window);
        QVERIFY(qAbs(zoomed.zoom - fitted * 1.15) < 1e-4);

        // A resize and the next colours keep what the user chose.
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
        window->updateWithLedColors(QList<QColor>(p.leds.size(), Qt::yellow));
        // Time for a late refit to show itself. Zoom and pan must both be unchanged, since a refit
        // could alter either.
        QTest::qWait(50);
        QCOMPARE(viewState(*window).zoom, zoomed.zoom);
        QCOMPARE(viewState(*window).pan, zoomed.pan);

        // Another patch is fitted again.
        const Patch other = makePatch(QStringLiteral("tall picture"));
        // The new patch differs in scene, picture and LED count (60 instead of 99). The zoom set
        // by the wheel must give way to a fit for this one.
        feed(*window, other, Qt::white);
        QTRY_COMPARE(whatTheViewMisses(*window, other), QString());
    }

    void exportFramesShowTheWholePatch_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("patch");
        for (const QString &version : kVersions)
            for (const QString &patch : kPatches)
                QTest::addRow("%s, %s", qPrintable(version), qPrintable(patch)) << version << patch;
    }

    void exportFramesShowTheWholePatch()
    {
        QFETCH(QString, version);
        QFETCH(QString, patch);
        const Patch p = makePatch(patch);
        std::unique_ptr<AbstractSimulationWindow> window = makeWindow(version, &m_core);
        // The LEDs start black and turn white in the recording loop.
        feed(*window, p, Qt::black);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The user zooms into a corner of the view first: the clip still shows the whole patch.
        auto *real = qobject_cast<SimulationWindow *>(window.get());
        auto *classic = qobject_cast<SimulationWindowLegacy *>(window.get());
        QWidget *view = real ? static_cast<QWidget *>(real->view()) : static_cast<QWidget *>(classic->view());
        // Six notches enlarge the fitted view by 1.15 to the sixth power, about 2.3. A clip that
        // copied the visible view would therefore lose more than half of the patch along its
        // fitted side.
        for (int i = 0; i < 6; ++i) {
            QWheelEvent wheel(QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
        }

        auto seam = std::make_unique<SaveSeam>();
        // Taken before the seam is moved into the scope. It stays usable because the scope lives
        // until the end of the test.
        SaveSeam *answers = seam.get();
        ilo::ScopedDialogSeam scoped(std::move(seam));
        // Version and patch are both in the name, so no row overwrites the clip of another.
        const QString out = m_dir.filePath(QStringLiteral("%1 %2.mp4").arg(version, patch));
        answers->answer = out;
        SimulationExportSession *session = real ? real->exportSession() : classic->exportSession();
        session->openDialog();
        SimulationExportDialog *d = session->dialog();
        QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
        // With the aspect lock off, both sides can be set freely. None of the patches has a square
        // scene, so a 360 x 360 frame leaves a margin on two sides in every row.
        d->keepAspectBox()->setChecked(false);
        const QSize frame(360, 360);
        d->widthField()->setText(QString::number(frame.width()));
        d->heightField()->setText(QString::number(frame.height()));
        d->durationField()->setTime(QTime(0, 0, 1));
        QTest::mouseClick(d->recordClipButton(), Qt::LeftButton);
        // The loop does nothing but send colours, so the recording has to advance and finish
        // through these calls.
        while (session->clipRecording())
            window->updateWithLedColors(QList<QColor>(p.leds.size(), Qt::white));
        QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
        // The title is read straight after the click, so the clip must be written and reported
        // before the click returns.
        QCOMPARE(answers->titles.last(), QStringLiteral("Success"));

        // Where the patch lands in a frame: its scene fitted and centred.
        const QRectF scene = p.scene();
        // The smaller ratio is used so that both sides fit. For "wide picture" it is 360 / 1400,
        // about 0.257: the patch is drawn 360 x 77 with some 141 pixels free above and below.
        const double fit = std::min(frame.width() / scene.width(), frame.height() / scene.height());
        QTransform toFrame;
        // Read from the last call to the first: the scene's origin is subtracted, the result
        // scaled, then the margin added. In "wide picture" the centre of LED 0, (20, 120), lands
        // at about (30.9, 172.3), which is pixel (30, 172).
        toFrame.translate((frame.width() - fit * scene.width()) / 2, (frame.height() - fit * scene.height()) / 2);
        toFrame.scale(fit, fit);
        toFrame.translate(-scene.left(), -scene.top());

        const QByteArray rgb = videoprobe::decodeRgb(out);
        const int frames = videoprobe::frameCount(out);
        QVERIFY(frames > 0);
        // Three bytes per pixel make 388800 bytes per frame. This is checked before any pixel is
        // read, so the positions used below lie inside the data.
        QCOMPARE(rgb.size(), qsizetype(frames) * frame.width() * frame.height() * 3);
        // The last frame is the one examined, when the white colours have been sent. Frames count
        // from zero.
        const int k = frames - 1;
        QStringList missing;
        for (const auto &[what, place] : placesToSee(p)) {
            QPointF at = toFrame.map(place);
            if (what.startsWith(QLatin1String("picture"))) {
                // Two pixels inside the corner, towards the picture's centre.
                const QPointF centre = toFrame.map(p.pictures.first().center());
                // A corner lies right on the picture's edge, and along the fitted side on the
                // frame's edge too, where compression and smoothing mix it with its surroundings.
                // A right-hand corner at x = 360 is read at 358 instead. The first picture's
                // centre is enough because no patch has more than one.
                at += QPointF(centre.x() > at.x() ? 2 : -2, centre.y() > at.y() ? 2 : -2);
            }
            // The fraction is cut off and the result kept within 0 to 359, so a place on the far
            // border still names a pixel.
            const int x = std::clamp(int(at.x()), 0, frame.width() - 1);
            const int y = std::clamp(int(at.y()), 0, frame.height() - 1);
            const QColor c = videoprobe::pixel(rgb, frame, k, x, y);
            // A picture corner counts as seen if some of its blue is left or if something bright
            // covers it. An LED needs a channel sum above 150: (60, 60, 60) with 180 passes, (50,
            // 50, 50) with exactly 150 does not. The low limits leave room for changes from
            // shading and compression.
            const bool seen = what.startsWith(QLatin1String("picture"))
                                  ? c.blue() > 40 || c.red() + c.green() + c.blue() > 150
                                  : c.red() + c.green() + c.blue() > 150;
            if (!seen)
                missing << QStringLiteral("%1 at (%2, %3) is %4").arg(what).arg(x).arg(y).arg(c.name());
        }
        // Misses are collected over all places and reported together, the first four with position
        // and colour, so one failure shows whether a single spot or a whole side is absent.
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("frame %1: %2 of %3 places not shown: %4")
                                .arg(k)
                                .arg(missing.size())
                                .arg(placesToSee(p).size())
                                .arg(missing.mid(0, 4).join(QStringLiteral(", ")))));
    }
};

int main(int argc, char *argv[])
{
    // Both kinds of window draw with OpenGL, so the default format is in place before the
    // application and its first widget exist.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestSimViewFit test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_simviewfit.moc"
