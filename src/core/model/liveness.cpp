// Device liveness, broadcast target and subnet test of the state object.

#include "../core.h"

#include <QDateTime>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

// The text alone decides, without regard to the adapter's prefix length: any address ending in
// ".255" counts.
bool isBroadcastText(const QString &ip)
{
    return ip == QLatin1String("255.255.255.255") || ip.endsWith(QLatin1String(".255"));
}

// An IPv4-mapped IPv6 address (as a dual-stack socket reports IPv4 senders) as plain IPv4.
QHostAddress plainIPv4(const QHostAddress &address)
{
    // isInSubnet never matches addresses of different protocols, so a mapped sender has to be
    // unwrapped before it is compared with the adapter's IPv4 subnet. Other IPv6 addresses pass
    // through unchanged.
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        bool isMapped = false;
        const quint32 ipv4 = address.toIPv4Address(&isMapped);
        if (isMapped)
            return QHostAddress(ipv4);
    }
    return address;
}

} // namespace

void Core::updateDeviceLiveliness(const QString &ip)
{
    updateDeviceLiveliness(ip, QDateTime::currentMSecsSinceEpoch());
}

void Core::updateDeviceLiveliness(const QString &ip, qint64 nowMs)
{
    const QWriteLocker locker(&deviceLivenessLock);
    // An address already in the map is refreshed before the size limit is looked at, so a full map
    // never stops known nodes from being kept alive.
    const auto known = deviceLastSeen.find(ip);
    if (known != deviceLastSeen.end()) {
        known.value() = nowMs;
        return;
    }
    // Targets get in even when the map is full, so it can grow past kMaxLivenessEntries.
    if (deviceLastSeen.size() >= kMaxLivenessEntries && !livenessTargets.contains(ip))
        return; // a stranger's sender while the map is full: it counts as never heard
    deviceLastSeen.insert(ip, nowMs);
}

void Core::setLivenessTargets(const QSet<QString> &targets)
{
    const QWriteLocker locker(&deviceLivenessLock);
    // The whole set is replaced. An address that is no longer a target keeps its entry until
    // forgetSilentDevices finds it silent.
    livenessTargets = targets;
}

void Core::forgetSilentDevices(qint64 nowMs)
{
    {
        // The inner block releases the read lock before the write lock is requested; a
        // QReadWriteLock cannot be upgraded, and asking for it while still reading would deadlock.
        const QReadLocker reading(&deviceLivenessLock);
        const bool any = std::any_of(deviceLastSeen.cbegin(), deviceLastSeen.cend(),
                                     [nowMs](qint64 seen) {
                                         return nowMs - seen >= kDeviceOfflineAfterMs;
                                     });
        if (!any)
            return; // the usual tick: no writer blocks the output
    }
    const QWriteLocker locker(&deviceLivenessLock);
    // A target keeps its entry: it says that the node went silent, which a forgotten one would
    // no longer say.
    for (auto it = deviceLastSeen.begin(); it != deviceLastSeen.end();) {
        // The age is tested again because another thread may have refreshed the entry between the
        // two locks.
        if (nowMs - it.value() >= kDeviceOfflineAfterMs && !livenessTargets.contains(it.key()))
            it = deviceLastSeen.erase(it);
        else
            ++it;
    }
}

int Core::livenessEntryCount() const
{
    const QReadLocker locker(&deviceLivenessLock);
    return int(deviceLastSeen.size());
}

void Core::discountStoppedTime(qint64 stoppedMs)
{
    discountStoppedTime(stoppedMs, QDateTime::currentMSecsSinceEpoch());
}

void Core::discountStoppedTime(qint64 stoppedMs, qint64 nowMs)
{
    if (stoppedMs <= 0)
        return;
    // With nowMs 100000 and stoppedMs 30000 the stop began at 70000. An entry seen at 65000 moves
    // to 95000 and is again 5000 ms old, as it was then; one seen at 80000, after the stop began,
    // is left alone.
    const qint64 stopBegan = nowMs - stoppedMs;
    // Its age when the stop began, never a time still to come.
    const auto atStopBegan = [&](qint64 &seen) {
        if (seen <= stopBegan)
            seen = std::min(seen + stoppedMs, nowMs);
    };
    const QWriteLocker locker(&deviceLivenessLock);
    for (auto it = deviceLastSeen.begin(); it != deviceLastSeen.end(); ++it)
        atStopBegan(it.value());
    // The window moves along with the entries, so a stop does not use up the time unheard nodes
    // have to answer. A negative start means no window is running, and shifting it could turn it
    // into a valid time.
    if (livenessWindowStartMs >= 0)
        atStopBegan(livenessWindowStartMs);
}

void Core::setManualDeviceIps(const QSet<QString> &ips)
{
    const QWriteLocker locker(&deviceLivenessLock);
    manualDeviceIps = ips;
}

bool Core::isDeviceOnline(const QString &ip) const
{
    return isDeviceOnline(ip, QDateTime::currentMSecsSinceEpoch());
}

bool Core::isDeviceOnline(const QString &ip, qint64 nowMs) const
{
    return deviceLiveness(ip, nowMs) == Liveness::Online;
}

Core::Liveness Core::deviceLiveness(const QString &ip) const
{
    return deviceLiveness(ip, QDateTime::currentMSecsSinceEpoch());
}

Core::Liveness Core::deviceLiveness(const QString &ip, qint64 nowMs) const
{
    // Decided before locking, as it needs no shared state.
    if (isBroadcastText(ip))
        return Liveness::Online;
    const QReadLocker locker(&deviceLivenessLock);
    // Tested ahead of the last-seen map, so an address in this set is Online even if its entry
    // there is old.
    if (manualDeviceIps.contains(ip))
        return Liveness::Online;
    const auto it = deviceLastSeen.constFind(ip);
    // An address whose entry forgetSilentDevices has dropped also lands here, so it goes from
    // Silent back to Online unless it is marked unreachable.
    if (it == deviceLastSeen.cend()) {
        // Never answered a poll: online, unless its address does not answer either and the
        // polls' first liveness window, its time to answer, is over.
        const bool gone = unreachableAddresses.contains(ip) && livenessWindowStartMs >= 0
                          && nowMs - livenessWindowStartMs >= kDeviceOfflineAfterMs;
        return gone ? Liveness::Absent : Liveness::Online;
    }
    // An age of exactly kDeviceOfflineAfterMs is already Silent, which matches the >= in
    // forgetSilentDevices; keep the two in step.
    return nowMs - it.value() < kDeviceOfflineAfterMs ? Liveness::Online : Liveness::Silent;
}

void Core::setAddressUnreachable(const QString &ip, bool unreachable)
{
    {
        const QReadLocker reading(&deviceLivenessLock);
        if (unreachableAddresses.contains(ip) == unreachable)
            return; // the usual call: nothing changes, and no writer blocks the output
    }
    // No second test is needed after the change of locks: inserting a present address or removing
    // a missing one leaves the set as it is.
    const QWriteLocker locker(&deviceLivenessLock);
    if (unreachable)
        unreachableAddresses.insert(ip);
    else
        unreachableAddresses.remove(ip);
}

void Core::startLivenessWindow()
{
    startLivenessWindow(QDateTime::currentMSecsSinceEpoch());
}

void Core::startLivenessWindow(qint64 nowMs)
{
    const QWriteLocker locker(&deviceLivenessLock);
    // A new start gives unheard, unreachable addresses the full time again before they count as
    // Absent.
    livenessWindowStartMs = nowMs;
}

void Core::setSelectedAdapter(const QHostAddress &address, const QHostAddress &broadcast,
                              int prefixLength, const QList<AdapterSubnet> &otherSubnets)
{
    // All four values change under one lock, so a reader never pairs one adapter's address with
    // another's prefix length.
    const QWriteLocker locker(&deviceLivenessLock);
    adapterAddress = address;
    adapterBroadcast = broadcast;
    adapterPrefixLength = prefixLength;
    adapterOtherSubnets = otherSubnets;
}

QHostAddress Core::resolveBroadcastTarget(const QHostAddress &target) const
{
    const QHostAddress limitedBroadcast(QHostAddress::Broadcast);
    if (target != limitedBroadcast)
        return target;
    const QReadLocker locker(&deviceLivenessLock);
    if (!adapterBroadcast.isNull() && adapterBroadcast != limitedBroadcast)
        return adapterBroadcast;
    return limitedBroadcast;
}

bool Core::isNodeAddress(const QHostAddress &sender) const
{
    const QHostAddress candidate = plainIPv4(sender);
    if (candidate.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 ip = candidate.toIPv4Address();
    if (ip == 0 || ip == 0xFFFFFFFFu || (ip >> 28) == 0xE)
        return false;
    // Called before the lock below is taken because it locks for itself; on a non-recursive lock,
    // a nested read can deadlock once a writer is waiting.
    if (!isAddressOnSelectedSubnet(candidate))
        return false;
    // True means that this subnet raises no objection, which includes addresses lying outside it.
    const auto hostOf = [ip](const QHostAddress &address, int prefixLength) {
        // The first and the last address of a subnet name no host (except on /31 and /32).
        if (prefixLength < 0 || prefixLength > 30
            || !QHostAddress(ip).isInSubnet(address, prefixLength))
            return true;
        const quint32 hostBits = prefixLength == 0 ? 0xFFFFFFFFu : (1u << (32 - prefixLength)) - 1u;
        return (ip & hostBits) != 0 && (ip & hostBits) != hostBits;
    };
    const QReadLocker locker(&deviceLivenessLock);
    if (adapterAddress.protocol() == QAbstractSocket::IPv4Protocol
        && !hostOf(adapterAddress, adapterPrefixLength))
        return false;
    // Every other subnet must agree, since the address may be an ordinary host in one and the
    // broadcast address of another. An empty list agrees.
    return std::all_of(adapterOtherSubnets.cbegin(), adapterOtherSubnets.cend(),
                       [&hostOf](const AdapterSubnet &subnet) {
                           return subnet.address.protocol() != QAbstractSocket::IPv4Protocol
                                  || hostOf(subnet.address, subnet.prefixLength);
                       });
}

bool Core::isAddressOnSelectedSubnet(const QHostAddress &address) const
{
    const QReadLocker locker(&deviceLivenessLock);
    // Without a specific adapter there is no subnet to test against, so every address is accepted.
    if (adapterPrefixLength < 0 || adapterAddress.isNull()
        || adapterAddress == QHostAddress(QHostAddress::AnyIPv4))
        return true;
    const QHostAddress candidate = plainIPv4(address);
    // What is not IPv4 passes here; isNodeAddress has already refused such senders before it calls
    // this.
    if (candidate.isNull() || candidate.protocol() != QAbstractSocket::IPv4Protocol)
        return true;
    if (candidate.isInSubnet(adapterAddress, std::min(adapterPrefixLength, 32)))
        return true;
    // One matching subnet is enough here, unlike the all_of in isNodeAddress; with no other
    // subnets the answer is false.
    return std::any_of(adapterOtherSubnets.cbegin(), adapterOtherSubnets.cend(),
                       [&candidate](const AdapterSubnet &subnet) {
                           return subnet.prefixLength >= 0
                                  && candidate.isInSubnet(subnet.address,
                                                          std::min(subnet.prefixLength, 32));
                       });
}
