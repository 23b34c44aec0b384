// The scheduling page of the middle panel: the scheduling window, which owns the playlist editor
// and evaluates the schedules while "Play From Scheduling" is on.

#include "shell/mainwindow.h"

#include "scheduling/window/schedulingwindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>

void MainWindow::initializeSchedulingWindow()
{
    m_schedulingWindow = new SchedulingWindow(&m_core, m_renderThread, m_middleStack);
    m_schedulingWindow->setWindowFlags(Qt::Widget);
    m_schedulingWindow->setObjectName(QStringLiteral("schedulingPage"));
    m_schedulingWindow->setProjectDirectoryPointer(&m_core.projectFolder);
    m_middleStack->addWidget(m_schedulingWindow);
    m_playlistWindow = m_schedulingWindow->getPlaylistWindow();
    m_playlistButton = m_schedulingWindow->playlistButton();
    m_playlistButton->setCursor(Qt::PointingHandCursor);
    // The schedulings overview is not part of the program yet.
    if (auto *info = m_schedulingWindow->findChild<QPushButton *>(QStringLiteral("btnSchedulingInfo")))
        info->setEnabled(false);
}

void MainWindow::refreshSchedulingWindowAfterRestore(int restoredSlots, bool playFromScheduling)
{
    if (!m_schedulingWindow)
        return;
    {
        QCheckBox *box = m_schedulingWindow->getPlayFromSchedulingCheckBox();
        const QSignalBlocker block(box);
        box->setChecked(playFromScheduling);
    }
    for (int j = 0; j < restoredSlots && j < Core::kSchedulingCount; ++j) {
        m_schedulingWindow->updateAfterReset(j);
        m_schedulingWindow->updateSchedulingBlockActivateState(
            j, m_core.schedulings[size_t(j)].active);
    }
    if (restoredSlots >= 0)
        m_schedulingWindow->toggledPlaylistWindowChanged();
    // The restored project's winner is handed over anew, even when it has the old index.
    m_schedulingWindow->restartEvaluation();
}
