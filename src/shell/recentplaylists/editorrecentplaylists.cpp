#include "editorrecentplaylists.h"

#include "recentprojectslist.h"

#include "playlisteditor/playlistwindow.h"

static_assert(RecentProjectsList::kLimit == PlaylistWindow::kRecentPlaylistsLimit,
              "the list shows every entry the editor keeps");

RecentProjectsList *attachRecentPlaylists(PlaylistWindow *editor)
{
    if (!editor)
        return nullptr;
    auto *list = new RecentProjectsList(editor);
    // The open project's own playlists lead, marked as its own: a copy of the project elsewhere
    // in the same home holds playlists of the same names.
    list->setOwnFolderSource([editor] { return editor->projectFolder(); });
    editor->placeRecentPlaylists(list);
    QObject::connect(list, &RecentProjectsList::requestOpenProject, editor,
                     &PlaylistWindow::openProjectFile);
    QObject::connect(editor, &PlaylistWindow::recentPlaylistsChanged, list,
                     &RecentProjectsList::refreshList);
    list->refreshList();
    return list;
}
