#pragma once

// Which library presets' thumbnails in the editor are out of date: each thumbnail shown on a
// source tile (and on the blocks of its preset) was made from one state of the preset's settings.
// Once the preset holds other settings (edited on a scene side, read from its file again) its
// thumbnail is made anew; of the pictures asked for, only the newest one is shown, whatever order
// the thumbnail pool hands them back in.

#include <QHash>
#include <QUuid>

namespace ilo::sources {

class ThumbnailFollower
{
public:
    // The tile of `preset` shows a picture of the settings `version`.
    void shown(const QUuid &preset, quint64 version);
    // Whether the preset's shown picture is of other settings than `version` (false for a preset
    // not followed).
    bool outdated(const QUuid &preset, quint64 version) const;
    // A new picture of settings `version` is asked for; the number that names the request.
    quint64 requested(const QUuid &preset, quint64 version);
    // Whether the request is the newest one for the preset (its picture is to be shown).
    bool newest(const QUuid &preset, quint64 request) const;
    void forget(const QUuid &preset);

private:
    struct State {
        quint64 version = 0;
        quint64 request = 0;
    };
    QHash<QUuid, State> m_states;
    quint64 m_lastRequest = 0;
};

} // namespace ilo::sources
