#include "playlistwindow.h"

#include "effectpanel.h"
#include "monitorviewport.h"
#include "previewgraphicsview.h"
#include "previewsceneitem.h"
#include "sidepanels.h"
#include "timelineruler.h"
#include "ui_playlistwindow.h"

#include "engine/frameedit/frameprocessor.h"
#include "forms/placement.h"
#include "forms/showinfront.h"
#include "live/groupsceneitem.h"
#include "platform/framememory.h"

#include <QCloseEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHideEvent>
#include <QOpenGLWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const char *const unclickedStyle =
    "QLabel { background-color: rgb(60, 60, 60); color: white; border: 2px solid rgba(150, 150, "
    "150, 150); border-radius: 3px; }";
const char *const unclickedButtonStyle =
    "QPushButton { background-color: rgb(60, 60, 60); color: white; border: 2px solid rgba(150, "
    "150, 150, 150); border-radius: 3px; }";
const char *const clickedStyle =
    "QLabel { background-color: rgba(240, 130, 32, 250); color: white; border: 2px solid "
    "rgba(240, 130, 32, 200); border-radius: 5px; }";

} // namespace

double degToRad(double d) { return 3.141592653589793 * d / 180.0; }
double radToDeg(double r) { return 180.0 * r / 3.141592653589793; }

PlaylistWindow::PlaylistWindow(Core *core, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::PlaylistWindow), core(core)
{
    Q_UNUSED(unclickedStyle);
    Q_UNUSED(unclickedButtonStyle);
    Q_UNUSED(clickedStyle);
    // A window of its own even with a parent: the owner keeps it for its whole life.
    setWindowFlags(windowFlags() | Qt::Window);
    ui->setupUi(this);

    frameProcessor = new ilo::FrameProcessor(this);

    // Follows a layout item while the user moves it; it runs only while the editor is shown.
    interactionTimer = new QTimer(this);
    interactionTimer->setObjectName(QStringLiteral("interactionRefreshTimer"));
    interactionTimer->setInterval(33);
    connect(interactionTimer, &QTimer::timeout, this, &PlaylistWindow::interactionRefreshTick);

    // Follows the library: a preset edited elsewhere gets a new thumbnail while the editor shows.
    thumbnailWatch = new QTimer(this);
    thumbnailWatch->setObjectName(QStringLiteral("thumbnailWatch"));
    thumbnailWatch->setInterval(500);
    connect(thumbnailWatch, &QTimer::timeout, this, &PlaylistWindow::refreshOutdatedThumbnails);

    // A block's file that goes away or comes back while the editor shows a still preview is
    // seen within a second, on the monitor and on the outputs (a playing preview looks itself).
    mediaWatch = new QTimer(this);
    mediaWatch->setObjectName(QStringLiteral("mediaWatch"));
    mediaWatch->setInterval(1000);
    connect(mediaWatch, &QTimer::timeout, this, [this] {
        if (!isPlaying() && checkPreviewMedia(false))
            refreshStillAfterLayoutMove();
    });

    setupTimelineSystem();
    on_btn_Loop_clicked(false);

    previewScene = new QGraphicsScene(this);
    previewView = new PreviewGraphicsView(this);
    previewView->setObjectName(QStringLiteral("previewView"));
    previewView->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    previewView->setScene(previewScene);
    previewView->setStyleSheet(QStringLiteral(
        "\nQGraphicsView {\nborder: 1px solid rgba(150,150,150,150);\nborder-radius: 1px;\n}\n"));
    previewView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewView->setRenderHint(QPainter::Antialiasing);
    previewView->setBackgroundBrush(QBrush(Qt::black));
    connect(previewView, &PreviewGraphicsView::viewResized, this,
            &PlaylistWindow::onPreviewResized);
    setupMonitorItem();
    // The monitor starts below the group's "Displayed Group" row, which it would hide.
    auto *monitorLayout = new QVBoxLayout;
    const int monitorTop =
        std::max(ui->label_27->geometry().bottom(), ui->cbox_Groups->geometry().bottom()) + 5;
    monitorLayout->setContentsMargins(5, monitorTop, 5, 5);
    monitorLayout->addWidget(previewView);
    ui->grpBox_Scenes->setLayout(monitorLayout);

    setupScreenLayerItem();

    previewWindow = nullptr;
    previewDockLayout = nullptr;
    previewDetached = false;
    connect(ui->btn_expandScene, &QPushButton::clicked, this,
            &PlaylistWindow::onTogglePreviewWindow);

    if (core) {
        for (const Core::Group &group : core->groups)
            if (group.previewItem) {
                group.previewItem->setZValue(1);
                previewScene->addItem(group.previewItem);
            }
    }

    ui->tab_AnimProfile->clear();
    // The panels are made as pages of the tab widget's stack, where they stay, so each is styled
    // once in its place (a window moved into the tabs would be styled again).
    QWidget *tabPages = ui->tab_AnimProfile->findChild<QStackedWidget *>(
        QStringLiteral("qt_tabwidget_stackedwidget"), Qt::FindDirectChildrenOnly);
    if (!tabPages)
        tabPages = ui->tab_AnimProfile;
    enhancementPanel = new EnhancementWindow(tabPages, ilo::forms::Placement::Page);
    frameEditPanel = new FrameEditWindow(tabPages, ilo::forms::Placement::Page);
    whiteChannelPanel = new WhiteChannelWindow(tabPages, ilo::forms::Placement::Page);
    connect(enhancementPanel, &EnhancementWindow::parameterChanged, this,
            &PlaylistWindow::onEnhancementParamsChanged);
    connect(frameEditPanel, &FrameEditWindow::parameterChanged, this,
            &PlaylistWindow::onFrameEditParamsChanged);
    connect(whiteChannelPanel, &WhiteChannelWindow::parameterChanged, this,
            &PlaylistWindow::onWhiteChannelParamsChanged);
    ui->tab_AnimProfile->addTab(enhancementPanel, tr("Enhancement"));
    ui->tab_AnimProfile->addTab(whiteChannelPanel, tr("White Ch. Conf."));
    ui->tab_AnimProfile->addTab(frameEditPanel, tr("Frame Edit"));

    effectPanel = new EffectPanel(tabPages);
    ui->tab_AnimProfile->addTab(effectPanel, tr("Effect"));
    connect(effectPanel, &EffectPanel::removeEffectRequested, this, [this](int kind) {
        if (selectedBlockId.isNull())
            return;
        removeBlockEffect(selectedBlockId, kind == 0 ? 0 : kind == 1 ? 1 : 2);
    });

    setupAnimationPanel();
    setupPlaylistMenuBar();
    captureBaseLayout();
    capturePanelBaseLayout();
    setupPreviewGsiTracking();
}

PlaylistWindow::~PlaylistWindow()
{
    // Layout items belong to their groups, not to the monitor scene.
    if (previewScene)
        for (QGraphicsItem *item : previewScene->items())
            if (!item->parentItem() && core) {
                for (const Core::Group &group : core->groups)
                    if (group.previewItem == item)
                        previewScene->removeItem(item);
            }
    delete ui;
}

void PlaylistWindow::Show()
{
    if (core)
        core->playlistEditorVisible.store(true);
    ensureMonitorViewport();
    refreshOutdatedThumbnails();
    thumbnailWatch->start();
    // A minimised editor comes back in front: show() alone would leave it minimised while the
    // outputs already followed its preview, and the live picture would stop behind it.
    ilo::forms::showInFront(this);
}

void PlaylistWindow::ensureMonitorViewport()
{
    if (!previewView || monitorViewportChosen)
        return;
    monitorViewportChosen = true;
    if (ilo::monitor::usesOpenGL())
        previewView->setViewport(new QOpenGLWidget);
}

void PlaylistWindow::hideEvent(QHideEvent *event)
{
    if (core)
        core->playlistEditorVisible.store(false);
    emit previewHandOverWithdrawn();
    interactionTimer->stop();
    thumbnailWatch->stop();
    mediaWatch->stop();
    // The editor's previews and canvases of this visit are gone.
    editedPictures.clear();
    ilo::platform::releaseFreedMemorySoon();
    QMainWindow::hideEvent(event);
}

void PlaylistWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A monitor that was minimised missed the pictures of that time.
    if (event->type() == QEvent::WindowStateChange)
        repaintMonitor();
}

void PlaylistWindow::closeEditor()
{
    if (core)
        core->playlistEditorVisible.store(false);
    hide();
}

void PlaylistWindow::interactionRefreshTick()
{
    if (!previewScene || (core && !core->playlistEditorVisible.load()))
        return;
    const QString shown = shownGroupName();
    if (shown.isEmpty() || shown == QLatin1String("All Groups") || !core)
        return;
    // The monitor does no automatic updates: follow a layout item while the user moves it.
    for (const Core::Group &group : core->groups) {
        if (group.name != shown || !group.previewItem)
            continue;
        if (group.previewItem->type() == GroupSceneItem::Type
            && static_cast<GroupSceneItem *>(group.previewItem)->isBeingInteractedWith()) {
            previewScene->update();
            refreshStillAfterLayoutMove();
            repaintMonitor();
        }
        return;
    }
}

QString PlaylistWindow::shownGroupName() const
{
    // The first entry stands for every group; its text is translated, its name is not.
    const int index = ui->cbox_Groups->currentIndex();
    if (index < 0)
        return QString();
    if (index == 0)
        return QStringLiteral("All Groups");
    return ui->cbox_Groups->itemText(index);
}

int PlaylistWindow::groupFilterIndex(const QString &name) const
{
    if (name == QLatin1String("All Groups"))
        return ui->cbox_Groups->count() > 0 ? 0 : -1;
    for (int i = 1; i < ui->cbox_Groups->count(); ++i)
        if (ui->cbox_Groups->itemText(i) == name)
            return i;
    return -1;
}

void PlaylistWindow::updateUIGroupCombobox()
{
    // The group shown under "Displayed Group" stays shown while the patch still has it: it is
    // the one the preview hands to the outputs.
    const QString shownBefore = shownGroupName();
    // The target combo keeps its group too; refilling it is no choice of the user's, so no
    // block is moved to another group by it.
    const int targetBefore = ui->cbox_currAnimationTargetGroup->currentIndex() < 0
                                 ? -1
                                 : ui->cbox_currAnimationTargetGroup->currentData().toInt();
    {
        const QSignalBlocker block(ui->cbox_Groups);
        const QSignalBlocker blockTarget(ui->cbox_currAnimationTargetGroup);
        ui->cbox_currAnimationTargetGroup->clear();
        ui->cbox_Groups->clear();
        ui->cbox_Groups->addItem(tr("All Groups"));
        if (core) {
            for (int i = 0; i < core->groups.size(); ++i) {
                const Core::Group &group = core->groups.at(i);
                if (group.isAllGroups) {
                    if (group.previewItem)
                        group.previewItem->hide();
                    continue;
                }
                ui->cbox_currAnimationTargetGroup->addItem(group.name, i);
                ui->cbox_Groups->addItem(group.name);
                if (group.previewItem) {
                    if (group.previewItem->scene() != previewScene) {
                        group.previewItem->setZValue(1);
                        previewScene->addItem(group.previewItem);
                    }
                    group.previewItem->hide();
                }
            }
        }
        QComboBox *target = ui->cbox_currAnimationTargetGroup;
        const int kept = targetBefore >= 0 ? target->findData(targetBefore) : -1;
        if (kept >= 0)
            target->setCurrentIndex(kept);
    }
    if (previewItem)
        previewItem->setGroupOrder(playlistGroupNames());
    const int kept = shownBefore == QLatin1String("All Groups") || shownBefore.isEmpty()
                         ? -1
                         : groupFilterIndex(shownBefore);
    if (kept > 0) {
        // Its layout item never left the monitor's frame: nothing to remap.
        {
            const QSignalBlocker block(ui->cbox_Groups);
            ui->cbox_Groups->setCurrentIndex(kept);
        }
        ui->cbox_Groups->setProperty("lastSelectedGroup", shownBefore);
        if (previewItem)
            previewItem->setFilterGroup(shownBefore);
        applyPreviewGsiNorms();
    } else {
        ui->cbox_Groups->setProperty("lastSelectedGroup", QString());
        ui->cbox_Groups->setCurrentIndex(-1);
        ui->cbox_Groups->setCurrentIndex(0);
        if (previewItem)
            previewItem->setFilterGroup(QStringLiteral("All Groups"));
    }
    if (timelineRuler)
        renderActiveBlocksAtTime(timelineRuler->getCursorPos());
    syncPreviewGsiState();
    if (isVisible())
        QTimer::singleShot(0, this, [this] { fitPreviewGsisIntoFrames(); });
}

void PlaylistWindow::onTogglePreviewWindow()
{
    if (previewDetached) {
        if (!previewWindow || !previewDockLayout)
            return;
        previewView->setParent(ui->grpBox_Scenes);
        previewWindow->centralWidget()->layout()->removeWidget(previewView);
        previewWindow->hide();
        previewDockLayout->addWidget(previewView);
        previewView->show();
        previewDetached = false;
        ui->btn_expandScene->setIcon(QIcon(QStringLiteral(":/icons/full-screen.png")));
    } else {
        previewDockLayout = ui->grpBox_Scenes->layout();
        if (!previewDockLayout)
            return;
        if (!previewWindow) {
            previewWindow = new QMainWindow(this);
            previewWindow->setWindowFlags(previewWindow->windowFlags() | Qt::Window);
            previewWindow->setObjectName(QStringLiteral("playlistPreviewWindow"));
            previewWindow->setWindowTitle(tr("Playlist Preview"));
            previewWindow->resize(800, 600);
            auto *central = new QWidget(previewWindow);
            auto *layout = new QVBoxLayout(central);
            layout->setContentsMargins(0, 0, 0, 0);
            previewWindow->setCentralWidget(central);
            previewWindow->installEventFilter(this);
        }
        previewDockLayout->removeWidget(previewView);
        previewView->setParent(previewWindow->centralWidget());
        previewWindow->centralWidget()->layout()->addWidget(previewView);
        previewView->show();
        previewWindow->show();
        previewWindow->activateWindow();
        previewDetached = true;
        ui->btn_expandScene->setIcon(QIcon(QStringLiteral(":/icons/no-full-screen.png")));
    }
    QTimer::singleShot(50, this, [this] {
        if (previewView && previewView->viewport()) {
            onPreviewResized(previewView->viewport()->size());
            previewScene->update();
            repaintMonitor();
        }
    });
}

bool PlaylistWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == previewWindow && event->type() == QEvent::Close && previewDetached) {
        event->ignore();
        onTogglePreviewWindow();
        return true;
    }
    if (watched == previewWindow && event->type() == QEvent::WindowStateChange)
        repaintMonitor();
    return QMainWindow::eventFilter(watched, event);
}

void PlaylistWindow::onPreviewResized(const QSize &newSize)
{
    placePreviewNotice();
    if (!previewScene || !previewItem || newSize.width() <= 9 || newSize.height() <= 9)
        return;
    remapLayoutItemsForSize(newSize);
    updateScreenLayerOverlay();
    refreshAnimationGrid();
}

#include "moc_playlistwindow.cpp"
