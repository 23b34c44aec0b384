// A project folder copied by hand plays its own files. A project names a file of every kind of
// reference the program knows (ilo::project::kReferenceKinds): a picture and a video on live
// scene sides, two playlists in its "Playlists" folder (one a scheduling slot plays, one with a
// video, a picture and an audio file), a schedule file and the patch's background picture. The
// folder is copied beside the first one with `cp -a`, the first one left in place, and every
// file of the copy is changed (another colour, another tone, another block filter, another
// schedule). Opened from the copy, each kind plays the copy's file: the preview, the wire (a UDP
// listener where the patch's node is) and an MP4 export (decoded by ffmpeg) show the copy's
// colours, and the panels, the missing-video notice and the thumbnails follow the file that
// plays. Then the same with the media in the user's own "Media" folder, outside the project:
// Save As takes them along, the new folder is copied to another user, and the copy opens there
// (another HOME; the first user's media and project folders moved out of its reach, and closed
// to it under another uid where the test may start a program as another user).

#include "shell/mainwindow.h"

#include "goingonseam.h"
#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "failingdisk.h"
#include "artnet/artnetadaptorwindow.h"
#include "core/core.h"
#include "core/params/presets_media.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "librarytiles.h"
#include "live/animationblockitem.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/videosceneitem.h"
#include "namedchild.h"
#include "patcheditor/nightconverterdialog.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlist/render/renderjob.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewsceneitem.h"
#include "playlisteditor/render/playlistrenderprogresswindow.h"
#include "playlisteditor/timelineruler.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingsettingswindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/artnetcomponents.h"
#include "shell/missingvideonotice.h"
#include "shell/project/projectreferences.h"
#include "shell/recentplaylists/recentprojectslist.h"
#include "wavfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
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

#include <cmath>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using ilo::project::ReferenceKind;

const QHostAddress kNode(QStringLiteral("127.0.47.9"));
const QList<int> kNodeIp{127, 0, 47, 9};
constexpr int kLeds = 8;
// The other user, and what tells the program started again that it is that user's run.
constexpr uid_t kOtherUser = 4242;
const char *const kOpenVariable = "ILO_COPIED_PROJECT_OPEN";

// The colours of the first folder's files, and of the copy's.
const QColor kPictureFirst(220, 30, 30);
const QColor kPictureCopy(30, 30, 220);
const QColor kClipFirst(0, 200, 0);
const QColor kClipCopy(230, 230, 0);
const QColor kSiteFirst(90, 90, 90);
const QColor kSiteCopy(10, 120, 10);
// The slot's playlist plays Simple Color (white); the copy's takes the red out of its block.
const QColor kSlotFirst(255, 255, 255);
const QColor kSlotCopy(0, 255, 255);
constexpr double kToneFirst = 0.6;
constexpr double kToneCopy = 0.06;
const QString kScheduleFirst = QStringLiteral("Evening");
const QString kScheduleCopy = QStringLiteral("Late Show");

bool near(const QColor &a, const QColor &b, int tolerance)
{
    return a.isValid() && std::abs(a.red() - b.red()) <= tolerance
           && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

bool run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr,
         int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return false;
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitCode() == 0;
}

// One colour for two seconds.
bool writeClip(const QString &path, const QColor &colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return run(tool("ffmpeg"),
               {"-v", "error", "-y", "-f", "lavfi", "-i",
                QStringLiteral("color=c=0x%1:s=64x48:r=25:d=2").arg(colour.name().mid(1)), "-c:v",
                "mpeg4", "-q:v", "2", "-pix_fmt", "yuv420p", path});
}

bool writePicture(const QString &path, const QColor &colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "PNG");
}

bool writeTone(const QString &path, double amplitude)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return wavfile::writeTone(path, 4.0, 440.0, amplitude);
}

QColor middleOf(const QImage &image)
{
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// The colour in the middle of the video's frame at `seconds`, decoded by ffmpeg.
QColor videoColourAt(const QString &path, double seconds)
{
    QByteArray png;
    if (!run(tool("ffmpeg"), {"-v", "error", "-ss", QString::number(seconds), "-i", path,
                              "-frames:v", "1", "-f", "image2pipe", "-vcodec", "png", "-"},
             &png))
        return QColor();
    return middleOf(QImage::fromData(png, "PNG"));
}

QJsonObject jsonFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

bool writeJsonFile(const QString &path, const QJsonObject &object)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(QJsonDocument(object).toJson()) > 0;
}

// The first LED of what reaches the node.
class Node : public testutil::ArtDmxListener
{
public:
    Node() : ArtDmxListener(kNode) {}
    // Whether a frame whose first LED is `colour` arrives in time; the last one heard in `heard`.
    bool shows(const QColor &colour, int tolerance, QColor *heard, int ms = 8000)
    {
        drain();
        return hears(
            [&](const testutil::ArtDmx &dmx) {
                if (dmx.data.size() < 3)
                    return false;
                *heard = QColor(quint8(dmx.data[0]), quint8(dmx.data[1]), quint8(dmx.data[2]));
                return near(*heard, colour, tolerance);
            },
            ms);
    }
};

QAction *action(MainWindow &window, const char *name)
{
    return testutil::namedChild<QAction>(window, name);
}

// Opens the menu from the menu bar and clicks the entry, as the mouse does.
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

// The group's tab, then scene `scene`.
void chooseScene(MainWindow &window, int scene)
{
    QTabWidget *tabs = window.form()->tabWidget;
    const int tab = window.groupIndexToTabIndex(0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    QTRY_COMPARE(window.core().selectedGroupIndex.load(), 0);
    QTest::mouseClick(window.sceneButtons()->buttonAt(scene), Qt::LeftButton);
    QTRY_COMPARE(window.core().groups[0].currentScene, scene);
}

const ilo::AnimationPreset *presetNamed(const Core &core, const QString &name)
{
    for (const auto &[id, preset] : core.presetLibrary)
        if (preset && !preset->isRoot && preset->name == name)
            return preset.get();
    return nullptr;
}

// The live carousel's picture now.
QColor livePreview(MainWindow &window)
{
    VideoSceneItem *tile = window.carousel() ? window.carousel()->getCurrentVideoItem() : nullptr;
    return tile ? middleOf(tile->currentFrame()) : QColor();
}

QColor tileColour(MainWindow &window, const QUuid &id)
{
    AnimationBlockItem *tile = testutil::libraryTile(window, id);
    return tile ? middleOf(tile->getIcon().toImage()) : QColor();
}

void clickPlayFromScheduling(MainWindow &window)
{
    chooseMidTab(window, 1);
    QCheckBox *play = window.schedulingWindow()->getPlayFromSchedulingCheckBox();
    QTRY_VERIFY(play->isVisible());
    QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
}

// The scheduling page's "Playlist" button opens the editor.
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

// The editor's preview of the displayed group, as the editor's monitor shows it.
QColor editorPreview(PlaylistWindow *editor, const QString &group)
{
    return middleOf(editor->monitorItem()->frames().value(group));
}

// The row of the editor's playlist list for `name`, and what it says under the name.
RecentProjectItemWidget *listRow(PlaylistWindow *editor, const QString &name, QString *detail)
{
    auto *list = testutil::namedChild<RecentProjectsList>(*editor, "list_Playlists");
    for (int i = 0; i < list->count(); ++i) {
        auto *row = qobject_cast<RecentProjectItemWidget *>(list->itemWidget(list->item(i)));
        if (!row || row->findChild<QLabel *>(QStringLiteral("nameLabel"))->text() != name)
            continue;
        *detail = row->findChild<QLabel *>(QStringLiteral("detailLabel"))->toolTip();
        if (row->findChild<QLabel *>(QStringLiteral("detailLabel"))->text()
            == RecentProjectsList::tr("This project"))
            return row;
    }
    return nullptr;
}

// Renders the open playlist to an MP4 of `seconds`; the file, or empty with the reason.
QString exportMp4(PlaylistWindow *editor, const QString &folder, const QString &name,
                  double seconds, QString *why)
{
    PlaylistRender::RenderRequest request;
    request.format = PlaylistRender::Mp4;
    request.directory = folder;
    request.baseName = name;
    request.lengthMode = 1; // seconds
    request.value = int(std::ceil(seconds));
    request.videoGroup = 0;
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
    // The editor comes back once the render session is over.
    if (!QTest::qWaitFor([editor] { return !editor->renderProgress() && editor->isVisible(); })) {
        *why = QStringLiteral("the editor did not come back after the render");
        return QString();
    }
    const QString file = QDir(folder).filePath(name + QStringLiteral(".mp4"));
    return title == QStringLiteral("Render completed") && QFileInfo(file).isFile() ? file
                                                                                    : QString();
}

QString describe(const QList<ilo::project::FileReference> &refs)
{
    QStringList lines;
    for (const auto &ref : refs)
        lines << QStringLiteral("%1 (%2): %3")
                     .arg(ilo::project::referenceKindName(ref.kind), ref.owner, ref.path);
    return lines.join(QLatin1Char('\n'));
}

bool inside(const QString &path, const QString &folder)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}


} // namespace

class TestCopiedProject : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Node> m_node;
    QString m_first; // the folder the project was made in (or saved to)
    QString m_copy;  // the copy opened
    bool m_child = false;

    Core &core() { return m_window->core(); }

    void newProject(const QString &parent, const QString &name)
    {
        m_seam->fileAnswers.enqueue({parent});
        m_seam->textAnswers.enqueue(name);
        chooseMenuEntry(*m_window, "menuFile", "actionNew");
        QTRY_COMPARE(m_window->projectFolder(), QDir(parent).filePath(name));
    }

    void openProject(const QString &file)
    {
        m_seam->fileAnswers.enqueue({file});
        chooseMenuEntry(*m_window, "menuFile", "actionOpen");
        QCOMPARE(m_window->projectFolder(), QFileInfo(file).absolutePath());
    }

    void addSource(const char *actionName, const QString &file)
    {
        m_seam->fileAnswers.enqueue({file});
        chooseMenuEntry(*m_window, "menuMedia", actionName);
    }

    // The group of eight LEDs on the node, made in the patch editor with a background picture
    // made from `site`.
    void patchTheShow(const QString &site)
    {
        Core &c = core();
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->targetIP = kNodeIp;
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < kLeds; ++i) {
            ilo::LED led;
            led.position = {quint16(i), 0, 0};
            led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
            led.address = quint16(3 * i);
            fixture->leds.push_back(led);
        }
        corvane->fixtures.push_back(std::move(fixture));
        c.groups[0].corvanes.push_back(std::move(corvane));
        PatchWindow *editor = m_window->patchWindow();
        emit editor->CreatePatch({c.groups[0].name});
        // The background picture through the editor's image adjuster.
        QTest::mouseClick(testutil::namedChild<QPushButton>(*editor, "btn_AddImage"),
                          Qt::LeftButton);
        NightConverterDialog *adjuster = editor->imageAdjuster();
        QTRY_VERIFY(adjuster->isVisible());
        m_seam->fileAnswers.enqueue({site});
        QTest::mouseClick(adjuster->findChild<QPushButton *>(QStringLiteral("browseButton")),
                          Qt::LeftButton);
        QTest::mouseClick(adjuster->findChild<QPushButton *>(QStringLiteral("useButton")),
                          Qt::LeftButton);
        QTRY_VERIFY(!adjuster->isVisible());
        QCOMPARE(editor->getOverlayItems().size(), 1);
    }

    // The show: its media in `media`, the project folder made in `parent`.
    void makeShow(const QString &parent, const QString &media)
    {
        const QString picture = QDir(media).filePath(QStringLiteral("show.png"));
        const QString clip = QDir(media).filePath(QStringLiteral("clip.mp4"));
        const QString tone = QDir(media).filePath(QStringLiteral("tone.wav"));
        const QString site = QDir(media).filePath(QStringLiteral("site.png"));
        QVERIFY(writePicture(picture, kPictureFirst));
        QVERIFY(writeClip(clip, kClipFirst));
        QVERIFY(writeTone(tone, kToneFirst));
        QVERIFY(writePicture(site, kSiteFirst));
        newProject(parent, QStringLiteral("Show"));
        m_first = m_window->projectFolder();
        Core &c = core();
        auto *enable = testutil::namedChild<QCheckBox>(*m_window->artNet()->adaptorWindow(),
                                                       "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
        QVERIFY(c.artnetEnabled.load());
        c.setManualDeviceIps({kNode.toString()});
        patchTheShow(site);
        if (QTest::currentTestFailed())
            return;

        // The picture on scene 1, the video on scene 2.
        addSource("actionAdd_Image_Source", picture);
        addSource("actionAdd_Video_Source", clip);
        const ilo::AnimationPreset *poster = presetNamed(c, QStringLiteral("show"));
        const ilo::AnimationPreset *film = presetNamed(c, QStringLiteral("clip"));
        QVERIFY(poster && film);
        chooseScene(*m_window, 0);
        testutil::clickLibraryTile(*m_window, poster->id);
        chooseScene(*m_window, 1);
        testutil::clickLibraryTile(*m_window, film->id);

        // The slot's playlist: Simple Color; the other: the clip, then the picture, with the tone.
        PlaylistWindow *editor = openEditor(*m_window);
        QVERIFY(editor);
        QVERIFY(!editor->placePresetOnTimeline(ilo::rootPresetId(QStringLiteral("Simple Color")), 0.0, 0).isNull());
        m_seam->textAnswers.enqueue(QStringLiteral("Slot"));
        QTest::mouseClick(editorButton(editor, "btn_Save"), Qt::LeftButton);
        const QString slot = QDir(m_first).filePath(QStringLiteral("Playlists/Slot.hpn"));
        QTRY_COMPARE(editor->currentPlaylistFile(), slot);
        QTest::mouseClick(editorButton(editor, "btn_New"), Qt::LeftButton);
        QTRY_VERIFY(editor->currentPlaylistFile().isEmpty());
        m_seam->fileAnswers.enqueue({tone});
        QTest::mouseClick(testutil::namedChild<AnimationBlockItem>(*editor, "addSourceCard"),
                          Qt::LeftButton);
        const ilo::AnimationPreset *sound = presetNamed(c, QStringLiteral("tone"));
        QVERIFY(sound);
        QVERIFY(!editor->placePresetOnTimeline(poster->id, 0.0, 0).isNull());
        QVERIFY(!editor->placePresetOnTimeline(film->id, 5.0, 0).isNull());
        QVERIFY(!editor->placePresetOnTimeline(sound->id, 0.0, 1).isNull());
        m_seam->textAnswers.enqueue(QStringLiteral("Media"));
        QTest::mouseClick(editorButton(editor, "btn_Save"), Qt::LeftButton);
        QTRY_COMPARE(editor->currentPlaylistFile(),
                     QDir(m_first).filePath(QStringLiteral("Playlists/Media.hpn")));
        editor->close();

        // The first slot plays the slot's playlist at any time; a schedule file of it.
        c.schedulings[0].playlistFilePath = slot;
        c.schedulings[0].active = true;
        c.schedulings[0].schedule.playForever = true;
        c.schedulings[0].name = kScheduleFirst;
        m_window->showSchedulingInfo();
        SchedulingSettingsWindow *settings = m_window->schedulingInfoWindow()->settingsWindow();
        settings->openForScheduling(0);
        m_seam->fileAnswers.enqueue(
            {QDir(m_first).filePath(QStringLiteral("Schedulings/Evening.hpl"))});
        QTest::mouseClick(testutil::namedChild<QPushButton>(*settings, "btn_SaveAs"),
                          Qt::LeftButton);
        QTRY_VERIFY(QFileInfo::exists(QDir(m_first).filePath(QStringLiteral("Schedulings/Evening.hpl"))));
        settings->close();
        m_window->schedulingInfoWindow()->close();
        chooseMenuEntry(*m_window, "menuFile", "actionSave");
    }

    // Copies the project folder with `cp -a` into `where` and changes there every file that the
    // open project names inside its folder (`refs`, the program's own list of them).
    QString copyByHand(const QString &folder, const QString &where,
                       const QList<ilo::project::FileReference> &refs)
    {
        const QString copy = QDir(where).filePath(QFileInfo(folder).fileName() + QStringLiteral(" copy"));
        if (!run(QStringLiteral("cp"), {"-a", folder, copy}))
            return QString();
        QSet<QString> files;
        for (const auto &ref : refs) {
            if (!inside(ref.path, folder)) {
                qWarning().noquote() << "not in the project folder:" << ref.path;
                return QString();
            }
            files.insert(QDir(copy).filePath(QDir(folder).relativeFilePath(ref.path)));
        }
        for (const QString &file : std::as_const(files)) {
            const QString name = QFileInfo(file).fileName();
            bool changed = false;
            if (name == QLatin1String("show.png")) {
                changed = writePicture(file, kPictureCopy);
            } else if (name.startsWith(QLatin1String("site"))) {
                changed = writePicture(file, kSiteCopy); // the patch's picture and its source
            } else if (name == QLatin1String("clip.mp4")) {
                changed = writeClip(file, kClipCopy);
            } else if (name == QLatin1String("tone.wav")) {
                changed = writeTone(file, kToneCopy);
            } else if (name == QLatin1String("Slot.hpn")) {
                // The slot's playlist takes the red out of its block.
                QJsonObject playlist = jsonFile(file);
                QJsonArray blocks = playlist.value("blocks").toArray();
                QJsonObject block = blocks.at(0).toObject();
                QJsonObject filters = block.value("filters").toObject();
                filters.insert("red_channel", -255);
                block.insert("filters", filters);
                blocks.replace(0, block);
                playlist.insert("blocks", blocks);
                changed = !blocks.isEmpty() && writeJsonFile(file, playlist);
            } else if (name == QLatin1String("Media.hpn")) {
                changed = true; // its media are changed
            } else if (name == QLatin1String("Evening.hpl")) {
                QJsonObject hpl = jsonFile(file);
                for (auto it = hpl.begin(); it != hpl.end(); ++it)
                    if (it.value().toString() == kScheduleFirst) {
                        it.value() = kScheduleCopy;
                        changed = true;
                    }
                changed = changed && writeJsonFile(file, hpl);
            }
            if (!changed) {
                qWarning().noquote() << "the copy's file was not changed:" << file;
                return QString();
            }
        }
        return copy;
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
        m_node = std::make_unique<Node>();
        QVERIFY(m_node->bound);
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1280, 736);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        // The other user's run: the copy it was given.
        const QString given = qEnvironmentVariable(kOpenVariable);
        if (!given.isEmpty()) {
            m_child = true;
            m_copy = QFileInfo(given).absolutePath();
            openProject(given);
            return;
        }
        const QString shows = QDir(m_dir.path()).filePath(QStringLiteral("shows"));
        QVERIFY(QDir().mkpath(shows));
        makeShow(shows, QDir(shows).filePath(QStringLiteral("Show/Media")));
        if (QTest::currentTestFailed())
            return;
        m_copy = copyByHand(m_first, shows, ilo::project::projectFileReferences(core(), m_first));
        QVERIFY(!m_copy.isEmpty());
        newProject(m_dir.path(), QStringLiteral("Between"));
        openProject(QDir(m_copy).filePath(QStringLiteral("Show.hproj")));
    }

    void cleanupTestCase()
    {
        if (m_window && m_window->playlistWindow())
            m_window->playlistWindow()->close();
        m_window.reset();
        m_seamScope.reset();
    }

    // Each row leaves the windows as it found them, whatever it found.
    void cleanup()
    {
        if (!m_window)
            return;
        if (PlaylistWindow *editor = m_window->playlistWindow()) {
            editor->close();
            QTRY_VERIFY(!core().playlistEditorVisible.load());
        }
        if (core().playFromScheduling.load())
            clickPlayFromScheduling(*m_window);
        m_seam->messageAnswers.clear();
        m_seam->fileAnswers.clear();
        m_seam->textAnswers.clear();
    }

    void copyPlaysItsOwnFiles_data()
    {
        QTest::addColumn<int>("kind");
        for (const ReferenceKind kind : ilo::project::kReferenceKinds)
            QTest::newRow(qPrintable(ilo::project::referenceKindName(kind))) << int(kind);
    }

    void copyPlaysItsOwnFiles()
    {
        QFETCH(int, kind);
        QVERIFY(m_window);
        Core &c = core();
        // A playlist's audio file is a source of the editor once the playlist is open.
        PlaylistWindow *editor = nullptr;
        if (ReferenceKind(kind) == ReferenceKind::Audio) {
            editor = openEditor(*m_window);
            QVERIFY(editor);
            QVERIFY(editor->loadHpnPlaylist(QDir(m_copy).filePath(QStringLiteral("Playlists/Media.hpn"))));
        }
        // Every reference of the kind names a file of the copy.
        const QList<ilo::project::FileReference> refs =
            ilo::project::projectFileReferences(c, m_copy);
        bool listed = false;
        for (const auto &ref : refs) {
            if (int(ref.kind) != kind)
                continue;
            listed = true;
            QVERIFY2(inside(ref.path, m_copy), qPrintable(describe(refs)));
            QVERIFY2(QFileInfo(ref.path).isFile(), qPrintable(describe(refs)));
        }
        QVERIFY2(listed, qPrintable(describe(refs)));
        QColor heard;

        // Each kind is played as it plays in the program; a kind this test does not play fails.
        bool checked = false;
        switch (ReferenceKind(kind)) {
        case ReferenceKind::Picture: {
            const ilo::AnimationPreset *poster = presetNamed(c, QStringLiteral("show"));
            QVERIFY(poster);
            chooseMidTab(*m_window, 0);
            chooseScene(*m_window, 0);
            QVERIFY2(m_node->shows(kPictureCopy, 6, &heard), qPrintable(heard.name()));
            QTRY_VERIFY2(near(livePreview(*m_window), kPictureCopy, 6),
                         qPrintable(livePreview(*m_window).name()));
            QTRY_VERIFY2_WITH_TIMEOUT(near(tileColour(*m_window, poster->id), kPictureCopy, 12),
                                      qPrintable(tileColour(*m_window, poster->id).name()), 20000);
            // The side's panel names the picture that shows.
            QWidget *panel = m_window->sideEditor(true);
            QVERIFY(panel);
            QTRY_VERIFY(panel->isVisible());
            QStringList texts;
            for (const QLabel *label : panel->findChildren<QLabel *>())
                texts << label->text();
            QVERIFY2(texts.contains(QStringLiteral("show.png")), qPrintable(texts.join(" | ")));
            checked = true;
            break;
        }
        case ReferenceKind::Video:
        case ReferenceKind::SceneVideo: {
            const ilo::AnimationPreset *film = presetNamed(c, QStringLiteral("clip"));
            QVERIFY(film);
            chooseMidTab(*m_window, 0);
            chooseScene(*m_window, 1);
            QVERIFY2(m_node->shows(kClipCopy, 30, &heard), qPrintable(heard.name()));
            QTRY_VERIFY2(near(livePreview(*m_window), kClipCopy, 30),
                         qPrintable(livePreview(*m_window).name()));
            if (ReferenceKind(kind) == ReferenceKind::Video) {
                QTRY_VERIFY2_WITH_TIMEOUT(near(tileColour(*m_window, film->id), kClipCopy, 30),
                                          qPrintable(tileColour(*m_window, film->id).name()),
                                          20000);
            } else {
                const ilo::PanelData &side = c.groups[0].scenes[1].left;
                QVERIFY(side.instances.contains(film->id));
                QCOMPARE(side.instances.value(film->id).animationParams.videoParams.videoPath,
                         QDir(m_copy).filePath(QStringLiteral("Media/clip.mp4")));
            }
            // Nothing says a video is missing while it plays.
            QVERIFY2(m_window->missingVideoNotice()->missing().isEmpty(),
                     qPrintable(m_window->missingVideoNotice()->missing().join(", ")));
            checked = true;
            break;
        }
        case ReferenceKind::Audio: {
            // The tone of the copy's playlist, in the editor and the export.
            const ilo::AnimationPreset *sound = presetNamed(c, QStringLiteral("tone"));
            QVERIFY(sound);
            const QString tone = QDir(m_copy).filePath(QStringLiteral("Media/tone.wav"));
            QCOMPARE(sound->filePath, tone);
            QCOMPARE(static_cast<const ilo::AudioPreset *>(sound)->settings.audioFilePath, tone);
            PlaylistRender::Job job;
            QString error;
            PlaylistRender::RenderRequest request;
            request.format = PlaylistRender::Mp4;
            request.videoGroup = 0;
            QVERIFY2(editor->buildRenderJob(request, job, error), qPrintable(error));
            QStringList audio;
            for (const PlaylistRender::BlockOut &block : std::as_const(job.blocks))
                if (block.kind == 3)
                    audio << block.audioPath;
            QCOMPARE(audio, QStringList{tone});
            // The block's waveform is the copy's quiet tone.
            const auto *audioPreset = static_cast<const ilo::AudioPreset *>(sound);
            double peak = 0.0;
            for (double value : audioPreset->waveform)
                peak = std::max(peak, std::abs(value));
            QVERIFY2(peak < (kToneFirst + kToneCopy) / 2, qPrintable(QString::number(peak)));
            editor->close();
            checked = true;
            break;
        }
        case ReferenceKind::Playlist: {
            // The project file keeps the slot's playlist absolute, as earlier versions read it
            // (they play the live scenes for a relative one), beside the folder it was written in.
            const QJsonObject state = jsonFile(QDir(m_copy).filePath(QStringLiteral("Show.hproj")))
                                          .value("coreState").toObject();
            const QString stored = state.value("schedulings").toArray().at(0).toObject()
                                       .value("playlistFilePath").toString();
            QVERIFY2(QDir::isAbsolutePath(stored), qPrintable(stored));
            QVERIFY(!state.value("savedInFolder").toString().isEmpty());
            // The scheduled show plays the copy's playlist.
            QCOMPARE(c.schedulings[0].playlistFilePath,
                     QDir(m_copy).filePath(QStringLiteral("Playlists/Slot.hpn")));
            clickPlayFromScheduling(*m_window);
            QVERIFY(c.playFromScheduling.load());
            QVERIFY2(m_node->shows(kSlotCopy, 6, &heard), qPrintable(heard.name()));
            clickPlayFromScheduling(*m_window);
            QVERIFY(!c.playFromScheduling.load());
            checked = true;
            break;
        }
        case ReferenceKind::KeptPlaylist:
        case ReferenceKind::PlaylistMedia: {
            const bool slot = ReferenceKind(kind) == ReferenceKind::KeptPlaylist;
            const QString name = slot ? QStringLiteral("Slot") : QStringLiteral("Media");
            editor = openEditor(*m_window);
            QVERIFY(editor);
            // The editor's list: the copy's playlists are this project's.
            QString where;
            RecentProjectItemWidget *row = nullptr;
            QTRY_VERIFY((row = listRow(editor, name, &where)) != nullptr);
            QCOMPARE(where, QDir(m_copy).filePath(QStringLiteral("Playlists/") + name + QStringLiteral(".hpn")));
            QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("openButton")),
                              Qt::LeftButton);
            QTRY_COMPARE(editor->currentPlaylistFile(), where);
            // The preview of the group, on the monitor and on the wire.
            const QString group = c.groups[0].name;
            testutil::namedChild<QComboBox>(*editor, "cbox_Groups")->setCurrentText(group);
            // From the start: a click on the ruler's left end (the editor keeps the cursor where
            // the playlist open before left it).
            auto *ruler = editor->findChild<TimelineRuler *>();
            QVERIFY(ruler);
            const auto clickRulerAt = [ruler](double seconds) {
                const int x = std::max(1, int(seconds * ruler->getScale()) - ruler->offset());
                QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(x, ruler->height() / 2));
            };
            if (!slot) {
                // The still preview in the middle of the clip shows the copy's clip: its player
                // is opened here (a media backend's first opening may hold the window on a busy
                // machine), so the run below tells what plays, not how long a decoder takes to
                // start.
                clickRulerAt(6.0);
                QVERIFY2(ruler->getCursorPos() > 5.2 && ruler->getCursorPos() < 6.8,
                         qPrintable(QString::number(ruler->getCursorPos())));
                QTRY_VERIFY2_WITH_TIMEOUT(near(editorPreview(editor, group), kClipCopy, 30),
                                          qPrintable(editorPreview(editor, group).name()), 30000);
            }
            clickRulerAt(0.0);
            auto *clock = testutil::namedChild<QLabel>(*editor, "lbl_CurrentTime");
            QTRY_COMPARE(clock->text(), QStringLiteral("00:00:00:000"));
            QPushButton *play = editorButton(editor, "btn_StartStop");
            QTest::mouseClick(play, Qt::LeftButton);
            QVERIFY(play->isChecked());
            const QColor first = slot ? kSlotCopy : kPictureCopy;
            // What the node heard, where the cursor is and what the monitor shows, if it fails.
            const auto state = [&] {
                const auto *notice = editor->findChild<QLabel *>(QStringLiteral("previewMediaNotice"));
                return QStringLiteral("heard %1 at %2, the monitor showing %3; %4; output running "
                                      "%5, held %6, editor shown %7, playlist colours %8, "
                                      "playing %9, Art-Net %10, displayed %11, item shown %12")
                    .arg(heard.isValid() ? heard.name() : QStringLiteral("nothing"), clock->text(),
                         editorPreview(editor, group).name(),
                         notice && notice->isVisible() ? notice->text() : QString())
                    .arg(m_window->renderThread()->isRunning())
                    .arg(m_window->outputHold()->heldReasons().size())
                    .arg(c.playlistEditorVisible.load())
                    .arg(m_window->renderThread()->sendsPlaylistColors())
                    .arg(play->isChecked())
                    .arg(c.artnetEnabled.load())
                    .arg(testutil::namedChild<QComboBox>(*editor, "cbox_Groups")->currentText())
                    .arg(c.groups[0].previewItem && c.groups[0].previewItem->isVisible());
            };
            QStringList sequence; // what the node heard, each change with the cursor's time
            m_node->drain();
            const bool shown = m_node->hears(
                [&](const testutil::ArtDmx &dmx) {
                    if (dmx.data.size() < 3)
                        return false;
                    heard = QColor(quint8(dmx.data[0]), quint8(dmx.data[1]), quint8(dmx.data[2]));
                    const QString seen = heard.name() + QLatin1Char('@') + clock->text();
                    if (sequence.isEmpty() || !sequence.last().startsWith(heard.name()))
                        sequence << seen;
                    return near(heard, first, 6);
                },
                8000);
            QVERIFY2(shown, qPrintable(state() + QStringLiteral("; heard ") + sequence.join(", ")));
            QTRY_VERIFY2(near(editorPreview(editor, group), first, 6),
                         qPrintable(editorPreview(editor, group).name()));
            if (!slot) {
                QVERIFY2(m_node->shows(kClipCopy, 30, &heard), qPrintable(heard.name()));
                QTRY_VERIFY2(near(editorPreview(editor, group), kClipCopy, 30),
                             qPrintable(editorPreview(editor, group).name()));
            }
            QTest::mouseClick(play, Qt::LeftButton);
            // Its export.
            QString why;
            const QString video = exportMp4(editor, m_dir.path(), QStringLiteral("export-") + name
                                                + (m_child ? QStringLiteral("-other") : QString()),
                                            slot ? 1.0 : 7.0, &why);
            QVERIFY2(!video.isEmpty(), qPrintable(why));
            QVERIFY2(near(videoColourAt(video, slot ? 0.5 : 2.0), first, 20),
                     qPrintable(videoColourAt(video, slot ? 0.5 : 2.0).name()));
            if (!slot)
                QVERIFY2(near(videoColourAt(video, 6.0), kClipCopy, 30),
                         qPrintable(videoColourAt(video, 6.0).name()));
            editor->close();
            checked = true;
            break;
        }
        case ReferenceKind::ScheduleFile: {
            // Load offers the copy's folder; the schedule read is the copy's.
            m_window->showSchedulingInfo();
            SchedulingSettingsWindow *settings = m_window->schedulingInfoWindow()->settingsWindow();
            settings->openForScheduling(1);
            QString offered;
            m_seam->whileFileAsked = [this, &offered](const ilo::DialogSeam::FileRequest &request) {
                offered = request.directory;
                const QStringList files = QDir(request.directory).entryList({QStringLiteral("*.hpl")}, QDir::Files);
                if (!files.isEmpty())
                    m_seam->fileAnswers.enqueue({QDir(request.directory).filePath(files.first())});
            };
            QTest::mouseClick(testutil::namedChild<QPushButton>(*settings, "btn_Open"),
                              Qt::LeftButton);
            m_seam->whileFileAsked = {};
            QCOMPARE(QDir::cleanPath(offered), QDir(m_copy).filePath(QStringLiteral("Schedulings")));
            QTRY_COMPARE(c.schedulings[1].name, kScheduleCopy);
            settings->close();
            m_window->schedulingInfoWindow()->close();
            checked = true;
            break;
        }
        case ReferenceKind::PatchPicture: {
            // The patch's picture and the picture it was made from are the copy's.
            QVERIFY2(inside(c.patchImagePath, m_copy), qPrintable(c.patchImagePath));
            QVERIFY2(inside(c.patchImageOriginalPath, m_copy), qPrintable(c.patchImageOriginalPath));
            QVERIFY2(near(middleOf(QImage(c.patchImageOriginalPath)), kSiteCopy, 4),
                     qPrintable(middleOf(QImage(c.patchImageOriginalPath)).name()));
            checked = true;
            break;
        }
        }
        QVERIFY2(checked, "nothing plays a reference of this kind here: add its check");
    }

    // The media in the user's own "Media" folder: Save As takes them along into the new folder,
    // which a copy made for another user then plays on its own.
    void outsideMediaOpenedByAnotherUser()
    {
        if (m_child)
            QSKIP("the other user's run");
        QVERIFY(m_window);
        if (m_window->playlistWindow())
            m_window->playlistWindow()->close();
        const QString home = QDir::homePath();
        const QString media = QDir(home).filePath(QStringLiteral("Media"));
        const QString shows = QDir(m_dir.path()).filePath(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(shows));
        makeShow(shows, media);
        if (QTest::currentTestFailed())
            return;
        // A Save As that cannot finish (a disk too small for the tone) leaves the project as it
        // was: it keeps naming the user's files, and nothing names a file of the failed folder.
        {
            failingdisk::SmallDisk small(QDir(m_dir.path()).filePath(QStringLiteral("small")),
                                         256 * 1024);
            if (small.mounted()) {
                m_seam->fileAnswers.enqueue({small.path()});
                m_seam->textAnswers.enqueue(QStringLiteral("Show"));
                chooseMenuEntry(*m_window, "menuFile", "actionSave_As");
                QCOMPARE(m_window->projectFolder(), m_first);
                const QList<ilo::project::FileReference> kept =
                    ilo::project::projectFileReferences(core(), m_first);
                QStringList named;
                for (const auto &ref : kept) {
                    QVERIFY2(!inside(ref.path, small.path()), qPrintable(describe(kept)));
                    named << ref.path;
                }
                for (const QString &file : {QStringLiteral("show.png"), QStringLiteral("clip.mp4"),
                                            QStringLiteral("tone.wav")})
                    QVERIFY2(named.contains(QDir(media).filePath(file)), qPrintable(describe(kept)));
                QVERIFY(!QFileInfo::exists(QDir(small.path()).filePath(QStringLiteral("Show/Show.hproj"))));
            }
        }
        // Save As into the folder handed over.
        const QString tour = QDir(m_dir.path()).filePath(QStringLiteral("tour"));
        QVERIFY(QDir().mkpath(tour));
        m_seam->fileAnswers.enqueue({tour});
        m_seam->textAnswers.enqueue(QStringLiteral("Show"));
        chooseMenuEntry(*m_window, "menuFile", "actionSave_As");
        const QString saved = QDir(tour).filePath(QStringLiteral("Show"));
        QCOMPARE(m_window->projectFolder(), saved);
        // Every file it names is in its folder now, a copy of the user's.
        const QList<ilo::project::FileReference> refs =
            ilo::project::projectFileReferences(core(), saved);
        for (const auto &ref : refs) {
            QVERIFY2(inside(ref.path, saved), qPrintable(describe(refs)));
            QVERIFY2(QFileInfo(ref.path).isFile(), qPrintable(describe(refs)));
        }
        // What earlier versions read stays readable by them: absolute paths (a relative slot
        // playlist would have them play the live scenes), each naming the new folder's file.
        const QJsonObject state = jsonFile(QDir(saved).filePath(QStringLiteral("Show.hproj")))
                                      .value("coreState").toObject();
        QCOMPARE(state.value("savedInFolder").toString(), saved);
        const QString slotPath =
            state.value("schedulings").toArray().at(0).toObject().value("playlistFilePath").toString();
        QCOMPARE(slotPath, QDir(saved).filePath(QStringLiteral("Playlists/Slot.hpn")));
        const QJsonObject mediaList = jsonFile(QDir(saved).filePath(QStringLiteral("Playlists/Media.hpn")));
        QCOMPARE(mediaList.value("savedInFolder").toString(), saved);
        for (const QJsonValue &block : mediaList.value("blocks").toArray()) {
            const QJsonObject settings = block.toObject().value("executionParams").toObject()
                                             .value("specificSettings").toObject();
            for (const char *key : {"imgPath", "videoPath", "audioFile"}) {
                const QString path = settings.value(QLatin1String(key)).toString();
                if (!path.isEmpty())
                    QVERIFY2(QDir::isAbsolutePath(path) && inside(path, saved) && QFileInfo(path).isFile(),
                             qPrintable(path));
            }
        }
        // Nothing of the new project names the user's folder, in any file.
        QDirIterator files(saved, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (!file.endsWith(QLatin1String(".hproj")) && !file.endsWith(QLatin1String(".hpn"))
                && !file.endsWith(QLatin1String(".hanim")) && !file.endsWith(QLatin1String(".hpatch")))
                continue;
            QFile in(file);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QVERIFY2(!in.readAll().contains(media.toUtf8()), qPrintable(file));
        }
        // Out of the way: this program sends nothing while the other user's runs.
        newProject(m_dir.path(), QStringLiteral("Idle"));

        // The other user's copy, its files changed. The first user's media and project folders
        // are out of its reach: moved away while it runs (as on another computer), and, where
        // this test may start a program as another user, closed to that user as well.
        const QString other = QDir(m_dir.path()).filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other));
        const QString copy = copyByHand(saved, other, refs);
        QVERIFY(!copy.isEmpty());
        const QString otherHome = QDir(other).filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(QDir(otherHome).filePath(QStringLiteral("Documents"))));
        const bool asOtherUser = ::geteuid() == 0 && !tool("setpriv").isEmpty();
        const QString owner = QString::number(kOtherUser);
        if (asOtherUser) {
            QVERIFY(run(QStringLiteral("chown"), {"-R", owner + ":" + owner, other}));
            for (const QString &closed : {home, shows, tour})
                QVERIFY(::chmod(QFile::encodeName(closed).constData(), 0700) == 0);
            for (QString up = other; up != QStringLiteral("/"); up = QFileInfo(up).absolutePath()) {
                struct stat info {};
                if (::stat(QFile::encodeName(up).constData(), &info) == 0)
                    ::chmod(QFile::encodeName(up).constData(), info.st_mode | 0005);
            }
        }
        const QStringList away{media, shows, tour};
        for (const QString &folder : away)
            QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
        const auto bringBack = [&away] {
            for (const QString &folder : away)
                QDir().rename(folder + QStringLiteral(".away"), folder);
        };

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), otherHome);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(otherHome).filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(otherHome).filePath(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherHome);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QString::fromLatin1(kOpenVariable), QDir(copy).filePath(QStringLiteral("Show.hproj")));
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(other);
        if (asOtherUser)
            child.start(tool("setpriv"),
                        {"--reuid", owner, "--regid", owner, "--clear-groups", "--",
                         QCoreApplication::applicationFilePath(), "copyPlaysItsOwnFiles"});
        else
            child.start(QCoreApplication::applicationFilePath(), {"copyPlaysItsOwnFiles"});
        const bool started = child.waitForStarted();
        if (!started)
            bringBack();
        QVERIFY(started);
        const bool ended = child.waitForFinished(240000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        bringBack();
        if (asOtherUser)
            for (const QString &closed : {home, shows, tour})
                ::chmod(QFile::encodeName(closed).constData(), 0755);
        QVERIFY2(ended, qPrintable(out + err));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(out + err.right(4000)));
        for (const ReferenceKind kind : ilo::project::kReferenceKinds)
            QVERIFY2(out.contains(QStringLiteral("PASS   : TestCopiedProject::copyPlaysItsOwnFiles(%1)")
                                      .arg(ilo::project::referenceKindName(kind))),
                     qPrintable(out));
    }
};

int main(int argc, char *argv[])
{
    // The other user's run stays in the namespace it was started in, with the HOME it was given.
    const bool child = !qEnvironmentVariableIsEmpty(kOpenVariable);
    std::unique_ptr<QTemporaryDir> home;
    if (!child) {
        privatenetwork::enter();
        failingdisk::enterPrivateMounts();
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home->filePath(QStringLiteral(".config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", home->filePath(QStringLiteral(".local/share")).toLocal8Bit());
        QDir().mkpath(home->filePath(QStringLiteral("Documents")));
    }
    // The media players decode through Qt's ffmpeg backend, as in the other video tests.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestCopiedProject test;
    const int result = QTest::qExec(&test, argc, argv);
    if (home)
        ::chmod(QFile::encodeName(home->path()).constData(), 0755);
    return result;
}

#include "test_gui_copiedproject.moc"
