#include "periodtablewriter.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace ilo {

QStringList upsertPeriodRecord(QStringList lines, const QString &id, const QString &record)
{
    if (lines.isEmpty())
        lines << QString::fromLatin1(kPeriodTableHeader);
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

bool writePeriodRecord(const QString &path, const QString &id, const QString &record)
{
    QStringList lines;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QTextStream in(&existing);
        while (!in.atEnd())
            lines << in.readLine();
        if (in.status() != QTextStream::Ok || existing.error() != QFileDevice::NoError)
            return false;
    }
    lines = upsertPeriodRecord(lines, id, record);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const QString &line : std::as_const(lines))
        out << line << '\n';
    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ilo
