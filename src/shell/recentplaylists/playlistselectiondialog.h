#pragma once

// Picks a playlist file for a scheduling: from the recent playlists, from a file dialog, or
// asks for the playlist editor instead ("Playlist": rejected with goToPlaylist set).

#include <QDialog>

class QPushButton;
class RecentProjectsList;

class PlaylistSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PlaylistSelectionDialog(QWidget *parent = nullptr);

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
