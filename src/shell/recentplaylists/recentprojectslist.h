#pragma once

// The list of recently used playlist files ("recentHPNProj.json" in Documents/IloV2), one row
// per file with its name, where it lives, an open button and a remove button. Opening announces
// the path (requestOpenProject) from the event loop, after the row's own signal has returned; an
// entry whose file is gone is dropped after a warning. The playlist editor writes the file.
//
// The recent list is kept per user, across projects: copies of one project in the same home
// hold playlists of the same name. So every row says where its file is ("Folder:" and the
// folder the file is in, a project's "Playlists" folder among them), and with an own folder set
// (the open project's
// folder) the project's own "Playlists" files come first, marked as this project's, followed by
// the recent entries that lie elsewhere.
// Self-contained (Qt Widgets and the dialog seam), so the playlist editor can embed it.

#include <QListWidget>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

class RecentProjectItemWidget : public QWidget
{
    Q_OBJECT

public:
    // detail: where the file is, shown under its name. removable: the row offers "X" (rows of
    // the open project's own files are the project's, not entries of the list).
    RecentProjectItemWidget(const QString &name, const QString &detail, const QString &path,
                            bool removable, QWidget *parent = nullptr);
    ~RecentProjectItemWidget() override;

    QString path() const { return m_path; }

signals:
    void openClicked(const QString &path);
    void deleteClicked(const QString &path);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_path;
    QString m_detail;
    QLabel *m_detailLabel = nullptr;
};

class RecentProjectsList : public QListWidget
{
    Q_OBJECT

public:
    explicit RecentProjectsList(QWidget *parent = nullptr);
    ~RecentProjectsList() override;

    // Documents + "/IloV2/recentHPNProj.json".
    static QString filePath();
    // The most rows shown: the first entries of a longer file (the playlist editor writes the
    // file newest first and keeps no more).
    static constexpr int kLimit = 1000;

    // The open project's folder whose "Playlists" files lead the list (empty or "NaN": none).
    // Takes effect at the next refreshList.
    void setOwnFolder(const QString &projectFolder);
    // Asks `folder` for that folder at every refresh (a list that lives on while projects are
    // opened, the playlist editor's); the list refreshes whenever it is shown.
    void setOwnFolderSource(std::function<QString()> folder);

    void refreshList();
    void openProjectAt(const QString &path);
    void removeProjectFromJson(const QString &path);

signals:
    void requestOpenProject(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addRow(const QString &name, const QString &detail, const QString &path, bool removable);
    void askToRemove(const QString &path);

    QString m_ownFolder;
    std::function<QString()> m_ownFolderSource;
};
