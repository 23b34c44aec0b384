#pragma once

// The list of recently used playlist files ("recentHPNProj.json" in Documents/IloV2), one row
// per file with its name, an open button and a remove button. Opening announces the path
// (requestOpenProject) from the event loop, after the row's own signal has returned; an entry
// whose file is gone is dropped after a warning. The playlist editor writes the file.
// Self-contained (Qt Widgets and the dialog seam), so the playlist editor can embed it.

#include <QListWidget>
#include <QWidget>

class RecentProjectItemWidget : public QWidget
{
    Q_OBJECT

public:
    RecentProjectItemWidget(const QString &name, const QString &path, QWidget *parent = nullptr);
    ~RecentProjectItemWidget() override;

    QString path() const { return m_path; }

signals:
    void openClicked(const QString &path);
    void deleteClicked(const QString &path);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_path;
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

    void refreshList();
    void openProjectAt(const QString &path);
    void removeProjectFromJson(const QString &path);

signals:
    void requestOpenProject(const QString &path);

private:
    void askToRemove(const QString &path);
};
