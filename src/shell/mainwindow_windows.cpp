// The main window's tool windows: the patch editor and the Network Log.

#include "shell/mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "shell/appoptions.h"
#include "packetlog/window/packetlogwindow.h"
#include "patcheditor/patchwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "ui_mainwindow.h"

#include <QPushButton>
#include <QStackedWidget>

void MainWindow::initializePatchEditor()
{
    m_patchWindow = new PatchWindow(&m_core, this);
    // Every structural change of the patch waits until the render thread is parked; a pause
    // that times out makes the editor refuse the change.
    m_patchWindow->rendererPauseHook = [thread = m_renderThread](bool pause) {
        if (!thread)
            return true;
        if (pause)
            return thread->pauseAndWait(1000);
        thread->releasePause();
        return true;
    };
    // New fixtures are sliced at the channel limit the user set under File > Options.
    m_patchWindow->corvaneChannelLimitHook = [] { return AppOptions::corvaneChannelLimit(); };
    connect(ui->actionPatch_Editor, &QAction::triggered, this, &MainWindow::showPatchEditor);
    connect(m_patchWindow, &PatchWindow::CreatePatch, this, &MainWindow::onCreatePatch);
    connect(ui->actionNetwork_Log, &QAction::triggered, this, &MainWindow::showPacketLogWindow);
}

void MainWindow::initializePlaylistEditor()
{
    // The scheduling page of the middle panel opens the playlist editor; the editor hands the
    // shown group's colours to the render thread while it is in front.
    m_playlistWindow = new PlaylistWindow(&m_core, this);
    connect(m_playlistWindow, &PlaylistWindow::sendPlaylistArtNetData, m_renderThread,
            &FrameRendererThread::onPlaylistArtNetDataReceived, Qt::QueuedConnection);
    auto *schedulingPage = new QWidget(m_middleStack);
    schedulingPage->setObjectName(QStringLiteral("schedulingPage"));
    m_playlistButton = new QPushButton(tr("Playlist"), schedulingPage);
    m_playlistButton->setObjectName(QStringLiteral("btnPlaylist"));
    m_playlistButton->setGeometry(350, 3, 120, 26);
    m_playlistButton->setCursor(Qt::PointingHandCursor);
    connect(m_playlistButton, &QPushButton::clicked, this, &MainWindow::showPlaylistEditor);
    m_middleStack->addWidget(schedulingPage);
}

void MainWindow::showPlaylistEditor()
{
    m_playlistWindow->updateUIGroupCombobox();
    m_playlistWindow->Show();
    m_playlistWindow->raise();
    m_playlistWindow->activateWindow();
}

void MainWindow::showPatchEditor()
{
    m_patchWindow->show();
    m_patchWindow->raise();
    m_patchWindow->activateWindow();
}

void MainWindow::showPacketLogWindow()
{
    if (!m_packetLogWindow)
        m_packetLogWindow = new PacketLog::PacketLogWindow(m_core.packetJournal, this);
    m_packetLogWindow->show();
    m_packetLogWindow->raise();
    m_packetLogWindow->activateWindow();
}
