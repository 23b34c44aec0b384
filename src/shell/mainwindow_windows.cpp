// The main window's tool windows: the patch editor and the Network Log.

#include "shell/mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "forms/showinfront.h"
#include "live/livepicturerate.h"
#include "shell/appoptions.h"
#include "shell/networkwatchnotice.h"
#include "packetlog/pcapcapture.h"
#include "packetlog/window/packetlogwindow.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "presets/presetfile.h"
#include "shell/recentplaylists/editorrecentplaylists.h"
#include "shell/missingvideonotice.h"
#include "shell/oldercopynotice.h"
#include "shell/unansweringnodesnotice.h"
#include "shell/unsentchannelsnotice.h"
#include "ui_mainwindow.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>

void MainWindow::initializePatchEditor()
{
    createPatchEditor();
    m_patchStartWindow = new PatchStartWindow(&m_core, this);
    connect(m_patchStartWindow, &PatchStartWindow::create, this,
            &MainWindow::onCreateNewPatchClicked);
    connect(m_patchStartWindow, &PatchStartWindow::cancelled, this, &MainWindow::onPatchKept);
    connect(ui->actionPatch_Editor, &QAction::triggered, this, &MainWindow::showPatchEditor);
    connect(ui->actionNetwork_Log, &QAction::triggered, this, &MainWindow::showPacketLogWindow);
    // Kept to the right of the status bar, beside the passing messages, without the frame the
    // style draws around status bar items.
    statusBar()->setStyleSheet(QStringLiteral(
        "QStatusBar { background-color: transparent; } QStatusBar::item { border: none; }"));
    m_unsentChannelsNotice = new UnsentChannelsNotice(this);
    m_unsentChannelsNotice->setObjectName(QStringLiteral("unsentChannelsNotice"));
    statusBar()->addPermanentWidget(m_unsentChannelsNotice);
    m_unsentChannelsNotice->hide();
    m_missingVideoNotice = new MissingVideoNotice(this);
    m_missingVideoNotice->setObjectName(QStringLiteral("missingVideoNotice"));
    statusBar()->addPermanentWidget(m_missingVideoNotice);
    m_missingVideoNotice->hide();
    m_olderCopyNotice = new OlderCopyNotice(this);
    m_olderCopyNotice->setObjectName(QStringLiteral("olderCopyNotice"));
    statusBar()->addPermanentWidget(m_olderCopyNotice);
    m_olderCopyNotice->hide();
    m_unansweringNodesNotice = new UnansweringNodesNotice(m_core.outputReach, this);
    m_unansweringNodesNotice->setObjectName(QStringLiteral("unansweringNodesNotice"));
    statusBar()->addPermanentWidget(m_unansweringNodesNotice);
    m_unansweringNodesNotice->hide();
    m_networkWatchNotice = new NetworkWatchNotice(m_core.networkWatch, &ilo::DestinationGate::nowMs,
                                                  this);
    m_networkWatchNotice->setObjectName(QStringLiteral("networkWatchNotice"));
    statusBar()->addPermanentWidget(m_networkWatchNotice);
    m_networkWatchNotice->hide();
}

// Made once at start-up and again for every new or opened project.
void MainWindow::createPatchEditor()
{
    m_patchWindow = new PatchWindow(&m_core, this);
    installPatchWindowHooks();
    connect(m_patchWindow, &PatchWindow::SaveProjectClicked, this,
            [this] { on_actionSave_triggered(); });
    // What a patch is told with as it opens reaches the live window too (a project opens its
    // patch with the editor hidden).
    connect(m_patchWindow, &PatchWindow::patchLoadNotice, this,
            [this](const QString &text) { statusBar()->showMessage(text, 20000); });
}

void MainWindow::initializePlaylistEditor()
{
    // The scheduling page of the middle panel owns the playlist editor (mainwindow_scheduling.cpp).
    initializeSchedulingWindow();
}

void MainWindow::showPlaylistEditor()
{
    m_playlistWindow->updateUIGroupCombobox();
    m_playlistWindow->Show();
}

void MainWindow::showPatchEditor()
{
    // Live output holds still while the patch is edited; closing or creating lets it go on.
    pauseRendererForPatchEditor(ui->actionPatch_Editor->text());
    ilo::forms::showInFront(m_patchWindow);
}

void MainWindow::showPacketLogWindow()
{
    if (!m_packetLogWindow) {
        m_packetLogWindow = new PacketLog::PacketLogWindow(m_core.packetJournal, this);
        // What the capture sees of other controllers' ArtDmx on the wire (to the nodes, which
        // the program's own socket never hears) is told as what its socket hears.
        ilo::NetworkWatch *watch = &m_core.networkWatch;
        m_packetLogWindow->capture()->setFrameTap([watch](const PacketLog::PacketRecord &r) {
            if (r.artnetOpcode == PacketLog::kOpArtDmx && r.direction == PacketLog::Direction::In
                && r.srcIp != 0)
                watch->heardArtDmx(r.srcIp, r.universe, ilo::DestinationGate::nowMs());
        });
        // The live table is painted as seldom as the live pictures while the output falls behind.
        m_packetLogWindow->setRefreshDue(LivePictureRate::refreshGate());
    }
    ilo::forms::showInFront(m_packetLogWindow);
}
