#include "packetnames.h"

namespace PacketLog {

QString ipToString(quint32 address)
{
    if (address == 0)
        return QStringLiteral("-");
    return QStringLiteral("%1.%2.%3.%4")
        .arg((address >> 24) & 0xFF)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

QString opCodeName(quint16 opcode)
{
    switch (opcode) {
    case 0: return QStringLiteral("UDP");
    case 0x2000: return QStringLiteral("ArtPoll");
    case 0x2100: return QStringLiteral("ArtPollReply");
    case 0x5000: return QStringLiteral("ArtDmx");
    case 0x5100: return QStringLiteral("ArtNzs");
    case 0x6000: return QStringLiteral("ArtAddress");
    case 0x7000: return QStringLiteral("ArtInput");
    default:
        return QStringLiteral("Art-Net 0x%1").arg(opcode, 4, 16, QLatin1Char('0')).toUpper();
    }
}

QString protocolName(const PacketRecord &record)
{
    if (record.artnetOpcode != 0)
        return opCodeName(record.artnetOpcode);
    if (record.isArp())
        return QStringLiteral("ARP");
    switch (record.ipProtocol) {
    case 1: return QStringLiteral("ICMP");
    case 6: return QStringLiteral("TCP");
    case 17: return QStringLiteral("UDP");
    default: return QStringLiteral("Other");
    }
}

QString skipReasonText(SkipReason reason)
{
    switch (reason) {
    case SkipReason::DeviceOffline:
        return QStringLiteral("device offline (no ArtPollReply within the liveness window)");
    case SkipReason::TransferClosed:
        return QStringLiteral("output is closed (udpTransferOpen = false)");
    case SkipReason::TestMode: return QStringLiteral("Device Manager test broadcast is active");
    case SkipReason::NoSocket: return QStringLiteral("socket unavailable (adapter is being switched)");
    case SkipReason::InvalidTarget: return QStringLiteral("target address could not be resolved");
    case SkipReason::LongerThanUniverse:
        return QStringLiteral("more than 512 channels for one universe (plain Art-Net): slice the "
                              "Corvane in the patch");
    case SkipReason::Unreachable:
        return QStringLiteral("address does not answer (not resolved, or its sends fail): tried "
                              "again at a low rate, the other destinations go on");
    default: return QStringLiteral("unknown");
    }
}

namespace {

struct ErrorText
{
    qint32 code;
    const char *name;
    const char *explanation;
};

// The codes are the Windows socket error numbers the records and the display filter keep
// (PacketJournal::socketErrorCodeFromErrno maps the system's errno to them); the names say what
// the system said: its message and its errno names, then the number.
const ErrorText kErrors[] = {
    {0, "none", ""},
    {10013, "Permission denied (EACCES or EPERM, 10013)",
     "Access denied. A broadcast address was used on a socket that does not have SO_BROADCAST "
     "enabled, or a firewall rule refused the datagram."},
    {10040, "Message too long (EMSGSIZE, 10040)",
     "The datagram is larger than the maximum the transport supports. Check the channel count "
     "and the interface MTU."},
    {10047, "Address family not supported by protocol (EAFNOSUPPORT, 10047)", ""},
    {10049, "Cannot assign requested address (EADDRNOTAVAIL, 10049)",
     "The requested address is not valid in this context. The adapter may have lost its IP "
     "address."},
    {10050, "Network is down (ENETDOWN, 10050)",
     "The network is down. The adapter is disconnected or disabled."},
    {10051, "Network is unreachable (ENETUNREACH, 10051)",
     "The network is unreachable. There is no route from the selected adapter to this "
     "destination."},
    {10054, "Connection refused (ECONNREFUSED or ECONNRESET, 10054)",
     "An earlier datagram to this address got an ICMP port-unreachable reply, which means "
     "nothing is listening on the destination port."},
    {10055, "No buffer space available (ENOBUFS or EAGAIN, 10055)",
     "No buffer space available. The send queue is full: the interface cannot drain packets as "
     "fast as they are being produced, or the destination MAC has not been resolved and "
     "datagrams are piling up waiting for ARP. Lowering the frame rate or checking the link "
     "usually resolves it."},
    {10060, "Connection timed out (ETIMEDOUT, 10060)", ""},
    {10064, "Host is down (EHOSTDOWN, 10064)", "The destination host is down."},
    {10065, "No route to host (EHOSTUNREACH, 10065)",
     "No route to host. ARP could not resolve the destination MAC address, so the frame was "
     "never built. This is the usual cause when nothing appears on the wire at all."},
};

const ErrorText *findError(qint32 code)
{
    for (const ErrorText &entry : kErrors) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace

QString errorCodeName(qint32 code)
{
    if (const ErrorText *entry = findError(code))
        return QString::fromLatin1(entry->name);
    return QStringLiteral("error %1").arg(code);
}

QString errorCodeExplanation(qint32 code)
{
    if (const ErrorText *entry = findError(code))
        return QString::fromLatin1(entry->explanation);
    return QString();
}

QString infoText(const PacketRecord &record)
{
    const QString protocol = protocolName(record);
    if (record.artnetOpcode != 0 || record.byCapture != 1) {
        const QString base =
            record.artnetOpcode == kOpArtDmx
                ? QStringLiteral("%1  Universe %2  (%3 bytes)")
                      .arg(protocol)
                      .arg(record.universe)
                      .arg(record.wireLength)
                : QStringLiteral("%1  (%2 bytes)").arg(protocol).arg(record.wireLength);
        switch (record.outcome) {
        case Outcome::Failed:
            return QStringLiteral("%1  -  SEND FAILED: %2").arg(base, errorCodeName(record.errorCode));
        case Outcome::NotSent:
            return QStringLiteral("%1  -  NOT SENT: %2").arg(base, skipReasonText(record.skipReason));
        case Outcome::Partial: return QStringLiteral("%1  -  PARTIAL WRITE").arg(base);
        default: return base;
        }
    }
    if (record.isArp())
        return QStringLiteral("ARP  -  address resolution (%1 bytes)").arg(record.wireLength);
    if (record.ipProtocol == 1)
        return QStringLiteral("ICMP  -  control message (%1 bytes)").arg(record.wireLength);
    return QStringLiteral("%1  (%2 bytes)").arg(protocol).arg(record.wireLength);
}

bool isProblem(const PacketRecord &record)
{
    return record.outcome == Outcome::Failed || record.outcome == Outcome::NotSent
           || record.outcome == Outcome::Partial;
}

} // namespace PacketLog
