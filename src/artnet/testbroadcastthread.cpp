#include "testbroadcastthread.h"

#include "core/core.h"

TestBroadcastThread::TestBroadcastThread(Core *core, QObject *parent)
    : QThread(parent)
    , core(core)
{
}

TestBroadcastThread::~TestBroadcastThread()
{
    stop();
    wait();
}

void TestBroadcastThread::stop()
{
    stopRequested.store(true);
}

void TestBroadcastThread::setTestModeEnable(bool on) { testModeEnable.store(on); }
void TestBroadcastThread::setTestType(bool counting)
{
    testType.store(counting ? AddressCounting : SimpleColor);
}
void TestBroadcastThread::setSimpleColor(const unsigned char *values)
{
    for (int i = 0; i < kSimpleColorSize; ++i)
        simpleColor[size_t(i)].store(values[i], std::memory_order_relaxed);
}
void TestBroadcastThread::setSimpleColorCount(SimpleColorCount count) { simpleColorCount.store(count); }
void TestBroadcastThread::setCounterAction(ChannelCounterActions action) { counterAction.store(action); }
void TestBroadcastThread::setCountingLength(int, int) { counterAction.store(Reset); }
void TestBroadcastThread::setColorInterval(int, int) {}
void TestBroadcastThread::setCountingMsleep(int ms) { countingMsleep.store(ms, std::memory_order_relaxed); }
void TestBroadcastThread::requestCountingStartAt(int coreIndex) { countingStartRequest.exchange(coreIndex); }
void TestBroadcastThread::clearCountingStartRequest() { countingStartRequest.exchange(-1); }

QString TestBroadcastThread::activeKey(const ilo::DeviceManagerEntry &row)
{
    return QStringLiteral("%1_%2").arg(row.ip).arg(row.universeNumber);
}
int TestBroadcastThread::frameLength(const ilo::DeviceManagerEntry &) { return 512; }
QByteArray TestBroadcastThread::colorFrame(const ilo::DeviceManagerEntry &,
                                           const std::array<unsigned char, kSimpleColorSize> &, int)
{
    return {};
}
QByteArray TestBroadcastThread::countingFrame(int, int, int) { return {}; }
QByteArray TestBroadcastThread::blackoutFrame(int, int) { return {}; }

void TestBroadcastThread::run() {}
