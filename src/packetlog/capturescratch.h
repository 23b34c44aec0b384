#pragma once

// The records a capture delivered since the log the window shows began, kept apart from the
// table (and from an opened log's own records): a raw stream in this user's private scratch
// folder (ilo::scratchFilesFolder, under the system's temporary-files folder), appended in the
// order the journal delivered them. A save of that capture writes exactly them, however the
// table trims its oldest rows or merges late records among earlier ones. GUI thread only.

#include "packetrecord.h"

#include "platform/scratchfiles.h"

#include <QFile>
#include <QList>
#include <QString>

#include <memory>

namespace PacketLog {

// The stream's name: an ilo::ScratchFile "halvora_capture_<8 hex>.raw".
inline constexpr const char *kCaptureScratchPrefix = "halvora_capture_";
inline constexpr const char *kCaptureScratchSuffix = ".raw";

class CaptureScratch
{
public:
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
    qint64 count() const { return m_count; }

    // The stream with every kept record written out, or empty with the reason when a record could
    // not be kept (the stream could not be made or the disk is full).
    QString pathForReading(QString *error);

private:
    void giveUp(const QString &reason);

    std::unique_ptr<ilo::ScratchFile> m_scratch; // the stream's file, held while it is kept
    QFile m_file;
    bool m_keeping = false;
    qint64 m_count = 0;
    QString m_problem; // why a record could not be kept; empty while every one was
};

} // namespace PacketLog
