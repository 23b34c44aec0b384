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

#include "ui_mainwindow.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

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

    void theViewFollowsTheLiveColours()
    {
        MainWindow window;
        Core &core = window.core();
        QVERIFY(!core.groups.isEmpty());
        core.resolution = ilo::Resolution640x480;
        QGraphicsScene canvas;
        addLedRow(window, canvas, 3, QRectF(0, 0, 90, 30));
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
