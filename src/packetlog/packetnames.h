#pragma once

// The words the packet log shows for the numbers of a record, shared by the table, the detail
// view, the display filter's bare words and the exports. Stateless; any thread.

#include "packetrecord.h"

#include <QString>

namespace PacketLog {

QString ipToString(quint32 address);
QString opCodeName(quint16 opcode);
QString protocolName(const PacketRecord &record);
QString skipReasonText(SkipReason reason);
QString errorCodeName(qint32 code);
QString errorCodeExplanation(qint32 code);
QString infoText(const PacketRecord &record);
bool isProblem(const PacketRecord &record);

} // namespace PacketLog
