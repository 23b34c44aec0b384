#pragma once

// The welcome and project-manager window: recent projects newest first (one click opens a row
// behind the splash), opening any project file, creating a project in a chosen folder, and the
// auto-start switch. It drives the main window through ProjectHost.

#include "shell/startup/startuparguments.h"
#include "shell/update/updatecheckresult.h"

#include <QDateTime>
#include <QDialog>
#include <QJsonArray>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class ProjectHost;
class ProjetItemWindow;
class QAction;
class QMovie;
class QNetworkAccessManager;
class ReleaseNoteWindow;
class ReleaseNotesDownload;
class SplashScreen;
class UpdateCheckService;
class updateUpdaterThread;

namespace Ui {
class OpenWindow;
}

class OpenWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kRowPitch = 62;
    static constexpr int kLoadDelayMs = 200;

    explicit OpenWindow(ProjectHost *host, QWidget *parent = nullptr);
    ~OpenWindow() override;

    // At start-up: a project file named on the command line is loaded behind the splash 200 ms
    // later (its outcome shows the main window or, after a message, this window). False, with
    // nothing done, for an empty path, a missing file, a folder or a suffix other than "hproj".
    bool openProjectFromPath(const QString &path);
    // At start-up with auto start on: loads the autosaved project at once and shows the main
    // window. False (this window stays hidden; the caller shows it) when auto start is off, the
    // autosave is missing (said in this window's notice, autoStartNotice()) or could not be
    // loaded (after a message).
    bool tryAutoStart();
    // What this window says when auto start found nothing to open; hidden otherwise.
    class QLabel *autoStartNotice() const { return m_autoStartNotice; }
    // Documents/IloV2/AutoSave/autosave.hproj.
    static QString autoStartProjectPath();
    // Files named on the command line that are not opened, and the one message that says which
    // and why: shown over the window that is up (this one or the main window), after a project
    // load that is under way has ended; nothing when the list is empty. Shown once.
    void setCommandLineNotice(const QList<Startup::CommandLineFiles::NotOpened> &files);
    void showCommandLineNotice();

    // Brought back from the main window over a loaded project.
    void showFromMainWindow();
    bool confirmProjectSwitch();

    // The auto-start flag in Documents/HalvoraDoc/ilosettings.json ("autoStart"); a missing file
    // is written with false. A failed save is told over parent (file and reason); false then.
    static QString getSettingsFilePath();
    static bool isAutoStartEnabled();
    static bool saveAutoStartSetting(bool on, QWidget *parent = nullptr);
    static void setAutoStart(bool on);

    // Update pipeline (openwindow_update.cpp).
    // "version: 3.1.0-rv039" from the version label.
    QString getCurrVersion() const;
    bool splitInstalledVersion(QString &version, QString &revision) const;
    // The blocking start-up question to the update server (5 s at most, no user input reaches
    // the windows meanwhile): the answer's body, or "0,0,0,0" without a usable answer.
    QString DomainQuery(const QString &hwVersion);
    // False only when the server names a newer version than the installed one.
    bool CheckVersion();
    void recordStartupCheck(UpdateCheck::State state, const QString &version,
                            const QString &revision, const QString &error);
    void startUpdateFollowUp();
    bool CheckReleaseNotes() const;
    void downloadReleaseNote();
    // Whether the download server answers within 3 s (the setting "update/probeUrl", else the
    // download server itself); false without either.
    bool isInternetAvailable();
    void showUpdateNotice(const QString &version, const QString &revision);
    bool confirmUpdateAndSaveProject();
    void checkForUpdatesManually();
    void runUpdater();
    bool isWritePermissionRequired() const;
    void downloadNewUpdater();
    void onUpdaterThreadFinished();
    // The updater has started and asks the program to close: the open project is saved first
    // (with the autosave); when that fails the program stays open and says why.
    void onUpdaterQuitRequested();
    QWidget *updateDialogOwner() const;

    UpdateCheckService *updateCheckService() const { return updateService; }
    QDialog *openUpdateNotice() const { return updateNotice; }
    ReleaseNoteWindow *releaseNotes() const { return releaseNoteWindow; }
    updateUpdaterThread *updater() const { return updaterThread; }
    UpdateCheck::State startupCheckState() const { return startupState; }
    QString startupCheckError() const { return startupError; }
    const QList<QAction *> &checkForUpdatesActions() const { return checkActions; }
    bool isUpdaterRunning() const { return updaterRunning; }
    // Tests move the last successful check back in time.
    void setLastCheckTime(const QDateTime &time) { lastCheckTime = time; }
    // The welcome window's start-up sequence: version check, update question, follow-up and
    // release notes. Run by the constructor.
    void runStartupUpdateSequence();

    const QList<ProjetItemWindow *> &rows() const { return projectItems; }
    ProjetItemWindow *selectedRow() const { return selectedItem; }
    bool isOpenedFromMainWindow() const { return openedFromMainWindow; }
    Ui::OpenWindow *form() const { return ui; }

public slots:
    void onOpenSelectedProject(const QString &path);
    void onDeleteProjectItem(ProjetItemWindow *item);
    void onProjectItemSelectionChanged(ProjetItemWindow *item);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_toolButton_clicked();
    void on_txt_ProjectName_textEdited(const QString &text);
    void on_txt_Directory_textEdited(const QString &text);
    void on_btn_Create_clicked();
    void on_actionEnable_Auto_Start_triggered();
    void on_actionDisable_Auto_Start_triggered();

protected:
    // The logo's animation runs while the window is shown and rests while it is hidden (the
    // program's whole run behind the main window), where nobody sees its frames.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void HideNewProjectMenu();
    void ShowNewProjectMenu();
    void ShowRecentedProjects();
    void SearchProjects();
    void initializeMenuState();
    void placeRows();
    SplashScreen *showSplash();
    // One message about a project that could not be opened: what the host kept, or a plain
    // sentence with the file.
    void showLoadFailure(const QString &file);
    // Loads the file behind the splash 200 ms later; the splash goes, then done(loaded) runs,
    // then a failure is told and the command-line notice shown.
    void loadBehindSplash(const QString &file, const std::function<void(bool)> &done);
    // Marks the field and writes the message into the label beside the form; the field keeps
    // what the user typed.
    void setFieldError(class QLineEdit *field, const QString &text);
    void clearFieldErrors();
    // Offers to create a folder that does not exist yet; true when it exists afterwards.
    bool offerToCreateFolder(const QString &folder);

    void onUpdateCheckFinished(const UpdateCheck::Result &result, const QString &reason);
    void installCheckForUpdatesMenus();

    ProjectHost *m_host = nullptr;
    bool m_loadPending = false; // a project is being loaded behind the splash
    QList<Startup::CommandLineFiles::NotOpened> m_commandLineNotice;
    class QLabel *m_formError = nullptr; // the new-project form's message, under its fields
    class QLabel *m_autoStartNotice = nullptr; // see autoStartNotice()

    // Update pipeline.
    QNetworkAccessManager *networkManager = nullptr;
    UpdateCheckService *updateService = nullptr;
    QPointer<QDialog> updateNotice;
    QString lastNotifiedVersion;
    QDateTime lastCheckTime;
    UpdateCheck::State startupState = UpdateCheck::State::Unknown;
    QString startupVersion;
    QString startupRevision;
    qint64 startupElapsedMs = 0;
    int startupHttpStatus = 0;
    QString startupError;
    QByteArray startupReplyBody;
    // The updater package's digest announced with the newest version the server named.
    QByteArray announcedUpdaterSha256;
    bool updaterRunning = false;
    bool updaterQuitRequested = false;
    bool elevationDeclined = false;
    bool shownForUpdate = false;
    bool manualCheckRunning = false;
    updateUpdaterThread *updaterThread = nullptr;
    ReleaseNoteWindow *releaseNoteWindow = nullptr;
    ReleaseNotesDownload *releaseNotesDownload = nullptr;
    QList<QAction *> checkActions;
    QList<ProjetItemWindow *> projectItems;
    QJsonArray recentProjects;
    Ui::OpenWindow *ui = nullptr;
    ProjetItemWindow *selectedItem = nullptr;
    bool openedFromMainWindow = false;
    QMovie *m_logo = nullptr;
};
