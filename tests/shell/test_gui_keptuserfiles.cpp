// A user's files next to the folders the program keeps for itself, driven as a user does under
// Xvfb with the answers chosen through the dialog seam. After an automatic start (the open
// project is the autosaved one) Render as HPX proposes the documents folder, not the autosave,
// and its folder dialog starts there too; recordings go to the documents folder's captures. A
// file put by hand into the autosave, its set-aside copy, a folder it is being written in or the
// copies after failed saves is still there after File > Exit wrote the next autosave. Two image
// presets whose pictures share a file name keep a copy each in the project, so after the
// project moved each shows its own picture.

#include "shell/mainwindow.h"
#include "shell/mainwindowprojecthost.h"
#include "shell/welcome/openwindow.h"
#include "ui_mainwindow.h"

#include "capture/screencapturerecorder.h"
#include "core/params/presets_media.h"
#include "core/params/rootpresets.h"
#include "platform/dialogstartfolder.h"
#include "platform/programfolders.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/render/playlistrenderdialog.h"

#include "../common/filebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

QString keptFilesDocuments()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString keptFilesProgramFolder()
{
    return keptFilesDocuments() + QStringLiteral("/IloV2");
}

// Copies the folder from into to (made as needed), every file and folder below it.
bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &entry :
         source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !copyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// A run that an automatic start opened: the run before closed with a project open, which wrote
// the autosave the start opens.
struct AutoStartedRun {
    ilo::ScriptedDialogSeam *seam = new ilo::ScriptedDialogSeam;
    ilo::ScopedDialogSeam scope{std::unique_ptr<ilo::DialogSeam>(seam)};
    QTemporaryDir shows;
    // Gone in the reverse order: the welcome window, the host, the main window, then the seam.
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowProjectHost> host;
    std::unique_ptr<OpenWindow> welcome;

    // Writes the autosave; what the test puts beside it comes before start().
    void writeAutoSave()
    {
        MainWindow before;
        QVERIFY(before.createNewProject(QStringLiteral("Gala"), shows.filePath("Gala")));
        QTRY_VERIFY(before.core().groups.isEmpty() || before.core().groups[0].sceneIsExpanded);
        seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QVERIFY(before.close());
        seam->records.clear();
        seam->messageAnswers.clear();
        QVERIFY(QFileInfo::exists(OpenWindow::autoStartProjectPath()));
    }

    void start()
    {
        window = std::make_unique<MainWindow>();
        host = std::make_unique<MainWindowProjectHost>(*window);
        welcome = std::make_unique<OpenWindow>(host.get());
        QVERIFY(welcome->tryAutoStart());
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->projectName(), QStringLiteral("autosave"));
        QTRY_VERIFY(!window->hasUnsavedChanges());
    }
};

QImage onePicture(const QColor &colour)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

class TestKeptUserFiles : public QObject
{
    Q_OBJECT

    // The program's folder as the run before left it: written once by a real run, the rows that
    // only start from it get a copy each (their own Exit writes the next autosave into it).
    QTemporaryDir m_leftByTheRunBefore;
    std::unique_ptr<AutoStartedRun> m_runBefore; // its project folder stays for every row

    void restoreTheRunBefore()
    {
        QVERIFY(copyFolder(m_leftByTheRunBefore.filePath(QStringLiteral("IloV2")),
                           keptFilesProgramFolder()));
        QVERIFY(QFileInfo::exists(OpenWindow::autoStartProjectPath()));
    }

private slots:
    void initTestCase()
    {
        QDir(keptFilesProgramFolder()).removeRecursively();
        OpenWindow::saveAutoStartSetting(true);
        m_runBefore = std::make_unique<AutoStartedRun>();
        m_runBefore->writeAutoSave();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(copyFolder(keptFilesProgramFolder(),
                           m_leftByTheRunBefore.filePath(QStringLiteral("IloV2"))));
        OpenWindow::saveAutoStartSetting(false);
        QDir(keptFilesProgramFolder()).removeRecursively();
    }

    void cleanupTestCase() { m_runBefore.reset(); }

    void init()
    {
        QDir(keptFilesProgramFolder()).removeRecursively();
        OpenWindow::saveAutoStartSetting(true);
    }

    void cleanup()
    {
        OpenWindow::saveAutoStartSetting(false);
        QDir(keptFilesProgramFolder()).removeRecursively();
    }

    void renderAfterAnAutomaticStartProposesTheDocuments()
    {
        AutoStartedRun run;
        restoreTheRunBefore();
        if (!QTest::currentTestFailed())
            run.start();
        if (QTest::currentTestFailed())
            return;
        ilo::ScriptedDialogSeam *seam = run.seam;
        MainWindow &window = *run.window;
        PlaylistWindow *playlist = window.playlistWindow();
        QVERIFY(playlist);
        const QUuid block = playlist->placePresetOnTimeline(
            ilo::rootPresetId(QStringLiteral("Simple Color")), 0.0, 0);
        QVERIFY(!block.isNull());
        playlist->updateBlockInModel(block, 0.0, 1.0, 0, 0.0);

        // Render as HPX.
        playlist->openRenderDialog(1);
        PlaylistRenderDialog *dialog = playlist->renderSetupDialog();
        QVERIFY(dialog);
        const QString proposed =
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_Location"))->text();
        QVERIFY2(!ilo::isProgramKeptFolder(proposed), qPrintable(proposed));
        QCOMPARE(QDir::cleanPath(proposed), QDir::cleanPath(keptFilesDocuments()));

        // Its folder dialog starts there too (cancelled).
        seam->records.clear();
        QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("btn_Browse")),
                          Qt::LeftButton);
        QCOMPARE(seam->records.size(), 1);
        const QString start = ilo::dialogStartPath(seam->records.first().file);
        QVERIFY2(!ilo::isProgramKeptFolder(start), qPrintable(start));
        dialog->hide();

        // A recording of the auto-started run goes to the documents folder's captures.
        const QString captures =
            ilo::ScreenCaptureRecorder::captureDirectory(window.core().projectFolder);
        QVERIFY2(!ilo::isProgramKeptFolder(captures), qPrintable(captures));
    }

    void handPlacedFilesOutliveExit_data()
    {
        QTest::addColumn<QString>("placed"); // below the program's folder IloV2
        QTest::addColumn<QString>("found");  // where it is after Exit
        QTest::newRow("beside the autosaved project")
            << "AutoSave/Encore.hpx" << "AutoSave/Encore.hpx";
        QTest::newRow("with the autosaved project's playlists")
            << "AutoSave/Playlists/Encore.hpn" << "AutoSave/Playlists/Encore.hpn";
        QTest::newRow("in a folder of its own in the autosave")
            << "AutoSave/Exports/clip.mp4" << "AutoSave/Exports/clip.mp4";
        QTest::newRow("in the autosave set aside by an earlier swap")
            << "AutoSave.previous/notes.txt" << "AutoSave/notes.txt";
        QTest::newRow("in an autosave left half-written")
            << "AutoSave-k3ptUs/notes.txt" << "AutoSave-k3ptUs/notes.txt";
        QTest::newRow("with the copies after failed saves")
            << "FailedSaveCopy/notes.txt" << "FailedSaveCopy/notes.txt";
        QTest::newRow("in a copy after a failed save")
            << "FailedSaveCopy/Gala 2026-01-02 03-04-05/notes.txt"
            << "FailedSaveCopy/Gala 2026-01-02 03-04-05/notes.txt";
    }

    void handPlacedFilesOutliveExit()
    {
        QFETCH(QString, placed);
        QFETCH(QString, found);
        AutoStartedRun run;
        restoreTheRunBefore();
        if (QTest::currentTestFailed())
            return;
        const QByteArray bytes = "the user's own file\n";
        QVERIFY(testutil::writeAll(keptFilesProgramFolder() + QLatin1Char('/') + placed, bytes));
        run.start();
        if (QTest::currentTestFailed())
            return;
        MainWindow &window = *run.window;
        // Yes, should the save question come.
        run.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        window.form()->actionExit->trigger();
        QTRY_VERIFY(!window.isVisible());

        // The autosave was written again, and the file is still there.
        QVERIFY(QFileInfo::exists(OpenWindow::autoStartProjectPath()));
        QCOMPARE(testutil::readAll(keptFilesProgramFolder() + QLatin1Char('/') + found), bytes);
    }

    void picturesOfOneNameKeepACopyEach()
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        QTemporaryDir base;
        const QList<QColor> colours{Qt::red, Qt::blue};
        QList<QUuid> ids;
        {
            MainWindow window;
            const QString folder = base.filePath(QStringLiteral("Shows/Pics"));
            QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("Shows"))));
            QVERIFY(window.createNewProject(QStringLiteral("Pics"), folder));
            for (int i = 0; i < colours.size(); ++i) {
                const QString picture =
                    base.filePath(QStringLiteral("%1/x.png").arg(QLatin1Char('a' + i)));
                QVERIFY(QDir().mkpath(QFileInfo(picture).path()));
                QVERIFY(onePicture(colours.at(i)).save(picture));
                auto image = std::make_unique<ilo::ImagePreset>();
                image->name = QStringLiteral("Picture %1").arg(i + 1);
                image->params.imagePath = picture;
                ids.append(image->id);
                window.core().presetLibrary.emplace(image->id, std::move(image));
            }
            QVERIFY(window.saveProject());
        }
        // The project moves to another place, where the pictures it was made from are not.
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("Moved"))));
        QVERIFY(QDir().rename(base.filePath(QStringLiteral("Shows/Pics")),
                              base.filePath(QStringLiteral("Moved/Pics"))));
        for (const char *folder : {"a", "b"})
            QVERIFY(QDir(base.filePath(QLatin1String(folder))).removeRecursively());

        MainWindow window;
        QVERIFY(window.loadProject(base.filePath(QStringLiteral("Moved/Pics/Pics.hproj"))));
        for (int i = 0; i < ids.size(); ++i) {
            const auto it = window.core().presetLibrary.find(ids.at(i));
            QVERIFY(it != window.core().presetLibrary.end());
            const auto *image = dynamic_cast<const ilo::ImagePreset *>(it->second.get());
            QVERIFY(image);
            const QImage shown(image->params.imagePath);
            QVERIFY2(!shown.isNull(), qPrintable(image->params.imagePath));
            QCOMPARE(shown.pixelColor(4, 4), colours.at(i));
        }
    }
};

QTEST_MAIN(TestKeptUserFiles)
#include "test_gui_keptuserfiles.moc"
