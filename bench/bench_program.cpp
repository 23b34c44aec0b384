// The whole program at rest and at scale. It makes a project of N universes (one Corvane of one
// 170-LED RGB bar per universe, all sending to 127.0.44.9, Art-Net output on, "Circle" on the
// left side of the first scene) through the program's own windows, starts the real program with
// it, receives the ArtDmx on 127.0.44.9:6454 and reports, over a measured window:
//   - per thread of the program: processor time (user + system, /proc/<pid>/task/*/stat) per
//     second of wall time, by thread name, the GUI thread (the main thread) first;
//   - the process's resident memory (VmRSS, VmHWM of /proc/<pid>/status);
//   - the frame rate on the wire: ArtDmx packets per second per universe (min / median / max).
// With --playlist-editor the playlist editor is opened (a click on its button in the scheduling
// page) before the window; with --preview it is opened too and plays a playlist in its preview
// through the window: alone, a one-block playlist of a still red picture on the bench group
// (shown as the displayed group, so its colours reach the wire); --preview FILE.hpn plays a copy
// of that playlist whose blocks are moved onto the bench group. The playlist is opened from the
// editor's recent playlists list and started with the play button, both clicked through xdotool.
// With --minutes M it reports the resident memory and the frame rate once a minute for M minutes
// instead of one window.
//
// With --groups G the show is G groups, the universes spread over them (each group its own), each
// group playing another of the ten dearest animation types on its left side (kDearTypes); the
// first group, the one shown, also has the next of them on its right side, and the fader stands
// at 50 with the "Crossfade" transition (dragged and scrolled there with xdotool once the program
// runs, as a user would; the same moves are tried on this program's own window first). Without
// --groups the one group plays "Circle". --resolution WxH picks the render size (640x480 unless
// given).
//
// Run it under Xvfb inside a private network namespace; the program starts on the same display:
//   unshare -n sh -c 'ip link set lo up; xvfb-run -a -s "-screen 0 1920x1080x24"
//     build/bench/bench_program --universes 1 --seconds 30'   (one line)
// Options: --universes N (1), --groups G, --resolution WxH (640x480), --seconds S (30),
// --warmup S (10), --minutes M, --playlist-editor, --preview [FILE.hpn], --program PATH (default:
// ../app/halvora-ilo beside this executable), --keep (keep the folder), --project FILE (a project
// kept from an earlier run of the same size and groups), --animation NAME (Circle), --load N
// (stress-ng --cpu N beside it, 0: one per processor), --windows shown|minimised|both (both: one
// window each; needs a window manager), --cpus LIST (the program under taskset), --window-size
// WxH, --all-groups and --overlay-fill (the show as made), --network-log [--log-every-packet],
// --live-window, --simulation (windows opened in the running program), --load-shared,
// --unprivileged, --screenshot FILE.png. Each thread's line also gives the time it waited for a
// processor while runnable (schedstat) and how often it slept.
// It ends with status 1, each reason on a line "bench_program: FAILED: ...", when what it
// measures did not happen: a universe missing on the wire, no light on universe 0 (the preview's
// red picture: less than 255), the editor or the preview not started, the windows not minimised,
// stress-ng not running, the program gone.

#include "benchpatch.h"
#include "benchsupport.h"
#include "artnet/artnetadaptorwindow.h"
#include "core/params/catalogue.h"
#include "core/params/rootpresets.h"
#include "live/animationblockitem.h"
#include "live/groupsceneitem.h"
#include "live/scenecarouselview.h"
#include "patch/patchcodec.h"
#include "patch/patchfile.h"
#include "patch/channelaccounting.h"
#include "packetlog/window/packetlogwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/artnetcomponents.h"
#include "playlisteditor/playlistwindow.h"
#include "shell/mainwindow.h"
#include "shell/recentplaylists/recentprojectslist.h"
#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QUuid>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QWindow>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr const char *kDevice = "127.0.44.9";
const QList<int> kDeviceIp{127, 0, 44, 9};

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString mainWindowOf(qint64 pid);
bool minimiseWindows(qint64 pid);
struct FaderMoves;
void moveFader(const QString &id, const FaderMoves &moves);

// ---------------------------------------------------------------- the project

// The ten animation types that cost the most per frame at 1280x720 (bench_animations, one core;
// see bench/README.md), in falling order: group g of a --groups show plays the g-th (modulo ten).
constexpr int kDearTypes[] = {52, 39, 110, 55, 95, 93, 60, 64, 116, 59};

QString dearTypeName(int index)
{
    return ilo::animationNameFromType(kDearTypes[index % 10]);
}

QJsonObject patchOf(int universes, int groups)
{
    ilo::PatchDocument document =
        barPatchDocument(universes, universes > 1 ? 32 : 1, kDeviceIp, groups);
    document.projectParams->projectName = QStringLiteral("Bench");
    return ilo::patchcodec::writeDocument(document, false);
}

// Makes <folder>/Bench.hproj as a user would: New Project, Open Patch, the group's tab, the
// "Circle" tile, Art-Net output on, Save. Returns the project file, empty on failure.
// Where a user clicks to open the playlist editor in a main window of a given size: the scheduling
// tab of the middle panel, then the page's "Playlist" button (window coordinates).
struct PlaylistClicks {
    QSize windowSize;
    QPoint schedulingTab;
    QPoint playlistButton;
};

PlaylistClicks playlistClicks(MainWindow &window)
{
    PlaylistClicks clicks;
    clicks.windowSize = window.size();
    QTabWidget *middle = window.form()->tab_MidProfile;
    SchedulingWindow *page = window.schedulingWindow();
    const int previous = middle->currentIndex();
    for (int i = 0; i < middle->count(); ++i) {
        middle->setCurrentIndex(i);
        QTest::qWait(50);
        if (page->isVisible()) {
            clicks.schedulingTab =
                middle->tabBar()->mapTo(&window, middle->tabBar()->tabRect(i).center());
            QPushButton *button = page->playlistButton();
            clicks.playlistButton = button->mapTo(&window, button->rect().center());
            break;
        }
    }
    middle->setCurrentIndex(previous);
    return clicks;
}

// Where a user drags the fader's handle from (at 0) and to (at 50), and scrolls the transition
// list to "Crossfade", in a main window of a given size (window coordinates).
struct FaderMoves {
    QSize windowSize;
    QPoint handleAtZero;
    QPoint handleAtHalf;
    QPoint transitionList;
    int transitionSteps = 0; // wheel steps down from the list's current entry
};

FaderMoves faderMoves(MainWindow &window)
{
    FaderMoves moves;
    moves.windowSize = window.size();
    QSlider *fader = window.form()->horizontalSlider;
    // The handle is as wide as its style sheet makes it; it travels the groove less its width.
    const int handle = 60;
    const int travel = fader->width() - handle;
    const int y = fader->height() / 2;
    const int from = handle / 2
        + QStyle::sliderPositionFromValue(fader->minimum(), fader->maximum(), fader->value(), travel);
    const int to = handle / 2
        + QStyle::sliderPositionFromValue(fader->minimum(), fader->maximum(), 50, travel);
    moves.handleAtZero = fader->mapTo(&window, QPoint(from, y));
    moves.handleAtHalf = fader->mapTo(&window, QPoint(to, y));
    QComboBox *list = window.form()->comboBox;
    moves.transitionList = list->mapTo(&window, list->rect().center());
    moves.transitionSteps = int(ilo::FadeCrossfade) - list->currentIndex();
    return moves;
}

// The clicks in a main window without a project, for a project made by an earlier run.
void movesOfAFreshWindow(PlaylistClicks *clicks, FaderMoves *fader)
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    QTest::qWait(500);
    *clicks = playlistClicks(*window);
    *fader = faderMoves(*window);
    window->hide();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How a user opens the Network Log and starts it, found in a main window of a given size:
// "Configuration" on the menu bar (window coordinates), the Down presses in its menu that reach
// "Network Log", and in a Network Log window of `logSize` its Start button and its "Log every data
// packet" box (window coordinates).
struct LogClicks {
    QSize windowSize;
    QPoint menu;
    int downs = 0;
    QSize logSize;
    QPoint start;
    QPoint logEvery;
    // The buttons that move the scene view into the live window and that open the simulation
    // (main window coordinates).
    QPoint liveWindow;
    QPoint simulation;
};

LogClicks toolClicksOfAFreshWindow()
{
    LogClicks clicks;
    auto window = std::make_unique<MainWindow>();
    window->show();
    QTest::qWait(500);
    clicks.windowSize = window->size();
    QMenuBar *bar = window->menuBar();
    QMenu *menu = window->form()->menuArt_Net;
    QAction *log = window->form()->actionNetwork_Log;
    clicks.menu = bar->mapTo(window.get(), bar->actionGeometry(menu->menuAction()).center());
    QPushButton *live = window->form()->btn_expandScene;
    clicks.liveWindow = live->mapTo(window.get(), live->rect().center());
    QPushButton *simulation = window->simulationButton();
    clicks.simulation = simulation->mapTo(window.get(), simulation->rect().center());
    // The keyboard walks the menu's shown, enabled entries.
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        ++clicks.downs;
        if (action == log)
            break;
    }
    log->trigger();
    QTest::qWait(500);
    if (QWidget *logWindow = window->packetLogWindow()) {
        clicks.logSize = logWindow->size();
        if (auto *start = logWindow->findChild<QPushButton *>(QStringLiteral("btnStart")))
            clicks.start = start->mapTo(logWindow, start->rect().center());
        if (auto *every = logWindow->findChild<QCheckBox *>(QStringLiteral("chkLogEvery")))
            clicks.logEvery = every->mapTo(logWindow, QPoint(8, every->height() / 2));
        logWindow->hide();
    }
    window->hide();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return clicks;
}

// Where a user clicks in the playlist editor (window coordinates of an editor of `editorSize`):
// the open button of the row of the playlist to play, then the play button.
struct EditorClicks {
    QSize editorSize;
    QPoint playlistRow;
    QPoint play;
};

// What makeProject is to make.
struct ShowPlan {
    int universes = 1;
    int groups = 0; // 0: one group playing `animation`
    QString animation = QStringLiteral("Circle");
    QString resolution = QStringLiteral("640x480");
    // With groups: every group plays `animation` (no fade) instead of the dear types.
    bool everyGroup = false;
    // With groups: "All Groups" plays `animation` too and is the group shown.
    bool allGroupsShown = false;
    // The shown group's overlay dragged over the whole picture of its tile.
    bool overlayFill = false;
    // The dear types' show, its first group fading: the fader is set in the running program.
    bool fading() const { return groups > 0 && !everyGroup; }
};

bool clickTab(QTabWidget *tabs, const QString &text)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == text) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
            QTest::qWait(100);
            return true;
        }
    }
    return false;
}

// Clicks the tile of the root preset `name` in the left (or right) library, after its tab.
bool clickTile(MainWindow &window, const QString &name, bool left)
{
    const QUuid id = ilo::rootPresetId(name);
    AnimationBlockItem *tile = nullptr;
    for (const MainWindow::TilePair &pair : window.tilePairs()) {
        AnimationBlockItem *item = left ? pair.first : pair.second;
        if (item && item->getPresetId() == id)
            tile = item;
    }
    if (!tile) {
        out() << "no tile " << name << Qt::endl;
        return false;
    }
    QTabWidget *library = left ? window.leftLibrary() : window.rightLibrary();
    for (int i = 0; i < library->count(); ++i) {
        if (library->widget(i)->isAncestorOf(tile))
            QTest::mouseClick(library->tabBar(), Qt::LeftButton, {},
                              library->tabBar()->tabRect(i).center());
    }
    QTest::qWait(100);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    QTest::qWait(100);
    return true;
}

// Answers the questions met while the project is made by what the benchmark wants done (go on
// with the command: open the patch, the new project's own patch may be dropped), by the buttons'
// roles, or for a box whose buttons carry texts of their own by those texts, never by a question's
// wording, which changes. Each question is printed with its answer, so a run that stops at a new
// question says which.
class GoAheadDialogSeam : public ilo::ScriptedDialogSeam
{
public:
    Button message(const Message &request) override
    {
        ScriptedDialogSeam::message(request);
        Button answer = dismissAnswer(request.buttons);
        for (const Button wanted : {Open, Yes, Discard, Ok, Apply}) {
            if (request.buttons.testFlag(wanted)) {
                answer = wanted;
                break;
            }
        }
        note(request.title, request.text, buttonName(answer));
        return answer;
    }
    int choiceMessage(const ChoiceMessage &request) override
    {
        ScriptedDialogSeam::choiceMessage(request);
        int answer = request.defaultIndex != request.escapeIndex ? request.defaultIndex : -1;
        static const QStringList wanted{QStringLiteral("open"), QStringLiteral("discard"),
                                        QStringLiteral("don't save"), QStringLiteral("yes"),
                                        QStringLiteral("continue"), QStringLiteral("ok")};
        for (const QString &word : wanted) {
            const auto found = std::find_if(
                request.buttonTexts.cbegin(), request.buttonTexts.cend(), [&](QString text) {
                    text.remove(QLatin1Char('&'));
                    return text.trimmed().startsWith(word, Qt::CaseInsensitive);
                });
            if (found != request.buttonTexts.cend()) {
                answer = int(found - request.buttonTexts.cbegin());
                break;
            }
        }
        note(request.title, request.text,
             request.buttonTexts.value(answer, QStringLiteral("(none)")));
        return answer;
    }

    QStringList asked; // "title: text -> answer", in order

private:
    static QString buttonName(Button button)
    {
        static const std::map<Button, QString> names{
            {Open, QStringLiteral("Open")},       {Yes, QStringLiteral("Yes")},
            {Discard, QStringLiteral("Discard")}, {Ok, QStringLiteral("OK")},
            {Apply, QStringLiteral("Apply")},     {Cancel, QStringLiteral("Cancel")},
            {No, QStringLiteral("No")},           {Close, QStringLiteral("Close")},
            {Abort, QStringLiteral("Abort")}};
        const auto it = names.find(button);
        return it != names.end() ? it->second : QStringLiteral("(none)");
    }
    void note(const QString &title, const QString &text, const QString &answer)
    {
        const QString oneLine = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        asked << QStringLiteral("%1: %2 -> %3").arg(title, oneLine, answer);
        out() << "# asked " << asked.last() << Qt::endl;
    }
};

// Stretches the shown group's overlay over the whole picture of its tile, as a user does: a press
// just inside the handle at its bottom right corner, a drag in steps onto the picture's bottom
// right corner, a release (its top left corner lies on the picture's already). True once the
// overlay covers the picture.
bool dragOverlayOverPicture(MainWindow &window)
{
    SceneCarouselView *view = window.carousel();
    GroupSceneItem *overlay = view ? view->getActiveGroupItem() : nullptr;
    if (!overlay || !overlay->isVisible()) {
        out() << "no overlay to stretch over the picture" << Qt::endl;
        return false;
    }
    QTest::qWait(300);
    const QRectF frame = overlay->providedFrameBounds();
    QWidget *port = view->viewport();
    const QPoint corner = view->mapFromScene(overlay->mapToScene(overlay->getGeometry().bottomRight()));
    // Grabbed between the rotation and the resize radius; the corner follows at that distance.
    const QPoint grip(5, 5);
    const QPoint from = corner - grip;
    const QPoint to = view->mapFromScene(frame.bottomRight()) - grip;
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseMove(port, from + (to - from) * step / 8);
        QTest::qWait(30);
    }
    QTest::mouseRelease(port, Qt::LeftButton, {}, to);
    QTest::qWait(300);
    const QRectF covered = overlay->mapToScene(overlay->getGeometry()).boundingRect();
    out() << "# overlay stretched over the picture: " << covered.width() << " x "
          << covered.height() << " of " << frame.width() << " x " << frame.height() << Qt::endl;
    const auto near = [](double a, double b) { return std::abs(a - b) <= 3.0; };
    return near(covered.left(), frame.left()) && near(covered.top(), frame.top())
           && near(covered.right(), frame.right()) && near(covered.bottom(), frame.bottom());
}

QString makeProject(const QString &folder, const ShowPlan &plan, PlaylistClicks *clicks,
                    FaderMoves *fader)
{
    const int universes = plan.universes;
    const int groups = std::max(1, plan.groups);
    auto seam = std::make_unique<GoAheadDialogSeam>();
    GoAheadDialogSeam *answers = seam.get();
    ilo::installDialogSeam(std::move(seam));
    const QString patchFile = QDir(folder).filePath(QStringLiteral("generated.hpatch"));
    if (!ilo::writePatchFile(patchFile, patchOf(universes, groups), QJsonDocument::Compact)) {
        out() << "cannot write " << patchFile << Qt::endl;
        return {};
    }
    const QString projectFolder = QDir(folder).filePath(QStringLiteral("Bench"));
    QDir().mkpath(projectFolder);

    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!window->createNewProject(QStringLiteral("Bench"), projectFolder))
        return {};
    answers->fileAnswers.enqueue({patchFile});
    window->form()->actionOpen_Patch->trigger();
    PatchWindow *editor = window->patchWindow();
    QElapsedTimer loading;
    loading.start();
    while (editor->isLoading() && loading.elapsed() < 600000)
        QTest::qWait(50);
    editor->close();
    QTest::qWait(200);
    int loaded = 0;
    int ownGroups = 0;
    for (const ilo::Group &group : window->core().groups) {
        if (!group.isAllGroups) {
            loaded += int(group.corvanes.size());
            ++ownGroups;
        }
    }
    if (loaded != universes || ownGroups != groups) {
        out() << "the generated patch did not load: " << loaded << " of " << universes
              << " Corvanes in " << ownGroups << " of " << groups << " groups; questions asked: "
              << (answers->asked.isEmpty() ? QStringLiteral("none")
                                           : answers->asked.join(QStringLiteral("; ")))
              << Qt::endl;
        return {};
    }

    QComboBox *resolutions = window->form()->cbox_Resolution;
    const int resolution =
        resolutions->findText(QStringLiteral("(%1)").arg(plan.resolution), Qt::MatchContains);
    if (resolution < 0) {
        out() << "no render size " << plan.resolution << Qt::endl;
        return {};
    }
    resolutions->setCurrentIndex(resolution);

    QTabWidget *tabs = window->form()->tabWidget;
    if (plan.groups == 0) {
        clickTab(tabs, QStringLiteral("Bench"));
        if (!clickTile(*window, plan.animation, true))
            return {};
    } else if (plan.everyGroup) {
        // The last group first, so the first one ends up selected, unless All Groups is shown.
        for (int g = groups - 1; g >= 0; --g) {
            const QString name =
                groups == 1 ? QStringLiteral("Bench") : QStringLiteral("Bench %1").arg(g + 1);
            if (!clickTab(tabs, name) || !clickTile(*window, plan.animation, true))
                return {};
        }
        if (plan.allGroupsShown
            && (!clickTab(tabs, QStringLiteral("All Groups"))
                || !clickTile(*window, plan.animation, true)))
            return {};
        out() << "# every group plays " << plan.animation << "; shown: "
              << tabs->tabText(tabs->currentIndex()) << Qt::endl;
    } else {
        // The last group first, so the first one ends up selected: the shown group fades.
        for (int g = groups - 1; g >= 0; --g) {
            const QString name =
                groups == 1 ? QStringLiteral("Bench") : QStringLiteral("Bench %1").arg(g + 1);
            if (!clickTab(tabs, name) || !clickTile(*window, dearTypeName(g), true))
                return {};
            out() << "# " << name << ": " << dearTypeName(g);
            if (g == 0) {
                if (!clickTile(*window, dearTypeName(groups), false))
                    return {};
                out() << " fading to " << dearTypeName(groups);
            }
            out() << Qt::endl;
        }
    }

    if (plan.overlayFill && !dragOverlayOverPicture(*window))
        return {};
    QCheckBox *enable = window->artNet()->adaptorWindow()->getArtNetEnableCbox();
    if (!enable->isChecked())
        enable->click();
    if (!window->saveCorvProjectToFolder(projectFolder, QStringLiteral("Bench")))
        return {};
    *clicks = playlistClicks(*window);
    *fader = faderMoves(*window);
    if (plan.fading()) {
        // The moves that set the running program's fader, tried on this window first.
        QSlider *slider = window->form()->horizontalSlider;
        QComboBox *list = window->form()->comboBox;
        const QString own = mainWindowOf(QCoreApplication::applicationPid());
        if (!own.isEmpty())
            moveFader(own, *fader);
        QTest::qWait(500);
        out() << "# the fader moves on this program's window: fader " << slider->value()
              << ", transition " << list->currentText() << Qt::endl;
        if (slider->value() != 50 || list->currentIndex() != int(ilo::FadeCrossfade))
            return {};
        slider->setValue(0);
        list->setCurrentIndex(list->currentIndex() - fader->transitionSteps);
    }
    // A main window composed through OpenGL draws every repaint in the GL rasteriser's threads.
    out() << "# main window composed through OpenGL: "
          << (window->windowHandle() && window->windowHandle()->surfaceType() != QSurface::RasterSurface
                  ? "yes" : "no")
          << Qt::endl;
    window->hide();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QDir(projectFolder).filePath(QStringLiteral("Bench.hproj"));
}

// The clicks in the playlist editor of a fresh main window with the benchmark's project open, so
// its recent playlists list shows the rows the program will show (the project's own playlists
// first, without a remove button, then the recent ones), and the main window's clicks too, as
// movesOfAFreshWindow finds them. The row is the one of `playlist`; no click when it is missing.
EditorClicks editorClicksOfAFreshWindow(PlaylistClicks *clicks, const QString &project,
                                        const QString &playlist)
{
    EditorClicks result;
    ilo::installDialogSeam(std::make_unique<GoAheadDialogSeam>());
    auto window = std::make_unique<MainWindow>();
    window->show();
    QTest::qWait(500);
    if (!window->loadProject(project)) {
        out() << "# the project did not open in the benchmark's window: " << project << Qt::endl;
        return result;
    }
    QTest::qWait(500);
    *clicks = playlistClicks(*window);
    window->schedulingWindow()->openPlaylistWindow();
    QTest::qWait(1000);
    PlaylistWindow *editor = window->schedulingWindow()->getPlaylistWindow();
    result.editorSize = editor->size();
    const QString wanted = QFileInfo(playlist).canonicalFilePath();
    if (auto *list = editor->findChild<QListWidget *>(QStringLiteral("list_Playlists"))) {
        for (int i = 0; i < list->count() && result.playlistRow.isNull(); ++i) {
            QListWidgetItem *item = list->item(i);
            if (QFileInfo(item->data(Qt::UserRole).toString()).canonicalFilePath() != wanted)
                continue;
            QWidget *row = list->itemWidget(item);
            auto *open = row ? row->findChild<QPushButton *>(QStringLiteral("openButton")) : nullptr;
            if (open && open->isVisible())
                result.playlistRow = open->mapTo(editor, open->rect().center());
            out() << "# the preview's playlist is row " << i + 1 << " of " << list->count()
                  << " in the editor's list" << Qt::endl;
        }
    }
    if (auto *play = editor->findChild<QPushButton *>(QStringLiteral("btn_StartStop")))
        result.play = play->mapTo(editor, play->rect().center());
    editor->closeEditor();
    window->hide();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}


// ---------------------------------------------------------------- the wire

// Counts ArtDmx packets per port address on 127.0.44.9:6454 on a thread of its own.
class WireCounter
{
public:
    bool start()
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (m_fd < 0)
            return false;
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        const int buffer = 64 << 20;
        if (::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof(buffer)) != 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof(buffer));
        timeval timeout{0, 200000};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(6454);
        ::inet_pton(AF_INET, kDevice, &address.sin_addr);
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0)
            return false;
        m_thread = std::thread([this] { run(); });
        return true;
    }

    ~WireCounter()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Packets per port address so far.
    std::vector<quint64> counts() const
    {
        std::vector<quint64> result(m_counts.size());
        for (size_t i = 0; i < m_counts.size(); ++i)
            result[i] = m_counts[i].load(std::memory_order_relaxed);
        return result;
    }
    quint64 total() const { return m_total.load(std::memory_order_relaxed); }
    // The largest channel value a port address carried since resetLargest.
    int largest(int port) const { return m_largest[size_t(port)].load(std::memory_order_relaxed); }
    void resetLargest()
    {
        for (std::atomic<int> &value : m_largest)
            value.store(0, std::memory_order_relaxed);
    }

private:
    void run()
    {
        std::vector<char> packet(2048);
        while (!m_stop) {
            const ssize_t n = ::recv(m_fd, packet.data(), packet.size(), 0);
            if (n < 18 || std::memcmp(packet.data(), "Art-Net\0", 8) != 0)
                continue;
            const int opCode = quint8(packet[8]) | (quint8(packet[9]) << 8);
            if (opCode != 0x5000)
                continue;
            const int port = quint8(packet[14]) | ((quint8(packet[15]) & 0x7F) << 8);
            m_counts[size_t(port)].fetch_add(1, std::memory_order_relaxed);
            const int length = std::min<int>(int(n) - 18, (quint8(packet[16]) << 8) | quint8(packet[17]));
            int largest = 0;
            for (int i = 0; i < length; ++i)
                largest = std::max(largest, int(quint8(packet[18 + i])));
            std::atomic<int> &kept = m_largest[size_t(port)];
            int seen = kept.load(std::memory_order_relaxed);
            while (largest > seen && !kept.compare_exchange_weak(seen, largest))
                ;
            m_total.fetch_add(1, std::memory_order_relaxed);
        }
    }

    int m_fd = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::array<std::atomic<quint64>, 32768> m_counts{};
    std::array<std::atomic<int>, 32768> m_largest{};
    std::atomic<quint64> m_total{0};
};

// ---------------------------------------------------------------- the process

struct ThreadTimes {
    QString name;
    double seconds = 0.0; // user + system
    double waiting = 0.0; // seconds runnable but waiting for a processor (schedstat)
    qint64 switches = 0;  // voluntary context switches: the thread slept
};

std::map<qint64, ThreadTimes> threadTimes(qint64 pid)
{
    std::map<qint64, ThreadTimes> result;
    const double tick = double(::sysconf(_SC_CLK_TCK));
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const int close = text.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        ThreadTimes times;
        times.name = QString::fromUtf8(comm.readAll()).trimmed();
        times.seconds = (fields[11].toDouble() + fields[12].toDouble()) / tick;
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            times.waiting = schedstat.readAll().split(' ').value(1).toDouble() / 1e9;
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("voluntary_ctxt_switches:"))
                    times.switches = line.mid(24).trimmed().toLongLong();
            }
        }
        result[tid.toLongLong()] = times;
    }
    return result;
}

// A field of /proc/<pid>/status in MiB.
double statusMiB(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

struct WireRate {
    double min = 0.0;
    double median = 0.0;
    double max = 0.0;
    int universes = 0;
};

WireRate wireRate(const std::vector<quint64> &before, const std::vector<quint64> &after,
                  int universes, double seconds)
{
    std::vector<double> rates;
    for (int u = 0; u < universes; ++u)
        rates.push_back(double(after[size_t(u)] - before[size_t(u)]) / seconds);
    WireRate rate;
    rate.universes = int(std::count_if(rates.begin(), rates.end(), [](double r) { return r > 0; }));
    rate.min = *std::min_element(rates.begin(), rates.end());
    rate.max = *std::max_element(rates.begin(), rates.end());
    rate.median = bench::median(rates);
    return rate;
}

void printWindow(qint64 pid, const std::map<qint64, ThreadTimes> &before,
                 const std::map<qint64, ThreadTimes> &after, double seconds)
{
    // Per thread name: the summed processor time of its threads (a thread that started inside
    // the window counts from zero), the time they waited for a processor while runnable, and
    // how often they slept.
    struct Row {
        double used = 0.0;
        double waiting = 0.0;
        qint64 sleeps = 0;
        int threads = 0;
    };
    std::map<QString, Row> byName;
    Row gui;
    double total = 0.0;
    for (const auto &[tid, times] : after) {
        const auto it = before.find(tid);
        const bool known = it != before.end();
        Row &entry = tid == pid ? gui : byName[times.name];
        const double used = times.seconds - (known ? it->second.seconds : 0.0);
        entry.used += used;
        entry.waiting += times.waiting - (known ? it->second.waiting : 0.0);
        entry.sleeps += times.switches - (known ? it->second.switches : 0);
        entry.threads += 1;
        total += used;
    }
    const auto line = [seconds](const QString &name, const Row &row) {
        return QStringLiteral("%1\t%2\t%3\t%4\t%5\n").arg(name, -24)
            .arg(row.used / seconds * 100.0, 0, 'f', 1).arg(row.threads)
            .arg(row.waiting / seconds * 1000.0, 0, 'f', 0)
            .arg(double(row.sleeps) / seconds, 0, 'f', 0);
    };
    out() << QStringLiteral("%1\t%2\t%3\n").arg(QStringLiteral("process"), -24)
                 .arg(total / seconds * 100.0, 0, 'f', 1).arg(after.size());
    out() << line(QStringLiteral("GUI thread"), gui);
    std::vector<std::pair<QString, Row>> rows(byName.begin(), byName.end());
    std::sort(rows.begin(), rows.end(),
              [](const auto &a, const auto &b) { return a.second.used > b.second.used; });
    for (const auto &[name, row] : rows) {
        if (row.used / seconds < 0.001)
            continue;
        out() << line(name, row);
    }
}

// Runs xdotool; its standard output.
QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The program's visible windows (X ids).
QStringList visibleWindows(qint64 pid)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(pid), QStringLiteral("")})
        .split('\n', Qt::SkipEmptyParts);
}

// Opens the playlist editor of the running program with two clicks, as a user would: the main
// window is brought to the size the clicks were found at first. Returns the window that opened
// (its X id), empty when none did.
QString openPlaylistEditor(qint64 pid, const PlaylistClicks &clicks)
{
    // On a busy machine the first ArtDmx can come before the main window is shown.
    QString mainWindow;
    QElapsedTimer showing;
    showing.start();
    while (mainWindow.isEmpty() && showing.elapsed() < 60000) {
        for (const QString &id : visibleWindows(pid)) {
            if (xdotool({QStringLiteral("getwindowname"), id})
                    .startsWith(QStringLiteral("Halvora ILO")))
                mainWindow = id;
        }
        if (mainWindow.isEmpty())
            QTest::qWait(500);
    }
    if (mainWindow.isEmpty())
        return {};
    QTest::qWait(2000); // the window's first layout and paint
    const QStringList before = visibleWindows(pid);
    xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), mainWindow,
             QString::number(clicks.windowSize.width()), QString::number(clicks.windowSize.height())});
    QTest::qWait(1000);
    // On a busy machine the program may not have taken a click before the next one arrives:
    // the two clicks are tried again (up to three times) while no window opens.
    for (int attempt = 0; attempt < 3 && visibleWindows(pid).size() <= before.size(); ++attempt) {
        for (const QPoint &point : {clicks.schedulingTab, clicks.playlistButton}) {
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), mainWindow,
                     QString::number(point.x()), QString::number(point.y())});
            QTest::qWait(300 * (attempt + 1));
            xdotool({QStringLiteral("click"), QStringLiteral("1")});
            QTest::qWait(1500 * (attempt + 1));
        }
        // A large patch takes the editor a while to fill its lists.
        QElapsedTimer opening;
        opening.start();
        while (visibleWindows(pid).size() <= before.size() && opening.elapsed() < 20000)
            QTest::qWait(500);
    }
    // Native child windows are listed too (after their top-level window).
    for (const QString &id : visibleWindows(pid)) {
        if (!before.contains(id)) {
            out() << "# opened window: " << xdotool({QStringLiteral("getwindowname"), id})
                  << Qt::endl;
            return id;
        }
    }
    return {};
}

// ---------------------------------------------------------------- the preview

// The group every generated patch has.
const QString kBenchGroup = QStringLiteral("Bench");

bool writeJson(const QString &path, const QJsonDocument &document)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(document.toJson(QJsonDocument::Indented)) > 0;
}

// Writes the playlist the preview plays into the project's "Playlists" folder and puts it first
// in the recent playlists list. Empty `given`: one block of a still red picture (ten minutes)
// on the bench group, shown as the displayed group. Otherwise a copy of the given playlist with
// every block of a group moved onto the bench group. Returns the written file, empty on failure.
QString writePreviewPlaylist(const QString &project, const QString &given)
{
    const QDir folder(QFileInfo(project).absolutePath());
    folder.mkpath(QStringLiteral("Playlists"));
    QJsonObject root;
    QString path;
    if (given.isEmpty()) {
        const QString picture = folder.filePath(QStringLiteral("Playlists/red.png"));
        QImage red(640, 480, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        if (!red.save(picture))
            return {};
        const QJsonObject settings{{QStringLiteral("animType"), 16},
                                   {QStringLiteral("animTypeName"), QString()},
                                   {QStringLiteral("imgPath"), picture}};
        const QJsonObject block{
            {QStringLiteral("blockId"), QUuid::createUuid().toString()},
            {QStringLiteral("presetId"), QUuid::createUuid().toString()},
            {QStringLiteral("groupName"), kBenchGroup},
            {QStringLiteral("layerIndex"), 0},
            {QStringLiteral("time"), QJsonObject{{QStringLiteral("durationSec"), 600},
                                                 {QStringLiteral("startSec"), 0},
                                                 {QStringLiteral("trimStartSec"), 0}}},
            {QStringLiteral("executionParams"),
             QJsonObject{{QStringLiteral("baseColor"), QStringLiteral("#ffff0000")},
                         {QStringLiteral("name"), QStringLiteral("Red")},
                         {QStringLiteral("specificSettings"), settings}}}};
        root = QJsonObject{{QStringLiteral("version"), QStringLiteral("1.0")},
                           {QStringLiteral("isFitMode"), false},
                           {QStringLiteral("selectedGroupName"), kBenchGroup},
                           {QStringLiteral("groups"),
                            QJsonArray{QJsonObject{{QStringLiteral("groupName"), kBenchGroup}}}},
                           {QStringLiteral("blocks"), QJsonArray{block}}};
        path = folder.filePath(QStringLiteral("Playlists/Still.hpn"));
    } else {
        QFile file(given);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        root = QJsonDocument::fromJson(file.readAll()).object();
        QJsonArray blocks = root.value(QStringLiteral("blocks")).toArray();
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            QJsonObject block = blocks.at(i).toObject();
            // Audio blocks play for no group.
            if (!block.value(QStringLiteral("groupName")).toString().isEmpty())
                block.insert(QStringLiteral("groupName"), kBenchGroup);
            blocks[i] = block;
        }
        root.insert(QStringLiteral("blocks"), blocks);
        const QString shown = root.value(QStringLiteral("selectedGroupName")).toString();
        if (!shown.isEmpty() && shown != QLatin1String("All Groups"))
            root.insert(QStringLiteral("selectedGroupName"), kBenchGroup);
        path = folder.filePath(QFileInfo(given).fileName());
    }
    if (!writeJson(path, QJsonDocument(root)))
        return {};
    const QString recent = RecentProjectsList::filePath();
    QDir().mkpath(QFileInfo(recent).path());
    const QJsonObject entry{
        {QStringLiteral("lastModified"), QDateTime::currentDateTime().toString(Qt::ISODate)},
        {QStringLiteral("name"), QFileInfo(path).baseName()},
        {QStringLiteral("path"), path}};
    return writeJson(recent, QJsonDocument(QJsonArray{entry})) ? path : QString();
}

// Clicks at a point of a window of the program.
void clickIn(const QString &window, const QPoint &point)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
             QString::number(point.x()), QString::number(point.y())});
    QTest::qWait(300);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// Opens the preview's playlist from the program's playlist editor's list and starts its preview.
bool playPreview(const QString &editor, const EditorClicks &clicks)
{
    if (editor.isEmpty() || clicks.playlistRow.isNull() || clicks.play.isNull())
        return false;
    xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), editor,
             QString::number(clicks.editorSize.width()),
             QString::number(clicks.editorSize.height())});
    QTest::qWait(1000);
    clickIn(editor, clicks.playlistRow);
    QTest::qWait(3000);
    clickIn(editor, clicks.play);
    return true;
}

// The visible main window of process `pid` (an X id), empty when there is none.
QString mainWindowOf(qint64 pid)
{
    for (const QString &id : visibleWindows(pid)) {
        // The live window's title begins alike.
        const QString name = xdotool({QStringLiteral("getwindowname"), id});
        if (name.startsWith(QStringLiteral("Halvora ILO"))
            && !name.endsWith(QStringLiteral("Live Output")))
            return id;
    }
    return {};
}

// Minimises every visible window of process `pid` as a user would (the window manager's
// iconify); true once none of its titled windows is visible any more. (A search by process also
// lists the window manager's own windows, "Openbox" and an untitled one, and the program's native
// child windows are untitled: the titled windows are the program's own top-level ones.)
bool minimiseWindows(qint64 pid)
{
    const auto titledShown = [pid] {
        QStringList titled;
        for (const QString &id : visibleWindows(pid)) {
            const QString name = xdotool({QStringLiteral("getwindowname"), id});
            if (!name.isEmpty() && name != QLatin1String("Openbox"))
                titled << id;
        }
        return titled;
    };
    const QStringList shown = titledShown();
    if (shown.isEmpty())
        return false;
    for (const QString &id : shown)
        xdotool({QStringLiteral("windowminimize"), id});
    QElapsedTimer waiting;
    waiting.start();
    while (!titledShown().isEmpty() && waiting.elapsed() < 10000)
        QTest::qWait(200);
    for (const QString &id : titledShown())
        out() << "# still shown: " << xdotool({QStringLiteral("getwindowname"), id}) << Qt::endl;
    return titledShown().isEmpty();
}

// Opens a window of the running program with a click on a button of its main window (the live
// window's beside the picture, the simulation's). Returns the window that opened (an X id),
// empty when none did.
QString openWindowByButton(qint64 pid, const LogClicks &clicks, const QPoint &button)
{
    QString main;
    QElapsedTimer showing;
    showing.start();
    while ((main = mainWindowOf(pid)).isEmpty() && showing.elapsed() < 60000)
        QTest::qWait(500);
    if (main.isEmpty() || button.isNull())
        return {};
    xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), main,
             QString::number(clicks.windowSize.width()), QString::number(clicks.windowSize.height())});
    QTest::qWait(1000);
    const QStringList before = visibleWindows(pid);
    for (int attempt = 0; attempt < 3; ++attempt) {
        clickIn(main, button);
        QElapsedTimer opening;
        opening.start();
        while (opening.elapsed() < 10000) {
            for (const QString &id : visibleWindows(pid)) {
                if (!before.contains(id) && !xdotool({QStringLiteral("getwindowname"), id}).isEmpty())
                    return id;
            }
            QTest::qWait(300);
        }
    }
    return {};
}

// Opens the Network Log of the running program as a user would (Configuration on the menu bar,
// the keyboard down to "Network Log", Return), clicks its Start button and, with `everyPacket`,
// ticks "Log every data packet". Returns the Network Log's window (an X id), empty when none
// opened.
QString openNetworkLog(qint64 pid, const LogClicks &clicks, bool everyPacket)
{
    QString main;
    QElapsedTimer showing;
    showing.start();
    while ((main = mainWindowOf(pid)).isEmpty() && showing.elapsed() < 60000)
        QTest::qWait(500);
    if (main.isEmpty() || clicks.downs == 0 || clicks.start.isNull())
        return {};
    const auto logWindow = [pid] {
        for (const QString &id : visibleWindows(pid)) {
            if (xdotool({QStringLiteral("getwindowname"), id}) == QLatin1String("Network Log"))
                return id;
        }
        return QString();
    };
    xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), main,
             QString::number(clicks.windowSize.width()), QString::number(clicks.windowSize.height())});
    // Other windows opened before may lie over its menu bar and hold the keyboard.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    QTest::qWait(1000);
    QString log;
    // On a busy machine the menu may open after the keys were sent: tried up to three times.
    for (int attempt = 0; attempt < 3 && log.isEmpty(); ++attempt) {
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        clickIn(main, clicks.menu);
        QTest::qWait(1000 * (attempt + 1));
        for (int i = 0; i < clicks.downs; ++i) {
            xdotool({QStringLiteral("key"), QStringLiteral("Down")});
            QTest::qWait(150);
        }
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QElapsedTimer opening;
        opening.start();
        while ((log = logWindow()).isEmpty() && opening.elapsed() < 10000)
            QTest::qWait(300);
    }
    if (log.isEmpty())
        return {};
    xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), log,
             QString::number(clicks.logSize.width()), QString::number(clicks.logSize.height())});
    QTest::qWait(1000);
    clickIn(log, clicks.start);
    QTest::qWait(1000);
    if (everyPacket) {
        clickIn(log, clicks.logEvery);
        QTest::qWait(500);
    }
    return log;
}

// Drags the fader's handle to 50 and scrolls the transition list to "Crossfade" in the main
// window `id`, brought to the size the moves were found at.
void moveFader(const QString &id, const FaderMoves &moves)
{
    xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), id,
             QString::number(moves.windowSize.width()), QString::number(moves.windowSize.height())});
    QTest::qWait(1000);
    const auto moveTo = [&id](QPoint point) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id,
                 QString::number(point.x()), QString::number(point.y())});
        QTest::qWait(200);
    };
    moveTo(moves.handleAtZero);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(200);
    for (int step = 1; step <= 4; ++step)
        moveTo(moves.handleAtZero + (moves.handleAtHalf - moves.handleAtZero) * step / 4);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(200);
    moveTo(moves.transitionList);
    for (int step = 0; step < moves.transitionSteps; ++step) {
        xdotool({QStringLiteral("click"), QStringLiteral("5")});
        QTest::qWait(200);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The generating window and the program share a private home: nothing of the user's settings
    // is read or written.
    QTemporaryDir home;
    home.setAutoRemove(false); // until the options say whether it is kept
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral(".local/share")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption universesOption(QStringLiteral("universes"), QStringLiteral("Universes."),
                                             QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption groupsOption(
        QStringLiteral("groups"),
        QStringLiteral("Groups, each playing another dear type, the first one fading."),
        QStringLiteral("G"));
    const QCommandLineOption resolutionOption(QStringLiteral("resolution"),
                                              QStringLiteral("Render size."),
                                              QStringLiteral("WxH"), QStringLiteral("640x480"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Window."),
                                           QStringLiteral("S"), QStringLiteral("30"));
    const QCommandLineOption warmupOption(QStringLiteral("warmup"), QStringLiteral("Warm-up."),
                                          QStringLiteral("S"), QStringLiteral("10"));
    const QCommandLineOption minutesOption(QStringLiteral("minutes"),
                                           QStringLiteral("Report once a minute for M minutes."),
                                           QStringLiteral("M"), QStringLiteral("0"));
    const QCommandLineOption playlistOption(QStringLiteral("playlist-editor"),
                                            QStringLiteral("Open the playlist editor first."));
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("Program."),
                                           QStringLiteral("PATH"));
    const QCommandLineOption keepOption(QStringLiteral("keep"), QStringLiteral("Keep the folder."));
    const QCommandLineOption projectOption(
        QStringLiteral("project"),
        QStringLiteral("A project made by an earlier run with --keep (same --universes)."),
        QStringLiteral("FILE"));
    const QCommandLineOption previewOption(
        QStringLiteral("preview"),
        QStringLiteral("Play a playlist in the playlist editor's preview: a still red picture, or "
                       "the playlist given as the argument FILE.hpn."));
    const QCommandLineOption animationOption(
        QStringLiteral("animation"), QStringLiteral("The animation of the one group (Circle)."),
        QStringLiteral("NAME"), QStringLiteral("Circle"));
    const QCommandLineOption loadOption(
        QStringLiteral("load"),
        QStringLiteral("Keep N other processes busy beside the program (stress-ng --cpu N, in a "
                       "session of its own; 0: one per processor) while it is measured."),
        QStringLiteral("N"));
    const QCommandLineOption windowsOption(
        QStringLiteral("windows"),
        QStringLiteral("The program's windows while it is measured: shown, minimised, or both "
                       "(one window shown, then one minimised; needs a window manager)."),
        QStringLiteral("STATE"), QStringLiteral("shown"));
    const QCommandLineOption cpusOption(
        QStringLiteral("cpus"),
        QStringLiteral("Run the program on these processors only (taskset -c LIST), so that its "
                       "painting and its output share them."),
        QStringLiteral("LIST"));
    const QCommandLineOption windowSizeOption(
        QStringLiteral("window-size"),
        QStringLiteral("Bring the program's main window to this size before measuring (its "
                       "carousel and overlay grow with it)."),
        QStringLiteral("WxH"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the display (ffmpeg's x11grab) as the first measured "
                       "window begins."),
        QStringLiteral("FILE.png"));
    const QCommandLineOption liveWindowOption(
        QStringLiteral("live-window"),
        QStringLiteral("Move the scene view into the live window (its button beside the picture) "
                       "in the running program."));
    const QCommandLineOption simulationOption(
        QStringLiteral("simulation"),
        QStringLiteral("Open the simulation window (its button) in the running program."));
    const QCommandLineOption loadSharedOption(
        QStringLiteral("load-shared"),
        QStringLiteral("With --load: stress-ng in the program's own session and on its processors "
                       "(--cpus), as when one terminal starts both."));
    const QCommandLineOption unprivilegedOption(
        QStringLiteral("unprivileged"),
        QStringLiteral("Run the program without the right to raise a thread's priority "
                       "(CAP_SYS_NICE dropped), as a user's program runs."));
    const QCommandLineOption allGroupsOption(
        QStringLiteral("all-groups"),
        QStringLiteral("With --groups and --animation: \"All Groups\" plays the animation too and "
                       "is the group shown."));
    const QCommandLineOption overlayFillOption(
        QStringLiteral("overlay-fill"),
        QStringLiteral("Stretch the shown group's LED overlay over the whole picture (a drag of "
                       "its corner) before the project is saved."));
    const QCommandLineOption networkLogOption(
        QStringLiteral("network-log"),
        QStringLiteral("Open the Network Log in the running program and start it."));
    const QCommandLineOption logEveryOption(
        QStringLiteral("log-every-packet"),
        QStringLiteral("With --network-log: tick \"Log every data packet\"."));
    parser.addOptions({universesOption, groupsOption, resolutionOption, secondsOption, warmupOption,
                       minutesOption, playlistOption, programOption, keepOption, projectOption,
                       previewOption, animationOption, loadOption, windowsOption, cpusOption,
                       windowSizeOption, allGroupsOption, overlayFillOption, networkLogOption,
                       logEveryOption, screenshotOption, liveWindowOption, simulationOption,
                       loadSharedOption, unprivilegedOption});
    parser.addPositionalArgument(QStringLiteral("FILE.hpn"),
                                 QStringLiteral("The playlist --preview plays (optional)."));
    parser.process(app);
    // Removed at the end, also of a run that fails, unless it is to be kept.
    home.setAutoRemove(!parser.isSet(keepOption));
    const int universes = std::clamp(parser.value(universesOption).toInt(), 1, 32768);
    ShowPlan plan;
    plan.universes = universes;
    plan.groups = parser.isSet(groupsOption)
        ? std::clamp(parser.value(groupsOption).toInt(), 1, universes) : 0;
    plan.resolution = parser.value(resolutionOption);
    plan.animation = parser.value(animationOption);
    plan.everyGroup = plan.groups > 0 && parser.isSet(animationOption);
    plan.allGroupsShown = plan.everyGroup && parser.isSet(allGroupsOption);
    plan.overlayFill = parser.isSet(overlayFillOption);
    if (parser.isSet(allGroupsOption) && !plan.everyGroup) {
        out() << "--all-groups takes --groups and --animation" << Qt::endl;
        return 2;
    }
    const QString windowsState = parser.value(windowsOption);
    if (!QStringList{QStringLiteral("shown"), QStringLiteral("minimised"), QStringLiteral("both")}
             .contains(windowsState)) {
        out() << "--windows takes shown, minimised or both" << Qt::endl;
        return 2;
    }
    const double seconds = std::max(1.0, parser.value(secondsOption).toDouble());
    const double warmup = std::max(0.0, parser.value(warmupOption).toDouble());
    const int minutes = std::max(0, parser.value(minutesOption).toInt());
    QString program = parser.value(programOption);
    if (program.isEmpty())
        program = QDir(QCoreApplication::applicationDirPath())
                      .absoluteFilePath(QStringLiteral("../app/halvora-ilo"));
    if (!QFileInfo(program).isExecutable()) {
        out() << "no program at " << program << Qt::endl;
        return 2;
    }

    QElapsedTimer clock;
    clock.start();
    ProgramWindows::prepareApplication();
    PlaylistClicks clicks;
    FaderMoves fader;
    const QString project = parser.isSet(projectOption)
                                ? QFileInfo(parser.value(projectOption)).absoluteFilePath()
                                : makeProject(home.path(), plan, &clicks, &fader);
    if (project.isEmpty())
        return 1;
    if (parser.isSet(projectOption))
        movesOfAFreshWindow(&clicks, &fader);
    const bool networkLog = parser.isSet(networkLogOption);
    const bool liveWindow = parser.isSet(liveWindowOption);
    const bool simulation = parser.isSet(simulationOption);
    const LogClicks logClicks = networkLog || liveWindow || simulation ? toolClicksOfAFreshWindow() : LogClicks{};
    const bool preview = parser.isSet(previewOption);
    const bool editorOpen = preview || parser.isSet(playlistOption);
    EditorClicks editorClicks;
    if (preview) {
        const QString given = parser.positionalArguments().value(0);
        const QString playlist =
            writePreviewPlaylist(project, given.isEmpty() ? QString() : QFileInfo(given).absoluteFilePath());
        if (playlist.isEmpty()) {
            out() << "cannot write the preview's playlist" << Qt::endl;
            return 1;
        }
        out() << "# preview plays " << playlist << Qt::endl;
        editorClicks = editorClicksOfAFreshWindow(&clicks, project, playlist);
    }
    out() << "# project of " << universes << " universes";
    if (plan.groups > 0)
        out() << " in " << plan.groups << " groups";
    if (plan.everyGroup)
        out() << ", every group playing " << plan.animation
              << (plan.allGroupsShown ? ", All Groups shown" : "");
    out() << " made in " << clock.elapsed() / 1000.0 << " s: " << project << Qt::endl;

    WireCounter wire;
    if (!wire.start()) {
        out() << "cannot bind " << kDevice << ":6454" << Qt::endl;
        return 1;
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QDir(home.path()).filePath(QStringLiteral("program.out")));
    // taskset and setpriv run the program in their place (the same process). Without the right
    // to raise a thread's priority (setpriv drops CAP_SYS_NICE) it runs as a user's program does.
    QStringList command{program, project};
    if (parser.isSet(unprivilegedOption) && ::geteuid() == 0)
        command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--bounding-set"),
                              QStringLiteral("-sys_nice"), QStringLiteral("--inh-caps"),
                              QStringLiteral("-sys_nice")} + command;
    if (parser.isSet(cpusOption))
        command = QStringList{QStringLiteral("taskset"), QStringLiteral("-c"),
                              parser.value(cpusOption)} + command;
    child.start(command.first(), command.mid(1));
    if (!child.waitForStarted(10000)) {
        out() << "the program did not start" << Qt::endl;
        return 1;
    }
    const qint64 pid = child.processId();
    clock.restart();
    while (wire.total() == 0 && clock.elapsed() < 600000 && child.state() == QProcess::Running)
        QTest::qWait(100);
    if (wire.total() == 0) {
        out() << "no ArtDmx arrived" << Qt::endl;
        child.kill();
        child.waitForFinished();
        return 1;
    }
    out() << "# first ArtDmx after " << clock.elapsed() / 1000.0 << " s" << Qt::endl;
    // What the figures stand on; each condition not met is one line and ends the run with 1.
    bench::Expectations expect("bench_program");
    if (plan.fading()) {
        QString id;
        QElapsedTimer showing;
        showing.start();
        while ((id = mainWindowOf(pid)).isEmpty() && showing.elapsed() < 60000)
            QTest::qWait(500);
        QTest::qWait(2000);
        if (expect.require(!id.isEmpty(), QStringLiteral("no main window to set the fader in")))
            moveFader(id, fader);
    }
    if (editorOpen) {
        QTest::qWait(3000);
        const QString editor = openPlaylistEditor(pid, clicks);
        if (expect.require(!editor.isEmpty(), QStringLiteral("the playlist editor did not open"))
            && preview)
            expect.require(playPreview(editor, editorClicks),
                           QStringLiteral("the preview was not started (no playlist row or play "
                                          "button to click)"));
    }
    // The tool windows, opened in a main window of the size their clicks were found at.
    for (const auto &[wanted, button, name] :
         {std::make_tuple(simulation, logClicks.simulation, QStringLiteral("simulation")),
          std::make_tuple(liveWindow, logClicks.liveWindow, QStringLiteral("live window"))}) {
        if (!wanted)
            continue;
        const QString opened = openWindowByButton(pid, logClicks, button);
        if (expect.require(!opened.isEmpty(), QStringLiteral("the %1 did not open").arg(name)))
            out() << "# " << name << " shown: "
                  << xdotool({QStringLiteral("getwindowgeometry"), opened})
                         .split(QLatin1Char('\n')).value(2).trimmed() << Qt::endl;
    }
    if (networkLog) {
        const QString log = openNetworkLog(pid, logClicks, parser.isSet(logEveryOption));
        expect.require(!log.isEmpty(), QStringLiteral("the Network Log did not open"));
        if (!log.isEmpty())
            out() << "# Network Log shown and started"
                  << (parser.isSet(logEveryOption) ? ", every data packet logged" : "") << Qt::endl;
    }
    if (parser.isSet(windowSizeOption)) {
        const QStringList wh = parser.value(windowSizeOption).split(QLatin1Char('x'));
        QString id;
        QElapsedTimer showing;
        showing.start();
        while ((id = mainWindowOf(pid)).isEmpty() && showing.elapsed() < 60000)
            QTest::qWait(500);
        if (expect.require(!id.isEmpty() && wh.size() == 2,
                           QStringLiteral("no main window to bring to %1")
                               .arg(parser.value(windowSizeOption)))) {
            xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), id, wh.value(0),
                     wh.value(1)});
            out() << "# main window " << xdotool({QStringLiteral("getwindowgeometry"), id})
                         .split(QLatin1Char('\n')).value(2).trimmed()
                  << Qt::endl;
        }
    }
    // The busy computer: other processes on every processor, in a session of their own as
    // another user's work would be (the kernel shares the processors between sessions first);
    // with --load-shared in the program's own session and on its processors (--cpus), as when one
    // terminal or script starts both, so that each of its threads weighs as much as a worker.
    QProcess load;
    const bool loadShared = parser.isSet(loadSharedOption);
    if (parser.isSet(loadOption)) {
        int workers = parser.value(loadOption).toInt();
        if (workers <= 0)
            workers = int(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
        load.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        load.setStandardOutputFile(QProcess::nullDevice());
        const QStringList stress{QStringLiteral("stress-ng"), QStringLiteral("--cpu"),
                                 QString::number(workers), QStringLiteral("--quiet")};
        if (!loadShared)
            load.start(QStringLiteral("setsid"), stress);
        else if (parser.isSet(cpusOption))
            load.start(QStringLiteral("taskset"),
                       QStringList{QStringLiteral("-c"), parser.value(cpusOption)} + stress);
        else
            load.start(stress.first(), stress.mid(1));
        if (!expect.require(load.waitForStarted(10000),
                            QStringLiteral("stress-ng could not be started (install stress-ng)")))
            return expect.status();
        QTest::qWait(1000);
        expect.require(load.state() == QProcess::Running,
                       QStringLiteral("stress-ng ended at once (is it installed?)"));
        out() << "# load: stress-ng --cpu " << workers
              << (loadShared ? ", in the program's session and on its processors" : "") << Qt::endl;
    }
    const auto stopLoad = [&load] {
        if (load.state() == QProcess::NotRunning)
            return;
        // setsid and taskset run stress-ng in their place (same process), whose workers end
        // with it.
        load.terminate();
        if (!load.waitForFinished(10000)) {
            load.kill();
            load.waitForFinished(10000);
        }
    };
    if (windowsState == QLatin1String("minimised"))
        expect.require(minimiseWindows(pid), QStringLiteral("the program's windows were not minimised (run under a window manager)"));
    QTest::qWait(int(warmup * 1000));
    // What must reach the wire: the live show, or the preview's frames; the editor alone holds
    // the live output, so it sends nothing.
    const bool sends = preview || !editorOpen;

    if (parser.isSet(screenshotOption)) {
        QProcess grab;
        const QSize screen = QGuiApplication::primaryScreen()->size();
        grab.start(QStringLiteral("ffmpeg"),
                   {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                    QStringLiteral("-f"), QStringLiteral("x11grab"), QStringLiteral("-video_size"),
                    QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()),
                    QStringLiteral("-i"), qEnvironmentVariable("DISPLAY"),
                    QStringLiteral("-frames:v"), QStringLiteral("1"),
                    parser.value(screenshotOption)});
        expect.require(grab.waitForFinished(30000) && grab.exitCode() == 0,
                       QStringLiteral("no picture of the display (ffmpeg)"));
    }
    const auto window = [&](double length) {
        const auto countsBefore = wire.counts();
        wire.resetLargest();
        const auto timesBefore = threadTimes(pid);
        QElapsedTimer elapsed;
        elapsed.start();
        QTest::qWait(int(length * 1000));
        const auto timesAfter = threadTimes(pid);
        const auto countsAfter = wire.counts();
        const double wall = elapsed.nsecsElapsed() / 1e9;
        return std::make_tuple(timesBefore, timesAfter, countsBefore, countsAfter, wall);
    };

    if (minutes > 0) {
        out() << "minute\tVmRSS MiB\tframes/s (median)\tprocess % of a core\n";
        out() << "0\t" << QString::number(statusMiB(pid, "VmRSS"), 'f', 1) << Qt::endl;
        for (int m = 1; m <= minutes; ++m) {
            const auto [tb, ta, cb, ca, wall] = window(60.0);
            double total = 0.0;
            for (const auto &[tid, times] : ta) {
                const auto it = tb.find(tid);
                total += times.seconds - (it != tb.end() ? it->second.seconds : 0.0);
            }
            const WireRate rate = wireRate(cb, ca, universes, wall);
            out() << m << '\t' << QString::number(statusMiB(pid, "VmRSS"), 'f', 1) << '\t'
                  << QString::number(rate.median, 'f', 1) << '\t'
                  << QString::number(total / wall * 100.0, 'f', 1) << Qt::endl;
            if (sends)
                expect.require(rate.universes == universes,
                               QStringLiteral("minute %1: %2 of %3 universes on the wire")
                                   .arg(m).arg(rate.universes).arg(universes));
        }
    } else {
        // One measured window, its table and what it must show; the wire's median rate.
        const auto measure = [&](const QString &state) {
            if (!state.isEmpty())
                out() << "# windows " << state << Qt::endl;
            const auto [tb, ta, cb, ca, wall] = window(seconds);
            const WireRate rate = wireRate(cb, ca, universes, wall);
            out() << "# " << universes << " universes, ";
            if (plan.groups > 0)
                out() << plan.groups << " groups, ";
            out() << QString::number(wall, 'f', 1) << " s window\n";
            out() << "thread\t% of a core\tthreads\tms/s waiting for a processor\tsleeps/s\n";
            printWindow(pid, tb, ta, wall);
            out() << "VmRSS MiB\t" << QString::number(statusMiB(pid, "VmRSS"), 'f', 1)
                  << "\nVmHWM MiB\t" << QString::number(statusMiB(pid, "VmHWM"), 'f', 1)
                  << "\nframes/s per universe min/median/max\t" << QString::number(rate.min, 'f', 1)
                  << " / " << QString::number(rate.median, 'f', 1) << " / "
                  << QString::number(rate.max, 'f', 1) << "\nuniverses on the wire\t" << rate.universes
                  << " of " << universes << Qt::endl;
            // With the fader at 50 every group but the shown one cross-fades towards its empty right
            // side: half of the left picture under a half-opaque black, so no channel above 85 there
            // (255 with the fader at 0).
            out() << "largest channel value of each universe in the window\t";
            for (int u = 0; u < std::min(universes, 16); ++u)
                out() << (u ? " " : "") << wire.largest(u);
            out() << Qt::endl;
            if (sends) {
                expect.require(rate.universes == universes && rate.min > 0,
                               QStringLiteral("%1 of %2 universes on the wire in the window")
                                   .arg(rate.universes).arg(universes));
                // The still red picture of the preview reaches the wire at full red; any show puts
                // some light on the shown group's first universe.
                const int wantedLargest = preview && parser.positionalArguments().isEmpty() ? 255 : 1;
                expect.require(wire.largest(0) >= wantedLargest,
                               QStringLiteral("largest channel value on universe 0: %1, wanted at "
                                              "least %2")
                                   .arg(wire.largest(0)).arg(wantedLargest));
            } else {
                // The live output holds while the editor is shown and nothing is previewed.
                out() << "# the live output holds while the playlist editor is shown" << Qt::endl;
            }
            return rate.median;
        };
        if (windowsState == QLatin1String("both")) {
            const double shown = measure(QStringLiteral("shown"));
            const bool minimised = expect.require(
                minimiseWindows(pid),
                QStringLiteral("the program's windows were not minimised (run under a window "
                               "manager)"));
            QTest::qWait(int(warmup * 1000));
            const double hidden = minimised ? measure(QStringLiteral("minimised")) : 0.0;
            out() << "wire frames/s median, windows shown / minimised\t"
                  << QString::number(shown, 'f', 1) << " / " << QString::number(hidden, 'f', 1)
                  << Qt::endl;
        } else {
            measure(windowsState == QLatin1String("shown") ? QString() : windowsState);
        }
    }
    stopLoad();
    expect.require(child.state() == QProcess::Running,
                   QStringLiteral("the program ended during the measured window"));

    child.terminate();
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished();
    }
    if (parser.isSet(keepOption))
        out() << "# kept " << home.path() << Qt::endl;
    return expect.status();
}
