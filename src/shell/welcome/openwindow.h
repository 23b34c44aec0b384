#pragma once

// The welcome and project-manager window: recent projects newest first (one click opens a row
// behind the splash), opening any project file, creating a project in a chosen folder, and the
// auto-start switch. It drives the main window through ProjectHost.

#include <QJsonArray>
#include <QList>
#include <QMainWindow>

class ProjectHost;
class ProjetItemWindow;
class SplashScreen;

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

    // Brought back from the main window over a loaded project.
    void showFromMainWindow();
    bool confirmProjectSwitch();

    // The auto-start flag in Documents/HalvoraDoc/ilosettings.json ("autoStart"); a missing file
    // is written with false.
    static QString getSettingsFilePath();
    static bool isAutoStartEnabled();
    static void saveAutoStartSetting(bool on);
    static void setAutoStart(bool on);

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
    void showEvent(QShowEvent *event) override;

private:
    void HideNewProjectMenu();
    void ShowNewProjectMenu();
    void ShowRecentedProjects();
    void SearchProjects();
    void initializeMenuState();
    void placeRows();
    SplashScreen *showSplash();
    void showLoadFailure();
    void setFieldError(class QLineEdit *field, const QString &text);

    ProjectHost *m_host = nullptr;
    QList<ProjetItemWindow *> projectItems;
    QJsonArray recentProjects;
    Ui::OpenWindow *ui = nullptr;
    ProjetItemWindow *selectedItem = nullptr;
    bool openedFromMainWindow = false;
};
