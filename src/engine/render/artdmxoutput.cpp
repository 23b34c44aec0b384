#include "artdmxoutput.h"

#include "core/core.h"
#include "packetlog/packetjournal.h"

#include <QDebug>
#include <QMutexLocker>
#include <QUdpSocket>

#include <cstring>

namespace ilo {

namespace {

constexpr quint16 kPort = artnet::kUdpPort;

quint16 portAddressOf(const GlobalUniverseData &u)
{
    return artnet::portAddress(u.net, u.subnet, u.universe);
}

bool validDevice(int device)
{
    return device >= 0 && device < kDeviceTypeCount;
}

template <typename Packet>
void fillData(Packet &packet, const GlobalUniverseData &u, int length)
{
    packet.header.universe = portAddressOf(u);
    packet.header.setLength(length);
    const int available = std::min<int>(length, int(u.data.size()));
    if (available > 0)
        std::memcpy(packet.data.data(), u.data.constData(), size_t(available));
}

} // namespace

int ArtDmxOutput::packetDataLength(const GlobalUniverseData &universe, int device, int channelMode)
{
    return artnet::dmxDataLength(universe.maxChannel, channelMode, deviceUsesDialect(device));
}

QByteArray ArtDmxOutput::buildPacket(const GlobalUniverseData &universe, int device,
                                     int dataLength, const char *modelName)
{
    if (!validDevice(device))
        return {};
    static const char *const defaultNames[] = {"TOV6S", "TOV8", "CADOR"};
    const int modelIndex = deviceModelNameIndex(device);
    if (modelIndex >= 0) {
        artnet_dmxTOV_s packet;
        packet.marker = 1;
        packet.setModelName(modelName ? modelName : defaultNames[modelIndex]);
        fillData(packet, universe, dataLength);
        return toDatagram(packet);
    }
    artnet_dmx_s packet;
    fillData(packet, universe, dataLength);
    return toDatagram(packet);
}

void ArtDmxOutput::flush(const UniverseMap &map)
{
    flush(map, m_core->recording.load(std::memory_order_acquire));
}

void ArtDmxOutput::flush(const UniverseMap &map, bool recording)
{
    Core &core = *m_core;
    const bool enabled = core.artnetEnabled.load();
    if (!recording && (!enabled || !core.artnetSocket))
        return;

    const bool testMode = core.testMode.load();
    if (recording && m_recorder && !m_recorder->allowFrame(map)) {
        recording = false;
        core.recording.store(false);
    }
    int device = 0;
    {
        // The patch editor's device choice is written under this lock.
        QMutexLocker lock(&core.parameterMutex);
        device = core.currentPatchProjectParams.device;
    }
    // The model name belongs to the device type, not to a position in the device list.
    const int modelIndex = deviceModelNameIndex(device);
    char modelName[Core::kDeviceModelNameSize + 1] = {};
    if (modelIndex >= 0)
        std::memcpy(modelName, core.deviceModelNames[modelIndex], Core::kDeviceModelNameSize);
    const char *name = modelIndex >= 0 ? modelName : nullptr;
    PacketLog::PacketJournal *journal = core.packetJournal;

    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const GlobalUniverseData &u = it.value();
        if (u.maxChannel == 0)
            continue;
        const bool online = core.isDeviceOnline(u.target.toString());
        if (!online && !recording) {
            if (journal && journal->isCapturing())
                journal->logSkipTarget(u.target, kPort, artnet::OpDmx, portAddressOf(u),
                                       u.maxChannel + kArtDmxHeaderSize,
                                       PacketLog::SkipReason::DeviceOffline);
            continue;
        }
        const int length = packetDataLength(u, device, core.artnetChannelMode.load());
        const QByteArray packet = buildPacket(u, device, length, name);
        if (packet.isEmpty())
            continue; // a device type that sends nothing

        if (enabled && online && !testMode) {
            QMutexLocker lock(&core.udpSendMutex);
            if (core.artnetSocket) {
                const qint64 written = core.artnetSocket->writeDatagram(packet, u.target, kPort);
                if (journal)
                    journal->logSend(u.target, kPort, packet.constData(), int(packet.size()),
                                     written);
                if (written == -1)
                    qDebug() << "[RENDERER] UDP Gönderim Hatası:"
                             << core.artnetSocket->errorString() << "Hedef:" << u.target;
            } else if (journal) {
                journal->logSkip(u.target, kPort, packet.constData(), int(packet.size()),
                                 PacketLog::SkipReason::NoSocket);
            }
        } else if (journal) {
            const auto reason = !enabled ? PacketLog::SkipReason::OutputClosed
                                : testMode ? PacketLog::SkipReason::TestMode
                                           : PacketLog::SkipReason::DeviceOffline;
            journal->logSkip(u.target, kPort, packet.constData(), int(packet.size()), reason);
        }

        if (recording && !core.recordPerGroup.load() && m_recorder) {
            const int recordLength = packetDataLength(u, device, core.recordChannelMode.load());
            m_recorder->appendPacket(recordLength == length
                                         ? packet
                                         : buildPacket(u, device, recordLength, name));
        }
    }

    if (recording) {
        if (m_recorder)
            m_recorder->endFrame();
        const qint64 frames = core.recordedFrames.fetch_add(1) + 1;
        const qint64 target = core.recordTargetFrames.load();
        if (target > 0 && frames >= target)
            core.recording.store(false);
    }
}

} // namespace ilo
