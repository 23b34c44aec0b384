#pragma once

// A playlist file read for scheduled playback: its blocks, its duration and where each playlist
// group's picture lies, as fractions of the editor's preview frame.

#include "engine/render/scheduledplaylistdata.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

namespace ilo::scheduling {

// The render thread's record of a parsed playlist (what the scheduling page hands over).
using HpnGroupData = ilo::HpnGroupData;
using HpnPlaylistData = ilo::HpnPlaylistData;

// Builds one block from one element of "blocks" (the playlist editor's block reader).
using BlockReader = std::function<AnimationBlockParams(const QJsonObject &block)>;

// The placement of one element of "groups": from "previewGSI"'s "frameNorm" when it has a positive
// width and height (what the editor shows), else from the absolute values over the frame
// ("frameX", "frameY", "frameW", "frameH"; a frame size below 1 counts as 390).
HpnGroupData readHpnGroup(const QJsonObject &group);

// What a playlist file held when the show took it: a file saved again with other bytes counts as
// changed, one written again as it was (or only touched) does not.
class PlaylistFileStamp
{
public:
    // Remembers the file at path as it is now; an empty path remembers nothing.
    void take(const QString &path);
    void clear() { *this = PlaylistFileStamp(); }
    // True once the remembered file holds other bytes than when it was taken. A file that is
    // gone or cannot be read counts as unchanged: the show keeps what it has.
    bool changed();

private:
    QString m_path;
    QDateTime m_modified;
    qint64 m_size = -1;
    QByteArray m_digest;
};

// The playlist of a document read as a playlist (playlistcheck::readPlaylist): every block through
// readBlock, the duration, the groups' placements. Valid.
HpnPlaylistData playlistData(const QJsonObject &root, const BlockReader &readBlock);

// Reads the playlist at path. A file that is no playlist (it cannot be read, is empty, is not
// JSON or holds values of the wrong kind: playlistcheck::readPlaylist) gives an invalid, empty
// result (logged), which the show meets with the live scenes.
HpnPlaylistData parseHpnFileForRenderer(const QString &path, const BlockReader &readBlock);

} // namespace ilo::scheduling
