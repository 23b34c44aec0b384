// Damaged documents of every kind must read without crashing: each value of a real patch is
// replaced in turn by values of every other JSON type, and a real file is cut at every length.

#include "patchbuilder.h"

#include "patch/legacypatchconverter.h"
#include "patch/patchcodec.h"
#include "patch/patchfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QIODevice>
#include <QJsonObject>
#include <QJsonValue>

#include <functional>

using namespace ilo;

namespace {

const QList<QJsonValue> kReplacements = {
    QJsonValue(), QJsonValue(QStringLiteral("x")), QJsonValue(-1.5), QJsonValue(1e300),
    QJsonValue(QJsonArray()), QJsonValue(QJsonObject()), QJsonValue(true), QJsonValue(-1),
};

// Calls visit with a copy of root in which the value at one position was replaced, for every
// position of the tree.
void forEachMutation(const QJsonValue &root, const std::function<void(const QJsonValue &)> &visit)
{
    for (const QJsonValue &replacement : kReplacements)
        visit(replacement);
    if (root.isObject()) {
        const QJsonObject object = root.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            forEachMutation(it.value(), [&](const QJsonValue &mutated) {
                QJsonObject copy = object;
                copy.insert(it.key(), mutated);
                visit(copy);
            });
        }
    } else if (root.isArray()) {
        const QJsonArray array = root.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            forEachMutation(array.at(i), [&](const QJsonValue &mutated) {
                QJsonArray copy = array;
                copy.replace(i, mutated);
                visit(copy);
            });
        }
    }
}

// Reads the document as opening a file does and returns what a save then writes; empty when the
// older-layout conversion refused it.
QByteArray readEverything(const QJsonObject &document)
{
    QJsonObject current = document;
    if (LegacyPatchConverter::isLegacyPatch(document)) {
        LegacyPatchConverter::Report report;
        current = LegacyPatchConverter::upgradePatchJson(document, &report);
        if (!report.ok)
            return {};
    }
    return patchcodec::toIndentedText(
        patchcodec::writeDocument(patchcodec::readDocument(current), true));
}

// The first line where two texts differ, as "line: a | b".
QByteArray firstDifference(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = la.value(i), y = lb.value(i);
        if (x != y)
            return QByteArray::number(i + 1) + ": " + x.trimmed() + " | " + y.trimmed();
    }
    return {};
}

// What a save writes after the written text is opened again.
QByteArray rewritten(const QByteArray &written)
{
    const PatchFileResult reread = parsePatchText(written);
    if (!reread.ok())
        return QByteArrayLiteral("not readable: ") + reread.error.toUtf8();
    return readEverything(reread.document);
}

QJsonObject corpusFile(const char *name)
{
    QFile file(QStringLiteral(ILO_TEST_SOURCE_DIR "/corpus/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing corpus file %s", name);
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class PatchRobustnessTest : public QObject
{
    Q_OBJECT

private slots:
    void everyValueOfEveryType_data()
    {
        QTest::addColumn<QJsonObject>("document");
        QJsonObject current = patchcodec::writeDocument(patchtest::makeDocument(), true);
        QTest::newRow("current") << current;
        QTest::newRow("older layout") << corpusFile("legacy/per_fixture_outputs.hpatch");
        QTest::newRow("mixed layouts") << corpusFile("legacy/mixed_layouts.hpatch");
    }
    void everyValueOfEveryType()
    {
        QFETCH(QJsonObject, document);
        // Whatever was damaged, what a save writes reads back to the same bytes (saving twice
        // never changes the file), so a damaged value cannot survive one save and not the next.
        int unstable = 0;
        QByteArray firstUnstable;
        forEachMutation(document, [&](const QJsonValue &mutated) {
            const QByteArray written = readEverything(mutated.toObject());
            const QByteArray again = written.isEmpty() ? written : rewritten(written);
            if (again == written)
                return;
            if (unstable++ == 0)
                firstUnstable = QJsonDocument(mutated.toObject()).toJson(QJsonDocument::Compact)
                    + "\nfirst difference: " + firstDifference(written, again);
        });
        QVERIFY2(unstable == 0, firstUnstable.left(2000).constData());
    }

    void everyTruncation()
    {
        QFile file(QStringLiteral(ILO_TEST_SOURCE_DIR "/corpus/legacy/per_fixture_outputs.hpatch"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(parsePatchText(text).ok());
        for (int length = 0; length < text.size(); ++length) {
            const PatchFileResult result = parsePatchText(text.left(length));
            if (result.ok()) {
                // Only a cut in the trailing white space leaves a whole document.
                QVERIFY2(text.mid(length).trimmed().isEmpty(), qPrintable(QString::number(length)));
                QVERIFY(!readEverything(result.document).isEmpty());
            } else {
                QVERIFY(result.document.isEmpty()); // nothing half read is handed on
            }
        }
    }
};

QTEST_GUILESS_MAIN(PatchRobustnessTest)
#include "test_patchrobustness.moc"
