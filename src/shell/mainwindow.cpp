#include "mainwindow.h"

#include "forms/backwithmainwindow.h"
#include "forms/keyboardrules.h"
#include "ui_mainwindow.h"

#include "animation/periodinspector/periodinspectorwindow.h"
#include "artnet/artnetrecordrequest.h"
#include "artnet/artnetrecordwindow.h"
#include "engine/render/framerendererthread.h"
#include "engine/render/outputhold.h"
#include "live/latestframehandover.h"
#include "live/livepicturerate.h"
#include "live/groupsceneitem.h"
#include "live/facedirectionbutton.h"
#include "live/livewindow.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/speedwindow.h"
#include "packetlog/packetjournal.h"
#include "platform/processend.h"
#include "shell/artnetcomponents.h"
#include "shell/audioreactioncomponents.h"
#include "simulation/feed/simulationfeed.h"
#include "shell/windows/aboutwindow.h"
#include "shell/windows/feedbackwindow.h"
#include "simulation/abstractsimulationwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/ownfilewrites.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QApplication>
#include <QStatusBar>
#include <QTimer>
#include <QLabel>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    installFontSubstitutes();
    ui = new Ui::MainWindow;
    ui->setupUi(this);
    // Live control keeps the focus where Qt puts it: its first inputs drive the output.
    ilo::forms::leaveFocusAsShown(this);
    // Its windows minimised while it was away come back with it.
    new ilo::forms::BackWithMainWindow(this);
    setupMenus();
    // A file of the program's own that cannot be written is told on the status line of the
    // window the user works in.
    ilo::ownfiles::forgetTold();
    ilo::ownfiles::setTeller([this](const QString &text) { tellOnFrontStatusLine(text); });
    // The form's second tab only shows how group tabs look; groups bring their own tabs.
    ui->tabWidget->removeTab(1);

    initializeComponents();
    initializeFaceButtons();

    m_packetJournal = std::make_unique<PacketLog::PacketJournal>();
    m_core.packetJournal = m_packetJournal.get();
    m_artNet->start();
    // The loopback analyser feeds Core's audio levels for the whole run (they stay 0 without a
    // sound server).
    m_audioReaction = new AudioReactionComponents(m_core, this);
    m_audioReaction->start();
    initializeOsc();
    initializePatchEditor();
    initializeSimulation();
    initialize3DView();
    initializeAutoShift();
    initializeAutoStartCopy();
    disableEntriesOfLaterWindows();
    restoreWindowGeometryFromLastRun();
}

void MainWindow::setupMenus()
{
    m_optionsAction = new QAction(tr("Options"), this);
    m_optionsAction->setObjectName(QStringLiteral("actionOptions"));
    ui->menuFile->insertAction(ui->actionExit, m_optionsAction);
    ui->menuFile->insertSeparator(ui->actionExit);

    m_toolsMenu = new QMenu(tr("Tools"), ui->menubar);
    m_toolsMenu->setObjectName(QStringLiteral("menuTools"));
    ui->menubar->insertMenu(ui->menuHelp->menuAction(), m_toolsMenu);
    m_periodPlannerAction = m_toolsMenu->addAction(tr("Period Planner"));
    m_periodPlannerAction->setObjectName(QStringLiteral("actionPeriodPlanner"));
    connect(m_periodPlannerAction, &QAction::triggered, this, &MainWindow::openPeriodPlanner);
    QMenu *languages = m_toolsMenu->addMenu(tr("Languages"));
    languages->setObjectName(QStringLiteral("menuLanguages"));
    initializeShellWindows(languages);
}

void MainWindow::initializeComponents()
{
    m_core.loadAnimationPeriods();

    m_carousel = new SceneCarouselView(this);
    m_carousel->setSceneExpandState(true, false);

    m_sceneButtons = new SceneButtonContainer(ui->scrArea_Scene, this);
    connect(m_sceneButtons, &SceneButtonContainer::sceneButtonClicked, this,
            &MainWindow::onSceneButtonClicked);
    connect(m_sceneButtons, &SceneButtonContainer::sceneButtonDoubleClicked, this,
            &MainWindow::onSceneButtonDoubleClicked);
    connect(m_carousel, &SceneCarouselView::UpdateSelectedScene, this,
            &MainWindow::onUpdateSelectedSceneParam);
    connect(m_carousel, &SceneCarouselView::UpdateSelectedScene, this,
            &MainWindow::syncSceneButtonsWithCarousel);
    connect(m_carousel, &SceneCarouselView::updateButtonIcon, this,
            &MainWindow::onUpdateButtonState);
    connect(m_carousel, &SceneCarouselView::interactionRequired, this,
            &MainWindow::onSceneInteractionRequired);
    connect(m_carousel, &SceneCarouselView::expandStateChanged, this,
            &MainWindow::updateCoreExpandState);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this,
            &MainWindow::onGroupTabWidgetChanged, Qt::UniqueConnection);
    setupAnimationTabs();

    // Created here, started when a scene side first plays a preset.
    m_renderThread = new FrameRendererThread(&m_core, this);
    m_outputHold = new ilo::OutputHold(m_renderThread, &m_core.outputGate, this);
    // A running recording ends, saying which command holds the output, before it is held.
    m_outputHold->setBeforeHold([this](const QString &command) {
        ilo::artnetrecord::endForHeldOutput(m_core, command);
    });
    // The carousel shows the newest picture only: pictures wait in the hand-over, never as a
    // backlog of queued signals when the GUI thread falls behind.
    m_frameHandOver = new LatestFrameHandOver(this);
    connect(m_renderThread, &FrameRendererThread::frameReady, m_frameHandOver,
            &LatestFrameHandOver::offer, Qt::DirectConnection);
    connect(m_frameHandOver, &LatestFrameHandOver::frameArrived, m_carousel,
            &SceneCarouselView::setCurrentDisplaysFrame, Qt::UniqueConnection);
    // The output first: while it falls behind, or the GUI thread cannot keep up with its
    // pictures, the hand-overs show fewer of them.
    new LivePictureRate([thread = m_renderThread] { return thread->outputPace().reading(); },
                        [this] { return m_core.targetFPS.load(); }, this);
    connect(m_renderThread, &FrameRendererThread::UpdateFadeBarValue, this,
            &MainWindow::onUpdateFadeBarValue);
    // A closing that gave up waiting for an earlier run does not speak for this one.
    connect(m_renderThread, &QThread::started, this, [this] { m_renderStopGaveUp = false; });
    connect(m_renderThread, &QThread::finished, this, &MainWindow::onRenderThreadEnded);
    initializeMediaActions();

    addMultipleScenes(kInitialSceneTiles);
    createRootAnimationPresets();

    setupPanels();
    initializeColorPanels();
    displayAnimationButtons();
    setupScreenCaptureUi();

    m_liveWindow = new LiveWindow(nullptr);
    m_liveWindow->setCarousel(m_carousel);
    connect(m_liveWindow, &LiveWindow::windowClosed, this, &MainWindow::onToggleLiveWindow);
    m_carousel->viewport()->installEventFilter(this);

    m_artNet = new ArtNetComponents(m_core, this);
    m_artNet->setOutputHold(m_outputHold);
    // A recording takes what the wire carries: the output runs while it does.
    connect(m_artNet->recordWindow(), &ArtNetRecordWindow::recordingStarted, this,
            &MainWindow::startOrStopRenderThread);

    fillResolutionChoices();

    // The playlist editor's Add Source of a preset file loads it as File > Open Animation does.
    m_core.presetFileLoader = [this](const QString &path) {
        const QUuid id = loadPresetFromFile(path);
        if (!id.isNull())
            displayAnimationButtons();
        return id;
    };
}

void MainWindow::disableEntriesOfLaterWindows()
{
    // Windows and actions that arrive with later work: present, but not offered yet. File >
    // Project Manager is offered once the welcome window installs its hook.
    const QList<QAction *> later = {
        ui->actionProject_Manager,
    };
    for (QAction *action : later)
        action->setEnabled(false);

    const QList<QWidget *> laterWidgets = {
    };
    for (QWidget *widget : laterWidgets)
        widget->setEnabled(false);
}

void MainWindow::openPeriodPlanner()
{
    auto *inspector = new PeriodInspectorWindow(&m_core, this);
    inspector->setAttribute(Qt::WA_DeleteOnClose);
    inspector->show();
}

void MainWindow::on_actionArt_Net_Configuration_triggered()
{
    m_artNet->showAdaptorWindow();
}

void MainWindow::on_actionDevice_Manager_triggered()
{
    m_artNet->showDeviceManager();
}

void MainWindow::stopOwnedThreads()
{
    if (!m_renderThread)
        return;
    // Closing waited for it already when it gave up: no second wait.
    const bool ended = m_renderStopGaveUp
                           ? !m_renderThread->isRunning()
                           : m_renderThread->stopAndWait(RendererPauseGuard::kDefaultTimeoutMs);
    if (ended)
        return;
    // Everything torn down below is read by the loop, and its thread object must not go while
    // it runs: the process ends here instead, once what the teardown writes is written.
    writeFilesOfTheTeardown();
    ilo::platform::endProcessNow(QStringLiteral(
        "MainWindow: the render thread did not stop; the program ends without waiting for it."));
}

void MainWindow::writeFilesOfTheTeardown()
{
    // A per-group recording's headers get the frames their files hold.
    if (m_artNet && m_artNet->recordWindow())
        m_artNet->recordWindow()->finishForProgramEnd();
    // The simulation's fixture state that waits for its save.
    if (m_simulationWindow)
        m_simulationWindow->writePendingFiles();
}

void MainWindow::tellOnFrontStatusLine(const QString &text)
{
    // The program's window the user works in: the active one (the welcome window, the patch
    // editor, the playlist editor), not a small window it opened; else the patch editor while
    // it stands in for this one, else this one.
    QMainWindow *front = qobject_cast<QMainWindow *>(QApplication::activeWindow());
    if (front && (!front->isVisible() || (front->parentWidget() && front->parentWidget() != this)))
        front = nullptr;
    if (!front && m_patchWindow && m_patchWindow->isVisible() && !isVisible())
        front = m_patchWindow;
    if (!front && isVisible())
        front = this;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (front)
            break;
        if (window->isVisible())
            front = qobject_cast<QMainWindow *>(window);
    }
    if (!front)
        return;
    // A line of its own beside the passing messages, so the next one ("Project saved") does not
    // take its place; it goes after a while.
    QStatusBar *bar = front->statusBar();
    auto *notice = bar->findChild<QLabel *>(QStringLiteral("ownFilesNotice"));
    if (!notice) {
        notice = new QLabel(bar);
        notice->setObjectName(QStringLiteral("ownFilesNotice"));
        notice->setStyleSheet(QStringLiteral(
            "background: transparent; color: rgb(255, 90, 70); font-weight: bold;"));
        notice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        notice->setMinimumWidth(0);
        bar->addPermanentWidget(notice, 1);
        auto *expiry = new QTimer(notice);
        expiry->setObjectName(QStringLiteral("ownFilesNoticeExpiry"));
        expiry->setSingleShot(true);
        connect(expiry, &QTimer::timeout, notice, &QWidget::hide);
    }
    notice->setText(text);
    notice->setToolTip(text);
    notice->show();
    if (auto *expiry = notice->findChild<QTimer *>(QStringLiteral("ownFilesNoticeExpiry")))
        expiry->start(kOwnFileNoticeMs);
}

MainWindow::~MainWindow()
{
    ilo::ownfiles::setTeller({});
    // Colours still on their way to the overlays reach no half-destroyed window.
    for (Core::Group &group : m_core.groups) {
        if (group.displayItem)
            group.displayItem->setColorsHandedOverHandler({});
    }
    stopOwnedThreads();
    m_core.presetFileLoader = nullptr;
    // The analyser's capture thread writes Core's levels: it stops first.
    delete m_audioReaction;
    m_audioReaction = nullptr;
    // The Art-Net side stops its adapter listing and hands its socket back before the journal
    // and the state it logs to go.
    delete m_artNet;
    m_artNet = nullptr;
    m_core.packetJournal = nullptr;

    if (m_liveWindowShown)
        onToggleLiveWindow();
    delete m_liveWindow;
    m_liveWindow = nullptr;

    delete ui;
    ui = nullptr;

    // Every child widget goes while Core, which they point at, still exists; a child deleted
    // by another child's destructor is skipped. The render thread (stopped above) goes too.
    QList<QPointer<QWidget>> widgets;
    for (QObject *child : children()) {
        if (child->isWidgetType())
            widgets.append(QPointer<QWidget>(static_cast<QWidget *>(child)));
    }
    for (const QPointer<QWidget> &widget : widgets)
        delete widget.data();
    delete m_renderThread;
    m_renderThread = nullptr;
}

#include "moc_mainwindow.cpp"
