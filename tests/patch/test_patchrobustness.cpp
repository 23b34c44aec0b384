// Damaged documents of every kind must read without crashing: each value of a real patch is
// replaced in turn by values of every other JSON type, and a real file is cut at every length.

#include "patchbuilder.h"

#include "patch/legacypatchconverter.h"
#include "patch/patchcodec.h"
#include "patch/patchfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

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

int readEverything(const QJsonObject &document)
{
    QJsonObject current = document;
    if (LegacyPatchConverter::isLegacyPatch(document)) {
        LegacyPatchConverter::Report report;
        current = LegacyPatchConverter::upgradePatchJson(document, &report);
        if (!report.ok)
            return 0;
    }
    const PatchDocument read = patchcodec::readDocument(current);
    patchcodec::writeDocument(read, true);
    return int(read.groups.size());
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
        int documents = 0;
        forEachMutation(document, [&](const QJsonValue &mutated) {
            ++documents;
            readEverything(mutated.toObject());
        });
        QVERIFY(documents > 100);
    }

    void everyTruncation()
    {
        QFile file(QStringLiteral(ILO_TEST_SOURCE_DIR "/corpus/legacy/per_fixture_outputs.hpatch"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (int length = 0; length < text.size(); ++length) {
            const PatchFileResult result = parsePatchText(text.left(length));
            if (result.ok())
                readEverything(result.document);
            else
                QVERIFY(!result.error.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(PatchRobustnessTest)
#include "test_patchrobustness.moc"
