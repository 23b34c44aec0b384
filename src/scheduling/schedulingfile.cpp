/*
 * Converts a scheduling slot to and from JSON and looks after the folder and file names it is
 * stored under. Saving builds the whole document in memory through slotToHplJson and
 * scheduleToJson before writeFileSafely gets the bytes; loading goes through readJsonObjectFile,
 * and readHplJson fills the slot only after that has succeeded. The writing and reading functions
 * each spell out the same keys, so a key changed in one has to be changed in the other.
 */
#include "schedulingfile.h"

#include "core/util/jsonfile.h"
#include "core/util/safefilename.h"
#include "platform/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

namespace ilo::scheduling {

namespace {

// These two formats are the stored form. dateText and timeText lay out the same characters by hand
// and readScheduleJson parses with the formats, so all of them must change together.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// The value under `key`, or under `older` when the object lacks `key`.
QJsonValue valueOrOlder(const QJsonObject &o, const QString &key, const QString &older)
{
    // Presence decides, not the kind of value: a `key` that holds null still wins over `older`.
    return o.contains(key) ? o.value(key) : o.value(older);
}

QColor colorFromValue(const QJsonValue &value)
{
    // Anything but a text, a missing key included, gives an invalid colour.
    return value.isString() ? QColor::fromString(value.toString()) : QColor();
}

// Writes value as `digits` decimal digits (with leading zeros) at out.
void putDigits(QChar *out, int value, int digits)
{
    // Works from the last digit back: 7 with two digits puts '7' at out[1], then 0 % 10 puts '0'
    // at out[0]. The value must not be negative, and higher digits that do not fit are dropped.
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = QChar(u'0' + value % 10);
        value /= 10;
    }
}

// What kDateFormat and kTimeFormat write, written directly: a project holds 150 schedules and
// its state is written out at every save and every check for unsaved changes, where working
// through a format text for each date costs more than all the rest. Years that do not have four
// digits keep the format.
QString dateText(const QDate &d)
{
    if (d.year() < 1000 || d.year() > 9999)
        return d.toString(kDateFormat);
    // The text starts uninitialised, so each of its ten characters has to be set below: digits at
    // 0-3, 5-6 and 8-9, dashes at 4 and 7.
    QString text(10, Qt::Uninitialized);
    QChar *out = text.data();
    putDigits(out, d.year(), 4);
    out[4] = u'-';
    putDigits(out + 5, d.month(), 2);
    out[7] = u'-';
    putDigits(out + 8, d.day(), 2);
    return text;
}

QString timeText(const QTime &t)
{
    // As in dateText, all eight characters must be filled. Milliseconds are not kept: 08:05:09.700
    // is written as 08:05:09.
    QString text(8, Qt::Uninitialized);
    QChar *out = text.data();
    putDigits(out, t.hour(), 2);
    out[2] = u':';
    putDigits(out + 3, t.minute(), 2);
    out[5] = u':';
    putDigits(out + 6, t.second(), 2);
    return text;
}

} // namespace

QJsonObject scheduleToJson(const SchedulingSchedule &s)
{
    QJsonArray days;
    // The days are written in array order, with Monday at index 0, since the schedule rule looks a
    // day up as dayOfWeek() - 1.
    for (bool day : s.activeDays)
        days.append(day);
    // An invalid date or time becomes an empty text, which parses back as invalid. The test also
    // keeps the parts of an invalid value, such as hour -1, away from putDigits.
    const auto date = [](const QDate &d) { return d.isValid() ? dateText(d) : QString(); };
    const auto time = [](const QTime &t) { return t.isValid() ? timeText(t) : QString(); };
    return QJsonObject{{QStringLiteral("playForever"), s.playForever},
                       {QStringLiteral("startDate"), date(s.startDate)},
                       {QStringLiteral("startSolstice"), int(s.startSolstice)},
                       {QStringLiteral("startOffsetMinutes"), s.startOffsetMinutes},
                       {QStringLiteral("manualStartTime"), time(s.manualStartTime)},
                       {QStringLiteral("endDate"), date(s.endDate)},
                       {QStringLiteral("endSolstice"), int(s.endSolstice)},
                       {QStringLiteral("endOffsetMinutes"), s.endOffsetMinutes},
                       {QStringLiteral("manualEndTime"), time(s.manualEndTime)},
                       {QStringLiteral("country"), s.country},
                       {QStringLiteral("state"), s.state},
                       {QStringLiteral("city"), s.city},
                       {QStringLiteral("latitude"), s.latitude},
                       {QStringLiteral("longitude"), s.longitude},
                       {QStringLiteral("timeZoneId"), QString::fromUtf8(s.timeZoneId)},
                       {QStringLiteral("activeDays"), days}};
}

void readScheduleJson(SchedulingSchedule &s, const QJsonObject &o)
{
    const auto date = [&o](const char *key) {
        return QDate::fromString(o.value(QLatin1String(key)).toString(), kDateFormat);
    };
    const auto time = [&o](const char *key) {
        return QTime::fromString(o.value(QLatin1String(key)).toString(), kTimeFormat);
    };
    const auto solstice = [&o](const char *key) {
        const int value = o.value(QLatin1String(key)).toInt(0);
        // Only 0 to 2 are cast to the enumeration; a stored 7 or -1 becomes 0.
        return SchedulingSchedule::SolsticeType(value >= 0 && value <= 2 ? value : 0);
    };
    s.playForever = o.value(QStringLiteral("playForever")).toBool(false);
    s.startDate = date("startDate");
    s.startSolstice = solstice("startSolstice");
    s.startOffsetMinutes = o.value(QStringLiteral("startOffsetMinutes")).toInt(0);
    s.manualStartTime = time("manualStartTime");
    s.endDate = date("endDate");
    s.endSolstice = solstice("endSolstice");
    s.endOffsetMinutes = o.value(QStringLiteral("endOffsetMinutes")).toInt(0);
    s.manualEndTime = time("manualEndTime");
    s.country = o.value(QStringLiteral("country")).toString();
    s.state = o.value(QStringLiteral("state")).toString();
    s.city = o.value(QStringLiteral("city")).toString();
    s.latitude = o.value(QStringLiteral("latitude")).toDouble(0.0);
    s.longitude = o.value(QStringLiteral("longitude")).toDouble(0.0);
    // A zone belongs to the city it came with: a slot with no city keeps none (earlier versions
    // stored "Europe/Istanbul" there, which nothing on the computer's clock used).
    s.timeZoneId = s.city.isEmpty()
                       ? QByteArray()
                       : o.value(QStringLiteral("timeZoneId")).toString().toUtf8();
    const QJsonArray days = o.value(QStringLiteral("activeDays")).toArray();
    // Reads at most seven entries, however long the list is. With a list of five, indexes 5 and 6
    // keep what the slot held before.
    for (int i = 0; i < 7 && i < days.size(); ++i)
        s.activeDays[size_t(i)] = days.at(i).toBool(false);
}

QJsonObject slotToHplJson(const Scheduling_S &slot)
{
    // HexRgb leaves out the alpha channel, so a partly transparent colour comes back opaque when
    // the document is read.
    return QJsonObject{{QStringLiteral("fileFormatVersion"), QStringLiteral("1.0")},
                       {QStringLiteral("schedulingName"), slot.name},
                       {QStringLiteral("priority"), slot.priority},
                       {QStringLiteral("schedulingBlockColor"), slot.blockColor.name(QColor::HexRgb)},
                       {QStringLiteral("schedulingColor"), slot.color.name(QColor::HexRgb)},
                       {QStringLiteral("targetGroupIndex"), slot.targetGroupIndex},
                       {QStringLiteral("schedulingActiveState"), slot.active},
                       {QStringLiteral("schedule"), scheduleToJson(slot.schedule)}};
}

void readHplJson(Scheduling_S &slot, const QJsonObject &o, int targetIndex)
{
    // Name, block colour and active state may also stand under an older key beginning with
    // "playlist". slotToHplJson writes just the newer keys, so a document read this way has them
    // once it is saved again.
    const QJsonValue name =
        valueOrOlder(o, QStringLiteral("schedulingName"), QStringLiteral("playlistName"));
    // An empty text is still a string and is kept as the name; the fallback is for a missing or
    // non-text value.
    slot.name = name.isString() ? name.toString() : QStringLiteral("New Scheduling");
    slot.priority = o.value(QStringLiteral("priority")).toInt(targetIndex + 1);
    slot.blockColor = colorFromValue(
        valueOrOlder(o, QStringLiteral("schedulingBlockColor"), QStringLiteral("playlistColor")));
    slot.color = colorFromValue(o.value(QStringLiteral("schedulingColor")));
    slot.targetGroupIndex = o.value(QStringLiteral("targetGroupIndex")).toInt(0);
    slot.active = valueOrOlder(o, QStringLiteral("schedulingActiveState"),
                               QStringLiteral("playlistActiveState"))
                      .toBool(false);
    // Without a "schedule" object this passes an empty one, which resets the slot's schedule to
    // the defaults but leaves its active days alone.
    readScheduleJson(slot.schedule, o.value(QStringLiteral("schedule")).toObject());
}

bool saveHplFile(const QString &path, const Scheduling_S &slot, QString *reason)
{
    const QByteArray bytes = QJsonDocument(slotToHplJson(slot)).toJson(QJsonDocument::Indented);
    // The reason is collected locally because it is logged even when the caller passes no pointer
    // for it.
    QString why;
    if (!writeFileSafely(path, bytes, &why)) {
        qWarning() << "Could not write the scheduling file:" << path << why;
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

bool loadHplFile(const QString &path, Scheduling_S &slot, int targetIndex, QString *reason)
{
    const JsonFileRead read = readJsonObjectFile(path);
    if (!read.ok) {
        qWarning() << "Could not read the scheduling file:" << path << read.reason;
        if (reason)
            *reason = read.reason;
        return false;
    }
    readHplJson(slot, read.object, targetIndex);
    return true;
}

QString ensureSchedulingsDir(const QString &projectFolder)
{
    if (projectFolder.isEmpty() || projectFolder == QLatin1String("NaN"))
        return {};
    // mkpath also succeeds when the folder already exists, so calling this again does no harm. It
    // would create missing parents too, which is why the project folder itself is tested first.
    const QString folder = projectFolder + QStringLiteral("/Schedulings");
    // A project folder that went away is not made again behind the user's back.
    if (!QFileInfo(projectFolder).isDir() || !QDir(projectFolder).mkpath(QStringLiteral("Schedulings")))
        return {};
    return folder;
}

QString withHplSuffix(const QString &name)
{
    if (name.endsWith(QLatin1String(".hpl"), Qt::CaseInsensitive))
        return name;
    return name + QStringLiteral(".hpl");
}

QString hplPathForTypedName(const QString &folder, const QString &typedName)
{
    const QString trimmed = typedName.trimmed();
    if (trimmed.isEmpty() || folder.isEmpty())
        return {};
    const QString bare = safeBareFileName(trimmed);
    // A bare ".hpl" already ends in the suffix, so withHplSuffix would leave it unchanged and the
    // file would have no name before the dot.
    if (bare.isEmpty() || bare.compare(QLatin1String(".hpl"), Qt::CaseInsensitive) == 0)
        return {};
    return safePathInFolder(folder, withHplSuffix(bare));
}

} // namespace ilo::scheduling
