/*
 * Runs the output test on its own thread: either a repeating colour pattern or a count that lights
 * one channel at a time on the rows of the device table. The setters only store atomics, which the
 * thread reads between frames; stopping and switching test mode also wake it from its sleep. Each
 * pass works on a copy of the table, and activeDevices remembers which rows were driven, so that a
 * row disabled later gets a blackout. Every frame leaves through sendTestDatagram, which applies
 * the output gate, the socket's mutex and the destination gate in that order.
 */
#include "testbroadcastthread.h"

#include "core/core.h"
#include "devicetable.h"
#include "packetlog/packetjournal.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutexLocker>
#include <QUdpSocket>

#include <algorithm>
#include <chrono>

namespace {

using ilo::DeviceManagerEntry;

// Whether the live table still has the row (same exact key) and it is enabled.
bool deviceStillEnabled(Core *core, const DeviceManagerEntry &row)
{
    // The passes work on a copy of the table, so this lookup is how a count notices a change made
    // meanwhile. A row that is gone counts as disabled.
    QMutexLocker lock(&core->deviceTableMutex);
    for (const DeviceManagerEntry &live : std::as_const(core->devices)) {
        if (live.sameRow(row))
            return live.isEnabled;
    }
    return false;
}

// An ArtDmx datagram with `length` zero data bytes for the universe.
QByteArray emptyFrame(int universe, int length)
{
    // An odd channel count goes out with one zero pad channel.
    const int n = ilo::artnet::evenDmxLength(length);
    ilo::artnet_dmx_s packet;
    packet.header.universe = quint16(universe);
    packet.header.setLength(n);
    return ilo::toDatagram(packet);
}

} // namespace

TestBroadcastThread::TestBroadcastThread(Core *core, QObject *parent)
    : QThread(parent)
    , core(core)
{
    for (auto &value : simpleColor)
        value.store(0, std::memory_order_relaxed);
}

TestBroadcastThread::~TestBroadcastThread()
{
    // The thread uses the members of this object, so it must have ended before they are destroyed.
    stop();
    wait();
}

void TestBroadcastThread::stop()
{
    {
        // Without the mutex the flag could be set between a nap's check and the start of its wait,
        // and the wake-up would be lost.
        std::lock_guard<std::mutex> lock(m_napMutex);
        stopRequested.store(true, std::memory_order_relaxed);
    }
    m_napWake.notify_all();
}

void TestBroadcastThread::setTestModeEnable(bool on)
{
    {
        // Under the nap's mutex, so that a thread about to wait for the switch cannot miss it.
        std::lock_guard<std::mutex> lock(m_napMutex);
        // Only a change from on to off leaves a pending notice, so switching off twice does not
        // announce the end twice.
        if (testModeEnable.exchange(on) && !on)
            leavePending.store(true);
    }
    m_napWake.notify_all();
}

void TestBroadcastThread::setTestType(bool counting)
{
    testType.store(counting ? AddressCounting : SimpleColor);
}

void TestBroadcastThread::setSimpleColor(const unsigned char *values)
{
    if (!values)
        return;
    for (int i = 0; i < kSimpleColorSize; ++i)
        simpleColor[size_t(i)].store(values[i], std::memory_order_relaxed);
}

void TestBroadcastThread::setSimpleColorCount(SimpleColorCount count)
{
    // The stored value is one less than the number of colours, 0 meaning one colour;
    // setColorOfActiveDevices adds the 1 again. The clamp keeps the sum within the array.
    simpleColorCount.store(SimpleColorCount(std::clamp(int(count), 0, kSimpleColorSize - 1)));
}

void TestBroadcastThread::setCounterAction(ChannelCounterActions action)
{
    counterAction.store(action);
}

void TestBroadcastThread::setCountingLength(int, int)
{
    // The arguments are not needed: a pass reads start and length from each row, so a reset is
    // enough to begin again with the changed range.
    counterAction.store(Reset);
}

void TestBroadcastThread::setColorInterval(int, int)
{
    // Colour frames take their range from each row's start and length.
}

void TestBroadcastThread::setCountingMsleep(int ms)
{
    countingMsleep.store(std::max(0, ms), std::memory_order_relaxed);
}

void TestBroadcastThread::requestCountingStartAt(int coreIndex)
{
    // A newer request overwrites an older one that no pass has taken yet. The value is an index
    // into the device table, and -1 means no request.
    countingStartRequest.exchange(coreIndex, std::memory_order_acq_rel);
}

void TestBroadcastThread::clearCountingStartRequest()
{
    countingStartRequest.exchange(-1, std::memory_order_acq_rel);
}

QString TestBroadcastThread::activeKey(const DeviceManagerEntry &row)
{
    return QStringLiteral("%1_%2").arg(row.ip).arg(row.universeNumber);
}

int TestBroadcastThread::frameLength(const DeviceManagerEntry &row)
{
    return std::min(ilo::effectiveChannelLength(row), ilo::artnet::kMaxDmxLength);
}

QByteArray TestBroadcastThread::colorFrame(const DeviceManagerEntry &row,
                                           const std::array<unsigned char, kSimpleColorSize> &values,
                                           int colorCount)
{
    // An input row is not driven, so it gets an empty array instead of a frame.
    if (row.isInput)
        return {};
    const int count = std::clamp(colorCount, 1, kSimpleColorSize);
    const int n = frameLength(row);
    QByteArray frame = emptyFrame(row.universeNumber, n);
    const qint64 start = row.testColorStart;
    char *data = frame.data() + ilo::kArtDmxHeaderSize;
    // The pattern begins at the start channel and repeats from there. With start 3, three colours
    // and length 9, channels 3, 4, 5 get values 0, 1, 2, channel 6 gets value 0 again, and
    // channels 0 to 2 stay zero. The 64-bit index keeps the subtraction from overflowing for a far
    // negative start, and a start past the end leaves the frame dark.
    for (qint64 i = std::max<qint64>(0, start); i < n; ++i)
        data[i] = char(values[size_t((i - start) % count)]);
    return frame;
}

QByteArray TestBroadcastThread::countingFrame(int universe, int length, int channel)
{
    QByteArray frame = emptyFrame(universe, length);
    const int n = frame.size() - ilo::kArtDmxHeaderSize;
    // A channel outside the frame lights nothing, and the frame goes out as all zeros.
    if (channel >= 0 && channel < n)
        frame[ilo::kArtDmxHeaderSize + channel] = char(0xFF);
    return frame;
}

QByteArray TestBroadcastThread::blackoutFrame(int universe, int length)
{
    return emptyFrame(universe, length);
}

bool TestBroadcastThread::nap(int ms)
{
    std::unique_lock<std::mutex> lock(m_napMutex);
    // Only a stop ends the nap early. The wake-up of a test mode switch finds the condition still
    // false, and the wait goes on for the rest of its time.
    m_napWake.wait_for(lock, std::chrono::milliseconds(std::max(0, ms)),
                       [this] { return stopRequested.load(std::memory_order_relaxed); });
    return !stopRequested.load(std::memory_order_relaxed);
}

bool TestBroadcastThread::waitForTestMode()
{
    std::unique_lock<std::mutex> lock(m_napMutex);
    // The pending leave is part of the condition so that test mode switched on and off again while
    // the thread sleeps still wakes it to emit testModeLeft.
    m_napWake.wait(lock, [this] {
        return stopRequested.load(std::memory_order_relaxed) || testModeEnable.load()
            || leavePending.load();
    });
    return !stopRequested.load(std::memory_order_relaxed);
}

bool TestBroadcastThread::testActive() const
{
    return core->artnetEnabled.load(std::memory_order_relaxed) && testModeEnable.load();
}

bool TestBroadcastThread::countingStillWanted() const
{
    return testType.load() == AddressCounting && testModeEnable.load()
        && core->artnetEnabled.load(std::memory_order_relaxed);
}

QList<DeviceManagerEntry> TestBroadcastThread::copyDeviceTable() const
{
    QMutexLocker lock(&core->deviceTableMutex);
    return core->devices;
}

// Each turn compares the present state with that of the previous turn, so the closing blackout
// goes out when the test ends and not again on idle turns. A stop during a colour pass is handled
// at the top of the next turn, while a counting pass reports it through its result.
void TestBroadcastThread::run()
{
    // The counter starts paused (its initial value), not here: a step or Play the window asked
    // for before this thread first ran is made, not dropped.
    bool wasActive = false;
    for (;;) {
        if (stopRequested.load(std::memory_order_relaxed)) {
            if (wasActive)
                blackoutAllEnabledDevices();
            return;
        }
        const bool active = testActive();
        if (wasActive && !active)
            blackoutAllEnabledDevices();
        wasActive = active;
        // Must come after the blackout above, because the signal tells its receivers that the
        // output is dark. The exchange clears the notice so it is sent once; if test mode is on
        // again by now, it waits for the next switch-off.
        if (!testModeEnable.load() && leavePending.exchange(false))
            emit testModeLeft(); // every blackout of the test is out
        if (!active) {
            // With the test off the thread sleeps until it is switched on (or a stop); with the
            // test on but Art-Net output off it looks again now and then.
            if (testModeEnable.load())
                nap(kIdlePollMs);
            else
                waitForTestMode();
            continue;
        }
        if (testType.load() == SimpleColor) {
            colorPass();
            continue;
        }
        const PassEnd end = countingPass();
        if (end == PassEnd::Return)
            return;
        // Without an enabled row a pass sends at most blackouts; wait a little before the next
        // one instead of spinning on the table's mutex.
        if (end == PassEnd::Idle)
            nap(kIdlePollMs);
    }
}

void TestBroadcastThread::colorPass()
{
    // The time spent sending is taken off the pause, which keeps the frame rate steady however
    // many rows there are.
    QElapsedTimer elapsed;
    elapsed.start();
    const QList<DeviceManagerEntry> rows = copyDeviceTable();
    for (const DeviceManagerEntry &row : rows) {
        const QString key = activeKey(row);
        if (row.isEnabled) {
            activeDevices.insert(key, true);
            setColorOfActiveDevices(row);
        } else if (activeDevices.value(key, false)) {
            sendBlackout(row, -1);
            activeDevices.insert(key, false);
        }
    }
    // At least 1, so the division is valid. At 40 frames a second the period is 40 less than 65,
    // that is 25 ms; if sending took 8 ms, the nap lasts 17.
    const int fps = std::max(1, core->targetFPS.load(std::memory_order_relaxed));
    const qint64 period = 1000 / fps;
    const qint64 spent = elapsed.elapsed();
    if (spent < period)
        nap(int(period - spent));
}

void TestBroadcastThread::setColorOfActiveDevices(DeviceManagerEntry row)
{
    if (row.isInput)
        return;
    std::array<unsigned char, kSimpleColorSize> values{};
    for (int i = 0; i < kSimpleColorSize; ++i)
        values[size_t(i)] = simpleColor[size_t(i)].load(std::memory_order_relaxed);
    // The stored count is one too low by design, so a value of 2 means three colours.
    const QByteArray frame = colorFrame(row, values, int(simpleColorCount.load()) + 1);
    sendDatagram(frame, row.ip);
}

// Counts through the enabled rows from the requested one on, wrapping past the end of the table.
// It ends early on a reset, a new start request or a change of test. The result tells run what to
// do next: return after a stop, nap when no row was enabled, or go straight on.
TestBroadcastThread::PassEnd TestBroadcastThread::countingPass()
{
    const QList<DeviceManagerEntry> rows = copyDeviceTable();
    const int size = int(rows.size());
    // Taking the request and clearing it in one step means that one made just afterwards is kept
    // for the next pass.
    const int requested = countingStartRequest.exchange(-1, std::memory_order_acq_rel);
    // The table may have shrunk since the request, so an index outside this copy starts at the
    // first row.
    const int k = (requested >= 0 && requested < size) ? requested : 0;

    bool testChanged = false;
    bool restart = false;
    bool countedAny = false;
    for (int i = 0; i < size && !testChanged && !restart; ++i) {
        // With 5 rows and a start at 3 the order is 3, 4, 0, 1, 2.
        const int index = (k + i) % size;
        const DeviceManagerEntry &row = rows[index];
        const QString key = activeKey(row);
        if (!row.isEnabled) {
            if (activeDevices.value(key, false)) {
                sendBlackout(row, -1);
                activeDevices.insert(key, false);
            }
            continue;
        }
        activeDevices.insert(key, true);
        countedAny = true;
        if (counterAction.load() == Play)
            emit countingDeviceChanged(index, row.ip);

        const int first = row.testCountStart;
        const int end = ilo::effectiveChannelLength(row);
        const int n = std::min(end, ilo::artnet::kMaxDmxLength);
        int current = first;
        // The conditions are checked before every frame, in order of urgency: stop, change of
        // test, disabled row, reset, new start. A row whose start is not below its end skips the
        // loop and just gets the blackout after it.
        while (current < end) {
            if (stopRequested.load(std::memory_order_relaxed))
                return PassEnd::Return;
            if (!countingStillWanted()) {
                sendBlackout(row, n);
                testChanged = true;
                break;
            }
            if (!deviceStillEnabled(core, row)) {
                sendBlackout(row, n);
                // Clearing the mark here tells the next pass that this row has already had its
                // blackout.
                activeDevices.insert(key, false);
                break;
            }
            const ChannelCounterActions action = counterAction.load();
            if (action == Reset) {
                sendBlackout(row, n);
                emit currentAddressChanged(first);
                // Ends the whole pass, not just this row, so counting begins again at the first
                // row unless another start is requested.
                restart = true;
                break;
            }
            // The request is only looked at here; the next pass takes it and finds the row.
            if (countingStartRequest.load(std::memory_order_acquire) >= 0) {
                sendBlackout(row, n);
                restart = true;
                break;
            }
            bool stepped = false;
            if (action == Back || action == Front) {
                // Steps wrap within the row. With start 0 and end 512, back from 0 goes to 511 and
                // front from 511 goes to 0.
                current = action == Back ? (current - 1 < first ? end - 1 : current - 1)
                                         : (current + 1 >= end ? first : current + 1);
                // Only the step made is taken back: one asked for meanwhile stays.
                ChannelCounterActions made = action;
                counterAction.compare_exchange_strong(made, Pause);
                stepped = true;
            }
            // While paused no frame is sent, but the loop keeps coming back to the checks above,
            // so a stop, a step or a disabled row is still noticed.
            if (action == Pause && !stepped) {
                if (!nap(kIdlePollMs))
                    return PassEnd::Return;
                continue;
            }

            emit currentAddressChanged(current);
            sendDatagram(countingFrame(row.universeNumber, n, current), row.ip);

            const int dwell = countingMsleep.load(std::memory_order_relaxed);
            // The dwell is cut into slices so that a pause, a reset or a change of test does not
            // have to wait for a long one to end. A dwell of 0 skips the loop.
            for (int waited = 0; waited < dwell; waited += kDwellSliceMs) {
                if (stopRequested.load(std::memory_order_relaxed))
                    return PassEnd::Return;
                // A start request ends the dwell too, so the requested row starts promptly.
                if (counterAction.load() != Play || !deviceStillEnabled(core, row)
                    || testType.load() != AddressCounting || !testModeEnable.load()
                    || countingStartRequest.load(std::memory_order_acquire) >= 0)
                    break;
                if (!nap(kDwellSliceMs))
                    return PassEnd::Return;
            }
            // Only playing moves on by itself. After a single step the action is normally Pause,
            // so the channel reached stays current, and passing the last channel ends the loop and
            // leads to the next row.
            if (counterAction.load() == Play && deviceStillEnabled(core, row))
                ++current;
        }
        // Clears the channel lit last before the count moves to another row.
        sendBlackout(row, n);
    }
    // A reset pauses at the start. Only the reset itself is replaced: a step asked for while
    // the reset was under way (its blackouts take a few milliseconds) is made in the next pass.
    if (restart && countingStartRequest.load(std::memory_order_acquire) < 0) {
        ChannelCounterActions reset = Reset;
        counterAction.compare_exchange_strong(reset, Pause);
    }
    return countedAny ? PassEnd::Next : PassEnd::Idle;
}

void TestBroadcastThread::sendBlackout(const DeviceManagerEntry &row, int length)
{
    // A negative length asks for the row's own frame length; otherwise the caller's length is cut
    // to what one packet holds.
    const int n = length < 0 ? frameLength(row) : std::min(length, ilo::artnet::kMaxDmxLength);
    const QByteArray frame = blackoutFrame(row.universeNumber, n);
    // UDP does not guarantee delivery, and a lost blackout would leave channels lit, so it is sent
    // several times. The gap comes between copies, not after the last.
    for (int copy = 0; copy < kBlackoutCopies; ++copy) {
        if (copy > 0)
            QThread::msleep(kBlackoutGapMs);
        sendDatagram(frame, row.ip);
    }
}

void TestBroadcastThread::blackoutAllEnabledDevices()
{
    const QList<DeviceManagerEntry> rows = copyDeviceTable();
    for (const DeviceManagerEntry &row : rows) {
        // Input rows were never sent a frame by the colour test and need no closing blackout.
        if (row.isEnabled && !row.isInput)
            sendBlackout(row, -1);
    }
}

void TestBroadcastThread::sendDatagram(const QByteArray &datagram, const QString &ip)
{
    sendTestDatagram(datagram.constData(), int(datagram.size()), ip);
}

void TestBroadcastThread::sendTestDatagram(const void *data, int length, const QString &ip)
{
    // The journal may be null, so each use of it below is guarded.
    PacketLog::PacketJournal *journal = core->packetJournal;
    QHostAddress address;
    // An address that does not parse is logged as skipped, and the output gate is not involved.
    if (!address.setAddress(ip.trimmed())) {
        if (journal)
            journal->logSkipTarget(QHostAddress(), kTestPort, 0, 0, length,
                                   PacketLog::SkipReason::InvalidTarget);
        return;
    }
    // Test frames go out while test mode holds the output (or nothing does), never behind
    // another hold: the output's gate decides, as it does for the show.
    core->outputGate.send(ilo::OutputGate::Sender::TestBroadcast, [&] {
        // Held from the check of the socket to the end of the write and its log entry, so that the
        // socket stays the same one throughout. It is taken inside the gate's call, which fixes
        // the order of the two.
        QMutexLocker lock(&core->udpSendMutex);
        if (!core->artnetSocket) {
            if (journal)
                journal->logSkip(address, kTestPort, data, length,
                                 PacketLog::SkipReason::NoSocket);
            return;
        }
        // A row whose address does not answer gets the gate's low rate, never the others' room.
        const ilo::DestinationGate::Write write = core->artnetGate.write(
            *core->artnetSocket, static_cast<const char *>(data), length, address, kTestPort);
        if (!journal)
            return;
        // A datagram held back by the destination gate is logged as a skip. Any other is logged
        // with the result of its write.
        if (write.held)
            journal->logSkip(address, kTestPort, data, length, PacketLog::SkipReason::Unreachable,
                             PacketLog::SendingEnd::of(*core->artnetSocket));
        else
            journal->logSend(address, kTestPort, data, length, write.written,
                             PacketLog::SendingEnd::of(*core->artnetSocket));
    });
}

#include "moc_testbroadcastthread.cpp"
