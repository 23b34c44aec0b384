// The autosave written when the program closes or updates, and while auto start is on whenever
// the show changed (shell/startup/autostartcopy.h says when); its reading at an automatic start,
// and the Configuration menu's auto-start switch.

#include "shell/mainwindow.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/devicemanagerwindow.h"
#include "artnet/devicetablejson.h"
#include "core/core.h"
#include "shell/artnetcomponents.h"
#include "engine/render/outputhold.h"
#include "platform/dialogseam.h"
#include "patcheditor/patchwindow.h"
#include "shell/startup/autosavefolder.h"
#include "shell/startup/autostartcopy.h"
#include "shell/welcome/openwindow.h"
#include "ui_mainwindow.h"
#include "platform/ilolog.h"
#include "platform/writtenentries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTemporaryDir>

void MainWindow::AutoSave()
{
    // Closing writes the copy whatever the switch says; one it could not write is told there.
    if (m_autoStartCopy)
        m_autoStartCopy->closing(true);
    else
        writeAutoSave(true);
}

void MainWindow::closeWithoutAutoSave()
{
    if (m_autoStartCopy)
        m_autoStartCopy->closing(false);
}

bool MainWindow::writeAutoSave(bool stopOutput, QString *reason)
{
    const QString target = Startup::autoSaveFolder();
    QDir().mkpath(QFileInfo(target).path());

    // The new autosave is written beside the old one and replaces it only when complete, so a
    // failed save never leaves the user without the previous autosave. What it holds is listed as
    // the program's, so the swap knows what else of the previous one to carry over.
    ilo::ScratchFolder prepared(target + QStringLiteral("-XXXXXX"));
    bool projectSaved = false;
    QString why;
    if (!prepared.isValid()) {
        why = prepared.errorString();
        qWarning() << "AutoSave: no folder for the new autosave beside" << target << ":" << why;
    } else {
        projectSaved = writeProjectCopy(prepared.path(),
                                        QString::fromLatin1(Startup::kAutoSaveProjectName), &why);
    }

    // For a close the Art-Net side is read once the output has stopped.
    if (stopOutput)
        stopRenderThreadForClosing();
    const QByteArray params = autoSaveParams();

    // With the project saved, presetParams.json goes into the new folder, which then takes the
    // old one's place; otherwise the previous autosave project stays and only the file changes.
    QString paramsFolder = target;
    if (projectSaved)
        paramsFolder = prepared.path();
    else
        qWarning() << "AutoSave: the project was not saved; the previous autosave stays.";
    QString error;
    const QString paramsName = QString::fromLatin1(Startup::kPresetParamsFileName);
    if (!Startup::writeFileAtomically(QDir(paramsFolder).filePath(paramsName), params, &error))
        qWarning() << "Settings file could not be written:" << error;
    else if (!projectSaved && !ilo::recordWrittenEntries(paramsFolder, {paramsName}, &error))
        qWarning() << "AutoSave: the list of what it wrote could not be written:" << error;
    // Unlisted, what it wrote would count as the user's at the next swap: kept, never lost.
    if (prepared.isValid() && !prepared.record(&error))
        qWarning() << "AutoSave: the list of what it wrote could not be written:" << error;
    if (projectSaved && Startup::replaceFolder(target, prepared.path(), &error)) {
        prepared.release();
    } else if (projectSaved) {
        qWarning() << "AutoSave: the new autosave could not replace the previous one:" << error;
        projectSaved = false;
        why = error;
    }
    if (reason)
        *reason = why;
    return projectSaved;
}

QByteArray MainWindow::autoSaveParams()
{
    bool artnetState = false;
    QString adapterName;
    if (m_artNet && m_artNet->adaptorWindow()) {
        artnetState =
            m_artNet->adaptorWindow()->getArtNetEnableCbox()->checkState() == Qt::Checked;
        const QComboBox *adapters = m_artNet->adaptorWindow()->getNetworkAdapterCbox();
        adapterName = ArtNetController::adapterNameAt(adapters, adapters->currentIndex());
    }
    return Startup::presetParamsJson(artnetState, adapterName,
                                     ilo::deviceManagerDevicesToJson(m_core));
}

void MainWindow::initializeAutoStartCopy()
{
    Startup::AutoStartCopy::Hooks hooks;
    hooks.autoStartOn = [] { return OpenWindow::isAutoStartEnabled(); };
    // While the show is up (not once the window has closed), and not while a project or patch
    // is still coming in, its scenes are being placed or a save is under way (one that waits on
    // a question or shows its progress), nor while the output is held (the patch editor, test
    // mode, a simulation clip): the copy holds what plays, never a patch still being edited.
    hooks.ready = [this] {
        return isVisible() && !m_writingProject && !m_core.projectLoading
               && !(m_patchWindow && m_patchWindow->isLoading()) && !sceneRestorePending()
               && !(m_outputHold && m_outputHold->isHeld());
    };
    hooks.state = [this] {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(projectFingerprint());
        hash.addData(autoSaveParams());
        return hash.result();
    };
    // The show goes on while its copy is written; for a close the output stops first.
    hooks.write = [this](Startup::AutoStartCopy::Moment moment, QString *reason) {
        return writeAutoSave(moment == Startup::AutoStartCopy::Moment::Closing, reason);
    };
    hooks.failed = [this](Startup::AutoStartCopy::Moment moment, const QString &reason) {
        tellAutoStartCopyFailed(moment == Startup::AutoStartCopy::Moment::Closing, reason);
    };
    m_autoStartCopy = new Startup::AutoStartCopy(std::move(hooks), this);
}

void MainWindow::tellAutoStartCopyFailed(bool closing, const QString &reason)
{
    // While the show runs an unattended show waits on no question: the status line tells it.
    if (!closing) {
        statusBar()->showMessage(
            tr("The show could not be kept for the next automatic start: %1").arg(reason), 20000);
        return;
    }
    // The copy matters to the next automatic start only; with auto start off the log tells.
    if (!OpenWindow::isAutoStartEnabled())
        return;
    const QString earlierCopy = QDir(Startup::autoSaveFolder())
                                    .filePath(QString::fromLatin1(Startup::kAutoSaveProjectName)
                                              + QStringLiteral(".hproj"));
    const bool earlier = QFileInfo::exists(earlierCopy);
    ilo::DialogSeam::Message message;
    message.parent = isVisible() ? this : nullptr;
    message.icon = ilo::DialogSeam::Icon::Warning;
    message.title = tr("Auto Start");
    message.text = tr("The copy for the next automatic start could not be written: %1").arg(reason);
    message.informativeText =
        earlier ? tr("The next automatic start opens the earlier copy, without what changed since.")
                : tr("There is no earlier copy: the next automatic start opens no project.");
    message.buttons = ilo::DialogSeam::Ok;
    message.defaultButton = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

void MainWindow::autoStartSwitchedOn()
{
    if (m_autoStartCopy)
        m_autoStartCopy->autoStartTurnedOn();
}

void MainWindow::AutoStartPreset()
{
    const QString path = QDir(Startup::autoSaveFolder())
                             .filePath(QString::fromLatin1(Startup::kPresetParamsFileName));
    QFile file(path);
    if (!file.exists()) {
        qWarning() << "AutoStartPreset: no autosave settings at" << path;
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "AutoStartPreset: cannot read" << path << ":" << file.errorString();
        return;
    }
    const QByteArray text = file.readAll();
    file.close();
    const std::optional<Startup::AutoSaveParams> params = Startup::parsePresetParams(text);
    if (!params) {
        qWarning() << "AutoStartPreset: no JSON object in" << path;
        return;
    }
    if (!m_artNet)
        return;

    if (params->artnetState && m_artNet->adaptorWindow()) {
        QCheckBox *enable = m_artNet->adaptorWindow()->getArtNetEnableCbox();
        enable->setChecked(*params->artnetState);
        m_core.artnetEnabled.store(enable->isChecked());
    }
    // The saved adapter is applied once, directly, as a restore: it does not count as the
    // operator's choice and the sockets are not bound twice.
    if (params->networkAdapterName && m_artNet->controller())
        m_artNet->controller()->restoreAdapterSelection(*params->networkAdapterName);

    if (params->deviceManagerDevices) {
        ilo::replaceAllDevices(m_core, *params->deviceManagerDevices);
        if (DeviceManagerWindow *devices = m_artNet->deviceManager()) {
            devices->updateDevicesTableWidget();
            devices->updateAddedDevicesTableWidget();
        }
        if (m_artNet->controller())
            m_artNet->controller()->refreshManualDeviceTargetIps();
    }
}

void MainWindow::AutoStartRun()
{
    qCDebug(lcShell) << "AutoStartRun: no scheduling is selected.";
}

void MainWindow::refreshAutoStartMenuState()
{
    const bool on = OpenWindow::isAutoStartEnabled();
    ui->actionEnable_Auto_Start->setText(on ? tr("✔ Enable Auto Start") : tr("Enable Auto Start"));
    ui->actionDisable_Auto_Start->setText(on ? tr("Disable Auto Start")
                                             : tr("✔ Disable Auto Start"));
}

void MainWindow::on_actionEnable_Auto_Start_triggered()
{
    if (OpenWindow::isAutoStartEnabled())
        return;
    OpenWindow::setAutoStart(true);
    const bool saved = OpenWindow::saveAutoStartSetting(true);
    refreshAutoStartMenuState();
    if (saved)
        autoStartSwitchedOn();
}

void MainWindow::on_actionDisable_Auto_Start_triggered()
{
    if (!OpenWindow::isAutoStartEnabled())
        return;
    OpenWindow::setAutoStart(false);
    OpenWindow::saveAutoStartSetting(false);
    refreshAutoStartMenuState();
}
