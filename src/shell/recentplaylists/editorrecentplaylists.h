#pragma once

// The playlist editor's recent playlists list: made here (the list belongs to the shell), placed
// in the editor's "Playlist List" area, opening through the editor and refreshed after every
// save and open.

class PlaylistWindow;
class RecentProjectsList;

RecentProjectsList *attachRecentPlaylists(PlaylistWindow *editor);
