// The realistic simulation window under Xvfb: fed a model the way the main window feeds it, its
// controls driven by mouse and keys, the fixture buttons, the wheel guard and a screenshot.

#include "core/core.h"
#include "fixtures/ledfixturelibrary.h"
#include "platform/dialogseam.h"
#include "simulation/realistic/simfixturestatestore.h"
#include "simulation/realistic/simulationglwidget.h"
#include "simulation/realistic/simulationwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QJsonArray>
#include <QSlider>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Answers the name question with a fixed text and records the messages.
class NameSeam : public ilo::LoggingDialogSeam
{
public:
    explicit NameSeam(QString answer) : m_answer(std::move(answer)) {}
    // The answer always comes back filled in, so the caller sees a confirmed question even when
    // the text is only spaces. The proposed text is kept for the test to check after the click.
    std::optional<QString> textInput(const TextRequest &request) override
    {
        proposed = request.text;
        return m_answer;
    }
    // Returning Ok at once keeps a message from opening a real modal box, which would stop the
    // test until somebody closed it.
    Button message(const Message &request) override
    {
        messages << request.text;
        return Ok;
    }
    QString proposed;
    QStringList messages;

private:
    QString m_answer;
};

// The first point is repeated at the end, so four corners make a closed ring of five points.
QPolygonF square(double x, double y, double side)
{
    return QPolygonF({QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side),
                      QPointF(x, y + side), QPointF(x, y)});
}

// Two groups (2 and 3 LEDs) on a 960 x 540 patch scene over a grey photo.
void feed(SimulationWindow &window, const QList<SimLedGroupInfo> &groups)
{
    QImage photo(960, 540, QImage::Format_RGB32);
    photo.fill(QColor(60, 70, 80));
    const QRectF scene(0, 0, 960, 540);
    // Picture, rectangle and rotation angle belong together by list index, so the three lists have
    // the same length, here one.
    window.setBackgroundOverlays({photo}, {scene}, {0.0}, scene);
    window.setLedGroups(groups);
    QList<QPolygonF> cells;
    // The cells start at x = 100, 160, 220, 280 and 340 and are 20 wide. The last one ends at 360,
    // well inside the scene. Their number must equal the LED total of the groups passed in.
    for (int i = 0; i < 5; ++i)
        cells << square(100 + 60 * i, 200, 20);
    window.setLedGeometry(cells, scene);
    window.setLedChannelLayout(QList<SimLedChannelInfo>(5, SimLedChannelInfo{7, 0}));
}

// The counts 2 + 3 add up to the five cells, layouts and colours used with feed(). Each call makes
// new ids, so two windows fed from separate calls do not share group ids.
QList<SimLedGroupInfo> twoGroups()
{
    QList<SimLedGroupInfo> groups(2);
    groups[0] = {QUuid::createUuid(), QStringLiteral("Front"), 2, Qt::red};
    groups[1] = {QUuid::createUuid(), QStringLiteral("Roof"), 3, Qt::blue};
    return groups;
}

// A file that cannot be opened or holds no JSON object gives an empty object. Looking up a key in
// it then yields a default such as false or an empty array, so the caller's checks fail without a
// crash.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Qt Test runs initTestCase() first and then the other slots in the order they are declared. Each
// test builds its own window, but all of them share the project folder and the core.
class TestGuiSimulationWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fedWindowConvertsAndShowsClusters();
    void controlsDriveSettingsAndSaveOnce();
    void fixtureButtons();
    void wheelOverASliderScrollsThePanel();
    void screenshot();

private:
    // Declared before the core, so the folder is deleted only after the core has been destroyed.
    QTemporaryDir m_project;
    Core m_core;
};

void TestGuiSimulationWindow::initTestCase()
{
    // Test mode redirects the QStandardPaths locations, so it is switched on before any other step
    // can ask for a path.
    QStandardPaths::setTestModeEnabled(true);
    // Values left by an earlier run could change the state in which the windows start.
    QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO")).clear();
    QFile::remove(LedFixtureLibrary::instance().userLibraryPath());
    // The library object had to exist to give its path, so it may already hold entries from the
    // removed file. Reloading brings memory in line with the disk; fixtureButtons() stores a user
    // fixture that a later run must not find.
    LedFixtureLibrary::instance().reload();
    m_core.projectFolder = m_project.path();
    // mkdir() reports failure for a folder that already exists, which cannot happen here because
    // the temporary folder is new.
    QVERIFY(QDir(m_project.path()).mkdir(QStringLiteral("Patch")));
}

void TestGuiSimulationWindow::fedWindowConvertsAndShowsClusters()
{
    SimulationWindow window(&m_core);
    QCOMPARE(window.windowTitle(), QStringLiteral("LED Simulation"));
    QCOMPARE(window.renderTime()->text(), QStringLiteral("Render: 0.00 ms"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    feed(window, twoGroups());
    window.updateWithLedColors(QList<QColor>(5, Qt::white));
    QCOMPARE(window.model().levels().size(), 40);
    QVERIFY(window.model().levels().at(0) > 0);
    // The label keeps its starting text until a frame has been timed. The retry runs the event
    // loop meanwhile, so the window gets its chance to paint.
    QTRY_VERIFY(window.renderTime()->text() != QStringLiteral("Render: 0.00 ms"));

    // Two clusters: the cluster rows show; picking one enables the copy button.
    QVERIFY(window.clusterRows()->isVisible());
    QComboBox *selector = window.clusterCombo();
    // Two groups give three entries because entry 0 stands for no single group. Group i sits at
    // entry i + 1: "Roof" is group 1 and entry 2, and one Down key from entry 0 reaches entry 1,
    // which is active cluster 0.
    QCOMPARE(selector->count(), 3);
    QCOMPARE(selector->itemText(2), QStringLiteral("Roof   (3 LED)"));
    QVERIFY(!window.copyButton()->isEnabled());
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(window.model().activeCluster, 0);
    QVERIFY(window.copyButton()->isEnabled());
    QVERIFY(window.stateStore()->savePending());
}

void TestGuiSimulationWindow::controlsDriveSettingsAndSaveOnce()
{
    SimulationWindow window(&m_core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    feed(window, twoGroups());
    // The spy is attached after the feed, so a save signalled during the feed itself is not
    // counted.
    QSignalSpy saved(window.stateStore(), &SimFixtureStateStore::saved);

    // The "DMX → Light Curve (γ)" slider, moved with the keyboard three steps.
    QSlider *gamma = window.slider(5);
    // The starting value is read, not assumed, and the later checks are relative to it. The slider
    // counts hundredths, so position 100 would mean a gamma of 1.00 and three key steps add 0.03.
    const int before = gamma->value();
    gamma->setFocus();
    QTest::keyClick(gamma, Qt::Key_Right);
    QTest::keyClick(gamma, Qt::Key_Right);
    QTest::keyClick(gamma, Qt::Key_Right);
    QCOMPARE(gamma->value(), before + 3);
    QCOMPARE(window.model().currentSettings.gamma, (before + 3) / 100.0);
    QCOMPARE(window.spin(5)->value(), (before + 3) / 100.0);
    QVERIFY(window.fixtureName()->text().endsWith(QStringLiteral("  (modified)")));

    // A typed spin value moves its slider.
    QDoubleSpinBox *exposure = window.spin(31);
    exposure->setFocus();
    // With the old text selected, the typed digits replace it instead of being inserted into it.
    // Return then commits the value.
    exposure->selectAll();
    QTest::keyClicks(exposure, QStringLiteral("2.5"));
    QTest::keyClick(exposure, Qt::Key_Return);
    // This slider counts thousandths, unlike the gamma slider: 2.5 × 1000 = 2500.
    QCOMPARE(window.slider(31)->value(), 2500);
    QCOMPARE(window.view()->exposure, 2.5f);

    // The LED type combo, with keys.
    QComboBox *ledType = window.combo(7);
    ledType->setFocus();
    // One step down lands on entry 1, which the model keeps as the linear flag and the view as LED
    // type 1.
    QTest::keyClick(ledType, Qt::Key_Down);
    QVERIFY(window.model().currentSettings.linear);
    QCOMPARE(window.view()->ledType, 1);

    // The burst is written once, 600 ms after the last change.
    QTRY_COMPARE(saved.count(), 1);
    const QJsonObject state = readJson(window.stateStore()->loadedPath());
    QVERIFY(state.value("modified").toBool());
    QCOMPARE(state.value("settings").toObject().value("linear").toBool(), true);
    QCOMPARE(state.value("groups").toArray().size(), 2);

    // A new window on the same patch comes back with the same settings.
    SimulationWindow again(&m_core);
    QCOMPARE(again.model().currentSettings.gamma, (before + 3) / 100.0);
    QCOMPARE(again.combo(7)->currentIndex(), 1);
}

void TestGuiSimulationWindow::fixtureButtons()
{
    SimulationWindow window(&m_core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    feed(window, twoGroups());

    // Reset brings the fixture's own parameters back and keeps the scene-wide values.
    window.setParamValue(window.slider(32), 3000);
    QSlider *luminance = window.slider(13);
    luminance->setFocus();
    QTest::keyClick(luminance, Qt::Key_PageUp);
    QVERIFY(window.fixtureName()->text().endsWith(QStringLiteral("  (modified)")));
    QTest::mouseClick(window.resetButton(), Qt::LeftButton);
    QVERIFY(!window.fixtureName()->text().endsWith(QStringLiteral("  (modified)")));
    QCOMPARE(window.model().currentSettings.cameraWbK, 3000.0);

    // Library…: a modal browser; closing it without a choice changes nothing.
    const LedFixtureSelection shown = window.model().currentSelection;
    // The click on the library button does not return while the modal dialog is open, so the
    // closing step is queued beforehand and runs inside the dialog's own event loop. Without it
    // the test would hang at the click.
    QTimer::singleShot(0, this, []() {
        QTRY_VERIFY(qobject_cast<QDialog *>(QApplication::activeModalWidget()));
        qobject_cast<QDialog *>(QApplication::activeModalWidget())->reject();
    });
    QTest::mouseClick(window.libraryButton(), Qt::LeftButton);
    QCOMPARE(window.model().currentSelection, shown);

    // Save as…: the typed name is trimmed and the new user fixture becomes the fixture shown.
    {
        auto seam = std::make_unique<NameSeam>(QStringLiteral("  Facade Tube  "));
        // The plain pointer is taken before ownership moves into the scope and is used only inside
        // this block, while the scope still holds the seam.
        NameSeam *names = seam.get();
        ilo::ScopedDialogSeam scope(std::move(seam));
        QTest::mouseClick(window.saveAsButton(), Qt::LeftButton);
        QVERIFY(names->proposed.endsWith(QStringLiteral(" (custom)")));
        QVERIFY(names->messages.isEmpty());
    }
    QVERIFY(window.model().currentSelection.fixture.startsWith(QStringLiteral("user.")));
    // The new fixture is looked up in the library by its id, which shows it was really stored and
    // not just selected in the window.
    const LedFixtureEntry *entry =
        LedFixtureLibrary::instance().entry(window.model().currentSelection.fixture);
    QVERIFY(entry);
    QCOMPARE(entry->series, QStringLiteral("Facade Tube"));

    // A name of spaces only stores nothing.
    const QString saved = window.model().currentSelection.fixture;
    {
        // Trimming leaves an empty name here. The selection must still be the fixture saved a
        // moment ago.
        ilo::ScopedDialogSeam scope(std::make_unique<NameSeam>(QStringLiteral("   ")));
        QTest::mouseClick(window.saveAsButton(), Qt::LeftButton);
    }
    QCOMPARE(window.model().currentSelection.fixture, saved);
}

void TestGuiSimulationWindow::wheelOverASliderScrollsThePanel()
{
    SimulationWindow window(&m_core);
    // A low window makes the side panel taller than its visible part. The bar then has a range to
    // move in, which the check on its maximum confirms before any wheel event is sent.
    window.resize(1280, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("simSideScroll"));
    QVERIFY(scroll);
    QScrollBar *bar = scroll->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QSlider *gamma = window.slider(5);
    const int value = gamma->value();
    const int scrolled = bar->value();
    // The slider leaves the wheel alone and marks it ignored, so the window system's event
    // travels on to the scroll area (Qt propagates only spontaneous wheel events, so the two
    // halves are checked one after the other).
    const QPointF at(gamma->width() / 2.0, gamma->height() / 2.0);
    // An angle delta of -120 is one notch towards the user, which would normally change a slider's
    // value.
    QWheelEvent overSlider(at, gamma->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(gamma, &overSlider);
    QCOMPARE(gamma->value(), value);
    QVERIFY(!overSlider.isAccepted());
    QComboBox *combo = window.combo(8);
    const int index = combo->currentIndex();
    QWheelEvent overCombo(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &overCombo);
    QCOMPARE(combo->currentIndex(), index);
    // The third event goes straight to the viewport, standing in for the one Qt would pass on. The
    // same downward notch must raise the bar's value.
    QWheelEvent overPanel(QPointF(20, 20), scroll->viewport()->mapToGlobal(QPointF(20, 20)),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &overPanel);
    QVERIFY(bar->value() > scrolled);
}

void TestGuiSimulationWindow::screenshot()
{
    SimulationWindow window(&m_core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    feed(window, twoGroups());
    window.updateWithLedColors({Qt::red, Qt::green, Qt::blue, Qt::white, Qt::yellow});
    // Waiting for a timed frame makes sure the grabbed image holds a drawn scene and not an empty
    // view.
    QTRY_VERIFY(window.renderTime()->text() != QStringLiteral("Render: 0.00 ms"));
    const QImage shot = window.grab().toImage();
    QVERIFY(!shot.isNull());
    // The picture goes to the build folder beside the sources if there is one, otherwise to the
    // temporary folder. ILO_TEST_SOURCE_DIR has to be a string literal, because it is joined to
    // its neighbour at compile time. A later run overwrites the file.
    const QString path = QDir(QStringLiteral(ILO_TEST_SOURCE_DIR "/../../build")).exists()
        ? QStringLiteral(ILO_TEST_SOURCE_DIR "/../../build/simulation_window.png")
        : QDir::temp().filePath(QStringLiteral("simulation_window.png"));
    QVERIFY(shot.save(path));
}

int main(int argc, char **argv)
{
    // The default format is set before the application object exists, since some platforms need it
    // that early for contexts that share resources. The test object is created after the
    // application and so destroyed before it.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestGuiSimulationWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_simulationwindow.moc"
