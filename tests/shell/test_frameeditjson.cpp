// The stored form of a frame edit: eleven keys, the colour as "#aarrggbb", and a reader that
// keeps the current value for missing or mistyped keys.

#include "shell/frameeditjson.h"

#include <QJsonDocument>
#include <QTest>
#include <QJsonObject>

// Pins the writer against a literal object, the reader against small JSON texts, and the two
// together by a round trip judged with sameFrameEdit. Each slot builds its own parameters, so
// nothing passes between them and their order is free. The last slot tests the comparison that the
// round trip leans on.
class TestFrameEditJson : public QObject
{
    Q_OBJECT

private slots:
    void defaultObject()
    {
        const QJsonObject object = frameEditJson(FrameEditParams());
        const QJsonObject expected = QJsonDocument::fromJson(
            "{\"zoom\": 1, \"posX\": 0, \"posY\": 0, \"rotate\": 0,"
            " \"repX_type\": 0, \"repX_val\": 1, \"repY_type\": 0, \"repY_val\": 1,"
            " \"viewOption\": 0, \"customColor\": \"#ffffffff\", \"neonIntensity\": 1}").object();
        QCOMPARE(object.size(), 11);
        // Object equality ignores key order, so only the names, types and values of the keys are
        // pinned.
        QCOMPARE(object, expected);
    }

    void colourIsArgb()
    {
        FrameEditParams params;
        // QColor takes red, green, blue, alpha, while the stored text puts alpha first: 128 is
        // 0x80, giving "#80ff0000".
        params.customColor = QColor(255, 0, 0, 128);
        QCOMPARE(frameEditJson(params).value(QStringLiteral("customColor")).toString(),
                 QStringLiteral("#80ff0000"));
    }

    void fullPrecisionRoundTrip()
    {
        FrameEditParams params;
        // One third has no finite decimal form, so a writer that rounded to a few digits would
        // fail here.
        params.zoom = 1.0 / 3.0;
        params.posX = -0.125;
        params.rotate = 359.999;
        params.repX_type = 2;
        params.repY_val = 7;
        params.viewOption = 8;
        params.customColor = QColor(1, 2, 3, 4);
        params.neonIntensity = 2.5;
        const FrameEditParams back = FrameEditParams::fromJson(frameEditJson(params));
        QVERIFY(sameFrameEdit(back, params));
        QCOMPARE(back.zoom, 1.0 / 3.0);
        QCOMPARE(back.customColor, QColor(1, 2, 3, 4));
    }

    void tolerantReader_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("repXVal");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("colour missing keeps white") << QByteArray("{\"zoom\": 2}") << 2.0 << 1
                                                    << QColor(255, 255, 255, 255);
        // The text "2" is not converted to a number, so zoom stays at its default of 1.
        QTest::newRow("zoom as text keeps 1") << QByteArray("{\"zoom\": \"2\"}") << 1.0 << 1
                                              << QColor(255, 255, 255, 255);
        QTest::newRow("repX_val 1.5 keeps 1") << QByteArray("{\"repX_val\": 1.5}") << 1.0 << 1
                                              << QColor(255, 255, 255, 255);
        // Six digits carry no alpha, which then reads as 255; the 3 shows that a whole number does
        // replace the default.
        QTest::newRow("six-digit colour is opaque")
            << QByteArray("{\"customColor\": \"#102030\", \"repX_val\": 3}") << 1.0 << 3
            << QColor(0x10, 0x20, 0x30, 255);
        QTest::newRow("empty object") << QByteArray("{}") << 1.0 << 1 << QColor(255, 255, 255, 255);
    }

    void tolerantReader()
    {
        QFETCH(QByteArray, json);
        QFETCH(double, zoom);
        QFETCH(int, repXVal);
        QFETCH(QColor, colour);
        const FrameEditParams read = FrameEditParams::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(read.zoom, zoom);
        QCOMPARE(read.repX_val, repXVal);
        QCOMPARE(read.customColor, colour);
    }

    void equalityIsAtEightBitsPerChannel()
    {
        FrameEditParams a;
        FrameEditParams b;
        a.customColor = QColor::fromRgbF(0.5f, 0.25f, 0.0f);
        // QColor keeps 16 bits per channel, so rebuilding from the 8-bit getters loses the low
        // bits, yet both must count as equal.
        b.customColor = QColor(a.customColor.red(), a.customColor.green(), a.customColor.blue());
        QVERIFY(sameFrameEdit(a, b));
        // The leniency is for colour alone: a zoom differing by 0.0000001 makes the edits unequal.
        b.zoom = 1.0000001;
        QVERIFY(!sameFrameEdit(a, b));
    }
};

QTEST_MAIN(TestFrameEditJson)
#include "test_frameeditjson.moc"
