/*
 * Pins down the JSON form of FrameEditParams: the keys and defaults toJson() writes, and which
 * stored values fromJson() accepts. The reading tests write the result out again and compare whole
 * objects, so a change to a key that should have stayed alone also shows. The last test passes
 * current values as a second argument, which then take the place of the defaults.
 */
#include <QTest>
#include <QJsonObject>
#include <QJsonValue>

#include "core/params/frameeditparams.h"

#include <QJsonDocument>

namespace {

// Every field differs from its default, so one that is lost on the way cannot pass unnoticed.
FrameEditParams edited()
{
    FrameEditParams params;
    params.zoom = 2.5;
    params.posX = -0.25;
    params.posY = 0.125;
    params.rotate = -90.5;
    params.repX_type = 2;
    params.repX_val = 3;
    params.repY_type = 1;
    params.repY_val = 7;
    params.viewOption = 8;
    // QColor takes alpha last, so 0x78 is the alpha here.
    params.customColor = QColor(0x12, 0x34, 0x56, 0x78);
    params.neonIntensity = 2.75;
    return params;
}

QJsonObject defaultObject()
{
    return QJsonObject{{"zoom", 1},        {"posX", 0},         {"posY", 0},
                       {"rotate", 0},      {"repX_type", 0},    {"repX_val", 1},
                       {"repY_type", 0},   {"repY_val", 1},     {"viewOption", 0},
                       {"customColor", "#ffffffff"}, {"neonIntensity", 1}};
}

QJsonObject defaultsWith(const QString &key, const QJsonValue &value)
{
    // insert() replaces the default under an existing key, so the other ten keys keep theirs.
    QJsonObject object = defaultObject();
    object.insert(key, value);
    return object;
}

} // namespace

class TestFrameEditParams : public QObject
{
    Q_OBJECT
private slots:
    void defaultsWriteEveryKey()
    {
        QCOMPARE(FrameEditParams().toJson(), defaultObject());
    }

    void colourIsWrittenAlphaFirst()
    {
        FrameEditParams params;
        // Alpha 128 is 0x80, which moves from last argument to first pair of digits: #80ff0000.
        params.customColor = QColor(255, 0, 0, 128);
        QCOMPARE(params.toJson().value("customColor").toString(), QStringLiteral("#80ff0000"));
    }

    void roundTripThroughText()
    {
        const QJsonObject json = edited().toJson();
        // A new key makes this count fail, a reminder to extend edited() and defaultObject() with
        // it.
        QCOMPARE(json.size(), 11);
        const QByteArray text = QJsonDocument(json).toJson();
        const FrameEditParams read = FrameEditParams::fromJson(QJsonDocument::fromJson(text).object());
        QCOMPARE(read.toJson(), json);
        // The fields are read directly as well, since equal JSON alone does not show that the
        // values reached the struct.
        QCOMPARE(read.zoom, 2.5);
        QCOMPARE(read.posY, 0.125);
        QCOMPARE(read.rotate, -90.5);
        QCOMPARE(read.repX_type, 2);
        QCOMPARE(read.repY_val, 7);
        QCOMPARE(read.viewOption, 8);
        QCOMPARE(read.customColor, QColor(0x12, 0x34, 0x56, 0x78));
        QCOMPARE(read.neonIntensity, 2.75);
    }

    void reading_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QJsonObject>("expected"); // the object written after reading

        QTest::newRow("empty object") << QJsonObject() << defaultObject();
        QTest::newRow("zoom as text") << QJsonObject{{"zoom", "2"}} << defaultObject();
        QTest::newRow("fractional count") << QJsonObject{{"repX_val", 1.5}} << defaultObject();
        // 1e20 is a whole number but far outside the range of int, so the default 1 stands.
        QTest::newRow("count beyond int") << QJsonObject{{"repY_val", 1e20}} << defaultObject();
        // What counts is that the value is whole, not how it was written: 4.0 is taken as 4.
        QTest::newRow("integral count as double")
            << QJsonObject{{"repX_val", 4.0}} << defaultsWith("repX_val", 4);
        QTest::newRow("bool for number") << QJsonObject{{"neonIntensity", true}} << defaultObject();
        QTest::newRow("colour missing")
            << QJsonObject{{"viewOption", 6}} << defaultsWith("viewOption", 6);
        QTest::newRow("colour not a string") << QJsonObject{{"customColor", 16711680}} << defaultObject();
        // Five digits are no colour form QColor knows, so the default white stays.
        QTest::newRow("colour unparsable") << QJsonObject{{"customColor", "#12345"}} << defaultObject();
        // Without alpha digits the colour is opaque, hence the ff in front when it is written.
        QTest::newRow("colour six digits")
            << QJsonObject{{"customColor", "#102030"}} << defaultsWith("customColor", "#ff102030");
        QTest::newRow("colour upper case")
            << QJsonObject{{"customColor", "#80FF0000"}} << defaultsWith("customColor", "#80ff0000");
        // The key is neither taken for zoom nor carried over into the written object.
        QTest::newRow("unknown keys ignored") << QJsonObject{{"zoomX", 3}} << defaultObject();
        QTest::newRow("negative values kept")
            << QJsonObject{{"rotate", -180}} << defaultsWith("rotate", -180);
    }
    void reading()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(QJsonObject, expected);
        QCOMPARE(FrameEditParams::fromJson(stored).toJson(), expected);
    }

    void readingOverCurrentValues()
    {
        // Missing and unreadable keys keep the current values, not the defaults.
        const FrameEditParams current = edited();
        // Only posX is usable. The count 2.5 is not cut to 2: repX_val stays at the current 3, and
        // zoom stays at 2.5 where the default would be 1.
        const QJsonObject stored{
            {"zoom", "big"}, {"posX", 0.5}, {"repX_val", 2.5}, {"customColor", "nonsense"}};
        FrameEditParams expected = current;
        expected.posX = 0.5;
        QCOMPARE(FrameEditParams::fromJson(stored, current).toJson(), expected.toJson());
    }
};

QTEST_GUILESS_MAIN(TestFrameEditParams)
#include "test_frameeditparams.moc"
