#pragma once

// The packet log on disk: the headerless raw stream of records, the native .hlog file and the
// pcapng, CSV and text exports. Exports go through the staged writer (platform/safewrite.h), so a
// failed write leaves any earlier file in place and is reported.

#include "packetrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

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
bool exportLog(const QString &rawSource, const QString &target, LogFormat format,
               QString *error = nullptr);

// Pieces of the exports, for the writers and their tests.
QByteArray madeUpIpv4Packet(const PacketRecord &record);
QString pcapngComment(const PacketRecord &record);
QString csvLine(const PacketRecord &record);
QString textLines(const PacketRecord &record);
quint16 internetChecksum(const uchar *bytes, int length);

} // namespace PacketLog
