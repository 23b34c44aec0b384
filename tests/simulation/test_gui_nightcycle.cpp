/*
 * Drives the night cycle's check box, dialog and slider as a user would, against a local HTTP
 * server that offers a packaged stub service. Each test builds a Simulation, hands it a
 * background, clicks the box and then polls the visible labels and buttons while Qt's event loop
 * runs. Message boxes go to a scripted seam, which records them and gives the queued answers. The
 * tests build on each other: one installs the service and leaves frames and settings behind, and
 * later ones need them, so their order matters. Without an isolated network the whole class is
 * skipped.
 */
#include "httptestserver.h"
#include "nightcycletestenv.h"
#include "servicepackage.h"

#include "core/core.h"
#include "platform/scripteddialogseam.h"
#include "simulation/nightcycle/iloserviceinstaller.h"
#include "simulation/nightcycle/nightconversiondialog.h"
#include "simulation/nightcycle/nightcyclecontroller.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Set once in main() before the tests run; initTestCase() reads it to decide whether to skip
// everything.
bool g_isolated = false;

// Searches all descendants for an exact text, so a literal ampersand must be written "&&" as in
// the button itself. A null root gives nullptr, which lets a test poll before the dialog exists.
// Wait for a non-null result before clicking it.
QPushButton *visibleButton(QWidget *root, const QString &text)
{
    if (!root)
        return nullptr;
    for (QPushButton *b : root->findChildren<QPushButton *>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

// Hidden labels do not count, so text left on a page that is not showing cannot satisfy a test. A
// null root is simply "not there yet".
bool hasLabel(QWidget *root, const QString &text)
{
    if (!root)
        return false;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() == text && label->isVisible())
            return true;
    }
    return false;
}

// For labels whose middle changes from run to run, such as elapsed seconds or megabytes: the fixed
// start and a fixed later part are checked. Without the third argument only the start matters.
bool hasLabelStarting(QWidget *root, const QString &start, const QString &containing = QString())
{
    if (!root)
        return false;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text().startsWith(start) && label->text().contains(containing))
            return true;
    }
    return false;
}

// An unreadable file and an empty one both give an empty array, so a caller that needs the content
// has to check for that itself.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A saved project with one background picture, its simulation panel and controller.
struct Simulation {
    Core core;
    QWidget panel;
    NightCycleController *controller = nullptr;
    QCheckBox *box = nullptr;

    Simulation(const QString &projectFolder, const ilo::NightCycleTuning &tuning)
    {
        core.projectFolder = projectFolder;
        core.patchImagePath = QDir(core.patchFolderPath(true)).filePath(QStringLiteral("Stage.png"));
        core.patchImageOriginalPath = core.patchImagePath;
        // Kept when it already exists, so a second Simulation on the same project works with the
        // very picture its stored frames were made from.
        if (!QFileInfo::exists(core.patchImagePath)) {
            QImage day(80, 40, QImage::Format_RGB32);
            day.fill(QColor(220, 200, 150));
            day.save(core.patchImagePath);
        }
        controller = new NightCycleController(&core, &panel, &panel, tuning);
        auto *layout = new QVBoxLayout(&panel);
        layout->addWidget(controller->createUiBlock());
        // Can only be found once the layout has put the controller's block under the panel, so
        // this must follow addWidget().
        box = panel.findChild<QCheckBox *>();
        // The helpers above accept visible widgets only, and a child is not visible until its
        // window is shown.
        panel.show();
    }
    // The body runs before the members are destroyed, so the controller goes while the core and
    // the panel it was given still exist.
    ~Simulation() { delete controller; }

    void giveBackground()
    {
        // One picture filling the whole 800 x 400 area, which has the same 2:1 shape as the 80 x
        // 40 image made above.
        controller->setOverlayContext({QImage(core.patchImagePath)}, {QRectF(0, 0, 800, 400)}, {0.0},
                                      QRectF(0, 0, 800, 400));
    }
    // Looked up afresh on each call and null until a dialog has been created. A closed dialog may
    // still be found, so tests for "no dialog showing" accept null or hidden.
    NightConversionDialog *dialog() const { return panel.findChild<NightConversionDialog *>(); }
    QString framesFolder() const { return QDir(core.patchFolderPath(false)).filePath(QStringLiteral("Stage_nightcycle")); }
};

// Returned by value, so a test can adjust its own copy; whatever is not set here keeps its
// default.
ilo::NightCycleTuning fastTuning()
{
    ilo::NightCycleTuning tuning;
    tuning.connectRetryMs = 100;
    tuning.downloadRetryStepMs = 20;
    tuning.needFreeBytes = 1;
    return tuning;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. installsConvertsAndLoads() has to
// stay after withoutServerTheServiceIsNotSetUp() and before the tests that start by checking for
// an installed service or for frames.
class TestNightCycle : public QObject
{
    Q_OBJECT

    HttpTestServer m_server;
    // Outlives the single tests: installsConvertsAndLoads() fills it with frames and settings, and
    // existingFramesAreReused() reads them back.
    QTemporaryDir m_project;
    // Borrowed from the seam handed to m_scope; use it only between init() and cleanup().
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test of the class, not just this function.
        if (!g_isolated)
            QSKIP("needs a network namespace of its own for port 5557");
        QVERIFY(m_server.listen());
        const QByteArray stub = readFile(QStringLiteral(ILO_STUB_SERVICE));
        QVERIFY(!stub.isEmpty());
        // Two files go into the package. With the registration written at installation they make
        // the "3 files" that theReinstallBoxCountsWhatItDeletes() expects.
        const QByteArray package = servicepackage::zipBytes(
            {{"IloAIService/IloAIService", stub}, {"IloAIService/_internal/runtime.txt", "runtime"}});
        m_server.setResource(IloServiceInstaller::kPackagePath, package, "\"pkg1\"");
        // Built from the same bytes that are served as the package, so the two cannot disagree.
        m_server.setResource(IloServiceInstaller::kVersionPath, servicepackage::manifest(package), QByteArray());
    }

    void init()
    {
        // A new seam for each test, so message counts start at zero and no unused answer is
        // carried over.
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        // The "service stalls" row leaves this variable set, and a failed check returns before a
        // test's own clean-up, so it is cleared before each test.
        qunsetenv("ILOAI_STUB_MODE");
    }

    void cleanup() { m_scope.reset(); }

    void unsavedProjectIsRefused()
    {
        QTemporaryDir unsaved;
        ilo::NightCycleTuning tuning = fastTuning();
        Simulation simulation(unsaved.path(), tuning);
        // Cleared only after construction, because the constructor needs a folder to store the
        // picture in. The background is then valid and the missing project is the one thing left
        // to refuse.
        simulation.core.projectFolder.clear();
        simulation.giveBackground();
        QTest::mouseClick(simulation.box, Qt::LeftButton);
        QVERIFY(!simulation.box->isChecked());
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().at(0).title, QStringLiteral("Night Cycle"));
        QCOMPARE(m_seam->messages().at(0).text,
                 QStringLiteral("Please save or open a project first.\nConverted frames are stored in the project's Patch folder."));
    }

    // No package server: one message, the box is cleared, nothing is asked of the network.
    void withoutServerTheServiceIsNotSetUp()
    {
        QSettings().setValue(QLatin1String(IloServiceInstaller::kServerSetting), QString());
        QTemporaryDir project;
        Simulation simulation(project.path(), fastTuning());
        simulation.giveBackground();
        QTest::mouseClick(simulation.box, Qt::LeftButton);
        QVERIFY(!simulation.box->isChecked());
        QCOMPARE(m_seam->messages().size(), 1);
        QVERIFY(m_seam->messages().at(0).text.startsWith(QLatin1String("AI service not set up")));
        QVERIFY(simulation.dialog() == nullptr);
        // The server's request list spans all tests, so this holds only while no earlier test has
        // contacted it.
        QVERIFY(m_server.requests.isEmpty());
    }

    void installsConvertsAndLoads()
    {
        QSettings().setValue(QLatin1String(IloServiceInstaller::kServerSetting), m_server.url().toString());
        QVERIFY(!IloServiceInstaller::isInstalled());
        Simulation simulation(m_project.path(), fastTuning());
        simulation.giveBackground();
        QSignalSpy background(simulation.controller, &NightCycleController::backgroundChanged);
        QSignalSpy busy(simulation.controller, &NightCycleController::busyChanged);
        // Queued before the click because the question is asked and answered while the click is
        // being handled; the check right after the click already finds it recorded.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);

        QTest::mouseClick(simulation.box, Qt::LeftButton);
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().at(0).title, QStringLiteral("Night Cycle - Install AI Service"));
        QVERIFY(simulation.dialog() && simulation.dialog()->isVisible());
        // value() yields a default instead of failing on an empty list, so a missing signal shows
        // up as a failed comparison rather than a crash.
        QCOMPARE(busy.value(0).value(0).toBool(), true);

        // Installed, then the service answers and the information page waits for Start.
        QTRY_VERIFY_WITH_TIMEOUT(visibleButton(simulation.dialog(), QStringLiteral("Start")), 30000);
        QVERIFY(IloServiceInstaller::isInstalled());
        QVERIFY(hasLabel(simulation.dialog(), QStringLiteral("Generate a 12-hour night cycle for:\nStage.png")));
        // Polled separately, since the estimate may appear later than the Start button.
        QTRY_VERIFY(hasLabel(simulation.dialog(), QStringLiteral("Estimated time: about 2 min")));
        QTest::mouseClick(visibleButton(simulation.dialog(), QStringLiteral("Start")), Qt::LeftButton);

        QTRY_VERIFY_WITH_TIMEOUT(hasLabel(simulation.dialog(), QStringLiteral("Night cycle is ready. 12 frames loaded.")), 30000);
        QVERIFY(simulation.controller->isActive());
        QVERIFY(!background.isEmpty());
        // The 80 x 40 picture comes out 1920 wide with its 2:1 shape kept: 1920 / 2 = 960.
        QCOMPARE(background.last().at(0).value<QImage>().size(), QSize(1920, 960));
        const QStringList frames = QDir(simulation.framesFolder()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(frames.size(), 12);
        // Sorting by name puts index 00 first, and the cycle starts at 17:00.
        QCOMPARE(frames.first(), QStringLiteral("Stage_00_1700.png"));
        const QJsonObject manifest = QJsonDocument::fromJson(
            readFile(QDir(simulation.framesFolder()).filePath(QStringLiteral("nightcycle_source.json")))).object();
        // The manifest ties the frames to the picture they came from; the fingerprint is worked
        // out again here from the file on disk.
        QCOMPARE(manifest.value("fingerprint").toString(), NightCycleController::sourceFingerprint(simulation.core.patchImagePath));
        QCOMPARE(manifest.value("source_name").toString(), QStringLiteral("Stage.png"));

        // Moving the slider to midnight stores the minute and shows it.
        QSlider *slider = simulation.panel.findChild<QSlider *>();
        QVERIFY(slider->isEnabled());
        // Taken just before the move, so the next check proves that one slider change sends
        // exactly one new background.
        const int before = background.size();
        // The slider counts minutes from 17:00: 420 / 60 = 7 hours, and 17 + 7 = 24, shown as
        // 00:00.
        slider->setValue(420);
        QCOMPARE(background.size(), before + 1);
        QVERIFY(hasLabel(&simulation.panel, QStringLiteral("00:00")));
        QSettings ini(QDir(simulation.core.patchFolderPath(false)).filePath(QStringLiteral("simulation.ini")), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("night/minutes")).toInt(), 420);
        QCOMPARE(ini.value(QStringLiteral("night/enabled")).toBool(), true);

        QTest::mouseClick(visibleButton(simulation.dialog(), QStringLiteral("OK")), Qt::LeftButton);
        QVERIFY(!simulation.dialog()->isVisible());
        QVERIFY(simulation.box->isChecked());
        QCOMPARE(busy.last().at(0).toBool(), false);
        // Still one: the installation question was the only message box of the whole run.
        QCOMPARE(m_seam->messages().size(), 1);
    }

    // Frames on disk: ticking the box uses them without a dialog or a service; a new background
    // switches the cycle off and on again.
    void existingFramesAreReused()
    {
        QVERIFY(QFileInfo::exists(QDir(m_project.path()).filePath(QStringLiteral("Patch/Stage_nightcycle"))));
        Simulation simulation(m_project.path(), fastTuning());
        QSignalSpy background(simulation.controller, &NightCycleController::backgroundChanged);
        QSignalSpy deactivated(simulation.controller, &NightCycleController::deactivated);
        simulation.giveBackground(); // night/enabled is stored: the cycle comes back on its own
        QVERIFY(simulation.box->isChecked());
        QVERIFY(simulation.controller->isActive());
        // The minute comes from the project's simulation.ini, where installsConvertsAndLoads()
        // left the slider at 420.
        QCOMPARE(simulation.controller->currentMinutes(), 420);
        QCOMPARE(background.size(), 1);
        QVERIFY(simulation.dialog() == nullptr);
        // A started service would be a QProcess child of the controller, so an empty list shows
        // that none was launched.
        QVERIFY(simulation.controller->findChildren<QProcess *>().isEmpty());

        // A second spy that starts empty here: if it is still empty when deactivated arrives, the
        // cycle was switched off before the new background was sent.
        QSignalSpy order(simulation.controller, &NightCycleController::backgroundChanged);
        bool deactivatedFirst = false;
        connect(simulation.controller, &NightCycleController::deactivated, this,
                [&] { deactivatedFirst = order.isEmpty(); });
        simulation.giveBackground();
        QCOMPARE(deactivated.size(), 1);
        QVERIFY(deactivatedFirst);
        QCOMPARE(order.size(), 1);
        QVERIFY(simulation.controller->isActive());

        QTest::mouseClick(simulation.box, Qt::LeftButton);
        QVERIFY(!simulation.controller->isActive());
        // One from the change of background above, one from this click.
        QCOMPARE(deactivated.size(), 2);
        QTest::mouseClick(simulation.box, Qt::LeftButton);
        QVERIFY(simulation.controller->isActive());
        QVERIFY(simulation.dialog() == nullptr);
        QVERIFY(simulation.controller->findChildren<QProcess *>().isEmpty());
        QVERIFY(m_seam->messages().isEmpty());
    }

    // Cancel during a conversion closes the dialog within 2.2 s, whether the service confirms
    // the cancel or has to be killed.
    void cancelClosesTheDialog_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("service confirms") << QByteArray();
        QTest::newRow("service stalls") << QByteArray("stall");
    }
    void cancelClosesTheDialog()
    {
        QFETCH(QByteArray, mode);
        QVERIFY(IloServiceInstaller::isInstalled());
        // The row's mode also selects the branch: empty is the service that confirms, anything
        // else the one that stalls.
        const bool stall = !mode.isEmpty();
        // The service gets these through its environment, so they must be set before the click on
        // the box launches it. The row without a stall reports its models missing, which leads to
        // the download page and its different button text.
        if (stall) {
            qputenv("ILOAI_STUB_MODE", mode);
        } else {
            qputenv("ILOAI_STUB_STEP_MS", "400");
            qputenv("ILOAI_STUB_MODELS", "missing");
        }
        // Runs on every way out, including the early return of a failed QVERIFY, so the slow steps
        // and missing models do not reach later tests.
        const auto restore = qScopeGuard([] {
            qunsetenv("ILOAI_STUB_STEP_MS");
            qunsetenv("ILOAI_STUB_MODELS");
        });
        // A fresh project has no frames to reuse, so ticking the box must lead to a conversion.
        QTemporaryDir project;
        ilo::NightCycleTuning tuning = fastTuning();
        // The grace time is shorter than the closing time: a service that does not react by 1500
        // ms leaves 700 ms until the dialog has to be gone at 2200 ms.
        tuning.cancelGraceMs = 1500;
        tuning.cancelCloseMs = 2200;
        tuning.stallTickMs = 100;
        // Lowered together with the tick so that the "no update" line appears well within the 10 s
        // wait below.
        tuning.stallShortMs = 300;
        Simulation simulation(project.path(), tuning);
        simulation.giveBackground();
        QTest::mouseClick(simulation.box, Qt::LeftButton);
        const QString startText = stall ? QStringLiteral("Start") : QStringLiteral("Download && Start");
        QTRY_VERIFY_WITH_TIMEOUT(visibleButton(simulation.dialog(), startText), 20000);
        if (!stall)
            QVERIFY(hasLabelStarting(simulation.dialog(), QStringLiteral("First-time setup: about 1.4 GB of AI models")));
        QTest::mouseClick(visibleButton(simulation.dialog(), startText), Qt::LeftButton);
        QTRY_VERIFY(visibleButton(simulation.dialog(), QStringLiteral("Cancel")));
        if (stall) {
            // No event for a while: the detail line says so.
            QTRY_VERIFY_WITH_TIMEOUT(hasLabelStarting(simulation.dialog(), QStringLiteral("Running for "),
                                                      QStringLiteral("  -  no update from the AI service for ")),
                                     10000);
        } else {
            // The service's model download is shown with file, percentage and sizes.
            QTRY_VERIFY_WITH_TIMEOUT(hasLabelStarting(simulation.dialog(), QStringLiteral("Downloading night-model.bin  -  "),
                                                      QStringLiteral(" MB)")),
                                     10000);
        }
        // Started before the click so that the time spent handling it counts too.
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(visibleButton(simulation.dialog(), QStringLiteral("Cancel")), Qt::LeftButton);
        // Checked without polling: the dialog has to react within the click itself, before the
        // service has had time to answer.
        QVERIFY(hasLabel(simulation.dialog(), QStringLiteral("Cancelling, please wait...")));
        // The wait is longer than the permitted 2600 ms on purpose, so a late close is reported
        // with its measured time by the next check instead of as a plain time-out.
        QTRY_VERIFY_WITH_TIMEOUT(!simulation.dialog()->isVisible(), 5000);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed <= 2200 + 400, qPrintable(QString::number(elapsed))); // a loaded machine's slack
        QVERIFY(!simulation.box->isChecked());
        QVERIFY(!simulation.controller->isActive());
        QVERIFY(m_seam->messages().isEmpty());
    }

    // Switched off while the update check runs: when the check ends (here by its time-out),
    // no conversion starts and the night cycle stays off.
    void switchedOffDuringTheUpdateCheck()
    {
        QVERIFY(IloServiceInstaller::isInstalled());
        QSettings().setValue(QLatin1String(IloServiceInstaller::kServerSetting), m_server.url().toString());
        const QByteArray version(IloServiceInstaller::kVersionPath);
        // Holds back the answer to the next version request, which keeps the update check open
        // while the box is switched off.
        m_server.queueFault(version, HttpTestServer::Fault::stallAfter(0));
        // Earlier tests may have asked for the version as well, so only an increase over this
        // count proves that the new check has begun.
        const int checks = int(m_server.requestsFor(version).size());
        QTemporaryDir project;
        ilo::NightCycleTuning tuning = fastTuning();
        // Switched off before the stalled check gives up, however busy the machine; the wait
        // below sees the give-up time pass.
        tuning.updateCheckTimeoutMs = 5000;
        Simulation simulation(project.path(), tuning);
        simulation.giveBackground();
        QSignalSpy busy(simulation.controller, &NightCycleController::busyChanged);
        QTest::mouseClick(simulation.box, Qt::LeftButton);
        QVERIFY(simulation.box->isChecked());
        // Switching off before the request arrives would not test the middle of a check, so the
        // second click waits for it.
        QTRY_VERIFY(m_server.requestsFor(version).size() > checks);
        // The check began before its request arrived, so it would give up within its time-out
        // from now; the wait goes a second and a half past that.
        QElapsedTimer sinceTheRequest;
        sinceTheRequest.start();
        QTest::mouseClick(simulation.box, Qt::LeftButton);
        QVERIFY(!simulation.box->isChecked());
        // Time already spent is subtracted: if 40 ms have passed, the wait is 5000 + 1500 - 40 =
        // 6460 ms. qWait() keeps processing events, so the check can really time out meanwhile.
        QTest::qWait(int(tuning.updateCheckTimeoutMs + 1500 - sinceTheRequest.elapsed()));
        QVERIFY(!simulation.box->isChecked());
        QVERIFY(simulation.dialog() == nullptr || !simulation.dialog()->isVisible());
        QVERIFY(!simulation.controller->isActive());
        // The spy was attached before the first click, so neither the check nor its end may have
        // reported the controller as busy.
        QVERIFY(busy.isEmpty());
        QVERIFY(simulation.controller->findChildren<QProcess *>().isEmpty());
    }

    // An installed service that turns out too old is offered for "Delete and reinstall": the
    // box counts what that deletes, the service's own files (the package's two and its
    // registration), and says that the files the user put into the folder stay. Cancelled, the
    // folder is as it was.
    void theReinstallBoxCountsWhatItDeletes()
    {
        QVERIFY(IloServiceInstaller::isInstalled());
        QSettings().setValue(QLatin1String(IloServiceInstaller::kServerSetting), m_server.url().toString());
        const QDir service(IloServiceInstaller::serviceDir());
        const QString notes = service.filePath(QStringLiteral("notes.txt"));
        // Placed in a folder that the package also uses, so the count has to tell files apart one
        // by one and not by folder.
        const QString model = service.filePath(QStringLiteral("_internal/my model.bin"));
        // Opening for writing creates the file and the temporary closes it at once; it stays at 0
        // bytes and adds to the file count but not to the size.
        QVERIFY(QFile(notes).open(QIODevice::WriteOnly));
        {
            // The block closes the file, so all 3 MB are on disk before the box counts them.
            QFile file(model);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(3 * 1048576, 'm'));
        }
        qputenv("ILOAI_STUB_MODE", "old");
        QTemporaryDir project;
        Simulation simulation(project.path(), fastTuning());
        simulation.giveBackground();
        // The index of the button: 0 is "Delete and reinstall", 1 leaves the folder alone. It is
        // queued before the click so that the answer is ready when the box appears.
        m_seam->choiceAnswers.enqueue(1); // Cancel
        QTest::mouseClick(simulation.box, Qt::LeftButton);
        // Returns the first choice box recorded so far, or a default one whose empty title means
        // "not asked yet", which makes it usable for polling.
        const auto asked = [this] {
            for (const ilo::ScriptedDialogSeam::Record &record : std::as_const(m_seam->records))
                if (record.kind == ilo::ScriptedDialogSeam::Record::Kind::ChoiceMessage)
                    return record.choice;
            return ilo::DialogSeam::ChoiceMessage{};
        };
        QTRY_VERIFY_WITH_TIMEOUT(!asked().title.isEmpty(), 30000);
        const ilo::DialogSeam::ChoiceMessage box = asked();
        QCOMPARE(box.title, QStringLiteral("Night Cycle - Reinstall AI Service"));
        QCOMPARE(box.buttonTexts.value(0), QStringLiteral("Delete and reinstall"));
        // The package's files and its registration, as installed.
        qint64 own = 0;
        for (const char *file : {"IloAIService", "_internal/runtime.txt", "package_info.json"})
            own += QFileInfo(service.filePath(QLatin1String(file))).size();
        // The sizes are whole megabytes, rounded down: the user's two files give (0 + 3 * 1048576)
        // / 1048576 = 3. Passing the three texts to arg() in one call also keeps a "%" in the
        // folder's path from being taken for a placeholder.
        const QString expected =
            QStringLiteral("The existing AI service files must be removed before the new version can be installed.\n\n"
                           "The AI service's files to be deleted from:\n%1\n\n3 files  -  %3 MB\n\n"
                           "What you put there yourself stays: 2 files  -  3 MB.\n\n"
                           "This cannot be undone. The new package (%2) will then be downloaded.")
                .arg(QDir::toNativeSeparators(service.path()), IloServiceInstaller::approxDownloadText(),
                     QString::number(own / 1048576));
        QCOMPARE(box.informativeText, expected);
        // The answer is recorded before the run has wound down, so wait for the box or the dialog
        // to go before looking at the folder.
        QTRY_VERIFY(!simulation.box->isChecked() || simulation.dialog() == nullptr || !simulation.dialog()->isVisible());
        QVERIFY(IloServiceInstaller::isInstalled());
        QVERIFY(QFileInfo::exists(notes));
        QCOMPARE(QFileInfo(model).size(), qint64(3 * 1048576));
        qunsetenv("ILOAI_STUB_MODE");
        // The installed service is shared by the class, so the user files are taken out of its
        // folder again.
        QFile::remove(notes);
        QFile::remove(model);
    }
};

// The names are set before qExec() because a plain QSettings() uses them to find its store, and
// the tests exchange the server setting with the program through it.
int main(int argc, char *argv[])
{
    g_isolated = nightcycletest::prepare();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Halvora"));
    QCoreApplication::setApplicationName(QStringLiteral("ILO"));
    TestNightCycle test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_nightcycle.moc"
