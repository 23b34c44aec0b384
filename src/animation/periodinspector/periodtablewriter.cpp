/*
 * Updates one row of the period table by reading the whole file into lines, replacing or appending
 * the record in memory, and handing the complete text to the file writer.
 */
#include "periodtablewriter.h"

#include "platform/safewrite.h"

#include <QFile>
#include <QTextStream>

namespace ilo {

QStringList upsertPeriodRecord(QStringList lines, const QString &id, const QString &record)
{
    if (lines.isEmpty())
        lines << QString::fromLatin1(kPeriodTableHeader);
    // The comma is part of the match, so an id that is merely the start of a longer one does not
    // hit that row.
    const QString prefix = id + QLatin1Char(',');
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(prefix)) {
            lines[i] = record;
            return lines;
        }
    }
    lines << record;
    return lines;
}

bool writePeriodRecord(const QString &path, const QString &id, const QString &record,
                       QString *reason)
{
    QStringList lines;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (reason)
                *reason = existing.errorString();
            return false;
        }
        QTextStream in(&existing);
        while (!in.atEnd())
            lines << in.readLine();
        // Checked before anything is written: a read that broke off midway would otherwise save a
        // shortened table.
        if (in.status() != QTextStream::Ok || existing.error() != QFileDevice::NoError) {
            if (reason)
                *reason = existing.errorString();
            return false;
        }
    }
    lines = upsertPeriodRecord(lines, id, record);

    QByteArray bytes;
    for (const QString &line : std::as_const(lines))
        bytes += line.toUtf8() + '\n';
    return writeFileSafely(path, bytes, reason);
}

} // namespace ilo
