#pragma once

// Editing the 150 scheduling slots as the scheduling window does it, and the once-a-second
// evaluation that decides when the active playlist is handed to the renderer.

#include "schedulingrule.h"

#include <QString>

namespace ilo::scheduling {

// The name the program gives slot `index` ("New Scheduling <index + 1>"), as a slot stores it:
// in English, whatever the language the program speaks. It is translated when shown.
QString defaultSchedulingName(int index);
// A slot's name as the windows show it: a name the program gave ("New Scheduling <n>") in the
// language the program speaks, any other name as it is (a name stored translated by an earlier
// version is the user's name now).
QString shownSchedulingName(const QString &stored);
// The name to store for what a user typed into a name field: the shown default of a number
// ("Neuer Zeitplan 3" in German) is stored as the program's own name, any other text as typed.
QString storedSchedulingName(const QString &typed);

// A fresh slot for position index: defaults, numbered name and priority index + 1.
Scheduling_S numberedDefaultSlot(int index);

// Names every slot "New Scheduling <n>" and gives it the priority n (n = index + 1).
void numberSlots(SchedulingTable &table);

// True for a slot nobody set up: the numbered name (stored, or as this language shows it) and
// priority of its position, inactive, no playlist, the default colours. Its schedule is not looked at (its dates default to the day
// the slot was made).
bool isNumberedDefaultSlot(const Scheduling_S &slot, int index);

// How many blocks the strip shows for a table: every slot up to the last one that is not a
// numbered default, at least three.
int slotsInUseCount(const SchedulingTable &table);

// Deletes slot `index` of the `visibleCount` shown ones: later slots move down by one (a default
// name follows its new number), slot 149 becomes a default slot, priorities above the deleted
// one drop by one. False, with nothing changed, when fewer than two are shown or the index is
// not a shown one.
bool deleteSchedulingSlot(SchedulingTable &table, int index, int visibleCount);

// The selected index after slot `deleted` of `visibleCount` shown ones was deleted.
int selectionAfterDelete(int selected, int deleted, int visibleCount);

// Remembers the last winner of the rule. The winner's playlist is handed over when the winner
// changes, when its playlist path changes, and after a forced evaluation (restart()).
class ScheduleEvaluator
{
public:
    static constexpr int kNotEvaluated = -2;

    struct Decision {
        bool handOver = false;  // give the renderer a new playlist
        int index = -1;         // the winner (-1: none)
        QString playlistPath;   // its playlist; empty: the empty playlist (live scenes)
    };

    // One evaluation at `now`; `playing` is the "Play From Scheduling" state.
    Decision evaluate(const SchedulingTable &table, bool playing, const QDateTime &now);
    // The next evaluation hands a playlist over whatever the rule returns.
    void restart()
    {
        m_lastActiveIndex = kNotEvaluated;
        m_lastPlaylistPath.clear();
    }
    int lastActiveIndex() const { return m_lastActiveIndex; }

private:
    int m_lastActiveIndex = kNotEvaluated;
    QString m_lastPlaylistPath;
};

} // namespace ilo::scheduling
