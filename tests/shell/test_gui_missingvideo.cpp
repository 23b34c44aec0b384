// A video source keeps the path of the file it was added from (Media > Add Video). When that
// file is moved away, the live window says which video is missing instead of going black without
// a word: once the project opens again (as an automatic start opens it), and when a scene side
// starts to show the video while its file is gone. Each file is told once, not at every frame.

#include "shell/mainwindow.h"
#include "shell/missingvideonotice.h"

#include "core/core.h"
#include "core/params/presets_media.h"
#include "namedchild.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "ui_mainwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A short clip from a lavfi source; empty on failure.
QString makeClip(const QString &path)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return QString();
    QProcess process;
    process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=64x48:rate=10"), QStringLiteral("-t"),
                           QStringLiteral("5"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                           path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return path;
}

// Opens the menu from the menu bar and clicks the entry, as the mouse does.
void chooseMenuEntry(MainWindow &window, const char *menuName, const char *actionName)
{
    QMenuBar *bar = window.menuBar();
    auto *menu = testutil::namedChild<QMenu>(window, menuName);
    auto *action = testutil::namedChild<QAction>(window, actionName);
    QVERIFY(action->isEnabled());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// The video source the library holds, or null.
const ilo::VideoPreset *videoSource(const Core &core)
{
    for (const auto &entry : core.presetLibrary) {
        if (entry.second && !entry.second->isRoot && entry.second->type == ilo::VideoPreset::kType)
            return static_cast<const ilo::VideoPreset *>(entry.second.get());
    }
    return nullptr;
}

QString firstMessage(const ilo::ScriptedDialogSeam &seam)
{
    const QList<ilo::DialogSeam::Message> messages = seam.messages();
    return messages.isEmpty() ? QString() : messages.first().text;
}

} // namespace

class TestMissingVideo : public QObject
{
    Q_OBJECT

private:
    // A project with one group whose scene shows the clip on its left side, saved.
    void makeShow(MainWindow &window, ilo::ScriptedDialogSeam &seam, const QString &folder,
                  const QString &clip)
    {
        QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        if (core.groups.isEmpty())
            emit window.patchWindow()->CreatePatch({QStringLiteral("Facade")});
        QVERIFY(!core.groups.isEmpty());
        core.selectedGroupIndex = 0;
        seam.fileAnswers.enqueue({clip});
        chooseMenuEntry(window, "menuMedia", "actionAdd_Video_Source");
        const ilo::VideoPreset *video = videoSource(core);
        QVERIFY(video);
        QCOMPARE(video->params.videoPath, clip);
        QVERIFY(window.applyPresetSelection(video->id, true));
        window.form()->actionSave->trigger();
        QVERIFY(!window.missingVideoNotice()->isVisible());
        seam.records.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("media"))));
        m_clip = makeClip(m_dir.filePath(QStringLiteral("media/rgb.mp4")));
    }

    // The show opens again after the clip was moved: the notice names it at once, and the
    // scene that shows it adds no second word.
    void openingTellsTheMovedVideo()
    {
        if (m_clip.isEmpty())
            QSKIP("ffmpeg is needed to make the test clip");
        auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *seam = owned.get();
        ilo::ScopedDialogSeam scope(std::move(owned));
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Show"));
        {
            MainWindow before;
            makeShow(before, *seam, folder, m_clip);
            if (QTest::currentTestFailed())
                return;
        }
        const QString moved = m_dir.filePath(QStringLiteral("media/rgb_moved.mp4"));
        QVERIFY(QFile::rename(m_clip, moved));
        auto back = qScopeGuard([this, moved] { QFile::rename(moved, m_clip); });

        MainWindow window;
        QSignalSpy told(window.missingVideoNotice(), &MissingVideoNotice::told);
        QVERIFY(window.loadProject(QDir(folder).filePath(QStringLiteral("Show.hproj"))));
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toString(), m_clip);
        MissingVideoNotice *notice = window.missingVideoNotice();
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(QStringLiteral("rgb.mp4")), qPrintable(notice->text()));
        QVERIFY(notice->toolTip().contains(QDir::toNativeSeparators(m_clip)));
        // Frames go by with the scene showing the video: nothing more is told.
        QTest::qWait(1500);
        QCOMPARE(told.count(), 1);
        QVERIFY2(seam->messages().isEmpty(), qPrintable(firstMessage(*seam)));

        // The file back in place and the project opened again: nothing to tell.
        back.dismiss();
        QVERIFY(QFile::rename(moved, m_clip));
        QVERIFY(window.loadProject(QDir(folder).filePath(QStringLiteral("Show.hproj"))));
        QTRY_VERIFY(!notice->isVisible());
        QCOMPARE(told.count(), 1);
    }

    // The clip goes while the show runs, before a scene side first shows it: the side that
    // starts to show it tells it, once.
    void aSceneShowingAMissingVideoTellsIt()
    {
        if (m_clip.isEmpty())
            QSKIP("ffmpeg is needed to make the test clip");
        auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *seam = owned.get();
        ilo::ScopedDialogSeam scope(std::move(owned));
        QTemporaryDir dir;
        MainWindow window;
        QSignalSpy told(window.missingVideoNotice(), &MissingVideoNotice::told);
        const QString copy = dir.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(QFile::copy(m_clip, copy));
        const QString folder = dir.filePath(QStringLiteral("Show"));
        makeShow(window, *seam, folder, copy);
        if (QTest::currentTestFailed())
            return;
        const auto sourceOf = [&window](const QString &path) {
            for (const auto &entry : window.core().presetLibrary) {
                if (entry.second && entry.second->type == ilo::VideoPreset::kType
                    && static_cast<const ilo::VideoPreset *>(entry.second.get())->params.videoPath
                           == path)
                    return entry.first;
            }
            return QUuid();
        };
        // The scene shows another video when the show is saved.
        const QString other = dir.filePath(QStringLiteral("other.mp4"));
        QVERIFY(QFile::copy(m_clip, other));
        seam->fileAnswers.enqueue({other});
        chooseMenuEntry(window, "menuMedia", "actionAdd_Video_Source");
        QVERIFY(window.applyPresetSelection(sourceOf(other), true));
        window.form()->actionSave->trigger();
        // The show runs as it does after a start; then the first clip goes, and the operator
        // puts it on the side.
        QVERIFY(window.loadProject(QDir(folder).filePath(QStringLiteral("Show.hproj"))));
        QVERIFY(!window.missingVideoNotice()->isVisible());
        QTest::qWait(1000);
        const QUuid video = sourceOf(copy);
        QVERIFY(!video.isNull());
        QVERIFY(QFile::remove(copy));
        seam->records.clear();
        QVERIFY(window.applyPresetSelection(video, true));
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 10000);
        QCOMPARE(told.first().first().toString(), copy);
        QVERIFY(window.missingVideoNotice()->isVisible());
        QVERIFY(window.missingVideoNotice()->text().contains(QStringLiteral("clip.mp4")));
        QTest::qWait(1500);
        QCOMPARE(told.count(), 1);
        QVERIFY2(seam->messages().isEmpty(), qPrintable(firstMessage(*seam)));
    }

private:
    QTemporaryDir m_dir;
    QString m_clip;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestMissingVideo test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_missingvideo.moc"
