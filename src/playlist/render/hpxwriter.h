#pragma once

// The offline writer of ".hpx" recordings for the playlist renderer: opens one part file per
// output, writes the records of each frame (with the 143-byte header first in per-group files),
// finishes the files and reads every one back before the renderer commits it. Records and header
// come from the encoder the live recorder uses (core/model/recording.h), so both write the same
// bytes.
//
// Owned and used by the renderer thread only; nothing here touches the live state.

#include "universebuffer.h"

#include "core/model/recording.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

namespace ilo::playlistrender {

// What the writer needs of the render job.
struct HpxFormat {
    int fps = 33;             // frame rate of the time values
    int device = 0;           // output device; 1, 2 and 5 write device-dialect records
    QByteArray deviceModel;   // model name of the device dialect
    int channelMode = 0;      // record length mode (0 keeps the used length)
    int targetFps = 0;        // per-group header rate for device 1 when above 0
    bool splitPerGroup = false;
};

// One open output.
struct HpxOutput {
    QString finalPath;
    QString partPath;
    int groupIndex = -1; // job group of a per-group file; -1 for the single file
    std::shared_ptr<QFile> file;
    std::shared_ptr<QCryptographicHash> hash;
    qint64 bytesWritten = 0;
    QList<int> packetSizes; // every record of frame 0, in write order
    bool headerWritten = false;
    QByteArray header = QByteArray(RecordGroupHeader::Size, '\0');
};

class HpxWriter
{
public:
    explicit HpxWriter(HpxFormat format) : m_format(std::move(format)) {}

    // The time value of frame n at fps (64-bit product, low 16 bits).
    static int recordSecondsForFrame(qint64 frame, int fps) { return recordTimeValue(frame, fps); }
    // "143.00 B", "1.50 KB", "2.00 MB", "… GB".
    static QString humanSize(qint64 bytes);

    bool isTovFamily() const;
    const HpxFormat &format() const { return m_format; }

    // One part file per final path (final path + ".part"), in order. On failure the outputs
    // opened before stay listed for closeOutputs / removePartFiles.
    bool openOutputs(const QStringList &finalPaths, QString &error);
    // One record of a universe buffer with its time value; gpsLayout chooses the per-group
    // universe field and rounds an ArtDmx length to even.
    QByteArray buildRecord(const UniverseBuffer &buffer, bool gpsLayout, quint16 timeValue) const;
    // Frame n: for the single file one map of all groups, for per-group files one map per
    // output in output order.
    bool writeFrame(qint64 frame, const QList<UniverseBuffers> &buffers, QString &error);
    // Writes the final frame count into every per-group header, flushes and closes.
    bool finishOutputs(qint64 renderedFrames, QString &error);
    // Reads every part file back: size, header, record sizes, ids, op codes, time values and the
    // digest of all records. A set cancel flag ends it with false and no message.
    bool verify(qint64 renderedFrames, const std::atomic_bool *cancel, QString &error);

    // Renames each part file over its final path in one step; `replaced` lists the finals
    // already replaced when a later one fails.
    bool commit(QStringList &replaced, QString &error);
    // Closes the files and deletes every part file.
    void discard();

    const QList<HpxOutput> &outputs() const { return m_outputs; }
    const QStringList &partFiles() const { return m_partFiles; }
    const QStringList &verificationLines() const { return m_verificationLines; }

private:
    bool writeRecord(HpxOutput &output, const QByteArray &record, QString &error);
    int groupHeaderRate() const;

    HpxFormat m_format;
    QList<HpxOutput> m_outputs;
    QStringList m_partFiles;
    QStringList m_verificationLines;
};

} // namespace ilo::playlistrender
