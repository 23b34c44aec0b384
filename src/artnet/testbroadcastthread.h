#pragma once

// The thread that sends test patterns to the enabled rows of the device table while the device
// manager's test mode is on: a repeating colour pattern over each row's channels, or one channel
// at full level walking through a row's channels (address counting). A row that leaves the test,
// and every enabled output row when the test ends, gets an all-zero frame three times.
// The GUI thread drives it through the setters; it works on copies of Core::devices. Every
// datagram goes out through the output's gate (Core::outputGate): only while test mode holds the
// output, or nothing does.

#include "core/model/artnet.h"
#include "core/model/devices.h"

#include <QMap>
#include <QString>
#include <QThread>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

class Core;

class TestBroadcastThread : public QThread
{
    Q_OBJECT

public:
    enum TestType : int { SimpleColor = 0, AddressCounting = 1 };
    // Colour channels that repeat: the value plus one.
    enum SimpleColorCount : int {
        Channels1 = 0,
        Channels2 = 1,
        Channels3 = 2,
        Channels4 = 3,
        Channels5 = 4,
        Channels6 = 5,
    };
    enum ChannelCounterActions : int { Play = 0, Pause = 1, Reset = 2, Back = 3, Front = 4 };

    static constexpr int kSimpleColorSize = 6;
    static constexpr quint16 kTestPort = 6454;
    static constexpr int kIdlePollMs = 40;
    static constexpr int kDwellSliceMs = 10;
    static constexpr int kBlackoutGapMs = 4;
    static constexpr int kBlackoutCopies = 3;

    // Does not start the thread.
    TestBroadcastThread(Core *core, QObject *parent = nullptr);
    // Requests a stop and waits for the loop to end.
    ~TestBroadcastThread() override;

    // Asks the loop to end (blacking out the enabled rows when a test was running); it also
    // cuts every sleep short. The owner then waits for the thread.
    void stop();

    void setTestModeEnable(bool on);
    void setTestType(bool counting);
    // Copies six colour values.
    void setSimpleColor(const unsigned char *values);
    void setSimpleColorCount(SimpleColorCount count);
    void setCounterAction(ChannelCounterActions action);
    // Restarts counting (action Reset); the range comes from each row.
    void setCountingLength(int first, int end);
    // Kept for the panel; colour frames take their range from each row.
    void setColorInterval(int first, int end);
    // Dwell of one counted channel in milliseconds.
    void setCountingMsleep(int ms);
    // Restart counting at this index of the device table; -1 clears the request.
    void requestCountingStartAt(int coreIndex);
    void clearCountingStartRequest();

    // The active key of a row: "ip_universe".
    static QString activeKey(const ilo::DeviceManagerEntry &row);
    // Channels of every frame sent to a row: its length (512 when 0 or less), at most 4096. An
    // odd count goes out with one zero pad channel, so the ArtDmx Length is always even.
    static int frameLength(const ilo::DeviceManagerEntry &row);
    // The ArtDmx datagram of a colour frame for a row (empty for an input row): colour c at
    // index i >= max(0, start) is values[(i - start) mod count].
    static QByteArray colorFrame(const ilo::DeviceManagerEntry &row,
                                 const std::array<unsigned char, kSimpleColorSize> &values,
                                 int colorCount);
    // The ArtDmx datagram of a counting frame: `length` zero bytes with byte `channel` at 255.
    static QByteArray countingFrame(int universe, int length, int channel);
    // An all-zero ArtDmx datagram of `length` data bytes.
    static QByteArray blackoutFrame(int universe, int length);

signals:
    // Before each counting frame with its 0-based channel; after a Reset with the row's start.
    void currentAddressChanged(int address);
    // Counting of a row begins while playing; coreIndex is its index in the device table.
    void countingDeviceChanged(int coreIndex, const QString &ip);
    // Test mode was switched off and the blackouts of leaving it have been sent, so live output
    // may resume without being overwritten by them.
    void testModeLeft();

protected:
    void run() override;

private:
    enum class PassEnd { Next, Idle, Return }; // Idle: no row was enabled

    void colorPass();
    PassEnd countingPass();
    void sendTestDatagram(const void *data, int length, const QString &ip);
    void sendDatagram(const QByteArray &datagram, const QString &ip);
    void sendBlackout(const ilo::DeviceManagerEntry &row, int length);
    void blackoutAllEnabledDevices();
    void setColorOfActiveDevices(ilo::DeviceManagerEntry row);
    QList<ilo::DeviceManagerEntry> copyDeviceTable() const;
    bool testActive() const;
    bool countingStillWanted() const;
    // Sleeps up to ms milliseconds; returns false at once when a stop was requested.
    bool nap(int ms);
    // Sleeps until test mode is switched on, its leaving is still to be told, or a stop was
    // requested (then false).
    bool waitForTestMode();

    Core *core; // not owned
    std::atomic<bool> testModeEnable{false};
    std::atomic<bool> leavePending{false}; // switched off; testModeLeft not yet emitted
    std::atomic<SimpleColorCount> simpleColorCount{Channels3};
    std::array<std::atomic<unsigned char>, kSimpleColorSize> simpleColor{};
    std::atomic<TestType> testType{SimpleColor};
    std::atomic<ChannelCounterActions> counterAction{Pause};
    std::atomic<int> countingStartRequest{-1};
    std::atomic<int> countingMsleep{500};
    std::atomic<bool> stopRequested{false};
    QMap<QString, bool> activeDevices; // touched by the test thread only

    // Wakes sleeps when a stop is requested.
    std::mutex m_napMutex;
    std::condition_variable m_napWake;
};
