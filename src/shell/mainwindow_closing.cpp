// How the live control window ends: the close handling with its save question, File > Exit,
// the window geometry kept between runs, the first show, File > Project Manager and the
// preparation for an update that closes the program.

#include "shell/mainwindow.h"

#include "core/core.h"
#include "platform/processend.h"
#include "engine/render/framerendererthread.h"
#include "packetlog/window/packetlogwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "platform/dialogseam.h"
#include "platform/ownfilewrites.h"
#include "shell/startup/autostartcopy.h"
#include "shell/welcome/openwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTimer>
#include <QShowEvent>

namespace {

const QString kNoProject = QStringLiteral("NaN");
const QString kGeometryKey = QStringLiteral("MainWindow/geometry");

QSettings windowSettings()
{
    return QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"));
}

// "Do you want to save changes?" with Yes, No and Cancel (the default).
ilo::DialogSeam::Button askToSaveChanges()
{
    ilo::DialogSeam::Message question;
    question.title = MainWindow::tr("Warning");
    question.text = MainWindow::tr("Do you want to save changes?");
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No | ilo::DialogSeam::Cancel;
    question.defaultButton = ilo::DialogSeam::Cancel;
    return ilo::dialogs().message(question);
}

} // namespace

bool MainWindow::stopRenderThreadForClosing()
{
    if (!m_renderThread)
        return true;
    // A closing window starts nothing again, not even a start owed to an earlier run.
    m_startOnceEnded = nullptr;
    m_renderThread->Stop();
    if (!m_renderThread->isRunning()) {
        m_renderStopGaveUp = false;
        return true;
    }
    // Waited for once in this close (File > Exit, then the close it starts): not again.
    if (m_renderStopGaveUp)
        return false;
    // Waited for while its pass moves (a slow machine's long pass ends), at most the pause
    // ceiling in all; a loop that stands still is given up after the time-out.
    if (m_renderThread->stopAndWait(RendererPauseGuard::kDefaultTimeoutMs))
        return true;
    qWarning() << "The render thread did not stop in time; closing anyway.";
    m_renderStopGaveUp = true;
    return false;
}

MainWindow::SaveAnswer MainWindow::followSaveAnswer(ilo::DialogSeam::Button answer)
{
    switch (answer) {
    case ilo::DialogSeam::Yes:
    case ilo::DialogSeam::Save:
        // A save that failed (and said so), or was not made, keeps the project open with its
        // changes and its output.
        return saveProject() ? SaveAnswer::Saved : SaveAnswer::Stay;
    case ilo::DialogSeam::No:
    case ilo::DialogSeam::Discard:
        return SaveAnswer::Discarded;
    default:
        return SaveAnswer::Stay;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A screen recording ends as its Stop ends it, before anything is asked: nothing of it is
    // lost, and its frame no longer stands over the questions.
    if (!finishScreenCaptureBeforeClosing()) {
        event->ignore();
        return;
    }
    // The Network Log may veto closing while it holds an unsaved capture. File > Exit asked
    // already, before it saved and stopped anything: what the capture took in while its later
    // questions were up is not asked about again, where a Cancel would keep a window whose
    // project was saved and whose output was stopped.
    if (!m_exitConfirmed && !m_endingForShutdown && m_packetLogWindow
        && !m_packetLogWindow->confirmDiscardIfNeeded()) {
        m_exitConfirmed = false;
        event->ignore();
        return;
    }
    // So may an unsaved playlist timeline (File > Exit asked already).
    if (!updateQuitPrepared && !m_exitConfirmed && !m_endingForShutdown && m_playlistWindow
        && !m_playlistWindow->confirmCloseWithTimeline()) {
        event->ignore();
        return;
    }
    // A running export is told about before anything is asked or saved (File > Exit asked).
    if (!updateQuitPrepared && !m_exitConfirmed && !m_endingForShutdown
        && !confirmExportEndsWithTheProgram()) {
        event->ignore();
        return;
    }
    // Derived presets changed in this session go back into the files they came from.
    const QHash<QUuid, QString> derivedFiles = derivedPresetFileSnapshot();

    bool writeAutoSave = false;
    // After No nothing the user keeps in files is written: not the project, not the patch and
    // not the presets' own files.
    bool writeUserFiles = true;
    if (m_endingForShutdown && !updateQuitPrepared) {
        // The system ends the program: nothing is asked and none of the user's files is
        // written; the copy for the next automatic start keeps the show as it is.
        writeUserFiles = false;
        writeAutoSave = true;
        stopRenderThreadForClosing();
    } else if (updateQuitPrepared || m_exitConfirmed) {
        // Asked already (File > Exit) or quitting for an update: no second question.
        writeUserFiles = updateQuitPrepared || !m_exitKeepsFilesAsTheyAre;
        stopRenderThreadForClosing();
    } else if (!hasUnsavedChanges()) {
        // Nothing changed since the last save or load: nothing to ask; the autosave is
        // refreshed as after a save.
        stopRenderThreadForClosing();
        writeAutoSave = true;
    } else {
        switch (followSaveAnswer(askToSaveChanges())) {
        case SaveAnswer::Stay:
            event->ignore();
            return;
        case SaveAnswer::Saved:
            writeAutoSave = true;
            break;
        case SaveAnswer::Discarded:
            writeUserFiles = false;
            break;
        }
        stopRenderThreadForClosing();
        if (!writeAutoSave)
            closeWithoutAutoSave();
    }
    m_exitConfirmed = false;
    m_exitKeepsFilesAsTheyAre = false;
    QMainWindow::closeEvent(event);
    beginClosingWrites();
    if (writeAutoSave)
        AutoSave();
    if (event->isAccepted()) {
        // The live output window is a window of its own: left open, it would keep the program
        // running with its output stopped.
        if (m_liveWindowShown)
            onToggleLiveWindow();
        saveWindowGeometryForNextRun();
        if (writeUserFiles)
            flushDerivedPresetFiles(derivedFiles);
        endClosingWrites(true);
        endEveryOtherWindow();
    } else {
        endClosingWrites(false);
    }
}

void MainWindow::beginClosingWrites()
{
    // The program's own files written as it closes (the AutoSave copy, the settings) that
    // cannot be written are told in one message: no status line outlives the window.
    if (!m_closingOwnFiles)
        m_closingOwnFiles = std::make_unique<ilo::ownfiles::Collected>();
}

void MainWindow::endClosingWrites(bool closed)
{
    if (!m_closingOwnFiles)
        return;
    const QStringList notWritten = m_closingOwnFiles->texts();
    m_closingOwnFiles.reset();
    if (closed) {
        tellOwnFilesNotWritten(notWritten);
        return;
    }
    // The window stays: its status line tells them.
    for (const QString &text : notWritten)
        tellOnFrontStatusLine(text);
}

void MainWindow::tellOwnFilesNotWritten(const QStringList &texts)
{
    if (texts.isEmpty())
        return;
    ilo::DialogSeam::Message message;
    message.parent = isVisible() ? this : nullptr;
    message.icon = ilo::DialogSeam::Icon::Warning;
    message.title = tr("Files Not Written");
    message.text = tr("Halvora ILO could not write these files of its own as it closed:");
    message.informativeText = texts.join(QLatin1Char('\n'));
    message.buttons = ilo::DialogSeam::Ok;
    message.defaultButton = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

bool MainWindow::confirmExportEndsWithTheProgram()
{
    if (!m_playlistWindow || !m_playlistWindow->exportRunning())
        return true;
    ilo::DialogSeam::Message question;
    question.parent = isVisible() ? this : nullptr;
    question.icon = ilo::DialogSeam::Icon::Warning;
    question.title = tr("Export Running");
    question.text = tr("A playlist export is still running.");
    question.informativeText = tr("Closing Halvora ILO cancels the export, as its Cancel button "
                                  "does. Do you want to cancel it and close?");
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    question.defaultButton = ilo::DialogSeam::No;
    return ilo::dialogs().message(question) == ilo::DialogSeam::Yes;
}

void MainWindow::endEveryOtherWindow()
{
    // The program ends with this window: an export stops as its Cancel stops it, and no other
    // window (playlist editor, Project Manager, Network Log, simulation, device windows, ...)
    // is left to keep the process running without it.
    if (m_playlistWindow)
        m_playlistWindow->cancelExportForClosing();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this && window->isVisible())
            window->hide();
    }
    // The run's event loop ends once this close has finished (nothing happens without one).
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainWindow::on_actionExit_triggered()
{
    if (!finishScreenCaptureBeforeClosing())
        return;
    // The Network Log and the playlist timeline are asked before anything is saved or stopped:
    // a Cancel there ends nothing, and the output runs on.
    if (m_packetLogWindow && !m_packetLogWindow->confirmDiscardIfNeeded())
        return;
    if (m_playlistWindow && !m_playlistWindow->confirmCloseWithTimeline())
        return;
    if (!confirmExportEndsWithTheProgram())
        return;
    bool writeAutoSave = true;
    bool keepFiles = false;
    if (hasUnsavedChanges()) {
        switch (followSaveAnswer(askToSaveChanges())) {
        case SaveAnswer::Stay:
            return;
        case SaveAnswer::Saved:
            break;
        case SaveAnswer::Discarded:
            writeAutoSave = false;
            keepFiles = true;
            break;
        }
    }
    beginClosingWrites();
    if (writeAutoSave)
        AutoSave();
    else
        closeWithoutAutoSave();
    // The question is answered: the close below does not ask again. The render thread winds
    // down before the window goes.
    stopRenderThreadForClosing();
    m_exitConfirmed = true;
    m_exitKeepsFilesAsTheyAre = keepFiles;
    if (!close()) {
        m_exitConfirmed = false;
        m_exitKeepsFilesAsTheyAre = false;
        endClosingWrites(false);
        if (m_autoStartCopy)
            m_autoStartCopy->closingCancelled();
    }
}

void MainWindow::saveWindowGeometryForNextRun()
{
    QSettings settings = windowSettings();
    settings.setValue(kGeometryKey, saveGeometry());
    ilo::ownfiles::keepSettings(settings);
}

void MainWindow::restoreWindowGeometryFromLastRun()
{
    const QSettings settings = windowSettings();
    if (settings.contains(kGeometryKey))
        restoreGeometry(settings.value(kGeometryKey).toByteArray());
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        // The desktop's log-on entry follows the stored switch, once per run.
        Core::setOSAutoStart(OpenWindow::isAutoStartEnabled());
        refreshAutoStartMenuState();
    }
    resizeEvent(nullptr);
    // Overlay geometry stored relative to the picture is placed once the picture has a size.
    if (anyGsiNormalizedPending())
        QTimer::singleShot(0, this, [this] { resolveNormalizedGsiGeometry(); });
}

void MainWindow::setProjectManagerHook(std::function<void()> hook)
{
    m_projectManagerHook = std::move(hook);
    ui->actionProject_Manager->setEnabled(bool(m_projectManagerHook));
}

void MainWindow::on_actionProject_Manager_triggered()
{
    if (m_projectManagerHook)
        m_projectManagerHook();
}

bool MainWindow::saveProjectForUpdate()
{
    // The update's own message tells a failure, with the save's details.
    m_failureHeadline.clear();
    m_failureDetails.clear();
    const QScopedValueRollback<bool> keep(m_keepFailure, true);
    if (!saveProject())
        return false;
    return QFileInfo::exists(
        QDir(currentProjectFolder).filePath(currentProjectName + QStringLiteral(".hproj")));
}

bool MainWindow::prepareForUpdateQuit()
{
    if (currentProjectFolder != kNoProject || currentProjectName != kNoProject) {
        m_failureHeadline.clear();
        m_failureDetails.clear();
        const QScopedValueRollback<bool> keep(m_keepFailure, true);
        if (!saveCorvProjectToFolder(currentProjectFolder, currentProjectName)) {
            qWarning() << "prepareForUpdateQuit: the project could not be saved:"
                       << currentProjectFolder;
            return false;
        }
    }
    AutoSave();
    updateQuitPrepared = true;
    return true;
}

bool MainWindow::showIsUp() const
{
    return isVisible() && !updateQuitPrepared;
}

void MainWindow::endForShutdown(const QString &why)
{
    if (m_endingForShutdown)
        return;
    // Without a project nothing is kept: the run just ends (the copy stays as it was).
    if (!isVisible() && currentProjectFolder == kNoProject && currentProjectName == kNoProject) {
        qWarning().noquote() << why << "asks the program to end; no project is open.";
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    qWarning().noquote() << why
                         << "asks the program to end: it closes without a question; the show "
                            "is kept for the next automatic start, the project's files stay "
                            "as they were saved.";
    m_endingForShutdown = true;
    closeForShutdown(0);
}

void MainWindow::closeForShutdown(int attempt)
{
    // What waits on the user first: a menu, then every question or window that holds the
    // program (its answer is Cancel, as its close gives); a save under way ends first.
    const auto again = [this, attempt] {
        QTimer::singleShot(kShutdownRetryMs, this, [this, attempt] { closeForShutdown(attempt + 1); });
    };
    if (attempt >= kShutdownAttempts)
        ilo::platform::endProcessNow(QStringLiteral(
            "The program could not close in time after it was asked to end; it ends now."));
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        again();
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (!modal->close())
            modal->hide();
        again();
        return;
    }
    if (m_writingProject) {
        again();
        return;
    }
    if (!close())
        again();
}

void MainWindow::keepCopyForSessionEnd()
{
    if (m_autoStartCopy)
        m_autoStartCopy->sessionEnds();
}
