// The scheduling page of the middle panel and the schedulings overview: the scheduling window
// owns the playlist editor and evaluates the schedules while "Play From Scheduling" is on.

#include "shell/mainwindow.h"
#include "artnet/artnetrecordrequest.h"
#include "scheduling/schedulingslots.h"

#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "engine/render/framerendererthread.h"
#include "forms/showinfront.h"
#include "live/playlistledplaces.h"
#include "live/scenecarouselview.h"
#include "playlisteditor/playlistwindow.h"
#include "presets/presetfile.h"
#include "shell/recentplaylists/editorrecentplaylists.h"
#include "shell/recentplaylists/playlistselectiondialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>
#include <functional>

namespace {

// Calls back after the playlist editor was shown or hidden (minimised, restored, closed), once
// the editor's own handlers have handed the outputs over.
class VisibilityWatch : public QObject
{
public:
    VisibilityWatch(QWidget *watched, std::function<void()> changed)
        : QObject(watched), m_changed(std::move(changed))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            QMetaObject::invokeMethod(this, [this] { m_changed(); }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> m_changed;
};

// Calls `showing` as the watched window is about to show, before it takes anything over.
class ShowingWatch : public QObject
{
public:
    ShowingWatch(QWidget *watched, std::function<void()> showing)
        : QObject(watched), m_showing(std::move(showing))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_showing();
        return false;
    }

private:
    std::function<void()> m_showing;
};

} // namespace

void MainWindow::relayScheduledPlaylistLeds()
{
    if (!m_scheduledPlaylist.valid || !m_renderThread)
        return;
    ilo::layPlaylistLeds(m_scheduledPlaylist, m_core.groups);
    m_renderThread->updatePlaylistLedPlaces(m_scheduledPlaylist.groups);
}

void MainWindow::initializeSchedulingWindow()
{
    m_schedulingInfoWindow = new SchedulingInfoWindow(&m_core, this);
    m_schedulingInfoWindow->setWindowFlags(Qt::Window);
    m_schedulingInfoWindow->setPlaylistChooser([this](QWidget *parent) {
        PlaylistSelectionDialog dialog(parent, currentProjectFolder);
        SchedulingInfoWindow::PlaylistChoice choice;
        choice.accepted = dialog.exec() == QDialog::Accepted;
        choice.path = dialog.getSelectedPath();
        choice.goToPlaylist = dialog.goToPlaylist();
        return choice;
    });

    m_schedulingWindow = new SchedulingWindow(&m_core, m_renderThread, m_middleStack,
                                              ilo::forms::Placement::Page);
    m_schedulingWindow->setObjectName(QStringLiteral("schedulingPage"));
    m_schedulingWindow->setProjectDirectoryPointer(&m_core.projectFolder);
    m_schedulingWindow->setPlaylistSink([this](const ilo::HpnPlaylistData &data) {
        m_scheduledPlaylist = data;
        ilo::layPlaylistLeds(m_scheduledPlaylist, m_core.groups);
        if (m_renderThread)
            m_renderThread->updatePlaylistData(m_scheduledPlaylist);
        // Another playlist of the schedule plays on without a change of mode.
        showWhatDrivesTheOutput();
    });
    if (m_renderThread)
        connect(m_renderThread, &FrameRendererThread::scheduledPlaybackChanged, this,
                [this] { showWhatDrivesTheOutput(); });
    m_schedulingWindow->setSilentBlocksSink([this](const QSet<QUuid> &blocks) {
        m_scheduledPlaylist.silentBlocks = blocks;
        if (m_renderThread)
            m_renderThread->updatePlaylistSilentBlocks(blocks);
    });
    m_middleStack->addWidget(m_schedulingWindow);
    m_playlistWindow = m_schedulingWindow->getPlaylistWindow();
    // The scheduled show reads its playlist's blocks as the editor reads its files. A block whose
    // preset the project lacks brings the preset into the library, so the show can play it:
    // that is the show's doing, not an edit of the project.
    m_schedulingWindow->setBlockReader([this](const QJsonObject &block) {
        const QUuid preset = QUuid::fromString(block.value(QStringLiteral("presetId")).toString());
        if (preset.isNull() || m_core.presetLibrary.count(preset) > 0)
            return m_playlistWindow->deserializeAnimationBlock(block);
        PlaylistWindow::AnimationBlockParams read;
        keepSavedAcross([&] { read = m_playlistWindow->deserializeAnimationBlock(block); });
        return read;
    });
    m_playlistWindow->setRendererThread(m_renderThread);
    m_playlistWindow->setProjectDirectoryPointer(&currentProjectFolder);
    m_playlistWindow->setRenderPauseHook(presetFileHooks().runPaused);
    attachRecentPlaylists(m_playlistWindow);
    // The preview's colours reach the wire through the render thread, also when no live scene
    // has an animation. A main window that has closed starts nothing again.
    new VisibilityWatch(m_playlistWindow, [this] {
        if (isVisible())
            startOrStopRenderThread();
    });
    // Shown, the editor takes the outputs over from live control (its preview's group, nothing
    // while it shows "All Groups"): a running recording of the live output ends first, saying
    // why, instead of waiting for frames behind the editor.
    new ShowingWatch(m_playlistWindow, [this] {
        ilo::artnetrecord::endForHeldOutput(
            m_core, QCoreApplication::translate("PlaylistWindow", "Playlist"));
    });
    m_playlistButton = m_schedulingWindow->playlistButton();
    m_playlistButton->setCursor(Qt::PointingHandCursor);
    // The overview's table shows the numbering the scheduling window gave the slots.
    m_schedulingInfoWindow->populateTable();

    SchedulingWindow *page = m_schedulingWindow;
    SchedulingInfoWindow *overview = m_schedulingInfoWindow;
    connect(page, &SchedulingWindow::schedulingInfoButtonClicked, this, &MainWindow::showSchedulingInfo);
    // The playlist editor's Scheduling > "Open Scheduling Screen" opens the same overview.
    connect(m_playlistWindow, &PlaylistWindow::requestSchedulingScreen, this,
            &MainWindow::showSchedulingInfo);
    connect(page, &SchedulingWindow::aSchedulingWasUpdated, overview, &SchedulingInfoWindow::populateTable);
    connect(page, &SchedulingWindow::schedulingNameChanged, overview, &SchedulingInfoWindow::applySchedulingName);
    connect(page, &SchedulingWindow::schedulingDeleted, overview, &SchedulingInfoWindow::onSchedulingDeleted);
    connect(overview, &SchedulingInfoWindow::schedulingNameChanged, page, &SchedulingWindow::applySchedulingName);
    connect(overview, &SchedulingInfoWindow::schedulingColorChanged, page, &SchedulingWindow::applySchedulingColor);
    connect(overview, &SchedulingInfoWindow::requestOpenPlaylistWindow, page, &SchedulingWindow::openPlaylistWindow);
    connect(overview, &SchedulingInfoWindow::schedulingReset, this, &MainWindow::handleSchedulingReset);
    connect(overview, &SchedulingInfoWindow::schedulingActivateStateChanged, this,
            &MainWindow::handleSchedulingActivateStateChanged);

    // A scheduled playlist that cannot be read, or blocks of it that show nothing, are told in
    // the live window and the overview, without a question: an unattended show goes on with the
    // live scenes, or with the rest of the playlist, meanwhile.
    m_scheduledPlaylistNotice = new QLabel(this);
    m_scheduledPlaylistNotice->setObjectName(QStringLiteral("scheduledPlaylistNotice"));
    m_scheduledPlaylistNotice->setStyleSheet(QStringLiteral(
        "background: transparent; color: rgb(255, 90, 70); font-weight: bold;"));
    m_scheduledPlaylistNotice->setWordWrap(false);
    // The line takes the room the status bar has and never widens the window: what does not fit
    // is in its tool tip.
    m_scheduledPlaylistNotice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_scheduledPlaylistNotice->setMinimumWidth(0);
    statusBar()->addPermanentWidget(m_scheduledPlaylistNotice, 1);
    m_scheduledPlaylistNotice->hide();
    connect(page, &SchedulingWindow::scheduledPlaylistProblemChanged, this,
            [this, page, overview](const QString &text) {
                m_scheduledPlaylistNotice->setText(text);
                m_scheduledPlaylistNotice->setToolTip(page->scheduledPlaylistProblemDetails());
                // Whatever else the status bar shows beside it (a passing message, the other
                // notices), the line keeps room for what it is about: the playlist or the
                // block that shows nothing, named at its beginning.
                const QString lead = page->scheduledPlaylistProblemLead();
                const int room = lead.isEmpty()
                                     ? 0
                                     : m_scheduledPlaylistNotice->fontMetrics().horizontalAdvance(
                                           lead + QStringLiteral(": "))
                                           + 2 * m_scheduledPlaylistNotice->margin() + 4;
                m_scheduledPlaylistNotice->setMinimumWidth(
                    std::min(room, std::max(0, statusBar()->width() - 40)));
                m_scheduledPlaylistNotice->setVisible(!text.isEmpty());
                overview->populateTable();
            });
}

void MainWindow::showWhatDrivesTheOutput()
{
    if (!m_carousel)
        return;
    QString text;
    if (m_renderThread && m_renderThread->playsSchedule()) {
        const int slot = m_schedulingWindow ? m_schedulingWindow->lastActiveIndex() : -1;
        const QString playlist = slot >= 0 && slot < Core::kSchedulingCount
                                     ? QFileInfo(m_core.schedulings[size_t(slot)].playlistFilePath)
                                           .completeBaseName()
                                     : QString();
        text = playlist.isEmpty()
                   ? tr("A schedule plays: the live scenes are not on the output.")
                   : tr("A schedule plays \"%1\": the live scenes are not on the output.")
                         .arg(playlist);
    }
    m_carousel->setOutputNotice(text);
}

void MainWindow::showSchedulingInfo()
{
    if (!m_schedulingInfoWindow)
        return;
    m_schedulingInfoWindow->populateTable();
    ilo::forms::showInFront(m_schedulingInfoWindow);
}

void MainWindow::handleSchedulingReset(int index)
{
    if (m_schedulingWindow)
        m_schedulingWindow->updateAfterReset(index);
}

void MainWindow::handleSchedulingActivateStateChanged(int index, bool active)
{
    if (m_schedulingWindow)
        m_schedulingWindow->updateSchedulingBlockActivateState(index, active);
}

void MainWindow::applySchedulingSlots(const std::array<ilo::Scheduling_S, Core::kSchedulingCount> &table,
                                      bool playFromScheduling, const QJsonArray &beyond)
{
    m_schedulingsBeyondSlots = beyond;
    // Names are kept as stored: the program's own names are in English and the windows show
    // them in the language the program speaks.
    m_core.schedulings = table;
    m_core.playFromScheduling.store(playFromScheduling);
    if (m_schedulingWindow) {
        {
            QCheckBox *box = m_schedulingWindow->getPlayFromSchedulingCheckBox();
            const QSignalBlocker block(box);
            box->setChecked(playFromScheduling);
        }
        for (int j = 0; j < Core::kSchedulingCount; ++j) {
            m_schedulingWindow->updateAfterReset(j);
            m_schedulingWindow->updateSchedulingBlockActivateState(
                j, m_core.schedulings[size_t(j)].active);
        }
        m_schedulingWindow->showSlotsInUse();
        // Another document's slots: the page shows the first of them.
        m_schedulingWindow->on_SchedulingBlockItemClicked(m_schedulingWindow->blocks().first());
        m_schedulingWindow->toggledPlaylistWindowChanged();
        // The winner is handed over anew, even when it has the old index.
        m_schedulingWindow->restartEvaluation();
    }
    if (m_schedulingInfoWindow)
        m_schedulingInfoWindow->populateTable();
}
