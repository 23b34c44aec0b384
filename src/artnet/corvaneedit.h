#pragma once

// Finds a Corvane of the patch by its group and Corvane index and edits its fields in place.
//
// The render thread reads a Corvane's target address and port address while it sends, so a
// field edit is made under Core::parameterMutex (the lock under which the render thread takes
// what it needs of the parameters). The groups list is only read here, never detached: a
// non-const access could copy the whole list under the render thread's feet. Adding or removing
// Corvanes is a structural change and is not done here.

#include "core/core.h"

#include <QMutexLocker>

#include <utility>

namespace ilo {

// The Corvane at (groupIndex, corvaneIndex) in core's groups; null when either index is out of
// range or the entry is empty. Look it up again after any change of the groups.
Corvane *findCorvane(const Core &core, int groupIndex, int corvaneIndex);

// Runs edit(Corvane &) on the named Corvane under core.parameterMutex. False, without calling
// edit, when the indices name no Corvane.
template <typename Edit>
bool editCorvane(Core &core, int groupIndex, int corvaneIndex, Edit &&edit)
{
    Corvane *corvane = findCorvane(core, groupIndex, corvaneIndex);
    if (!corvane)
        return false;
    const QMutexLocker lock(&core.parameterMutex);
    std::forward<Edit>(edit)(*corvane);
    return true;
}

// Stores the target address. When the list already holds as many octets and no other list shares
// them, the octets are overwritten in place, so a reader never sees the list's memory go away.
void setCorvaneTarget(Corvane &corvane, const QList<int> &octets);

// Stores net, subNet and universe (each masked to its range) and the port number they make.
void setCorvanePortAddress(Corvane &corvane, int net, int subNet, int universe);

} // namespace ilo
