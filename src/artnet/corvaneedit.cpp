/*
 * Turns a pair of indexes into a pointer to the live Corvane and overwrites the target or the
 * address fields of the one it is given. The functions here take no lock: editCorvane in the
 * header holds Core::parameterMutex around the edit it runs.
 */
#include "artnet/corvaneedit.h"

#include "artnet/portaddress.h"
#include "core/model/artnet.h"

namespace ilo {

Corvane *findCorvane(const Core &core, int groupIndex, int corvaneIndex)
{
    const QList<Group> &groups = core.groups;
    if (groupIndex < 0 || groupIndex >= groups.size())
        return nullptr;
    const DeepCopyList<Corvane> &corvanes = groups.at(groupIndex).corvanes;
    if (corvaneIndex < 0 || std::size_t(corvaneIndex) >= corvanes.size())
        return nullptr;
    return corvanes[std::size_t(corvaneIndex)].get();
}

void setCorvaneTarget(Corvane &corvane, const QList<int> &octets)
{
    QList<int> &target = corvane.targetIP;
    if (target.size() != octets.size() || !target.isDetached()) {
        // Assignment shares the memory of octets, so a later call can overwrite in place only once
        // no other list holds it.
        target = octets;
        return;
    }
    int *data = target.data(); // already detached: no copy is made
    for (qsizetype i = 0; i < octets.size(); ++i)
        data[i] = octets.at(i);
}

void setCorvanePortAddress(Corvane &corvane, int net, int subNet, int universe)
{
    // The masks wrap instead of clamping: universe 16 is stored as 0.
    corvane.Net = quint8(net & 0x7F);
    corvane.subNet = quint8(subNet & 0xF);
    corvane.universe = quint16(universe & 0xF);
    corvane.PortNo = artnet::portAddress(net, subNet, universe);
}

} // namespace ilo
