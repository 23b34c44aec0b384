#pragma once

// Readers that share no code with the program, for the files it writes for other programs:
// Python's csv module in its strict mode (tests/common/readers/csv_strict.py), strict UTF-8 text
// lines (text_lines.py), a walk over the records of an .hpx recording (hpx_walk.py) and over the
// blocks of a pcapng file (pcapng_blocks.py). Each
// prints what it read as JSON, or fails with its reason.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace foreignreaders {

struct Reading
{
    bool ok = false;
    QString problem; // why the reader refused the file (or could not run)
    QJsonDocument json;
};

inline Reading runReader(const QString &script, const QStringList &arguments)
{
    Reading reading;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        reading.problem = QStringLiteral("python3 is missing: run scripts/setup-deps.sh");
        return reading;
    }
    QProcess process;
    process.start(python, QStringList{QStringLiteral(ILO_SOURCE_DIR "/tests/common/readers/")
                                      + script}
                              + arguments);
    if (!process.waitForFinished(120000)) {
        reading.problem = QStringLiteral("%1 did not finish").arg(script);
        return reading;
    }
    reading.problem = QString::fromUtf8(process.readAllStandardError()).trimmed();
    QJsonParseError error;
    reading.json = QJsonDocument::fromJson(process.readAllStandardOutput(), &error);
    reading.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
                 && error.error == QJsonParseError::NoError;
    return reading;
}

// The rows of a CSV file, header first, as Python's csv module reads them.
inline Reading readCsv(const QString &path)
{
    return runReader(QStringLiteral("csv_strict.py"), {path});
}

// The lines of a plain UTF-8 text file, each ended by a line feed.
inline Reading readTextLines(const QString &path)
{
    return runReader(QStringLiteral("text_lines.py"), {path});
}

// The blocks of a pcapng file, each {"type": n}; a statistics block (type 5) also with its
// "interface" and its options by name ("osdrop", "ifdrop", "comment", ...).
inline Reading readPcapngBlocks(const QString &path)
{
    return runReader(QStringLiteral("pcapng_blocks.py"), {path});
}

// The records of an .hpx file: "records" (kind, universe, length, time, size of each; with
// `withData` also "data", its DMX bytes in hexadecimal) and, with `gpsHeader`, "header"
// (frameBytes, frameCount, packetsPerFrame, sizes, fps).
inline Reading walkHpx(const QString &path, bool gpsHeader = false, bool withData = false)
{
    QStringList arguments{path};
    if (gpsHeader)
        arguments << QStringLiteral("--gps");
    if (withData)
        arguments << QStringLiteral("--data");
    return runReader(QStringLiteral("hpx_walk.py"), arguments);
}

} // namespace foreignreaders
