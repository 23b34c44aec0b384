// A show that cannot play what it was given says so. One playlist, "Blue" (a blue picture) from
// 0 s to 2 s and then "Logo" (a green picture) or "Clip" (a green video) from 2.56 s, is broken in
// each of the ways a playlist breaks, and each broken copy is given to each player of the
// program:
// - the scheduled show ("Play From Scheduling"), heard by a real node on its wire, with the live
//   window's status line and the schedulings overview read from the windows;
// - the playlist editor's preview (File > Open, its playhead at a moment), on the wire the
//   displayed group reaches, and the line over its monitor;
// - the render to .hpx and to MP4, its question and its result window, and its file read by
//   outside readers (the .hpx walk of tests/common/readers, ffprobe, ffmpeg).
// A file that is no playlist plays nothing and is told (the show keeps the live scenes, a white
// wash); a block whose file cannot be shown draws nothing, is named with its layer and start,
// and the rest of the playlist plays on.
//
// A second test moves a playing video away and back: the show, the preview and a render made
// meanwhile all leave it dark and say so, and it plays again once it is back. A third mends a
// broken scheduled playlist while its slot plays.

#include "shell/mainwindow.h"

#include "artdmxlistener.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "foreignreaders.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlist/render/renderjob.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/render/playlistrenderprogresswindow.h"
#include "playlisteditor/timelineruler.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "patchedwindow.h"
#include "ownhome.h"
#include "schedulingpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkDatagram>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <atomic>
#include <functional>
#include <memory>

namespace {

const QHostAddress kNode(QStringLiteral("127.0.44.13"));
constexpr int kLeds = 8;
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 200, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
constexpr double kLogoStart = 2.56;
constexpr double kBlueMoment = 1.0;
constexpr double kLogoMoment = 3.5;

// ---- the broken inputs ----

enum class Input {
    Intact,
    Empty,
    Truncated,
    NotJson,
    WrongTypes,
    Folder,
    MissingPicture,
    MissingVideo,
    UndecodablePicture,
};

// What the player is told of an input: nothing, that the file is no playlist (with a word of its
// reason), or that the second block shows nothing.
struct Expected {
    bool video = false;       // the second block is the clip
    bool fileFault = false;   // no playlist: nothing of it plays
    QString reason;           // a word of the file's reason
    QString blockFault;       // what the line says of the second block's file; empty: nothing
};

Expected expectedOf(Input input)
{
    switch (input) {
    case Input::Intact:
        return {};
    case Input::Empty:
        return {false, true, QStringLiteral("empty"), {}};
    case Input::Truncated:
    case Input::NotJson:
        return {false, true, QStringLiteral("not valid JSON"), {}};
    case Input::WrongTypes:
        return {false, true, QStringLiteral("\"blocks[1].time\""), {}};
    case Input::Folder:
        return {false, true, QStringLiteral("directory"), {}};
    case Input::MissingPicture:
        return {false, false, {}, QStringLiteral("its picture file is missing")};
    case Input::MissingVideo:
        return {true, false, {}, QStringLiteral("its video file is missing")};
    case Input::UndecodablePicture:
        return {false, false, {}, QStringLiteral("its picture file cannot be decoded")};
    }
    return {};
}

enum class Player { Show, Preview, RenderHpx, RenderMp4 };

// The colour every LED shows, within a video's colour conversion; invalid when they differ.
QColor washOf(const QByteArray &bytes)
{
    if (bytes.size() < 3 * kLeds)
        return {};
    const QColor first = QColor(quint8(bytes[0]), quint8(bytes[1]), quint8(bytes[2]));
    for (int i = 1; i < kLeds; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(quint8(bytes[3 * i + c])) - int(quint8(bytes[c]))) > 4)
                return {};
    return first;
}

bool near(const QColor &a, const QColor &b)
{
    return a.isValid() && std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
           && std::abs(a.blue() - b.blue()) <= 8;
}

QString colourText(const QColor &colour)
{
    return colour.isValid() ? QStringLiteral("(%1, %2, %3)")
                                  .arg(colour.red())
                                  .arg(colour.green())
                                  .arg(colour.blue())
                            : QStringLiteral("no single colour");
}

// The node: what it shows once it holds still on a colour.
struct Node : testutil::ArtDmxListener {
    Node() : ArtDmxListener(kNode) {}

    // The colour the node settles on near `wanted` (it holds for 300 ms); else the last colour
    // heard within 15 s.
    QColor settlesOn(const QColor &wanted)
    {
        return washOf(settledOn(
            3 * kLeds, [&wanted](const QByteArray &heard) { return near(washOf(heard), wanted); },
            300, 15000, false));
    }
};

void patchOneGroup(MainWindow &window)
{
    testutil::patchRgbRow(window, {127, 0, 44, 13}, kLeds);
}

using testutil::clickPlayFromScheduling;

using testutil::openPlaylistEditor;

void showGroup(PlaylistWindow *editor, const QString &name)
{
    editor->findChild<QComboBox *>(QStringLiteral("cbox_Groups"))->setCurrentText(name);
}

bool writePicture(const QString &path, const QColor &colour)
{
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path);
}

bool writeVideo(const QString &path, const QColor &colour, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-f", "lavfi", "-i",
                  QStringLiteral("color=c=%1:s=64x64:r=25:d=%2").arg(colour.name()).arg(seconds),
                  "-pix_fmt", "yuv420p", "-y", path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Breaks the playlist file or the second block's file as `input` says.
bool breakInput(Input input, const QString &playlist, const QString &media)
{
    const QByteArray whole = readAll(playlist);
    switch (input) {
    case Input::Intact:
        return true;
    case Input::Empty:
        return writeAll(playlist, {});
    case Input::Truncated:
        return writeAll(playlist, whole.left(whole.size() / 2));
    case Input::NotJson:
        return writeAll(playlist, "This is a shopping list, not a playlist.\n");
    case Input::WrongTypes: {
        QJsonObject root = QJsonDocument::fromJson(whole).object();
        QJsonArray blocks = root.value("blocks").toArray();
        QJsonObject first = blocks.at(0).toObject();
        first.insert("time", QStringLiteral("from 0:00 to 0:02"));
        blocks.replace(0, first);
        root.insert("blocks", blocks);
        return writeAll(playlist, QJsonDocument(root).toJson());
    }
    case Input::Folder:
        return QFile::remove(playlist) && QDir().mkpath(playlist);
    case Input::MissingPicture:
    case Input::MissingVideo:
        return QFile::remove(media);
    case Input::UndecodablePicture:
        return writeAll(media, QByteArray(2000, 'x'));
    }
    return false;
}

// The window holds a quick render's success on screen until five seconds after its start; what
// this test reads is the render's result, so the window's clock starts past those seconds.
void skipTheHold(PlaylistRenderProgressWindow *progress)
{
    QElapsedTimer started;
    started.start();
    progress->setClock([started] { return started.elapsed() + 5000; });
}

QString labelText(QWidget *window, const char *name)
{
    const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

// The colour in the middle of the MP4's frame at `seconds`, decoded by ffmpeg.
QColor mp4MiddleAt(const QString &path, double seconds, const QSize &size)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-ss", QString::number(seconds, 'f', 3), "-i", path,
                  "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray rgb = ffmpeg.readAllStandardOutput();
    if (rgb.size() != qsizetype(size.width()) * size.height() * 3)
        return {};
    const qsizetype at = (qsizetype(size.height() / 2) * size.width() + size.width() / 2) * 3;
    return QColor(quint8(rgb[at]), quint8(rgb[at + 1]), quint8(rgb[at + 2]));
}

// ffprobe's word on the MP4's video stream: "<codec> <width>x<height> <frames>".
QString mp4Stream(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                   "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0:s=x", path});
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return QStringLiteral("ffprobe refused it: ") + QString::fromUtf8(ffprobe.readAllStandardError());
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

} // namespace


class TestBrokenPlaylists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Whatever a row leaves (a failed one included), the next starts from the live scene.
    void cleanup();
    void everyPlayerTellsWhatItCannotPlay_data();
    void everyPlayerTellsWhatItCannotPlay();
    void aVideoMovedAwayWhileItPlaysIsDarkEverywhereUntilItIsBack();
    void aBrokenScheduledPlaylistPlaysOnceItIsMended();

private:
    struct Made {
        QString playlist;
        QString media;       // the second block's file
        QString secondLabel; // how messages name the second block
    };
    // The playlist of this test in `folder`, made in the editor and saved; its second block is
    // the clip when `video`.
    Made makePlaylist(const QString &folder, bool video);
    template <typename Preset>
    QUuid addPreset(std::unique_ptr<Preset> preset);
    // Opens `path` in the editor as a user does (File > Open); the editor's timeline emptied first.
    void openInEditor(const QString &path);
    // Plays `path` from the first schedule; returns with the slot playing.
    void schedule(const QString &path);
    void stopSchedule();
    QLabel *overviewLabel();
    PlaylistRenderProgressWindow *render(int format, const QString &folder, int frames);

    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<Node> m_node;
    std::unique_ptr<MainWindow> m_window;
    PlaylistWindow *m_editor = nullptr;
    std::shared_ptr<std::atomic<double>> m_clock = std::make_shared<std::atomic<double>>(0.0);
    QTemporaryDir m_media;
    QString m_clip; // a green video, copied for each playlist
};

template <typename Preset>
QUuid TestBrokenPlaylists::addPreset(std::unique_ptr<Preset> preset)
{
    const QUuid id = preset->id;
    const RendererPauseGuard pause(m_window->renderThread());
    if (!pause.reachedSafePoint())
        return {};
    m_window->core().presetLibrary[id] = std::move(preset);
    return id;
}

void TestBrokenPlaylists::initTestCase()
{
    auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
    m_seam = scripted.get();
    m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(scripted));
    m_node = std::make_unique<Node>();
    QVERIFY(m_node->bound);
    QVERIFY(m_media.isValid());
    m_clip = m_media.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(writeVideo(m_clip, kGreen, 8.0));

    m_window = std::make_unique<MainWindow>();
    MainWindow &window = *m_window;
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Core &core = window.core();
    core.artnetEnabled = true;
    core.setManualDeviceIps({kNode.toString()});
    patchOneGroup(window);
    if (QTest::currentTestFailed())
        return;

    // The live scene: the group's first scene shows the "Simple Color" root preset, a white
    // wash, which the outputs show whenever no playlist plays.
    auto *groupTabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(groupTabs);
    QTest::mouseClick(groupTabs->tabBar(), Qt::LeftButton, {},
                      groupTabs->tabBar()->tabRect(1).center());
    QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
    testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
    QTRY_VERIFY(window.renderThread()->isRunning());
    const QColor live = m_node->settlesOn(kWhite);
    QVERIFY2(near(live, kWhite), qPrintable(colourText(live)));
    window.renderThread()->setPlaylistClock([clock = m_clock] { return clock->load(); });

    m_editor = openPlaylistEditor(window);
    QVERIFY(m_editor);
    m_editor->close();
    QTRY_VERIFY(!core.playlistEditorVisible.load());
}

void TestBrokenPlaylists::cleanupTestCase()
{
    if (m_window && m_window->renderThread())
        m_window->renderThread()->setPlaylistClock({});
    if (m_editor)
        m_editor->close();
    m_window.reset();
}

void TestBrokenPlaylists::cleanup()
{
    if (!m_window)
        return;
    if (PlaylistRenderProgressWindow *progress = m_editor ? m_editor->renderProgress() : nullptr) {
        // The rest of the teardown runs either way, so the next test starts clean.
        if (!QTest::qWaitFor([progress] {
                return progress->state() == int(PlaylistRenderProgressWindow::ResultShown);
            }, 120000))
            QTest::qFail("the playlist render showed no result", __FILE__, __LINE__);
        if (auto *close = progress->findChild<QPushButton *>("btn_Close"))
            QTest::mouseClick(close, Qt::LeftButton);
    }
    if (m_editor)
        m_editor->close();
    m_seam->messageAnswers.clear();
    m_seam->fileAnswers.clear();
    stopSchedule();
    m_clock->store(0.0);
}

TestBrokenPlaylists::Made TestBrokenPlaylists::makePlaylist(const QString &folder, bool video)
{
    Made made;
    const QString blue = QDir(folder).filePath(QStringLiteral("blue.png"));
    if (!writePicture(blue, kBlue))
        return made;
    auto bluePreset = std::make_unique<ilo::ImagePreset>();
    bluePreset->id = QUuid::createUuid();
    bluePreset->name = QStringLiteral("Blue");
    bluePreset->filePath = blue;
    bluePreset->params.imagePath = blue;
    const QUuid blueId = addPreset(std::move(bluePreset));

    QUuid secondId;
    if (video) {
        made.media = QDir(folder).filePath(QStringLiteral("clip.mp4"));
        if (!QFile::copy(m_clip, made.media))
            return made;
        auto clip = std::make_unique<ilo::VideoPreset>();
        clip->id = QUuid::createUuid();
        clip->name = QStringLiteral("Clip");
        clip->filePath = made.media;
        clip->params.videoPath = made.media;
        clip->durationSec = 8.0;
        secondId = addPreset(std::move(clip));
    } else {
        made.media = QDir(folder).filePath(QStringLiteral("logo.png"));
        if (!writePicture(made.media, kGreen))
            return made;
        auto logo = std::make_unique<ilo::ImagePreset>();
        logo->id = QUuid::createUuid();
        logo->name = QStringLiteral("Logo");
        logo->filePath = made.media;
        logo->params.imagePath = made.media;
        secondId = addPreset(std::move(logo));
    }
    if (blueId.isNull() || secondId.isNull())
        return made;

    PlaylistWindow *editor = openPlaylistEditor(*m_window);
    if (!editor)
        return made;
    editor->resetTimelineToEmpty();
    const QUuid first = editor->placePresetOnTimeline(blueId, 0.0, 0);
    if (first.isNull())
        return made;
    editor->updateBlockInModel(first, 0.0, 2.0, 0, 0.0);
    const QUuid second = editor->placePresetOnTimeline(secondId, kLogoStart, 0);
    if (second.isNull())
        return made;
    showGroup(editor, m_window->core().groups[0].name);
    made.playlist = QDir(folder).filePath(QStringLiteral("show.hpn"));
    if (!editor->saveHpnPlaylist(made.playlist))
        made.playlist.clear();
    // Named by its name, its layer counted from 1 and its start in seconds.
    made.secondLabel = QStringLiteral("\"%1\" on Layer 1 at 2.56 s")
                           .arg(video ? QStringLiteral("Clip") : QStringLiteral("Logo"));
    for (const ilo::AnimationBlockParams &block : editor->settings().blocks)
        if (block.blockId == second && std::abs(block.startTime.toSeconds() - kLogoStart) > 1e-6)
            made.secondLabel = QStringLiteral("(the block moved to %1 s)")
                                   .arg(block.startTime.toSeconds());
    editor->close();
    return made;
}

void TestBrokenPlaylists::openInEditor(const QString &path)
{
    m_editor = openPlaylistEditor(*m_window);
    QVERIFY(m_editor);
    m_editor->resetTimelineToEmpty();
    m_seam->fileAnswers.enqueue({path});
    QTest::mouseClick(m_editor->findChild<QPushButton *>(QStringLiteral("btn_Open")),
                      Qt::LeftButton);
    showGroup(m_editor, m_window->core().groups[0].name);
}

void TestBrokenPlaylists::schedule(const QString &path)
{
    Core &core = m_window->core();
    core.schedulings[0].active = true;
    core.schedulings[0].schedule.playForever = true;
    core.schedulings[0].playlistFilePath = path;
    clickPlayFromScheduling(*m_window);
    QVERIFY(core.playFromScheduling.load());
}

void TestBrokenPlaylists::stopSchedule()
{
    Core &core = m_window->core();
    if (core.playFromScheduling.load())
        clickPlayFromScheduling(*m_window);
    QVERIFY(!core.playFromScheduling.load());
    core.schedulings[0].active = false;
    core.schedulings[0].playlistFilePath.clear();
    m_window->schedulingInfoWindow()->hide();
}

// The overview's playlist label of the first slot, the overview shown.
QLabel *TestBrokenPlaylists::overviewLabel()
{
    SchedulingInfoWindow *overview = m_window->schedulingInfoWindow();
    overview->show();
    if (!QTest::qWaitForWindowExposed(overview))
        return nullptr;
    auto *table = overview->findChild<QTableWidget *>();
    QWidget *cell = table ? table->cellWidget(0, 2) : nullptr;
    return cell ? cell->findChild<QLabel *>() : nullptr;
}

PlaylistRenderProgressWindow *TestBrokenPlaylists::render(int format, const QString &folder,
                                                          int frames)
{
    PlaylistRender::RenderRequest request;
    request.format = format;
    request.directory = folder;
    request.baseName = QStringLiteral("show");
    request.lengthMode = 3; // frames
    request.value = frames;
    m_editor->onRenderRequested(request);
    PlaylistRenderProgressWindow *progress = m_editor->renderProgress();
    if (!progress)
        return nullptr;
    skipTheHold(progress);
    if (!QTest::qWaitFor(
            [progress] {
                return progress->state() == int(PlaylistRenderProgressWindow::ResultShown);
            },
            120000))
        return nullptr;
    return progress;
}

void TestBrokenPlaylists::everyPlayerTellsWhatItCannotPlay_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<Player>("player");
    const std::pair<Input, const char *> inputs[] = {
        {Input::Intact, "intact"},
        {Input::Empty, "empty"},
        {Input::Truncated, "truncated"},
        {Input::NotJson, "not JSON"},
        {Input::WrongTypes, "wrong types"},
        {Input::Folder, "a folder in its place"},
        {Input::MissingPicture, "missing picture"},
        {Input::MissingVideo, "missing video"},
        {Input::UndecodablePicture, "undecodable picture"},
    };
    const std::pair<Player, const char *> players[] = {
        {Player::Show, "scheduled show"},
        {Player::Preview, "preview"},
        {Player::RenderHpx, "render to .hpx"},
        {Player::RenderMp4, "render to MP4"},
    };
    for (const auto &[input, inputName] : inputs)
        for (const auto &[player, playerName] : players)
            QTest::addRow("%s, %s", inputName, playerName) << input << player;
}

void TestBrokenPlaylists::everyPlayerTellsWhatItCannotPlay()
{
    QFETCH(Input, input);
    QFETCH(Player, player);
    const Expected expected = expectedOf(input);
    Core &core = m_window->core();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Made made = makePlaylist(folder.path(), expected.video);
    QVERIFY(!made.playlist.isEmpty());
    QVERIFY(breakInput(input, made.playlist, made.media));
    const QString playlistName = QFileInfo(made.playlist).fileName();
    const QString mediaPath = QDir::toNativeSeparators(made.media);
    // What the node shows at the second block's moment.
    const QColor second = expected.fileFault          ? QColor()
                          : expected.blockFault.isEmpty() ? kGreen
                                                          : kBlack;

    if (player == Player::Show) {
        m_clock->store(kBlueMoment);
        schedule(made.playlist);
        if (QTest::currentTestFailed())
            return;
        QLabel *notice = m_window->scheduledPlaylistNotice();
        if (expected.fileFault) {
            // Nothing of it plays: the live scene goes on, and the status line says why.
            const QColor heard = m_node->settlesOn(kWhite);
            QVERIFY2(near(heard, kWhite), qPrintable(colourText(heard)));
            QTRY_VERIFY(notice->isVisible());
            QVERIFY2(notice->text().contains(playlistName + QStringLiteral(" cannot be read"))
                         && notice->text().contains(expected.reason),
                     qPrintable(notice->text()));
            QLabel *cell = overviewLabel();
            QVERIFY(cell);
            QCOMPARE(cell->objectName(), QStringLiteral("unreadablePlaylist"));
            QCOMPARE(cell->text(), playlistName + QStringLiteral(" (cannot be read)"));
            QVERIFY2(cell->toolTip().contains(expected.reason), qPrintable(cell->toolTip()));
        } else {
            // The first block plays; the second shows what its file allows, and is told when
            // that is nothing.
            QColor heard = m_node->settlesOn(kBlue);
            QVERIFY2(near(heard, kBlue), qPrintable(colourText(heard)));
            m_clock->store(kLogoMoment);
            heard = m_node->settlesOn(second);
            QVERIFY2(near(heard, second), qPrintable(QStringLiteral("the node shows %1, not %2")
                                                         .arg(colourText(heard), colourText(second))));
            QLabel *cell = overviewLabel();
            QVERIFY(cell);
            if (expected.blockFault.isEmpty()) {
                QVERIFY2(notice->isHidden(), qPrintable(notice->text()));
                QCOMPARE(cell->text(), playlistName);
                QVERIFY(cell->objectName().isEmpty());
            } else {
                QTRY_VERIFY(notice->isVisible());
                for (const QString &word : {playlistName, made.secondLabel, expected.blockFault,
                                            mediaPath})
                    QVERIFY2(notice->text().contains(word),
                             qPrintable(word + QStringLiteral(" is not in: ") + notice->text()));
                QCOMPARE(cell->objectName(), QStringLiteral("playlistSilentBlocks"));
                QCOMPARE(cell->text(), playlistName + QStringLiteral(" (a block shows nothing)"));
                QVERIFY2(cell->toolTip().contains(made.secondLabel + QStringLiteral(": ")
                                                  + expected.blockFault)
                             && cell->toolTip().contains(mediaPath),
                         qPrintable(cell->toolTip()));
            }
        }
        stopSchedule();
        QTRY_VERIFY(notice->isHidden());
        return;
    }

    // The editor opens the file as a user does.
    const qsizetype asked = m_seam->messages().size();
    openInEditor(made.playlist);
    if (QTest::currentTestFailed())
        return;
    if (expected.fileFault) {
        // It is not opened, and the message says which file and why.
        QCOMPARE(m_seam->messages().size(), asked + 1);
        const ilo::DialogSeam::Message told = m_seam->messages().last();
        QCOMPARE(told.title, QStringLiteral("Load Error"));
        QVERIFY2(told.informativeText.contains(QDir::toNativeSeparators(made.playlist))
                     && told.informativeText.contains(expected.reason),
                 qPrintable(told.informativeText));
        QVERIFY(m_editor->settings().blocks.isEmpty());
        if (player == Player::Preview) {
            // The preview of nothing: the displayed group is black, nothing of the file shows.
            m_editor->ruler()->setCursorPos(kBlueMoment);
            const QColor heard = m_node->settlesOn(kBlack);
            QVERIFY2(near(heard, kBlack), qPrintable(colourText(heard)));
        } else {
            // Nothing is rendered from it.
            PlaylistRender::RenderRequest request;
            request.format = player == Player::RenderMp4 ? PlaylistRender::Mp4 : PlaylistRender::Hpx;
            request.directory = folder.path();
            request.baseName = QStringLiteral("show");
            m_editor->onRenderRequested(request);
            QVERIFY(!m_editor->renderProgress());
            QVERIFY2(m_seam->messages().last().text.contains(QStringLiteral("timeline is empty")),
                     qPrintable(m_seam->messages().last().text));
            QVERIFY(QDir(folder.path())
                        .entryList({QStringLiteral("show.hpx*"), QStringLiteral("show.mp4*")})
                        .isEmpty());
        }
        m_editor->close();
        return;
    }
    QCOMPARE(m_seam->messages().size(), asked);
    QCOMPARE(m_editor->settings().blocks.size(), 2);

    if (player == Player::Preview) {
        m_editor->ruler()->setCursorPos(kBlueMoment);
        QColor heard = m_node->settlesOn(kBlue);
        QVERIFY2(near(heard, kBlue), qPrintable(colourText(heard)));
        m_editor->ruler()->setCursorPos(kLogoMoment);
        heard = m_node->settlesOn(second);
        QVERIFY2(near(heard, second), qPrintable(QStringLiteral("the node shows %1, not %2")
                                                     .arg(colourText(heard), colourText(second))));
        auto *notice = m_editor->findChild<QLabel *>(QStringLiteral("previewMediaNotice"));
        if (expected.blockFault.isEmpty()) {
            QVERIFY(!notice || notice->isHidden());
        } else {
            QVERIFY(notice);
            QTRY_VERIFY(notice->isVisible());
            for (const QString &word : {made.secondLabel, expected.blockFault, mediaPath})
                QVERIFY2(notice->text().contains(word),
                         qPrintable(word + QStringLiteral(" is not in: ") + notice->text()));
        }
        m_editor->close();
        return;
    }

    // A render: asked first when a block would come out black, then its result and its file.
    const bool mp4 = player == Player::RenderMp4;
    const int fps = std::max(1, core.targetFPS.load());
    const int frames = int(std::lround(4.0 * fps));
    if (!expected.blockFault.isEmpty())
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
    PlaylistRenderProgressWindow *progress =
        render(mp4 ? PlaylistRender::Mp4 : PlaylistRender::Hpx, folder.path(), frames);
    QVERIFY(progress);
    if (!expected.blockFault.isEmpty()) {
        QCOMPARE(m_seam->messages().size(), asked + 1);
        const QString question = m_seam->messages().last().informativeText;
        QVERIFY2(question.contains(made.secondLabel + QStringLiteral(": ") + expected.blockFault)
                     && question.contains(mediaPath),
                 qPrintable(question));
    }
    QCOMPARE(labelText(progress, "label_Title"), QStringLiteral("Render completed"));
    const QString status = labelText(progress, "label_Status");
    const QString details = labelText(progress, "label_Details");
    if (expected.blockFault.isEmpty()) {
        QVERIFY2(!status.contains(QStringLiteral("black")), qPrintable(status));
    } else {
        QVERIFY2(status.contains(QStringLiteral("black")), qPrintable(status));
        QVERIFY2(details.contains(made.secondLabel + QStringLiteral(": ") + expected.blockFault)
                     && details.contains(mediaPath),
                 qPrintable(details));
    }
    QTest::mouseClick(progress->findChild<QPushButton *>("btn_Close"), Qt::LeftButton);

    // The file, read by outside readers.
    const int blueFrame = int(std::lround(kBlueMoment * fps));
    const int logoFrame = int(std::lround(kLogoMoment * fps));
    if (mp4) {
        const QString file = folder.filePath(QStringLiteral("show.mp4"));
        const QSize size = Core::getResolutionSize(core.resolution.load());
        QCOMPARE(mp4Stream(file),
                 QStringLiteral("h264x%1x%2x%3").arg(size.width()).arg(size.height()).arg(frames));
        const QColor blue = mp4MiddleAt(file, double(blueFrame) / fps, size);
        QVERIFY2(near(blue, kBlue), qPrintable(colourText(blue)));
        const QColor logo = mp4MiddleAt(file, double(logoFrame) / fps, size);
        QVERIFY2(near(logo, second), qPrintable(QStringLiteral("the video shows %1, not %2")
                                                    .arg(colourText(logo), colourText(second))));
    } else {
        const foreignreaders::Reading reading =
            foreignreaders::walkHpx(folder.filePath(QStringLiteral("show.hpx")), false, true);
        QVERIFY2(reading.ok, qPrintable(reading.problem));
        const QJsonArray records = reading.json.object().value("records").toArray();
        QCOMPARE(records.size(), frames); // one universe: one record a frame
        const auto recorded = [&records](int frame) {
            return washOf(QByteArray::fromHex(
                records.at(frame).toObject().value("data").toString().toLatin1()));
        };
        QVERIFY2(near(recorded(blueFrame), kBlue), qPrintable(colourText(recorded(blueFrame))));
        QVERIFY2(near(recorded(logoFrame), second),
                 qPrintable(QStringLiteral("the recording holds %1, not %2")
                                .arg(colourText(recorded(logoFrame)), colourText(second))));
    }
    QTRY_VERIFY(m_editor->isVisible());
    m_editor->close();
}

void TestBrokenPlaylists::aVideoMovedAwayWhileItPlaysIsDarkEverywhereUntilItIsBack()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Made made = makePlaylist(folder.path(), true);
    QVERIFY(!made.playlist.isEmpty());
    const QString moved = folder.filePath(QStringLiteral("moved.mp4"));
    const QString mediaPath = QDir::toNativeSeparators(made.media);
    const QString told = made.secondLabel + QStringLiteral(": its video file is missing");

    // The show plays the clip; it moves away while it plays; it comes back.
    m_clock->store(kLogoMoment);
    schedule(made.playlist);
    if (QTest::currentTestFailed())
        return;
    QLabel *notice = m_window->scheduledPlaylistNotice();
    QColor heard = m_node->settlesOn(kGreen);
    QVERIFY2(near(heard, kGreen), qPrintable(colourText(heard)));
    QVERIFY(notice->isHidden());
    QVERIFY(QFile::rename(made.media, moved));
    heard = m_node->settlesOn(kBlack);
    QVERIFY2(near(heard, kBlack), qPrintable(colourText(heard)));
    QTRY_VERIFY(notice->isVisible());
    // The line names the block first, then what is wrong; its tip lists the block's line whole.
    QVERIFY2(notice->text().contains(made.secondLabel)
                 && notice->text().contains(QStringLiteral(": its video file is missing"))
                 && notice->text().contains(mediaPath),
             qPrintable(notice->text()));
    QVERIFY2(notice->toolTip().contains(told), qPrintable(notice->toolTip()));
    QLabel *cell = overviewLabel();
    QVERIFY(cell);
    QCOMPARE(cell->objectName(), QStringLiteral("playlistSilentBlocks"));
    m_window->schedulingInfoWindow()->hide();
    // The rest plays on.
    m_clock->store(kBlueMoment);
    heard = m_node->settlesOn(kBlue);
    QVERIFY2(near(heard, kBlue), qPrintable(colourText(heard)));
    m_clock->store(kLogoMoment);
    QVERIFY(QFile::rename(moved, made.media));
    heard = m_node->settlesOn(kGreen);
    QVERIFY2(near(heard, kGreen), qPrintable(colourText(heard)));
    QTRY_VERIFY(notice->isHidden());
    stopSchedule();

    // The preview plays the clip at its playhead; it moves away; a render made meanwhile leaves
    // it black too and says so; it comes back.
    openInEditor(made.playlist);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_editor->settings().blocks.size(), 2);
    auto *play = m_editor->findChild<QPushButton *>(QStringLiteral("btn_StartStop"));
    m_editor->ruler()->setCursorPos(kLogoMoment);
    QTest::mouseClick(play, Qt::LeftButton); // playing from the clip's middle
    heard = m_node->settlesOn(kGreen);
    QVERIFY2(near(heard, kGreen), qPrintable(colourText(heard)));
    QVERIFY(QFile::rename(made.media, moved));
    heard = m_node->settlesOn(kBlack);
    QVERIFY2(near(heard, kBlack), qPrintable(colourText(heard)));
    auto *line = m_editor->findChild<QLabel *>(QStringLiteral("previewMediaNotice"));
    QVERIFY(line);
    QTRY_VERIFY(line->isVisible());
    QVERIFY2(line->text().contains(told), qPrintable(line->text()));
    QTest::mouseClick(play, Qt::LeftButton); // stopped

    Core &core = m_window->core();
    const int fps = std::max(1, core.targetFPS.load());
    m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
    PlaylistRenderProgressWindow *progress =
        render(PlaylistRender::Hpx, folder.path(), int(std::lround(4.0 * fps)));
    QVERIFY(progress);
    QVERIFY2(labelText(progress, "label_Details").contains(told), qPrintable(labelText(progress, "label_Details")));
    QTest::mouseClick(progress->findChild<QPushButton *>("btn_Close"), Qt::LeftButton);
    const foreignreaders::Reading reading =
        foreignreaders::walkHpx(folder.filePath(QStringLiteral("show.hpx")), false, true);
    QVERIFY2(reading.ok, qPrintable(reading.problem));
    const QJsonArray records = reading.json.object().value("records").toArray();
    const int logoFrame = int(std::lround(kLogoMoment * fps));
    QVERIFY(records.size() > logoFrame);
    const QColor recorded = washOf(QByteArray::fromHex(
        records.at(logoFrame).toObject().value("data").toString().toLatin1()));
    QVERIFY2(near(recorded, kBlack), qPrintable(colourText(recorded)));

    QTRY_VERIFY(m_editor->isVisible());
    QVERIFY(QFile::rename(moved, made.media));
    m_editor->ruler()->setCursorPos(kLogoMoment);
    QTRY_VERIFY_WITH_TIMEOUT(line->isHidden(), 5000);
    heard = m_node->settlesOn(kGreen);
    QVERIFY2(near(heard, kGreen), qPrintable(colourText(heard)));
    m_editor->close();
}

void TestBrokenPlaylists::aBrokenScheduledPlaylistPlaysOnceItIsMended()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Made made = makePlaylist(folder.path(), false);
    QVERIFY(!made.playlist.isEmpty());
    const QByteArray whole = readAll(made.playlist);
    QVERIFY(writeAll(made.playlist, whole.left(whole.size() / 3)));
    m_clock->store(kBlueMoment);
    schedule(made.playlist);
    if (QTest::currentTestFailed())
        return;
    QLabel *notice = m_window->scheduledPlaylistNotice();
    QTRY_VERIFY(notice->isVisible());
    QColor heard = m_node->settlesOn(kWhite);
    QVERIFY2(near(heard, kWhite), qPrintable(colourText(heard)));
    // Saved whole again while its slot plays: it plays, and nothing is told any more.
    QVERIFY(writeAll(made.playlist, whole));
    heard = m_node->settlesOn(kBlue);
    QVERIFY2(near(heard, kBlue), qPrintable(colourText(heard)));
    QTRY_VERIFY(notice->isHidden());
    stopSchedule();
}

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    // The media players decode through Qt's ffmpeg backend, as in the other video tests.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestBrokenPlaylists test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_brokenplaylists.moc"
