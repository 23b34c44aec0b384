// The side panels of the live window, driven on one main window whose selected scene shows a
// preset on each side: the tabs choose the stacks' pages; the colour filter, frame editor and
// audio reaction panels follow their laws and write into the scene side (or Core's gains); the
// white channel page keeps Core, itself and the render thread in step; a filter edit reaches the
// wire with the next frames.

#include "shell/mainwindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "settingswindows/panels/sceneprofilewindow.h"

#include "ui_mainwindow.h"

#include "artdmxframe.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/scenebuttoncontainer.h"
#include "live/speedwindow.h"
#include "namedchild.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "settingswindows/panels/audioreactionwindow.h"
#include "settingswindows/panels/enhancementwindow.h"
#include "settingswindows/panels/frameeditwindow.h"
#include "settingswindows/panels/whitechannelwindow.h"
#include "patchedwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QTranslator>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>
#include <QMutexLocker>

using testutil::namedChild;

namespace {

// The patched fixture row, the manual device list and the listening socket of the wire test must
// all name this one loopback device; patchOneGroup() repeats it as four separate octets, so both
// places change together.
const QHostAddress kDevice(QStringLiteral("127.0.44.3"));
// With three colour bytes per pixel, four pixels need at least 12 bytes of DMX data, the length
// filterEditReachesTheWire() demands before it looks at a frame.
constexpr int kLeds = 4;

void patchOneGroup(MainWindow &window)
{
    testutil::patchRgbRow(window, {127, 0, 44, 3}, kLeds);
}

// Selects all of a spin box's text and types the value, as a user does.
void typeInto(QDoubleSpinBox *spin, const QString &text)
{
    // Selecting everything first makes the typed text replace the old value instead of being
    // inserted into it, and Return commits it. A spin box may report values for half-typed text
    // too, so callers look at the final state or accept more than one emission.
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
}

// Clicks the middle of the tab as a user would, so a disabled or covered tab shows up as an
// unchanged index. QCOMPARE in a helper returns from the helper alone: the test is marked failed,
// yet the caller's next statements still run.
void clickTab(QTabWidget *tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

// Compares with an absolute tolerance, which absorbs the binary rounding of values such as 1.26 or
// 10.8 and also works when the expected value is 0, where a relative comparison is of little use.
bool close(double a, double b)
{
    return qAbs(a - b) < 1e-9;
}

// Counts the white channel panel's emissions and keeps the last one (the signal hands over a
// non-const reference, so a direct connection rather than a spy's copy).
class WhiteEmissions
{
public:
    // The lambda captures this object, so the counter has to stay at one address for as long as
    // the connection lives. The panel must outlive the constructor's call but may be the shared
    // window's or a local one.
    explicit WhiteEmissions(WhiteChannelWindow *panel)
    {
        m_connection = QObject::connect(panel, &WhiteChannelWindow::parameterChanged,
                                        [this](ilo::WhiteChannelParams &params) {
                                            ++m_count;
                                            // A copy, because the signal's reference is only good
                                            // while the slot runs.
                                            last = params;
                                        });
    }
    // The shared window's panel lives longer than a counter on a test's stack; without the
    // disconnect, its next emission would call into a destroyed object.
    ~WhiteEmissions() { QObject::disconnect(m_connection); }
    // A copied counter would hold the same connection while the lambda kept counting into the
    // original, and destroying either one would end the connection for both.
    WhiteEmissions(const WhiteEmissions &) = delete;
    WhiteEmissions &operator=(const WhiteEmissions &) = delete;
    int count() const { return m_count; }
    // Only the count goes back to zero; the last parameters stay readable until the next emission
    // replaces them.
    void clear() { m_count = 0; }
    ilo::WhiteChannelParams last;

private:
    int m_count = 0;
    QMetaObject::Connection m_connection;
};

} // namespace

// Qt Test runs the slots in the order they are declared, and all of them share one window, Core
// and render thread. What a test leaves behind is what the next one finds, so most tests begin
// with a reset button or by setting the state they need. Moving a slot can therefore change what
// it starts from. A slot whose name ends in _data supplies the rows of the test it is named after.
class TestSidePanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The raw pointer is taken before ownership moves into the scoped seam; afterwards it is
        // the tests' only way to queue dialog answers and read the records. The seam is in place
        // before the window is built.
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_dialogs = seam.get();
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));

        m_window = std::make_unique<MainWindow>();
        MainWindow &window = *m_window;
        window.resize(1280, 736);
        window.show();
        // Clicks and isVisible() checks in the later tests rely on a window that is really on
        // screen, so setup waits for its exposure.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        // Output is switched on and the device named by hand, so that frames go out to the address
        // the wire test listens on without any discovery.
        core.artnetEnabled = true;
        core.setManualDeviceIps({kDevice.toString()});
        patchOneGroup(window);
        QTabWidget *groups = window.form()->tabWidget;
        // Tab 1 selects group 0: the group tabs stand one place further along than Core's group
        // indices.
        QTest::mouseClick(groups->tabBar(), Qt::LeftButton, {}, groups->tabBar()->tabRect(1).center());
        QCOMPARE(core.selectedGroupIndex.load(), 0);
        // Scene 2 of group 0 is the scene instance() looks into by fixed index. Choosing another
        // one here would leave the tests reading a side the panels do not show.
        QTest::mouseClick(window.sceneButtons()->buttonAt(2), Qt::LeftButton);
        QCOMPARE(core.groups[0].currentScene, 2);
        // The flag means the left side when true and the right when false, as in instance(). The
        // left preset matters to the wire test, which expects it to render full white when its
        // filter is at the defaults.
        QVERIFY(window.applyPresetSelection(ilo::rootPresetId(QStringLiteral("Simple Color")), true));
        QVERIFY(window.applyPresetSelection(ilo::rootPresetId(QStringLiteral("Rainbow")), false));
        // The thread starts asynchronously; waiting here lets later tests query its white
        // parameters and expect frames from it straight away.
        QTRY_VERIFY(window.renderThread()->isRunning());
    }
    void cleanupTestCase()
    {
        // The window goes first, while the dialog seam is still installed, so nothing in its
        // teardown can reach a seam that is gone. Both go while the application object still
        // exists, as widgets require.
        m_window.reset();
        m_seam.reset();
    }

    void tabsChooseTheirPages_data()
    {
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<int>("index");
        for (const char *side : {"tab_FrameEdits_Left", "tab_FrameEdits_Right"}) {
            // Ending on 0 makes the return to the first page a real page change too, since the row
            // before it leaves page 3 showing. The middle tabs count down to 0 for the same
            // reason.
            for (int i : {1, 2, 3, 0})
                QTest::addRow("%s %d", side, i) << QString::fromLatin1(side) << i;
        }
        for (int i : {2, 1, 0})
            QTest::addRow("tab_MidProfile %d", i) << QStringLiteral("tab_MidProfile") << i;
    }
    void tabsChooseTheirPages()
    {
        // One body serves the middle tabs and both side tabs: it picks the stack and the list of
        // pages in tab order, then expects the page with the clicked index to be current.
        QFETCH(QString, tabs);
        QFETCH(int, index);
        MainWindow &window = *m_window;
        auto *tabWidget = window.findChild<QTabWidget *>(tabs);
        QVERIFY(tabWidget);
        QVERIFY(tabWidget->isTabEnabled(index));
        clickTab(tabWidget, index);
        QWidget *expected = nullptr;
        QStackedWidget *stack = nullptr;
        if (tabs == QLatin1String("tab_MidProfile")) {
            stack = window.middlePanelStack();
            const QList<QWidget *> pages = {window.speedWindow(),
                                            static_cast<QWidget *>(window.schedulingWindow()),
                                            window.whiteChannelWindow()};
            expected = pages.at(index);
            // The scroll area must hold the stack itself, since a correct page in a stack that is
            // not mounted there would never be seen.
            QCOMPARE(window.form()->scr_AreaProfileMid->widget(), stack);
        } else {
            // The side is read from the end of the tab widget's object name, so the names in the
            // data rows decide which panels are compared.
            const bool left = tabs.endsWith(QLatin1String("Left"));
            stack = window.sidePanelStack(left);
            const QList<QWidget *> pages = {
                window.colorPanel(left),
                window.enhancementPanel(left), window.frameEditPanel(left),
                window.audioReactionPanel(left)};
            expected = pages.at(index);
            QCOMPARE((left ? window.form()->scrArea_SceneProfileLeft
                           : window.form()->scrArea_SceneProfileRight)
                         ->widget(),
                     stack);
            // Exactly as many pages as the tabs the data rows click, 0 to 3.
            QCOMPARE(stack->count(), 4);
        }
        QVERIFY(expected);
        QCOMPARE(stack->currentWidget(), expected);
        QTRY_VERIFY(expected->isVisible());
        // The panels are window classes that can also stand alone; inside the stack they must be
        // plain child widgets and not open as separate windows.
        QVERIFY(!expected->isWindow());
    }

    void filterSnapsWhatItWrites_data()
    {
        // Two laws are covered. Channel values are stored as they are but snap to 0 close to it: 3
        // and -5 give 0, while 6 stays 6. Contrast and gamma are the position divided by 100, and
        // contrast snaps to 1 near it: 95 gives 1.0, but 109 gives 1.09. The label shows the
        // stored value without trailing zeros, so "1" and not "1.00".
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("red 3") << "sld_Red" << 3 << 0.0 << "lbl_RedValue" << "0";
        QTest::newRow("red 6") << "sld_Red" << 6 << 6.0 << "lbl_RedValue" << "6";
        QTest::newRow("green -5") << "sld_Green" << -5 << 0.0 << "lbl_GreenValue" << "0";
        QTest::newRow("blue -200") << "sld_Blue" << -200 << -200.0 << "lbl_BlueValue" << "-200";
        QTest::newRow("bright 40") << "sld_Brightness" << 40 << 40.0 << "lbl_BrightValue" << "40";
        QTest::newRow("contrast 95") << "sld_Contrast" << 95 << 1.0 << "lbl_ContValue" << "1";
        QTest::newRow("contrast 109") << "sld_Contrast" << 109 << 1.09 << "lbl_ContValue" << "1.09";
        QTest::newRow("gamma 150") << "sld_Gamma" << 150 << 1.5 << "lbl_GammaValue" << "1.5";
        QTest::newRow("gamma 10") << "sld_Gamma" << 10 << 0.1 << "lbl_GammaValue" << "0.1";
    }
    void filterSnapsWhatItWrites()
    {
        QFETCH(QString, slider);
        QFETCH(int, value);
        QFETCH(double, stored);
        QFETCH(QString, label);
        QFETCH(QString, text);
        EnhancementWindow *panel = m_window->enhancementPanel(true);
        clickTab(m_window->form()->tab_FrameEdits_Left, 1);
        // The reset gives each row the same start, whatever the last row left, and puts the slider
        // somewhere other than the row's value. A slider set to the value it already has signals
        // nothing. The spy comes after it, so the reset's own emission is not counted.
        QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
        QSignalSpy spy(panel, &EnhancementWindow::parameterChanged);
        auto *control = namedChild<QSlider>(*panel, qPrintable(slider));
        control->setValue(value);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(control->value(), value); // the slider stays where it was put
        QCOMPARE(namedChild<QLabel>(*panel, qPrintable(label))->text(), text);
        const ilo::FilterParams written = instance(true).filterParams;
        // Maps each slider to the field it should drive, so a slider wired to the wrong channel
        // fails its row even though one emission was seen.
        const QHash<QString, double> fields = {
            {"sld_Red", written.red_channel},       {"sld_Green", written.green_channel},
            {"sld_Blue", written.blue_channel},     {"sld_Brightness", written.brightness},
            {"sld_Contrast", written.contrast},     {"sld_Gamma", written.gamma}};
        QVERIFY2(close(fields.value(slider), stored), qPrintable(QString::number(fields.value(slider))));
        // What listeners receive has to be the snapped filter that was stored and not the raw
        // slider position.
        const auto emitted = spy.at(0).at(0).value<ilo::FilterParams>();
        QCOMPARE(emitted.red_channel, written.red_channel);
        QCOMPARE(emitted.contrast, written.contrast);
        QCOMPARE(emitted.gamma, written.gamma);
    }

    void filterShowsWithoutEmittingAndResetsOnce()
    {
        MainWindow &window = *m_window;
        EnhancementWindow *panel = window.enhancementPanel(true);
        {
            // The render thread reads these parameters too, so direct writes take the mutex. The
            // block ends before the clicks because QMutex is not recursive, and the window's own
            // handlers must be free to lock it.
            QMutexLocker lock(&window.core().parameterMutex);
            ilo::FilterParams &filter = instance(true).filterParams;
            filter = ilo::FilterParams();
            // Each value lies where the control cannot show it exactly: 300 is past the red
            // slider's end, 1.05 falls in the contrast's snapping zone and 0.05 is under the
            // lowest gamma position.
            filter.red_channel = 300;
            filter.contrast = 1.05;
            filter.gamma = 0.05;
        }
        QSignalSpy spy(panel, &EnhancementWindow::parameterChanged);
        // Another scene and back: the panel follows the selected scene's side.
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        // Scene 0 shows an unfiltered red, which proves the panel really left scene 2 before it is
        // asked to show it again.
        QCOMPARE(namedChild<QSlider>(*panel, "sld_Red")->value(), 0);
        QTest::mouseClick(window.sceneButtons()->buttonAt(2), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        // The slider is clamped to 255 while the label still tells the stored 300.
        QCOMPARE(namedChild<QSlider>(*panel, "sld_Red")->value(), 255);
        QCOMPARE(namedChild<QLabel>(*panel, "lbl_RedValue")->text(), QStringLiteral("300"));
        // The slider stands at 1.05 times 100, but the label already shows the snapped value.
        // Showing formats with two decimals, "1.00", where an edit would write "1".
        QCOMPARE(namedChild<QSlider>(*panel, "sld_Contrast")->value(), 105);
        QCOMPARE(namedChild<QLabel>(*panel, "lbl_ContValue")->text(), QStringLiteral("1.00"));
        // 0.05 would be position 5; the slider stops at its lowest, 10, and the label keeps the
        // stored figure.
        QCOMPARE(namedChild<QSlider>(*panel, "sld_Gamma")->value(), 10);
        QCOMPARE(namedChild<QLabel>(*panel, "lbl_GammaValue")->text(), QStringLiteral("0.05"));
        QCOMPARE(instance(true).filterParams.red_channel, 300); // showing wrote nothing

        // The next change emits the whole filter as the sliders stand.
        namedChild<QSlider>(*panel, "sld_Green")->setValue(10);
        QCOMPARE(spy.count(), 1);
        const auto emitted = spy.at(0).at(0).value<ilo::FilterParams>();
        // Editing green commits every other slider's position as well: 300 becomes the clamped
        // 255, contrast 105 snaps to 1.0 and gamma 10 becomes 0.1. Until such an edit, the stored
        // originals survive.
        QCOMPARE(emitted.red_channel, 255);
        QCOMPARE(emitted.green_channel, 10);
        QCOMPARE(emitted.contrast, 1.0);
        QCOMPARE(emitted.gamma, 0.1);
        QCOMPARE(instance(true).filterParams.green_channel, 10);

        // A factor shown goes back to its own position: showing and editing another slider
        // keeps it.
        {
            QMutexLocker lock(&window.core().parameterMutex);
            // In binary floating point 0.57 times 100 comes out just under 57, so cutting off the
            // fraction would give 56. The position has to be rounded, or each edit of another
            // slider would lower the contrast by a step.
            instance(true).filterParams.contrast = 0.57;
        }
        // Writing to the parameters directly signals nobody, so the panels have to be told to read
        // them again.
        window.refreshFramePanels();
        QCOMPARE(namedChild<QSlider>(*panel, "sld_Contrast")->value(), 57);
        namedChild<QSlider>(*panel, "sld_Blue")->setValue(20);
        QCOMPARE(instance(true).filterParams.contrast, 0.57);

        spy.clear();
        QCOMPARE(panel->resetButton()->text(), QString(QChar(0x21BA)));
        QCOMPARE(panel->resetButton()->toolTip(), QStringLiteral("Reset all parameters to defaults"));
        QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        const ilo::FilterParams reset = instance(true).filterParams;
        QCOMPARE(reset.red_channel, 0);
        QCOMPARE(reset.green_channel, 0);
        QCOMPARE(reset.contrast, 1.0);
        QCOMPARE(reset.gamma, 1.0);
        QCOMPARE(namedChild<QSlider>(*panel, "sld_Red")->value(), 0);
        // The reset button keeps to the top right corner.
        panel->resize(500, 160);
        QWidget *central = panel->centralWidget();
        // The margin is 4 pixels, and the extra 1 comes from QRect, whose right edge is left +
        // width - 1: in a central widget 500 wide, the button's last column is 495. The resize may
        // be handled later, hence the retrying compare.
        QTRY_COMPARE(panel->resetButton()->geometry().topRight(),
                     QPoint(central->width() - 4 - 1, 4));
    }

    void frameEditorLaws_data()
    {
        // Zoom is 10^((position - 50) / 50) to two decimals: 55 gives 10^0.1 = 1.26. Position
        // shifts are (position - 50) / 50, so 55 gives 0.1, and 54 (0.08) snaps to 0. Rotation is
        // the same fraction times 180: 53 gives 10.8, while 52 (7.2) snaps to 0. Neon runs evenly
        // from 0.5 to 3.0, so 1.7 sits at 1.2 / 2.5 = 48 percent.
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<double>("shown");
        QTest::newRow("zoom slider 54") << "sliderZoom" << 54.0 << "zoom" << 1.2 << "spinZoom" << 1.2;
        QTest::newRow("zoom slider 55") << "sliderZoom" << 55.0 << "zoom" << 1.26 << "spinZoom" << 1.26;
        // Position 20 would be 10^-0.6, about 0.25, and is raised to the floor of 0.5. The slider
        // is its own partner here, to show that it is not pushed back to the floor's position.
        QTest::newRow("zoom slider 20") << "sliderZoom" << 20.0 << "zoom" << 0.5 << "sliderZoom" << 20.0;
        QTest::newRow("zoom typed 2") << "spinZoom" << 2.0 << "zoom" << 2.0 << "sliderZoom" << 65.0;
        // The way back is 50 + 50 * log10(zoom), with the fraction cut off: for 0.5 that is 34.95,
        // so 34, and for 2 it is 65.05, so 65.
        QTest::newRow("zoom typed 0.5") << "spinZoom" << 0.5 << "zoom" << 0.5 << "sliderZoom" << 34.0;
        QTest::newRow("posX slider 55") << "sliderPosX" << 55.0 << "posX" << 0.1 << "spinPosX" << 0.1;
        QTest::newRow("posY slider 54") << "sliderPosY" << 54.0 << "posY" << 0.0 << "spinPosY" << 0.0;
        QTest::newRow("posY typed -0.5") << "spinPosY" << -0.5 << "posY" << -0.5 << "sliderPosY" << 25.0;
        QTest::newRow("rotate slider 53") << "sliderRotate" << 53.0 << "rotate" << 10.8 << "spinRotate" << 10.8;
        QTest::newRow("rotate slider 52") << "sliderRotate" << 52.0 << "rotate" << 0.0 << "spinRotate" << 0.0;
        QTest::newRow("neon typed 1.7") << "spinNeon" << 1.7 << "neonIntensity" << 1.7 << "sliderNeon" << 48.0;
        QTest::newRow("neon slider 0") << "sliderNeon" << 0.0 << "neonIntensity" << 0.5 << "spinNeon" << 0.5;
        QTest::newRow("neon slider 100") << "sliderNeon" << 100.0 << "neonIntensity" << 3.0 << "spinNeon" << 3.0;
    }
    void frameEditorLaws()
    {
        QFETCH(QString, control);
        QFETCH(double, value);
        QFETCH(QString, field);
        QFETCH(double, stored);
        QFETCH(QString, partner);
        QFETCH(double, shown);
        FrameEditWindow *panel = m_window->frameEditPanel(false);
        clickTab(m_window->form()->tab_FrameEdits_Right, 2);
        // Starts each row from the defaults; the view option is set before the spy exists, so
        // neither step counts as the row's emission. The neon row has to be visible for its spin
        // box to take typed keys.
        QTest::mouseClick(namedChild<QPushButton>(*panel, "btnResetAll"), Qt::LeftButton);
        namedChild<QComboBox>(*panel, "cboxView")->setCurrentIndex(8); // shows the neon row
        QSignalSpy spy(panel, &FrameEditWindow::parameterChanged);
        // The prefix of the object name says how to drive the control: sliders are set to a whole
        // position, spin boxes are typed into.
        if (control.startsWith(QLatin1String("slider")))
            namedChild<QSlider>(*panel, qPrintable(control))->setValue(int(value));
        else
            typeInto(namedChild<QDoubleSpinBox>(*panel, qPrintable(control)),
                     QString::number(value));
        // Typing 0.5 may pass through intermediate values, so a single emission is not required;
        // the last one is compared with the stored zoom below.
        QVERIFY(spy.count() >= 1);
        const FrameEditParams written = instance(false).frameEditParams;
        const QHash<QString, double> fields = {{"zoom", written.zoom},
                                               {"posX", written.posX},
                                               {"posY", written.posY},
                                               {"rotate", written.rotate},
                                               {"neonIntensity", written.neonIntensity}};
        // The partner is checked as well as the stored field, because slider and spin box must
        // show one value without the follower rewriting what was entered.
        QVERIFY2(close(fields.value(field), stored), qPrintable(QString::number(fields.value(field))));
        const double partnerValue = partner.startsWith(QLatin1String("slider"))
            ? namedChild<QSlider>(*panel, qPrintable(partner))->value()
            : namedChild<QDoubleSpinBox>(*panel, qPrintable(partner))->value();
        QVERIFY2(close(partnerValue, shown), qPrintable(QString::number(partnerValue)));
        QCOMPARE(spy.last().at(0).value<FrameEditParams>().zoom, written.zoom);
    }

    // A frame edit changes only the side's existing entry: when the preset has none, the edit
    // inserts none (a new entry changes the map the render thread reads, which happens only in
    // a render pause).
    void frameEditWithoutAnEntryInsertsNone()
    {
        Core &core = m_window->core();
        ilo::PanelData &side = core.groups[0].scenes[2].right;
        // The selected preset is swapped for a fresh random id, which has no entry in the map,
        // while the panel stays as it is.
        const QUuid kept = side.selectedPreset;
        {
            QMutexLocker lock(&core.parameterMutex);
            side.selectedPreset = QUuid::createUuid();
        }
        // Runs on every way out, including the early return of a failed check, so later tests find
        // the side's real preset again. It locks for the same reason the swap did.
        const auto restore = qScopeGuard([&] {
            QMutexLocker lock(&core.parameterMutex);
            side.selectedPreset = kept;
        });
        // The map is inspected by its keys. Going through instance() would spoil the test, because
        // its operator[] would itself insert the missing entry.
        const QList<QUuid> before = side.instances.keys();
        FrameEditWindow *panel = m_window->frameEditPanel(false);
        clickTab(m_window->form()->tab_FrameEdits_Right, 2);
        QSignalSpy spy(panel, &FrameEditWindow::parameterChanged);
        namedChild<QSlider>(*panel, "sliderZoom")->setValue(60);
        // The panel still emits, so the edit did take place and the unchanged keys are not just
        // the result of a slider that never moved.
        QVERIFY(spy.count() >= 1);
        QCOMPARE(side.instances.keys(), before);
    }

    void frameEditorRowsColourAndReset()
    {
        MainWindow &window = *m_window;
        FrameEditWindow *panel = window.frameEditPanel(false);
        clickTab(window.form()->tab_FrameEdits_Right, 2);
        // The checks on rows below use isVisible(), which is false for all children until the page
        // itself is on screen.
        QTRY_VERIFY(panel->isVisible());
        QSignalSpy spy(panel, &FrameEditWindow::parameterChanged);
        auto *reset = namedChild<QPushButton>(*panel, "btnResetAll");
        QTest::mouseClick(reset, Qt::LeftButton);
        // A reset moves many controls at once but must reach the outside as a single change.
        QCOMPARE(spy.count(), 1);
        const FrameEditParams defaults = spy.at(0).at(0).value<FrameEditParams>();
        QCOMPARE(defaults.zoom, 1.0);
        QCOMPARE(defaults.repX_val, 1);
        QCOMPARE(defaults.viewOption, 0);
        // White is the reset's effect colour. A panel that has not been shown or reset yet starts
        // from another one, as frameEditorBeforeFirstShowing() checks.
        QCOMPARE(defaults.customColor, QColor(255, 255, 255));
        QCOMPARE(defaults.neonIntensity, 1.0);

        // Repeaters: the count is offered only for "Repeat", yet always emitted.
        auto *repX = namedChild<QComboBox>(*panel, "cboxRepX");
        auto *countX = namedChild<QSlider>(*panel, "sliderRepX");
        // Of the repeater types 0, 1 and 2, only 2 enables the count slider. A disabled slider can
        // still be set from code, so the 4 below is stored under type 1.
        QVERIFY(!countX->isEnabled());
        repX->setCurrentIndex(1);
        QVERIFY(!countX->isEnabled());
        countX->setValue(4);
        QCOMPARE(instance(false).frameEditParams.repX_type, 1);
        QCOMPARE(instance(false).frameEditParams.repX_val, 4);
        repX->setCurrentIndex(2);
        QVERIFY(countX->isEnabled());
        QCOMPARE(instance(false).frameEditParams.repX_type, 2);

        // View options decide what the effect colour and neon rows show.
        auto *view = namedChild<QComboBox>(*panel, "cboxView");
        auto *colour = namedChild<QPushButton>(*panel, "btnEffectColor");
        auto *neon = namedChild<QDoubleSpinBox>(*panel, "spinNeon");
        // Options 6 and 8 show the colour button and 8 adds the neon row. The order puts 5 and 0
        // last, so that both rows are also seen to disappear after having been shown.
        const struct {
            int option;
            bool colour;
            bool neon;
        } rows[] = {{6, true, false}, {8, true, true}, {5, false, false}, {0, false, false}};
        for (const auto &row : rows) {
            view->setCurrentIndex(row.option);
            QCOMPARE(colour->isVisible(), row.colour);
            QCOMPARE(neon->isVisible(), row.neon);
            QCOMPARE(instance(false).frameEditParams.viewOption, row.option);
        }

        // The colour dialog: cancelled changes and emits nothing; a choice is emitted.
        view->setCurrentIndex(6);
        spy.clear();
        m_dialogs->records.clear();
        // No answer is queued, which the scripted seam treats as a cancelled dialog. It still
        // records the request, so title and starting colour can be checked.
        QTest::mouseClick(colour, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_dialogs->records.size(), 1);
        QCOMPARE(m_dialogs->records.at(0).color.title, QStringLiteral("Select Effect Color"));
        QCOMPARE(m_dialogs->records.at(0).color.initial, QColor(255, 255, 255));
        // The answer has to be queued before the click, since the dialog is answered while the
        // click is being handled.
        m_dialogs->colorAnswers.enqueue(QColor(10, 20, 30));
        QTest::mouseClick(colour, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(instance(false).frameEditParams.customColor, QColor(10, 20, 30));
        QCOMPARE(colour->text(), QStringLiteral("Effect Color"));
        // The chosen colour is dark, so the button's text turns white; a light colour gets black
        // text.
        QVERIFY(colour->styleSheet().contains(QStringLiteral("color: white")));

        // Showing: the zoom's floor, the repeat count's state, no emission.
        {
            QMutexLocker lock(&window.core().parameterMutex);
            FrameEditParams &shown = instance(false).frameEditParams;
            shown = FrameEditParams();
            // Below the panel's floor of 0.5. The controls show 0.5 and position 34, the same
            // cut-off value as for a typed 0.5, while the stored 0.2 stays until an edit.
            shown.zoom = 0.2;
            shown.repY_type = 2;
            shown.repY_val = 7;
            shown.viewOption = 8;
        }
        spy.clear();
        window.refreshFramePanels();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(namedChild<QDoubleSpinBox>(*panel, "spinZoom")->value(), 0.5);
        QCOMPARE(namedChild<QSlider>(*panel, "sliderZoom")->value(), 34);
        QVERIFY(namedChild<QSlider>(*panel, "sliderRepY")->isEnabled());
        QCOMPARE(namedChild<QSlider>(*panel, "sliderRepY")->value(), 7);
        // The horizontal repeater is back at its default type, so its count must be disabled again
        // even though it was enabled earlier in this test.
        QVERIFY(!countX->isEnabled());
        QVERIFY(neon->isVisible());
        QCOMPARE(instance(false).frameEditParams.zoom, 0.2);
    }

    void frameEditorBeforeFirstShowing()
    {
        // A panel of its own, never bound to a scene: it shows the values it is built with, which
        // the shared window's panel has long replaced.
        FrameEditWindow panel;
        QCOMPARE(panel.windowTitle(), QStringLiteral("(\u25D5\u203F\u25D5) Frame Editor"));
        QCOMPARE(panel.effectColor(), QColor(255, 140, 42));
        // A light colour carries black text.
        QVERIFY(namedChild<QPushButton>(panel, "btnEffectColor")
                    ->styleSheet()
                    .contains(QStringLiteral("color: black")));
        for (const char *name : {"spinZoom", "spinPosX", "spinPosY", "spinRotate", "spinNeon"})
            QVERIFY(namedChild<QDoubleSpinBox>(panel, name));
        for (const char *name : {"cboxRepX", "cboxRepY", "cboxView"})
            QVERIFY(namedChild<QComboBox>(panel, name));
        // Nine options, 0 to 8. Other tests choose them by number, so inserting or moving an entry
        // changes what they select.
        QCOMPARE(namedChild<QComboBox>(panel, "cboxView")->count(), 9);
        QCOMPARE(namedChild<QComboBox>(panel, "cboxView")->itemText(8), QStringLiteral("Neon Glow"));
        QSignalSpy spy(&panel, &FrameEditWindow::parameterChanged);
        namedChild<QSlider>(panel, "sliderRepX")->setValue(3);
        // A count is emitted even though no repeat is chosen, and the untouched effect colour
        // travels with it because each emission carries the whole set.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<FrameEditParams>().customColor, QColor(255, 140, 42));
    }

    // In another language the repeaters and view options show translated names, and choosing
    // "Repeat" still offers its count.
    void frameEditorInAnotherLanguage()
    {
        struct Bracketed : QTranslator {
            // A translator without a loaded catalogue reports itself empty; this one translates in
            // code, so it has to say that it has content.
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *,
                              int) const override
            {
                // Brackets mark the text as translated and need no real language. Other contexts
                // get a null string, which Qt takes as "no translation", so the rest of the window
                // keeps its texts.
                return qstrcmp(context, "FrameEditWindow") == 0
                               ? QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']')
                               : QString();
            }
        } language;
        // Installed before the panel is built, so the combo boxes are filled with the bracketed
        // names from the start.
        QCoreApplication::installTranslator(&language);
        // Declared after the translator and before the panel, so on leaving the panel goes first,
        // then the installation, then the translator. A failed check takes the same path, and no
        // later test runs in brackets.
        auto removeLanguage = qScopeGuard([&language] {
            QCoreApplication::removeTranslator(&language);
        });
        FrameEditWindow panel;
        auto *repX = namedChild<QComboBox>(panel, "cboxRepX");
        auto *count = namedChild<QSlider>(panel, "sliderRepX");
        QCOMPARE(repX->itemText(2), QStringLiteral("[Repeat]"));
        QCOMPARE(namedChild<QComboBox>(panel, "cboxView")->itemText(8), QStringLiteral("[Neon Glow]"));
        QVERIFY(!count->isEnabled());
        // Choosing by index must be enough: a panel that compared the item's text with "Repeat"
        // would not recognise "[Repeat]" and would leave the count disabled.
        repX->setCurrentIndex(2);
        QVERIFY(count->isEnabled());
        repX->setCurrentIndex(1);
        QVERIFY(!count->isEnabled());
    }

    void audioSlidersStoreTheirGain_data()
    {
        // Up to position 100 the gain is position / 100. Above it, the second half covers 1 to 5:
        // 150 gives 1 + 4 * 0.5 = 3.0 and 200 gives 5.0.
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("spin");
        QTest::newRow("low 50") << "sld_LowIntensity" << 50 << 0.5 << 0.5;
        QTest::newRow("mid 100") << "sld_MidIntensity" << 100 << 1.0 << 1.0;
        QTest::newRow("high 150") << "sld_HighIntensity" << 150 << 3.0 << 3.0;
        QTest::newRow("low 200") << "sld_LowIntensity" << 200 << 5.0 << 5.0;
        // The spin boxes have minimums the sliders do not: 0.01 for low and 0.1 for high. The
        // stored gain follows the slider down to 0.0 or 0.05 while the spin box stops at its
        // minimum, and that must not be written back.
        QTest::newRow("low 0") << "sld_LowIntensity" << 0 << 0.0 << 0.01;
        QTest::newRow("high 5") << "sld_HighIntensity" << 5 << 0.05 << 0.1;
        // 0.29 times 100 is slightly below 29 in binary, so a careless conversion back to a
        // position would move the slider to 28.
        QTest::newRow("mid 29") << "sld_MidIntensity" << 29 << 0.29 << 0.29;
    }
    void audioSlidersStoreTheirGain()
    {
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(double, gain);
        QFETCH(double, spin);
        AudioReactionWindow *panel = m_window->audioReactionPanel(false);
        clickTab(m_window->form()->tab_FrameEdits_Right, 3);
        // Every gain starts at 1 and every slider at 100. The row that sets 100 therefore changes
        // nothing and checks the value the reset left.
        QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
        auto *control = namedChild<QSlider>(*panel, qPrintable(slider));
        control->setValue(position);
        // The pair holds the left side's gains first and the right side's second; the reference
        // reads Core's live values, not a copy.
        const ilo::ReactionSettings &gains = m_window->core().reactionSettings.second;
        const double stored = slider.startsWith(QLatin1String("sld_Low"))   ? gains.bassGain
                              : slider.startsWith(QLatin1String("sld_Mid")) ? gains.midGain
                                                                            : gains.trebleGain;
        QVERIFY2(close(stored, gain), qPrintable(QString::number(stored)));
        QCOMPARE(control->value(), position); // no round trip moves it
        // Children are found by object name, so these strings must match the form letter for
        // letter.
        const char *spinName = slider.startsWith(QLatin1String("sld_Low"))   ? "sBox_LowIntenstiy"
                               : slider.startsWith(QLatin1String("sld_Mid")) ? "sBox_MidIntenstiy"
                                                                             : "sBox_HighIntensity";
        QVERIFY(close(namedChild<QDoubleSpinBox>(*panel, spinName)->value(), spin));
        // This relies on the left gain still being at its default, which holds because the tests
        // that edit the left side are declared further down.
        QCOMPARE(m_window->core().reactionSettings.first.bassGain, 1.0); // the other side's own
    }

    void audioTypedGainsStayAsTyped()
    {
        AudioReactionWindow *panel = m_window->audioReactionPanel(true);
        clickTab(m_window->form()->tab_FrameEdits_Left, 3);
        QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
        auto *spin = namedChild<QDoubleSpinBox>(*panel, "sBox_LowIntenstiy");
        auto *slider = namedChild<QSlider>(*panel, "sld_LowIntensity");
        typeInto(spin, QStringLiteral("2.5"));
        QCOMPARE(m_window->core().reactionSettings.first.bassGain, 2.5);
        QCOMPARE(spin->value(), 2.5);
        // 2.5 lies 1.5 / 4 of the way through the upper half: 100 + 37.5, cut to 137. Turning 137
        // back into a gain would give 2.48, so the slider must follow silently for the typed 2.5
        // to survive.
        QCOMPARE(slider->value(), 137);
        typeInto(spin, QStringLiteral("0.5"));
        QCOMPARE(m_window->core().reactionSettings.first.bassGain, 0.5);
        QCOMPARE(slider->value(), 50);
    }

    void audioShowsAndResets()
    {
        AudioReactionWindow *panel = m_window->audioReactionPanel(true);
        ilo::ReactionSettings &gains = m_window->core().reactionSettings.first;
        // Beyond the largest gain the controls can show, 5.0 at position 200.
        gains.bassGain = 7.0;
        gains.midGain = 0.47;
        // The gains are changed behind the panel's back, so it has to be told to read them again.
        panel->updateUI();
        QCOMPARE(namedChild<QDoubleSpinBox>(*panel, "sBox_LowIntenstiy")->value(), 5.0);
        QCOMPARE(namedChild<QSlider>(*panel, "sld_LowIntensity")->value(), 200);
        QCOMPARE(gains.bassGain, 7.0); // showing writes nothing back
        QCOMPARE(namedChild<QSlider>(*panel, "sld_MidIntensity")->value(), 47);
        QCOMPARE(gains.midGain, 0.47);
        QCOMPARE(panel->resetButton()->text(), QStringLiteral("Reset"));
        QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
        QCOMPARE(gains.bassGain, 1.0);
        QCOMPARE(gains.midGain, 1.0);
        QCOMPARE(gains.trebleGain, 1.0);
        for (const char *name : {"sld_LowIntensity", "sld_MidIntensity", "sld_HighIntensity"})
            QCOMPARE(namedChild<QSlider>(*panel, name)->value(), 100);
        QCOMPARE(namedChild<QDoubleSpinBox>(*panel, "sBox_HighIntensity")->text(),
                 QStringLiteral("1.00"));

        // Without settings the panel shows its form's values and stores nothing.
        AudioReactionWindow unbound(nullptr);
        unbound.updateUI();
        QTest::mouseClick(unbound.resetButton(), Qt::LeftButton);
        namedChild<QSlider>(unbound, "sld_LowIntensity")->setValue(30);
        // These minimums are why the smallest rows of the gain test show 0.1 and 0.01 instead of
        // the stored gain.
        QCOMPARE(namedChild<QDoubleSpinBox>(unbound, "sBox_HighIntensity")->minimum(), 0.1);
        QCOMPARE(namedChild<QDoubleSpinBox>(unbound, "sBox_LowIntenstiy")->minimum(), 0.01);
    }

    void whitePanelAsBuilt()
    {
        WhiteChannelWindow panel;
        auto *tabs = namedChild<QTabWidget>(panel, "tab_whiteChannel");
        // A new panel opens on its last page, the smart settings, so tests of the white page have
        // to click tab 0 first.
        QCOMPARE(tabs->currentIndex(), 3);
        QCOMPARE(tabs->tabText(3), QStringLiteral("Smart Settings"));
        for (const char *name : {"cbox_ChannelFunction_White", "cbox_ChannelFunction_Cold",
                                 "cbox_ChannelFunction_Warm"}) {
            auto *combo = namedChild<QComboBox>(panel, name);
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(combo->count(), 6);
            // The entry's data equals its index, so a function's number can be used directly as a
            // position in the list, as the tests below do.
            for (int i = 0; i < 6; ++i)
                QCOMPARE(combo->itemData(i).toInt(), i);
        }
        QCOMPARE(namedChild<QComboBox>(panel, "cbox_ChannelFunction_Cold")->itemText(1),
                 QStringLiteral("Minimum Channel (B)"));
        QCOMPARE(namedChild<QSlider>(panel, "sld_HSV_SL_white")->maximum(), 100);
        QCOMPARE(namedChild<QDoubleSpinBox>(panel, "sbox_HSV_SL_white")->value(), 1.0);
        // The panel is never shown, so isVisible() would be false for any child. isVisibleTo()
        // asks whether the slider would appear if the panel did.
        QVERIFY(!namedChild<QSlider>(panel, "smartThreshold")->isVisibleTo(&panel));
    }

    void whiteVisibility_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("combo");
        QTest::addColumn<bool>("factor");
        QTest::addColumn<bool>("level");
        // The same rules hold for all three pages. The function list shows only in automatic mode,
        // the factor row only with automatic mode and function 5, and the level row only in fixed
        // mode. "Fixed 5" makes sure function 5 alone does not bring up the factor.
        for (const char *page : {"white", "coldwhite", "warmwhite"}) {
            QTest::addRow("%s auto 1", page) << page << true << 1 << true << false << false;
            QTest::addRow("%s auto 5", page) << page << true << 5 << true << true << false;
            QTest::addRow("%s fixed 5", page) << page << false << 5 << false << false << true;
            QTest::addRow("%s fixed 0", page) << page << false << 0 << false << false << true;
        }
    }
    void whiteVisibility()
    {
        QFETCH(QString, page);
        QFETCH(bool, automatic);
        QFETCH(int, function);
        QFETCH(bool, combo);
        QFETCH(bool, factor);
        QFETCH(bool, level);
        WhiteChannelWindow *panel = m_window->whiteChannelWindow();
        // The controls of the three pages do not share one naming pattern, so list and check box
        // are looked up per page; the factor and level rows are built from the page name.
        const QString comboName = page == QLatin1String("white")       ? "cbox_ChannelFunction_White"
                                  : page == QLatin1String("coldwhite") ? "cbox_ChannelFunction_Cold"
                                                                       : "cbox_ChannelFunction_Warm";
        const QString checkName = page == QLatin1String("white")       ? "chbox_EnableAutoWhite"
                                  : page == QLatin1String("coldwhite") ? "chbox_EnableAutoColdW"
                                                                       : "chbox_EnableAutoWarmW";
        namedChild<QCheckBox>(*panel, qPrintable(checkName))->setChecked(automatic);
        namedChild<QComboBox>(*panel, qPrintable(comboName))->setCurrentIndex(function);
        // Asks whether the widget itself was hidden, not whether it can be seen: the rows of pages
        // behind the current tab are never visible. A name that is not found counts as not shown.
        const auto shown = [panel](const QString &name) {
            QWidget *widget = panel->findChild<QWidget *>(name);
            return widget && !widget->isHidden();
        };
        QCOMPARE(shown(comboName), combo);
        QCOMPARE(shown("lbl_HSV_SL_" + page), factor);
        QCOMPARE(shown("sld_HSV_SL_" + page), factor);
        QCOMPARE(shown("sbox_HSV_SL_" + page), factor);
        QCOMPARE(shown("lbl_Level_" + page), level);
        QCOMPARE(shown("sld_Level_" + page), level);
        QCOMPARE(shown("lbl_Level_" + page + "_2"), level);
    }

    void whiteEditsReachCoreAndTheRenderThread()
    {
        MainWindow &window = *m_window;
        WhiteChannelWindow *panel = window.whiteChannelWindow();
        clickTab(window.form()->tab_MidProfile, 2);
        QTRY_VERIFY(panel->isVisible());
        auto *tabs = namedChild<QTabWidget>(*panel, "tab_whiteChannel");
        clickTab(tabs, 0);
        WhiteEmissions spy(panel);
        // Brings up the factor row whatever the visibility rows left behind. These steps may or
        // may not emit, depending on that state, so the count is cleared afterwards.
        namedChild<QCheckBox>(*panel, "chbox_EnableAutoWhite")->setChecked(true);
        namedChild<QComboBox>(*panel, "cbox_ChannelFunction_White")->setCurrentIndex(5);
        spy.clear();
        namedChild<QSlider>(*panel, "sld_HSV_SL_white")->setValue(37);
        // The spin box follows the slider to 0.37 without causing a second emission.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(namedChild<QDoubleSpinBox>(*panel, "sbox_HSV_SL_white")->value(), 0.37);
        // One edit has to arrive in both places: Core's parameters and the render thread's own
        // current set.
        QCOMPARE(window.core().whiteChannel.hsv_sl_white_val, 0.37);
        QCOMPARE(window.renderThread()->currentWhiteParams().hsv_sl_white_val, 0.37);
        QCOMPARE(int(window.core().whiteChannel.whiteFunction), 5);
        typeInto(namedChild<QDoubleSpinBox>(*panel, "sbox_HSV_SL_white"), QStringLiteral("0.50"));
        // The way back from the typed 0.50 is times 100, and the slider's new position must not
        // disturb the stored value.
        QCOMPARE(namedChild<QSlider>(*panel, "sld_HSV_SL_white")->value(), 50);
        QCOMPARE(window.core().whiteChannel.hsv_sl_white_val, 0.5);

        // A fixed level: one emission per value, the label follows.
        namedChild<QCheckBox>(*panel, "chbox_EnableAutoWhite")->setChecked(false);
        spy.clear();
        namedChild<QSlider>(*panel, "sld_Level_white")->setValue(120);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(namedChild<QLabel>(*panel, "lbl_Level_white_2")->text(), QStringLiteral("120"));
        QCOMPARE(window.core().whiteChannel.whiteValue, 120);
        QCOMPARE(window.core().whiteChannel.isAutoWhite, false);
        QCOMPARE(window.renderThread()->currentWhiteParams().whiteValue, 120);

        // The switches of the smart page: one emission each; the threshold row follows.
        clickTab(tabs, 3);
        // The smart page was clicked open first, because the mouse clicks below need check boxes
        // that are on screen.
        spy.clear();
        QTest::mouseClick(namedChild<QCheckBox>(*panel, "chbox_OnlyWhite"), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QVERIFY(window.core().whiteChannel.isOnlyWhite);
        QTest::mouseClick(namedChild<QCheckBox>(*panel, "chbox_Smartsettings"), Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QVERIFY(namedChild<QSlider>(*panel, "smartThreshold")->isVisible());
        QVERIFY(window.core().whiteChannel.isSmartSettings);
        QTest::mouseClick(namedChild<QCheckBox>(*panel, "chbox_Smartsettings"), Qt::LeftButton);
        // The third click switches the smart settings off again, so the threshold row is checked
        // in both directions.
        QCOMPARE(spy.count(), 3);
        QVERIFY(!namedChild<QSlider>(*panel, "smartThreshold")->isVisible());
    }

    void whiteParametersFromElsewhere()
    {
        MainWindow &window = *m_window;
        WhiteChannelWindow *panel = window.whiteChannelWindow();
        WhiteEmissions spy(panel);
        ilo::WhiteChannelParams params;
        params.whiteValue = 300; // beyond the slider: Core and the render thread keep it
        params.isAutoWhite = false;
        // One past the last function in the list, which runs from 0 to 5. The panel cannot show it
        // and selects nothing, index -1, while Core and the render thread keep the 6.
        params.whiteFunction = ilo::WhiteChannelFunction(6);
        params.coldWhiteFunction = ilo::ColdWhiteChannelFunction::CoolTint;
        params.smartThreshold = 0.25;
        params.isSmartSettings = true;
        window.applyWhiteChannelParams(params);
        // Parameters that come from outside are only shown. An emission here would send the
        // panel's clamped values back over the ones just applied.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(window.core().whiteChannel, params);
        QCOMPARE(window.renderThread()->currentWhiteParams(), params);
        QCOMPARE(namedChild<QSlider>(*panel, "sld_Level_white")->value(), 255);
        QCOMPARE(namedChild<QLabel>(*panel, "lbl_Level_white_2")->text(), QStringLiteral("255"));
        QCOMPARE(namedChild<QComboBox>(*panel, "cbox_ChannelFunction_White")->currentIndex(), -1);
        QCOMPARE(namedChild<QComboBox>(*panel, "cbox_ChannelFunction_Cold")->currentIndex(), 4);
        QCOMPARE(namedChild<QSlider>(*panel, "smartThreshold")->value(), 25);
        QVERIFY(!namedChild<QSlider>(*panel, "smartThreshold")->isHidden());

        // Core's own parameters given back: nothing changes.
        window.applyWhiteChannelParams(window.core().whiteChannel);
        QCOMPARE(window.core().whiteChannel, params);
        QCOMPARE(spy.count(), 0);

        // The next emission carries what the controls can hold: no function is 0.
        QTest::mouseClick(namedChild<QCheckBox>(*panel, "chbox_OnlyWhite"), Qt::LeftButton);
        // Any edit emits the whole panel, so values it could not hold are replaced now: the level
        // 300 becomes the slider's 255, and the unselected function becomes 0.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(int(spy.last.whiteFunction), 0);
        QCOMPARE(int(window.core().whiteChannel.whiteFunction), 0);
        QCOMPARE(window.core().whiteChannel.whiteValue, 255);
        QCOMPARE(int(window.renderThread()->currentWhiteParams().whiteFunction), 0);
    }

    // A filter edit on the left side changes what the running render thread sends next.
    void filterEditReachesTheWire()
    {
        QUdpSocket socket;
        // Address sharing lets this socket listen on the Art-Net port even if the program has a
        // socket of its own on it.
        QVERIFY(socket.bind(kDevice, 6454, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        MainWindow &window = *m_window;
        // The test before this one left a fixed white level and the white-only switch on; default
        // parameters let the pixels carry plain colour.
        window.applyWhiteChannelParams(ilo::WhiteChannelParams()); // RGB as rendered
        QCOMPARE(window.form()->horizontalSlider->value(), 0); // the left side is sent
        EnhancementWindow *panel = window.enhancementPanel(true);
        clickTab(window.form()->tab_FrameEdits_Left, 1);
        QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
        // Waits for a frame that fits and skips those that do not. Frames rendered before an edit
        // may still be queued, so the first one to arrive proves nothing. It gives up with false
        // after the time limit.
        const auto next = [&socket](const std::function<bool(const QByteArray &)> &wanted) {
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < testutil::kWireWaitMs) {
                while (socket.hasPendingDatagrams()) {
                    const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data());
                    // Packets that are not DMX data, or are too short for all four pixels, are
                    // passed over before the check indexes into them.
                    if (dmx && dmx->data.size() >= 3 * kLeds && wanted(dmx->data))
                        return true;
                }
                // Runs the event loop while waiting, so the window and the socket keep working.
                QTest::qWait(10);
            }
            return false;
        };
        const auto every = [](const QByteArray &d, int r, int g, int b) {
            for (int i = 0; i < kLeds; ++i) {
                // QByteArray holds plain chars, which may be signed; without the cast a full 255
                // would read as -1 and never match.
                if (quint8(d[3 * i]) != r || quint8(d[3 * i + 1]) != g || quint8(d[3 * i + 2]) != b)
                    return false;
            }
            return true;
        };
        // The unfiltered white must be seen first, so that the change below can only come from the
        // filter edit.
        QVERIFY(next([&](const QByteArray &d) { return every(d, 255, 255, 255); }));
        namedChild<QSlider>(*panel, "sld_Red")->setValue(-255);
        QCOMPARE(instance(true).filterParams.red_channel, -255);
        // The red offset of -255 takes 255 down to 0, while green and blue stay full.
        QVERIFY(next([&](const QByteArray &d) { return every(d, 0, 255, 255); }));
        QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
        QVERIFY(next([&](const QByteArray &d) { return every(d, 255, 255, 255); }));
    }

private:
    // Returns the live entry of the selected preset in group 0, scene 2, not a copy, so writes
    // through it need Core's parameter mutex. operator[] adds a default entry if the preset has
    // none, so it is meant for sides whose preset is already in the map.
    ilo::AnimationInstanceData &instance(bool left)
    {
        ilo::Group &group = m_window->core().groups[0];
        ilo::PanelData &side = left ? group.scenes[2].left : group.scenes[2].right;
        return side.instances[side.selectedPreset];
    }

    // Members are destroyed in reverse order, so even without cleanupTestCase() the window would
    // go before the seam.
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
    // Not owned: it points into the seam that m_seam keeps and is usable only until that is reset.
    ilo::ScriptedDialogSeam *m_dialogs = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

int main(int argc, char *argv[])
{
    // The private network and the temporary home are set up before the application object, so
    // everything the program opens or stores happens inside them. The home is declared first and
    // so outlives both the application and the tests.
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestSidePanels test;
    // Returns the number of failed tests, so the process ends with 0 only when all of them pass.
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_sidepanels.moc"
