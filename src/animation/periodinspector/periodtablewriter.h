#pragma once

// Writing one record of the animation period table (manual_animation_periods.csv).

#include <QString>
#include <QStringList>

namespace ilo {

// The header line the inspector writes into a new table.
inline constexpr const char *kPeriodTableHeader = "AnimationID,AnimationName,Period";

// The table's lines with the record for `id` put in place: from the second line on, the first
// line that starts with id followed by "," is replaced by `record`; without one the record is
// appended. An empty list starts with the header line.
QStringList upsertPeriodRecord(QStringList lines, const QString &id, const QString &record);

// Reads the table at `path` (a missing file counts as empty), puts the record in place and
// writes every line back, each followed by a line end. The file is replaced only once the new
// contents are completely written. A table that exists but cannot be read is never replaced
// (that would lose every other row). On failure the file stays as it was and false is returned,
// with the system's reason in `reason` when given.
bool writePeriodRecord(const QString &path, const QString &id, const QString &record,
                       QString *reason = nullptr);

} // namespace ilo
