/*
 * Turns a playlist's JSON document into blocks, a duration and group placements, and separately
 * tells whether a file on disk has new content. parseHpnFileForRenderer has the file checked by
 * playlistcheck and passes its root object to playlistData, which runs the block reader and
 * readHpnGroup over the elements. PlaylistFileStamp stands apart from that path: take() must have
 * run before changed() can report anything, and changed() moves the stamp forward as it compares.
 */
#include "scheduledplaylist.h"

#include "playlist/playlistcheck.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QtDebug>

namespace ilo::scheduling {

namespace {

constexpr double kDefaultFrameSize = 390.0;

double number(const QJsonObject &o, const char *key)
{
    // A missing or non-numeric value reads as 0, which readHpnGroup's size tests then treat as
    // "not given".
    return o.value(QLatin1String(key)).toDouble(0.0);
}

// The digest of the whole file; empty when it cannot be read.
QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

} // namespace

void PlaylistFileStamp::take(const QString &path)
{
    clear();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    m_path = path;
    m_modified = info.lastModified();
    m_size = info.size();
    m_digest = fileDigest(path);
}

bool PlaylistFileStamp::changed()
{
    if (m_path.isEmpty())
        return false;
    const QFileInfo info(m_path);
    // The digest is worked out only when the time or the size differs, so repeated calls stay
    // cheap.
    if (!info.exists() || (info.lastModified() == m_modified && info.size() == m_size))
        return false;
    const QByteArray digest = fileDigest(m_path);
    // Leaving before the stamp is updated means a file that is locked just now is looked at again
    // on the next call.
    if (digest.isEmpty())
        return false;
    // Stored even if the digest turns out equal, else a file that was only touched would be hashed
    // at every call.
    m_modified = info.lastModified();
    m_size = info.size();
    if (digest == m_digest)
        return false;
    // The new digest becomes the reference, so one change is reported once.
    m_digest = digest;
    return true;
}

HpnGroupData readHpnGroup(const QJsonObject &group)
{
    HpnGroupData entry;
    entry.groupName = group.value(QStringLiteral("groupName")).toString();
    if (!group.contains(QStringLiteral("previewGSI")))
        return entry;
    const QJsonObject gsi = group.value(QStringLiteral("previewGSI")).toObject();
    entry.rotation = number(gsi, "rotation");

    // The normalised placement the editor records is what its preview shows; the absolute values
    // over a 390 frame only match it for a single group filling the monitor.
    const QJsonObject norm = gsi.value(QStringLiteral("frameNorm")).toObject();
    const double nw = number(norm, "w");
    const double nh = number(norm, "h");
    if (nw > 0.0 && nh > 0.0) {
        entry.normSize = QRectF(0.0, 0.0, nw, nh);
        entry.normPos = QPointF(number(norm, "x"), number(norm, "y"));
        return entry;
    }

    double fw = number(gsi, "frameW");
    double fh = number(gsi, "frameH");
    if (fw < 1.0)
        fw = kDefaultFrameSize;
    if (fh < 1.0)
        fh = kDefaultFrameSize;
    // Only the position is taken relative to the frame's origin: absX 215, frameX 20 and frameW
    // 390 give (215 - 20) / 390 = 0.5.
    entry.normPos = QPointF((number(gsi, "absX") - number(gsi, "frameX")) / fw,
                            (number(gsi, "absY") - number(gsi, "frameY")) / fh);
    entry.normSize = QRectF(0.0, 0.0, number(gsi, "absW") / fw, number(gsi, "absH") / fh);
    return entry;
}

HpnPlaylistData playlistData(const QJsonObject &root, const BlockReader &readBlock)
{
    HpnPlaylistData result;
    // The duration is the latest end, not a sum: blocks ending at 4000 ms and 2500 ms give 4.0
    // seconds.
    double maxEnd = 0.0;
    const QJsonArray blocks = root.value(QStringLiteral("blocks")).toArray();
    for (const QJsonValue &value : blocks) {
        if (!readBlock)
            break; // without the editor's block reader no block can be built
        AnimationBlockParams block = readBlock(value.toObject());
        const double end = double(block.endTime().toTotalMilliseconds()) / 1000.0;
        if (end > maxEnd)
            maxEnd = end;
        result.blocks.append(block);
    }
    result.totalDurationSec = maxEnd;

    const QJsonArray groups = root.value(QStringLiteral("groups")).toArray();
    for (const QJsonValue &value : groups)
        result.groups.append(readHpnGroup(value.toObject()));
    result.valid = true;
    return result;
}

HpnPlaylistData parseHpnFileForRenderer(const QString &path, const BlockReader &readBlock)
{
    const playlistcheck::PlaylistRead read = playlistcheck::readPlaylist(path);
    if (!read.ok()) {
        qWarning().noquote() << "Playlist file could not be read:" << path << read.problem;
        return HpnPlaylistData();
    }
    return playlistData(read.root, readBlock);
}

} // namespace ilo::scheduling
