// The built-in simulation guides: which document serves a language, and the copy into a real
// temporary folder that is rewritten only when its bytes differ.

#include "simulation/realistic/simulationguide.h"

#include "filesizelimit.h"

#include <cerrno>
#include <cstring>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QDateTime modified(const QString &path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

const QDateTime kLongAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

bool makeOld(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(kLongAgo, QFileDevice::FileModificationTime);
}

} // namespace

class TestSimulationGuide : public QObject
{
    Q_OBJECT

private slots:
    void languagePicksTheDocument_data();
    void languagePicksTheDocument();
    void bothGuidesAreBuiltIn();
    void copyIsRewrittenOnlyWhenItsBytesDiffer();
    void aFolderInTheWayFails();
    void anUnwritableFolderKeepsTheOlderCopy();
};

void TestSimulationGuide::languagePicksTheDocument_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("turkish");
    QTest::newRow("tr") << QStringLiteral("tr") << true;
    QTest::newRow("en") << QStringLiteral("en") << false;
    QTest::newRow("es") << QStringLiteral("es") << false;
    QTest::newRow("de") << QStringLiteral("de") << false;
    QTest::newRow("ja") << QStringLiteral("ja") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSimulationGuide::languagePicksTheDocument()
{
    QFETCH(QString, code);
    QFETCH(bool, turkish);
    QCOMPARE(SimulationGuide::resourceFor(code),
             turkish ? QStringLiteral(":/docs/simulation_guide_tr.pdf")
                     : QStringLiteral(":/docs/simulation_guide_en.pdf"));
    QCOMPARE(SimulationGuide::fileNameFor(code),
             turkish ? QStringLiteral("Halvora ILO Simülasyon Kılavuzu.pdf")
                     : QStringLiteral("Halvora ILO Simulation Guide.pdf"));
}

void TestSimulationGuide::bothGuidesAreBuiltIn()
{
    const QByteArray english = readAll(QStringLiteral(":/docs/simulation_guide_en.pdf"));
    const QByteArray turkish = readAll(QStringLiteral(":/docs/simulation_guide_tr.pdf"));
    QVERIFY(english.startsWith("%PDF-"));
    QVERIFY(turkish.startsWith("%PDF-"));
    QVERIFY(english != turkish);
    QVERIFY(SimulationGuide::defaultFolder().endsWith(QStringLiteral("/docs")));
}

void TestSimulationGuide::copyIsRewrittenOnlyWhenItsBytesDiffer()
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("data/deeper/docs"));
    const QByteArray original = readAll(QStringLiteral(":/docs/simulation_guide_tr.pdf"));

    // The first copy creates the missing folders and the file.
    SimulationGuide::Copy copy = SimulationGuide::install(QStringLiteral("tr"), folder);
    QCOMPARE(copy.status, SimulationGuide::Copy::Written);
    QCOMPARE(copy.path, QDir(folder).filePath(QStringLiteral("Halvora ILO Simülasyon Kılavuzu.pdf")));
    QCOMPARE(readAll(copy.path), original);

    // An identical file is left alone: its modification time stays where the test put it.
    QVERIFY(makeOld(copy.path));
    copy = SimulationGuide::install(QStringLiteral("tr"), folder);
    QCOMPARE(copy.status, SimulationGuide::Copy::Unchanged);
    QCOMPARE(modified(copy.path), kLongAgo);

    // Same size, one byte different: rewritten.
    QByteArray changed = original;
    changed[changed.size() / 2] = char(changed.at(changed.size() / 2) ^ 0x5a);
    QVERIFY(writeAll(copy.path, changed));
    copy = SimulationGuide::install(QStringLiteral("tr"), folder);
    QCOMPARE(copy.status, SimulationGuide::Copy::Written);
    QCOMPARE(readAll(copy.path), original);

    // A shorter file: rewritten.
    QVERIFY(writeAll(copy.path, original.left(100)));
    copy = SimulationGuide::install(QStringLiteral("tr"), folder);
    QCOMPARE(copy.status, SimulationGuide::Copy::Written);
    QCOMPARE(readAll(copy.path), original);

    // The English guide lands beside it under its own name; the Turkish file is untouched.
    QVERIFY(makeOld(copy.path));
    const SimulationGuide::Copy english = SimulationGuide::install(QStringLiteral("de"), folder);
    QCOMPARE(english.status, SimulationGuide::Copy::Written);
    QCOMPARE(QFileInfo(english.path).fileName(), QStringLiteral("Halvora ILO Simulation Guide.pdf"));
    QCOMPARE(readAll(english.path), readAll(QStringLiteral(":/docs/simulation_guide_en.pdf")));
    QCOMPARE(modified(copy.path), kLongAgo);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
}

void TestSimulationGuide::aFolderInTheWayFails()
{
    QTemporaryDir temp;
    // A folder with the guide's name cannot be replaced and is not an older copy.
    QVERIFY(QDir(temp.path()).mkpath(QStringLiteral("Halvora ILO Simulation Guide.pdf")));
    SimulationGuide::Copy copy = SimulationGuide::install(QStringLiteral("en"), temp.path());
    QCOMPARE(copy.status, SimulationGuide::Copy::Failed);
    QCOMPARE(copy.path, temp.filePath(QStringLiteral("Halvora ILO Simulation Guide.pdf")));

    // A plain file where the folder should be: nothing can be created below it.
    QVERIFY(writeAll(temp.filePath(QStringLiteral("blocked")), "x"));
    copy = SimulationGuide::install(QStringLiteral("en"), temp.filePath(QStringLiteral("blocked/docs")));
    QCOMPARE(copy.status, SimulationGuide::Copy::Failed);
    QCOMPARE(readAll(temp.filePath(QStringLiteral("blocked"))), QByteArray("x"));
}

void TestSimulationGuide::anUnwritableFolderKeepsTheOlderCopy()
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("Halvora ILO Simulation Guide.pdf"));
    QVERIFY(writeAll(path, "an older guide"));
    SimulationGuide::Copy copy;
    {
        // The new copy cannot be written (files may not grow past 16 bytes), as root too.
        const testutil::FileSizeLimit limit(16);
        QVERIFY(limit.active());
        copy = SimulationGuide::install(QStringLiteral("en"), temp.path());
    }
    QCOMPARE(copy.status, SimulationGuide::Copy::OlderCopy);
    QCOMPARE(copy.path, path);
    QCOMPARE(copy.reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(readAll(path), QByteArray("an older guide"));
}

QTEST_GUILESS_MAIN(TestSimulationGuide)

#include "test_simulationguide.moc"
