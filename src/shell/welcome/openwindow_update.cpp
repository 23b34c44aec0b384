// The welcome window's side of updates: the start-up check and its question, the background
// follow-up with its notices and the manual check, the release notes, and starting the updater
// installation with its second confirmation and progress overlay.

#include "openwindow.h"

#include "ui_openwindow.h"

#include "core/core.h"
#include "platform/dialogseam.h"
#include "shell/update/releasenotes.h"
#include "shell/update/updatecheckservice.h"
#include "shell/update/updaterinstaller.h"
#include "shell/welcome/projecthost.h"
#include "shell/windows/releasenotewindow.h"
#include "platform/ilolog.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Upper limits in milliseconds. The start-up query and the probe block their caller through
// waitForReply(), so they are short; the manual check runs in the background and may take 20 s.
// The notice delay counts from startUpdateFollowUp(), not from the moment the main window appears.
constexpr int kStartupQueryTimeoutMs = 5000;
constexpr int kProbeTimeoutMs = 3000;
constexpr int kUpdateNoticeDelayMs = 15000;
constexpr int kManualTimeoutMs = 20000;
// Stands for "no usable answer" between DomainQuery() and CheckVersion(), which compares against
// the same constant. It is not JSON, so it must be caught before the answer is parsed.
const char *const kNoAnswer = "0,0,0,0";
const char *const kProbeSetting = "update/probeUrl";

QString updateTitle()
{
    return OpenWindow::tr("Halvora ILO Update");
}

// Shared by this file's plain messages, each with a single Ok button. It goes through the dialog
// seam rather than QMessageBox, so whatever is installed there also receives these messages. A
// null parent is possible, since updateDialogOwner() can return one.
void showBox(QWidget *parent, ilo::DialogSeam::Icon icon, const QString &text,
             const QString &details = QString())
{
    ilo::DialogSeam::Message message;
    message.parent = parent;
    message.icon = icon;
    message.title = updateTitle();
    message.text = text;
    message.informativeText = details;
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

// Waits for the reply at most timeoutMs, processing events but no user input meanwhile (the
// windows being built must not take clicks or keys). True when it finished in time.
bool waitForReply(QNetworkReply *reply, int timeoutMs)
{
    // A reply that has already finished will not emit finished() again; without this test the loop
    // would sit out the whole timeout.
    if (reply->isFinished())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // Timer and reply both end the same loop, so leaving exec() does not tell which came first.
    // The return value therefore asks the reply itself. On a timeout the request is still running,
    // and the caller has to abort or delete it.
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return reply->isFinished();
}

QString logPathLines()
{
    return OpenWindow::tr("Details are written to:") + QLatin1Char('\n')
           + QDir::toNativeSeparators(UpdateCheckService::logFilePath());
}

} // namespace

// Display text as the label holds it, translated prefix included. Code that compares versions uses
// splitInstalledVersion() instead.
QString OpenWindow::getCurrVersion() const
{
    return ui->lbl_version->text();
}

// Gives both parts or reports false. When the installed version is unknown the two outputs stay
// untouched; when it is known but one part is empty they have been assigned and the result is
// still false, so callers must test the result, not the strings.
bool OpenWindow::splitInstalledVersion(QString &version, QString &revision) const
{
    // The label is translated ("versión: …", "sürüm: …"); the program knows its own version.
    const ReleaseNotes::InstalledVersion installed = ReleaseNotes::installedVersion();
    if (!installed.known)
        return false;
    version = installed.version;
    revision = installed.revision;
    return !version.isEmpty() && !revision.isEmpty();
}

// The order matters: CheckVersion() fills startupState, startupVersion and startupRevision, and
// startUpdateFollowUp() decides from them whether to retry, to show a notice later or to stay
// quiet. The release note window is created before the download starts, because the download's
// finished handler shows the notes through it.
void OpenWindow::runStartupUpdateSequence()
{
    // CheckVersion() stands first so that the server is asked and the result recorded even with
    // auto start on. In that case no question holds up the start; startUpdateFollowUp() schedules
    // a notice instead.
    if (!CheckVersion() && !isAutoStartEnabled()) {
        ilo::DialogSeam::Message question;
        question.icon = ilo::DialogSeam::Icon::Question;
        question.title = tr("Halvora ILO Update");
        question.text = tr("There is a new available version! Do you want to update?");
        question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
        // No is the default, so pressing Enter by reflex at start-up does not begin an update. A
        // Yes still leads to the second confirmation in confirmUpdateAndSaveProject().
        question.defaultButton = ilo::DialogSeam::No;
        if (ilo::dialogs().message(question) == ilo::DialogSeam::Yes)
            runUpdater();
    }
    startUpdateFollowUp();
    releaseNoteWindow = new ReleaseNoteWindow(this);
    if (!CheckReleaseNotes())
        downloadReleaseNote();
}

// Besides the returned body, this leaves elapsed time, HTTP status and error text in the startup
// members, where recordStartupCheck() and CheckVersion() pick them up. They are reset first so
// that an early return does not report values from a previous query.
QString OpenWindow::DomainQuery(const QString &hwVersion)
{
    startupElapsedMs = 0;
    startupHttpStatus = 0;
    startupError.clear();
    const QUrl url(
        QSettings().value(QLatin1String(UpdateCheckService::kCheckUrlSetting)).toString().trimmed());
    if (url.isEmpty() || !url.isValid()) {
        // The word "disabled" at the start is part of the contract: CheckVersion() looks for that
        // prefix to tell an unset server from one that did not answer, and logs it more quietly.
        startupError = QStringLiteral("disabled: no update server is set");
        return QLatin1String(kNoAnswer);
    }
    if (!networkManager)
        networkManager = new QNetworkAccessManager(this);
    QNetworkReply *reply = networkManager->post(UpdateCheckService::checkRequest(url),
                                                UpdateCheckService::checkBody(hwVersion));
    QElapsedTimer clock;
    clock.start();
    const bool finished = waitForReply(reply, kStartupQueryTimeoutMs);
    // Both conditions are needed: a reply still running after the timeout has no error set yet, so
    // NoError alone would let a partial body pass as the answer.
    const bool answered = finished && reply->error() == QNetworkReply::NoError;
    QString result = QLatin1String(kNoAnswer);
    if (answered) {
        result = QString::fromUtf8(reply->readAll());
    } else {
        qCDebug(lcShell) << "Start-up version query:" << reply->errorString()
                 << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!finished)
            qCDebug(lcShell) << "Start-up version query timed out";
    }
    // Time, status and error text are taken before abort() below, which puts its own cancellation
    // error on the reply. A query cut off after 5003 ms is thus recorded as "no answer within 5003
    // ms (timeout)".
    startupElapsedMs = clock.elapsed();
    startupHttpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!finished)
        startupError = QStringLiteral("no answer within %1 ms (timeout)").arg(startupElapsedMs);
    else if (reply->error() != QNetworkReply::NoError)
        startupError = reply->errorString();
    if (!finished)
        reply->abort();
    // Deleted later rather than at once, as abort() has just emitted the reply's signals and
    // events for it may still be queued.
    reply->deleteLater();
    return result;
}

// A failed check also returns true, so a server that is down or sends nonsense does not lead to an
// update question. Callers that must tell "up to date" from "could not find out" read
// startupState, which recordStartupCheck() sets on each path that reaches the query.
bool OpenWindow::CheckVersion()
{
    QString version;
    QString revision;
    // Without an installed version there is nothing to compare with, so the server is not asked
    // and startupState keeps its earlier value.
    if (!ReleaseNotes::installedVersion().known)
        return true;
    const QString answer = DomainQuery(QStringLiteral("check_latest"));
    if (answer == QLatin1String(kNoAnswer) || answer.isEmpty()) {
        // Without an update server nothing was asked: that is no fault worth a warning.
        if (startupError.startsWith(QLatin1String("disabled")))
            qCDebug(lcShell) << "Start-up version check: no update server is configured";
        else
            qWarning() << "Start-up version check: no answer";
        // An empty body from a request that succeeded leaves startupError empty, hence the
        // substitute text; otherwise the log would show a failure without a reason.
        recordStartupCheck(UpdateCheck::State::Failed, QString(), QString(),
                           startupError.isEmpty() ? QStringLiteral("empty answer") : startupError);
        return true;
    }
    const QJsonDocument document = QJsonDocument::fromJson(answer.toUtf8());
    const QJsonObject object = document.object();
    const QJsonValue latestVersion = object.value(QStringLiteral("version"));
    const QJsonValue latestRevision = object.value(QStringLiteral("revision"));
    // Values that are not JSON strings count as absent. For {"version": 3.2, "revision": "rv041"}
    // the number gives an empty latest, and the answer is rejected below as unexpected.
    const QString latest = latestVersion.isString() ? latestVersion.toString().trimmed() : QString();
    const QString latestRev =
        latestRevision.isString() ? UpdateCheck::normalizedRevision(latestRevision.toString())
                                  : QString();
    // An answer without a usable version and revision is no answer (it would otherwise be
    // taken for a different version and offered as an update).
    if (!document.isObject() || latest.trimmed().isEmpty() || latestRev.trimmed().isEmpty()) {
        qWarning() << "Start-up version check: unexpected answer";
        // The log entry quotes at most 160 characters of the answer, with line breaks and runs of
        // blanks collapsed, so that an HTML error page, for example, stays one short line.
        recordStartupCheck(UpdateCheck::State::Failed, QString(), QString(),
                           QStringLiteral("unexpected answer: ")
                               + answer.left(160).simplified());
        return true;
    }
    // Kept for downloadNewUpdater(), which hands it to the updater job. An answer without this key
    // leaves it empty.
    announcedUpdaterSha256 =
        object.value(QStringLiteral("updater_sha256")).toString().trimmed().toLatin1();
    splitInstalledVersion(version, revision);
    recordStartupCheck(UpdateCheckService::stateFor(version, revision, latest, latestRev), latest,
                       latestRev, QString());
    // recordStartupCheck() has just stored the state computed from the comparison. A local build
    // newer than the published one also gives true here, because UpdateAvailable is the single
    // state that asks for action.
    return startupState != UpdateCheck::State::UpdateAvailable;
}

// Stores the outcome for startUpdateFollowUp() and writes it to the update log in the same form as
// a service check, with the reason "startup". HTTP status and duration come from the members
// DomainQuery() filled, so this must run after it.
void OpenWindow::recordStartupCheck(UpdateCheck::State state, const QString &version,
                                    const QString &revision, const QString &error)
{
    QString installedVersion;
    QString installedRevision;
    const bool installed = splitInstalledVersion(installedVersion, installedRevision);
    startupState = state;
    startupVersion = version;
    startupRevision = revision;
    // runUpdater() treats a recent lastCheckTime as proof that the network works, so a failed
    // check must not move it forward.
    if (state != UpdateCheck::State::Failed)
        lastCheckTime = QDateTime::currentDateTime();
    UpdateCheck::Result result;
    result.state = state;
    result.remoteVersion = version;
    result.remoteRevision = revision;
    result.errorText = error;
    result.httpStatus = startupHttpStatus;
    result.elapsedMs = startupElapsedMs;
    UpdateCheckService::logResult(
        QStringLiteral("startup"), result,
        installed ? UpdateCheckService::formatVersion(installedVersion, installedRevision)
                  : QStringLiteral("?"));
}

// Must run after CheckVersion(), whose recorded state it reads, and once per window: it creates
// the service and adds the menu entries without looking for existing ones. Until it has run,
// updateService is null and checkForUpdatesManually() does nothing.
void OpenWindow::startUpdateFollowUp()
{
    updateService = new UpdateCheckService(this);
    connect(updateService, &UpdateCheckService::checkFinished, this,
            &OpenWindow::onUpdateCheckFinished);
    QString version;
    QString revision;
    const bool installed = splitInstalledVersion(version, revision);
    if (installed)
        updateService->setInstalledVersion(version, revision);
    UpdateCheckService::log(QStringLiteral("[session] installed=%1  autoStart=%2  exe=%3")
                                .arg(updateService->installedText(),
                                     isAutoStartEnabled() ? QStringLiteral("yes")
                                                          : QStringLiteral("no"),
                                     QDir::toNativeSeparators(
                                         QCoreApplication::applicationFilePath())));
    // Installed before the early return below, so the manual check stays reachable even when the
    // installed version is unknown and background checks are off.
    installCheckForUpdatesMenus();
    if (!installed) {
        UpdateCheckService::log(QStringLiteral(
            "[session] version label could not be read; background checks are off"));
        return;
    }
    switch (startupState) {
    case UpdateCheck::State::UpdateAvailable:
        if (isAutoStartEnabled()) {
            // Auto start suppressed the start-up question, so the news comes 15 s later as a
            // non-modal notice. With this window as the timer's context, the call is dropped if
            // the window is destroyed first.
            QTimer::singleShot(kUpdateNoticeDelayMs, this, [this] {
                showUpdateNotice(startupVersion, startupRevision);
            });
        } else {
            // The user has already been asked about this version in runStartupUpdateSequence().
            // Remembering it makes showUpdateNotice() ignore the same version when a periodic
            // check finds it again.
            lastNotifiedVersion = UpdateCheckService::formatVersion(startupVersion, startupRevision);
        }
        break;
    case UpdateCheck::State::Failed:
        // Without an update server there is nothing to retry.
        if (!updateService->checkUrl().isEmpty())
            updateService->scheduleRetries();
        break;
    default:
        break;
    }
    // Reached for each start-up outcome once the installed version is known, including a failed
    // check whose retries were just scheduled.
    updateService->startPeriodicChecks();
}

// Adds the entry to the main window's Help menu, when there is one, and to this window's settings
// menu. Both trigger the same slot. Each action is owned by its menu; checkActions merely lists
// them.
void OpenWindow::installCheckForUpdatesMenus()
{
    if (QWidget *main = m_host ? m_host->mainWindowWidget() : nullptr) {
        if (auto *help = main->findChild<QMenu *>(QStringLiteral("menuHelp"))) {
            auto *action = new QAction(tr("Check for Updates..."), help);
            action->setObjectName(QStringLiteral("actionCheckForUpdates"));
            auto *about = main->findChild<QAction *>(QStringLiteral("actionAbout"));
            // actionAbout is searched for in the whole main window, so it may exist without being
            // in this menu. The entry goes in front of it when it is there and at the end
            // otherwise.
            if (about && help->actions().contains(about))
                help->insertAction(about, action);
            else
                help->addAction(action);
            connect(action, &QAction::triggered, this, &OpenWindow::checkForUpdatesManually);
            checkActions << action;
        }
    }
    ui->menuSettings->addSeparator();
    QAction *own = ui->menuSettings->addAction(tr("Check for Updates..."));
    own->setObjectName(QStringLiteral("actionCheckForUpdates"));
    connect(own, &QAction::triggered, this, &OpenWindow::checkForUpdatesManually);
    checkActions << own;
}

// Starts a check and returns; the answer arrives in onUpdateCheckFinished() with the reason
// "manual". That handler clears manualCheckRunning and restores the cursor. Qt stacks override
// cursors, so the flag also keeps a second click from pushing one that a single restore would not
// remove.
void OpenWindow::checkForUpdatesManually()
{
    if (!updateService || manualCheckRunning)
        return;
    manualCheckRunning = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    updateService->checkNow(QStringLiteral("manual"), kManualTimeoutMs);
}

// Picks the window a message should sit on: this one if the user is working in it, else the
// visible main window, else this one if it is at least visible. Null means neither is shown, and
// the dialog then has no parent. The casts are needed because the method is const while a dialog
// parent is not.
QWidget *OpenWindow::updateDialogOwner() const
{
    QWidget *main = m_host ? m_host->mainWindowWidget() : nullptr;
    if (isVisible() && isActiveWindow())
        return const_cast<OpenWindow *>(this);
    if (main && main->isVisible())
        return main;
    if (isVisible())
        return const_cast<OpenWindow *>(this);
    return nullptr;
}

// Receives background and manual results alike. A background result speaks up just for an
// available update, and then through the non-modal notice. A manual result gets an answer in every
// state, because the user is waiting for one.
void OpenWindow::onUpdateCheckFinished(const UpdateCheck::Result &result, const QString &reason)
{
    if (result.state != UpdateCheck::State::Failed)
        lastCheckTime = QDateTime::currentDateTime();
    if (!result.updaterSha256.isEmpty())
        announcedUpdaterSha256 = result.updaterSha256;
    const QString latest = result.remoteVersion.isEmpty()
                               ? QStringLiteral("?")
                               : UpdateCheckService::formatVersion(result.remoteVersion,
                                                                   result.remoteRevision);
    if (reason != QLatin1String("manual")) {
        if (result.state == UpdateCheck::State::UpdateAvailable)
            showUpdateNotice(result.remoteVersion, result.remoteRevision);
        return;
    }
    // Undone before a dialog opens: the boxes below wait for the user, who should not see a busy
    // cursor meanwhile and may start another check afterwards.
    manualCheckRunning = false;
    QApplication::restoreOverrideCursor();
    const QString installedLine = tr("Installed version: %1").arg(updateService->installedText());
    QWidget *owner = updateDialogOwner();
    switch (result.state) {
    case UpdateCheck::State::Unknown:
        showBox(owner, ilo::DialogSeam::Icon::Information,
                tr("Published version: %1").arg(latest) + QLatin1Char('\n') + installedLine);
        return;
    case UpdateCheck::State::UpToDate:
        showBox(owner, ilo::DialogSeam::Icon::Information,
                tr("Halvora ILO is up to date.") + QStringLiteral("\n\n") + installedLine);
        return;
    case UpdateCheck::State::LocalIsNewer:
        showBox(owner, ilo::DialogSeam::Icon::Information,
                tr("This build is newer than the published version.") + QStringLiteral("\n\n")
                    + installedLine + QLatin1Char('\n') + tr("Published version: %1").arg(latest));
        return;
    case UpdateCheck::State::Failed:
        // The service reports Failed for an unset address too. Telling the two apart here spares
        // the user a warning about a server that was not contacted.
        if (!updateService->checkUrl().isValid() || updateService->checkUrl().isEmpty()) {
            // Nothing was sent, so nothing failed to arrive.
            showBox(owner, ilo::DialogSeam::Icon::Information,
                    tr("No update server is configured, so updates cannot be checked.")
                        + QStringLiteral("\n\n") + installedLine);
            return;
        }
        showBox(owner, ilo::DialogSeam::Icon::Warning,
                tr("The update server could not be reached.") + QStringLiteral("\n\n")
                    + tr("Reason: %1").arg(result.errorText) + QStringLiteral("\n\n")
                    + logPathLines());
        return;
    case UpdateCheck::State::UpdateAvailable:
        break;
    }
    // The user is about to be asked about this version, so later background checks stay silent
    // about it, and a notice still open from an earlier check is closed rather than left beside
    // the question.
    lastNotifiedVersion = latest;
    if (updateNotice)
        updateNotice->close();
    ilo::DialogSeam::Message question;
    question.parent = owner;
    question.icon = ilo::DialogSeam::Icon::Information;
    question.title = updateTitle();
    question.text = tr("A new version of Halvora ILO is available.");
    question.informativeText = tr("Available version: %1").arg(latest) + QLatin1Char('\n')
                               + installedLine + QStringLiteral("\n\n")
                               + tr("Do you want to update?");
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    question.defaultButton = ilo::DialogSeam::No;
    if (ilo::dialogs().message(question) == ilo::DialogSeam::Yes)
        runUpdater();
}

// Shows each version at most once in a row: after Later, or after closing the notice, the same
// version is skipped until lastNotifiedVersion changes. It also stays away while an updater runs
// or another notice is open.
void OpenWindow::showUpdateNotice(const QString &version, const QString &revision)
{
    const QString text = UpdateCheckService::formatVersion(version, revision);
    if (updaterRunning || updateNotice || text == lastNotifiedVersion)
        return;
    lastNotifiedVersion = text;
    QWidget *main = m_host ? m_host->mainWindowWidget() : nullptr;
    const bool mainVisible = main && main->isVisible();
    QWidget *parent = mainVisible ? main : updateDialogOwner();

    auto *notice = new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    notice->setObjectName(QStringLiteral("updateNotice"));
    // The dialog deletes itself on closing. updateNotice is a QPointer and turns null then, which
    // is what lets the guard above accept a next notice.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // Together with the non-modal setting this leaves keyboard focus where it was, so someone
    // operating a show is not interrupted in the middle of a key press.
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->setModal(false);
    notice->setWindowTitle(updateTitle());
    auto *layout = new QVBoxLayout(notice);
    auto *heading = new QLabel(tr("A new version of Halvora ILO is available."), notice);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(tr("Available version: %1").arg(text) + QLatin1Char('\n')
                                     + tr("Installed version: %1")
                                           .arg(updateService ? updateService->installedText()
                                                              : QStringLiteral("?")),
                                 notice));
    if (mainVisible) {
        auto *show = new QLabel(
            tr("Your show keeps running. Nothing changes until you choose to update."), notice);
        show->setWordWrap(true);
        layout->addWidget(show);
    }
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *later = new QPushButton(tr("Later"), notice);
    later->setObjectName(QStringLiteral("btn_Later"));
    auto *update = new QPushButton(tr("Update..."), notice);
    update->setObjectName(QStringLiteral("btn_Update"));
    // Buttons in a QDialog are auto-default otherwise, and Enter in the notice would then press
    // one of them. Without it, an update needs a deliberate choice.
    later->setAutoDefault(false);
    update->setAutoDefault(false);
    row->addWidget(later);
    row->addWidget(update);
    layout->addLayout(row);
    connect(later, &QPushButton::clicked, notice, &QDialog::close);
    connect(update, &QPushButton::clicked, this, [this, notice] {
        // The notice goes first, so it does not remain on screen behind the confirmation
        // runUpdater() opens. Closing schedules the deletion, so it does not destroy the button
        // while its click is still being handled.
        notice->close();
        UpdateCheckService::log(QStringLiteral("[notice] user chose Update..."));
        runUpdater();
    });
    // The size must be settled before the position is computed from it. On an available area of
    // 1920 x 1040 at the origin, right() is 1919 and bottom() is 1039; a notice of 360 x 160 lands
    // at x = 1919 - 360 - 40 = 1519 and y = 1039 - 160 - 60 = 819.
    notice->adjustSize();
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        notice->move(area.right() - notice->width() - 40, area.bottom() - notice->height() - 60);
    }
    updateNotice = notice;
    notice->show();
    UpdateCheckService::log(QStringLiteral("[notice] shown for %1").arg(text));
}

// True means the update may go ahead: the user agreed and, with the main window visible, the
// project has been saved. Each refusal or failure returns false before anything is downloaded.
// Also false while an updater is already running, which keeps runUpdater() from starting a second
// one.
bool OpenWindow::confirmUpdateAndSaveProject()
{
    if (updaterRunning)
        return false;
    QWidget *main = m_host ? m_host->mainWindowWidget() : nullptr;
    const bool mainVisible = main && main->isVisible();
    QWidget *owner = updateDialogOwner();
    ilo::DialogSeam::ChoiceMessage question;
    question.parent = owner;
    question.icon = ilo::DialogSeam::Icon::Warning;
    question.title = updateTitle();
    question.text = tr("Halvora ILO will close to install the update.");
    if (mainVisible) {
        QString name = m_host->currentProjectName();
        // "autosave" and "NaN" are internal project names; the question shows readable ones in
        // their place.
        if (name == QLatin1String("autosave"))
            name = tr("Auto Start project");
        else if (name == QLatin1String("NaN"))
            name = tr("Untitled project");
        question.informativeText =
            tr("The open project %1 will be saved first. Then Halvora ILO closes and the updater "
               "starts.")
                .arg(QLatin1Char('"') + name + QLatin1Char('"'))
            + QStringLiteral("\n\n")
            + tr("Output (Art-Net, playback, schedules) stops until Halvora ILO starts again.")
            + QStringLiteral("\n\n") + tr("Do you want to save the project and update now?");
        question.buttonTexts = {tr("Save and Update"), tr("Cancel")};
    } else {
        question.informativeText = tr("Halvora ILO closes and the updater starts.")
                                   + QStringLiteral("\n\n") + tr("Do you want to update now?");
        question.buttonTexts = {tr("Close and Update"), tr("Cancel")};
    }
    // Index 1 is Cancel in both button sets, for Enter as well as Escape. Index 0 alone goes on,
    // so the order of buttonTexts must not change without these lines.
    question.defaultIndex = 1;
    question.escapeIndex = 1;
    if (ilo::dialogs().choiceMessage(question) != 0) {
        UpdateCheckService::log(QStringLiteral("[update] cancelled at the second confirmation"));
        return false;
    }
    // With the main window hidden no project is being worked on, so there is nothing to ask about
    // or save.
    if (!mainVisible)
        return true;
    // Asked before saving, so a refusal here leaves the project file as it was.
    if (!m_host->confirmUpdateCloseSideEffects()) {
        UpdateCheckService::log(QStringLiteral("[update] cancelled: unsaved network log question"));
        return false;
    }
    if (!m_host->saveProjectForUpdate()) {
        UpdateCheckService::log(QStringLiteral("[update] cancelled: project could not be saved"));
        // One message: the save's own details (files and reasons) go below it.
        showBox(owner, ilo::DialogSeam::Icon::Warning,
                tr("The project could not be saved, so the update was cancelled. Nothing was "
                   "closed."),
                m_host->failureDetails());
        return false;
    }
    UpdateCheckService::log(
        QStringLiteral("[update] project saved: %1")
            .arg(QDir::toNativeSeparators(QDir(m_host->currentProjectFolder())
                                              .filePath(m_host->currentProjectName()
                                                        + QStringLiteral(".hproj")))));
    return true;
}

bool OpenWindow::CheckReleaseNotes() const
{
    return ReleaseNotes::present();
}

// The downloader is created and connected once and then reused; connecting on each call would show
// the notes several times for one download.
void OpenWindow::downloadReleaseNote()
{
    if (!releaseNotesDownload) {
        releaseNotesDownload = new ReleaseNotesDownload(this);
        connect(releaseNotesDownload, &ReleaseNotesDownload::finished, this, [this](bool written) {
            if (written && releaseNoteWindow)
                releaseNoteWindow->showReleaseNotes();
        });
    }
    releaseNotesDownload->start(ReleaseNotes::installedVersion());
}

bool OpenWindow::isInternetAvailable()
{
    QUrl url(QSettings().value(QLatin1String(kProbeSetting)).toString().trimmed());
    // Only an empty setting falls back to the download server. A malformed one is kept and makes
    // the probe report false.
    if (url.isEmpty())
        url = ReleaseNotes::downloadServer();
    if (url.isEmpty() || !url.isValid())
        return false;
    // The manager is local, so the reply, its child, has to be gone before it. A direct delete
    // also drops a request still running after the 3 s, with no later event needed. An HTTP error
    // such as 404 counts as no connection, because Qt reports it in error().
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    const bool ok =
        waitForReply(reply, kProbeTimeoutMs) && reply->error() == QNetworkReply::NoError;
    delete reply;
    return ok;
}

bool OpenWindow::isWritePermissionRequired() const
{
    return !ElevatedUpdateApplier::IsDirWritable(QCoreApplication::applicationDirPath());
}

// The single way into an update, used by the start-up question, the notice and the manual check.
// Confirmation and saving come first, so if the connection turns out to be down the project has
// been saved but nothing is closed.
void OpenWindow::runUpdater()
{
    if (!confirmUpdateAndSaveProject())
        return;
    // A check that got through within the last 599 s replaces the probe and its wait of up to 3 s.
    // With a check at 12:00:00, a start at 12:09:59 skips the probe, while one at 12:10:00 runs
    // it.
    const bool recent = lastCheckTime.isValid()
                        && lastCheckTime.secsTo(QDateTime::currentDateTime()) <= 599;
    if (recent || isInternetAvailable()) {
        downloadNewUpdater();
        return;
    }
    Core::ShowMessage(tr("Internet connection could not be established! Please check your "
                         "connection and try again."));
}

void OpenWindow::downloadNewUpdater()
{
    // Asked before the overlay appears and before any flag changes, so Cancel leaves the window
    // exactly as it was.
    if (isWritePermissionRequired()) {
        ilo::DialogSeam::Message question;
        question.parent = this;
        question.icon = ilo::DialogSeam::Icon::Question;
        question.title = tr("Administrator confirmation required");
        question.text = tr("Halvora ILO is installed in a protected folder.");
        question.informativeText =
            tr("Installing this update will ask Windows for a one-time administrator "
               "confirmation. Halvora ILO itself does not need to run as administrator "
               "otherwise.\n\nContinue?");
        question.buttons = ilo::DialogSeam::Ok | ilo::DialogSeam::Cancel;
        if (ilo::dialogs().message(question) != ilo::DialogSeam::Ok)
            return;
    }
    // The progress overlay belongs to this window, so it is brought up when just the main window
    // is showing. The flag remembers that, and the end handlers hide the window again only if it
    // was opened for this purpose.
    shownForUpdate = false;
    QWidget *main = m_host ? m_host->mainWindowWidget() : nullptr;
    if (main && main->isVisible() && !isVisible()) {
        shownForUpdate = true;
        showFromMainWindow();
    }
    ui->lbl_Panel->show();
    ui->pBar_processState->show();
    ui->pBar_processState->raise();
    ui->lbl_Preparing->show();
    ui->lbl_Preparing->raise();
    ui->lblGif->hide();

    // A finished thread object from an earlier attempt is kept until the next one, so updater()
    // can still return it in between.
    if (updaterThread && updaterThread->isFinished()) {
        delete updaterThread;
        updaterThread = nullptr;
    }
    updaterThread = new updateUpdaterThread(updateUpdaterThread::defaultJob(announcedUpdaterSha256),
                                            this);
    // All three flags are set before start(), since the thread's signals lead to handlers that
    // read or change them.
    updaterRunning = true;
    updaterQuitRequested = false;
    elevationDeclined = false;
    QProgressBar *bar = ui->pBar_processState;
    connect(updaterThread, &updateUpdaterThread::progressChanged, bar, &QProgressBar::setValue,
            Qt::QueuedConnection);
    // The connections are queued so that the slots run in this window's thread, where widgets may
    // be touched, and not in the worker.
    connect(updaterThread, &updateUpdaterThread::requestAppQuit, this,
            &OpenWindow::onUpdaterQuitRequested, Qt::QueuedConnection);
    connect(updaterThread, &updateUpdaterThread::elevationFailed, this,
            [this] { elevationDeclined = true; }, Qt::QueuedConnection);
    connect(updaterThread, &QThread::finished, this, &OpenWindow::onUpdaterThreadFinished,
            Qt::QueuedConnection);
    // Connected after the lambda that sets elevationDeclined, and Qt calls slots in connection
    // order. The flag is therefore already set while this message is shown, should the thread's
    // finished signal be handled in the meantime.
    connect(updaterThread, &updateUpdaterThread::elevationFailed, this,
            [](const QString &reason) { Core::ShowMessage(reason); }, Qt::QueuedConnection);
    updaterThread->start();
}

void OpenWindow::onUpdaterQuitRequested()
{
    // Set first, so that onUpdaterThreadFinished() returns at once when the thread ends after
    // this. Otherwise it would report a failed start for an updater that is already running.
    updaterQuitRequested = true;
    UpdateCheckService::log(QStringLiteral("[update] updater started, closing Halvora ILO"));
    QWidget *mainWindow = m_host ? m_host->mainWindowWidget() : nullptr;
    // The host is asked to save just when the main window is visible, the same test
    // confirmUpdateAndSaveProject() uses. The project may have changed since that first save,
    // while the updater was downloading.
    if (mainWindow && mainWindow->isVisible() && !m_host->prepareForUpdateQuit()) {
        // Closing now would lose what the project holds: the program stays open.
        UpdateCheckService::log(
            QStringLiteral("[update] not closing: the project could not be saved"));
        // Puts the window back as it was before downloadNewUpdater(): overlay away, logo back, and
        // the window hidden if it was opened for the progress display. This happens before the
        // message, which is placed over the main window.
        updaterRunning = false;
        ui->lbl_Panel->hide();
        ui->pBar_processState->hide();
        ui->lbl_Preparing->hide();
        ui->lblGif->show();
        if (shownForUpdate) {
            shownForUpdate = false;
            hide();
        }
        showBox(mainWindow, ilo::DialogSeam::Icon::Warning,
                tr("The project could not be saved, so Halvora ILO stays open. Save the "
                   "project in another place, then close Halvora ILO to let the update "
                   "finish."),
                m_host->failureDetails());
        return;
    }
    QCoreApplication::quit();
}

// Handles a thread that ended without asking the program to quit, that is, an update that did not
// start. It takes down the overlay and then explains the reason, unless that has been done
// already.
void OpenWindow::onUpdaterThreadFinished()
{
    if (updaterQuitRequested)
        return;
    updaterRunning = false;
    ui->lbl_Panel->hide();
    ui->pBar_processState->hide();
    ui->lbl_Preparing->hide();
    ui->lblGif->show();
    if (shownForUpdate) {
        shownForUpdate = false;
        hide();
    }
    // The elevationFailed connection has already shown the reason, so this path is logged without
    // a second message about the internet connection.
    if (elevationDeclined) {
        UpdateCheckService::log(
            QStringLiteral("[update] stopped: administrator confirmation declined or failed"));
        return;
    }
    UpdateCheckService::log(
        QStringLiteral("[update] stopped: the updater could not be downloaded or started"));
    showBox(updateDialogOwner(), ilo::DialogSeam::Icon::Warning,
            tr("The update could not be started. Check the internet connection and try again.")
                + QStringLiteral("\n\n") + logPathLines());
}
