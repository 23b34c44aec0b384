// The groups a playlist can play.

#include "playlistwindow.h"

#include "timelineruler.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

// Counts and names the entries of core->groups that isPlaylistGroup accepts, walking them in the
// same order, and yields zero or an empty list without a core.
int PlaylistWindow::playlistGroupCount() const
{
    int count = 0;
    if (core)
        for (int i = 0; i < core->groups.size(); ++i)
            count += isPlaylistGroup(i) ? 1 : 0;
    return count;
}

QStringList PlaylistWindow::playlistGroupNames() const
{
    QStringList names;
    if (core)
        for (int i = 0; i < core->groups.size(); ++i)
            if (isPlaylistGroup(i)) {
                const QString name = core->groups.at(i).name.trimmed();
                // The fallback number is the position among all groups: if only indexes 0 and 2
                // qualify, a blank third group becomes "Group 3". Trimming only tests for
                // blankness; other names keep their spaces.
                names.append(name.isEmpty() ? tr("Group %1").arg(i + 1)
                                            : core->groups.at(i).name);
            }
    return names;
}
