/*
 * Reads Ethernet frames through a libpcap that is loaded at run time and turns them into packet
 * records. PcapCapture::start opens the adapter on the calling thread, then starts a PcapThread
 * whose loop passes each frame through handleFrame and decodeFrame to the journal and then to the
 * optional tap. Stopping works through an atomic flag plus a break request to libpcap, and a mutex
 * keeps that request away from a handle the reader has just closed. All libpcap calls go through
 * one process-wide table of function pointers, which may be used only once it reports itself
 * available.
 */
#include "pcapcapture.h"

#include "packetjournal.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMutexLocker>
#include <QtEndian>

#include <pcap/pcap.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace PacketLog {

namespace {

constexpr int kPcapErrBuf = 256;
static_assert(kPcapErrBuf == PCAP_ERRBUF_SIZE, "libpcap's error buffer size");

// The loaded library, one per process, made on first use and kept until the process ends.
struct PcapLibrary
{
    using FindAllDevs = int (*)(pcap_if_t **, char *);
    using FreeAllDevs = void (*)(pcap_if_t *);
    using OpenLive = pcap_t *(*)(const char *, int, int, int, char *);
    using NextEx = int (*)(pcap_t *, struct pcap_pkthdr **, const u_char **);
    using Close = void (*)(pcap_t *);
    using DataLink = int (*)(pcap_t *);
    using BreakLoop = void (*)(pcap_t *);
    using GetErr = char *(*)(pcap_t *);

    // Nothing unloads the library, so the function pointers resolved from it stay valid.
    QLibrary library;
    FindAllDevs findalldevs = nullptr;
    FreeAllDevs freealldevs = nullptr;
    OpenLive openLive = nullptr;
    NextEx nextEx = nullptr;
    Close close = nullptr;
    DataLink datalink = nullptr;
    BreakLoop breakloop = nullptr;
    GetErr geterr = nullptr;
    bool available = false;
    const char *message = ""; // why it is not available, translated where it is shown

    PcapLibrary()
    {
        bool loaded = false;
        // QLibrary completes the bare name to the platform's file name; the versioned names follow
        // because the unversioned file often exists only where development files are installed.
        for (const char *name : {"pcap", "libpcap.so.1", "libpcap.so.0.8"}) {
            library.setFileName(QString::fromLatin1(name));
            if (library.load()) {
                loaded = true;
                break;
            }
        }
        if (!loaded) {
            message = QT_TRANSLATE_NOOP(
                "PcapCapture",
                "libpcap is not installed. Full adapter capture needs libpcap (the Debian package "
                "libpcap0.8). Halvora ILO's own packet log works without it.");
            return;
        }
        findalldevs = reinterpret_cast<FindAllDevs>(library.resolve("pcap_findalldevs"));
        freealldevs = reinterpret_cast<FreeAllDevs>(library.resolve("pcap_freealldevs"));
        openLive = reinterpret_cast<OpenLive>(library.resolve("pcap_open_live"));
        nextEx = reinterpret_cast<NextEx>(library.resolve("pcap_next_ex"));
        close = reinterpret_cast<Close>(library.resolve("pcap_close"));
        datalink = reinterpret_cast<DataLink>(library.resolve("pcap_datalink"));
        breakloop = reinterpret_cast<BreakLoop>(library.resolve("pcap_breakloop"));
        geterr = reinterpret_cast<GetErr>(library.resolve("pcap_geterr"));
        // Only these five are required. datalink and breakloop may stay null, and their callers
        // test for that before use.
        if (!findalldevs || !freealldevs || !openLive || !nextEx || !close) {
            message = QT_TRANSLATE_NOOP(
                "PcapCapture", "libpcap was found but does not expose the expected functions.");
            return;
        }
        available = true;
    }
};

// The static local is built by the first caller, and C++ makes other threads wait until that is
// done, so nobody sees a half-filled table.
PcapLibrary &pcap()
{
    static PcapLibrary instance;
    return instance;
}

quint32 ipv4FromSockaddr(const sockaddr *address)
{
    if (!address || address->sa_family != AF_INET)
        return 0;
    sockaddr_in in;
    std::memcpy(&in, address, sizeof in);
    return ntohl(in.sin_addr.s_addr);
}

} // namespace

bool decodeFrame(qint64 seconds, qint64 microseconds, quint32 capturedLength, quint32 wireLength,
                 const uchar *bytes, int linkType, quint32 localIpv4, PacketRecord *record)
{
    // Link type 1 is libpcap's number for Ethernet, whose header takes 14 bytes; the reads of the
    // type field below rely on that minimum.
    if (!bytes || !record || linkType != 1 || capturedLength < 14)
        return false;
    const quint32 length = capturedLength;
    quint16 etherType = qFromBigEndian<quint16>(bytes + 12);
    quint32 network = 14;
    // A VLAN tag puts four bytes before the real type, which then lies at 16 with the packet at
    // 18. A tagged frame shorter than 18 bytes keeps type 0x8100 and is refused by the last
    // branch.
    if (etherType == 0x8100 && length >= 18) {
        etherType = qFromBigEndian<quint16>(bytes + 16);
        network = 18;
    }
    // Filled locally and copied out only at the end, so a refused frame leaves the caller's record
    // untouched.
    PacketRecord r;
    r.timestamp = seconds * 1000 + microseconds / 1000;
    r.byCapture = 1;
    r.outcome = Outcome::Ok;
    // Capped because the field has 16 bits: 65536 would otherwise be stored as 0.
    r.wireLength = quint16(qMin<quint32>(wireLength, 65535));
    quint32 payload = network;
    // Where the packet ends: the zero bytes that pad a short frame to the wire's minimum are no
    // part of it. A length the packet's own header does not give plainly (0 from a segmentation
    // offload, or more than the frame holds) leaves the frame's end.
    quint32 end = length;
    if (etherType == 0x0806) {
        r.ipProtocol = 255;
        r.frameKind = PacketRecord::ArpFrame;
        if (length - network >= 8) {
            // Eight fixed bytes, then two hardware and two protocol addresses of the lengths the
            // packet states. For Ethernet and IPv4 that is 8 + 2 * 6 + 2 * 4 = 28, so a 60-byte
            // untagged frame ends at 42 and its 18 padding bytes are dropped.
            const quint32 arpLength = 8 + 2u * bytes[network + 4] + 2u * bytes[network + 5];
            end = network + qMin(arpLength, length - network);
        }
        // The offsets 14 and 24 are the sender and target addresses for 6-byte hardware and 4-byte
        // protocol addresses. A shorter packet is still recorded, with both addresses 0.
        if (length - network >= 28) {
            r.srcIp = qFromBigEndian<quint32>(bytes + network + 14);
            r.dstIp = qFromBigEndian<quint32>(bytes + network + 24);
        }
    } else if (etherType == 0x0800) {
        if (length - network < 20)
            return false;
        // The low four bits count 32-bit words: 5 gives the minimum of 20 bytes, 15 the maximum of
        // 60.
        const quint32 header = (bytes[network] & 0x0F) * 4u;
        if (header < 20 || header > length - network)
            return false;
        const quint32 total = qFromBigEndian<quint16>(bytes + network + 2);
        // A total of 40 in a 60-byte untagged frame is less than the 46 bytes present, so the end
        // moves to 54. Requiring total >= header keeps end at or behind transport; otherwise the
        // unsigned subtraction below would wrap.
        if (total >= header && total < length - network)
            end = network + total;
        r.ipProtocol = bytes[network + 9];
        r.frameKind = PacketRecord::Ipv4Frame;
        r.srcIp = qFromBigEndian<quint32>(bytes + network + 12);
        r.dstIp = qFromBigEndian<quint32>(bytes + network + 16);
        const quint32 transport = network + header;
        const quint32 rest = end - transport;
        payload = transport;
        // Only UDP moves the payload past its transport header. For TCP and other protocols the
        // kept data starts right after the IPv4 header, so a TCP header is part of it.
        if (r.ipProtocol == 17 && rest >= 8) {
            r.srcPort = qFromBigEndian<quint16>(bytes + transport);
            r.dstPort = qFromBigEndian<quint16>(bytes + transport + 2);
            payload = transport + 8;
        } else if (r.ipProtocol == 6 && rest >= 20) {
            r.srcPort = qFromBigEndian<quint16>(bytes + transport);
            r.dstPort = qFromBigEndian<quint16>(bytes + transport + 2);
        }
    } else {
        return false;
    }
    r.direction = (r.srcIp == localIpv4) ? Direction::Out : Direction::In;
    // Broadcasts reach this computer too; a frame for another host only passes by.
    const bool broadcast = (bytes[0] & 0x01) != 0; // the Ethernet destination is a group
    r.toAnotherHost = r.direction == Direction::In && r.dstIp != localIpv4 && !broadcast ? 1 : 0;
    // At most 18 + 60 + 8: the headers of the frame are no part of the payload's length.
    r.frameHeaderLength = quint8(payload);
    const quint32 payloadLength = end - payload;
    if (payloadLength > 0) {
        // Data beyond kSnapLen is cut off here, while the Art-Net fields below are read from the
        // frame itself. The 12-byte minimum there covers the 8-byte identifier and the opcode at
        // 8, which is little-endian unlike the network headers. Universe bytes 3 and 1 give 3 + 1
        // * 256 = 259.
        r.capturedLength = quint16(qMin<quint32>(payloadLength, kSnapLen));
        std::memcpy(r.data, bytes + payload, r.capturedLength);
        if (r.ipProtocol == 17 && payloadLength >= 12
            && std::memcmp(bytes + payload, "Art-Net\0", 8) == 0) {
            r.artnetOpcode = qFromLittleEndian<quint16>(bytes + payload + 8);
            if (r.artnetOpcode == kOpArtDmx && payloadLength >= 16)
                r.universe = quint16(bytes[payload + 14] + (bytes[payload + 15] & 0x7F) * 256);
        }
    }
    *record = r;
    return true;
}

PcapCapture::PcapCapture(PacketJournal *journal, QObject *parent)
    : QObject(parent)
    , m_journal(journal)
{
}

PcapCapture::~PcapCapture()
{
    stop();
}

bool PcapCapture::isAvailable()
{
    return pcap().available;
}

QString PcapCapture::availabilityMessage()
{
    // Translated on each call, so the text follows the translators installed at that moment.
    return *pcap().message ? QCoreApplication::translate("PcapCapture", pcap().message) : QString();
}

QList<PcapCapture::Device> PcapCapture::listDevices()
{
    QList<Device> devices;
    PcapLibrary &lib = pcap();
    if (!lib.available)
        return devices;
    char errors[kPcapErrBuf] = {};
    pcap_if_t *all = nullptr;
    if (lib.findalldevs(&all, errors) != 0 || !all)
        return devices;
    // Adapters without an IPv4 address are listed too, with ipv4 left at 0. The strings are copied
    // into QStrings, so they outlive the freealldevs call below.
    for (pcap_if_t *dev = all; dev; dev = dev->next) {
        Device device;
        device.name = QString::fromLocal8Bit(dev->name);
        if (dev->description)
            device.description = QString::fromLocal8Bit(dev->description);
        for (pcap_addr_t *a = dev->addresses; a; a = a->next) {
            if (a->addr && a->addr->sa_family == AF_INET) {
                device.ipv4 = ipv4FromSockaddr(a->addr);
                device.netmask = ipv4FromSockaddr(a->netmask);
                // Only the first IPv4 address of an adapter is kept, and findDeviceForIPv4
                // compares with that one.
                break;
            }
        }
        devices.append(device);
    }
    lib.freealldevs(all);
    return devices;
}

bool PcapCapture::findDeviceForIPv4(quint32 address, Device *out)
{
    // 0 marks an adapter without an IPv4 address, so searching for it would match the first such
    // adapter.
    if (!out || address == 0)
        return false;
    for (const Device &device : listDevices()) {
        if (device.ipv4 == address) {
            *out = device;
            return true;
        }
    }
    return false;
}

bool PcapCapture::start(const Device &device, QString *error, bool *permissionDenied)
{
    if (permissionDenied)
        *permissionDenied = false;
    if (!isAvailable()) {
        if (error)
            *error = availabilityMessage();
        return false;
    }
    // A running capture goes on with the adapter it was started on; the device given here is then
    // ignored.
    if (isRunning())
        return true;
    auto *thread = new PcapThread(this, m_journal, device.name, device.ipv4, m_tap);
    // Opening before the thread starts lets a failure and its reason go straight back to the
    // caller.
    if (thread->open()) {
        m_thread = thread;
        m_running.store(true, std::memory_order_release);
        thread->start(QThread::InheritPriority);
        return true;
    }
    if (error)
        *error = thread->error();
    if (permissionDenied)
        *permissionDenied = thread->permissionDenied();
    delete thread;
    return false;
}

void PcapCapture::stop()
{
    // The exchange lets one call do the work; a repeated stop, such as the destructor's, returns
    // at once.
    if (!m_running.exchange(false, std::memory_order_acq_rel) || !m_thread)
        return;
    PcapThread *thread = m_thread;
    m_thread = nullptr;
    // Connected before the wait: a thread that ends just after the wait gave up still deletes
    // itself (a pending deletion goes with the object when it is deleted right here instead).
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->requestStop();
    if (thread->wait(kStopWaitMs)) {
        delete thread;
        return;
    }
    // Still inside the driver: never destroy a running thread. It sees its stop flag, appends
    // nothing more, closes its handle and deletes itself when it ends.
    thread->setParent(nullptr);
}

qint64 PcapCapture::capturedCount() const
{
    return m_thread ? m_thread->captured() : 0;
}

PcapThread::PcapThread(PcapCapture *capture, PacketJournal *journal, const QString &deviceName,
                       quint32 localIpv4, std::shared_ptr<PcapCapture::FrameTap> tap)
    : QThread(capture)
    , m_capture(capture)
    , m_journal(journal)
    , m_tap(std::move(tap))
    , m_deviceName(deviceName)
    , m_localIpv4(localIpv4)
{
}

PcapThread::~PcapThread()
{
    // run closes the handle and clears it, so this closes only one that was opened but whose
    // thread never ran.
    if (m_handle && !isRunning()) {
        pcap().close(static_cast<pcap_t *>(m_handle));
        m_handle = nullptr;
    }
}

bool PcapThread::open()
{
    PcapLibrary &lib = pcap();
    if (!lib.available) {
        m_error = PcapCapture::availabilityMessage();
        return false;
    }
    char errors[kPcapErrBuf] = {};
    const QByteArray name = m_deviceName.toLocal8Bit();
    // Up to 65536 bytes per frame, promiscuous mode, and a read timeout of 100 ms.
    pcap_t *handle = lib.openLive(name.constData(), 65536, 1, 100, errors);
    if (handle) {
        m_handle = handle;
        m_linkType = lib.datalink ? lib.datalink(handle) : 1;
        return true;
    }
    m_error = QString::fromLocal8Bit(errors);
    const QString lower = m_error.toLower();
    // pcap_open_live reports its reason only as text, so a refusal is recognised by its words, for
    // example "Operation not permitted".
    m_permissionDenied = lower.contains(QLatin1String("access"))
                         || lower.contains(QLatin1String("denied"))
                         || lower.contains(QLatin1String("permission"))
                         || lower.contains(QLatin1String("not permitted"));
    return false;
}

void PcapThread::requestStop()
{
    // The flag alone ends the loop once the pending read returns; breakloop asks that read to
    // return early.
    m_stop.store(true, std::memory_order_release);
    PcapLibrary &lib = pcap();
    QMutexLocker lock(&m_handleMutex);
    if (m_handle && lib.breakloop)
        lib.breakloop(static_cast<pcap_t *>(m_handle));
}

void PcapThread::handleFrame(qint64 seconds, qint64 microseconds, quint32 capturedLength,
                             quint32 wireLength, const uchar *bytes)
{
    // The stop flag is tested again here because a frame may arrive after the loop's own check.
    if (!m_journal || !m_journal->isCapturing() || m_stop.load(std::memory_order_acquire))
        return;
    PacketRecord record;
    if (!decodeFrame(seconds, microseconds, capturedLength, wireLength, bytes, m_linkType,
                     m_localIpv4, &record))
        return;
    m_journal->appendCaptured(record);
    m_captured.fetch_add(1, std::memory_order_relaxed);
    if (m_tap && *m_tap)
        (*m_tap)(record);
}

void PcapThread::run()
{
    if (!m_handle)
        return;
    PcapLibrary &lib = pcap();
    auto *handle = static_cast<pcap_t *>(m_handle);
    while (!m_stop.load(std::memory_order_acquire)) {
        pcap_pkthdr *header = nullptr;
        const u_char *bytes = nullptr;
        const int result = lib.nextEx(handle, &header, &bytes);
        // 0 means the read timed out without a frame, which brings the loop back to its stop
        // check. Negative results are an error or a break request, and both end the loop.
        if (result == 0)
            continue;
        if (result < 0)
            break;
        if (header && bytes)
            handleFrame(header->ts.tv_sec, header->ts.tv_usec, header->caplen, header->len,
                        bytes);
    }
    // Clearing and closing under the lock means requestStop either reaches an open handle or finds
    // null.
    QMutexLocker lock(&m_handleMutex);
    m_handle = nullptr;
    lib.close(handle);
}

} // namespace PacketLog

#include "moc_pcapcapture.cpp"
