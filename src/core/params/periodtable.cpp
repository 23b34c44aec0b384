/*
 * Reads a comma-separated table of animation periods into two maps, one by preset id and one by
 * name, and looks up a preset's period in them. Loading tries the paths in order and stops at the
 * first that opens. The lookup goes from the most specific entry to the most general. The caller
 * owns both maps and loads them first; with empty maps, any preset in the library gets the default
 * period.
 */
#include "periodtable.h"

#include "presets_convert.h"
#include "platform/ilolog.h"

#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

namespace ilo {

namespace {

void readPeriodLine(const QString &line, QMap<QUuid, int> &byId, QMap<QString, int> &byName)
{
    // The name may hold commas itself: "x,Fire, blue,240" gives the name "Fire, blue" and the
    // period 240. With a single comma both positions are equal and the line is skipped.
    const qsizetype first = line.indexOf(QLatin1Char(','));
    const qsizetype last = line.lastIndexOf(QLatin1Char(','));
    if (first < 0 || first == last)
        return;
    const QString idText = line.left(first).trimmed();
    const QString name = line.mid(first + 1, last - first - 1).trimmed();
    bool ok = false;
    const int period = line.mid(last + 1).trimmed().toInt(&ok, 10);
    if (!ok || period <= 0)
        return;
    // An id text that does not parse gives a null id, and the line then still counts by its name.
    // When an id or name occurs twice, the later line wins.
    const QUuid id(QLatin1Char('{') + idText + QLatin1Char('}'));
    if (!id.isNull())
        byId.insert(id, period);
    if (!name.isEmpty())
        byName.insert(name, period);
}

} // namespace

void readPeriodTable(QIODevice &device, QMap<QUuid, int> &byId, QMap<QString, int> &byName)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(device.readAll());
    bool headerSeen = false;
    for (const QStringView rawLine : QStringView(text).split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed().toString();
        if (line.isEmpty())
            continue;
        // The first non-empty line is dropped whatever it holds, so a table must not begin with
        // data.
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        readPeriodLine(line, byId, byName);
    }
}

QStringList periodTableSearchPaths(const QString &programFolder)
{
    return {programFolder + QStringLiteral("/manual_animation_periods.csv"),
            programFolder + QStringLiteral("/../../../manual_animation_periods.csv"),
            QStringLiteral(":/manual_animation_periods.csv")};
}

QString loadPeriodTable(const QStringList &paths, QMap<QUuid, int> &byId,
                        QMap<QString, int> &byName)
{
    byId.clear();
    byName.clear();
    for (const QString &path : paths) {
        QFile file(path);
        // Opening decides, not content: a file that opens but holds no valid line still ends the
        // search.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        readPeriodTable(file, byId, byName);
        qCDebug(lcCore) << "Animation periods loaded:" << byId.size() << "entries from" << path;
        return path;
    }
    qWarning() << "Animation period table (manual_animation_periods.csv) could not be loaded.";
    return QString();
}

int periodFramesForPreset(const QUuid &id, const QMap<QUuid, int> &byId,
                          const QMap<QString, int> &byName, const PresetLibrary &library)
{
    if (id.isNull())
        return 0;
    // The table is asked before the library, so an id listed there gets its period even when the
    // library does not hold it.
    const auto own = byId.constFind(id);
    if (own != byId.constEnd())
        return own.value();
    const auto it = library.find(id);
    if (it == library.end() || !it->second)
        return 0;
    const AnimationPreset &preset = *it->second;
    const QUuid representative = findRootIdByType(preset.type, &library);
    if (!representative.isNull()) {
        const auto typeEntry = byId.constFind(representative);
        if (typeEntry != byId.constEnd())
            return typeEntry.value();
    }
    const auto named = byName.constFind(preset.name);
    if (named != byName.constEnd())
        return named.value();
    return kDefaultPeriodFrames;
}

// Counts below 1 are taken as 1. For example, 600 frames and 2 periods give 1200 x 1000 / 60 =
// 20000 ms.
double periodTableFramesToMs(int frames, int periods)
{
    // In floating point: the product of two large counts must not overflow an int.
    return double(std::max(1, frames)) * double(std::max(1, periods)) * (1000.0 / 60.0);
}

} // namespace ilo
