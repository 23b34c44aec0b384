// Every folder the program replaces, swaps or empties (ilo::replacedFolders, the program's own
// list) keeps what the user put there. A file is planted at every depth of each folder (each
// folder the program made there, and a folder of the user's own), then every path that swaps or
// cleans one of them runs: File > Exit, an automatic start and its Exit, a second start, an
// update's download that fails, the updater put in place twice and the cleanup after it, the
// simulation export's temporary video and a kept one, the Network Log's scratch files, and the AI
// service's update (its files removed, a package that turns out incomplete, a new install swapped
// in). Each planted file is still there, byte for byte (MD5), and what the program wrote itself
// went: no copy of it was carried along.
//
// Scratch files of two running copies: a second copy of the program (this test started again as
// a child process) holds a temporary video and a journal of its own; the sweep of this copy
// leaves them byte for byte and removes only what a copy that was killed left.

#include "shell/mainwindow.h"
#include "shell/mainwindowprojecthost.h"
#include "shell/update/updaterinstaller.h"
#include "shell/welcome/openwindow.h"
#include "ui_mainwindow.h"

#include "packetlog/capturescratch.h"
#include "packetlog/packetjournal.h"
#include "platform/programfolders.h"
#include "platform/scratchfiles.h"
#include "platform/scripteddialogseam.h"
#include "platform/writtenentries.h"
#include "simulation/export/simexportfiles.h"
#include "simulation/nightcycle/iloserviceinstaller.h"

#include "../common/httptestserver.h"
#include "../simulation/servicepackage.h"

#include "../common/filebytes.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

QByteArray md5Of(const QString &path)
{
    return QCryptographicHash::hash(testutil::readAll(path), QCryptographicHash::Md5).toHex();
}

// A file of the user's and where it must be found afterwards.
struct Planted
{
    QString path;
    QString found;
    QByteArray md5;
};

// Every folder below root (root included), the program's list left out.
QStringList foldersIn(const QString &root)
{
    QStringList folders{root};
    QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << it.next();
    return folders;
}

// The child mode: a second running copy that makes a scratch file and holds it until its
// standard input closes (or it is killed).
int runScratchChild(const QByteArray &kind)
{
    std::unique_ptr<ilo::ScratchFile> file;
    std::unique_ptr<PacketLog::PacketJournal> journal;
    QString path;
    if (kind == "video") {
        file = simexport::newTemporaryRecording();
        path = file->path();
    } else {
        journal = std::make_unique<PacketLog::PacketJournal>();
        if (!journal->start())
            return 2;
        journal->stop();
        path = journal->tempFilePath();
    }
    if (path.isEmpty())
        return 2;
    testutil::writeAll(path, "clip in progress of " + kind);
    std::cout << path.toStdString() << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return 0;
}

} // namespace

class TestReplacedFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;      // the system's temporary-files folder of this test
    QTemporaryDir m_program;  // the program folder the updater goes beside
    QList<Planted> m_planted;
    int m_serial = 0;

    QString documents() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    void plant(const QString &folder, const QString &foundIn)
    {
        const QString file = QDir(folder).filePath(
            QStringLiteral("mine %1.txt").arg(++m_serial));
        const QByteArray bytes = "the user's own file " + QByteArray::number(m_serial) + '\n';
        QVERIFY(testutil::writeAll(file, bytes));
        m_planted.append({file, QDir(foundIn).filePath(QFileInfo(file).fileName()), md5Of(file)});
    }

    // A file in every folder of the tree, and a folder of the user's with a file in it.
    void plantEverywhere(const ilo::ReplacedFolder &folder)
    {
        QVERIFY(QDir().mkpath(folder.path));
        // What lies aside goes on into the folder in place, at the same path.
        const QString aside = QStringLiteral(".previous");
        const QString lands = folder.path.endsWith(aside) ? folder.path.chopped(aside.size())
                                                          : folder.path;
        for (const QString &here : foldersIn(folder.path))
            plant(here, QDir(lands).filePath(QDir(folder.path).relativeFilePath(here)));
        const QString own = QDir(folder.path).filePath(QStringLiteral("My things/deeper"));
        QVERIFY(QDir().mkpath(own));
        plant(own, QDir(lands).filePath(QStringLiteral("My things/deeper")));
    }

    void exitOnce(bool autoStart)
    {
        auto *seam = new ilo::ScriptedDialogSeam;
        ilo::ScopedDialogSeam scope{std::unique_ptr<ilo::DialogSeam>(seam)};
        QTemporaryDir shows;
        auto window = std::make_unique<MainWindow>();
        std::unique_ptr<MainWindowProjectHost> host;
        std::unique_ptr<OpenWindow> welcome;
        if (autoStart) {
            host = std::make_unique<MainWindowProjectHost>(*window);
            welcome = std::make_unique<OpenWindow>(host.get());
            QVERIFY(welcome->tryAutoStart());
            QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 10000);
            QCOMPARE(window->projectName(), QStringLiteral("autosave"));
        } else {
            QVERIFY(window->createNewProject(QStringLiteral("Gala"), shows.filePath("Gala")));
            window->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        window->form()->actionExit->trigger();
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(QFileInfo::exists(OpenWindow::autoStartProjectPath()));
        welcome.reset();
        host.reset();
        window.reset();
    }

    // An unpacked updater package: the updater program and a folder of its own.
    QString updaterPackage(const QByteArray &version)
    {
        const QString package = m_tmp.filePath(QStringLiteral("package-") + version);
        [&] {
            QVERIFY(testutil::writeAll(package + QStringLiteral("/updater/update"),
                                       "#!/bin/sh\n# " + version + '\n'));
            QVERIFY(testutil::writeAll(package + QStringLiteral("/updater/lib/part.bin"), version));
        }();
        return package;
    }

    // One run of the AI service's installer against a package served on 127.0.0.1.
    static QPair<bool, QString> installService(HttpTestServer &server,
                                               const servicepackage::Entries &entries,
                                               const QByteArray &etag)
    {
        const QByteArray package = servicepackage::zipBytes(entries);
        server.setResource(IloServiceInstaller::kPackagePath, package, etag);
        server.setResource(IloServiceInstaller::kVersionPath, servicepackage::manifest(package),
                           QByteArray());
        ilo::NightCycleTuning tuning;
        tuning.downloadRetryStepMs = 20;
        tuning.needFreeBytes = 1;
        tuning.swapRemovePauseMs = 1;
        IloServiceInstaller installer(nullptr, tuning);
        QSignalSpy finished(&installer, &IloServiceInstaller::finished);
        installer.start();
        if (!QTest::qWaitFor([&] { return !finished.isEmpty(); }, 30000))
            return {false, QStringLiteral("<no finished signal>")};
        return {finished.at(0).at(0).toBool(), finished.at(0).at(1).toString()};
    }

    // Every file below folder is one of the user's planted ones or listed as the program's.
    void onlyOwnOrPlanted(const QString &folder)
    {
        QSet<QString> users;
        for (const Planted &planted : std::as_const(m_planted))
            users.insert(QDir::cleanPath(planted.found));
        const QDir top(folder);
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = QDir::cleanPath(files.next());
            const QString relative = top.relativeFilePath(file);
            QVERIFY2(users.contains(file) || relative == QLatin1String(ilo::kWrittenListName)
                         || ilo::isWrittenEntry(top.path(), relative),
                     qPrintable(file));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        QVERIFY(ilo::scratchFilesFolder().startsWith(m_tmp.path()));
    }

    void init()
    {
        QDir(ilo::programDataFolder()).removeRecursively();
        QDir(ilo::aiServiceInstallRoot()).removeRecursively();
        OpenWindow::saveAutoStartSetting(true);
        m_planted.clear();
    }

    void cleanup()
    {
        OpenWindow::saveAutoStartSetting(false);
        QDir(ilo::programDataFolder()).removeRecursively();
        QDir(ilo::aiServiceInstallRoot()).removeRecursively();
    }

    void everyPlantedFileOutlivesEveryPath()
    {
        const QList<ilo::ReplacedFolder> folders =
            ilo::replacedFolders(documents(), m_program.path());
        // The paths below swap or clean these folders; a folder added to the program's list
        // without a path here fails until it has one.
        const QSet<QString> covered{QStringLiteral("autosave"),
                                    QStringLiteral("autosave set aside"),
                                    QStringLiteral("update package"),
                                    QStringLiteral("updater left behind"),
                                    QStringLiteral("updater"),
                                    QStringLiteral("captures"),
                                    QStringLiteral("failed save copies"),
                                    QStringLiteral("simulation export scratch"),
                                    QStringLiteral("kept simulation recordings"),
                                    QStringLiteral("scratch files"),
                                    QStringLiteral("AI service"),
                                    QStringLiteral("AI service set aside"),
                                    QStringLiteral("AI service staging")};
        for (const ilo::ReplacedFolder &folder : folders)
            QVERIFY2(covered.contains(folder.name), qPrintable(folder.name));

        // The program writes each folder once, so its own folders are there to plant in.
        exitOnce(false);
        if (QTest::currentTestFailed())
            return;
        HttpTestServer server;
        QVERIFY(server.listen());
        QSettings().setValue(QLatin1String(IloServiceInstaller::kServerSetting),
                             server.url().toString());
        const auto serviceFiles = [](const QByteArray &version) {
            return servicepackage::Entries{
                {"IloAIService/", {}},
                {"IloAIService/IloAIService", "#!/bin/sh\n# " + version + "\nexit 0\n"},
                {"IloAIService/_internal/", {}},
                {"IloAIService/_internal/runtime.bin", servicepackage::noise(20000) + version},
                {"IloAIService/_internal/lib/", {}},
                {"IloAIService/_internal/lib/part.bin", version}};
        };
        {
            const auto installed = installService(server, serviceFiles("1"), "\"v1\"");
            QVERIFY2(installed.first, qPrintable(installed.second));
        }
        QVERIFY(IloServiceInstaller::isInstalled());
        const QString updater = ilo::updaterInstallFolder(m_program.path());
        QString error;
        QVERIFY2(ElevatedUpdateApplier::ReplaceWithCopy(updaterPackage("1"), updater, &error),
                 qPrintable(error));
        QVERIFY(QFileInfo::exists(updater + QStringLiteral("/updater/lib/part.bin")));
        // A file the program itself wrote into the folder left after an update.
        const QString leftUpdater = ilo::leftUpdaterFolder(documents());
        QVERIFY(testutil::writeAll(leftUpdater + QStringLiteral("/written.log"), "ours"));
        QVERIFY(ilo::recordWrittenEntries(leftUpdater, {QStringLiteral("written.log")}));
        // The project's own folders of the autosave, whatever it holds.
        for (const char *name : {"Animations", "Patch", "Playlists"})
            QDir().mkpath(QDir(ilo::autoSaveFolder(documents())).filePath(QLatin1String(name)));

        for (const ilo::ReplacedFolder &folder : folders) {
            plantEverywhere(folder);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(m_planted.size() > 2 * folders.size());

        // File > Exit after an automatic start, and a second start with its Exit.
        exitOnce(true);
        if (QTest::currentTestFailed())
            return;
        exitOnce(true);
        if (QTest::currentTestFailed())
            return;

        // An update whose download fails cleans its package folder.
        {
            updateUpdaterThread::Job job;
            job.temporaryFolder = ilo::updateStagingFolder(documents());
            job.updaterFolder = updater;
            job.programFolder = m_program.path();
            job.documentsFolder = documents();
            updateUpdaterThread thread(job);
            thread.start();
            QVERIFY(thread.wait(30000));
            QVERIFY(!thread.failureReason().isEmpty());
        }
        // The updater put in place again (as the hand-over does), and the cleanup after it.
        QVERIFY2(ElevatedUpdateApplier::ReplaceWithCopy(updaterPackage("2"), updater, &error),
                 qPrintable(error));
        QCOMPARE(testutil::readAll(updater + QStringLiteral("/updater/lib/part.bin")),
                 QByteArray("2"));
        cleanupAfterUpdate(documents());
        QVERIFY(!QFileInfo::exists(leftUpdater + QStringLiteral("/written.log")));

        // The simulation export: a temporary video made and dropped, one kept, the sweep.
        {
            simexport::removeStaleTemporaryRecordings();
            const std::unique_ptr<ilo::ScratchFile> dropped = simexport::newTemporaryRecording();
            QVERIFY2(dropped->isValid(), qPrintable(dropped->errorString()));
            std::unique_ptr<ilo::ScratchFile> kept = simexport::newTemporaryRecording();
            QVERIFY(testutil::writeAll(kept->path(), "video"));
            QVERIFY(!simexport::keepRecording(kept->path(), QStringLiteral("Show.mp4"),
                                              QDateTime::currentDateTime())
                         .isEmpty());
            kept->forget();
        }
        simexport::removeStaleTemporaryRecordings();

        // The Network Log: the journal's file and the capture's stream.
        {
            PacketLog::PacketJournal journal;
            QVERIFY(journal.start());
            journal.stop();
            PacketLog::CaptureScratch scratch;
            scratch.start();
            scratch.stop();
        }
        PacketLog::PacketJournal::removeStaleScratchFiles();

        // The AI service updated: the installed files go, a package that turns out incomplete
        // is refused, and the new one goes into place.
        const QString service = IloServiceInstaller::serviceDir();
        QCOMPARE(service, ilo::aiServiceFolder());
        QVERIFY(IloServiceInstaller::removeServiceFiles(service));
        QVERIFY(!IloServiceInstaller::isInstalled());
        {
            const auto refused = installService(
                server, {{"IloAIService/", {}}, {"IloAIService/IloAIService", "#!/bin/sh\n"}},
                "\"v2\"");
            QVERIFY(!refused.first);
            QVERIFY2(refused.second.contains(QLatin1String("incomplete")), qPrintable(refused.second));
            const auto installed = installService(server, serviceFiles("3"), "\"v3\"");
            QVERIFY2(installed.first, qPrintable(installed.second));
        }
        QVERIFY(IloServiceInstaller::isInstalled());
        QCOMPARE(testutil::readAll(QDir(service).filePath(QStringLiteral("_internal/lib/part.bin"))),
                 QByteArray("3"));

        for (const Planted &planted : std::as_const(m_planted))
            QVERIFY2(md5Of(planted.found) == planted.md5,
                     qPrintable(planted.path + QStringLiteral(" -> ") + planted.found));
        // What the program wrote there itself went: no copies of it were carried along. Every
        // file of the autosave is either the user's or listed as the program's.
        const QDir autosave(ilo::autoSaveFolder(documents()));
        QSet<QString> users;
        for (const Planted &planted : std::as_const(m_planted))
            users.insert(QDir::cleanPath(planted.found));
        QDirIterator files(autosave.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = QDir::cleanPath(files.next());
            const QString relative = autosave.relativeFilePath(file);
            QVERIFY2(users.contains(file) || relative == QLatin1String(ilo::kWrittenListName)
                         || ilo::isWrittenEntry(autosave.path(), relative),
                     qPrintable(relative));
        }
        QVERIFY(!QFileInfo::exists(ilo::autoSaveFolder(documents()) + QStringLiteral(".previous")));
        onlyOwnOrPlanted(service);
        onlyOwnOrPlanted(ilo::aiServiceStagingFolder());
        QVERIFY(!QFileInfo::exists(service + QStringLiteral(".previous")));
        QCOMPARE(QDir(ilo::simulationTempFolder())
                     .entryList({QStringLiteral("temp_recording_*")}, QDir::Files),
                 QStringList());
    }

    // The updater folder an earlier version put in place (no list of what the program wrote
    // there) is replaced by each new updater without copies of the earlier one's files ("update
    // (2)"), while a file of the user's in it stays, byte for byte.
    void anEarlierUpdaterFolderIsTakenOverWithoutCopies()
    {
        QTemporaryDir program;
        QVERIFY(program.isValid());
        const QString updater = ilo::updaterInstallFolder(program.path());
        const QString earlier = updaterPackage("0");
        QVERIFY(testutil::writeAll(earlier + QStringLiteral("/updater/lib/only-in-0.bin"), "old"));
        QVERIFY(ElevatedUpdateApplier::CopyDirectoryRecursive(earlier, updater));
        QVERIFY(!QFileInfo::exists(QDir(updater).filePath(QLatin1String(ilo::kWrittenListName))));
        QVERIFY(testutil::writeAll(updater + QStringLiteral("/updater/notes.txt"), "the user's"));
        for (const QByteArray &version : {QByteArray("1"), QByteArray("2")}) {
            QString error;
            QVERIFY2(ElevatedUpdateApplier::ReplaceWithCopy(updaterPackage(version), updater, &error),
                     qPrintable(error));
            QStringList files;
            QDirIterator it(updater, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << QDir(updater).relativeFilePath(it.next());
            files.sort();
            QCOMPARE(files, (QStringList{QLatin1String(ilo::kWrittenListName), QStringLiteral("updater/lib/only-in-0.bin"),
                                         QStringLiteral("updater/lib/part.bin"), QStringLiteral("updater/notes.txt"),
                                         QStringLiteral("updater/update")}));
            QCOMPARE(testutil::readAll(updater + QStringLiteral("/updater/lib/part.bin")), version);
            QCOMPARE(testutil::readAll(updater + QStringLiteral("/updater/notes.txt")), QByteArray("the user's"));
        }
    }

    // A second running copy keeps its temporary video and its journal; what a killed copy left
    // goes at the next start, and nothing else in the folders does.
    void aSecondCopyKeepsItsScratchFiles_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("simulation export video") << QByteArray("video");
        QTest::newRow("network log journal") << QByteArray("journal");
    }

    void aSecondCopyKeepsItsScratchFiles()
    {
        QFETCH(QByteArray, kind);
        const auto startCopy = [&](QProcess &copy) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("ILO_SCRATCH_CHILD"), QString::fromLatin1(kind));
            copy.setProcessEnvironment(environment);
            copy.start(QCoreApplication::applicationFilePath(), {});
            if (!copy.waitForStarted(10000) || !copy.waitForReadyRead(30000))
                return QString();
            return QString::fromLocal8Bit(copy.readLine()).trimmed();
        };
        QProcess running;
        const QString held = startCopy(running);
        QVERIFY2(QFileInfo::exists(held), qPrintable(held));
        QProcess killed;
        const QString left = startCopy(killed);
        QVERIFY2(QFileInfo::exists(left), qPrintable(left));
        ::kill(pid_t(killed.processId()), SIGKILL);
        QVERIFY(killed.waitForFinished(10000));
        QVERIFY(QFileInfo::exists(left)); // a forced end leaves it

        const QString folder = QFileInfo(held).absolutePath();
        const QString older = QDir(folder).filePath(kind == "video" ? "temp_recording.mp4"
                                                                    : "halvora_netlog_notes.hlog");
        const QString other = QDir(folder).filePath(QStringLiteral("notes.txt"));
        QVERIFY(testutil::writeAll(older, "an older file of that folder"));
        QVERIFY(testutil::writeAll(other, "the user's"));
        const QByteArray heldMd5 = md5Of(held);

        // This copy starts its own and sweeps.
        if (kind == "video") {
            const std::unique_ptr<ilo::ScratchFile> mine = simexport::newTemporaryRecording();
            QVERIFY(mine->isValid());
            QCOMPARE(simexport::removeStaleTemporaryRecordings(), 1);
            QVERIFY(mine->path() != held);
            QVERIFY(QFileInfo::exists(mine->path()));
        } else {
            PacketLog::PacketJournal journal; // the program's start
            QVERIFY(journal.start());
            QVERIFY(journal.tempFilePath() != held);
            journal.stop();
        }
        QVERIFY(!QFileInfo::exists(left));
        QCOMPARE(md5Of(held), heldMd5);
        QCOMPARE(testutil::readAll(older), QByteArray("an older file of that folder"));
        QCOMPARE(testutil::readAll(other), QByteArray("the user's"));

        running.closeWriteChannel();
        QVERIFY(running.waitForFinished(10000));
        QVERIFY(!QFileInfo::exists(held)); // its own end took it away
        QFile::remove(older);
        QFile::remove(other);
    }
};

int main(int argc, char **argv)
{
    const QByteArray child = qgetenv("ILO_SCRATCH_CHILD");
    if (!child.isEmpty()) {
        QCoreApplication app(argc, argv);
        return runScratchChild(child);
    }
    // A home of its own: the test plants in and empties the program's folders, which tests
    // running beside it use too. A second copy started by the test shares it.
    QTemporaryDir home;
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    TestReplacedFolders test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_replacedfolders.moc"
