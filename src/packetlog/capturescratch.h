#pragma once

// The records a capture delivered since the log the window shows began, kept apart from the
// table (and from an opened log's own records): a raw stream in this user's private scratch
// folder (ilo::scratchFilesFolder, under the system's temporary-files folder). A save of that
// capture writes exactly them, however the table trims its oldest rows. GUI thread only.
//
// The stream is in time order: the program's own records and the frames adapter capture took
// reach the window by different paths with delays of a few hundred milliseconds, so the newest
// records wait in memory (kReorderMs of them, at most kReorderRecords) and go to the stream
// once nothing older can still come. A save reads the stream and then those waiting
// (tail()). A record later than that is written where it arrives and counted (late()).

#include "packetrecord.h"

#include "platform/scratchfiles.h"

#include <QFile>
#include <QList>
#include <QString>

#include <limits>
#include <memory>
#include <vector>

namespace PacketLog {

// The stream's name: an ilo::ScratchFile "halvora_capture_<8 hex>.raw".
inline constexpr const char *kCaptureScratchPrefix = "halvora_capture_";
inline constexpr const char *kCaptureScratchSuffix = ".raw";

class CaptureScratch
{
public:
    static constexpr qint64 kReorderMs = 1000;
    static constexpr int kReorderRecords = 4096;

    CaptureScratch() = default;
    ~CaptureScratch();
    CaptureScratch(const CaptureScratch &) = delete;
    CaptureScratch &operator=(const CaptureScratch &) = delete;

    // Begins keeping records, with none kept; what an earlier start kept is dropped.
    void start();
    // Stops keeping records and deletes the stream.
    void stop();
    bool isKeeping() const { return m_keeping; }

    // Appends the records while keeping, else does nothing.
    void append(const QList<PacketRecord> &records);
    // Every record kept, those still waiting for the stream included.
    qint64 count() const { return m_count; }
    // The records in the stream itself, and the newer ones still waiting, in time order.
    qint64 streamCount() const { return m_count - qint64(m_held.size()); }
    QList<PacketRecord> tail() const;
    // Records that came later than the wait allows, written out of time order.
    qint64 late() const { return m_late; }

    // The stream with every kept record written out, or empty with the reason when a record could
    // not be kept (the stream could not be made or the disk is full).
    QString pathForReading(QString *error);

private:
    static constexpr qsizetype kPieceRecords = 1024; // a batch goes in by pieces of this size

    void giveUp(const QString &reason);
    void takeIn(const PacketRecord *records, qsizetype count);
    void write(const PacketRecord *records, qsizetype count);

    std::unique_ptr<ilo::ScratchFile> m_scratch; // the stream's file, held while it is kept
    QFile m_file;
    bool m_keeping = false;
    qint64 m_count = 0;
    std::vector<PacketRecord> m_held; // the newest records, in time order, not yet in the stream
    qint64 m_writtenUpTo = std::numeric_limits<qint64>::min(); // the newest time in the stream
    qint64 m_late = 0;
    QString m_problem; // why a record could not be kept; empty while every one was
};

} // namespace PacketLog
