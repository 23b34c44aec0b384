#pragma once

// Turning a window table into an entry of the type -> window table.

#include "kineticsettingswindow.h"
#include "settingswindow.h"
#include "windowtables.h"

namespace ilo::settingswindows {

// The entry of a window table over the struct that `settingsOf` finds in an AnimationParams
// (null without params). Compiled once (settingswindowtable.cpp), for every struct.
SettingsWindowEntry tableEntry(AnimationType type, WindowTable table,
                               void *(*settingsOf)(AnimationParams *params));

// The settings struct of S inside params, as an address (null without params).
template<class S> void *settingsIn(AnimationParams *params)
{
    return SettingsSlot<S>::of(params);
}

// The entry of a kinetic window (kineticsettingswindow.h) over the struct `settingsOf` finds.
SettingsWindowEntry kineticEntry(AnimationType type, const char *className, const char *title,
                                 std::vector<KineticCellTable> cells,
                                 void *(*settingsOf)(AnimationParams *params));

template<class S> SettingsWindowEntry tableEntry(WindowDescription<S> desc)
{
    return tableEntry(SettingsSlot<S>::type, tableOf(std::move(desc)), &settingsIn<S>);
}

// Style blocks that several tables name.
inline QStringList rulesOf(std::initializer_list<QStringList> blocks)
{
    QStringList rules;
    for (const QStringList &block : blocks)
        rules += block;
    return rules;
}

} // namespace ilo::settingswindows
