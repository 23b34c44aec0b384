/*
 * Lists the recent projects, opens or creates a project through the ProjectHost and switches auto
 * start on and off. Opening from a row, a file dialog or a path goes through loadBehindSplash,
 * which returns at once and later hands the outcome to a callback that shows the main window or
 * gives this one back; tryAutoStart loads directly instead. openedFromMainWindow decides whether
 * confirmProjectSwitch must first get the host to close its current project. SearchProjects builds
 * the rows from the stored list, and onDeleteProjectItem changes the file before the rows.
 * m_loadPending holds the command line notice back until a load has ended.
 */
#include "openwindow.h"

#include "ui_openwindow.h"
#include "forms/keyboardrules.h"

#include "core/core.h"
#include "platform/dialogseam.h"
#include "platform/ownfilewrites.h"
#include "platform/filemessages.h"
#include "shell/shellversion.h"
#include "shell/startup/autostartsettings.h"
#include "shell/welcome/projecthost.h"
#include "shell/welcome/projetitemwindow.h"
#include "shell/welcome/recentprojects.h"
#include "shell/welcome/splashscreen.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHideEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Doubles as the error flag of a field: setFieldError sets it, and clearFieldErrors and the
// textEdited handlers compare styleSheet() with it. A field given any other style no longer counts
// as marked.
const QString kErrorStyle =
    QStringLiteral("background-color: rgb(59, 76, 93); color: rgba(255, 0, 0, 150);");
const QString kNormalStyle =
    QStringLiteral("background-color: rgb(59, 76, 93); color: rgb(255, 255, 255);");

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Sets no parent, so the message does not depend on the state of the welcome window, which is
// disabled when project creation reports a failure through it.
void critical(const QString &title, const QString &text)
{
    ilo::DialogSeam::Message message;
    message.icon = ilo::DialogSeam::Icon::Critical;
    message.title = title;
    message.text = text;
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

} // namespace

// The order of the steps counts: setupUi creates the widgets that everything after it uses,
// m_formError must exist before HideNewProjectMenu clears it, and the scroll area needs its
// content widget before ShowRecentedProjects puts rows into it.
OpenWindow::OpenWindow(ProjectHost *host, QWidget *parent) : QMainWindow(parent), m_host(host)
{
    ui = new Ui::OpenWindow;
    ui->setupUi(this);
    // Return presses the window's one action.
    ilo::forms::markDefaultButton(ui->btn_Create);
    // Freezes the size the form gave the window; the labels made below sit at fixed coordinates
    // and rely on it.
    setFixedSize(size());
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    ui->lbl_version->setText(ShellVersion::welcomeText());

    // mkpath creates the missing parents too, so IloV2 itself exists after this, and folders
    // already there are no error.
    const QDir documentsFolder(documents());
    documentsFolder.mkpath(QStringLiteral("IloV2/LocalAnimIcons"));

    // One label serves both input fields; setFieldError fills and shows it.
    m_formError = new QLabel(ui->centralwidget);
    m_formError->setObjectName(QStringLiteral("lbl_FormError"));
    m_formError->setGeometry(130, 318, 305, 22);
    m_formError->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_formError->setStyleSheet(QStringLiteral("color: rgb(255, 90, 90); font-weight: bold;"));
    m_formError->hide();
    // Under the buttons, where the new-project form opens (which then takes its place).
    m_autoStartNotice = new QLabel(ui->centralwidget);
    m_autoStartNotice->setObjectName(QStringLiteral("lbl_AutoStartNotice"));
    // Covers y 226 to 306 and so ends above m_formError, which starts at 318.
    m_autoStartNotice->setGeometry(10, 226, 420, 80);
    m_autoStartNotice->setWordWrap(true);
    m_autoStartNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_autoStartNotice->setStyleSheet(
        QStringLiteral("color: rgb(255, 170, 60); font-size: 8pt; font-weight: bold;"));
    m_autoStartNotice->hide();

    ui->pBar_processState->hide();
    ui->lbl_Preparing->hide();
    ui->lbl_Panel->hide();

    m_logo = new QMovie(QStringLiteral(":/icons/halvora-logo.gif"), QByteArray(), this);
    ui->lblGif->setScaledContents(true);
    ui->lblGif->setMovie(m_logo);
    // Started before it is paused because QMovie ignores setPaused while it is not running;
    // showEvent resumes the logo only from the Paused state.
    m_logo->start();
    // Shown by show() (the first showEvent starts it again).
    m_logo->setPaused(true);

    HideNewProjectMenu();
    ui->lbl_projects->hide();
    // The scroll area takes ownership of this widget. SearchProjects fetches it again through
    // widget() as the parent of the rows.
    ui->scrAreaProjects->setWidget(new QWidget);
    ui->scrAreaProjects->hide();
    ShowRecentedProjects();
    runStartupUpdateSequence();
}

OpenWindow::~OpenWindow()
{
    // The Ui object is no QObject and has no parent, so it is freed by hand; the widgets it points
    // to belong to the window.
    delete ui;
}

void OpenWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_logo->state() == QMovie::Paused)
        m_logo->setPaused(false);
    // Read again at each show, so the check marks follow a setting that changed while the window
    // was hidden.
    initializeMenuState();
}

// Pauses the logo only if it is running, which leaves it in the state showEvent looks for.
void OpenWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    if (m_logo->state() == QMovie::Running)
        m_logo->setPaused(true);
}

// Hides the same seven widgets ShowNewProjectMenu shows; a field added to one list belongs in the
// other. on_pushButton_clicked takes lbl_Directory as the sign that the form is open. Text already
// typed is kept.
void OpenWindow::HideNewProjectMenu()
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lbl_ProjectName, ui->lbl_Directory,
                                                       ui->lbl_Hproj, ui->txt_Directory,
                                                       ui->txt_ProjectName, ui->toolButton,
                                                       ui->btn_Create})
        w->hide();
    // The error label is not among the seven widgets, so without this a message would stay on
    // screen after the form has closed.
    clearFieldErrors();
}

void OpenWindow::ShowNewProjectMenu()
{
    m_autoStartNotice->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lbl_ProjectName, ui->lbl_Directory,
                                                       ui->lbl_Hproj, ui->txt_Directory,
                                                       ui->txt_ProjectName, ui->toolButton,
                                                       ui->btn_Create})
        w->show();
    // What "New" opens is typed into next: its first field takes the focus.
    ui->txt_ProjectName->setFocus(Qt::OtherFocusReason);
}

void OpenWindow::ShowRecentedProjects()
{
    ui->lbl_projects->show();
    ui->scrAreaProjects->show();
    SearchProjects();
}

// Rebuilds the rows from the file; the old rows and the selection are dropped.
void OpenWindow::SearchProjects()
{
    qDeleteAll(projectItems);
    projectItems.clear();
    // The selected row was just deleted; a pointer kept here would be used by the next
    // onProjectItemSelectionChanged.
    selectedItem = nullptr;
    recentProjects = RecentProjects::read(RecentProjects::filePath());

    QWidget *content = ui->scrAreaProjects->widget();
    // A project whose file is not where the list says gets its row all the same, marked: the
    // user sees it is missing, and its row offers to remove it.
    for (const QString &file : RecentProjects::listedProjectFiles(recentProjects)) {
        auto *row = new ProjetItemWindow(content);
        // Qt::Widget makes the row an embedded child of the content widget and not a window of its
        // own.
        row->setWindowFlags(Qt::Widget);
        row->setProjectInfo(file);
        connect(row, &ProjetItemWindow::openSelectedProject, this, &OpenWindow::onOpenSelectedProject);
        connect(row, &ProjetItemWindow::deleteProjectItem, this, &OpenWindow::onDeleteProjectItem);
        connect(row, &ProjetItemWindow::selectionChanged, this,
                &OpenWindow::onProjectItemSelectionChanged);
        // Needed because a child added to a parent that is already visible stays hidden until it
        // is shown.
        row->show();
        row->setSelected(false);
        projectItems.append(row);
    }
    placeRows();
}

// Stands in for a layout and must run after each change to projectItems. Row k starts at y = 2 +
// kRowPitch * k and is one pixel lower than the pitch, which leaves a gap. With three rows the
// last starts at 2 + 2 * kRowPitch and ends one pixel above the content's bottom edge at 3 *
// kRowPitch + 2.
void OpenWindow::placeRows()
{
    for (int k = 0; k < projectItems.size(); ++k) {
        projectItems[k]->move(2, 2 + kRowPitch * k);
        projectItems[k]->resize(ui->scrAreaProjects->width() - 5, kRowPitch - 1);
    }
    // The fixed height is what gives the scroll area its range; with no rows it is 2.
    ui->scrAreaProjects->widget()->setFixedHeight(kRowPitch * int(projectItems.size()) + 2);
}

// Keeps at most one row selected. Choosing the selected row again leaves it selected, as only a
// different row is deselected.
void OpenWindow::onProjectItemSelectionChanged(ProjetItemWindow *item)
{
    if (selectedItem && selectedItem != item)
        selectedItem->setSelected(false);
    item->setSelected(true);
    selectedItem = item;
}

// The splash has no parent, so it stays visible while this window is hidden. The caller has to
// close it and call deleteLater.
SplashScreen *OpenWindow::showSplash()
{
    auto *splash = new SplashScreen(nullptr);
    splash->show();
    splash->raise();
    splash->activateWindow();
    // Lets the splash be painted before loading keeps the event loop busy.
    QCoreApplication::processEvents();
    return splash;
}

// Prefers the host's own words; without a headline a general sentence is used, and without details
// the lines made from the file path.
void OpenWindow::showLoadFailure(const QString &file)
{
    const QString headline = m_host ? m_host->failureHeadline() : QString();
    const QString details = m_host ? m_host->failureDetails() : QString();
    ilo::DialogSeam::Message message;
    message.parent = isVisible() ? this : nullptr;
    message.icon = ilo::DialogSeam::Icon::Critical;
    message.title = tr("Error");
    message.text = headline.isEmpty() ? tr("An error occurred while loading the project file.")
                                      : headline;
    message.informativeText = details.isEmpty() ? ilo::fileProblemLines(file, QString()) : details;
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

// Returns before anything is loaded, so whatever depends on the result belongs in done. The timer
// takes this window as its context: if the window is destroyed first, the load does not run. File
// and callback are captured by copy because the caller's references may be gone by then.
void OpenWindow::loadBehindSplash(const QString &file, const std::function<void(bool)> &done)
{
    SplashScreen *splash = showSplash();
    // Set before the timer starts, so that showCommandLineNotice, if called meanwhile, keeps its
    // list for the call at the end of the load.
    m_loadPending = true;
    QTimer::singleShot(kLoadDelayMs, this, [this, file, splash, done] {
        const bool loaded = m_host && m_host->loadProject(file);
        // Nothing is said while the splash covers the screen.
        splash->close();
        splash->deleteLater();
        m_loadPending = false;
        // Runs before the failure message, so that a window the callback shows again can be the
        // parent of that message.
        done(loaded);
        // An open the host reports as declined ends without a message. Without a host, loaded is
        // false and the general message appears.
        if (!loaded && !(m_host && m_host->openDeclined()))
            showLoadFailure(file);
        showCommandLineNotice();
    });
}

QString OpenWindow::autoStartProjectPath()
{
    return QDir(documents()).filePath(QStringLiteral("IloV2/AutoSave/autosave.hproj"));
}

// True means that a load was started, not that it succeeded. The suffix is compared without regard
// to case: "show.HPROJ" is accepted, while "show.hproj.bak" is refused because its suffix is
// "bak".
bool OpenWindow::openProjectFromPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        qWarning() << "openProjectFromPath: no project file at" << path;
        return false;
    }
    if (info.suffix().compare(QLatin1String("hproj"), Qt::CaseInsensitive) != 0) {
        qWarning() << "openProjectFromPath: not a project file:" << path;
        return false;
    }
    // Made absolute because the load runs later, when the current folder might be another.
    const QString file = info.absoluteFilePath();
    hide();
    loadBehindSplash(file, [this](bool loaded) {
        if (loaded) {
            // m_host needs no test here: loadBehindSplash reports true only when a host loaded the
            // file.
            m_host->showMainWindow();
            hide();
        } else {
            show();
        }
    });
    return true;
}

void OpenWindow::setCommandLineNotice(const QList<Startup::CommandLineFiles::NotOpened> &files)
{
    m_commandLineNotice = files;
}

// Shows the stored list once, in a single message. It does nothing while a load is pending;
// loadBehindSplash calls it again afterwards.
void OpenWindow::showCommandLineNotice()
{
    if (m_loadPending || m_commandLineNotice.isEmpty())
        return;
    QStringList lines;
    for (const Startup::CommandLineFiles::NotOpened &file : std::as_const(m_commandLineNotice)) {
        using Refusal = Startup::CommandLineFiles::Refusal;
        QString reason;
        switch (file.refusal) {
        case Refusal::Missing:
            reason = tr("The file does not exist.");
            break;
        case Refusal::Folder:
            reason = tr("This is a folder, not a project file.");
            break;
        case Refusal::NotAProject:
            reason = tr("Only project files (.hproj) are opened at start. Open patch, playlist "
                        "and animation files in their editors.");
            break;
        case Refusal::SecondProject:
            reason = tr("Only one project is opened at a time: the first one named.");
            break;
        }
        // A blank line separates the entries: none before the first, one before each later one.
        if (!lines.isEmpty())
            lines << QString();
        lines << ilo::fileProblemLines(file.path, reason);
    }
    // Emptied before the dialog opens, so a call that arrives while it is open finds nothing to
    // show again.
    m_commandLineNotice.clear();
    // The parent is this window if visible, otherwise the main window if that is visible,
    // otherwise none.
    QWidget *shown = isVisible() ? this : (m_host ? m_host->mainWindowWidget() : nullptr);
    ilo::DialogSeam::Message message;
    message.parent = shown && shown->isVisible() ? shown : nullptr;
    message.icon = ilo::DialogSeam::Icon::Warning;
    message.title = tr("Files Not Opened");
    message.text = tr("These files named on the command line were not opened.");
    message.informativeText = lines.join(QLatin1Char('\n'));
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

// Returns true only once the main window has been shown. On false the caller goes on with the
// normal start and has to show this window, which is hidden here in every case.
bool OpenWindow::tryAutoStart()
{
    hide();
    if (!isAutoStartEnabled())
        return false;
    const QString file = autoStartProjectPath();
    if (!QFileInfo(file).isFile()) {
        qWarning() << "tryAutoStart: no autosaved project at" << file;
        // Said where the start ends, without a question: nobody may be there to answer one.
        m_autoStartNotice->setText(tr("Auto start found no show to open. Open or create a "
                                      "project: while auto start is on, it is kept for the "
                                      "next start."));
        m_autoStartNotice->setToolTip(QDir::toNativeSeparators(file));
        m_autoStartNotice->show();
        return false;
    }
    // Loads in place, without splash or timer, so the result is known on return. A missing host
    // ends in the error message below.
    if (m_host && m_host->loadProject(file)) {
        m_host->applyAutoStartState();
        m_host->showMainWindow();
        return true;
    }
    qWarning() << "tryAutoStart: the autosaved project could not be loaded:" << file;
    ilo::DialogSeam::Message message;
    message.parent = this;
    message.icon = ilo::DialogSeam::Icon::Critical;
    message.title = tr("Auto-Start Error");
    message.text =
        tr("The auto-start project is corrupt or unreadable. The program will start normally.");
    message.informativeText = m_host ? m_host->failureDetails() : QString();
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
    return false;
}

void OpenWindow::onOpenSelectedProject(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        ilo::DialogSeam::Message question;
        question.icon = ilo::DialogSeam::Icon::Warning;
        question.title = tr("Project Not Found");
        question.text = tr("The selected project file could not be found or has been moved.")
                        + QStringLiteral("\n\n")
                        + tr("Should this entry be removed from the recent projects list?");
        question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
        question.defaultButton = ilo::DialogSeam::Yes;
        if (ilo::dialogs().message(question) == ilo::DialogSeam::Yes) {
            // The signal carries only the path, so the row is looked up by it.
            for (ProjetItemWindow *row : projectItems) {
                if (row->hprojFilePath() == path) {
                    onDeleteProjectItem(row);
                    // Must follow at once: the call above has deleted the row and changed the list
                    // this loop walks through.
                    break;
                }
            }
        }
        return;
    }
    // Asked before the window is disabled, so a refusal leaves everything as it was.
    if (!confirmProjectSwitch())
        return;

    // The window stays visible behind the splash; disabled, it cannot start a second load before
    // the timer fires. The callback enables it again whatever the outcome.
    setEnabled(false);
    loadBehindSplash(path, [this](bool loaded) {
        setEnabled(true);
        if (loaded) {
            openedFromMainWindow = false;
            m_host->showMainWindow();
            hide();
        }
    });
}

void OpenWindow::onDeleteProjectItem(ProjetItemWindow *item)
{
    const int k = int(projectItems.indexOf(item));
    // A row that is no longer in the list is ignored.
    if (k < 0)
        return;
    // The row's own project goes, found by its folder and name, whatever rows were skipped.
    // A list that could not be rewritten (the log says why) keeps the row and its entry.
    // The file is changed under the lock every writer of the list takes: an entry another
    // running copy added since this window read the list stays.
    QJsonArray stored;
    QString reason;
    if (!RecentProjects::removeFromFile(RecentProjects::filePath(), item->hprojFilePath(), &stored,
                                        &reason)) {
        ilo::ownfiles::failed(ilo::ownfiles::Kind::RecentProjects, RecentProjects::filePath(),
                              reason);
        return;
    }
    ilo::ownfiles::succeeded(ilo::ownfiles::Kind::RecentProjects);
    recentProjects = stored;
    // Cleared before the delete below, so that no pointer to the dead row remains.
    if (item == selectedItem)
        selectedItem = nullptr;
    projectItems.removeAt(k);
    delete item;
    // Closes the gap: after removing row 1 of four, the rows behind it move up by one pitch.
    placeRows();
}

void OpenWindow::on_pushButton_clicked()
{
    // isHidden tells whether the label itself was hidden; isVisible would also depend on the
    // window being shown.
    if (ui->lbl_Directory->isHidden())
        ShowNewProjectMenu();
    else
        HideNewProjectMenu();
}

void OpenWindow::on_pushButton_2_clicked()
{
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Open Halvora Project File");
    request.filter = tr("Halvora Files (*.hproj)");
    const QString file = ilo::dialogs().openFileName(request);
    // The order matters: a cancelled dialog returns before confirmProjectSwitch could close the
    // current project.
    if (file.isEmpty() || !confirmProjectSwitch())
        return;

    hide();
    loadBehindSplash(file, [this](bool loaded) {
        if (loaded) {
            openedFromMainWindow = false;
            m_host->showMainWindow();
        } else {
            show();
        }
    });
}

void OpenWindow::on_toolButton_clicked()
{
    ilo::DialogSeam::FileRequest request;
    request.caption = tr("Project Directory");
    const QString folder = ilo::dialogs().existingDirectory(request);
    // Only a cancelled dialog (an empty answer) is ignored: "/srv" is a real folder.
    if (!RecentProjects::acceptFolderDialogAnswer(folder))
        return;
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    ui->txt_Directory->setText(folder);
}

void OpenWindow::on_txt_ProjectName_textEdited(const QString &)
{
    // The label is shared by both fields, so it is hidden only when this field is the marked one.
    // Typing a name leaves a message about the folder standing.
    if (ui->txt_ProjectName->styleSheet() == kErrorStyle) {
        ui->txt_ProjectName->setStyleSheet(kNormalStyle);
        m_formError->hide();
    }
}

void OpenWindow::on_txt_Directory_textEdited(const QString &)
{
    if (ui->txt_Directory->styleSheet() == kErrorStyle) {
        ui->txt_Directory->setStyleSheet(kNormalStyle);
        m_formError->hide();
    }
}

// Clears both fields first, so at most one is marked and the label speaks about that one.
void OpenWindow::setFieldError(QLineEdit *field, const QString &text)
{
    clearFieldErrors();
    field->setStyleSheet(kErrorStyle);
    field->setFocus();
    m_formError->setText(text);
    m_formError->show();
}

void OpenWindow::clearFieldErrors()
{
    for (QLineEdit *field : {ui->txt_ProjectName, ui->txt_Directory})
        if (field->styleSheet() == kErrorStyle)
            field->setStyleSheet(kNormalStyle);
    m_formError->clear();
    m_formError->hide();
}

// True only when the folder has been created. The two failures differ in what they leave behind:
// after a "No" the error label is still hidden, after a failed creation it shows the reason.
// on_btn_Create_clicked tells them apart by that.
bool OpenWindow::offerToCreateFolder(const QString &folder)
{
    ilo::DialogSeam::Message question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Create Folder");
    question.text = tr("The folder %1 does not exist yet. Do you want to create it?")
                        .arg(QDir::toNativeSeparators(folder));
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    question.defaultButton = ilo::DialogSeam::Yes;
    if (ilo::dialogs().message(question) != ilo::DialogSeam::Yes)
        return false;
    if (QDir().mkpath(folder))
        return true;
    setFieldError(ui->txt_Directory, tr("The folder could not be created."));
    return false;
}

void OpenWindow::on_btn_Create_clicked()
{
    // Also hides the error label, which the isHidden test after offerToCreateFolder depends on.
    clearFieldErrors();
    const QString name = ui->txt_ProjectName->text().trimmed();
    const QString folder = ui->txt_Directory->text().trimmed();
    const auto error = RecentProjects::checkNewProject(name, folder);
    if (error == RecentProjects::NewProjectError::InvalidName) {
        setFieldError(ui->txt_ProjectName, RecentProjects::errorText(error));
        return;
    }
    if (error == RecentProjects::NewProjectError::FolderNotFound) {
        if (!offerToCreateFolder(folder)) {
            // Declined (a failed creation has said so already).
            if (m_formError->isHidden())
                setFieldError(ui->txt_Directory, RecentProjects::errorText(error));
            return;
        }
    } else if (error != RecentProjects::NewProjectError::None) {
        setFieldError(ui->txt_Directory, RecentProjects::errorText(error));
        return;
    }
    clearFieldErrors();
    // The project gets a folder of its own: "Tour" in "/srv/shows" becomes "/srv/shows/Tour".
    const QString projectFolder = QDir(folder).filePath(name);
    // Comes after the checks, so a mistake in the form does not cost the user the project that is
    // open.
    if (!confirmProjectSwitch())
        return;

    setEnabled(false);
    SplashScreen *splash = showSplash();
    QTimer::singleShot(kLoadDelayMs, this, [this, name, projectFolder, splash] {
        // Remembered so that a failure removes only a folder made here, not one that was there
        // before.
        const bool madeFolder = !QDir(projectFolder).exists();
        if (madeFolder && !QDir().mkpath(projectFolder)) {
            splash->close();
            splash->deleteLater();
            critical(tr("Error"), tr("Could not create project directory: ") + projectFolder);
            setEnabled(true);
            show();
            return;
        }
        if (m_host && !m_host->createNewProject(name, projectFolder)) {
            // Declined on the way, refused, or not written: the welcome window stays as it was,
            // and so does the disk (the folder made for the project goes again while empty); a
            // failure is told once the splash is gone.
            if (madeFolder)
                QDir().rmdir(projectFolder);
            splash->close();
            splash->deleteLater();
            setEnabled(true);
            show();
            // An empty headline means there is no failure to report, as when the user declined.
            if (!m_host->failureHeadline().isEmpty()) {
                ilo::DialogSeam::Message message;
                message.parent = this;
                message.icon = ilo::DialogSeam::Icon::Critical;
                message.title = tr("Error");
                message.text = m_host->failureHeadline();
                message.informativeText = m_host->failureDetails();
                message.buttons = ilo::DialogSeam::Ok;
                ilo::dialogs().message(message);
            }
            return;
        }
        openedFromMainWindow = false;
        setEnabled(true);
        if (m_host)
            m_host->showMainWindow();
        hide();
        // Closed last here, unlike in loadBehindSplash, so the splash stays up while the main
        // window replaces this one.
        splash->close();
        splash->deleteLater();
    });
}

// Sets the flag that makes confirmProjectSwitch ask the host, then reads the list again, as it may
// have changed since the window was last filled.
void OpenWindow::showFromMainWindow()
{
    openedFromMainWindow = true;
    m_autoStartNotice->hide();
    SearchProjects();
    HideNewProjectMenu();
    show();
    raise();
    activateWindow();
}

// False means the host did not close the current project, and callers stop there. When the window
// was not opened from the main window, no question is put and the switch goes ahead.
bool OpenWindow::confirmProjectSwitch()
{
    if (openedFromMainWindow && m_host)
        return m_host->closeCurrentProject();
    return true;
}

QString OpenWindow::getSettingsFilePath()
{
    return Startup::autoStartSettingsPath();
}

bool OpenWindow::isAutoStartEnabled()
{
    return Startup::readAutoStartSetting(getSettingsFilePath());
}

// Returns false only after the user has been told, so callers need no message of their own.
bool OpenWindow::saveAutoStartSetting(bool on, QWidget *parent)
{
    const QString path = getSettingsFilePath();
    QString reason;
    if (Startup::writeAutoStartSetting(path, on, &reason))
        return true;
    ilo::showFileProblem(parent, on ? tr("Enable Auto Start") : tr("Disable Auto Start"),
                         tr("The auto start setting could not be saved."), path, reason);
    return false;
}

// Separate from the setting saveAutoStartSetting writes; tryAutoStart looks only at that stored
// setting.
void OpenWindow::setAutoStart(bool on)
{
    Core::setOSAutoStart(on);
}

// The check mark is part of the action's text and comes from the stored setting. After a failed
// save the menu therefore shows what is stored, not what was clicked.
void OpenWindow::initializeMenuState()
{
    const bool on = isAutoStartEnabled();
    ui->actionEnable_Auto_Start->setText(on ? tr("✔ Enable Auto Start") : tr("Enable Auto Start"));
    ui->actionDisable_Auto_Start->setText(on ? tr("Disable Auto Start") : tr("✔ Disable Auto Start"));
}

void OpenWindow::on_actionEnable_Auto_Start_triggered()
{
    if (isAutoStartEnabled())
        return;
    setAutoStart(true);
    const bool saved = saveAutoStartSetting(true, this);
    initializeMenuState();
    // The host hears of it only when the setting was saved.
    if (saved && m_host)
        m_host->autoStartSwitchedOn();
}

// Mirrors the enabling action, but the host is not notified.
void OpenWindow::on_actionDisable_Auto_Start_triggered()
{
    if (!isAutoStartEnabled())
        return;
    setAutoStart(false);
    saveAutoStartSetting(false, this);
    initializeMenuState();
}

#include "moc_openwindow.cpp"
