#pragma once

// Picks a playlist file for a scheduling: from the list (the open project's own playlists first,
// then the recent playlists, each with where it lives), from a file dialog that starts where
// every file dialog does (ilo::dialogStartPath), or asks for the playlist editor instead
// ("Playlist": rejected with goToPlaylist set).

#include <QDialog>

class QPushButton;
class RecentProjectsList;

class PlaylistSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    // projectFolder: the open project's folder (empty or "NaN": none).
    explicit PlaylistSelectionDialog(QWidget *parent = nullptr,
                                     const QString &projectFolder = QString());

    bool goToPlaylist() const { return m_goToPlaylist; }
    QString getSelectedPath() const { return m_selectedPath; }
    RecentProjectsList *list() const { return m_list; }

public slots:
    void onListOpenRequested(const QString &path);
    void onBtnOpenClicked();
    void onBtnPlaylistClicked();

private:
    void onBtnSelectClicked();

    QString m_selectedPath;
    bool m_goToPlaylist = false;
    RecentProjectsList *m_list = nullptr;
};
