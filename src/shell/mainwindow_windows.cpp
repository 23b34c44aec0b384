// The main window's tool windows: the patch editor and the Network Log.

#include "shell/mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "packetlog/window/packetlogwindow.h"
#include "patcheditor/patchwindow.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>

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
    connect(ui->actionPatch_Editor, &QAction::triggered, this, &MainWindow::showPatchEditor);
    connect(m_patchWindow, &PatchWindow::CreatePatch, this, &MainWindow::onCreatePatch);
    connect(ui->actionNetwork_Log, &QAction::triggered, this, &MainWindow::showPacketLogWindow);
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

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_packetLogWindow && !m_packetLogWindow->confirmDiscardIfNeeded()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
