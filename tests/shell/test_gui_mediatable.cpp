// Media as users have them, played by every player the program has. A table of clips made here
// by ffmpeg (H.264 4:2:0, 4:2:2 and 4:4:4 at 8 and 10 bit, HEVC at 8 and 10 bit, VP9, AV1 where
// an encoder exists, MPEG-4, MJPEG, ProRes 422, 422 HQ and 4444, 4K at 60 frames a second, a
// portrait clip, a phone's clip turned by its side data, an odd-sized clip and an untagged 720p
// clip of saturated hues, where the colour matrix taken for an untagged file shows), each in a
// folder and under a name a user's library holds (letters beyond ASCII, Cyrillic, Japanese,
// Arabic-Indic digits, an emoji, "%", "#", spaces), is added through the Media menu and played
// on a scene side, by a scheduled block, in the playlist editor's preview and in its render.
// Every frame shows one still picture (a colour gradient), so each LED's colour on a real UDP
// listener where the patch's node is (and in the render's file) must lie within a small
// tolerance of ffmpeg's own decode of the clip at that LED's place in the picture. While a clip
// plays on a scene side the program's memory grows by less than a few of its frames; the 4K
// clip's memory is given back once another clip plays.
//
// Files that do not play are told where they are added and where they play: a half-cut MP4,
// a video cut after it was added, several files added at once; large pictures that are valid
// (a phone's 8064 × 6048 JPEG, PNGs of 12 000 × 9000 and 12 000 × 12 000) are added and play. The
// picture dialog offers the formats this Qt reads. Saved as into another folder, after all of
// that, the project takes its videos along and the clip on a scene side plays on from its copy;
// the project never names a copy before it is there.

#include "shell/mainwindow.h"

#include "goingonseam.h"
#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "artnet/artnetadaptorwindow.h"
#include "core/core.h"
#include "core/params/presets_media.h"
#include "engine/playlist/blockparams.h"
#include "foreignreaders.h"
#include "librarytiles.h"
#include "live/animationblockitem.h"
#include "live/groupsceneitem.h"
#include "live/scenebuttoncontainer.h"
#include "namedchild.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlist/render/renderjob.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewsceneitem.h"
#include "playlisteditor/render/playlistrenderprogresswindow.h"
#include "playlisteditor/timelineruler.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/artnetcomponents.h"
#include "shell/missingvideonotice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMutexLocker>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

const QHostAddress kNode(QStringLiteral("127.0.47.11"));
const QList<int> kNodeIp{127, 0, 47, 11};
constexpr int kLeds = 8;
// How far an LED may stand off ffmpeg's colour: the gradient's step between neighbouring pixels
// of the smallest clip and the scalers' rounding. A format read wrongly is off by far more.
constexpr int kTolerance = 14;

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

bool run(const QStringList &arguments, QByteArray *out = nullptr, QString *err = nullptr)
{
    QProcess process;
    process.start(tool("ffmpeg"), arguments);
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit)
        return false;
    if (out)
        *out = process.readAllStandardOutput();
    if (err)
        *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode() == 0;
}

bool hasEncoder(const QString &name)
{
    QByteArray list;
    return run({"-hide_banner", "-encoders"}, &list)
           && list.contains(QByteArray(" ") + name.toLatin1() + ' ');
}

// One clip of the table: how it is made, and where it lies.
struct Medium {
    QString name;
    QString folder;    // under the test's media folder
    QString file;      // its name there
    QStringList codec; // ffmpeg's output options
    QSize size;
    int fps = 10;
    double seconds = 2.0;
    QString encoder{}; // the encoder it needs
    // The picture it shows: the gradient, or saturated hues (where the colour matrix a decoder
    // takes for an untagged file shows).
    bool hues = false;
    // Options of a second pass that copies the stream (a phone's turn of the picture).
    QStringList remux{};
    // The picture as shown, where it differs from the coded size (a turned picture).
    QSize shown{};
    QSize shownSize() const { return shown.isEmpty() ? size : shown; }
};

QList<Medium> table()
{
    const auto h264 = [](const char *format) {
        return QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", format};
    };
    QList<Medium> rows{
        {"H.264 4:2:0 8-bit", "ÄÖÜ", "Clip ÄÖÜ.mp4", h264("yuv420p"), {64, 48}},
        {"H.264 4:2:2 8-bit", "My Show ÄÖÜ 日本 🎆", "show.mp4", h264("yuv422p"), {64, 48}},
        {"H.264 4:4:4 8-bit", "日本", "日本の映像.mp4", h264("yuv444p"), {64, 48}},
        {"H.264 4:2:0 10-bit", "🎆", "🎆.mp4", h264("yuv420p10le"), {64, 48}},
        {"H.264 4:2:2 10-bit", "100%", "50% off.mp4", h264("yuv422p10le"), {64, 48}},
        {"H.264 4:4:4 10-bit", "#1", "#take 2.mp4", h264("yuv444p10le"), {64, 48}},
        {"HEVC 8-bit", "a folder with spaces", "clip one.mkv",
         {"-c:v", "libx265", "-pix_fmt", "yuv420p", "-x265-params", "log-level=error"}, {64, 48},
         10, 2.0, "libx265"},
        {"HEVC 10-bit", "Ünïcödé", "hevc10.mkv",
         {"-c:v", "libx265", "-pix_fmt", "yuv420p10le", "-x265-params", "log-level=error"},
         {64, 48}, 10, 2.0, "libx265"},
        {"VP9", "Été 2024", "été.webm", {"-c:v", "libvpx-vp9", "-pix_fmt", "yuv420p", "-b:v", "0",
                                         "-crf", "20", "-deadline", "realtime"},
         {64, 48}, 10, 2.0, "libvpx-vp9"},
        {"AV1", "av1", "av1.mkv",
         {"-c:v", "libaom-av1", "-cpu-used", "8", "-row-mt", "1", "-pix_fmt", "yuv420p"},
         {64, 48}, 10, 2.0, "libaom-av1"},
        {"MPEG-4", "mpeg4 %20", "a%20b.avi", {"-c:v", "mpeg4", "-q:v", "2"}, {64, 48}},
        {"MJPEG", "Kamera", "DSC 0001.avi", {"-c:v", "mjpeg", "-q:v", "2"}, {64, 48}},
        {"ProRes 422 10-bit", "ProRes ÄÖÜ", "edit.mov",
         {"-c:v", "prores_ks", "-profile:v", "2", "-pix_fmt", "yuv422p10le"}, {64, 48}},
        {"ProRes 4444", "ProRes 4444", "graphics #3.mov",
         {"-c:v", "prores_ks", "-profile:v", "4", "-pix_fmt", "yuva444p10le"}, {64, 48}},
        {"portrait", "Phone", "VID_0001.mp4", h264("yuv420p"), {48, 96}},
        {"odd size", "odd", "odd.webm",
         {"-c:v", "libvpx-vp9", "-pix_fmt", "yuv420p", "-deadline", "realtime"}, {63, 47}, 10,
         2.0, "libvpx-vp9"},
        {"4K 60", "4K", "UHD 60p.mp4",
         {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "60"},
         {3840, 2160}, 60, 3.0},
        {"untagged 720p", "Шоу #2 (٢٠٢٦)", "Ёлка Show 🎄.mp4", h264("yuv420p"), {1280, 720}, 10,
         2.0, {}, true},
        {"ProRes 422 HQ", "ProRes HQ", "master.mov",
         {"-c:v", "prores_ks", "-profile:v", "3", "-pix_fmt", "yuv422p10le"}, {1280, 720}, 10, 2.0,
         {}, true},
        {"phone turned", "DCIM", "PXL_0002.mp4", h264("yuv420p"), {96, 48}, 10, 2.0, {}, false,
         {"-metadata:s:v:0", "rotate=90"}, {48, 96}},
    };
    return rows;
}

// The still picture every clip shows: red across, green down, blue against red.
QImage gradient(const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int red = 40 + 175 * x / std::max(1, size.width() - 1);
            const int green = 40 + 175 * y / std::max(1, size.height() - 1);
            line[x] = qRgb(red, green, 255 - red);
        }
    }
    return picture;
}

// Fully saturated hues across (red, yellow, green, cyan, blue, magenta), darker down.
QImage hues(const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        const int value = 255 - 64 * y / std::max(1, size.height() - 1);
        for (int x = 0; x < size.width(); ++x)
            line[x] = QColor::fromHsv(300 * x / std::max(1, size.width() - 1), 255, value).rgb();
    }
    return picture;
}

// ffmpeg's own decode of the clip at half a second, as RGB.
QImage ffmpegFrame(const QString &clip, const QSize &size)
{
    QByteArray rgb;
    if (!run({"-v", "error", "-ss", "0.5", "-i", clip, "-frames:v", "1", "-f", "rawvideo",
              "-pix_fmt", "rgb24", "-"},
             &rgb)
        || rgb.size() < qsizetype(size.width()) * size.height() * 3)
        return QImage();
    return QImage(reinterpret_cast<const uchar *>(rgb.constData()), size.width(), size.height(),
                  size.width() * 3, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

// Each LED's colour in ffmpeg's picture at the LED's place (fractions of the picture), black
// for an LED outside it.
QList<QColor> expectedColours(const QImage &reference, const QList<QPointF> &places)
{
    QList<QColor> colours;
    for (const QPointF &place : places) {
        if (place.x() < 0.0 || place.y() < 0.0 || place.x() > 1.0 || place.y() > 1.0) {
            colours << QColor(Qt::black);
            continue;
        }
        const int x = std::clamp(int(place.x() * reference.width()), 0, reference.width() - 1);
        const int y = std::clamp(int(place.y() * reference.height()), 0, reference.height() - 1);
        colours << reference.pixelColor(x, y);
    }
    return colours;
}

QList<QColor> coloursOf(const QByteArray &data)
{
    QList<QColor> colours;
    for (int i = 0; i + 2 < data.size() && colours.size() < kLeds; i += 3)
        colours << QColor(quint8(data[i]), quint8(data[i + 1]), quint8(data[i + 2]));
    return colours;
}

int worstOff(const QList<QColor> &got, const QList<QColor> &wanted)
{
    if (got.size() != wanted.size())
        return 255;
    int worst = 0;
    for (qsizetype i = 0; i < got.size(); ++i)
        worst = std::max({worst, std::abs(got[i].red() - wanted[i].red()),
                          std::abs(got[i].green() - wanted[i].green()),
                          std::abs(got[i].blue() - wanted[i].blue())});
    return worst;
}

QString names(const QList<QColor> &colours)
{
    QStringList list;
    for (const QColor &c : colours)
        list << c.name();
    return list.join(QLatin1Char(' '));
}

// The program's resident memory in bytes.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

QAction *action(MainWindow &window, const char *name)
{
    return testutil::namedChild<QAction>(window, name);
}

void chooseMenuEntry(MainWindow &window, const char *menuName, const char *actionName)
{
    QMenuBar *bar = window.menuBar();
    auto *menu = testutil::namedChild<QMenu>(window, menuName);
    QAction *entry = action(window, actionName);
    QVERIFY(entry->isEnabled());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QTRY_VERIFY(!menu->isVisible());
}

void chooseMidTab(MainWindow &window, int index)
{
    auto *tabs = testutil::namedChild<QTabWidget>(window, "tab_MidProfile");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QTRY_COMPARE(tabs->currentIndex(), index);
}

void chooseScene(MainWindow &window, int scene)
{
    QTabWidget *tabs = window.form()->tabWidget;
    const int tab = window.groupIndexToTabIndex(0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    QTRY_COMPARE(window.core().selectedGroupIndex.load(), 0);
    QTest::mouseClick(window.sceneButtons()->buttonAt(scene), Qt::LeftButton);
    QTRY_COMPARE(window.core().groups[0].currentScene, scene);
}

const ilo::AnimationPreset *presetFor(const Core &core, const QString &path)
{
    for (const auto &[id, preset] : core.presetLibrary)
        if (const auto *video = dynamic_cast<const ilo::VideoPreset *>(preset.get()))
            if (video->params.videoPath == path)
                return preset.get();
    return nullptr;
}

void clickPlayFromScheduling(MainWindow &window)
{
    chooseMidTab(window, 1);
    QCheckBox *play = window.schedulingWindow()->getPlayFromSchedulingCheckBox();
    QTRY_VERIFY(play->isVisible());
    QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
}

PlaylistWindow *openEditor(MainWindow &window)
{
    chooseMidTab(window, 1);
    QPushButton *open = window.schedulingWindow()->playlistButton();
    if (!QTest::qWaitFor([open] { return open->isVisible(); }))
        return nullptr;
    QTest::mouseClick(open, Qt::LeftButton);
    PlaylistWindow *editor = window.playlistWindow();
    return QTest::qWaitForWindowExposed(editor) ? editor : nullptr;
}

QPushButton *editorButton(PlaylistWindow *editor, const char *name)
{
    return testutil::namedChild<QPushButton>(*editor, name);
}

// Renders the open playlist's first second to an .hpx; its path, or empty with the reason.
QString renderHpx(PlaylistWindow *editor, const QString &folder, const QString &name,
                  QString *why)
{
    PlaylistRender::RenderRequest request;
    request.format = PlaylistRender::Hpx;
    request.directory = folder;
    request.baseName = name;
    request.lengthMode = 1; // seconds
    request.value = 1;
    editor->onRenderRequested(request);
    PlaylistRenderProgressWindow *progress = editor->renderProgress();
    if (!progress) {
        *why = QStringLiteral("no render window");
        return QString();
    }
    if (!QTest::qWaitFor([progress] {
            return progress->state() == int(PlaylistRenderProgressWindow::ResultShown);
        }, 120000)) {
        *why = QStringLiteral("the render did not end");
        return QString();
    }
    const QString title = progress->findChild<QLabel *>(QStringLiteral("label_Title"))->text();
    *why = title + QLatin1Char(' ')
           + progress->findChild<QLabel *>(QStringLiteral("label_Details"))->text();
    QTest::mouseClick(progress->findChild<QPushButton *>(QStringLiteral("btn_Close")),
                      Qt::LeftButton);
    if (!QTest::qWaitFor([editor] { return !editor->renderProgress() && editor->isVisible(); })) {
        *why = QStringLiteral("the editor did not come back after the render");
        return QString();
    }
    const QString file = QDir(folder).filePath(name + QStringLiteral(".hpx"));
    return title == QStringLiteral("Render completed") && QFileInfo(file).isFile() ? file
                                                                                    : QString();
}


} // namespace

class TestMediaTable : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<testutil::ArtDmxListener> m_node;
    QString m_media;
    // Each row's clip, ffmpeg's picture of it, and its preset, once added.
    QHash<QString, QString> m_clips;
    QHash<QString, QImage> m_references;
    QHash<QString, QString> m_playlists;

    Core &core() { return m_window->core(); }

    QStringList messagesSince(qsizetype first) const
    {
        QStringList texts;
        const QList<ilo::DialogSeam::Message> all = m_seam->messages();
        for (qsizetype i = first; i < all.size(); ++i)
            texts << all.at(i).text;
        return texts;
    }

    // The node's LED colours until they match `wanted`, for up to `ms`; false with what it
    // heard last.
    bool nodeShows(const QList<QColor> &wanted, QString *heard, int ms = 30000)
    {
        m_node->drain();
        QList<QColor> last;
        const bool shown = m_node->hears(
            [&](const testutil::ArtDmx &dmx) {
                last = coloursOf(dmx.data);
                return worstOff(last, wanted) <= kTolerance;
            },
            ms);
        *heard = QStringLiteral("heard %1, ffmpeg's colours %2")
                     .arg(names(last), names(wanted));
        return shown;
    }

    void addVideo(const QString &clip)
    {
        const qsizetype before = m_seam->messages().size();
        m_seam->fileAnswers.enqueue({clip});
        chooseMenuEntry(*m_window, "menuMedia", "actionAdd_Video_Source");
        const QStringList said = messagesSince(before);
        QCOMPARE(said, QStringList{QStringLiteral("Source '%1' added successfully.")
                                       .arg(QFileInfo(clip).fileName())});
    }

    // The live group's LED places over its picture.
    QList<QPointF> liveLedPlaces()
    {
        GroupSceneItem *item = core().groups[0].displayItem;
        return item ? item->link()->sampleGeometry().framePositions : QList<QPointF>();
    }

    void patchTheShow()
    {
        Core &c = core();
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->targetIP = kNodeIp;
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < kLeds; ++i) {
            ilo::LED led;
            // Two rows of four, so the LEDs read the gradient across and down.
            led.position = {quint16(3 * (i % 4)), quint16(3 * (i / 4)), 0};
            led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
            led.address = quint16(3 * i);
            fixture->leds.push_back(led);
        }
        corvane->fixtures.push_back(std::move(fixture));
        c.groups[0].corvanes.push_back(std::move(corvane));
        emit m_window->patchWindow()->CreatePatch({c.groups[0].name});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (tool("ffmpeg").isEmpty() || tool("ffprobe").isEmpty())
            QSKIP("ffmpeg and ffprobe are needed");
        auto seam = std::make_unique<testutil::GoingOnSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_node = std::make_unique<testutil::ArtDmxListener>(kNode);
        QVERIFY(m_node->bound);

        // The table's clips, made once for the run.
        m_media = QDir(m_dir.path()).filePath(QStringLiteral("Media"));
        for (const Medium &medium : table()) {
            if (!medium.encoder.isEmpty() && !hasEncoder(medium.encoder))
                continue;
            const QString folder = QDir(m_media).filePath(medium.folder);
            QVERIFY(QDir().mkpath(folder));
            // An uncompressed still: ffmpeg reads the looped picture again for every frame.
            const QString still = QDir(folder).filePath(QStringLiteral("still.bmp"));
            QVERIFY((medium.hues ? hues(medium.size) : gradient(medium.size)).save(still));
            const QString clip = QDir(folder).filePath(medium.file);
            QString err;
            QVERIFY2(run(QStringList{"-v", "error", "-y", "-loop", "1", "-framerate",
                                     QString::number(medium.fps), "-i", still, "-t",
                                     QString::number(medium.seconds)}
                             + medium.codec + QStringList{clip},
                         nullptr, &err),
                     qPrintable(medium.name + QStringLiteral(": ") + err));
            QFile::remove(still);
            if (!medium.remux.isEmpty()) {
                const QString coded = clip + QStringLiteral(".coded.mp4");
                QVERIFY(QFile::rename(clip, coded));
                QVERIFY2(run(QStringList{"-v", "error", "-y", "-i", coded, "-c", "copy"}
                                 + medium.remux + QStringList{clip},
                             nullptr, &err),
                         qPrintable(medium.name + QStringLiteral(": ") + err));
                QFile::remove(coded);
            }
            const QImage reference = ffmpegFrame(clip, medium.shownSize());
            QVERIFY2(!reference.isNull(), qPrintable(medium.name));
            m_clips.insert(medium.name, clip);
            m_references.insert(medium.name, reference);
        }

        m_window = std::make_unique<MainWindow>();
        m_window->resize(1280, 736);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_seam->fileAnswers.enqueue({m_dir.path()});
        m_seam->textAnswers.enqueue(QStringLiteral("Media Show"));
        chooseMenuEntry(*m_window, "menuFile", "actionNew");
        QTRY_VERIFY(!m_window->projectFolder().isEmpty());
        auto *enable = testutil::namedChild<QCheckBox>(*m_window->artNet()->adaptorWindow(),
                                                       "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
        QVERIFY(core().artnetEnabled.load());
        core().setManualDeviceIps({kNode.toString()});
        patchTheShow();
        QTRY_VERIFY(core().groups[0].displayItem);
        core().schedulings[0].active = true;
        core().schedulings[0].schedule.playForever = true;
    }

    void cleanupTestCase()
    {
        if (m_window && m_window->playlistWindow())
            m_window->playlistWindow()->close();
        m_window.reset();
        m_seamScope.reset();
    }

    void cleanup()
    {
        if (!m_window)
            return;
        if (PlaylistWindow *editor = m_window->playlistWindow(); editor && editor->isVisible()) {
            editor->close();
            QTRY_VERIFY(!core().playlistEditorVisible.load());
        }
        if (core().playFromScheduling.load())
            clickPlayFromScheduling(*m_window);
        m_seam->messageAnswers.clear();
        m_seam->fileAnswers.clear();
        m_seam->textAnswers.clear();
    }

    void aSceneSidePlaysIt_data()
    {
        QTest::addColumn<QString>("name");
        for (const Medium &medium : table())
            QTest::newRow(qPrintable(medium.name)) << medium.name;
    }

    // Added through the Media menu, on scene 1's left side.
    void aSceneSidePlaysIt()
    {
        QFETCH(QString, name);
        if (!m_clips.contains(name))
            QSKIP("this ffmpeg has no encoder for it");
        const QString clip = m_clips.value(name);
        addVideo(clip);
        if (QTest::currentTestFailed())
            return;
        const ilo::AnimationPreset *preset = presetFor(core(), clip);
        QVERIFY(preset);
        chooseMidTab(*m_window, 0);
        chooseScene(*m_window, 0);
        const qint64 before = residentBytes();
        testutil::clickLibraryTile(*m_window, preset->id);
        if (QTest::currentTestFailed())
            return;
        const QList<QPointF> places = liveLedPlaces();
        QCOMPARE(places.size(), qsizetype(kLeds));
        const QList<QColor> wanted = expectedColours(m_references.value(name), places);
        QString heard;
        QVERIFY2(nodeShows(wanted, &heard), qPrintable(heard));
        QVERIFY2(m_window->missingVideoNotice()->unplayable().isEmpty(),
                 qPrintable(m_window->missingVideoNotice()->text()));

        // While it plays on (past its first second, when its decoder has filled its pipeline),
        // memory stays within a few of its frames (decoded 4:2:0, and at least the 1080p
        // pictures the program makes of them), loops included, and it keeps playing right.
        const QSize size = m_references.value(name).size();
        const qint64 frameBytes = std::max<qint64>(qint64(size.width()) * size.height() * 3 / 2,
                                                   1920 * 1080 * 4);
        QTest::qWait(1000);
        const qint64 playing = residentBytes();
        QTest::qWait(2000);
        QVERIFY2(nodeShows(wanted, &heard, 10000), qPrintable(heard));
        const qint64 later = residentBytes();
#if !defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer's allocator keeps freed blocks in a quarantine of its own, so the
        // process's memory there says nothing about the player's frames.
        QVERIFY2(later - playing < 4 * frameBytes,
                 qPrintable(QStringLiteral("%1 MiB after its first second, %2 MiB 2 s later (%3 "
                                           "MiB before it played)")
                                .arg(playing >> 20)
                                .arg(later >> 20)
                                .arg(before >> 20)));
#else
        Q_UNUSED(before);
        Q_UNUSED(frameBytes);
        Q_UNUSED(playing);
        Q_UNUSED(later);
#endif
    }

    // The 4K clip's memory goes back once another clip plays.
    void aLargeClipGivesItsMemoryBack()
    {
        const QString large = QStringLiteral("4K 60");
        const QString small = QStringLiteral("H.264 4:2:0 8-bit");
        if (!m_clips.contains(large) || !m_clips.contains(small))
            QSKIP("the clips were not made");
        const ilo::AnimationPreset *big = presetFor(core(), m_clips.value(large));
        const ilo::AnimationPreset *little = presetFor(core(), m_clips.value(small));
        if (!big || !little)
            QSKIP("the scene side rows did not add them");
        chooseMidTab(*m_window, 0);
        chooseScene(*m_window, 0);
        QString heard;
        testutil::clickLibraryTile(*m_window, little->id);
        QVERIFY2(nodeShows(expectedColours(m_references.value(small), liveLedPlaces()), &heard),
                 qPrintable(heard));
        QTest::qWait(3000);
        const qint64 smallOnly = residentBytes();
        testutil::clickLibraryTile(*m_window, big->id);
        QVERIFY2(nodeShows(expectedColours(m_references.value(large), liveLedPlaces()), &heard),
                 qPrintable(heard));
        QTest::qWait(2000);
        const qint64 withLarge = residentBytes();
        testutil::clickLibraryTile(*m_window, little->id);
        QVERIFY2(nodeShows(expectedColours(m_references.value(small), liveLedPlaces()), &heard),
                 qPrintable(heard));
        // The heaps hand freed memory back a little after a player stops.
        constexpr qint64 kFewFrames = 4LL * 3840 * 2160 * 3 / 2;
#if defined(__SANITIZE_ADDRESS__)
        Q_UNUSED(withLarge);
        QSKIP("the sanitizer's allocator keeps freed memory in its quarantine");
#endif
        QTRY_VERIFY2_WITH_TIMEOUT(residentBytes() < smallOnly + kFewFrames,
                                  qPrintable(QStringLiteral("%1 MiB with the small clip, %2 MiB "
                                                            "with the 4K one, %3 MiB after")
                                                 .arg(smallOnly >> 20)
                                                 .arg(withLarge >> 20)
                                                 .arg(residentBytes() >> 20)),
                                  15000);
    }

    void playlistPlayersPlayIt_data() { aSceneSidePlaysIt_data(); }

    // The same clip as a playlist's block: scheduled, in the editor's preview and rendered.
    void playlistPlayersPlayIt()
    {
        QFETCH(QString, name);
        if (!m_clips.contains(name))
            QSKIP("this ffmpeg has no encoder for it");
        const QString clip = m_clips.value(name);
        const ilo::AnimationPreset *preset = presetFor(core(), clip);
        if (!preset) {
            addVideo(clip);
            if (QTest::currentTestFailed())
                return;
            preset = presetFor(core(), clip);
        }
        QVERIFY(preset);
        const QString group = core().groups[0].name;

        PlaylistWindow *editor = openEditor(*m_window);
        QVERIFY(editor);
        QTest::mouseClick(editorButton(editor, "btn_New"), Qt::LeftButton);
        QTRY_VERIFY(editor->currentPlaylistFile().isEmpty());
        QVERIFY(!editor->placePresetOnTimeline(preset->id, 0.0, 0).isNull());
        const QString playlistName = QStringLiteral("row %1").arg(m_playlists.size() + 1);
        m_seam->textAnswers.enqueue(playlistName);
        QTest::mouseClick(editorButton(editor, "btn_Save"), Qt::LeftButton);
        QTRY_VERIFY(!editor->currentPlaylistFile().isEmpty());
        const QString playlist = editor->currentPlaylistFile();
        m_playlists.insert(name, playlist);
        testutil::namedChild<QComboBox>(*editor, "cbox_Groups")->setCurrentText(group);
        const QList<QPointF> places = editor->ledPlacesOf(core().groups[0]).framePositions;
        QCOMPARE(places.size(), qsizetype(kLeds));
        const QList<QColor> wanted = expectedColours(m_references.value(name), places);
        QString heard;

        // The preview, playing.
        auto *ruler = editor->findChild<TimelineRuler *>();
        QVERIFY(ruler);
        QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(1, ruler->height() / 2));
        QPushButton *play = editorButton(editor, "btn_StartStop");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        QVERIFY2(nodeShows(wanted, &heard), qPrintable(QStringLiteral("preview: ") + heard));
        QTest::mouseClick(play, Qt::LeftButton);

        // Its render: the LEDs of the frame at half a second.
        QString why;
        const QString recording = renderHpx(editor, m_dir.path(), playlistName, &why);
        QVERIFY2(!recording.isEmpty(), qPrintable(why));
        const foreignreaders::Reading walked = foreignreaders::walkHpx(recording, false, true);
        QVERIFY2(walked.ok, qPrintable(walked.problem));
        const QJsonArray records = walked.json.object().value(QStringLiteral("records")).toArray();
        QVERIFY(records.size() > 4);
        const QByteArray middle = QByteArray::fromHex(
            records.at(records.size() / 2).toObject().value(QStringLiteral("data")).toString()
                .toLatin1());
        const QList<QColor> rendered = coloursOf(middle);
        QVERIFY2(worstOff(rendered, wanted) <= kTolerance,
                 qPrintable(QStringLiteral("render: %1, ffmpeg's colours %2")
                                .arg(names(rendered), names(wanted))));
        editor->close();
        QTRY_VERIFY(!core().playlistEditorVisible.load());

        // The scheduled show.
        core().schedulings[0].playlistFilePath = playlist;
        clickPlayFromScheduling(*m_window);
        QVERIFY(core().playFromScheduling.load());
        QVERIFY2(nodeShows(wanted, &heard), qPrintable(QStringLiteral("scheduled: ") + heard));
        clickPlayFromScheduling(*m_window);
        QVERIFY(!core().playFromScheduling.load());
    }

    // The 4K clip in the editor's preview, with two pictures after it: the preview plays the
    // clip, then each picture in its turn, its playhead keeping the time.
    void aLargeClipInThePreviewLeavesTheBlocksAfterIt()
    {
        const QString large = QStringLiteral("4K 60");
        if (!m_clips.contains(large))
            QSKIP("the clip was not made");
        const ilo::AnimationPreset *clip = presetFor(core(), m_clips.value(large));
        if (!clip) {
            addVideo(m_clips.value(large));
            if (QTest::currentTestFailed())
                return;
            clip = presetFor(core(), m_clips.value(large));
        }
        QVERIFY(clip);
        const QList<QColor> colours{QColor(210, 40, 30), QColor(30, 190, 60)};
        QList<QUuid> pictures;
        for (int i = 0; i < colours.size(); ++i) {
            const QString file = QDir(m_media).filePath(
                QStringLiteral("Bilder ÄÖÜ/after %1.png").arg(i + 1));
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QImage still(64, 48, QImage::Format_RGB32);
            still.fill(colours.at(i));
            QVERIFY(still.save(file));
            m_seam->fileAnswers.enqueue({file});
            chooseMenuEntry(*m_window, "menuMedia", "actionAdd_Image_Source");
            QUuid id;
            for (const auto &[presetId, entry] : core().presetLibrary)
                if (const auto *image = dynamic_cast<const ilo::ImagePreset *>(entry.get()))
                    if (image->params.imagePath == file)
                        id = presetId;
            QVERIFY2(!id.isNull(), qPrintable(file));
            pictures << id;
        }

        PlaylistWindow *editor = openEditor(*m_window);
        QVERIFY(editor);
        QTest::mouseClick(editorButton(editor, "btn_New"), Qt::LeftButton);
        QTRY_VERIFY(editor->currentPlaylistFile().isEmpty());
        const auto lengthOf = [editor](const QUuid &block) {
            for (const ilo::AnimationBlockParams &params : editor->settings().blocks)
                if (params.blockId == block)
                    return params.duration.toSeconds();
            return 0.0;
        };
        QList<double> starts;
        QList<double> lengths;
        for (const QUuid &preset : QList<QUuid>{clip->id} + pictures) {
            starts << (starts.isEmpty() ? 0.0 : starts.last() + lengths.last());
            const QUuid block = editor->placePresetOnTimeline(preset, starts.last(), 0);
            QVERIFY(!block.isNull());
            lengths << lengthOf(block);
            QVERIFY(lengths.last() > 0.0);
        }
        testutil::namedChild<QComboBox>(*editor, "cbox_Groups")
            ->setCurrentText(core().groups[0].name);
        const QList<QPointF> places = editor->ledPlacesOf(core().groups[0]).framePositions;
        QCOMPARE(places.size(), qsizetype(kLeds));

        auto *ruler = editor->findChild<TimelineRuler *>();
        QVERIFY(ruler);
        QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(1, ruler->height() / 2));
        QPushButton *play = editorButton(editor, "btn_StartStop");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        QString heard;
        QVERIFY2(nodeShows(expectedColours(m_references.value(large), places), &heard),
                 qPrintable(QStringLiteral("the clip: ") + heard));
        for (int i = 0; i < colours.size(); ++i) {
            // Each picture comes while the playhead is within its block.
            QVERIFY2(nodeShows(QList<QColor>(kLeds, colours.at(i)), &heard, 20000),
                     qPrintable(QStringLiteral("picture %1 (from %2 s, the playhead at %3 s): %4")
                                    .arg(i + 1)
                                    .arg(starts.at(i + 1))
                                    .arg(ruler->getCursorPos())
                                    .arg(heard)));
            const double at = ruler->getCursorPos();
            QVERIFY2(at >= starts.at(i + 1) - 0.2 && at <= starts.at(i + 1) + lengths.at(i + 1) + 0.2,
                     qPrintable(QStringLiteral("picture %1 heard with the playhead at %2 s")
                                    .arg(i + 1)
                                    .arg(at)));
        }
        QTest::mouseClick(play, Qt::LeftButton);
        editor->close();
        QTRY_VERIFY(!core().playlistEditorVisible.load());
    }

    // The MP4 render draws a group's picture as its LEDs read it and the monitor shows it fitted:
    // the whole square picture, centred, never stretched to the video's 4:3 or 16:9, even while
    // the monitor stretches it (its fill mode, the one it starts in).
    void aPortraitClipRendersAsThePreviewShowsIt()
    {
        const QString name = QStringLiteral("portrait");
        const QString playlist = m_playlists.value(name);
        if (playlist.isEmpty())
            QSKIP("the playlist row did not make its playlist");
        PlaylistWindow *editor = openEditor(*m_window);
        QVERIFY(editor);
        QVERIFY(editor->loadHpnPlaylist(playlist));
        const QString group = core().groups[0].name;
        testutil::namedChild<QComboBox>(*editor, "cbox_Groups")->setCurrentText(group);
        QVERIFY(!editor->fitModeActive());
        auto *ruler = editor->findChild<TimelineRuler *>();
        QVERIFY(ruler);
        QTest::mouseClick(ruler, Qt::LeftButton, {},
                          QPoint(int(0.5 * ruler->getScale()) - ruler->offset(),
                                 ruler->height() / 2));
        QImage shown;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(shown = editor->monitorItem()->frames().value(group)).isNull()
                && shown.pixelColor(shown.width() / 2, shown.height() / 2) != QColor(Qt::black),
            20000);
        QCOMPARE(shown.width(), shown.height()); // a playlist group's picture is a square

        PlaylistRender::RenderRequest request;
        request.format = PlaylistRender::Mp4;
        request.directory = m_dir.path();
        request.baseName = QStringLiteral("portrait");
        request.lengthMode = 1;
        request.value = 1;
        request.videoGroup = 0;
        editor->onRenderRequested(request);
        PlaylistRenderProgressWindow *progress = editor->renderProgress();
        QVERIFY(progress);
        QTRY_VERIFY_WITH_TIMEOUT(
            progress->state() == int(PlaylistRenderProgressWindow::ResultShown), 120000);
        QTest::mouseClick(progress->findChild<QPushButton *>(QStringLiteral("btn_Close")),
                          Qt::LeftButton);
        QTRY_VERIFY(!editor->renderProgress());
        const QString video = QDir(m_dir.path()).filePath(QStringLiteral("portrait.mp4"));
        QVERIFY(QFileInfo(video).isFile());
        QByteArray png;
        QVERIFY(run({"-v", "error", "-ss", "0.5", "-i", video, "-frames:v", "1", "-f",
                     "image2pipe", "-vcodec", "png", "-"},
                    &png));
        const QImage frame = QImage::fromData(png, "PNG");
        QVERIFY(!frame.isNull());
        QVERIFY(frame.width() > frame.height());
        // The picture is the square in the middle: black beside it, the picture's own colours
        // in it, at the same places as on the monitor.
        const int side = frame.height();
        const int left = (frame.width() - side) / 2;
        for (int y : {side / 4, side / 2, 3 * side / 4}) {
            const QColor beside = frame.pixelColor(std::max(0, left - 4), y);
            QVERIFY2(beside.red() < 24 && beside.green() < 24 && beside.blue() < 24,
                     qPrintable(QStringLiteral("%1 beside the picture at row %2")
                                    .arg(beside.name())
                                    .arg(y)));
            for (double across : {0.1, 0.5, 0.9}) {
                const QColor rendered = frame.pixelColor(left + int(across * side), y);
                const QColor monitor = shown.pixelColor(int(across * shown.width()),
                                                        y * shown.height() / side);
                QVERIFY2(worstOff({rendered}, {monitor}) <= 24,
                         qPrintable(QStringLiteral("%1 rendered where the monitor shows %2")
                                        .arg(rendered.name(), monitor.name())));
            }
        }
        editor->close();
    }

    // A half-cut MP4 (no index) is refused where it is added, with the reason; a video that is
    // cut after it was added is told where it plays.
    void aVideoThatDoesNotPlayIsTold()
    {
        const QString whole = m_clips.value(QStringLiteral("H.264 4:2:0 8-bit"));
        if (whole.isEmpty())
            QSKIP("the clip was not made");
        QFile source(whole);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        const QString cut = QDir(m_media).filePath(QStringLiteral("ÄÖÜ/half cut.mp4"));
        QFile out(cut);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(bytes.size() / 2));
        out.close();

        qsizetype before = m_seam->messages().size();
        m_seam->fileAnswers.enqueue({cut});
        chooseMenuEntry(*m_window, "menuMedia", "actionAdd_Video_Source");
        QStringList said = messagesSince(before);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(QStringLiteral("half cut.mp4 cannot be played as a "
                                                        "video: it cannot be read (")),
                 qPrintable(said.first()));
        QVERIFY(!presetFor(core(), cut));

        // A clip added whole and cut afterwards: the scene side tells it.
        const QString later = QDir(m_media).filePath(QStringLiteral("ÄÖÜ/cut later.mp4"));
        QVERIFY(QFile::copy(whole, later));
        addVideo(later);
        const ilo::AnimationPreset *preset = presetFor(core(), later);
        QVERIFY(preset);
        QFile cutLater(later);
        QVERIFY(cutLater.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cutLater.write(bytes.left(bytes.size() / 2));
        cutLater.close();
        chooseMidTab(*m_window, 0);
        chooseScene(*m_window, 1);
        testutil::clickLibraryTile(*m_window, preset->id);
        MissingVideoNotice *notice = m_window->missingVideoNotice();
        QTRY_VERIFY_WITH_TIMEOUT(notice->unplayable().contains(QDir::cleanPath(later)), 20000);
        QTRY_VERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(QStringLiteral("cut later.mp4")), qPrintable(notice->text()));
    }

    void aLargePictureIsAddedAndPlays_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("scene");
        QTest::newRow("PNG 12000x12000") << QStringLiteral("日本/panorama.png")
                                         << QSize(12000, 12000) << QByteArray("PNG") << 2;
        QTest::newRow("PNG 12000x9000") << QStringLiteral("Шоу #2 (٢٠٢٦)/плакат 🎄.png")
                                        << QSize(12000, 9000) << QByteArray("PNG") << 2;
        QTest::newRow("phone JPEG 8064x6048") << QStringLiteral("DCIM/IMG_20261224.jpg")
                                              << QSize(8064, 6048) << QByteArray("JPEG") << 2;
    }

    // A valid picture beyond Qt's own allocation limit (128 MB) is added and plays.
    void aLargePictureIsAddedAndPlays()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(int, scene);
        const QString picture = QDir(m_media).filePath(file);
        QVERIFY(QDir().mkpath(QFileInfo(picture).absolutePath()));
        {
            QImage large(size, QImage::Format_RGB32);
            large.fill(QColor(200, 60, 20));
            QVERIFY(large.save(picture, format.constData(), format == "PNG" ? 9 : 90));
        }
        const qsizetype before = m_seam->messages().size();
        m_seam->fileAnswers.enqueue({picture});
        chooseMenuEntry(*m_window, "menuMedia", "actionAdd_Image_Source");
        QCOMPARE(messagesSince(before),
                 QStringList{QStringLiteral("Source '%1' added successfully.")
                                 .arg(QFileInfo(picture).fileName())});
        const ilo::AnimationPreset *preset = nullptr;
        for (const auto &[id, entry] : core().presetLibrary)
            if (const auto *image = dynamic_cast<const ilo::ImagePreset *>(entry.get()))
                if (image->params.imagePath == picture)
                    preset = entry.get();
        QVERIFY(preset);
        chooseMidTab(*m_window, 0);
        chooseScene(*m_window, scene);
        testutil::clickLibraryTile(*m_window, preset->id);
        QString heard;
        // A JPEG's colour is the encoder's rounding of it.
        QVERIFY2(nodeShows(QList<QColor>(kLeds, QColor(200, 60, 20)), &heard), qPrintable(heard));
    }

    // Several files added at once are checked one by one as one file alone is: one word names
    // what was added and, with the reason, each file that was not.
    void severalFilesAtOnceAreEachTold()
    {
        const QString folder = QDir(m_media).filePath(QStringLiteral("Mixed ÄÖÜ"));
        QVERIFY(QDir().mkpath(folder));
        const QString webm = QDir(folder).filePath(QStringLiteral("clip.webm"));
        const QString m4a = QDir(folder).filePath(QStringLiteral("song.m4a"));
        const QString gif = QDir(folder).filePath(QStringLiteral("logo.gif"));
        const QString webp = QDir(folder).filePath(QStringLiteral("photo.webp"));
        const QString cut = QDir(folder).filePath(QStringLiteral("half.mp4"));
        const QString text = QDir(folder).filePath(QStringLiteral("notes.txt"));
        QVERIFY(run({"-v", "error", "-f", "lavfi", "-i", "color=c=red:s=32x32:r=10:d=1", "-c:v",
                     "libvpx-vp9", "-deadline", "realtime", webm}));
        QVERIFY(run({"-v", "error", "-f", "lavfi", "-i", "sine=f=440:d=1", "-c:a", "aac", m4a}));
        QVERIFY(run({"-v", "error", "-f", "lavfi", "-i", "color=c=blue:s=32x32:d=1", "-frames:v",
                     "1", gif}));
        QVERIFY(run({"-v", "error", "-f", "lavfi", "-i", "color=c=green:s=32x32:d=1",
                     "-frames:v", "1", "-c:v", "libwebp", webp}));
        {
            QFile whole(m_clips.value(QStringLiteral("H.264 4:2:0 8-bit")));
            QVERIFY(whole.open(QIODevice::ReadOnly));
            const QByteArray bytes = whole.readAll();
            QFile half(cut);
            QVERIFY(half.open(QIODevice::WriteOnly));
            half.write(bytes.left(bytes.size() / 2));
        }
        {
            QFile notes(text);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("a note");
        }
        PlaylistWindow *editor = openEditor(*m_window);
        QVERIFY(editor);
        auto *add = testutil::namedChild<AnimationBlockItem>(*editor, "addSourceCard");
        const QStringList files{webm, m4a, gif, webp, cut, text};
        // Each file alone: what it says when it is not added.
        QHash<QString, QString> alone;
        for (const QString &file : files) {
            const qsizetype before = m_seam->messages().size();
            m_seam->fileAnswers.enqueue({file});
            QTest::mouseClick(add, Qt::LeftButton);
            const QStringList said = messagesSince(before);
            QCOMPARE(said.size(), 1);
            if (!said.first().startsWith(QStringLiteral("Source '")))
                alone.insert(file, said.first());
        }
        // Files that play are added (a GIF as a picture, a WebM as a video, an M4A as a sound);
        // a WebP where this Qt has no reader for it is refused with the reason, as is the rest.
        QVERIFY2(!alone.contains(webm), qPrintable(alone.value(webm)));
        QVERIFY2(!alone.contains(m4a), qPrintable(alone.value(m4a)));
        QVERIFY2(!alone.contains(gif), qPrintable(alone.value(gif)));
        QVERIFY(alone.contains(cut));
        QVERIFY(alone.contains(text));
        QVERIFY2(alone.value(cut).contains(QStringLiteral("half.mp4 cannot be played as a video")),
                 qPrintable(alone.value(cut)));
        QCOMPARE(alone.value(text), QStringLiteral("Unsupported file format: .txt"));

        // All at once: those that play are added again, and every refusal is said, in one word.
        const qsizetype before = m_seam->messages().size();
        m_seam->fileAnswers.enqueue(files);
        QTest::mouseClick(add, Qt::LeftButton);
        const QStringList said = messagesSince(before);
        QCOMPARE(said.size(), 1);
        QStringList added;
        for (const QString &file : files)
            if (!alone.contains(file))
                added << QFileInfo(file).fileName();
        QVERIFY2(said.first().startsWith(QStringLiteral("Sources added: ") + added.join(", ")),
                 qPrintable(said.first()));
        for (const QString &file : files) {
            if (!alone.contains(file))
                continue;
            QVERIFY2(said.first().contains(alone.value(file)),
                     qPrintable(said.first() + QStringLiteral("\nlacks: ") + alone.value(file)));
        }
        editor->close();
    }

    // The Media menu's picture dialog offers every picture format this Qt reads, and none it
    // does not (a file of one is refused once chosen, with the reason).
    void thePictureDialogOffersWhatReads()
    {
        m_seam->records.clear();
        chooseMenuEntry(*m_window, "menuMedia", "actionAdd_Image_Source");
        QCOMPARE(m_seam->records.size(), qsizetype(1));
        const QString filter = m_seam->records.first().file.filter;
        const QList<QByteArray> readable = QImageReader::supportedImageFormats();
        for (const char *suffix : {"png", "jpg", "jpeg", "bmp", "gif", "webp", "tif", "tiff"}) {
            const bool offered = filter.contains(QStringLiteral("*.%1 ").arg(QLatin1String(suffix)))
                                 || filter.contains(QStringLiteral("*.%1)").arg(QLatin1String(suffix)));
            QVERIFY2(offered == readable.contains(suffix),
                     qPrintable(QStringLiteral("*.%1 %2 in \"%3\", and this Qt %4 it")
                                    .arg(QLatin1String(suffix),
                                         offered ? QStringLiteral("offered")
                                                 : QStringLiteral("not offered"),
                                         filter,
                                         readable.contains(suffix) ? QStringLiteral("reads")
                                                                   : QStringLiteral("does not read"))));
        }
    }

    // Saved as into a folder and under a name beyond ASCII (Cyrillic, Arabic-Indic digits, an
    // emoji, "#", brackets) while a clip plays on a scene side, the project takes its videos
    // along and plays them from there. With the library the table made, the save writes its files
    // while the GUI thread goes on.
    void aProjectSavedUnderAnyNamePlaysItsVideos()
    {
        const QString name = QStringLiteral("untagged 720p");
        const ilo::AnimationPreset *playing = presetFor(core(), m_clips.value(name));
        if (!m_clips.contains(name) || !playing)
            QSKIP("the scene side row did not add the clip");
        chooseMidTab(*m_window, 0);
        chooseScene(*m_window, 1);
        // A click on the tile the side shows takes it off.
        if (core().groups[0].scenes[1].left.selectedPreset != playing->id)
            testutil::clickLibraryTile(*m_window, playing->id);
        QTRY_COMPARE(core().groups[0].scenes[1].left.selectedPreset, playing->id);
        QString heard;
        QVERIFY2(nodeShows(expectedColours(m_references.value(name), liveLedPlaces()), &heard),
                 qPrintable(QStringLiteral("before it was saved: ") + heard));
        const QString parent = QDir(m_dir.path()).filePath(QStringLiteral("Шоу #2 (٢٠٢٦)"));
        QVERIFY(QDir().mkpath(parent));
        const QString project = QStringLiteral("Ёлка Show 🎄");
        m_seam->fileAnswers.enqueue({parent});
        m_seam->textAnswers.enqueue(project);
        // The save writes its files while the GUI thread goes on (the players among what runs
        // meanwhile): every video the project names is there all along.
        QStringList notThere;
        QTimer looking;
        connect(&looking, &QTimer::timeout, &looking, [this, &notThere] {
            QMutexLocker lock(&core().parameterMutex);
            for (const auto &[id, entry] : core().presetLibrary)
                if (const auto *video = dynamic_cast<const ilo::VideoPreset *>(entry.get()))
                    if (const QString &path = video->params.videoPath;
                        !path.isEmpty() && !QFileInfo(path).isFile() && !notThere.contains(path))
                        notThere << path;
        });
        looking.start(0);
        chooseMenuEntry(*m_window, "menuFile", "actionSave_As");
        looking.stop();
        QStringList files;
        for (const QString &path : std::as_const(notThere))
            files << QFileInfo(path).fileName();
        QVERIFY2(notThere.isEmpty(),
                 qPrintable(QStringLiteral("%1 videos named while not there, as %2: %3")
                                .arg(notThere.size())
                                .arg(QFileInfo(notThere.value(0)).absolutePath(),
                                     files.join(QStringLiteral(", ")))));
        const QString saved = QDir(parent).filePath(project);
        QCOMPARE(m_window->projectFolder(), saved);
        const ilo::AnimationPreset *preset = nullptr;
        for (const auto &[id, entry] : core().presetLibrary)
            if (const auto *video = dynamic_cast<const ilo::VideoPreset *>(entry.get()))
                if (QFileInfo(video->params.videoPath).fileName()
                    == QFileInfo(m_clips.value(name)).fileName())
                    preset = entry.get();
        QVERIFY(preset);
        const QString path = static_cast<const ilo::VideoPreset *>(preset)->params.videoPath;
        QVERIFY2(path.startsWith(saved + QLatin1Char('/')) && QFileInfo(path).isFile(),
                 qPrintable(path));
        QCOMPARE(preset->id, playing->id);
        QCOMPARE(core().groups[0].scenes[1].left.selectedPreset, preset->id);
        QVERIFY2(nodeShows(expectedColours(m_references.value(name), liveLedPlaces()), &heard),
                 qPrintable(heard));
        // Every video the saved project names is there (the one cut on purpose aside).
        const MissingVideoNotice *notice = m_window->missingVideoNotice();
        QStringList told = notice->missing();
        for (auto it = notice->unplayable().cbegin(); it != notice->unplayable().cend(); ++it)
            if (QFileInfo(it.key()).fileName() != QLatin1String("cut later.mp4"))
                told << it.key();
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QStringLiteral(", "))
                                             + QStringLiteral(": ") + notice->text()));
    }
};

// The media players decode through Qt's ffmpeg backend, as in the program.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestMediaTable test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_mediatable.moc"
