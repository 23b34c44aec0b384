#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

namespace ilo {

// Header that starts each per-group recording file: 143 bytes, little-endian, no gaps.
struct RecordGroupHeader {
    static constexpr int kMaxUniverses = 64;

    enum Offset : int {
        OffsetFrameBytes = 0,     // 8, signed: bytes one frame of the group takes in the file
        OffsetFrameCount = 8,     // 4
        OffsetUniverseCount = 12, // 1
        OffsetPacketLengths = 13, // 2 x 64: packet length + 2 per universe
        OffsetFrameRate = 141,    // 2
        Size = 143,
    };

    qint64 frameBytes = 0;
    quint32 frameCount = 0;
    quint8 universeCount = 0;
    std::array<quint16, kMaxUniverses> packetLengths{};
    quint16 frameRate = 0;

    // The 143 bytes as written to the file; the universe count is limited to 64 and the
    // lengths beyond the count are written as 0.
    QByteArray toBytes() const;
};

// The file of one group in a per-group recording: "<base>_<group>.hpx" beside the record file,
// base being the record file's name without its last suffix. The group name is reduced to a safe
// file-name part; empty when no usable name remains. The render thread writes and the record
// window finishes these files, so both name them here.
QString recordGroupFilePath(const QString &recordFilePath, const QString &groupName);

} // namespace ilo
