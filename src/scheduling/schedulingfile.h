#pragma once

// The ".hpl" schedule file: one scheduling slot as a JSON document.

#include "core/model/scheduling.h"

#include <QJsonObject>
#include <QString>

namespace ilo::scheduling {

// The "schedule" object shared by the file and the project's stored slots.
QJsonObject scheduleToJson(const SchedulingSchedule &schedule);
// Every key missing from `object` takes its default; "activeDays" sets only the days it holds.
void readScheduleJson(SchedulingSchedule &schedule, const QJsonObject &object);

// The whole ".hpl" document of a slot (colours "#rrggbb", no playlist path).
QJsonObject slotToHplJson(const Scheduling_S &slot);
// Fills a slot from an ".hpl" document; `targetIndex` gives the default priority (index + 1).
// The playlist path is left as it was.
void readHplJson(Scheduling_S &slot, const QJsonObject &document, int targetIndex);

// Writes the slot to path beside it first (an existing file is replaced only once the new one is
// complete). False, with the system's reason, when it cannot be written.
bool saveHplFile(const QString &path, const Scheduling_S &slot, QString *reason = nullptr);
// Reads path into slot; false (slot unchanged, the reason given) when it cannot be read or is not
// a JSON object.
bool loadHplFile(const QString &path, Scheduling_S &slot, int targetIndex,
                 QString *reason = nullptr);

// The "Schedulings" folder of the project folder, created when missing; empty when no project is
// open ("" or "NaN"), the project folder no longer exists or the folder cannot be made.
QString ensureSchedulingsDir(const QString &projectFolder);

// A typed name with ".hpl" appended unless it already ends so (any case).
QString withHplSuffix(const QString &name);
// The file a name typed in the Save dialog stands for: its safe bare form with ".hpl", inside
// folder; empty when nothing usable remains.
QString hplPathForTypedName(const QString &folder, const QString &typedName);

} // namespace ilo::scheduling
