#pragma once

// Adapter capture: libpcap, loaded at run time, reads every frame that passes one network adapter
// on a thread of its own and hands each IPv4 or ARP frame to the packet journal as a record. The
// program works without libpcap; the capture then reports itself unavailable.

#include "packetrecord.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace PacketLog {

class PacketJournal;
class PcapThread;

// Turns one captured frame into a record; false for a frame that is not recorded (another link
// type, too short, neither IPv4 nor ARP). Works on the bytes in place.
bool decodeFrame(qint64 seconds, qint64 microseconds, quint32 capturedLength, quint32 wireLength,
                 const uchar *bytes, int linkType, quint32 localIpv4, PacketRecord *record);

class PcapCapture : public QObject
{
    Q_OBJECT
public:
    struct Device
    {
        QString name;
        QString description;
        quint32 ipv4 = 0;
        quint32 netmask = 0;
    };

    explicit PcapCapture(PacketJournal *journal, QObject *parent = nullptr);
    ~PcapCapture() override;

    static bool isAvailable();
    static QString availabilityMessage();
    static QList<Device> listDevices();
    static bool findDeviceForIPv4(quint32 address, Device *out);

    // Called on the capture thread with every record it makes (set before start; shared with
    // the threads started after). It must be quick and thread-safe.
    using FrameTap = std::function<void(const PacketRecord &record)>;
    void setFrameTap(FrameTap tap) { m_tap = std::make_shared<FrameTap>(std::move(tap)); }

    bool start(const Device &device, QString *error = nullptr, bool *permissionDenied = nullptr);
    // Always returns: a thread that has not ended after kStopWaitMs is left to finish on its
    // own and deletes itself then.
    void stop();
    bool isRunning() const { return m_running.load(std::memory_order_acquire); }
    qint64 capturedCount() const;

    static constexpr int kStopWaitMs = 3000;

private:
    PacketJournal *m_journal;
    std::shared_ptr<FrameTap> m_tap;
    PcapThread *m_thread = nullptr;
    std::atomic<bool> m_running{false};
};

class PcapThread : public QThread
{
    Q_OBJECT
public:
    PcapThread(PcapCapture *capture, PacketJournal *journal, const QString &deviceName,
               quint32 localIpv4, std::shared_ptr<PcapCapture::FrameTap> tap = {});
    ~PcapThread() override;

    bool open();
    void requestStop();
    void handleFrame(qint64 seconds, qint64 microseconds, quint32 capturedLength,
                     quint32 wireLength, const uchar *bytes);

    bool permissionDenied() const { return m_permissionDenied; }
    QString error() const { return m_error; }
    qint64 captured() const { return m_captured.load(std::memory_order_relaxed); }

protected:
    void run() override;

private:
    PcapCapture *m_capture;
    PacketJournal *m_journal;
    std::shared_ptr<PcapCapture::FrameTap> m_tap;
    QString m_deviceName;
    quint32 m_localIpv4;
    QMutex m_handleMutex; // between the closing reader and a stop request
    void *m_handle = nullptr;
    int m_linkType = 1;
    QString m_error;
    bool m_permissionDenied = false;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_captured{0};
};

} // namespace PacketLog
