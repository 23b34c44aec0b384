#pragma once

// The one place where every network sender reports each datagram that it sends, withholds or
// receives. Producers on any thread write fixed-size records into a lock-free ring; a drain
// thread empties it every few milliseconds, thins repeated ArtDmx records, appends the kept ones
// to a temporary raw file and hands them out through recordsReady. Nothing is recorded before
// start or after stop.

#include "packetrecord.h"
#include "routesource.h"

#include "platform/scratchfiles.h"

#include <QAbstractSocket>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

namespace PacketLog {

class RecordRing;
class JournalDrainThread;

// The local end a datagram leaves from: the sending socket's bound IPv4 address, 0 for a socket
// bound to every address (the system's route then picks the source, which the drain thread
// looks up), and its port.
struct SendingEnd
{
    quint32 address = 0;
    quint16 port = 0;

    // Reads what the socket keeps of its binding; no system call.
    static SendingEnd of(const QAbstractSocket &socket);
};

// The journal's raw file: an ilo::ScratchFile "halvora_netlog_<8 hex>.hlog".
inline constexpr const char *kJournalFilePrefix = "halvora_netlog_";
inline constexpr const char *kJournalFileSuffix = ".hlog";

constexpr int kDrainChunk = 2048;
constexpr int kDrainIntervalMs = 15;
constexpr qint64 kRollupIntervalMs = 250;

// Keeps one ArtDmx record per destination and universe every kRollupIntervalMs, plus every
// record at which the outcome, skip reason or error changes. One per capture.
class ArtDmxThinner
{
public:
    bool shouldKeep(const PacketRecord &record, bool logEveryPacket);

private:
    struct State
    {
        bool seen = false;
        quint32 signature = 0;
        qint64 lastKept = 0;
    };
    QHash<quint64, State> m_states;
};

class PacketJournal : public QObject
{
    Q_OBJECT
public:
    explicit PacketJournal(QObject *parent = nullptr);
    ~PacketJournal() override;

    bool start(QString *error = nullptr);
    void stop();
    bool isCapturing() const { return m_capturing.load(std::memory_order_acquire); }

    // A datagram handed to the socket with what the write returned (negative on error), sent
    // from the socket's end `from`.
    void logSend(const QHostAddress &dst, quint16 port, const void *data, int length,
                 qint64 written, SendingEnd from = {});
    // A datagram that was built but not sent.
    void logSkip(const QHostAddress &dst, quint16 port, const void *data, int length,
                 SkipReason reason, SendingEnd from = {});
    // A datagram received from source:port at destination:destinationPort (the address it was
    // sent to, or the receiving socket's own when the system did not tell; null gives 0).
    void logReceive(const QHostAddress &source, quint16 port, const void *data, int length,
                    const QHostAddress &destination = QHostAddress(), quint16 destinationPort = 0);
    // A datagram that was not even built.
    void logSkipTarget(const QHostAddress &dst, quint16 port, quint16 opcode, quint16 universe,
                       int length, SkipReason reason);
    // A record built by adapter capture, appended unchanged.
    void appendCaptured(const PacketRecord &record);

    // The drain thread only.
    int drainInto(QList<PacketRecord> &out, int maxCount);

    // A reader of a socket says so after reading from it (any thread; the socket's descriptor):
    // the datagrams the system has dropped for that socket since the last note, because its
    // receive buffer was full (the program read too late), count as lost while capturing.
    void noteReceiveDrops(qintptr descriptor);
    // The datagrams the system dropped for a socket since it was made, because its receive
    // buffer was full; -1 when the system does not tell.
    static qint64 socketReceiveDrops(qintptr descriptor);

    void setLogEveryPacket(bool on) { m_logEvery.store(on, std::memory_order_relaxed); }
    bool logEveryPacket() const { return m_logEvery.load(std::memory_order_relaxed); }
    // Records of this capture lost because the ring was full.
    qint64 droppedCount() const;
    // Datagrams of this capture the system dropped before the program read them.
    qint64 unreadCount() const { return m_unread.load(std::memory_order_relaxed); }
    // Both, as what this capture's log lacks.
    Losses losses() const { return {unreadCount(), droppedCount()}; }
    // Records claimed in this capture that the drain thread has not dealt with yet.
    qint64 pendingCount() const;

    QString tempFilePath() const { return m_tempPath; }
    bool hasUnsavedData() const
    {
        return m_hasData.load(std::memory_order_acquire) && !m_saved.load(std::memory_order_acquire);
    }
    void markSaved() { m_saved.store(true, std::memory_order_release); }

    static void parseArtNet(const void *data, int length, quint16 *opcode, quint16 *universe);
    // The calling thread's last socket error as a Windows socket error number (errno mapped).
    static int lastSocketErrorCode();
    static int socketErrorCodeFromErrno(int error);

    // A folder of this user's own for the journal's and the window's scratch files
    // (ilo::scratchFilesFolder).
    static QString privateTempFolder();
    // Removes the journal and capture scratch files that programs which ended left there (never
    // a running copy's, never a file of another name); returns how many. Run at the start.
    static int removeStaleScratchFiles();

signals:
    void recordsReady(const QList<PacketLog::PacketRecord> &records);

private:
    friend class JournalDrainThread;
    void append(const PacketRecord &record);
    void fillDatagram(PacketRecord &record, const void *data, int length) const;
    // An outgoing datagram's record, stamped now; the caller sets the outcome.
    PacketRecord outgoingRecord(const QHostAddress &dst, quint16 port, const void *data,
                                int length, SendingEnd from) const;

    std::unique_ptr<RecordRing> m_ring; // kept for the journal's life once made
    std::atomic<bool> m_capturing{false};
    std::atomic<int> m_producers{0};
    std::atomic<bool> m_logEvery{false};
    std::atomic<bool> m_hasData{false};
    std::atomic<bool> m_saved{true};
    std::atomic<qint64> m_handled{0}; // ring positions the drain thread has dealt with
    std::atomic<qint64> m_unread{0};  // datagrams dropped unread in this capture
    QMutex m_dropsMutex;
    QHash<qintptr, qint64> m_dropsSeen; // per descriptor: the system's count at the last note
    JournalDrainThread *m_drain = nullptr;
    std::unique_ptr<ilo::ScratchFile> m_tempFile; // held for the journal's life once made
    QString m_tempPath;
};

class JournalDrainThread : public QThread
{
    Q_OBJECT
public:
    JournalDrainThread(PacketJournal *journal, const QString &path);
    void requestStop() { m_stop.store(true, std::memory_order_release); }

protected:
    void run() override;

private:
    PacketJournal *m_journal;
    QString m_path;
    std::atomic<bool> m_stop{false};
    ArtDmxThinner m_thinner;
    RouteSource m_routes;
};

} // namespace PacketLog
