// The main window's software 3D view: the "2D"/"3D" switch with its connections, the face views,
// the automatic motion button, the pumps of a mixed kinetic patch, and the view following the
// live colours of a real render pass.

#include "core/core.h"
#include "engine/render/framerendererthread.h"
#include "live/latestframehandover.h"
#include "live/facedirectionbutton.h"
#include "live/livewindow.h"
#include "live/scenecarouselview.h"
#include "live/view3d/scenecarouselview3d.h"
#include "live/view3d/universal3drenderer.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "shell/mainwindow.h"

#include "../engine/rendertestkit.h"
#include "../patcheditor/editordocs.h"
#include "live/groupsceneitem.h"
#include "animation/animationfactory.h"

#include "ui_mainwindow.h"

#include <QDeadlineTimer>
#include <QGraphicsScene>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <tuple>

#include <cmath>
#include <memory>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The number of connections to one of an object's signals. QObject::receivers is protected:
// its address, taken through a derived class, is a pointer to QObject's member and applies to
// any QObject (casting the sender to the derived class instead would be undefined behaviour).
class ConnectionCount : public QObject
{
public:
    static int of(const QObject *sender, const char *signal)
    {
        constexpr int (QObject::*receivers)(const char *) const = &ConnectionCount::receivers;
        return (sender->*receivers)(signal);
    }
};

int ledColourConnections(MainWindow &window)
{
    return ConnectionCount::of(window.renderThread(),
                               SIGNAL(ledColorsReadyFor3D(QList<QColor>)));
}
int pumpConnections(MainWindow &window)
{
    return ConnectionCount::of(window.renderThread(), SIGNAL(pumpValuesReadyFor3D(QList<float>)));
}
// The render thread's pictures reach the carousel through the window's frame hand-over.
int frameConnections(MainWindow &window)
{
    return ConnectionCount::of(window.findChild<LatestFrameHandOver *>(),
                               SIGNAL(frameArrived(QImage)));
}

FaceDirectionButton *twoDButton(MainWindow &window)
{
    return window.faceButtons()[6];
}
FaceDirectionButton *threeDButton(MainWindow &window)
{
    return window.faceButtons()[7];
}

// A fixture of `count` LEDs in a row with a canvas item of `rect`, added to group 0.
ilo::Fixture *addLedRow(MainWindow &window, QGraphicsScene &canvas, int count, QRectF rect)
{
    Core &core = window.core();
    auto corvane = std::make_unique<Core::Corvane>();
    auto fixture = std::make_unique<Core::Fixture>();
    for (int i = 0; i < count; ++i) {
        Core::LED led;
        led.position = {quint16(i), 0, 0};
        led.channels = {1, 2, 3, 0, 0, 0};
        fixture->leds.push_back(led);
    }
    Core::Fixture *placed = fixture.get();
    corvane->fixtures.push_back(std::move(fixture));
    core.groups[0].corvanes.push_back(std::move(corvane));
    auto *item = new LedItem(placed, {});
    item->setRect(rect);
    canvas.addItem(item);
    const int corvaneIndex = int(core.groups[0].corvanes.size()) - 1;
    window.patchWindow()->getLedItems().append({item, 0, corvaneIndex, 0});
    return placed;
}

QImage paintView(_3DSceneCarouselView *view)
{
    Universal3DRenderer *r = view->getRenderer();
    const QRectF bounds = r->boundingRect();
    QImage image(bounds.size().toSize(), QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.translate(-bounds.topLeft());
    r->paint(&painter, nullptr, nullptr);
    return image;
}

bool contains(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

} // namespace

class TestGuiMainWindow3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO")).clear();
    }

    void switchingKeepsOneConnectionPerSignal()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Ui::MainWindow *ui = window.form();
        _3DSceneCarouselView *view = window.view3D();
        QVERIFY(view);
        QVERIFY(!view->isVisible());
        QVERIFY(twoDButton(window)->clickedState());
        QVERIFY(threeDButton(window)->isEnabled());
        QVERIFY(!ui->btn_autoMovement->isEnabled());
        QCOMPARE(ledColourConnections(window), 0);
        const int framesIn2D = frameConnections(window);

        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(threeDButton(window), Qt::LeftButton);
            QCOMPARE(window.core().sceneVision.load(), 1);
            QVERIFY(view->isVisible());
            QVERIFY(!window.carousel()->isVisible());
            QVERIFY(view->getRenderer()->isRunning());
            QVERIFY(!twoDButton(window)->clickedState());
            QVERIFY(ui->btn_autoMovement->isEnabled());
            QCOMPARE(ledColourConnections(window), 1);
            QCOMPARE(pumpConnections(window), 1);
            QCOMPARE(frameConnections(window), framesIn2D - 1);
        }
        QCOMPARE(view->geometry(), window.carousel()->geometry());

        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(twoDButton(window), Qt::LeftButton);
            QCOMPARE(window.core().sceneVision.load(), 0);
            QVERIFY(!view->isVisible());
            QVERIFY(window.carousel()->isVisible());
            QVERIFY(!view->getRenderer()->isRunning());
            QVERIFY(!threeDButton(window)->clickedState());
            QVERIFY(!ui->btn_autoMovement->isEnabled());
            QCOMPARE(ledColourConnections(window), 0);
            QCOMPARE(pumpConnections(window), 0);
            QCOMPARE(frameConnections(window), framesIn2D);
        }
    }

    void faceButtonsTurnTheShownView()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto &faces = window.faceButtons();
        Universal3DRenderer *r = window.view3D()->getRenderer();
        QVERIFY(faces[0]->clickedState());

        // While the carousel shows, a face only records the direction.
        QTest::mouseClick(faces[2], Qt::LeftButton); // "Top"
        QCOMPARE(window.core().currentFace.first, ilo::Top);
        QCOMPARE(window.core().currentFace.second, std::string("Top"));
        QVERIFY(faces[2]->clickedState());
        QVERIFY(!faces[0]->clickedState());
        QCOMPARE(r->rotationX, 0.3);

        QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        QTest::mouseClick(faces[4], Qt::LeftButton); // "Left"
        QCOMPARE(r->rotationX, 0.0);
        QCOMPARE(r->rotationY, kPi / 2);
        QTest::mouseClick(faces[1], Qt::LeftButton); // "Back"
        QCOMPARE(r->rotationY, kPi);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(faces[size_t(i)]->clickedState(), i == 1);
        // Pressing the clicked face again un-clicks it and still turns the view.
        r->rotationY = 0.1;
        QTest::mouseClick(faces[1], Qt::LeftButton);
        QVERIFY(!faces[1]->clickedState());
        QCOMPARE(r->rotationY, kPi);
    }

    void autoMovementButtonSwingsTheView()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Ui::MainWindow *ui = window.form();
        QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        QTest::mouseClick(ui->btn_autoMovement, Qt::LeftButton);
        QVERIFY(window.view3D()->isAutoMovementActive());
        QVERIFY(ui->btn_autoMovement->styleSheet().contains(QStringLiteral("rgb(225,165,60)")));
        const double start = window.view3D()->getRenderer()->rotationY;
        QTRY_VERIFY(window.view3D()->getRenderer()->rotationY != start);
        QTest::mouseClick(ui->btn_autoMovement, Qt::LeftButton);
        QVERIFY(!window.view3D()->isAutoMovementActive());
        QVERIFY(ui->btn_autoMovement->styleSheet().contains(QStringLiteral("rgb(45, 45, 45)")));

        // Back to 2D stops the motion and greys the button out.
        QTest::mouseClick(ui->btn_autoMovement, Qt::LeftButton);
        QTest::mouseClick(twoDButton(window), Qt::LeftButton);
        QVERIFY(!window.view3D()->isAutoMovementActive());
        QVERIFY(!ui->btn_autoMovement->isEnabled());
        QVERIFY(ui->btn_autoMovement->styleSheet().contains(QStringLiteral("rgb(65, 65, 65)")));
    }

    void pumpsOfAMixedKineticPatchMove()
    {
        MainWindow window;
        Core &core = window.core();
        QVERIFY(!core.groups.isEmpty());
        // Four kinetic items in a 2 × 2 grid of a 40 × 20 fixture centred at (100, 60); items 1
        // and 2 have a Pump Power slot.
        auto corvane = std::make_unique<Core::Corvane>();
        auto fixture = std::make_unique<Core::Fixture>();
        fixture->center = QPointF(100, 60);
        fixture->width = 40;
        fixture->height = 20;
        fixture->dimX = 2;
        fixture->dimY = 2;
        for (int i = 0; i < 4; ++i) {
            ilo::KineticItem item;
            item.position = {quint16(i % 2), quint16(i / 2), quint16(i == 2 ? 1 : 0)};
            item.structures[0] = {ilo::KineticRed, ilo::RoleSwitch, ilo::Bits8};
            if (i == 1 || i == 2)
                item.structures[1] = {ilo::KineticGreen, ilo::RolePumpPower, ilo::Bits8};
            fixture->kinetics.push_back(item);
        }
        corvane->fixtures.push_back(std::move(fixture));
        core.groups[0].corvanes.push_back(std::move(corvane));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        const auto &pumps = window.view3D()->getRenderer()->pumpModel();
        QCOMPARE(pumps.size(), 2);
        // Steps 40 and 20, depth step 30: item 1 at (120, 50, 0), item 2 at (80, 70, 30).
        QCOMPARE(pumps.at(0).base, QVector3D(30.0f, 12.5f, 0.0f));
        QCOMPARE(pumps.at(1).base, QVector3D(20.0f, 17.5f, 7.5f));

        // The render thread sends one value per kinetic item; the pumps take theirs.
        emit window.renderThread()->pumpValuesReadyFor3D({0.0f, 25.0f, 40.0f, 0.0f});
        QCOMPARE(pumps.at(0).length, 25.0f);
        QCOMPARE(pumps.at(1).length, 40.0f);
    }

    // The 3D view shows the patch's LEDs as soon as it shows (not its axes alone until "Fit to
    // Window"), whichever came first, the patch or the view, and after a patch that lies
    // elsewhere; a later patch it shows keeps the camera the user chose.
    void theViewShowsThePatchAtOnce_data()
    {
        QTest::addColumn<bool>("viewFirst");  // 3D chosen before the patch came
        QTest::addColumn<QPointF>("second"); // where a second patch lies; null: none
        QTest::newRow("patch, then 3D") << false << QPointF();
        QTest::newRow("3D, then patch") << true << QPointF();
        QTest::newRow("a second patch far away") << false << QPointF(6000, 4500);
        QTest::newRow("a second patch in view") << true << QPointF(-290, -190);
    }
    void theViewShowsThePatchAtOnce()
    {
        QFETCH(bool, viewFirst);
        QFETCH(QPointF, second);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto createPatch = [&](QPointF at) {
            ilo::PatchDocument document = editortest::stageDocument(1, 24);
            document.ledItems << editortest::itemAt(0, at, QRectF(0, 0, 240, 40));
            QVERIFY(window.patchWindow()->loadPatchDocument(editortest::json(document)));
            window.onCreatePatch(window.patchWindow()->getGroupNames());
        };
        // The dots are white until colours come (nothing plays here); the axes are red, green
        // and blue on grey. What the view shows, as the screen shows it.
        const auto whiteSpan = [&] {
            _3DSceneCarouselView *view = window.view3D();
            const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QRect white;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (shot.pixel(x, y) == qRgb(255, 255, 255))
                        white |= QRect(x, y, 1, 1);
            return std::pair{white, shot.size()};
        };
        if (viewFirst)
            QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        createPatch(QPointF(-300, -200));
        if (!viewFirst)
            QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        _3DSceneCarouselView *view = window.view3D();
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->getRenderer()->ledModel().size(), 24);
        auto [white, size] = whiteSpan();
        QVERIFY2(!white.isEmpty(), "only the axes are shown");
        // As "Fit to Window" shows it: the row across most of the view.
        QVERIFY2(white.width() > size.width() / 2,
                 qPrintable(QStringLiteral("the LEDs span %1 of %2 pixels")
                                .arg(white.width())
                                .arg(size.width())));
        if (second.isNull())
            return;

        // The user turns the wheel, then a second patch comes.
        Universal3DRenderer *renderer = view->getRenderer();
        QWheelEvent wheel(QPointF(view->width() / 2.0, view->height() / 2.0),
                          view->mapToGlobal(QPointF(view->width() / 2.0, view->height() / 2.0)),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        const std::array<double, 3> chosen{renderer->distance, renderer->panX, renderer->panY};
        createPatch(second);
        QTRY_VERIFY(view->isVisible());
        std::tie(white, size) = whiteSpan();
        QVERIFY2(!white.isEmpty(), "only the axes are shown");
        const std::array<double, 3> now{renderer->distance, renderer->panX, renderer->panY};
        const bool inView = QRectF(-300, -200, 240, 40).intersects(QRectF(second, QSizeF(240, 40)));
        if (inView)
            QCOMPARE(now, chosen);
        else
            QVERIFY(now != chosen);
    }

    void theViewFollowsTheLiveColours()
    {
        MainWindow window;
        Core &core = window.core();
        QVERIFY(!core.groups.isEmpty());
        core.resolution = ilo::Resolution640x480;
        QGraphicsScene canvas;
        addLedRow(window, canvas, 3, QRectF(0, 0, 90, 30));
        // Put in place by hand: the row plays from now on, as after Create Patch.
        window.takeLEDsOfPlayingPatchFor3DView();
        // Group 0 plays a gradient whose colour tells the sampled position apart.
        const QUuid preset = rendertestkit::addPreset(core, 36);
        core.groups[0].scenes = {rendertestkit::sceneWith(preset, 36, preset, 36)};
        core.groups[0].currentScene = 0;
        core.selectedGroupIndex = 0;
        // Sampling positions are fractions of the picture: its top left, top right and bottom
        // left corners.
        auto target = std::make_shared<rendertestkit::RecordingTarget>(
            QList<QPointF>{QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)});
        window.renderThread()->ledTargets().setTarget(core.groups[0].id, target);
        window.renderThread()->setHooks(rendertestkit::gradientHooks());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        _3DSceneCarouselView *view = window.view3D();
        QCOMPARE(view->getRenderer()->ledModel().size(), 3);
        view->fitToWindow();
        QImage before = paintView(view);
        QVERIFY(contains(before, qRgb(255, 255, 255)));
        QVERIFY(!contains(before, qRgb(255, 0, 40)));

        // One real pass of the render thread (run here, as its loop would).
        window.renderThread()->renderOnePass();
        QTRY_COMPARE(view->getRenderer()->ledModel().at(1).color, QColor(255, 0, 40));
        QCOMPARE(view->getRenderer()->ledModel().at(0).color, QColor(0, 0, 40));
        QCOMPARE(view->getRenderer()->ledModel().at(2).color, QColor(0, 255, 40));
        const QImage after = paintView(view);
        QVERIFY(contains(after, qRgb(0, 0, 40)));
        QVERIFY(contains(after, qRgb(255, 0, 40)));
        QVERIFY(contains(after, qRgb(0, 255, 40)));
        QVERIFY(!contains(after, qRgb(255, 255, 255)));

        // Back in 2D no colours reach the view any more.
        QTest::mouseClick(twoDButton(window), Qt::LeftButton);
        view->ClearLEDColors();
        window.renderThread()->renderOnePass();
        QCoreApplication::processEvents();
        QCOMPARE(view->getRenderer()->ledModel().at(1).color, QColor(Qt::white));
    }

    // With a real patch handed to live control as Create Patch does, every point of the 3D view
    // shows the colour of the LED that lies there: the colour the group's overlay shows for that
    // LED (the list that is mapped onto the wire), at the place the overlay shows it, for a
    // volume animation (colours from the LEDs' grid places) and a picture one (sampled).
    void everyPointShowsItsLedsColour_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("viewFirst"); // 3D chosen before the patch came
        for (const bool viewFirst : {false, true}) {
            for (const char *shape : {"matrix", "arc", "two groups"}) {
                const char *when = viewFirst ? ", 3D chosen before" : "";
                QTest::addRow("%s, Liquid Magma Column%s", shape, when)
                    << QString::fromLatin1(shape) << 84 << viewFirst;
                QTest::addRow("%s, a gradient picture%s", shape, when)
                    << QString::fromLatin1(shape) << 36 << viewFirst;
            }
        }
    }
    void everyPointShowsItsLedsColour()
    {
        QFETCH(QString, shape);
        QFETCH(int, type);
        QFETCH(bool, viewFirst);
        MainWindow window;
        Core &core = window.core();
        core.resolution = ilo::Resolution640x480;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (viewFirst) {
            // A patch of its own shown in 3D first, then replaced.
            ilo::PatchDocument before = editortest::stageDocument(2, 60);
            before.ledItems << editortest::itemAt(0, QPointF(0, 0), QRectF(0, 0, 300, 20))
                            << editortest::itemAt(1, QPointF(0, 100), QRectF(0, 0, 20, 300));
            QVERIFY(window.patchWindow()->loadPatchDocument(editortest::json(before)));
            window.onCreatePatch(window.patchWindow()->getGroupNames());
            QTest::mouseClick(threeDButton(window), Qt::LeftButton);
            QVERIFY(!window.view3D()->getRenderer()->ledModel().isEmpty());
        }

        ilo::PatchDocument document = editortest::stageDocument(1, 0);
        ilo::Fixture &fixture = *document.groups[0].corvanes[0]->fixtures[0];
        fixture.leds.clear();
        if (shape == QLatin1String("arc")) {
            fixture.shapeType = 1;
            fixture.arcRadius = 80;
            fixture.countX = 24;
            fixture.countY = 1;
            fixture.arcStartAngle = 1;
            fixture.arcEndAngle = 359;
        } else {
            fixture.countX = 12;
            fixture.countY = 10;
        }
        for (int y = 0; y < fixture.countY; ++y) {
            for (int x = 0; x < fixture.countX; ++x) {
                ilo::LED led;
                led.position = {quint16(x), quint16(y), 0};
                fixture.leds.push_back(led);
            }
        }
        ilo::assignFixtureAddresses(fixture);
        document.ledItems << editortest::itemAt(0, QPointF(-300, -200), QRectF(0, 0, 240, 200));
        if (shape == QLatin1String("two groups")) {
            ilo::Group other;
            other.name = QStringLiteral("Back");
            auto corvane = std::make_unique<ilo::Corvane>();
            corvane->name = QStringLiteral("Back 1");
            corvane->universe = 3;
            corvane->PortNo = ilo::corvanePortAddress(*corvane);
            corvane->fixtures.push_back(editortest::ledBar(QStringLiteral("Back bar"), 30));
            other.corvanes.push_back(std::move(corvane));
            document.groups.prepend(std::move(other));
            ilo::PatchCanvasItem back = editortest::itemAt(0, QPointF(100, 150), QRectF(0, 0, 300, 20));
            back.grpIndex = 0;
            for (ilo::PatchCanvasItem &item : document.ledItems)
                item.grpIndex = 1;
            document.ledItems.prepend(back);
        }
        QVERIFY(window.patchWindow()->loadPatchDocument(editortest::json(document)));
        window.onCreatePatch(window.patchWindow()->getGroupNames());

        // The matrix's group plays the row's animation and is the one shown.
        int stage = -1;
        for (int g = 0; g < core.groups.size(); ++g) {
            if (core.groups.at(g).name == QLatin1String("Stage"))
                stage = g;
        }
        QVERIFY(stage >= 0);
        // One time for every pass, so that whichever pass a view shows, it shows the same colours;
        // type 36 is a gradient picture that tells the LEDs' places apart.
        ilo::RenderHooks hooks = rendertestkit::gradientHooks();
        hooks.makeAnimation = [gradient = hooks.makeAnimation](const ilo::AnimationParams &params) {
            return params.type == 36 ? gradient(params)
                                     : AnimationFactory::createAnimation(params);
        };
        hooks.clock = [] { return 2.5; };
        {
            // The model and the hooks change at the render loop's safe point, as the program's
            // own edits do.
            const RendererPauseGuard pause(window.renderThread());
            QVERIFY(pause.reachedSafePoint());
            const QUuid preset = rendertestkit::addPreset(core, type);
            core.groups[stage].scenes = {rendertestkit::sceneWith(preset, type, preset, type)};
            core.groups[stage].currentScene = 0;
            window.renderThread()->setHooks(hooks);
        }
        for (int tab = 0; tab < window.form()->tabWidget->count(); ++tab) {
            if (window.form()->tabWidget->tabText(tab) == QLatin1String("Stage"))
                window.form()->tabWidget->setCurrentIndex(tab);
        }
        QCOMPARE(core.selectedGroupIndex.load(), stage);

        if (!viewFirst)
            QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        _3DSceneCarouselView *view = window.view3D();
        // The render loop's own passes feed both views.
        if (!window.renderThread()->isRunning())
            window.renderThread()->start();
        const QList<LedInfo> &model = view->getRenderer()->ledModel();

        // The overlay of the shown group: its LED centres and the colours it was handed.
        GroupSceneItem *overlay = nullptr;
        for (QGraphicsItem *item : window.carousel()->scene()->items()) {
            if (item->type() == GroupSceneItem::Type && item->isVisible())
                overlay = static_cast<GroupSceneItem *>(item);
        }
        QVERIFY(overlay);
        QTRY_COMPARE(overlay->getLedColors().size(), int(fixture.leds.size()));
        // Waits (at most 10 s) until both views have been handed a pass: every pass gives the
        // same colours (one time). The checks below say what differs when they never agree.
        const auto agree = [&] {
                const QList<QColor> colours = overlay->getLedColors();
                const QList<LedInfo> &leds = view->getRenderer()->ledModel();
                int before = 0;
                for (int g = 0; g < stage; ++g)
                    for (const auto &corvane : core.groups.at(g).corvanes)
                        for (const auto &f : corvane->fixtures)
                            before += int(f->leds.size());
                if (leds.size() < before + colours.size())
                    return false;
                for (int i = 0; i < colours.size(); ++i) {
                    if (leds.at(before + i).color.rgb() != colours.at(i).rgb())
                        return false;
                }
                return true;
        };
        for (QDeadlineTimer wait(10000); !agree() && !wait.hasExpired();)
            QTest::qWait(20);
        const QList<QColor> shown = overlay->getLedColors();
        const QList<QPointF> centres = overlay->ledCentersInScene();

        // Which of the 3D points belong to the matrix's group: those after the groups before it.
        int first = 0;
        for (int g = 0; g < stage; ++g) {
            for (const auto &corvane : core.groups.at(g).corvanes)
                for (const auto &f : corvane->fixtures)
                    first += int(f->leds.size());
        }
        QVERIFY(model.size() >= first + shown.size());
        // Each set stretched over its own bounds.
        const auto boundsOf = [](const QList<QPointF> &list) {
            double l = list.first().x(), r = l, t = list.first().y(), b = t;
            for (const QPointF &p : list) {
                l = std::min(l, p.x());
                r = std::max(r, p.x());
                t = std::min(t, p.y());
                b = std::max(b, p.y());
            }
            return QRectF(QPointF(l, t), QPointF(r, b));
        };
        QList<QPointF> modelPoints;
        for (int i = 0; i < shown.size(); ++i)
            modelPoints.append(model.at(first + i).position.toPointF());
        const QRectF sampled = boundsOf(centres);
        const QRectF points = boundsOf(modelPoints);
        int distinct = 0;
        for (int i = 0; i < shown.size(); ++i) {
            const QPointF c = centres.at(i);
            const QPointF p = model.at(first + i).position.toPointF();
            const QPointF cs((c.x() - sampled.left()) / std::max(1e-9, sampled.width()),
                             (c.y() - sampled.top()) / std::max(1e-9, sampled.height()));
            const QPointF ps((p.x() - points.left()) / std::max(1e-9, points.width()),
                             (p.y() - points.top()) / std::max(1e-9, points.height()));
            QVERIFY2((cs - ps).manhattanLength() < 0.04,
                     qPrintable(QStringLiteral("LED %1 shown at (%2, %3) of the overlay, at "
                                               "(%4, %5) in 3D")
                                    .arg(i).arg(cs.x()).arg(cs.y()).arg(ps.x()).arg(ps.y())));
            QVERIFY2(model.at(first + i).color.rgb() == shown.at(i).rgb(),
                     qPrintable(QStringLiteral("LED %1: the overlay shows %2, the 3D point %3")
                                    .arg(i)
                                    .arg(shown.at(i).name(), model.at(first + i).color.name())));
            if (shown.at(i) != shown.first())
                ++distinct;
        }
        QVERIFY(distinct > 0); // a picture that tells the LEDs apart
    }

    // The view shows the patch that plays: an edit in the patch editor that was not created yet
    // (a fixture flipped or turned there) moves no 3D point, whether the editor is still open
    // or was put away, and however often the view is switched.
    void thePointsAreThoseOfThePatchThatPlays_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("editorOpen");
        for (const bool open : {true, false}) {
            const char *state = open ? "editor open" : "editor put away";
            QTest::addRow("flipped, %s", state) << QStringLiteral("flip") << open;
            QTest::addRow("turned, %s", state) << QStringLiteral("turn") << open;
        }
    }
    void thePointsAreThoseOfThePatchThatPlays()
    {
        QFETCH(QString, edit);
        QFETCH(bool, editorOpen);
        MainWindow window;
        Core &core = window.core();
        core.resolution = ilo::Resolution640x480;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        ilo::PatchDocument document = editortest::stageDocument(1, 0);
        ilo::Fixture &fixture = *document.groups[0].corvanes[0]->fixtures[0];
        fixture.leds.clear();
        fixture.countX = 12;
        fixture.countY = 10;
        for (int y = 0; y < fixture.countY; ++y) {
            for (int x = 0; x < fixture.countX; ++x) {
                ilo::LED led;
                led.position = {quint16(x), quint16(y), 0};
                fixture.leds.push_back(led);
            }
        }
        ilo::assignFixtureAddresses(fixture);
        document.ledItems << editortest::itemAt(0, QPointF(-300, -200), QRectF(0, 0, 240, 200));
        QVERIFY(window.patchWindow()->loadPatchDocument(editortest::json(document)));
        window.onCreatePatch(window.patchWindow()->getGroupNames());
        QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        const auto points = [&window] {
            QList<QVector3D> list;
            for (const LedInfo &led : window.view3D()->getRenderer()->ledModel())
                list.append(led.position);
            return list;
        };
        const QList<QVector3D> created = points();
        QCOMPARE(created.size(), 120);

        // The editor opened again and its fixture changed, with no Create Patch.
        PatchWindow *editor = window.patchWindow();
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QVERIFY(!editor->getLedItems().isEmpty());
        LedItem *item = editor->getLedItems().first().item;
        QVERIFY(item);
        if (QGraphicsScene *canvas = item->scene())
            canvas->clearSelection();
        item->setSelected(true);
        if (edit == QLatin1String("flip")) {
            auto *flip = editor->findChild<QPushButton *>(QStringLiteral("btn_FlipY"));
            QVERIFY(flip);
            QTest::mouseClick(flip, Qt::LeftButton);
        } else {
            item->setRotationAngle(item->rotation() + 90.0);
            item->commitGeometryChange();
        }
        QVERIFY(editor->buildLed3DPositions() != created); // the editor's canvas did change
        if (!editorOpen)
            editor->hide();

        // Shown again in 3D, by the buttons, as a user does.
        window.activateWindow();
        QTest::mouseClick(twoDButton(window), Qt::LeftButton);
        QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        QCOMPARE(points(), created);
        QTest::mouseClick(twoDButton(window), Qt::LeftButton);
        QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        QCOMPARE(points(), created);
        // Create Patch brings the edit to the wire, and to the view.
        window.onCreatePatch(window.patchWindow()->getGroupNames());
        QCOMPARE(points(), editor->buildLed3DPositions());
        QVERIFY(points() != created);
    }

    void theLiveWindowTakesThe3DView()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        QTest::mouseClick(window.form()->btn_expandScene, Qt::LeftButton);
        QVERIFY(window.isLiveWindowShown());
        QCOMPARE(window.view3D()->window(), static_cast<QWidget *>(window.liveWindow()));
        QCOMPARE(window.carousel()->window(), static_cast<QWidget *>(&window));
        // "2D" brings the view home first, then hides it.
        QTest::mouseClick(twoDButton(window), Qt::LeftButton);
        QVERIFY(!window.isLiveWindowShown());
        QCOMPARE(window.view3D()->window(), static_cast<QWidget *>(&window));
        QVERIFY(!window.view3D()->isVisible());
        QVERIFY(window.carousel()->isVisible());
        QCOMPARE(window.view3D()->geometry(), window.carousel()->geometry());
    }

    void openingTheSimulationReturnsTo2D()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(threeDButton(window), Qt::LeftButton);
        QCOMPARE(window.core().sceneVision.load(), 1);
        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        QCOMPARE(window.core().sceneVision.load(), 0);
        QVERIFY(window.carousel()->isVisible());
        QVERIFY(twoDButton(window)->clickedState());
        QCOMPARE(ledColourConnections(window), 0);
    }
};

QTEST_MAIN(TestGuiMainWindow3D)
#include "test_gui_mainwindow3d.moc"
