/*
 * Runs sample patch files from disk through reading, conversion, decoding and writing. Current and
 * legacy files must load, with legacy ones upgraded first, and what is written from them must read
 * back to the same bytes; malformed files must be refused. The files of a folder become table rows
 * when the test runs, so a new .hpatch file is picked up without a code change. Two further tests
 * open a named file of the current folder and check its exact content.
 */
#include "testutil.h"

#include "patch/legacypatchconverter.h"
#include "patch/patchcodec.h"
#include "patch/patchfile.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonObject>

using namespace ilo;

namespace {

// ILO_TEST_SOURCE_DIR has to be a string literal set by the build, since it is joined to
// "/corpus/" at compile time.
QString corpusDir(const char *kind)
{
    return QStringLiteral(ILO_TEST_SOURCE_DIR "/corpus/") + QLatin1String(kind);
}

// Adds a row for each patch file of a folder, in name order. The caller must have added the path
// and kind columns first, in that order.
void addFiles(const char *kind)
{
    const QDir dir(corpusDir(kind));
    const QStringList files = dir.entryList({QStringLiteral("*.hpatch")}, QDir::Files, QDir::Name);
    // Without this check a missing or misnamed folder would give no rows and go unnoticed.
    QVERIFY2(!files.isEmpty(), kind);
    for (const QString &file : files)
        QTest::newRow(qPrintable(QLatin1String(kind) + QLatin1Char('/') + file))
            << dir.filePath(file) << QByteArray(kind);
}

// Checks the three indices from the outside in, since each list can be reached only through a
// valid entry of the one before. Negative indices and a null corvane count as naming nothing.
bool namesExistingFixture(const PatchDocument &document, const PatchCanvasItem &item)
{
    if (item.grpIndex < 0 || item.grpIndex >= document.groups.size())
        return false;
    const auto &corvanes = document.groups[item.grpIndex].corvanes;
    if (item.corvIndex < 0 || item.corvIndex >= int(corvanes.size()) || !corvanes[item.corvIndex])
        return false;
    const auto &fixtures = corvanes[item.corvIndex]->fixtures;
    return item.fixIndex >= 0 && item.fixIndex < int(fixtures.size());
}

} // namespace

class PatchCorpusTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsEveryPatch_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("kind");
        addFiles("current");
        addFiles("legacy");
    }
    void loadsEveryPatch()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, kind);
        const PatchFileResult file = readPatchFile(path);
        QVERIFY2(file.ok(), qPrintable(file.error));
        QJsonObject json = file.document;
        // The folder tells what a file should be, so this catches both a legacy file that goes
        // undetected and a current one taken for legacy.
        QCOMPARE(LegacyPatchConverter::isLegacyPatch(json), kind == "legacy");
        if (kind == "legacy") {
            LegacyPatchConverter::Report report;
            json = LegacyPatchConverter::upgradePatchJson(json, &report);
            QVERIFY(report.ok);
            QVERIFY(report.ledsConserved());
            QCOMPARE(report.groupsAfter, report.groupsBefore);
            // The upgraded JSON must not look like a legacy patch any more, or it would be
            // converted again on the next load.
            QVERIFY(!LegacyPatchConverter::isLegacyPatch(json));
            QCOMPARE(json.value("fileFormatVersion").toString(), QStringLiteral("2.1"));
        }

        const PatchDocument document = patchcodec::readDocument(json);
        // The conversion may rearrange corvanes and fixtures, so each canvas item is checked to
        // still point at something that exists.
        if (kind == "legacy") {
            for (const PatchCanvasItem &item : document.ledItems)
                QVERIFY(namesExistingFixture(document, item));
        }
        for (const PatchOverlayItem &overlay : document.overlayItems) {
            QVERIFY(!overlay.imageFileName.contains(QLatin1Char('/')));
            QVERIFY(overlay.imageFileName != QLatin1String(".."));
        }

        // Whatever the file held, what this program writes reads back to the same bytes.
        const QByteArray written = patchcodec::toIndentedText(patchcodec::writeDocument(document, true));
        const PatchFileResult reread = parsePatchText(written);
        QVERIFY2(reread.ok(), qPrintable(reread.error));
        const QByteArray rewritten = patchcodec::toIndentedText(
            patchcodec::writeDocument(patchcodec::readDocument(reread.document), true));
        ILO_COMPARE_BYTES(rewritten, written);
    }

    void mirroredImagesReadBack()
    {
        const PatchFileResult file =
            readPatchFile(corpusDir("current") + QStringLiteral("/mirrored_images.hpatch"));
        QVERIFY2(file.ok(), qPrintable(file.error));
        const PatchDocument document = patchcodec::readDocument(file.document);
        QCOMPARE(document.overlayItems.size(), 4);
        const QList<QPair<bool, bool>> expected{{true, false}, {false, true}, {true, true},
                                                {false, false}};
        // The size check above has ended the test unless there are four overlays, so these indices
        // are valid. The pairs are left-right and top-bottom, in file order.
        for (int i = 0; i < expected.size(); ++i) {
            const ImageMirror &mirror = document.overlayItems.at(i).mirror;
            QCOMPARE(mirror.leftRight, expected.at(i).first);
            QCOMPARE(mirror.topBottom, expected.at(i).second);
        }
        QCOMPARE(document.overlayItems.at(1).rotationAngle, 30.0);
    }

    void refusesEveryMalformedFile_data()
    {
        QTest::addColumn<QString>("path");
        // Not fetched by the test, but addFiles fills this column in each row, so it has to exist.
        QTest::addColumn<QByteArray>("kind");
        addFiles("malformed");
    }
    void refusesEveryMalformedFile()
    {
        QFETCH(QString, path);
        const PatchFileResult file = readPatchFile(path);
        QVERIFY(!file.ok());
        QVERIFY(file.document.isEmpty());
        qDebug().noquote() << QFileInfo(path).fileName() << "->" << file.error;
    }

    // Stricter than the round trip above: the stored bytes themselves must come out again. Any
    // change to the written form, even to spacing or a default, shows up here.
    void filesWrittenByThisProgramAreStable()
    {
        const QString path = corpusDir("current") + QStringLiteral("/built_in_code.hpatch");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        const PatchFileResult read = parsePatchText(stored);
        QVERIFY(read.ok());
        ILO_COMPARE_BYTES(patchcodec::toIndentedText(
                              patchcodec::writeDocument(patchcodec::readDocument(read.document), true)),
                          stored);
    }
};

// The test needs no window system, so it runs without a GUI application object.
QTEST_GUILESS_MAIN(PatchCorpusTest)
#include "test_patchcorpus.moc"
