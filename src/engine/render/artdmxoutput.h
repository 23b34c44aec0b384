#pragma once

// Sends the universe buffers of one frame: one ArtDmx packet per used universe, or the device
// dialect with its 30-byte header for the controller models that need it. A universe goes out only
// while Art-Net output is on, its target is online and the test mode is off, and the socket's
// destination gate lets it (core/net/destinationgate.h: an address that does not answer is backed
// off, so it never delays the others; a node never seen whose address does not answer counts as
// offline, yet its address is still tried at the gate's pace). Every send and skip is logged in
// the packet journal. Each pass tells Core::outputReach the universes it did not get to their node
// (silent or unreachable), and Core's liveness which addresses it sent to do not answer. Plain
// Art-Net (patch device 0) never goes out with more than the 512 channels of one universe: a
// longer universe sends its first 512. The same pass feeds the frame recorder with the same
// packets, their length set by the record channel mode within the same bound.

#include "dmxmapping.h"

#include <QByteArray>

#include <memory>

class Core;

namespace ilo {

// Receives the packets of the whole-output recording. Called on the render thread.
class IFrameRecorder
{
public:
    virtual ~IFrameRecorder() = default;
    // At the start of every live pass with Core's recording flag, so that a recording that was
    // switched off ends before the next one begins.
    virtual void syncRecording(bool recording) {}
    // False drops this frame from the recording and ends it (periodic recordings that looped).
    virtual bool allowFrame(const UniverseMap &map) { return true; }
    // One packet of the frame, header included, with the record channel mode's length.
    virtual void appendPacket(const QByteArray &packet) = 0;
    // After the last packet of a recorded frame. False when the frame did not reach the record
    // files whole (an append failed): the recording has ended and the frame is not counted.
    virtual bool endFrame() { return true; }
    // Per-group recording: the universes of one group's colours, mapped on their own.
    virtual void recordGroup(const Group &group, const UniverseMap &groupMap) {}
    // At the end of every pass: a frame the pass began to record (its groups) but that never
    // reached the output step, because the output was held in between, is taken back off the
    // files, so they hold exactly the frames counted. Nothing happens after a finished frame.
    virtual void endPass() {}
};

class DatagramBatch;

class ArtDmxOutput
{
public:
    explicit ArtDmxOutput(Core *core);
    ~ArtDmxOutput();

    void setRecorder(IFrameRecorder *recorder) { m_recorder = recorder; }
    IFrameRecorder *recorder() const { return m_recorder; }

    // Sends, skips, records and counts one frame; recording is read from Core.
    void flush(const UniverseMap &map);
    // The same with the recording flag the caller's pass took once at its start, so that every
    // group and universe of one frame is either recorded and counted or not at all. A recording
    // also runs while no socket is open (the sends are then logged as skipped).
    void flush(const UniverseMap &map, bool recording);

    // The datagram of one universe for the given patch device type and data length (bytes after
    // the header); empty for a device type outside 0..7. modelName (dialect only, at most 10
    // bytes used) defaults to the built-in name of the device type.
    static QByteArray buildPacket(const GlobalUniverseData &universe, int device, int dataLength,
                                  const char *modelName = nullptr);
    // The data length of a universe's packet: maxChannel with the channel mode applied, raised
    // to even (a zero pad channel), limited to the buffer size.
    static int packetDataLength(const GlobalUniverseData &universe, int device, int channelMode);
    // The data length live output uses: packetDataLength, except that plain Art-Net never goes
    // beyond one universe (512): standard nodes drop longer packets, so a Corvane patched beyond
    // it sends its first 512 channels.
    static int sentDataLength(const GlobalUniverseData &universe, int device, int channelMode);

private:
    Core *m_core = nullptr;
    IFrameRecorder *m_recorder = nullptr;
    std::unique_ptr<DatagramBatch> m_batch; // kept between frames: no allocation per frame
    QList<UnreachedUniverse> m_unreached;   // of the pass, kept between frames likewise
    QList<quint32> m_attempted;             // the addresses the pass sent to
    QList<quint16> m_sentPorts;             // the universes the pass sent
    QList<quint16> m_toldPorts;             // what Core::networkWatch was last told
};

} // namespace ilo
