#pragma once

// The packet log on disk: the headerless raw stream of records, the native .hlog file and the
// pcapng, CSV and text exports. Exports go through the staged writer (platform/safewrite.h), so a
// failed write leaves any earlier file in place and is reported.

#include "packetrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>

namespace PacketLog {

enum class LogFormat { Native = 0, Pcapng = 1, Csv = 2, Text = 3 };

constexpr quint32 kHlogMagic = 0x484E4C47;
constexpr quint32 kHlogVersion = 1;
constexpr int kHlogHeaderSize = 12;

LogFormat formatFromPath(const QString &path);
QString fileDialogFilters();

bool writeRawStream(const QString &path, const QList<PacketRecord> &records,
                    QString *error = nullptr);
// Reads every whole record after the header; bytes at the end that do not make a whole record
// (a log cut short) are left out and counted in *bytesLeftOut (0 for a whole file).
bool importHlog(const QString &path, QList<PacketRecord> *records, QString *error = nullptr,
                qint64 *bytesLeftOut = nullptr);
// What an export is told and asked while it runs, on the thread that exports (a log of millions of
// packets runs on a thread of its own behind a progress window).
struct ExportWatch
{
    std::atomic<qint64> *written = nullptr;   // the records written so far; may be null
    const std::atomic<bool> *cancel = nullptr; // once true the export stops and keeps nothing
    qint64 limit = -1;                         // records taken at most of the source (-1: all)
};

// `losses`: the packets lost before they became records of the log. Where the format has room
// for it, the file says so: pcapng in an Interface Statistics Block after the packets (its
// isb_osdrop, with the account as its comment), the text after its last line. The native file
// and the CSV have none.
// A cancelled export fails with the system's text for ECANCELED and leaves the target as it was.
// `tail`: records written after those read from rawSource (a capture's newest, still in memory).
bool exportLog(const QString &rawSource, const QString &target, LogFormat format,
               QString *error = nullptr, const Losses &losses = {}, const ExportWatch &watch = {},
               const QList<PacketRecord> &tail = {});
// The same from records held in memory.
bool exportRecords(const QList<PacketRecord> &records, const QString &target, LogFormat format,
                   QString *error = nullptr, const Losses &losses = {},
                   const ExportWatch &watch = {});

// A record as a packet analyser reads it from the pcapng export. The bytes are what the record
// kept (a datagram longer than its data bytes is cut, as a capture with a short snap length
// cuts it), the original length the whole packet as it was sent or seen, so the headers state
// the true lengths and an analyser reads the packet as cut by the capture. A record is written
// as what it was: an IPv4 datagram carrying its own protocol (UDP with the record's ports), or,
// for an ARP frame taken at the adapter, that frame on a link layer that carries ARP.
struct AnalyserPacket
{
    enum class Link { RawIpv4, LinuxCooked };
    Link link = Link::RawIpv4;
    QByteArray bytes;
    quint32 originalLength = 0;
};

// Pieces of the exports, for the writers and their tests.
AnalyserPacket analyserPacket(const PacketRecord &record);
QString pcapngComment(const PacketRecord &record);
QString csvLine(const PacketRecord &record);
QString textLines(const PacketRecord &record);
quint16 internetChecksum(const uchar *bytes, int length);

} // namespace PacketLog
