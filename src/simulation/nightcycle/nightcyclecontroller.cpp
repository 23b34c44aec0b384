// The night-cycle block and the installation and conversion flow.

#include "simulation/nightcycle/nightcyclecontroller.h"

#include "core/core.h"
#include "platform/dialogseam.h"
#include "simulation/nightcycle/iloserviceclient.h"
#include "simulation/nightcycle/iloserviceinstaller.h"
#include "simulation/nightcycle/nightconversiondialog.h"
#include "simulation/nightcycle/nightcyclelog.h"
#include "simulation/nightcycle/serviceprogress.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QSettings>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The indicator has no check mark image, so the ticked state shows as the filled orange square
// alone.
const char kNightCycleCheckStyle[] =
    "QCheckBox { color: #cccccc; font-weight: bold; font-size: 11px; }"
    "QCheckBox::indicator { width: 13px; height: 13px; }"
    "QCheckBox::indicator:unchecked { border: 1px solid #666; background: #1c1c1c;              "
    "                   border-radius: 2px; }"
    "QCheckBox::indicator:checked { border: 1px solid #e18210; background: #e18210;             "
    "                  border-radius: 2px; }"
    "QCheckBox:disabled { color: #666666; }";

// Sends a message through ilo::dialogs() and returns the button that was chosen. The default
// arguments suit a plain notice; callers that ask a question pass Yes and No and compare the
// result with Yes.
ilo::DialogSeam::Button showBox(QWidget *parent, ilo::DialogSeam::Icon icon, const QString &title,
                                const QString &text,
                                ilo::DialogSeam::Buttons buttons = ilo::DialogSeam::Ok,
                                ilo::DialogSeam::Button defaultButton = ilo::DialogSeam::NoButton,
                                const QString &informative = QString())
{
    ilo::DialogSeam::Message message;
    message.parent = parent;
    message.icon = icon;
    message.title = title;
    message.text = text;
    message.informativeText = informative;
    message.buttons = buttons;
    message.defaultButton = defaultButton;
    return ilo::dialogs().message(message);
}

} // namespace

// Wires the service client to this object. A run then goes from onCheckboxToggled() through an
// optional install to beginConversionFlow() and startConversion(), and its outcome arrives later
// through onServiceEvent(). m_flowRunning marks the time in between.
NightCycleController::NightCycleController(Core *core, QWidget *panel, QObject *parent,
                                           const ilo::NightCycleTuning &tuning)
    : QObject(parent), m_core(core), m_panel(panel), m_tuning(tuning)
{
    // The list gets kFrameCount default entries at once, so every index from 0 to kFrameCount - 1
    // exists before a frame is loaded.
    for (int i = 0; i < kFrameCount; ++i)
        m_frames.append(OklabFrame());
    m_client = new IloServiceClient(this, m_tuning);
    connect(m_client, &IloServiceClient::eventReceived, this, &NightCycleController::onServiceEvent);
    // A crash matters only while an install or conversion is under way. A service that ends while
    // nothing runs causes no message and leaves the tick as it is.
    connect(m_client, &IloServiceClient::serviceCrashed, this, [this](const QString &reason) {
        if (m_flowRunning)
            abortFlow(reason, true);
    });
    connect(m_client, &IloServiceClient::serviceIncompatible, this,
            &NightCycleController::onServiceIncompatible);
}

// The frame build is cancelled here because the members are still intact in this body; they are
// destroyed right after it.
NightCycleController::~NightCycleController()
{
    cancelFrameBuild();
}

// Builds the check box, slider and clock under m_panel, which owns them through the Qt parent
// chain. Until this has run, m_checkBox and m_slider are unset, which is why other methods test
// them first.
QWidget *NightCycleController::createUiBlock()
{
    m_block = new QWidget(m_panel);
    auto *layout = new QVBoxLayout(m_block);
    layout->setContentsMargins(0, 5, 0, 5);
    layout->setSpacing(3);
    m_checkBox = new QCheckBox(tr("Night Cycle (AI)"), m_block);
    m_checkBox->setStyleSheet(QString::fromLatin1(kNightCycleCheckStyle));
    layout->addWidget(m_checkBox);
    auto *row = new QHBoxLayout;
    m_slider = new QSlider(Qt::Horizontal, m_block);
    m_slider->setRange(0, kSliderMax);
    m_slider->setValue(0);
    m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The text belongs to slider position 0, the value set above, so both start in the same state.
    m_clock = new QLabel(QStringLiteral("17:00"), m_block);
    m_clock->setFixedWidth(40);
    m_clock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_slider);
    row->addWidget(m_clock);
    layout->addLayout(row);
    setSliderEnabled(false);
    // Connected last, so setting up the widgets does not run the handlers, which write settings
    // and can open dialogs.
    connect(m_checkBox, &QCheckBox::toggled, this, &NightCycleController::onCheckboxToggled);
    connect(m_slider, &QSlider::valueChanged, this, &NightCycleController::onSliderChanged);
    return m_block;
}

// Gives the path of simulation.ini in the project's Patch folder, or an empty string when there is
// no core or no folder. The call with true is made only after the call with false has returned a
// path.
QString NightCycleController::settingsPath() const
{
    if (!m_core || m_core->patchFolderPath(false).isEmpty())
        return QString();
    const QString folder = m_core->patchFolderPath(true);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("simulation.ini"));
}

// Without a settings path the value is dropped silently, so callers need not check for an open
// project. The QSettings object is local, and its destruction writes the change to the file.
void NightCycleController::storeSetting(const QString &key, const QVariant &value)
{
    const QString path = settingsPath();
    if (path.isEmpty())
        return;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
}

// Takes over a new scene: stops the old build, drops the old night state, then restores what the
// project has stored. The night cycle works with exactly one image: one image gives index 0, while
// none or three give -1, which validatePrerequisites() turns into a message.
void NightCycleController::setOverlayContext(const QList<QImage> &images,
                                             const QList<QRectF> &rects,
                                             const QList<double> &rotations,
                                             const QRectF &sceneRect)
{
    cancelFrameBuild();
    m_overlayImages = images;
    m_overlayRects = rects;
    m_overlayRotations = rotations;
    m_sceneRect = sceneRect;
    m_nightOverlayIndex = images.size() == 1 ? 0 : -1;
    if (m_active) {
        clearFrames();
        m_active = false;
        if (m_checkBox) {
            // Without the blocker, onCheckboxToggled(false) would store night/enabled as false,
            // and the restore further down would then find the cycle switched off.
            const QSignalBlocker blocker(m_checkBox);
            m_checkBox->setChecked(false);
        }
        setSliderEnabled(false);
        emit deactivated();
    }
    if (m_core && m_checkBox && m_nightOverlayIndex == 0) {
        const QString path = settingsPath();
        if (path.isEmpty())
            return;
        QSettings settings(path, QSettings::IniFormat);
        if (settings.value(QStringLiteral("night/enabled"), false).toBool()) {
            if (m_slider) {
                // The slider is put in place silently, before the tick below starts loading.
                // QSlider clamps a stored value outside 0 to kSliderMax.
                const QSignalBlocker blocker(m_slider);
                m_slider->setValue(settings.value(QStringLiteral("night/minutes"), 0).toInt());
            }
            // Left unblocked on purpose: the toggled signal runs onCheckboxToggled(), which loads
            // the frames or starts the install or conversion flow.
            m_checkBox->setChecked(true);
        }
    }
}

// Checks the conditions for a night cycle in order and reports the first that fails through error,
// which may be null. The core is tested first because the next check dereferences it.
bool NightCycleController::validatePrerequisites(QString *error)
{
    const auto failWith = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (!m_core)
        return failWith(tr("Internal error: no core."));
    if (m_core->patchFolderPath(false).isEmpty())
        return failWith(tr("Please save or open a project first.\nConverted frames are stored in "
                           "the project's Patch folder."));
    // Tested before the index because an empty list also gives index -1; the next message would
    // otherwise speak of 0 images.
    if (m_overlayImages.isEmpty())
        return failWith(tr("No background image in the simulation."));
    if (m_nightOverlayIndex < 0)
        return failWith(tr("The night cycle currently supports a single background image.\nThis "
                           "patch contains %1 images.")
                            .arg(m_overlayImages.size()));
    resolveLegacyPatchImage();
    const QString source = sourceImagePath();
    if (source.isEmpty())
        return failWith(tr("No patch image has been confirmed yet.\nUse \"Add Image\" in the "
                           "Patch window first."));
    if (!QFileInfo::exists(source))
        return failWith(tr("The patch image no longer exists:\n%1").arg(source));
    return true;
}

// Tells late callbacks whether the user still wants the night cycle. With no check box built the
// answer is true, so a controller without the UI block is not held back.
bool NightCycleController::switchedOn() const
{
    return !m_checkBox || m_checkBox->isChecked();
}

// Clears the tick without running onCheckboxToggled(), so neither the setting nor the deactivated
// signal is touched by the change itself. With storeDisabled false, a stored night/enabled of true
// remains, and the next setOverlayContext() for a single image tries again; with true the cycle
// stays off until the user ticks the box.
void NightCycleController::uncheckBox(bool storeDisabled)
{
    if (m_checkBox) {
        const QSignalBlocker blocker(m_checkBox);
        m_checkBox->setChecked(false);
    }
    if (storeDisabled)
        storeSetting(QStringLiteral("night/enabled"), false);
    setSliderEnabled(false);
}

// Picks the cheapest way to a working night cycle: frames already saved, then a service that is
// present, then an install. The choice is stored before anything is checked, so a path that fails
// for good has to undo it with uncheckBox(true).
void NightCycleController::onCheckboxToggled(bool checked)
{
    storeSetting(QStringLiteral("night/enabled"), checked);
    if (!checked) {
        // The count also catches a load that has brought in some frames while m_active is still
        // false, so those are cleared as well.
        if (m_active || m_loadedCount.load() > 0) {
            clearFrames();
            m_active = false;
            setSliderEnabled(false);
            emit deactivated();
        }
        setSliderEnabled(false);
        return;
    }
    QString error;
    if (!validatePrerequisites(&error)) {
        uncheckBox(true);
        showBox(m_panel, ilo::DialogSeam::Icon::Information, tr("Night Cycle"), error);
        return;
    }
    // Saved frames need no service, so this comes before every question about installation or
    // updates.
    if (loadExistingFrames())
        return;
    const bool installed = IloServiceInstaller::isInstalled();
    if (!installed && !IloServiceClient::findServiceExecutable().isEmpty()) {
        // A service named by ILOAI_SERVICE_EXE (or placed beside the program) is used as it is.
        beginConversionFlow();
        return;
    }
    // Without a server there is nothing to install from or to compare versions with. An installed
    // service is used as it stands; with none, the user is told and the box is cleared.
    if (!IloServiceInstaller::isServerConfigured()) {
        if (installed) {
            beginConversionFlow();
            return;
        }
        uncheckBox(true);
        showBox(m_panel, ilo::DialogSeam::Icon::Warning, tr("Night Cycle"),
                IloServiceInstaller::notSetUpText());
        return;
    }
    if (!installed) {
        beginServiceInstall();
        return;
    }
    ensureInstaller();
    // The answer comes through a callback, so the state is tested again before acting on it. No
    // update, or the answer No, falls through to a conversion with the installed version. After
    // Yes, a failed removal ends here, as removeInstalledService() has already told the user.
    m_installer->checkForUpdate([this](bool update, const QString &sizeText) {
        if (!switchedOn() || m_flowRunning)
            return; // switched off (or already converting) while the check ran
        if (update) {
            const auto answer = showBox(
                m_panel, ilo::DialogSeam::Icon::Question, tr("Night Cycle - Update available"),
                tr("A newer version of the AI service is available (%1).\n\nUpdate now? Choosing "
                   "\"No\" keeps using the installed version.")
                    .arg(sizeText),
                ilo::DialogSeam::Yes | ilo::DialogSeam::No, ilo::DialogSeam::Yes);
            if (answer == ilo::DialogSeam::Yes) {
                if (removeInstalledService())
                    beginServiceInstall();
                return;
            }
        }
        beginConversionFlow();
    });
}

// Asks for consent, then opens the progress page and starts the installer; onInstallerFinished()
// carries on from there.
void NightCycleController::beginServiceInstall()
{
    // The text is HTML, so the folder is escaped: a name containing & or < would otherwise be read
    // as markup. The three values go into one arg() call, which fills all places in a single pass,
    // so a %1 inside the path is not replaced in turn.
    const QString text =
        tr("<b>AI night conversion needs to be installed.</b><br><br>The AI service is not "
           "bundled with the installer because of its size. It will be downloaded once and reused "
           "afterwards.<br><br>&nbsp;&nbsp;Download size:&nbsp;&nbsp;<b>%1</b><br>&nbsp;&nbsp;Disk "
           "space after install:&nbsp;&nbsp;<b>%2</b><br>&nbsp;&nbsp;Install "
           "folder:&nbsp;&nbsp;%3<br><br>The AI models themselves (about 1.4-5.7 GB) are "
           "downloaded separately on first conversion.<br><br>Do you want to download it now?")
            .arg(IloServiceInstaller::approxDownloadText(),
                 IloServiceInstaller::approxInstalledText(),
                 IloServiceInstaller::installRoot().toHtmlEscaped());
    const auto answer = showBox(m_panel, ilo::DialogSeam::Icon::Question,
                                tr("Night Cycle - Install AI Service"), text,
                                ilo::DialogSeam::Yes | ilo::DialogSeam::No, ilo::DialogSeam::Yes);
    if (answer != ilo::DialogSeam::Yes) {
        // Declining leaves night/enabled as stored, so the offer can come up again when the scene
        // is next set.
        uncheckBox(false);
        return;
    }
    // Set only after consent, so the declining path has no busy state to take back.
    m_flowRunning = true;
    emit busyChanged(true);
    ensureDialog();
    m_dialog->showProgressPage();
    m_dialog->setStatusText(tr("Preparing download..."));
    m_dialog->setPercent(0);
    m_dialog->show();
    m_dialog->raise();
    ensureInstaller();
    m_installer->start();
}

// Creates the installer once and keeps it. Connecting again on each run would deliver every
// progress and finished signal several times.
void NightCycleController::ensureInstaller()
{
    if (m_installer)
        return;
    m_installer = new IloServiceInstaller(this, m_tuning);
    connect(m_installer, &IloServiceInstaller::progress, this,
            [this](const QString &, double percent, const QString &message) {
                if (!m_dialog)
                    return;
                m_dialog->setStatusText(message);
                m_dialog->setPercent(percent);
            });
    connect(m_installer, &IloServiceInstaller::finished, this,
            &NightCycleController::onInstallerFinished);
}

// Ends an install in one of three ways. If the box was cleared meanwhile, the flow closes and the
// service stays installed. On success the same dialog goes on to the conversion, with
// m_flowRunning still true. On failure or cancelling, the dialog closes and the tick is cleared,
// but the stored setting is left alone.
void NightCycleController::onInstallerFinished(bool success, const QString &error)
{
    if (success && !switchedOn()) {
        endFlow(); // installed, but the night cycle was switched off meanwhile
        return;
    }
    if (success) {
        if (m_dialog)
            m_dialog->setStatusText(tr("AI service installed."));
        beginConversionFlow();
        return;
    }
    // onCancelRequested() sets this flag and leaves the rest to the installer's finished signal.
    // If it stayed true here, a later handleCancelled() could close a run nobody cancelled.
    m_cancelRequested = false;
    m_flowRunning = false;
    emit busyChanged(false);
    if (m_dialog)
        m_dialog->forceClose();
    uncheckBox(false);
    // Cancelling is recognised by this exact text, so it must match what the installer reports;
    // otherwise the user's own cancel is shown as a failed install.
    if (!error.isEmpty() && error != QLatin1String("Cancelled"))
        showBox(m_panel, ilo::DialogSeam::Icon::Warning, tr("Night Cycle - Install failed"), error);
}

// Returns true when the folder is gone or its program files were removed, so the caller may
// install. On false the message has been shown and the flow ended, and the caller just returns.
bool NightCycleController::removeInstalledService()
{
    const QString folder = IloServiceInstaller::serviceDir();
    if (folder.isEmpty() || !QFileInfo::exists(folder))
        return true;
    // The service is stopped first because on Windows the files of a running program cannot be
    // deleted.
    m_client->stopService(m_tuning.stopServiceWaitMs);
    for (int attempt = 0; attempt < m_tuning.swapRemoveTries; ++attempt) {
        // What the user put into the folder stays; the program's files go.
        if (IloServiceInstaller::removeServiceFiles(folder))
            return true;
        // Files can stay locked for a moment after a process ends, hence the retries. The pause
        // blocks the calling thread and follows the last failed try too, so failure costs
        // swapRemoveTries times swapRemovePauseMs on top of the removal attempts.
        QThread::msleep(static_cast<unsigned long>(m_tuning.swapRemovePauseMs));
    }
    showBox(m_panel, ilo::DialogSeam::Icon::Critical, tr("Night Cycle - Update failed"),
            tr("The installed AI service could not be removed, so the update was not applied and "
               "the previous version is still in use:\n%1\n\nA file in that folder is still in "
               "use. Close the application, delete the folder manually, and start the conversion "
               "again.")
                .arg(QDir::toNativeSeparators(folder)));
    if (m_dialog)
        m_dialog->forceClose();
    m_flowRunning = false;
    emit busyChanged(false);
    // Frames already on display do not need the service, so an active night cycle keeps its tick.
    if (!isActive() && m_checkBox && m_checkBox->isChecked())
        uncheckBox(false);
    return false;
}

void NightCycleController::endFlow()
{
    if (m_dialog)
        m_dialog->forceClose();
    m_flowRunning = false;
    emit busyChanged(false);
}

// Offers to replace a service that cannot be used with this program. It acts only during a flow,
// so a report that comes while idle opens no dialog.
void NightCycleController::onServiceIncompatible(const QString &reason)
{
    if (!m_flowRunning)
        return;
    // What "Delete and reinstall" deletes: the program's files there, and nothing the user
    // put into the folder (IloServiceInstaller::removeServiceFiles), counted the same way.
    const QString folder = IloServiceInstaller::serviceDir();
    const IloServiceInstaller::ServiceFiles files = IloServiceInstaller::serviceFilesOf(folder);
    ilo::DialogSeam::ChoiceMessage box;
    box.parent = m_panel;
    box.icon = ilo::DialogSeam::Icon::Warning;
    box.title = tr("Night Cycle - Reinstall AI Service");
    box.text = reason;
    QString kept;
    if (files.keptFiles > 0)
        kept = tr("\n\nWhat you put there yourself stays: %1 files  -  %2 MB.")
                   .arg(QString::number(files.keptFiles), QString::number(files.keptBytes / 1048576));
    box.informativeText =
        tr("The existing AI service files must be removed before the new version can be "
           "installed.\n\nThe AI service's files to be deleted from:\n%1\n\n%2 files  -  %3 MB%4\n\n"
           "This cannot be undone. The new package (%5) will then be downloaded.")
            .arg(QDir::toNativeSeparators(folder), QString::number(files.files),
                 QString::number(files.bytes / 1048576), kept,
                 IloServiceInstaller::approxDownloadText());
    box.buttonTexts = {tr("Delete and reinstall"), tr("Cancel")};
    // Both Enter and Escape lead to Cancel, index 1, so files are deleted only when the first
    // button is chosen deliberately.
    box.defaultIndex = 1;
    box.escapeIndex = 1;
    const int answer = ilo::dialogs().choiceMessage(box);
    if (answer != 0) {
        endFlow();
        return;
    }
    const bool removed = IloServiceInstaller::removeServiceFiles(folder);
    if (removed) {
        // The current run is closed before the new one begins, because beginServiceInstall() asks
        // for consent and raises the busy state itself.
        endFlow();
        beginServiceInstall();
        return;
    }
    showBox(m_panel, ilo::DialogSeam::Icon::Critical, tr("Night Cycle"),
            tr("The folder could not be removed:\n%1\n\nIt may still be in use. Close the "
               "application, delete the folder manually, and try again.")
                .arg(QDir::toNativeSeparators(folder)));
    endFlow();
}

// The dialog is made once and reused for later runs, so each run has to begin with
// showProgressPage() to clear what the last one left.
void NightCycleController::ensureDialog()
{
    if (m_dialog)
        return;
    m_dialog = new NightConversionDialog(m_panel);
    connect(m_dialog, &NightConversionDialog::startRequested, this,
            &NightCycleController::startConversion);
    connect(m_dialog, &NightConversionDialog::cancelRequested, this,
            &NightCycleController::onCancelRequested);
    // Clears the busy state when the dialog finishes. If no frames are active by then, the tick
    // goes too, but the stored setting is kept.
    connect(m_dialog, &QDialog::finished, this, [this](int) {
        m_flowRunning = false;
        emit busyChanged(false);
        if (!isActive() && m_checkBox && m_checkBox->isChecked())
            uncheckBox(false);
    });
}

// Opens the progress page, starts the service and asks about its models. The reply either brings
// up the information page, where Start leads to startConversion(), or ends the page with an error.
void NightCycleController::beginConversionFlow()
{
    m_flowRunning = true;
    emit busyChanged(true);
    ensureDialog();
    const QString source = sourceImagePath();
    // Reads the dimensions from the image header without decoding the pixels. An unreadable file
    // gives an invalid size, and width and height are then -1.
    const QSize size = QImageReader(source).size();
    m_dialog->showProgressPage();
    m_dialog->setStatusText(tr("Starting AI service..."));
    m_dialog->setPercent(-1);
    m_dialog->show();
    m_dialog->raise();
    m_client->ensureRunning();
    // Replies arrive after this method has returned. The QPointer turns null if the dialog is
    // deleted meanwhile, and the callbacks then do nothing.
    QPointer<NightConversionDialog> dialog = m_dialog;
    m_client->checkModels(true, [this, dialog, size](const QJsonObject &reply) {
        if (!dialog)
            return;
        if (reply.value(QLatin1String("ok")).toBool()) {
            // The user sees the file name of the original image where one is recorded, otherwise
            // that of the patch image. It is for display; the conversion reads sourceImagePath().
            const QString named = m_core && !m_core->patchImageOriginalPath.isEmpty()
                                      ? m_core->patchImageOriginalPath
                                      : (m_core ? m_core->patchImagePath : QString());
            const QString downloadText = reply.value(QLatin1String("ready")).toBool()
                                             ? QString()
                                             : reply.value(QLatin1String("download_text")).toString();
            // The page opens with an empty estimate, so it does not wait for the second request;
            // the text is filled in when that reply comes.
            dialog->setupInfo(QFileInfo(named).fileName(), downloadText, QString());
            m_client->estimate(size.width(), size.height(), dialog->selectedLongSide(), true,
                               [dialog](const QJsonObject &estimate) {
                                   if (dialog)
                                       dialog->setEstimateText(
                                           estimate.value(QLatin1String("text")).toString());
                               });
        } else {
            dialog->showProgressPage();
            dialog->setFinished(false, tr("Could not reach the conversion service:\n%1")
                                           .arg(reply.value(QLatin1String("error")).toString()));
        }
    });
}

// Sends the chosen quality and the image to the service. The reply tells only whether the run was
// accepted: a refusal is shown at once, while progress and the end of an accepted run come through
// onServiceEvent().
void NightCycleController::startConversion()
{
    if (!m_dialog)
        return;
    const QJsonObject params{{QStringLiteral("long_side"), m_dialog->selectedLongSide()},
                             {QStringLiteral("diffusion"), true}};
    m_dialog->setStatusText(tr("Preparing conversion service..."));
    m_dialog->setPercent(-1);
    // Started before the request goes out, so the waiting time is also shown when the service does
    // not answer.
    startStallWatch();
    QPointer<NightConversionDialog> dialog = m_dialog;
    m_client->startConversion(sourceImagePath(), params, [this, dialog](const QJsonObject &reply) {
        if (!dialog || reply.value(QLatin1String("ok")).toBool())
            return;
        stopStallWatch();
        dialog->setFinished(false, tr("Could not start: %1")
                                       .arg(reply.value(QLatin1String("error")).toString()));
    });
}

// Cancels whichever stage is running. An install ends through the installer's finished signal. A
// conversion is told to stop and closes through handleCancelled().
void NightCycleController::onCancelRequested()
{
    m_cancelRequested = true;
    if (m_installer && m_installer->isBusy()) {
        m_installer->cancel();
        return;
    }
    m_client->cancelAndKill(m_tuning.cancelGraceMs);
    // handleCancelled() is reached by the service's cancelled state or by this timer, whichever
    // comes first. The first call clears m_cancelRequested, so the second returns at once, and the
    // dialog closes even if the service stays silent.
    QTimer::singleShot(m_tuning.cancelCloseMs, this, &NightCycleController::handleCancelled);
}

// Closes a cancelled conversion. Unlike a declined install, it also stores the night cycle as off,
// unless frames are already active.
void NightCycleController::handleCancelled()
{
    if (!m_cancelRequested)
        return;
    stopStallWatch();
    m_cancelRequested = false;
    m_flowRunning = false;
    emit busyChanged(false);
    if (m_dialog)
        m_dialog->forceClose();
    if (!isActive() && m_checkBox && m_checkBox->isChecked())
        uncheckBox(true);
}

// Translates the service's events into dialog states and, on completion, exports and loads the
// frames.
void NightCycleController::onServiceEvent(const QJsonObject &event)
{
    const QString type = event.value(QLatin1String("type")).toString();
    const QString message = event.value(QLatin1String("message")).toString();
    // Restarted before the type is looked at, so any event, even one not handled below, counts as
    // a sign of life for the stall watch.
    m_eventClock.restart();
    if (!m_dialog)
        return;
    if (type == QLatin1String("download") || type == QLatin1String("progress")
        || type == QLatin1String("frame")) {
        const ilo::ServiceProgress progress = ilo::describeServiceProgress(event);
        // A download line is shown even when empty; the others only replace the line.
        if (type == QLatin1String("download") || !progress.status.isEmpty())
            m_dialog->setStatusText(progress.status);
        m_dialog->setPercent(progress.percent);
    } else if (type == QLatin1String("state")) {
        // Has an effect only if the user asked to cancel, since handleCancelled() tests that
        // itself.
        if (event.value(QLatin1String("state")).toString() == QLatin1String("cancelled"))
            handleCancelled();
        else if (!message.isEmpty())
            m_dialog->setStatusText(message);
    } else if (type == QLatin1String("error")) {
        stopStallWatch();
        m_dialog->setFinished(false, tr("Conversion failed: %1").arg(message));
    } else if (type == QLatin1String("completed")) {
        stopStallWatch();
        const QString folder = framesFolderPath();
        m_dialog->setStatusText(tr("Saving frames to the project..."));
        QPointer<NightConversionDialog> dialog = m_dialog;
        // The result is not in the project until this export reports ok. The manifest is written
        // after that and before loadExistingFrames() looks at the folder.
        m_client->exportTo(folder, [this, dialog, folder](const QJsonObject &reply) {
            if (!dialog)
                return;
            if (reply.value(QLatin1String("ok")).toBool()) {
                writeSourceManifest(folder);
                // The user may have cleared the box during the run. The frames stay in the
                // project, so a later tick can load them without converting again.
                if (!switchedOn()) {
                    dialog->setFinished(true, tr("The frames were saved; the night cycle is "
                                                 "switched off."));
                    return;
                }
                if (!loadExistingFrames())
                    dialog->setFinished(false, tr("Frames were saved but could not be loaded "
                                                  "from:\n%1")
                                                   .arg(folder));
            } else {
                dialog->setFinished(false, tr("Could not save frames: %1")
                                               .arg(reply.value(QLatin1String("error")).toString()));
            }
        });
    }
}

// Ends a flow that broke off. A visible dialog shows the reason itself; the separate box is for
// when there is none, so the user is not told twice.
void NightCycleController::abortFlow(const QString &message, bool showMessageBox)
{
    stopStallWatch();
    // Cleared before a message box can open: its event loop may deliver another crash signal,
    // which the handler then ignores.
    m_flowRunning = false;
    emit busyChanged(false);
    if (m_dialog && m_dialog->isVisible())
        m_dialog->setFinished(false, message);
    else if (showMessageBox)
        showBox(m_panel, ilo::DialogSeam::Icon::Warning, tr("Night Cycle"), message);
    if (m_checkBox && m_checkBox->isChecked() && !isActive())
        uncheckBox(true);
}

// Starts the run time and the quiet time from zero. The timer is created on first use, and the
// direct tick fills the detail line at once instead of after the first interval.
void NightCycleController::startStallWatch()
{
    m_runClock.restart();
    m_eventClock.restart();
    if (!m_stallTimer) {
        m_stallTimer = new QTimer(this);
        m_stallTimer->setInterval(m_tuning.stallTickMs);
        connect(m_stallTimer, &QTimer::timeout, this, &NightCycleController::tickStallWatch);
    }
    m_stallTimer->start();
    tickStallWatch();
}

void NightCycleController::stopStallWatch()
{
    if (m_stallTimer)
        m_stallTimer->stop();
    if (m_dialog)
        m_dialog->setDetailText(QString());
}

// Shows how long the run has lasted and, when events stop coming, for how long. It only informs: a
// quiet service is not stopped from here.
void NightCycleController::tickStallWatch()
{
    if (!m_dialog || !m_dialog->isVisible())
        return;
    const qint64 run = m_runClock.isValid() ? m_runClock.elapsed() : 0;
    const qint64 quiet = m_eventClock.isValid() ? m_eventClock.elapsed() : 0;
    QString detail = tr("Running for %1").arg(humanDuration(run));
    // The longer limit is tested first because a silence beyond it also exceeds the shorter one,
    // and the fuller hint would not be reached. With limits of 30 s and 120 s, 45 s gives the
    // short note and 150 s the advice to cancel.
    if (quiet > m_tuning.stallLongMs)
        detail += tr("  -  no update from the AI service for %1. It may still be working; press "
                     "Cancel to stop it.")
                      .arg(humanDuration(quiet));
    else if (quiet > m_tuning.stallShortMs)
        detail += tr("  -  no update from the AI service for %1").arg(humanDuration(quiet));
    m_dialog->setDetailText(detail);
}

// Rounds down to whole units and pads the second one to two digits. 59999 ms gives "59 s", 125000
// ms gives "2 min 05 s", and 3725000 ms gives "1 h 02 min", where the remaining 5 seconds are
// dropped.
QString NightCycleController::humanDuration(qint64 ms)
{
    const qint64 s = ms / 1000;
    if (s < 60)
        return tr("%1 s").arg(s);
    if (s >= 3600)
        return tr("%1 h %2 min").arg(s / 3600).arg((s % 3600) / 60, 2, 10, QLatin1Char('0'));
    return tr("%1 min %2 s").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

#include "moc_nightcyclecontroller.cpp"
