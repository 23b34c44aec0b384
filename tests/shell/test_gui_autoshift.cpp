// Automatic scene shifting from the loop button: the operator switches it on in the dialog, the
// window waits on the scene, cross-fades in 100 steps of the 20 ms timer to the next scene that
// plays something (empty scenes skipped), and what reaches a loopback listener as ArtDmx changes
// with the scene. Also the dialog itself: Cancel changes nothing, several groups cannot count the
// wait in periods, and stopping during a cross-fade leaves the scene where it is.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "librarytiles.h"
#include "live/autoshiftdialog.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "privatenetwork.h"
#include "okseam.h"
#include "patchedwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUdpSocket>
#include <QTest>
#include <QElapsedTimer>

#include <functional>

namespace {

const QHostAddress kDevice(QStringLiteral("127.0.44.3"));
constexpr int kLeds = 4;

bool allWhite(const QByteArray &data)
{
    if (data.size() < 3 * kLeds)
        return false;
    return std::all_of(data.begin(), data.begin() + 3 * kLeds,
                       [](char c) { return quint8(c) == 255; });
}

// The newest ArtDmx data at the device's address.
struct DmxListener : testutil::ArtDmxListener {
    DmxListener() : ArtDmxListener(kDevice) {}
};

void patchOneGroup(MainWindow &window)
{
    testutil::patchRgbRow(window, {127, 0, 44, 3}, kLeds);
}

// Clicks the loop button; once the dialog shows, `fill` edits it and OK or Cancel is clicked.
void runLoopDialog(MainWindow &window, const std::function<void(AutoShiftDialog &)> &fill, bool ok)
{
    bool answered = false;
    auto *poll = new QTimer(&window);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [&answered, poll, fill, ok] {
        auto *dialog = qobject_cast<AutoShiftDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        fill(*dialog);
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QPushButton *button = box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        answered = true;
        QTest::mouseClick(button, Qt::LeftButton);
    });
    poll->start();
    QTest::mouseClick(window.form()->btn_Loop, Qt::LeftButton);
    QVERIFY(answered);
    poll->deleteLater();
}

} // namespace

class TestAutoShiftWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<testutil::OkSeam>(&m_messages));
    }
    void init() { m_messages.clear(); }

    void shiftsToTheNextSceneThatPlays()
    {
        DmxListener listener;
        QVERIFY(listener.bound);
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kDevice.toString()});
        patchOneGroup(window);
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        ilo::Group &group = core.groups[0];
        QVERIFY(window.form()->btn_Loop->isEnabled());

        // White on scene 0, a rainbow on scene 3; every other scene stays empty.
        QTest::mouseClick(window.sceneButtons()->buttonAt(3), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Rainbow")));
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY(listener.nextData(allWhite));

        // Cancel changes nothing.
        runLoopDialog(
            window,
            [](AutoShiftDialog &d) {
                d.enableBox()->setChecked(true);
                d.waitSpin()->setValue(77);
            },
            false);
        QVERIFY(!core.autoShiftEnabled);
        QCOMPARE(core.autoShiftWaitSeconds, 10);
        QVERIFY(!window.autoShiftWaitTimer());

        // On with a wait of one second and the plain crossfade.
        runLoopDialog(
            window,
            [](AutoShiftDialog &d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Auto Scene Shifting"));
                QCOMPARE(d.unitCombo()->currentText(), QStringLiteral("Seconds"));
                QCOMPARE(d.waitSpin()->value(), 10);
                QCOMPARE(d.transitionList()->currentRow(), 3);
                d.enableBox()->setChecked(true);
                d.waitSpin()->setValue(1);
            },
            true);
        QVERIFY(core.autoShiftEnabled);
        QCOMPARE(core.autoShiftWaitSeconds, 1);
        QCOMPARE(group.currentScene, 0);
        QVERIFY(window.form()->btn_Loop->styleSheet().contains(QStringLiteral("rgb(227,128,58)")));
        QTimer *wait = window.autoShiftWaitTimer();
        QTimer *fade = window.autoShiftFadeTimer();
        QVERIFY(wait && fade);
        QVERIFY(wait->isActive());
        QCOMPARE(wait->interval(), 1000);
        QCOMPARE(fade->interval(), 20);

        // Every fade tick as the window left it: 1 .. 99, then the shift is made (step back to 0).
        QList<int> steps;
        QList<int> scenesDuringFade;
        connect(fade, &QTimer::timeout, this, [&] {
            steps.append(core.autoShiftFadeProgress.load());
            scenesDuringFade.append(group.currentScene);
        });
        QTRY_VERIFY_WITH_TIMEOUT(core.autoShiftInTransition.load(), 5000);
        QCOMPARE(core.autoShiftTargetScenes.value(0), 3); // scenes 1 and 2 are empty
        QCOMPARE(core.autoShiftTargetScenes.value(1), -1); // the All Groups entry stays
        QTRY_COMPARE_WITH_TIMEOUT(group.currentScene, 3, 10000);
        QVERIFY(!core.autoShiftInTransition.load());
        QCOMPARE(steps.size(), 100);
        for (int i = 0; i < 99; ++i)
            QCOMPARE(steps.at(i), i + 1);
        QCOMPARE(steps.last(), 0);
        QCOMPARE(scenesDuringFade.count(0), 99);
        QCOMPARE(window.carousel()->getCurrentWindowIndex(), 3);
        QCOMPARE(core.autoShiftTargetScenes, QList<int>(core.groups.size(), -1));
        QVERIFY(!fade->isActive());
        QVERIFY(wait->isActive());
        listener.drain();
        QVERIFY(listener.nextData([](const QByteArray &d) { return d.size() >= 3 * kLeds && !allWhite(d); }));

        // The next shift skips the empty scenes 4..19 and comes back to scene 0.
        QTRY_COMPARE_WITH_TIMEOUT(group.currentScene, 0, 10000);
        listener.drain();
        QVERIFY(listener.nextData(allWhite));

        // Switched off during a cross-fade: it stops at once and the scene stays.
        QTRY_VERIFY_WITH_TIMEOUT(core.autoShiftInTransition.load()
                                     && core.autoShiftFadeProgress.load() > 10,
                                 10000);
        runLoopDialog(window, [](AutoShiftDialog &d) { d.enableBox()->setChecked(false); }, true);
        QVERIFY(!core.autoShiftEnabled);
        QVERIFY(!core.autoShiftInTransition.load());
        QCOMPARE(core.autoShiftFadeProgress.load(), 0);
        QVERIFY(!fade->isActive());
        QVERIFY(!wait->isActive());
        QCOMPARE(group.currentScene, 0);
        QCOMPARE(core.autoShiftTargetScenes, QList<int>(core.groups.size(), -1));
        QVERIFY(window.form()->btn_Loop->styleSheet().contains(QStringLiteral("rgb(45,45,45)")));
        QVERIFY(m_messages.isEmpty());
    }

    void dialogUnitsAndGroups_data()
    {
        QTest::addColumn<int>("realGroups");
        QTest::addColumn<bool>("storedPeriods");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("periodsEnabled");
        QTest::newRow("one group, periods stored") << 1 << true << QStringLiteral("Periods") << true;
        QTest::newRow("one group, seconds stored") << 1 << false << QStringLiteral("Seconds") << true;
        QTest::newRow("two groups, periods stored") << 2 << true << QStringLiteral("Seconds") << false;
        QTest::newRow("three groups, seconds stored") << 3 << false << QStringLiteral("Seconds") << false;
    }
    void dialogUnitsAndGroups()
    {
        QFETCH(int, realGroups);
        QFETCH(bool, storedPeriods);
        QFETCH(QString, unit);
        QFETCH(bool, periodsEnabled);
        AutoShiftSettings stored;
        stored.inPeriods = storedPeriods;
        stored.seconds = 25;
        stored.periods = 4;
        AutoShiftDialog dialog(stored, {QStringLiteral("Blur"), QStringLiteral("Checkerboard")},
                               realGroups);
        QCOMPARE(dialog.size(), QSize(320, 470));
        QCOMPARE(dialog.unitCombo()->currentText(), unit);
        auto *model = qobject_cast<QStandardItemModel *>(dialog.unitCombo()->model());
        QVERIFY(model);
        QCOMPARE(model->item(1)->isEnabled(), periodsEnabled);
        // A greyed "Periods" says why and what enables it, on the item and on the box itself.
        const QString why =
            QStringLiteral("\"Periods\" needs a patch with a single group: this patch has %1 "
                           "groups, and waiting by periods would break the synchronisation between "
                           "them. Wait in seconds, or use a patch with one group.")
                .arg(realGroups);
        QCOMPARE(model->item(1)->toolTip(), periodsEnabled ? QString() : why);
        QCOMPARE(dialog.unitCombo()->toolTip().startsWith(why), !periodsEnabled);
        QVERIFY(dialog.unitCombo()->toolTip().endsWith(
            QStringLiteral("Periods: each screen plays its animation for N periods before shifting")));
        const bool periods = unit == QStringLiteral("Periods");
        QCOMPARE(dialog.waitSpin()->value(), periods ? 4 : 25);
        QCOMPARE(dialog.waitSpin()->maximum(), periods ? 1000 : 3600);
        QCOMPARE(dialog.waitOnEmptyBox()->isEnabled(), !periods);
        // The stored transition 3 is beyond this two-entry list: the last row is selected.
        QCOMPARE(dialog.transitionList()->currentRow(), 1);
        const AutoShiftSettings result = dialog.settings();
        QCOMPARE(result.inPeriods, periods);
        QVERIFY(!(realGroups >= 2 && result.inPeriods));
        // Switching the unit shows the other stored value; the result stores only that one.
        if (periodsEnabled) {
            dialog.unitCombo()->setCurrentIndex(periods ? 0 : 1);
            QCOMPARE(dialog.waitSpin()->value(), periods ? 25 : 4);
            dialog.waitSpin()->setValue(9);
            const AutoShiftSettings switched = dialog.settings();
            QCOMPARE(switched.inPeriods, !periods);
            QCOMPARE(periods ? switched.seconds : switched.periods, 9);
            QCOMPARE(periods ? switched.periods : switched.seconds, periods ? 4 : 25);
        }
        dialog.randomBox()->setChecked(true);
        QVERIFY(!dialog.transitionList()->isEnabled());
        QVERIFY(dialog.settings().randomTransition);
    }

private:
    QStringList m_messages;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    QApplication app(argc, argv);
    TestAutoShiftWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_autoshift.moc"
