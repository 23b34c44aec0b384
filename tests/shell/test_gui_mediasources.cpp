// The Media menu's sources and the video players of the scene sides, driven as an operator does:
// files chosen through the menu become presets in the library, and the render thread's video
// commands reach the player of the side that shows the video.

#include "shell/mainwindow.h"

#include "core/core.h"
#include "core/params/presets_media.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "namedchild.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "privatenetwork.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMediaPlayer>
#include <QMenu>
#include <QMenuBar>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The picture patterns a dialog offers: those of the program's picture suffixes this Qt reads.
QString readablePicturePatterns()
{
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    // The order of this list fixes the order of the patterns, and the test compares the whole
    // filter text. If Qt read only png and jpg, the result would be "*.png *.jpg".
    for (const char *suffix : {"png", "jpg", "jpeg", "bmp", "gif", "webp", "tif", "tiff"})
        if (readable.contains(suffix))
            patterns << QStringLiteral("*.") + QLatin1String(suffix);
    return patterns.join(QLatin1Char(' '));
}

// Messages and file dialog captions are recorded; file dialogs answer from a queue.
class RecordingSeam : public ilo::DialogSeam
{
public:
    // The seam borrows both lists and does not own them, so they have to outlive it.
    RecordingSeam(QStringList *messages, QStringList *answers)
        : m_messages(messages), m_answers(answers)
    {
    }
    Button message(const Message &request) override
    {
        // Only the main text is kept, and the answer is always Ok, so a message never holds up the
        // test.
        m_messages->append(request.text);
        return Ok;
    }
    // Text input and the three file dialogs below record nothing and answer with no value, as a
    // cancelled dialog would.
    std::optional<QString> textInput(const TextRequest &) override { return std::nullopt; }
    QString openFileName(const FileRequest &request) override
    {
        // Caption and filter are joined into one entry, which lets a data row check both with a
        // single string.
        m_messages->append(request.caption + QStringLiteral(" | ") + request.filter);
        // An empty queue yields an empty name, which stands for a cancelled dialog. Otherwise each
        // answer is used up once, in the order it was queued.
        return m_answers->isEmpty() ? QString() : m_answers->takeFirst();
    }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override { return {}; }

private:
    QStringList *m_messages;
    QStringList *m_answers;
};

// A clip of `seconds` from a lavfi source, every frame a key frame; empty on failure.
QString makeClip(const QString &path, int seconds)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return QString();
    QProcess process;
    // The test pattern is 64x48 at 10 frames a second, so 30 seconds give about 300 frames. A key
    // frame interval of 1 lets a seek land on the wanted frame without decoding from an earlier
    // one.
    process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=64x48:rate=10"), QStringLiteral("-t"),
                           QString::number(seconds), QStringLiteral("-c:v"),
                           QStringLiteral("mpeg4"), QStringLiteral("-g"), QStringLiteral("1"),
                           path});
    // A program that does not start, runs longer than 60 seconds or exits with an error gives the
    // same empty result as a missing ffmpeg, and the video tests then skip.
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
    // The click goes to the centre of the menu's title in the bar. The entry's own position is
    // asked for only after the popup is exposed, when its layout is settled.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// Taken before an action, this list is what addedPreset compares the library with afterwards.
QList<QUuid> libraryIds(const Core &core)
{
    QList<QUuid> ids;
    for (const auto &entry : core.presetLibrary)
        ids.append(entry.first);
    return ids;
}

// The preset added since `before`, or null.
const ilo::AnimationPreset *addedPreset(const Core &core, const QList<QUuid> &before)
{
    // The first id not in the earlier list wins, so the caller should add one preset between the
    // two calls. The pointer returned still belongs to the library.
    for (const auto &entry : core.presetLibrary) {
        if (!before.contains(entry.first))
            return entry.second.get();
    }
    return nullptr;
}

// The player of a context once the GUI thread made it and it knows the clip's length.
std::shared_ptr<QMediaPlayer> loadedPlayer(ilo::VideoPreset &video, const QString &context)
{
    // Null covers each stage of not being ready: no instance for the context, no player yet, or a
    // length still unknown. Callers can therefore poll until it is non-null.
    const auto instance = video.getInstance(context);
    if (!instance)
        return nullptr;
    // The player pointer is read under the instance's mutex. The returned shared pointer keeps the
    // player alive after the lock is gone.
    QMutexLocker lock(&instance->playersMutex);
    if (!instance->player || instance->player->duration() <= 0)
        return nullptr;
    return instance->player;
}

// Mouse clicks aimed at menu geometry need a window that is really on screen, hence the wait for
// exposure.
void showAt(MainWindow &window, const QSize &size)
{
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

} // namespace

// Runs the Media menu and the video players against a real MainWindow, with dialogs answered by
// one RecordingSeam installed for the whole run. The picture and the clip are made once, while
// each test and each data row gets its own window and starts with empty message and answer lists.
// A test queues its answer before choosing the menu entry, then looks for the new preset and the
// recorded texts.
class TestMediaSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(
            std::make_unique<RecordingSeam>(&m_messages, &m_answers));
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The format is given explicitly, and the capital suffix checks that "Photo.JPG" still
        // becomes a source named "Photo".
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("Photo.JPG")), "JPG"));
        // The second dot in the name is deliberate: the preset is expected to be called "show",
        // cut at the first dot. An empty m_clip means the clip could not be made.
        m_clip = makeClip(m_dir.filePath(QStringLiteral("show.final.mp4")), 30);
    }
    void init()
    {
        // QTest calls init() before every data row as well, so the first message of a row is its
        // own dialog.
        m_messages.clear();
        m_answers.clear();
    }

    void mediaMenuAddsSources_data()
    {
        // The dialog column holds the expected "caption | filter" text, and name and type describe
        // the expected preset. Type 0 marks the row in which nothing may be added.
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");

        QTest::newRow("image") << QByteArray("actionAdd_Image_Source")
                               << QStringLiteral("Photo.JPG")
                               << QStringLiteral("Select Image Source | Image Files (%1);;All "
                                                 "Files (*)")
                                      .arg(readablePicturePatterns())
                               << QStringLiteral("Photo") << 16;
        QTest::newRow("video") << QByteArray("actionAdd_Video_Source")
                               << QStringLiteral("show.final.mp4")
                               << QStringLiteral("Select Video Source | Video Files (*.mp4 *.m4v "
                                                 "*.mov *.avi *.mkv *.webm *.mpg *.mpeg *.ts *.mts "
                                                 "*.m2ts *.wmv *.flv *.ogv *.mxf *.3gp);;All Files "
                                                 "(*)")
                               << QStringLiteral("show") << 118;
        // With no file, nothing is queued, so the seam answers as if the operator had cancelled.
        QTest::newRow("image dialog cancelled")
            << QByteArray("actionAdd_Image_Source") << QString()
            << QStringLiteral("Select Image Source | Image Files (%1);;All Files (*)")
                   .arg(readablePicturePatterns())
            << QString() << 0;
    }

    void mediaMenuAddsSources()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, file);
        QFETCH(QString, dialog);
        QFETCH(QString, name);
        QFETCH(int, type);
        // Only the video row depends on ffmpeg; the two image rows run without it.
        if (type == 118 && m_clip.isEmpty())
            QSKIP("ffmpeg is needed to make the test clip");

        MainWindow window;
        showAt(window, QSize(1280, 736));
        Core &core = window.core();
        // The library already has entries in a new window, so the new preset is found by
        // difference and not by position.
        const QList<QUuid> before = libraryIds(core);
        if (!file.isEmpty())
            m_answers.append(m_dir.filePath(file));

        chooseMenuEntry(window, "menuMedia", action.constData());

        QVERIFY(!m_messages.isEmpty());
        QCOMPARE(m_messages.first(), dialog);
        const ilo::AnimationPreset *preset = addedPreset(core, before);
        if (type == 0) {
            QVERIFY(!preset);
            // The dialog's own record is the single entry allowed: a cancelled choice must not be
            // followed by a success or error message.
            QCOMPARE(m_messages.size(), 1);
            return;
        }
        QVERIFY(preset);
        QCOMPARE(preset->name, name);
        QCOMPARE(int(preset->type), type);
        // The message quotes the file name with its suffix, as in 'Photo.JPG', although the
        // preset's name drops it.
        QCOMPARE(m_messages.last(), QStringLiteral("Source '%1' added successfully.").arg(file));
        if (type == 16) {
            // The type compared above decides which static_cast is valid: 16 is read as an
            // ImagePreset, the remaining case, 118, as a VideoPreset.
            QCOMPARE(static_cast<const ilo::ImagePreset *>(preset)->params.imagePath,
                     m_dir.filePath(file));
        } else {
            // The known length is a QTime, so it is turned into milliseconds since midnight:
            // 00:00:30 gives 30000, and anything less than 500 ms away passes.
            const auto *video = static_cast<const ilo::VideoPreset *>(preset);
            QCOMPARE(video->params.videoPath, m_dir.filePath(file));
            // The probed length of the 30 s clip.
            QVERIFY(std::abs(QTime(0, 0).msecsTo(video->params.knownLength) - 30000) < 500);
        }
    }

    void videoFrameOfAFile()
    {
        if (m_clip.isEmpty())
            QSKIP("ffmpeg is needed to make the test clip");
        MainWindow window;
        const QImage frame = window.getFrameFromVideo(m_clip);
        // The size is that of the generated pattern, so the frame comes back unscaled. A path with
        // no file must give a null image.
        QCOMPARE(frame.size(), QSize(64, 48));
        QVERIFY(window.getFrameFromVideo(m_dir.filePath(QStringLiteral("missing.mp4"))).isNull());
    }

    // The render thread's commands for a side's video reach that side's player; a command for
    // a video the side no longer shows stops the player instead.
    void videoCommandsReachTheSidePlayer()
    {
        if (m_clip.isEmpty())
            QSKIP("ffmpeg is needed to make the test clip");
        MainWindow window;
        showAt(window, QSize(1280, 736));
        Core &core = window.core();
        QVERIFY(!core.groups.isEmpty());
        // The signal is emitted directly in place of the operator's patch dialog. Group 0 and its
        // scene 0 are then made current, the same scene whose left side is changed at the end.
        emit window.patchWindow()->CreatePatch({core.groups[0].name});
        core.selectedGroupIndex = 0;
        core.groups[0].currentScene = 0;

        const QList<QUuid> before = libraryIds(core);
        m_answers.append(m_clip);
        chooseMenuEntry(window, "menuMedia", "actionAdd_Video_Source");
        // addedPreset returns a const pointer, but loadedPlayer needs a mutable preset. A null
        // result stays null through both casts and is caught by the check that follows.
        auto *video = const_cast<ilo::VideoPreset *>(
            static_cast<const ilo::VideoPreset *>(addedPreset(core, before)));
        QVERIFY(video);
        QVERIFY(window.applyPresetSelection(video->id, true));

        const QString left = QStringLiteral("Main_Left");
        std::shared_ptr<QMediaPlayer> player;
        // The player appears only after the event loop has run, so the condition is polled for up
        // to 20 seconds. The assignment inside it leaves the successful result in player.
        QTRY_VERIFY_WITH_TIMEOUT((player = loadedPlayer(*video, left)) != nullptr, 20000);

        // A seek far ahead of where playback could be by now.
        emit window.renderThread()->videoCommandRequested(video->id, left,
                                                          FrameRendererThread::VideoSeekMs, 20000);
        // The position may fall 200 ms short of the 20000 ms asked for, which is two frames at 10
        // frames a second.
        QTRY_VERIFY_WITH_TIMEOUT(player->position() >= 19800, 10000);

        // The command of a preset that is not in the library, or not a video, does nothing.
        const QUuid white = ilo::rootPresetId(QStringLiteral("Simple Color"));
        emit window.renderThread()->videoCommandRequested(white, left,
                                                          FrameRendererThread::VideoPause, 0);
        emit window.renderThread()->videoCommandRequested(QUuid::createUuid(), left,
                                                          FrameRendererThread::VideoPause, 0);
        // There is no event to wait for when nothing should happen, so a fixed pause gives both
        // commands time to arrive. Had either reached this player, it would be paused and not
        // playing.
        QTest::qWait(200);
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);

        // The side moved on to another preset before the command arrived: the video stops.
        {
            // The render thread works with the scene's parameters too, so the selection is changed
            // under parameterMutex. The lock is released before the command is emitted.
            QMutexLocker lock(&core.parameterMutex);
            core.groups[0].scenes[0].left.selectedPreset = white;
        }
        // This is still the old video's id, while the side now shows the other preset. The
        // expected result is a stopped player, not one playing from 1000 ms.
        emit window.renderThread()->videoCommandRequested(video->id, left,
                                                          FrameRendererThread::VideoSeekMs, 1000);
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::StoppedState);
    }

private:
    QTemporaryDir m_dir;
    QString m_clip;
    QStringList m_messages;
    QStringList m_answers;
    // Declared last and so destroyed first: the seam holds pointers to the two lists above and
    // must go before they do.
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    // A backend already chosen in the environment is kept. The variable has to be in place before
    // Qt Multimedia loads its backend, which is why it is set ahead of the application.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Icons and settings go to a temporary home.
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestMediaSources test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_mediasources.moc"
