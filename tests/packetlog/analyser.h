#pragma once

// A packet analyser's reading of the pcapng files the packet log writes: tshark, which shares no
// code with the program.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace analyser {

// Runs a program and returns its standard output; empty when it cannot run or fails.
inline QString run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One line per packet, the fields joined by '|' ("" for a field the packet does not have).
inline QStringList fields(const QString &file, const QStringList &names)
{
    QStringList args{QStringLiteral("-r"), file, QStringLiteral("-T"), QStringLiteral("fields"),
                     QStringLiteral("-E"), QStringLiteral("separator=|")};
    for (const QString &name : names)
        args << QStringLiteral("-e") << name;
    const QString out = run(QStringLiteral("tshark"), args).trimmed();
    return out.isEmpty() ? QStringList() : out.split(u'\n');
}

// The packets of a pcapng file that the analyser finds malformed or in error; empty when every
// packet reads clean.
inline QString complaints(const QString &file)
{
    return run(QStringLiteral("tshark"),
               {QStringLiteral("-r"), file, QStringLiteral("-o"),
                QStringLiteral("ip.check_checksum:TRUE"), QStringLiteral("-Y"),
                QStringLiteral("_ws.malformed || _ws.expert.severity >= error || "
                               "ip.checksum.status == 0")})
        .trimmed();
}

} // namespace analyser
