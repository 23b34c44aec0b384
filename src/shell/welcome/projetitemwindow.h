#pragma once

// One row of the welcome window's recent-projects list: the project's name, folder and the time
// its file last changed, or "Not found" in red when the file is not there. One click selects the
// row and opens it 100 ms later (a missing one asks whether to remove it); "X" removes it.

#include <QMainWindow>

namespace Ui {
class ProjetItemWindow;
}

class ProjetItemWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kOpenDelayMs = 100;

    explicit ProjetItemWindow(QWidget *parent = nullptr);
    ~ProjetItemWindow() override;

    void setProjectInfo(const QString &path);
    void setSelected(bool selected);
    QString hprojFilePath() const { return m_path; }
    QString projectName() const { return m_name; }
    QString folderPath() const { return m_folder; }
    // The project file was not there when the row was made.
    bool isMissing() const { return m_missing; }
    Ui::ProjetItemWindow *form() const { return ui; }

signals:
    void openSelectedProject(const QString &path);
    void deleteProjectItem(ProjetItemWindow *item);
    void selectionChanged(ProjetItemWindow *item);

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::ProjetItemWindow *ui = nullptr;
    QString m_path;
    QString m_name;
    QString m_folder;
    bool m_missing = false;
};
