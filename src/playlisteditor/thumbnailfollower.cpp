/*
 * Remembers per preset the settings version of its picture and the number of its latest request,
 * so late pictures can be told from current ones.
 */
#include "thumbnailfollower.h"

namespace ilo::sources {

void ThumbnailFollower::shown(const QUuid &preset, quint64 version)
{
    m_states[preset].version = version;
}

bool ThumbnailFollower::outdated(const QUuid &preset, quint64 version) const
{
    const auto it = m_states.constFind(preset);
    return it != m_states.constEnd() && it->version != version;
}

quint64 ThumbnailFollower::requested(const QUuid &preset, quint64 version)
{
    State &state = m_states[preset];
    // Noted at the request already, so outdated stops reporting this version while the picture is
    // being made.
    state.version = version;
    // One counter serves all presets and starts at 1, so the 0 of a fresh state matches no
    // request.
    state.request = ++m_lastRequest;
    return state.request;
}

bool ThumbnailFollower::newest(const QUuid &preset, quint64 request) const
{
    const auto it = m_states.constFind(preset);
    return it != m_states.constEnd() && it->request == request;
}

void ThumbnailFollower::forget(const QUuid &preset)
{
    m_states.remove(preset);
}

} // namespace ilo::sources
