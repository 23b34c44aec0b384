#include "logfiles.h"

#include "platform/safewrite.h"

#include "packetnames.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace PacketLog {

namespace {

constexpr qint64 kRecordSize = qint64(sizeof(PacketRecord));

QString directionWord(const PacketRecord &r)
{
    return r.direction == Direction::In ? QStringLiteral("IN") : QStringLiteral("OUT");
}

QString sourceText(const PacketRecord &r)
{
    return r.direction == Direction::In ? ipToString(r.srcIp) : QStringLiteral("ILO");
}

QString destinationText(const PacketRecord &r)
{
    return r.direction == Direction::In && !r.passesBy() ? QStringLiteral("ILO")
                                                         : ipToString(r.dstIp);
}

QString outcomeColumn(Outcome o)
{
    switch (o) {
    case Outcome::Ok: return QStringLiteral("OK");
    case Outcome::Failed: return QStringLiteral("FAILED");
    case Outcome::NotSent: return QStringLiteral("NOT SENT");
    case Outcome::Partial: return QStringLiteral("PARTIAL");
    }
    return QString();
}

// Reads one record; false at the end or at a trailing partial record. The payload length is
// clamped, so nothing downstream reads past data.
bool readRecord(QIODevice &file, PacketRecord &record)
{
    if (file.read(reinterpret_cast<char *>(&record), kRecordSize) != kRecordSize)
        return false;
    if (record.capturedLength > kSnapLen)
        record.capturedLength = kSnapLen;
    return true;
}

void putLe32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putLe16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

QByteArray sectionHeaderBlock()
{
    QByteArray b;
    putLe32(b, 0x0A0D0D0A);
    putLe32(b, 28);
    putLe32(b, 0x1A2B3C4D);
    putLe16(b, 1);
    putLe16(b, 0);
    putLe32(b, 0xFFFFFFFF);
    putLe32(b, 0xFFFFFFFF);
    putLe32(b, 28);
    return b;
}

// Link types of the interfaces a pcapng export describes: raw IPv4 packets, and Linux cooked
// frames for what is no IPv4 packet (ARP).
constexpr quint16 kLinkRawIp = 101;
constexpr quint16 kLinkLinuxCooked = 113;
constexpr quint32 kRawIpInterface = 0;
constexpr quint32 kCookedInterface = 1;

QByteArray interfaceBlock(quint16 linkType)
{
    QByteArray b;
    putLe32(b, 1);
    putLe32(b, 20);
    putLe16(b, linkType);
    putLe16(b, 0);
    putLe32(b, 65535);
    putLe32(b, 20);
    return b;
}

void padTo4(QByteArray &b)
{
    while (b.size() % 4)
        b.append('\0');
}

constexpr int kIpv4Header = 20;
constexpr int kUdpHeader = 8;
constexpr int kCookedHeader = 16;

AnalyserPacket ipv4Packet(const PacketRecord &r)
{
    const bool udp = r.ipProtocol == 17;
    const int headers = kIpv4Header + (udp ? kUdpHeader : 0);
    const int kept = r.validLength();
    const int total = qMin(65535, headers + r.payloadLength());
    AnalyserPacket packet;
    packet.bytes = QByteArray(headers + kept, '\0');
    auto *b = reinterpret_cast<uchar *>(packet.bytes.data());
    b[0] = 0x45;
    qToBigEndian<quint16>(quint16(total), b + 2);
    b[8] = 64;
    b[9] = r.ipProtocol;
    qToBigEndian<quint32>(r.srcIp, b + 12);
    qToBigEndian<quint32>(r.dstIp, b + 16);
    qToBigEndian<quint16>(internetChecksum(b, kIpv4Header), b + 10);
    if (udp) {
        qToBigEndian<quint16>(r.srcPort ? r.srcPort : quint16(6454), b + 20);
        qToBigEndian<quint16>(r.dstPort ? r.dstPort : quint16(6454), b + 22);
        qToBigEndian<quint16>(quint16(total - kIpv4Header), b + 24);
    }
    if (kept > 0)
        std::memcpy(b + headers, r.data, size_t(kept));
    packet.originalLength = quint32(total);
    return packet;
}

// An ARP frame as a Linux capture reports it: who sent it (the sender's hardware address from
// the ARP body), which way it went, then the ARP body.
AnalyserPacket cookedArpFrame(const PacketRecord &r)
{
    const int kept = r.validLength();
    AnalyserPacket packet;
    packet.link = AnalyserPacket::Link::LinuxCooked;
    packet.bytes = QByteArray(kCookedHeader + kept, '\0');
    auto *b = reinterpret_cast<uchar *>(packet.bytes.data());
    const bool request = kept >= 8 && r.data[6] == 0 && r.data[7] == 1;
    // Sent by this computer, a request (broadcast), or an answer to this computer.
    const quint16 packetType = r.direction == Direction::Out ? 4 : request ? 1 : 0;
    qToBigEndian<quint16>(packetType, b);
    qToBigEndian<quint16>(1, b + 2); // Ethernet
    if (kept >= 14 && r.data[4] == 6) {
        qToBigEndian<quint16>(6, b + 4);
        std::memcpy(b + 6, r.data + 8, 6);
    }
    qToBigEndian<quint16>(0x0806, b + 14);
    if (kept > 0)
        std::memcpy(b + kCookedHeader, r.data, size_t(kept));
    packet.originalLength = quint32(kCookedHeader + r.payloadLength());
    return packet;
}

QByteArray packetBlock(const PacketRecord &r, const AnalyserPacket &packet, quint32 interface)
{
    QByteArray padded = packet.bytes;
    padTo4(padded);
    QByteArray options;
    const QString comment = pcapngComment(r);
    if (!comment.isEmpty()) {
        QByteArray text = comment.toUtf8();
        if (text.size() > 65535)
            text.truncate(65535);
        putLe16(options, 1);
        putLe16(options, quint16(text.size()));
        options.append(text);
        padTo4(options);
        putLe32(options, 0);
    }
    const quint32 total = quint32(32 + padded.size() + options.size());
    const quint64 micros = quint64(r.timestamp) * 1000u;
    QByteArray b;
    putLe32(b, 6);
    putLe32(b, total);
    putLe32(b, interface);
    putLe32(b, quint32(micros >> 32));
    putLe32(b, quint32(micros & 0xFFFFFFFFu));
    putLe32(b, quint32(packet.bytes.size()));
    putLe32(b, qMax(packet.originalLength, quint32(packet.bytes.size())));
    b.append(padded);
    b.append(options);
    putLe32(b, total);
    return b;
}

// What a log lacks, in words: the closing line of a text export and the comment of the pcapng
// statistics block. Files hold one language, as the rest of their text.
QString lossesText(const Losses &losses)
{
    return QStringLiteral("%1 packets were lost before they reached this log: %2 received "
                          "datagrams the system dropped before they were read (its receive "
                          "buffer was full), %3 records the log's buffer had no room for.")
        .arg(losses.total())
        .arg(losses.unread)
        .arg(losses.bufferFull);
}

// An Interface Statistics Block for the raw IP interface stamped `micros`: the losses as the
// packets the capture system dropped (isb_osdrop), with their account as its comment.
QByteArray statisticsBlock(const Losses &losses, quint64 micros)
{
    QByteArray options;
    putLe16(options, 7); // isb_osdrop
    putLe16(options, 8);
    char count[8];
    qToLittleEndian(quint64(losses.total()), count);
    options.append(count, 8);
    const QByteArray comment = lossesText(losses).toUtf8();
    putLe16(options, 1); // opt_comment
    putLe16(options, quint16(comment.size()));
    options.append(comment);
    padTo4(options);
    putLe32(options, 0); // opt_endofopt
    const quint32 total = quint32(24 + options.size());
    QByteArray b;
    putLe32(b, 5);
    putLe32(b, total);
    putLe32(b, kRawIpInterface);
    putLe32(b, quint32(micros >> 32));
    putLe32(b, quint32(micros & 0xFFFFFFFFu));
    b.append(options);
    putLe32(b, total);
    return b;
}

// The packet blocks of a pcapng export; the interface of cooked frames is described before the
// first frame that needs it.
class PcapngPackets
{
public:
    QByteArray blocks(const PacketRecord &r)
    {
        const AnalyserPacket packet = analyserPacket(r);
        if (packet.link == AnalyserPacket::Link::RawIpv4)
            return packetBlock(r, packet, kRawIpInterface);
        QByteArray out;
        if (!m_cookedDescribed) {
            out = interfaceBlock(kLinkLinuxCooked);
            m_cookedDescribed = true;
        }
        return out + packetBlock(r, packet, kCookedInterface);
    }

private:
    bool m_cookedDescribed = false;
};

// Collects what is written and hands it to the file a piece at a time: one system call per piece,
// not per record.
class Writer
{
public:
    explicit Writer(ilo::StagedFile &file) : m_file(file) { m_pending.reserve(kPiece); }
    void write(const QByteArray &bytes)
    {
        m_pending.append(bytes);
        if (m_pending.size() >= kPiece)
            flush();
    }
    bool flush()
    {
        if (m_ok && !m_pending.isEmpty() && !m_file.write(m_pending))
            m_ok = false;
        m_pending.clear();
        return m_ok;
    }
    bool ok() const { return m_ok; }

private:
    static constexpr qsizetype kPiece = qsizetype(1) << 20;
    ilo::StagedFile &m_file;
    QByteArray m_pending;
    bool m_ok = true;
};

} // namespace

LogFormat formatFromPath(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(u'.');
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (suffix == QLatin1String("pcapng"))
        return LogFormat::Pcapng;
    if (suffix == QLatin1String("csv"))
        return LogFormat::Csv;
    if (suffix == QLatin1String("txt"))
        return LogFormat::Text;
    return LogFormat::Native;
}

QString fileDialogFilters()
{
    return QCoreApplication::translate("LogFiles",
                                       "Halvora Network Log (*.hlog);;Wireshark capture (*.pcapng);;"
                                       "Comma separated values (*.csv);;Plain text (*.txt)");
}

quint16 internetChecksum(const uchar *bytes, int length)
{
    quint32 sum = 0;
    for (int i = 0; i + 1 < length; i += 2)
        sum += quint32(bytes[i]) << 8 | bytes[i + 1];
    if (length % 2)
        sum += quint32(bytes[length - 1]) << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(~sum & 0xFFFF);
}

AnalyserPacket analyserPacket(const PacketRecord &r)
{
    return r.isArp() ? cookedArpFrame(r) : ipv4Packet(r);
}

QString pcapngComment(const PacketRecord &r)
{
    QString comment;
    switch (r.outcome) {
    case Outcome::NotSent:
        comment = QStringLiteral("NOT TRANSMITTED - %1").arg(skipReasonText(r.skipReason));
        break;
    case Outcome::Failed:
        comment = QStringLiteral("SEND FAILED - %1. %2")
                      .arg(errorCodeName(r.errorCode), errorCodeExplanation(r.errorCode));
        break;
    case Outcome::Partial: comment = QStringLiteral("PARTIAL WRITE"); break;
    default: return QString();
    }
    if (r.byCapture == 0)
        comment += QStringLiteral(" [recorded by Halvora ILO, not by a capture driver]");
    return comment;
}

namespace {

// The Info field always, any other field only when it holds a comma, a quote or a line break:
// enclosed in double quotes with its quotes doubled, so every line keeps its twelve fields.
QString csvField(QString text, bool always = false)
{
    if (!always && !text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

} // namespace

QString csvLine(const PacketRecord &r)
{
    const QStringList fields = {
        QDateTime::fromMSecsSinceEpoch(r.timestamp).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
        directionWord(r),
        sourceText(r),
        destinationText(r),
        protocolName(r),
        r.artnetOpcode == kOpArtDmx ? QString::number(r.universe) : QString(),
        QString::number(r.wireLength),
        outcomeColumn(r.outcome),
        QString::number(r.errorCode),
        csvField(r.errorCode != 0 ? errorCodeName(r.errorCode) : QString()),
        csvField(r.outcome == Outcome::NotSent ? skipReasonText(r.skipReason) : QString()),
        csvField(infoText(r), true),
    };
    return fields.join(u',') + u'\n';
}

QString textLines(const PacketRecord &r)
{
    QString line = QStringLiteral("%1  %2  %3 -> %4  %5\n")
                       .arg(QDateTime::fromMSecsSinceEpoch(r.timestamp).toString(QStringLiteral("HH:mm:ss.zzz")),
                            directionWord(r).rightJustified(3, u' '), sourceText(r),
                            destinationText(r), infoText(r));
    if (r.outcome == Outcome::Failed) {
        const QString explanation = errorCodeExplanation(r.errorCode);
        if (!explanation.isEmpty())
            line += QStringLiteral("        -> %1\n").arg(explanation);
    }
    return line;
}

bool writeRawStream(const QString &path, const QList<PacketRecord> &records, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const qint64 bytes = qint64(records.size()) * kRecordSize;
    if (file.write(reinterpret_cast<const char *>(records.constData()), bytes) != bytes
        || !file.flush()) {
        if (error)
            *error = file.errorString();
        file.close();
        return false;
    }
    file.close();
    return true;
}

bool importHlog(const QString &path, QList<PacketRecord> *records, QString *error,
                qint64 *bytesLeftOut)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    uchar header[kHlogHeaderSize];
    if (file.read(reinterpret_cast<char *>(header), kHlogHeaderSize) != kHlogHeaderSize) {
        if (error)
            *error = QCoreApplication::translate("LogFiles",
                                                 "File is too short to be a Halvora network log.");
        return false;
    }
    const quint32 magic = qFromLittleEndian<quint32>(header);
    const quint32 version = qFromLittleEndian<quint32>(header + 4);
    const quint32 recordSize = qFromLittleEndian<quint32>(header + 8);
    if (magic != kHlogMagic) {
        if (error)
            *error = QCoreApplication::translate("LogFiles", "This is not a Halvora network log file.");
        return false;
    }
    if (version != kHlogVersion || recordSize != quint32(kRecordSize)) {
        if (error)
            *error = QCoreApplication::translate(
                         "LogFiles", "This log was written by a different version of Halvora ILO "
                                     "(file format %1, record size %2; this build expects %3 / %4).")
                         .arg(version)
                         .arg(recordSize)
                         .arg(kHlogVersion)
                         .arg(kRecordSize);
        return false;
    }
    // Whole records are read up to the end; a log cut short inside a record (a partial copy, a
    // disk that filled while an earlier build wrote it) opens with the records it holds whole.
    const qint64 body = qMax<qint64>(0, file.size() - kHlogHeaderSize);
    QList<PacketRecord> read;
    read.reserve(int(qMin<qint64>(body / kRecordSize, 1 << 20)));
    PacketRecord record;
    while (readRecord(file, record))
        read.append(record);
    if (bytesLeftOut)
        *bytesLeftOut = qMax<qint64>(0, body - qint64(read.size()) * kRecordSize);
    if (records)
        *records = std::move(read);
    return true;
}

namespace {

// Converts the raw stream `source` into the target format.
// `watch.limit` bounds what is read of the source; `tail` follows it whole.
bool exportStream(QIODevice &source, const QList<PacketRecord> &tail, const QString &target,
                  LogFormat format, const Losses &losses, QString *error, const ExportWatch &watch)
{
    // Written beside the target and moved in when complete (a full disk shows at the write).
    ilo::StagedFile out(target);
    if (!out.open()) {
        if (error)
            *error = out.reason();
        return false;
    }
    Writer w(out);
    switch (format) {
    case LogFormat::Native: {
        QByteArray header;
        putLe32(header, kHlogMagic);
        putLe32(header, kHlogVersion);
        putLe32(header, quint32(kRecordSize));
        w.write(header);
        break;
    }
    case LogFormat::Pcapng:
        w.write(sectionHeaderBlock());
        w.write(interfaceBlock(kLinkRawIp));
        break;
    case LogFormat::Csv:
        w.write(QByteArrayLiteral("Time,Direction,Source,Destination,Protocol,Universe,Length,"
                                  "Outcome,ErrorCode,ErrorName,Reason,Info\n"));
        break;
    case LogFormat::Text:
        w.write(QByteArrayLiteral("Halvora ILO - network log\n=========================\n\n"));
        break;
    }
    PcapngPackets packets;
    qint64 lastTimestamp = 0;
    qint64 count = 0;
    // How often the watch is told and asked.
    constexpr qint64 kWatchEvery = 4096;
    bool cancelled = false;
    const auto put = [&](const PacketRecord &r) {
        if (++count % kWatchEvery == 0) {
            if (watch.written)
                watch.written->store(count);
            if (watch.cancel && watch.cancel->load()) {
                cancelled = true;
                return;
            }
        }
        lastTimestamp = r.timestamp;
        switch (format) {
        case LogFormat::Native:
            w.write(QByteArray(reinterpret_cast<const char *>(&r), int(kRecordSize)));
            break;
        case LogFormat::Pcapng: w.write(packets.blocks(r)); break;
        case LogFormat::Csv: w.write(csvLine(r).toUtf8()); break;
        case LogFormat::Text: w.write(textLines(r).toUtf8()); break;
        }
    };
    PacketRecord r;
    qint64 read = 0;
    while (!cancelled && w.ok() && (watch.limit < 0 || read < watch.limit) && readRecord(source, r)) {
        ++read;
        put(r);
    }
    for (qsizetype i = 0; !cancelled && w.ok() && i < tail.size(); ++i)
        put(tail.at(i));
    if (cancelled) {
        if (error)
            *error = ilo::systemErrorText(ECANCELED);
        out.discard();
        return false;
    }
    // The formats with room for it say what the log lacks: the native file and the CSV rows
    // have none (their readers take every record, or every row, as one).
    if (losses.total() > 0) {
        if (format == LogFormat::Pcapng)
            w.write(statisticsBlock(losses, quint64(std::max<qint64>(0, lastTimestamp)) * 1000u));
        else if (format == LogFormat::Text)
            w.write((u'\n' + lossesText(losses) + u'\n').toUtf8());
    }
    if (!w.flush() || !out.finish()) {
        if (error)
            *error = out.reason();
        out.discard();
        return false;
    }
    // The flush to the disk can take longer than the writes (a large file on a busy disk): a
    // Cancel pressed meanwhile still leaves the target as it was.
    if (watch.cancel && watch.cancel->load()) {
        if (error)
            *error = ilo::systemErrorText(ECANCELED);
        out.discard();
        return false;
    }
    if (!out.commit()) {
        if (error)
            *error = out.reason();
        out.discard();
        return false;
    }
    if (watch.written)
        watch.written->store(count);
    return true;
}

} // namespace

bool exportLog(const QString &rawSource, const QString &target, LogFormat format, QString *error,
               const Losses &losses, const ExportWatch &watch, const QList<PacketRecord> &tail)
{
    QFile source(rawSource);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source.errorString();
        return false;
    }
    return exportStream(source, tail, target, format, losses, error, watch);
}

bool exportRecords(const QList<PacketRecord> &records, const QString &target, LogFormat format,
                   QString *error, const Losses &losses, const ExportWatch &watch)
{
    // The records as the raw stream they are in memory, read in place.
    const QByteArray bytes = QByteArray::fromRawData(
        reinterpret_cast<const char *>(records.constData()),
        qsizetype(records.size()) * qsizetype(sizeof(PacketRecord)));
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    return exportStream(source, {}, target, format, losses, error, watch);
}

} // namespace PacketLog
