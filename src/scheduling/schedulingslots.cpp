/*
 * Keeps names and priorities in step with slot positions while the table is edited, and decides
 * when a playlist has to be handed on. A slot at `index` carries the number index + 1, and
 * isNumberedDefaultSlot uses that tie to recognise unused slots, which slotsInUseCount leaves off
 * the end. ScheduleEvaluator compares the winner from findActiveSchedulingIndex with the one it
 * remembers, so its result depends on the calls before it.
 */
#include "schedulingslots.h"

#include "core/util/storednames.h"


#include <algorithm>

namespace ilo::scheduling {

QString defaultSchedulingName(int index)
{
    return QString::fromLatin1(storednames::kNewScheduling).arg(index + 1);
}

QString shownSchedulingName(const QString &stored)
{
    return storednames::shown(stored);
}

QString storedSchedulingName(const QString &typed)
{
    return storednames::stored(typed);
}

Scheduling_S numberedDefaultSlot(int index)
{
    Scheduling_S slot;
    slot.name = defaultSchedulingName(index);
    slot.priority = index + 1;
    return slot;
}

void numberSlots(SchedulingTable &table)
{
    for (int i = 0; i < int(table.size()); ++i) {
        table[size_t(i)].name = defaultSchedulingName(i);
        table[size_t(i)].priority = i + 1;
    }
}

bool isNumberedDefaultSlot(const Scheduling_S &slot, int index)
{
    const Scheduling_S fresh;
    const bool noPlaylist = slot.playlistFilePath.isEmpty()
        || slot.playlistFilePath == QLatin1String("NaN");
    // A slot named in this language by an earlier version is a default one too.
    const bool defaultName = slot.name == defaultSchedulingName(index)
        || storedSchedulingName(slot.name) == defaultSchedulingName(index);
    return !slot.active && noPlaylist && defaultName
        && slot.priority == index + 1 && slot.color == fresh.color
        && slot.blockColor == fresh.blockColor;
}

int slotsInUseCount(const SchedulingTable &table)
{
    constexpr int kShownAtLeast = 3;
    // Searching from the end counts default slots that lie between used ones: with only slots 0
    // and 6 set up, the result is 7.
    for (int i = int(table.size()) - 1; i >= kShownAtLeast; --i) {
        if (!isNumberedDefaultSlot(table[size_t(i)], i))
            return i + 1;
    }
    return kShownAtLeast;
}

bool deleteSchedulingSlot(SchedulingTable &table, int index, int visibleCount)
{
    const int last = int(table.size()) - 1;
    if (visibleCount < 2 || index < 0 || index >= visibleCount || index > last)
        return false;
    // Read before the loop below overwrites the slot.
    const qint32 deletedPriority = table[size_t(index)].priority;
    for (int i = index; i < last; ++i) {
        Scheduling_S moved = table[size_t(i + 1)];
        // The name is compared with the default of the old position: after deleting index 2, "New
        // Scheduling 4" from index 3 becomes "New Scheduling 3".
        if (moved.name == defaultSchedulingName(i + 1))
            moved.name = defaultSchedulingName(i);
        table[size_t(i)] = std::move(moved);
    }
    table[size_t(last)] = Scheduling_S();
    table[size_t(last)].name = defaultSchedulingName(last);
    // Closes the gap in the order: deleting priority 2 from 1, 2, 3, 4 leaves 1, 2, 3. A deleted
    // priority of 0 or less shifts nothing.
    if (deletedPriority > 0) {
        for (int i = 0; i < last; ++i) {
            if (table[size_t(i)].priority > deletedPriority)
                --table[size_t(i)].priority;
        }
    }
    table[size_t(last)].priority = last + 1;
    return true;
}

int selectionAfterDelete(int selected, int deleted, int visibleCount)
{
    int c = selected;
    if (deleted < c)
        c -= 1;
    else if (c == deleted)
        c = std::min(deleted, visibleCount - 2);
    // With five shown and the selected slot 4 deleted, the result is 3. The inner max keeps the
    // upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(c, 0, std::max(0, visibleCount - 2));
}

ScheduleEvaluator::Decision ScheduleEvaluator::evaluate(const SchedulingTable &table, bool playing,
                                                        const QDateTime &now)
{
    Decision decision;
    if (!playing) {
        // The starting value kNotEvaluated differs from -1 too, so a first evaluation while not
        // playing hands over the empty playlist once.
        if (m_lastActiveIndex != -1) {
            m_lastActiveIndex = -1;
            m_lastPlaylistPath.clear();
            decision.handOver = true;
        }
        return decision;
    }
    const int index = findActiveSchedulingIndex(table, now);
    const QString path = index >= 0 ? table[size_t(index)].playlistFilePath : QString();
    decision.index = index;
    decision.playlistPath = path;
    // A new playlist chosen for the slot that stays active is handed over too, else the previous
    // one would keep playing until the winner changes.
    if (index == m_lastActiveIndex && path == m_lastPlaylistPath)
        return decision;
    m_lastActiveIndex = index;
    m_lastPlaylistPath = path;
    decision.handOver = true;
    return decision;
}

} // namespace ilo::scheduling
