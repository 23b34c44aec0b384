/*
 * Checks how patch files are saved, read and refused. Writing tests use a temporary folder and
 * compare whole files or the reported error, while most refusals hand text straight to
 * parsePatchText without touching the disk. Both readers accept a PatchFileLimits, which lets the
 * tests reach a limit with little data. A refused text must give an error that names the cause and
 * an empty document.
 */
#include "patchbuilder.h"
#include "testutil.h"

#include "patch/patchcodec.h"
#include "patch/patchfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>

using namespace ilo;

namespace {

// Builds a patch with one fixture holding count empty LEDs; a count of 2 gives {},{} in the
// innermost list. Each entry takes at most three bytes with its comma, hence the reserved size.
QByteArray hugeLedArray(int count)
{
    QByteArray leds;
    leds.reserve(count * 3);
    for (int i = 0; i < count; ++i)
        leds += i ? ",{}" : "{}";
    return R"({"corePatchData":[{"corvanes":[{"fixtures":[{"leds":[)" + leds + "]}]}]}]}";
}

// A short write counts as failure too. The file is closed when the function returns, so the bytes
// are on disk before the caller reads them.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class PatchFileTest : public QObject
{
    Q_OBJECT

private slots:
    void saveTwiceGivesIdenticalFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QJsonObject document = patchcodec::writeDocument(patchtest::makeDocument(), true);
        QString error;
        QVERIFY2(writePatchFile(dir.filePath("a.hpatch"), document, QJsonDocument::Indented, &error),
                 qPrintable(error));
        const PatchFileResult read = readPatchFile(dir.filePath("a.hpatch"));
        QVERIFY2(read.ok(), qPrintable(read.error));
        // Goes through PatchDocument and not just the parsed JSON, so the comparison covers the
        // codec as well as the file layer.
        const QJsonObject again = patchcodec::writeDocument(patchcodec::readDocument(read.document), true);
        QVERIFY(writePatchFile(dir.filePath("b.hpatch"), again, QJsonDocument::Indented, &error));
        QFile a(dir.filePath("a.hpatch"));
        QFile b(dir.filePath("b.hpatch"));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        ILO_COMPARE_BYTES(b.readAll(), a.readAll());
    }

    void failedWriteKeepsThePreviousFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString error;
        // The folders on the way do not exist and must not be created by the save, so the system
        // reports ENOENT.
        QVERIFY(!writePatchFile(dir.filePath("missing/folder/x.hpatch"), QJsonObject(),
                                QJsonDocument::Indented, &error));
        // The system's reason; the window that saved names the file around it.
        QCOMPARE(error, QString::fromLocal8Bit(strerror(ENOENT)));
        // A folder standing where the file should go cannot be replaced by a file.
        QVERIFY(QDir(dir.path()).mkdir("taken.hpatch"));
        QVERIFY(!writePatchFile(dir.filePath("taken.hpatch"), QJsonObject(), QJsonDocument::Indented,
                                &error));
        QVERIFY(QFileInfo(dir.filePath("taken.hpatch")).isDir());
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("errorPart");
        const QByteArray full = patchcodec::toIndentedText(
            patchcodec::writeDocument(patchtest::makeDocument(), true));
        // Half of a valid text breaks off inside the object, as a file cut short would.
        QTest::newRow("truncated") << full.left(full.size() / 2) << "not valid JSON";
        QTest::newRow("empty") << QByteArray() << "not valid JSON";
        QTest::newRow("array at top") << QByteArray("[1,2]") << "not a JSON object";
        // QJsonDocument takes only an object or an array at the top, so a bare number already
        // fails in the parser. An array parses and is refused by a later check, hence the
        // different message.
        QTest::newRow("number at top") << QByteArray("42") << "not valid JSON";
        QTest::newRow("groups not a list") << QByteArray(R"({"corePatchData":"x"})")
                                           << "corePatchData";
        QTest::newRow("huge LED list") << hugeLedArray(65537) << "\"leds\" holds 65537 entries";
        // A hundred times "1," plus the last 1 makes 101 entries, the number the message has to
        // give.
        QTest::newRow("huge address list")
            << QByteArray(R"({"corePatchData":[{"corvanes":[{"targetIP":[)")
                   + QByteArray("1,").repeated(100) + "1]}]}]}"
            << "\"targetIP\" holds 101";
        // Well-formed JSON with 100 objects inside one another, refused for its depth alone.
        QTest::newRow("deep nesting") << QByteArray("{\"a\":").repeated(100) + "1"
                                             + QByteArray("}").repeated(100)
                                      << "nested too deeply";
    }
    void malformed()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, errorPart);
        const PatchFileResult result = parsePatchText(text);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(errorPart), qPrintable(result.error));
        QVERIFY(result.document.isEmpty());
    }

    // The list has 501 entries and is accepted, while 101 are too many for targetIP. Length limits
    // thus depend on the key, and a key this program does not know is let through.
    void unknownListsOfNewerFilesAreAccepted()
    {
        const QByteArray text = R"({"fileFormatVersion":"2.2","futureList":[)"
                                + QByteArray("1,").repeated(500) + R"(1],"corePatchData":[]})";
        const PatchFileResult result = parsePatchText(text);
        QVERIFY2(result.ok(), qPrintable(result.error));
    }

    void totalEntriesAreBounded()
    {
        PatchFileLimits limits;
        limits.maxTotalEntries = 10;
        const PatchFileResult result = parsePatchText(hugeLedArray(11), limits);
        QVERIFY2(result.error.contains("more than 10"), qPrintable(result.error));
        // Ten LEDs pass with a limit of ten although the three lists around them hold an entry
        // each. Those do not use up the total, or it would come to 13.
        QVERIFY(parsePatchText(hugeLedArray(10), limits).ok());
    }

    void fileProblemsAreReported()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const PatchFileResult missing = readPatchFile(dir.filePath("none.hpatch"));
        QVERIFY2(missing.error.contains("could not be opened"), qPrintable(missing.error));
        // 2000 spaces are no valid JSON either, so getting "too large" shows that the size is
        // checked before the content is parsed.
        QVERIFY(writeBytes(dir.filePath("big.hpatch"), QByteArray(2000, ' ')));
        PatchFileLimits limits;
        limits.maxFileBytes = 1000;
        const PatchFileResult big = readPatchFile(dir.filePath("big.hpatch"), limits);
        QVERIFY2(big.error.contains("too large"), qPrintable(big.error));
    }
};

// Runs without a GUI application object; the moc file has to follow the class it belongs to.
QTEST_GUILESS_MAIN(PatchFileTest)
#include "test_patchfile.moc"
