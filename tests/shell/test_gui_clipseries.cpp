// A series of simulation clips costs the memory of one. With the heap kept as the program keeps
// it (frames freed stay for reuse), each version of the simulation window (realistic and
// classic) records clips one after another, each in a session of its own saved to a file, as a
// user does over an evening: once the first clip has taken what a clip needs, the next ones
// add nothing that stays. The process's resident memory is read from the system: its peak
// (VmHWM, reset through /proc/self/clear_refs) over the later clips and what it holds after the
// last one are compared with what it held after the first. Frames at full HD: a clip that keeps
// its frames, its encoder's buffers or its render targets shows by tens of MiB. Nor does a later
// clip take longer than the first did (a slower clip after a few is memory running short).

#include "liveshow.h"

#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "platform/framememory.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimeEdit>
#include <QTimer>

using liveshow::Wire;

namespace {

// AddressSanitizer's allocator keeps freed blocks by rules of its own.
#if defined(__SANITIZE_ADDRESS__)
#define ILO_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ILO_OWN_ALLOCATOR 1
#endif
#endif

// A figure of /proc/self/status, in MiB.
double statusMiB(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// What a session's end hands back to the system has been handed back: the program's release
// timer (platform/framememory.h) has fired and its job on the pool is done.
bool waitForRelease()
{
    const QTimer *timer = qApp->findChild<QTimer *>(QStringLiteral("freedMemoryRelease"));
    if (timer && !QTest::qWaitFor([timer] { return !timer->isActive(); }, 60000))
        return false;
    return QThreadPool::globalInstance()->waitForDone(60000);
}

// The peak resident size starts again from the present one.
bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

constexpr int kClips = 3;
const QSize kClipSize(1920, 1080);
// What the later clips may add to the peak and keep: far below one clip's frames and targets
// (a full-HD frame is 8 MiB, its render targets about 90 MiB), above what the heap's own
// bookkeeping moves.
constexpr double kPeakGrowthMiB = 24.0;
constexpr double kKeptGrowthMiB = 16.0;
// How much longer than the first a later clip may take: the first one makes what the others
// reuse, so a later clip is no slower unless something builds up; the room is a busy machine's.
constexpr double kSlowerFactor = 2.0;
constexpr double kSlowerSlackSeconds = 5.0;

} // namespace

class TestGuiClipSeries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#if defined(ILO_OWN_ALLOCATOR)
        QSKIP("The sanitizer's allocator keeps freed memory by its own rules.");
#endif
        if (!m_network)
            QSKIP("needs a network namespace of its own");
        if (statusMiB("VmHWM:") < 0 || !resetPeak())
            QSKIP("No /proc/self/status or clear_refs here.");
        QVERIFY(m_files.isValid());
    }

    void aSeriesOfClipsCostsWhatOneDoes_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("realistic") << false;
        QTest::newRow("classic") << true;
    }
    void aSeriesOfClipsCostsWhatOneDoes()
    {
        QFETCH(bool, classic);
        ilo::ScopedDialogSeam seam(std::make_unique<ilo::ScriptedDialogSeam>());
        QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"))
            .setValue(QStringLiteral("simulation/useLegacyRenderer"), classic);
        Wire wire;
        MainWindow window;
        liveshow::startShow(window, wire, QStringLiteral("Fade Pulse"));
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        // The simulation draws the LEDs where the editor's canvas has them.
        QGraphicsScene canvas;
        auto *item = new LedItem(core.groups[0].corvanes[0]->fixtures[0].get(), {});
        item->setRect(QRectF(0, 0, 1500, 40));
        canvas.addItem(item);
        window.patchWindow()->getLedItems().append({item, 0, 0, 0});
        const auto dropCanvas = qScopeGuard([&] { window.patchWindow()->getLedItems().clear(); });
        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        AbstractSimulationWindow *simulation = window.simulationWindow();
        QVERIFY(simulation);
        QCOMPARE(simulation->isLegacyVersion(), classic);
        QVERIFY(QTest::qWaitForWindowExposed(simulation));
        auto *realistic = qobject_cast<SimulationWindow *>(simulation);
        auto *legacy = qobject_cast<SimulationWindowLegacy *>(simulation);
        SimulationExportSession *session =
            realistic ? realistic->exportSession() : legacy->exportSession();
        QAction *record = realistic ? realistic->recordMenuAction() : legacy->recordMenuAction();

        // The first clip's peak and what stays after it, then the later clips' peak and what
        // stays after the last.
        double firstPeak = 0;
        double afterFirst = 0;
        QList<double> seconds;
        QVERIFY(resetPeak());
        for (int clip = 0; clip < kClips; ++clip) {
            // Export > Record / Export, a clip of a second, Save and Finish into a file.
            record->trigger();
            SimulationExportDialog *dialog = session->dialog();
            QVERIFY(dialog->isVisible());
            dialog->keepAspectBox()->setChecked(false);
            dialog->widthField()->setText(QString::number(kClipSize.width()));
            dialog->heightField()->setText(QString::number(kClipSize.height()));
            dialog->durationField()->setTime(QTime(0, 0, 1));
            const QString file = QDir(m_files.path())
                                     .filePath(QStringLiteral("%1 %2.mp4")
                                                   .arg(classic ? QStringLiteral("classic")
                                                                : QStringLiteral("realistic"))
                                                   .arg(clip));
            dialog->locationField()->setText(file);
            QElapsedTimer took;
            took.start();
            QTest::mouseClick(dialog->recordClipButton(), Qt::LeftButton);
            QVERIFY(session->clipRecording());
            QTRY_VERIFY_WITH_TIMEOUT(!session->clipRecording(), 300000);
            seconds.append(double(took.elapsed()) / 1000.0);
            QTest::mouseClick(dialog->saveFinishButton(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!session->sessionActive(), 120000);
            QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
            if (clip == 0) {
                firstPeak = statusMiB("VmHWM:");
                // What the session freed goes back once it has ended.
                QVERIFY(waitForRelease());
                afterFirst = statusMiB("VmRSS:");
                QVERIFY(resetPeak());
            }
        }
        const double peak = statusMiB("VmHWM:");
        QVERIFY(waitForRelease());
        const double kept = statusMiB("VmRSS:");
        QStringList times;
        for (const double clipSeconds : std::as_const(seconds))
            times.append(QString::number(clipSeconds, 'f', 1));
        const QString figures =
            QStringLiteral("the first clip: peak %1 MiB, %2 MiB after it; the next %3: peak %4 "
                           "MiB, %5 MiB after the last; seconds a clip: %6")
                .arg(firstPeak, 0, 'f', 1)
                .arg(afterFirst, 0, 'f', 1)
                .arg(kClips - 1)
                .arg(peak, 0, 'f', 1)
                .arg(kept, 0, 'f', 1)
                .arg(times.join(QStringLiteral(", ")));
        qInfo().noquote() << figures;
        QVERIFY2(peak - firstPeak < kPeakGrowthMiB, qPrintable(figures));
        QVERIFY2(kept - afterFirst < kKeptGrowthMiB, qPrintable(figures));
        for (int clip = 1; clip < seconds.size(); ++clip)
            QVERIFY2(seconds.at(clip) <= kSlowerFactor * seconds.first() + kSlowerSlackSeconds,
                     qPrintable(figures));
    }

private:
    QTemporaryDir m_files;

public:
    bool m_network = false;
};

int main(int argc, char *argv[])
{
    // The heap kept as the program keeps it (app/main.cpp).
    ilo::platform::keepFrameMemoryForReuse();
    const bool network = privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestGuiClipSeries test;
    test.m_network = network;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_clipseries.moc"
