// Reading a playlist file for scheduled playback: duration, blocks in file order and the group
// placements, on real files.

#include "scheduling/scheduledplaylist.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QIODevice>
#include <QJsonObject>
#include <QRegularExpression>

using ilo::AnimationBlockParams;
using ilo::TimeCode;
using namespace ilo::scheduling;

namespace {

// Stands in for the editor's block reader: start and duration from "time", the name kept.
AnimationBlockParams readTime(const QJsonObject &o)
{
    AnimationBlockParams block;
    const QJsonObject time = o.value(QStringLiteral("time")).toObject();
    block.startTime = TimeCode::fromSeconds(time.value(QStringLiteral("startSec")).toDouble());
    block.duration = TimeCode::fromSeconds(time.value(QStringLiteral("durationSec")).toDouble());
    block.name = o.value(QStringLiteral("name")).toString();
    return block;
}

// Builds a block with just the keys readTime looks at. The end of the block is start plus
// duration, in seconds.
QJsonObject timed(const char *name, double start, double duration)
{
    return QJsonObject{{"name", name},
                       {"time", QJsonObject{{"startSec", start}, {"durationSec", duration}}}};
}

// Each call writes the same file name, so a second call with the same folder replaces the first
// content. Returns an empty path if the file cannot be opened or not all bytes are written.
QString writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("p.hpn"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

} // namespace

// Most tests write a small playlist, parse it with readTime as the block reader and check the
// result. groupPlacement calls readHpnGroup directly, since placement depends on the group object
// alone.
class TestScheduledPlaylist : public QObject {
    Q_OBJECT
private slots:
    void missingFileIsInvalid();
    void brokenTextIsInvalid_data();
    void brokenTextIsInvalid();
    void aDocumentWithoutListsIsValidAndEmpty();
    void durationIsLatestEnd_data();
    void durationIsLatestEnd();
    void groupPlacement_data();
    void groupPlacement();
    void groupsInFileOrder();
};

void TestScheduledPlaylist::missingFileIsInvalid()
{
    QTemporaryDir dir;
    // The expected warning has to be announced before the parse call that logs it. QTest also
    // fails the test if the warning never arrives, so this line checks that the failure is
    // reported.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Playlist file could not be read:")));
    const HpnPlaylistData data =
        parseHpnFileForRenderer(dir.filePath(QStringLiteral("none.hpn")), readTime);
    QVERIFY(!data.valid);
    QCOMPARE(data.totalDurationSec, 0.0);
    QVERIFY(data.blocks.isEmpty());
    QVERIFY(data.groups.isEmpty());
}

void TestScheduledPlaylist::brokenTextIsInvalid_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("blank") << QByteArray(" \n\t ");
    QTest::newRow("truncated") << QByteArray(R"({"blocks":[{"time":{"startSec":1,)");
    QTest::newRow("not JSON") << QByteArray("garbage {");
    QTest::newRow("JSON array") << QByteArray("[{\"blocks\":[]}]");
    // The keys are present but hold an object and a string instead of lists. That is an error,
    // unlike absent keys, which aDocumentWithoutListsIsValidAndEmpty accepts.
    QTest::newRow("wrong types") << QByteArray(R"({"blocks":{"a":1},"groups":"x"})");
    QTest::newRow("a block of the wrong kind") << QByteArray(R"({"blocks":[3]})");
    // readTime would turn "soon" into 0 and carry on, so this row shows that the parser itself
    // looks at the type of the time values.
    QTest::newRow("a time of the wrong kind")
        << QByteArray(R"({"blocks":[{"time":{"startSec":"soon"}}]})");
}

// A file that is no playlist gives an invalid result, which the show meets with the live scenes.
void TestScheduledPlaylist::brokenTextIsInvalid()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Playlist file could not be read:")));
    const HpnPlaylistData data = parseHpnFileForRenderer(writeFile(dir, content), readTime);
    QVERIFY(!data.valid);
    QCOMPARE(data.totalDurationSec, 0.0);
    QVERIFY(data.blocks.isEmpty());
    QVERIFY(data.groups.isEmpty());
}

// Missing keys are read leniently: an object without lists is a playlist without blocks.
void TestScheduledPlaylist::aDocumentWithoutListsIsValidAndEmpty()
{
    QTemporaryDir dir;
    const HpnPlaylistData data = parseHpnFileForRenderer(writeFile(dir, "{}"), readTime);
    QVERIFY(data.valid);
    QCOMPARE(data.totalDurationSec, 0.0);
    QVERIFY(data.blocks.isEmpty());
}

void TestScheduledPlaylist::durationIsLatestEnd_data()
{
    QTest::addColumn<QJsonArray>("blocks");
    QTest::addColumn<double>("duration");
    // The blocks end at 10 + 20 = 30 and 2.5 + 10 = 12.5. The latest end belongs to the first
    // block, so taking the end of the last one in the file would give 12.5.
    QTest::newRow("12.5 s and 30 s") << QJsonArray{timed("a", 10, 20), timed("b", 2.5, 10)} << 30.0;
    // The ends are -5 + 4 = -1 and -3 + 1 = -2. The duration does not go below 0, so the result is
    // 0 and not -1.
    QTest::newRow("all end at or before 0") << QJsonArray{timed("a", -5, 4), timed("b", -3, 1)} << 0.0;
    QTest::newRow("one block") << QJsonArray{timed("a", 1.25, 0.5)} << 1.75;
}

void TestScheduledPlaylist::durationIsLatestEnd()
{
    QFETCH(QJsonArray, blocks);
    QFETCH(double, duration);
    QTemporaryDir dir;
    const QByteArray text = QJsonDocument(QJsonObject{{"blocks", blocks}}).toJson();
    const HpnPlaylistData data = parseHpnFileForRenderer(writeFile(dir, text), readTime);
    QVERIFY(data.valid);
    QCOMPARE(data.totalDurationSec, duration);
    QCOMPARE(data.blocks.size(), blocks.size());
    for (int i = 0; i < blocks.size(); ++i) // file order, each through the block reader
        QCOMPARE(data.blocks.at(i).name, blocks.at(i).toObject().value("name").toString());
}

void TestScheduledPlaylist::groupPlacement_data()
{
    QTest::addColumn<QJsonObject>("group");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QRectF>("size");
    // Over a frame of 390 these give x 39 / 390 = 0.1, y 78 / 390 = 0.2, width 195 / 390 = 0.5 and
    // height 97.5 / 390 = 0.25. The later rows copy this object and add one thing at a time.
    const QJsonObject abs{{"absX", 39}, {"absY", 78}, {"absW", 195}, {"absH", 97.5}};
    QTest::newRow("absolute over 390")
        << QJsonObject{{"groupName", "G"}, {"previewGSI", abs}} << QPointF(0.1, 0.2) << QRectF(0, 0, 0.5, 0.25);
    QJsonObject smallFrame = abs;
    // Dividing by 0.5 would give x = 78; the expected 0.1 shows the fallback to 390.
    smallFrame.insert("frameW", 0.5);
    QTest::newRow("frame width below 1 counts as 390")
        << QJsonObject{{"groupName", "G"}, {"previewGSI", smallFrame}} << QPointF(0.1, 0.2) << QRectF(0, 0, 0.5, 0.25);
    QJsonObject frame = abs;
    // Here x is (39 - 39) / 780 = 0 and width is 195 / 780 = 0.25. The vertical values do not
    // follow frameW: y stays 78 / 390 = 0.2 and height 97.5 / 390 = 0.25.
    frame.insert("frameW", 780);
    frame.insert("frameX", 39);
    QTest::newRow("frame origin and width")
        << QJsonObject{{"groupName", "G"}, {"previewGSI", frame}} << QPointF(0.0, 0.2) << QRectF(0, 0, 0.25, 0.25);
    // A group without placement data is still read, at the origin and with zero size.
    QTest::newRow("no previewGSI") << QJsonObject{{"groupName", "G"}} << QPointF(0, 0) << QRectF();
    // The editor's own normalised placement is what its preview shows: it wins when usable.
    QJsonObject norm = abs;
    // The absolute values would give position 0.1, 0.2, so the expected 0.25, 0.5 can only come
    // from frameNorm.
    norm.insert("frameNorm", QJsonObject{{"x", 0.25}, {"y", 0.5}, {"w", 0.3}, {"h", 0.4}});
    QTest::newRow("frameNorm wins") << QJsonObject{{"groupName", "G"}, {"previewGSI", norm}}
                                    << QPointF(0.25, 0.5) << QRectF(0, 0, 0.3, 0.4);
    QJsonObject zeroNorm = abs;
    // One unusable dimension discards the whole frameNorm: x and y come from the absolute values
    // too, not from a mix of both sources.
    zeroNorm.insert("frameNorm", QJsonObject{{"x", 0.25}, {"y", 0.5}, {"w", 0}, {"h", 0.4}});
    QTest::newRow("frameNorm without width: absolute")
        << QJsonObject{{"groupName", "G"}, {"previewGSI", zeroNorm}} << QPointF(0.1, 0.2) << QRectF(0, 0, 0.5, 0.25);
    // The position is -39 / 390 = -0.1 and 780 / 390 = 2.0, so a group may lie partly or wholly
    // outside the 0 to 1 range.
    QJsonObject outside{{"absX", -39}, {"absY", 780}, {"absW", 390}, {"absH", 390}};
    QTest::newRow("outside the frame: not clamped")
        << QJsonObject{{"groupName", "G"}, {"previewGSI", outside}} << QPointF(-0.1, 2.0) << QRectF(0, 0, 1, 1);
}

void TestScheduledPlaylist::groupPlacement()
{
    QFETCH(QJsonObject, group);
    QFETCH(QPointF, pos);
    QFETCH(QRectF, size);
    const HpnGroupData entry = readHpnGroup(group);
    QCOMPARE(entry.groupName, QStringLiteral("G"));
    // An absolute tolerance lets the rounding of divisions such as 39 / 390 pass, also where the
    // expected value is 0.
    QVERIFY2(qAbs(entry.normPos.x() - pos.x()) < 1e-12 && qAbs(entry.normPos.y() - pos.y()) < 1e-12,
             qPrintable(QStringLiteral("%1 %2").arg(entry.normPos.x()).arg(entry.normPos.y())));
    // normSize is a rectangle used for its width and height only. Its corner stays at the origin,
    // and the position is in normPos.
    QCOMPARE(entry.normSize.topLeft(), QPointF(0, 0));
    QVERIFY(qAbs(entry.normSize.width() - size.width()) < 1e-12);
    QVERIFY(qAbs(entry.normSize.height() - size.height()) < 1e-12);
}

void TestScheduledPlaylist::groupsInFileOrder()
{
    QTemporaryDir dir;
    // "B" before "A" would reveal sorting, and the empty object in the middle would reveal
    // skipping. An unnamed group keeps its place, so indexes still match the file.
    const QJsonArray groups{QJsonObject{{"groupName", "B"}}, QJsonObject{},
                            QJsonObject{{"groupName", "A"}}};
    const QByteArray text = QJsonDocument(QJsonObject{{"groups", groups}}).toJson();
    const HpnPlaylistData data = parseHpnFileForRenderer(writeFile(dir, text), readTime);
    QCOMPARE(data.groups.size(), 3);
    QCOMPARE(data.groups.at(0).groupName, QStringLiteral("B"));
    QCOMPARE(data.groups.at(1).groupName, QString()); // matches no patch group
    QCOMPARE(data.groups.at(2).groupName, QStringLiteral("A"));
}

QTEST_GUILESS_MAIN(TestScheduledPlaylist)
#include "test_scheduledplaylist.moc"
