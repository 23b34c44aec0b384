// What a pass hands to the recorder besides the sent packets: the per-group recording.

#include "framerendererthread.h"

#include "core/core.h"

#include <QMutexLocker>

void FrameRendererThread::mapAndRecordGroup(const ilo::Group &group, const QList<QColor> &colors,
                                            ilo::UniverseMap &map)
{
    // Callers that pass no white settings get those current at this call.
    mapAndRecordGroupFrom(group, colors, map, currentWhiteParams());
}

void FrameRendererThread::mapAndRecordGroup(const ilo::Group &group, const QByteArray &rgb,
                                            ilo::UniverseMap &map)
{
    mapAndRecordGroupFrom(group, rgb, map, currentWhiteParams());
}

void FrameRendererThread::mapAndRecordGroup(const ilo::Group &group, const QList<QColor> &colors,
                                            ilo::UniverseMap &map,
                                            const ilo::WhiteChannelParams &white)
{
    mapAndRecordGroupFrom(group, colors, map, white);
}

// Both colour forms run through this one body, so QColor lists and RGB bytes follow the same
// locking and recording rules.
template <typename Colours>
void FrameRendererThread::mapAndRecordGroupFrom(const ilo::Group &group, const Colours &colors,
                                                ilo::UniverseMap &map,
                                                const ilo::WhiteChannelParams &white)
{
    const auto resolve = [this](const QHostAddress &a) {
        return m_core->resolveBroadcastTarget(a);
    };
    ilo::IFrameRecorder *recorder = m_output.recorder();
    // Decided once, before the lock, so the mapping into groupMap and the later hand-over agree
    // even if recordPerGroup changes in between.
    const bool recordGroup =
        recorder && m_passRecording && m_core->recordPerGroup.load() && !group.isAllGroups;
    ilo::UniverseMap groupMap;
    {
        // The universe editors change Corvane addresses and targets under this lock.
        QMutexLocker lock(&m_core->parameterMutex);
        // The group is mapped twice under one lock: map goes on gathering for the caller, groupMap
        // starts empty and holds this group alone, and both see the same addresses.
        ilo::accumulateDmxData(group, colors, map, white, resolve);
        if (recordGroup)
            ilo::accumulateDmxData(group, colors, groupMap, white, resolve);
    }
    if (recordGroup) {
        // Runs after the lock is released, so the recorder's work does not hold up parameterMutex.
        recorder->recordGroup(group, groupMap);
        m_passGroupRecorded = true;
    }
}

// With recordPerGroup on, m_passRecording is not enough: a group must have been recorded in the
// pass as well.
bool FrameRendererThread::passRecordsFrame() const
{
    return m_passRecording && (!m_core->recordPerGroup.load() || m_passGroupRecorded);
}
