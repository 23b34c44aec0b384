#pragma once

// Live Art-Net recording into ".hpx" files that standalone controllers play back.
//
// Whole-output mode appends every packet the output step produces to one file; per-group mode
// writes one file per group that starts with a 143-byte header listing the packet sizes of one
// frame. Every record is the packet followed by a 2-byte little-endian time stamp: the sum of
// the frame rate over the frames recorded before, divided by 1000. A periodic recording stops
// by itself when the output repeats, so a looping animation is recorded exactly once (or a
// chosen number of times), or when no loop shows up within a frame limit.
//
// The recorder is a plain object owned by the thread that outputs frames; it opens, appends to
// and closes its files per packet, unbuffered, and checks every write and close. Per output pass:
// ask periodicAllowsFrame() once with the frame's universes (a refusal ends the recording, so
// later record calls of that frame write nothing), record the packets or groups, then call
// finishFrame().
//
// The first append that fails (a full disk, a folder that went away) ends the recording: every
// file the unfinished frame had reached is cut back to where that frame began, so the files hold
// whole frames only, and finishFrame() does not count the frame. failure() names the file and
// the system's reason.
//
// A record file holds one layout and one frame rate: every frame carries the same records
// (universes, kinds and lengths), a per-group file's header describes them, and the time values
// of all its frames are one series at one rate (recordTimesRunOn). A frame whose records differ
// from the recording's first frame (another patch, other universes, another channel mode), or
// that comes at another output frame rate, ends the recording the same way, unwritten; so does a
// first frame that would be added to the end of an earlier take of another layout (its header,
// or its first frame's records, differ) or of another rate (its time values are not those of
// this take's rate). A take added to an earlier one goes on with its time values where that one
// ended. The first frame is held in memory until it is known to fit (its time values are filled
// in then), so a take that is refused leaves every file as it was, its modification time
// included.

#include "core/model/recording.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace ilo {

// One output universe of a frame as far as recording needs it.
struct RecordUniverse {
    QByteArray data;      // DMX values, index 0 = channel 1
    int maxChannel = 0;   // highest channel written this frame; 0 = unused
    quint8 net = 0;
    quint8 subnet = 0;
    quint8 universe = 0;  // low byte of the universe number
};

// What the record window asks for.
struct RecordRequest {
    bool perGroup = false;       // one file per group with header
    QString filePath;            // the record file; per group: folder and base name
    qint64 targetFrames = 0;     // 0 = until stopped
    bool periodic = false;       // stop when the output repeats
    int periods = 1;             // repetitions to record
    qint64 minPeriodFrames = 2;  // shortest loop accepted
    qint64 chaosFrameLimit = 0;  // frames after which a periodic recording without loop stops
    int channelMode = 0;         // channel mode of recorded packets
    int headerFrameRate = 33;    // frames per second written into per-group headers
};

class HpxRecorder
{
public:
    static constexpr double kPeriodicMatchMae = 0.35; // smallest accepted match threshold

    // Starts a recording: counters, time stamps and loop detection begin at 0 (the time values of
    // a file that holds an earlier take go on from it).
    void start(const RecordRequest &request);
    // Ends the recording (the files stay as written).
    void stop() { m_active = false; }

    bool isActive() const { return m_active; }
    const RecordRequest &request() const { return m_request; }
    qint64 recordedFrameCount() const { return m_frameCount; }
    qint64 timeAccumulator() const { return m_timeAccumulator; }
    int periodsFound() const { return m_periodsFound; }
    // True when a periodic recording stopped because no loop was found in time.
    bool isChaotic() const { return m_chaotic; }
    // The append that ended the recording; empty while every append succeeded.
    const RecordFailure &failure() const { return m_failure; }
    // Whole frames the files held before this recording's first frame was added to them: the
    // fewest and the most over the files (0 for a file the recording began). Known once the
    // first frame is written.
    qint64 earlierFramesMin() const { return m_earlierFramesMin; }
    qint64 earlierFramesMax() const { return m_earlierFramesMax; }

    // The take's own clock: the stamp its current frame carries in a file it began.
    quint16 currentStamp() const { return quint16(m_timeAccumulator / 1000); }
    // The frame rate of the take (its first frame's); 0 before it is known.
    int takeFrameRate() const { return m_takeRate; }

    // Appends packet and the current stamp to file; false when the file cannot be opened or
    // written whole, which ends the recording (see above).
    bool appendRecord(const QString &file, QByteArrayView packet);

    // Whole-output mode: appends one packet as it was produced for the output (length already
    // rewritten for the record channel mode) to the record file. Nothing happens in per-group
    // mode or when no recording runs.
    void recordOutputPacket(QByteArrayView packet);

    // Per-group mode: writes one group's universes (in key order) for the current frame, with
    // the header first when the group's file is new or empty. `device` is the patch's output
    // device, `modelName` the dialect model name used for devices 1, 2 and 5.
    void recordGroup(const QString &groupName, const QList<RecordUniverse> &universes, int device,
                     const QByteArray &modelName);

    // The loop detector's verdict for the current frame; the first call of a frame decides,
    // later calls of the same frame return the same verdict. A refused frame ends the
    // recording and must not be written.
    bool periodicAllowsFrame(const QList<RecordUniverse> &universes);

    // Called once after every output pass that recorded, with the output frame rate the pass ran
    // at: checks the frame's layout and rate (see above), advances the stamp clock by fps and the
    // frame count by 1, and ends the recording when the target frame count is reached. False,
    // counting nothing, when no recording runs any more (an append of the frame failed, or the
    // frame did not fit the file's layout or rate).
    bool finishFrame(int framesPerSecond);
    // Records the current frame has written so far (packets; a group file's header not counted).
    int frameRecords() const { return m_frameRecords; }
    // Ends the recording because the output carries nothing that could be recorded; the frame
    // in progress is not counted.
    void endNothingToRecord();
    // Ends the recording because the program could not run for stoppedMs since its last frame:
    // the file's time values would run on over that time as if it had not passed. The frame in
    // progress is not counted.
    void endProgramStopped(qint64 stoppedMs);
    // Takes the frame in progress back: what it appended is cut off every file it reached (a
    // file it made is removed), what it held back is dropped, and it is not counted. For a frame
    // whose pass ended before its output step (the output was held meanwhile); nothing happens
    // between frames. The recording itself goes on as it was.
    void dropUnfinishedFrame();

    // The per-group file of a group: "<base>_<group>.hpx" beside the record file. The group
    // name is reduced to a bare file name; empty when the result would leave the folder.
    static QString groupFilePath(const QString &recordFilePath, const QString &groupName);

    // Recorded length of a universe: maxChannel raised to an even number, through the channel
    // mode, limited to the buffer size and to the device's room (deviceDataRoom).
    static int recordLength(const RecordUniverse &universe, int device, int channelMode);
    // A per-group record packet: ArtDmx (18-byte header) or, for devices 1, 2 and 5, the
    // device dialect (30-byte header), with the port address SubNet * 256 + Universe and the
    // record length. Empty for device numbers outside 0..7.
    static QByteArray groupPacket(const RecordUniverse &universe, int device,
                                  const QByteArray &modelName, int channelMode);
    // The whole-output record of a universe from the packet built for sending (ArtDmx or, for a
    // dialect device, the 30-byte device header): its header as sent, with the length rewritten
    // to the record channel mode's length of maxChannel (raised to an even number for the
    // dialect), limited to the buffer and the device's room, followed by that many bytes of the
    // universe's data. Empty when the sent packet is shorter than its header.
    static QByteArray outputRecordPacket(QByteArrayView sentPacket, const RecordUniverse &universe,
                                         int device, int channelMode);
    // The header of a new per-group file.
    static RecordGroupHeader groupHeader(const QList<RecordUniverse> &universes, int device,
                                         int channelMode, int frameRate);

    // Per universe in order its first min(buffer size, maxChannel) bytes, concatenated.
    static QByteArray buildSignature(const QList<RecordUniverse> &universes);
    // Mean absolute difference of unsigned bytes; 255 when a is empty or the sizes differ.
    static double signatureMae(const QByteArray &a, const QByteArray &b);

    // Frame rate for per-group headers: the target rate bounded to 1..65535, or for device 1
    // the recommended record rate of the patch when it is above 0.
    static int headerFrameRate(int targetFps, int device, int recommendedFps);

    // What tells one record of a frame from another in a file's layout: the packet's header as
    // written (ArtDmx or device dialect: the universe and the length are in it), or for a packet
    // of neither kind its size.
    static QByteArray recordLayoutKey(QByteArrayView packet);

private:
    // The records one frame wrote to one file.
    struct FileLayout {
        QList<QByteArray> keys; // recordLayoutKey of each record, in order
        qint64 bytes = 0;       // records and stamps
        bool operator==(const FileLayout &other) const { return keys == other.keys; }
    };
    using FrameLayout = QMap<QString, FileLayout>;

    // Appends bytes to file whole, or ends the recording.
    bool appendBytes(const QString &file, QByteArrayView bytes);
    // The first frame: held back until it fits (see above), then appended file by file, with
    // the time values (at the ends of the records held with hasTimeValue) filled in.
    void holdFirstFrameBytes(const QString &file, QByteArrayView bytes, bool hasTimeValue = false);
    bool writeHeldFirstFrame();
    // Ends the recording and cuts the unfinished frame off every file.
    bool fail(RecordFailure failure);
    // Cuts what the unfinished frame appended off every file and drops what it held back.
    void cutUnfinishedFrame();
    bool failAppend(const QString &file, const QString &reason);
    // Whether a group file that already holds a take may take this recording's frames: its
    // header says what this recording's header would say (the frame count aside).
    bool earlierGroupHeaderFits(const QString &file, const RecordGroupHeader &header);
    // Whether the frame just written fits the recording: the first one the take it was added
    // to, every later one the first. Ends the recording when it does not.
    bool frameFitsTheRecording(int fps);
    // Whether the take that ends at takeEnd in file holds whole frames of the records that came,
    // with time values of one series at fps; `frames` gets how many, and the file's time values
    // go on from them.
    bool earlierTakeFits(const QString &file, qint64 takeEnd, const FileLayout &came, int fps,
                         qint64 *frames);
    // The time value of the current frame in file.
    quint16 stampFor(const QString &file) const;
    RecordLayoutSummary summary(const FileLayout &layout) const;

    RecordRequest m_request;
    bool m_active = false;
    qint64 m_frameCount = 0;
    // Sum of the frame rates of every recorded frame: 64 bits, so a recording that runs for
    // weeks keeps counting (its stamps wrap at 16 bits as the file format has it).
    qint64 m_timeAccumulator = 0;
    int m_periodsFound = 0;
    bool m_chaotic = false;
    RecordFailure m_failure;
    // Size of every file the current frame has appended to, before its first append; a file the
    // frame made is marked so.
    static constexpr qint64 kMadeThisFrame = -1;
    QHash<QString, qint64> m_frameStarts;
    // The first frame's bytes per file (a new group file's header first), in the order the files
    // were first reached, and where its records' time values go.
    struct HeldFile {
        QString file;
        QByteArray bytes;
        QList<qsizetype> timeValuesAt;
    };
    QList<HeldFile> m_heldFirstFrame;
    // The take's frame rate, and where each file's time values go on (a file without an earlier
    // take begins its series).
    int m_takeRate = 0;
    QHash<QString, RecordTimeRunOn> m_runOn;
    qint64 m_earlierFramesMin = 0;
    qint64 m_earlierFramesMax = 0;
    // What the current frame wrote, and what the recording's first frame wrote.
    FrameLayout m_frameLayout;
    FrameLayout m_firstLayout;
    int m_frameRecords = 0;

    // Loop detection
    QByteArray m_firstSignature;
    double m_largestError = 0.0;
    qint64 m_framesSinceFirst = 0;
    qint64 m_lastEvaluatedFrame = -1;
    bool m_lastVerdict = true;
};

} // namespace ilo
