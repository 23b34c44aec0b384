/*
 * Decodes audio by running ffmpeg as a child process and copying its pipe into a ring of bytes
 * that callers drain. open() resets the state, creates or wakes the reader thread, and probes the
 * length while the first frames arrive. readerLoop() calls runDecoder() again when a new position
 * is wanted, and takeFrames() serves both read calls. The state shared by callers and the reader
 * is guarded by m_mutex, and a changed m_generation tells a run that its bytes are stale. Killing
 * the child is what wakes a reader blocked on the pipe.
 */
#include "pcmdecoder.h"

#include "ffmpeglocator.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr qsizetype kFrameBytes = qsizetype(sizeof(float)) * PcmDecoder::kChannels;
// 131072 frames of 8 bytes make 1048576 bytes. The ring is a whole number of frames and the head
// moves by whole frames, so no frame is split at the wrap.
constexpr qsizetype kRingBytes = qsizetype(PcmDecoder::kBufferFrames) * kFrameBytes;
// The reader waits for at least this much room before it reads the pipe again.
constexpr qsizetype kMinReadBytes = 16384;
// Upper limit of one pipe read: 8192 frames, about 0.19 s of sound.
constexpr qsizetype kChunkBytes = 65536;
// Longest wait for ffprobe, and for the first frames of a file.
constexpr int kProbeTimeoutMs = 30000;
constexpr int kPrimeTimeoutMs = 30000;

// The input is named as a local file and may only read local files, so names such as "pipe:0"
// or playlists that point at URLs are never taken for anything else.
QString inputName(const QString &path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

// ok means that an audio stream was found, even if no length could be read; frames is then 0.
// error is filled in only where ok stays false.
struct Probe {
    bool ok = false;
    qint64 frames = 0;
    bool known = false;
    QString error;
};

// Frames at 44100 Hz of "num/den" seconds per tick times ticks.
qint64 framesOfTicks(qint64 ticks, const QString &timeBase)
{
    // With a time base of "1/1000", 2500 ticks are 2.5 s and give 110250 frames. The result -1
    // means unknown and lets probe() try its next source.
    const QStringList parts = timeBase.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return -1;
    // toLongLong() gives 0 for text that is no number, so the range check below rejects that too.
    const qint64 num = parts[0].toLongLong();
    const qint64 den = parts[1].toLongLong();
    if (num <= 0 || den <= 0 || ticks < 0)
        return -1;
    // The product is formed in floating point, so a large tick count cannot overflow a 64-bit
    // integer before the division.
    return qint64(std::llround(static_cast<long double>(ticks) * num * PcmDecoder::kSampleRate
                               / den));
}

// ffprobe writes seconds as JSON strings: "2.500000" becomes 110250 frames. A missing key turns
// into an empty string, fails the conversion and gives -1.
qint64 framesOfSeconds(const QJsonValue &value)
{
    bool ok = false;
    const double seconds = value.toString().toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0)
        return -1;
    return qint64(std::llround(seconds * PcmDecoder::kSampleRate));
}

// The first audio stream's length as the file declares it.
Probe probe(const QString &ffprobe, const QString &path)
{
    Probe result;
    QProcess process;
    process.setProgram(ffprobe);
    process.setArguments({QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-protocol_whitelist"), QStringLiteral("file"),
                          QStringLiteral("-select_streams"), QStringLiteral("a:0"),
                          QStringLiteral("-show_entries"),
                          QStringLiteral("stream=duration_ts,time_base,duration:format=duration"),
                          QStringLiteral("-of"), QStringLiteral("json"), inputName(path)});
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted()) {
        result.error = QStringLiteral("ffprobe did not start");
        return result;
    }
    if (!process.waitForFinished(kProbeTimeoutMs)) {
        process.kill();
        // Collects the killed process before the QProcess goes out of scope.
        process.waitForFinished();
        result.error = QStringLiteral("ffprobe timed out");
        return result;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        result.error = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return result;
    }
    const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    const QJsonArray streams = root.value(QLatin1String("streams")).toArray();
    if (streams.isEmpty()) {
        result.error = QStringLiteral("no audio stream");
        return result;
    }
    const QJsonObject stream = streams.first().toObject();
    // Tried from the most exact source to the least: ticks with their time base, the stream's
    // seconds, then the container's seconds. A negative value means still unknown.
    qint64 frames = -1;
    const QJsonValue ticks = stream.value(QLatin1String("duration_ts"));
    if (ticks.isDouble())
        frames = framesOfTicks(qint64(ticks.toDouble()),
                               stream.value(QLatin1String("time_base")).toString());
    if (frames < 0)
        frames = framesOfSeconds(stream.value(QLatin1String("duration")));
    if (frames < 0)
        frames = framesOfSeconds(root.value(QLatin1String("format")).toObject().value(
            QLatin1String("duration")));
    // An unreadable length is no error. The file can still be decoded, and a complete run from
    // frame 0 counts its frames later.
    result.ok = true;
    result.known = frames >= 0;
    result.frames = std::max<qint64>(0, frames);
    return result;
}

// Starts ffmpeg decoding from `start` into a pipe; the read end in *readFd. 0 on failure.
pid_t spawnDecoder(const QString &ffmpeg, const QString &path, qint64 start, int *readFd)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error")};
    // A run from frame 0 gets no seek at all, so its output covers the whole stream; runDecoder()
    // relies on that when it counts the length.
    if (start > 0) {
        // Microseconds that round back to the exact frame: ffmpeg trims the decoded audio there.
        const qint64 us = qint64(std::llround(double(start) * 1e6 / PcmDecoder::kSampleRate));
        // Frame 1 lies at 22.68 us and is passed as 23us, which is 1.014 frames and rounds back to
        // 1. Placed before -i, the option seeks in the input.
        args << QStringLiteral("-ss") << QString::number(us) + QStringLiteral("us");
    }
    // Raw f32le has no header, so the pipe carries nothing but samples and each run begins on a
    // frame boundary. -vn leaves out pictures such as embedded covers.
    args << QStringLiteral("-protocol_whitelist") << QStringLiteral("file") << QStringLiteral("-i")
         << inputName(path) << QStringLiteral("-vn") << QStringLiteral("-f")
         << QStringLiteral("f32le") << QStringLiteral("-acodec") << QStringLiteral("pcm_f32le")
         << QStringLiteral("-ac") << QString::number(PcmDecoder::kChannels)
         << QStringLiteral("-ar") << QString::number(PcmDecoder::kSampleRate)
         << QStringLiteral("pipe:1");

    // Owns the bytes that argv points into, so it must stay unchanged until posix_spawn() has
    // returned.
    std::vector<QByteArray> storage;
    storage.push_back(ffmpeg.toLocal8Bit());
    for (const QString &arg : args)
        storage.push_back(arg.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &arg : storage)
        argv.push_back(arg.data());
    // posix_spawn() finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    int fds[2];
    // Close-on-exec keeps both ends out of other children, such as the ffprobe started at the same
    // time. A write end held by another process would hide the end of the stream from read().
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The duplicate does not inherit close-on-exec, so the child keeps its standard output after
    // the exec.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    // Messages are not read (a stream of decode errors must never block the decoder).
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn() does not search PATH, so the first argument has to be a path to the program.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent closes its own write end right after this; while that stayed open, the pipe would
    // never report its end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return 0;
    }
    *readFd = fds[0];
    // The caller now owns the read end and the child: it has to close the one and wait for the
    // other.
    return pid;
}

} // namespace

PcmDecoder::PcmDecoder() = default;

PcmDecoder::~PcmDecoder()
{
    stopReader();
}

void PcmDecoder::stopReader()
{
    {
        // The flags change under the lock, so the reader cannot test them, find nothing to do and
        // then miss the notification.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
        m_open = false;
        ++m_generation;
        // The child's death closes the write end, which ends a read() the reader may be blocked
        // in.
        if (m_childPid > 0)
            ::kill(pid_t(m_childPid), SIGKILL);
    }
    m_spaceReady.notify_all();
    m_dataReady.notify_all();
    // Joined without the lock, because the reader needs m_mutex to finish its run.
    if (m_reader.joinable())
        m_reader.join();
}

bool PcmDecoder::open(const QString &path, QString *error)
{
    // Cancels the decode of an earlier file; its reader thread stays and is used again.
    close();
    auto fail = [this, error](const QString &why) {
        close();
        if (error)
            *error = why;
        return false;
    };

    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("no such file"));
    const QString ffmpeg = locateMediaTool(QStringLiteral("ffmpeg"));
    const QString ffprobe = locateMediaTool(QStringLiteral("ffprobe"));
    if (ffmpeg.isEmpty() || ffprobe.isEmpty())
        return fail(QStringLiteral("ffmpeg not found"));
    {
        // Decoding starts while the length is probed: both tools take a while to start.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_path = path;
        m_ffmpeg = ffmpeg;
        m_open = true;
        m_length = 0;
        m_lengthExact = false;
        m_cursor = 0;
        m_ring.assign(size_t(kRingBytes), 0);
        resetBuffer();
        m_streamStart = 0;
        m_streamEnded = false;
        m_streamFailed = false;
        m_streamError.clear();
        // A run still winding down from the previous file sees the new number and drops its bytes.
        ++m_generation;
        // Created once per object. A new thread waits for m_mutex, so it sees the state only after
        // this block has set all of it.
        if (!m_reader.joinable())
            m_reader = std::thread([this] { readerLoop(); });
    }
    // Wakes a reader thread left idle by an earlier close().
    m_spaceReady.notify_all();
    const Probe probed = probe(ffprobe, path);
    if (!probed.ok)
        return fail(probed.error);

    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_lengthExact) // unless the whole file was decoded meanwhile
        m_length = probed.frames;

    // The first frames decide whether ffmpeg can decode the file at all.
    const bool settled = m_dataReady.wait_for(lock, std::chrono::milliseconds(kPrimeTimeoutMs), [this] {
        // 8192 frames are 65536 bytes. A shorter file never reaches that and settles the wait
        // through m_streamEnded.
        return m_ringFill >= kPrimeFrames * kFrameBytes || m_streamEnded || m_streamFailed;
    });
    const bool failed = m_streamFailed;
    const QString why = m_streamError;
    // fail() calls close(), which locks the same non-recursive mutex, so the lock must be gone and
    // the message copied before that.
    lock.unlock();
    if (!settled)
        return fail(QStringLiteral("ffmpeg timed out"));
    if (failed)
        return fail(why);
    return true;
}

// Leaves the reader thread alive but idle, since readerLoop() starts nothing while m_open is
// false. The new generation also lets the ring be freed here: runDecoder() compares it under the
// lock before it writes.
void PcmDecoder::close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = false;
        ++m_generation;
        if (m_childPid > 0)
            ::kill(pid_t(m_childPid), SIGKILL);
        m_length = 0;
        m_lengthExact = false;
        m_cursor = 0;
        resetBuffer();
        m_ring.clear();
        // clear() alone keeps the capacity, about 1 MB.
        m_ring.shrink_to_fit();
        m_streamEnded = false;
        m_streamFailed = false;
    }
    m_spaceReady.notify_all();
    // A readFrames() waiting in another thread wakes, sees m_open false and returns what it has
    // copied so far.
    m_dataReady.notify_all();
}

bool PcmDecoder::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

qint64 PcmDecoder::lengthInFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_length;
}

qint64 PcmDecoder::cursor() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cursor;
}

qint64 PcmDecoder::bufferedFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The division drops a trailing partial frame: 20 bytes count as 2 frames.
    return m_ringFill / kFrameBytes;
}

void PcmDecoder::resetBuffer()
{
    m_ringHead = 0;
    m_ringFill = 0;
}

void PcmDecoder::seekToFrame(qint64 frame)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_open)
            return;
        frame = std::clamp<qint64>(frame, 0, m_length);
        if (frame == m_cursor)
            return;
        const qint64 buffered = m_ringFill / kFrameBytes;
        // With the cursor at 1000 and 5000 frames buffered, a seek to 4000 skips 24000 bytes and
        // keeps 2000 frames. A seek to 6000 empties the ring, yet the running decoder delivers
        // exactly that frame next. Going back needs a restart, as frames already taken are not
        // kept.
        if (frame > m_cursor && frame - m_cursor <= buffered) {
            // Ahead inside the buffer: drop the frames in between.
            const qsizetype skip = qsizetype(frame - m_cursor) * kFrameBytes;
            m_ringHead = (m_ringHead + skip) % kRingBytes;
            m_ringFill -= skip;
            m_cursor = frame;
        } else {
            m_cursor = frame;
            m_streamStart = frame;
            resetBuffer();
            // Changed in the same locked step as the reset, so bytes of the old position cannot
            // enter the emptied ring.
            ++m_generation;
            if (m_childPid > 0)
                ::kill(pid_t(m_childPid), SIGKILL);
            // Clearing both flags lets readerLoop() start a run again, even after a failed one.
            m_streamFailed = false;
            // Nothing is left to decode past the counted end.
            m_streamEnded = m_lengthExact && frame >= m_length;
        }
    }
    m_spaceReady.notify_all();
    m_dataReady.notify_all();
}

qint64 PcmDecoder::takeFrames(float *out, qint64 frames)
{
    const qint64 count = std::min<qint64>(frames, m_ringFill / kFrameBytes);
    if (count <= 0)
        return 0;
    qsizetype bytes = qsizetype(count) * kFrameBytes;
    char *target = reinterpret_cast<char *>(out);
    while (bytes > 0) {
        // A copy across the end of the ring takes two rounds: with the head at 1048568 and 16
        // bytes to take, 8 come from the end and 8 from the start.
        const qsizetype run = std::min(bytes, kRingBytes - m_ringHead);
        std::memcpy(target, m_ring.data() + m_ringHead, size_t(run));
        target += run;
        bytes -= run;
        m_ringHead = (m_ringHead + run) % kRingBytes;
        m_ringFill -= run;
    }
    m_cursor += count;
    m_spaceReady.notify_all();
    return count;
}

qint64 PcmDecoder::readFrames(float *out, qint64 frames)
{
    if (!out || frames <= 0)
        return 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    qint64 total = 0;
    while (m_open && total < frames) {
        total += takeFrames(out + total * kChannels, frames - total);
        // Tested after the copy, so buffered frames are handed out before the end counts. A
        // partial frame left at the end must count as empty, or the loop would wait for ever.
        if (total == frames || m_streamFailed
            || (m_streamEnded && m_ringFill < kFrameBytes))
            break;
        // The loop tests everything again after waking, so a spurious wake-up does no harm. If
        // another thread seeks meanwhile, the remaining frames come from the new cursor.
        m_dataReady.wait(lock);
    }
    return total;
}

qint64 PcmDecoder::readAvailable(float *out, qint64 frames)
{
    if (!out || frames <= 0)
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A result of 0 can mean that nothing is buffered yet, not only that the stream is over.
    return m_open ? takeFrames(out, frames) : 0;
}

void PcmDecoder::readerLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        // Idle until open() or a seek clears these flags; the continue makes m_quit count after
        // each wake-up.
        if (!m_open || m_streamEnded || m_streamFailed) {
            m_spaceReady.wait(lock);
            continue;
        }
        // Both values are copied under one lock, so the start frame belongs to this generation.
        const quint64 generation = m_generation;
        const qint64 start = m_streamStart;
        lock.unlock();
        runDecoder(generation, start);
        lock.lock();
    }
}

void PcmDecoder::runDecoder(quint64 generation, qint64 start)
{
    QString ffmpeg, path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ffmpeg = m_ffmpeg;
        path = m_path;
    }
    int fd = -1;
    const pid_t pid = spawnDecoder(ffmpeg, path, start, &fd);
    if (pid <= 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A stale run must not mark the stream that replaced it as failed.
        if (generation == m_generation) {
            m_streamFailed = true;
            m_streamError = QStringLiteral("ffmpeg did not start");
        }
        m_dataReady.notify_all();
        return;
    }

    bool current = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A seek or close during the spawn found no child id to kill. The run then skips the loop
        // and kills the child itself below.
        current = generation == m_generation && !m_quit;
        if (current)
            m_childPid = pid;
    }
    qint64 delivered = 0;
    std::vector<char> chunk(static_cast<size_t>(kChunkBytes));
    while (current) {
        qsizetype want = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // While the ring is nearly full the pipe is not read, so it fills up and ffmpeg blocks
            // on its writes.
            m_spaceReady.wait(lock, [&] {
                return m_quit || generation != m_generation
                       || kRingBytes - m_ringFill >= kMinReadBytes;
            });
            if (m_quit || generation != m_generation) {
                current = false;
                break;
            }
            // Only this thread adds bytes, so the room cannot shrink between here and the copy.
            want = std::min(kChunkBytes, kRingBytes - m_ringFill);
        }
        ssize_t got;
        do {
            // Read without the lock, since this may block for long while callers use the buffer.
            got = ::read(fd, chunk.data(), size_t(want));
        } while (got < 0 && errno == EINTR);
        if (got <= 0)
            break;
        std::lock_guard<std::mutex> lock(m_mutex);
        // A seek or close may have come during the read. The bytes then belong to the old
        // position, and the ring may already be freed.
        if (m_quit || generation != m_generation) {
            current = false;
            break;
        }
        // First free byte: head 1048568 with 16 bytes buffered gives 8.
        qsizetype at = (m_ringHead + m_ringFill) % kRingBytes;
        const char *source = chunk.data();
        qsizetype left = qsizetype(got);
        while (left > 0) {
            const qsizetype run = std::min(left, kRingBytes - at);
            std::memcpy(m_ring.data() + at, source, size_t(run));
            source += run;
            left -= run;
            at = (at + run) % kRingBytes;
        }
        // A read may stop inside a frame; counting bytes lets the next read complete it.
        m_ringFill += qsizetype(got);
        delivered += got;
        m_dataReady.notify_all();
    }
    ::close(fd);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared before waitpid(), because the system may give the id to another process
        // afterwards and a later seek would kill that one.
        if (m_childPid == pid)
            m_childPid = 0;
    }
    if (!current)
        ::kill(pid, SIGKILL); // not reaped yet, so the id is still ours
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    if (!current || m_quit || generation != m_generation)
        return;
    const bool success = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // An error after some output counts as the end, so a damaged file plays as far as it was
    // decoded.
    if (!success && delivered == 0) {
        m_streamFailed = true;
        m_streamError = WIFEXITED(status)
            ? QStringLiteral("ffmpeg could not decode the file (exit code %1)")
                  .arg(WEXITSTATUS(status))
            : QStringLiteral("ffmpeg ended abnormally");
    } else {
        m_streamEnded = true;
        // Only a clean run from frame 0 has seen every frame: 80004 bytes give a length of 10000,
        // without the half frame.
        if (success && start == 0) {
            m_length = delivered / kFrameBytes;
            m_lengthExact = true;
        }
    }
    m_dataReady.notify_all();
}
