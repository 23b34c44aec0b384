/*
 * Checks the arithmetic that turns an RGB colour into white, cold white and warm white levels, and
 * the JSON form of the settings that steer it. Table-driven tests start with single function
 * values and go on to a whole LED, where slots, automatic or fixed values, only-white and smart
 * settings decide what each channel gets. The other tests send Core::WhiteChannelParams through
 * its serialize and deserialize functions and pin down which input wins and which is ignored. Each
 * test builds its own params, so no state passes from one to the next.
 */
#include "core/core.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using ilo::ColdWhiteChannelFunction;
using ilo::LedChannelValues;
using ilo::WarmWhiteChannelFunction;
using ilo::WhiteChannelFunction;
using ilo::WhiteSlots;

// QTest runs each private slot as a test; a slot whose name ends in _data is not a test itself but
// fills the table for the slot of the same name, which then runs once per row.
class TestWhiteChannel : public QObject
{
    Q_OBJECT

private slots:
    void functions_data();
    void functions();
    void outOfTableFunctionsComputeZero();

    void applyToLed_data();
    void applyToLed();

    void defaultsAndEmptyObject();
    void writesAllKeysWithNames();
    void roundTripThroughText();
    void nameWinsOverNumber();
    void unknownNameKeepsNumber();
    void outOfTableValueSurvivesRoundTrip();
    void wrongTypesLeaveDefaults_data();
    void wrongTypesLeaveDefaults();
};

// kind: 0 white, 1 cold white, 2 warm white
void TestWhiteChannel::functions_data()
{
    // Column names and types must match the QFETCH calls in functions(), and each row must stream
    // its values in this order and with these exact types. That is why k is written 1.0 and not 1.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<double>("k");
    QTest::addColumn<int>("expected");

    // White: 0.2126*10 + 0.7152*200 + 0.0722*30 = 147.332
    QTest::newRow("white none") << 0 << 0 << 10 << 200 << 30 << 1.0 << 0;
    // The weights add up to 1, so full white on the next row gives 255 and not a value just off
    // it.
    QTest::newRow("white luma") << 0 << 1 << 10 << 200 << 30 << 1.0 << 147;
    QTest::newRow("white luma full") << 0 << 1 << 255 << 255 << 255 << 1.0 << 255;
    QTest::newRow("white average down") << 0 << 2 << 10 << 200 << 31 << 1.0 << 80; // 80.33
    // 5 / 3 = 1.67 must give 2, which shows that the average is rounded; integer division would
    // give 1.
    QTest::newRow("white average up") << 0 << 2 << 1 << 2 << 2 << 1.0 << 2;         // 1.67
    // Three rows put the middle value in b, r and g in turn, so returning a fixed channel cannot
    // pass.
    QTest::newRow("white median b") << 0 << 3 << 10 << 200 << 30 << 1.0 << 30;
    QTest::newRow("white median r") << 0 << 3 << 100 << 10 << 200 << 1.0 << 100;
    QTest::newRow("white median g") << 0 << 3 << 10 << 50 << 200 << 1.0 << 50;
    QTest::newRow("white min") << 0 << 4 << 10 << 200 << 30 << 1.0 << 10;
    // Function 5 computes V * ((1 - S) * (1 - k) + k), with V the largest channel and S the HSV
    // saturation. At k = 0 pure red (S = 1) gives 0 and white (S = 0) gives 255; at k = 1 the
    // result is V whatever the saturation.
    QTest::newRow("white satlum k0 red") << 0 << 5 << 255 << 0 << 0 << 0.0 << 0;
    QTest::newRow("white satlum k0 white") << 0 << 5 << 255 << 255 << 255 << 0.0 << 255;
    QTest::newRow("white satlum k1 red") << 0 << 5 << 255 << 0 << 0 << 1.0 << 255;
    // V 200, S 0.5: 200 * (0.5 * 0.5 + 0.5) = 150
    QTest::newRow("white satlum k.5") << 0 << 5 << 200 << 100 << 100 << 0.5 << 150;
    // k is limited to 0..1 before use: 7.0 acts as 1 and gives V = 200, -3.0 acts as 0 and gives
    // 200 * 0.5 = 100.
    QTest::newRow("white satlum k above 1") << 0 << 5 << 200 << 100 << 100 << 7.0 << 200;
    QTest::newRow("white satlum k below 0") << 0 << 5 << 200 << 100 << 100 << -3.0 << 100;
    // 3 * 0.5 = 1.5 rounds away from zero
    QTest::newRow("white satlum half") << 0 << 5 << 3 << 0 << 0 << 0.5 << 2;
    // With V = 0 the saturation would be 0 / 0, so black needs a defined result of 0.
    QTest::newRow("white satlum black") << 0 << 5 << 0 << 0 << 0 << 0.0 << 0;

    QTest::newRow("cold none") << 1 << 0 << 10 << 200 << 30 << 1.0 << 0;
    // Cold function 1 takes the smaller of g and b, min(200, 30) = 30; r = 10 must not count, or
    // the result would be 10.
    QTest::newRow("cold min g b") << 1 << 1 << 10 << 200 << 30 << 1.0 << 30;
    // min 100 * 200 / 255 = 78.43
    QTest::newRow("cold blue weight") << 1 << 2 << 100 << 150 << 200 << 1.0 << 78;
    QTest::newRow("cold blue weight full") << 1 << 2 << 255 << 255 << 255 << 1.0 << 255;
    QTest::newRow("cold blue") << 1 << 3 << 10 << 200 << 30 << 1.0 << 30;
    // Cold tint is b - r, here 30 - 10 = 20. On the next row 30 - 100 = -70 is held at 0, as a
    // channel cannot go negative.
    QTest::newRow("cold tint") << 1 << 4 << 10 << 200 << 30 << 1.0 << 20;
    QTest::newRow("cold tint negative") << 1 << 4 << 100 << 0 << 30 << 1.0 << 0;
    QTest::newRow("cold satlum k0 blue") << 1 << 5 << 0 << 0 << 255 << 0.0 << 0;
    // V = 200 and S = (200 - 100) / 200 = 0.5, so this matches the white k = 0.5 row: 200 * 0.75 =
    // 150.
    QTest::newRow("cold satlum k.5") << 1 << 5 << 100 << 100 << 200 << 0.5 << 150;

    QTest::newRow("warm none") << 2 << 0 << 10 << 200 << 30 << 1.0 << 0;
    QTest::newRow("warm min r g") << 2 << 1 << 10 << 200 << 30 << 1.0 << 10;
    // Mirror of the cold weight with red in place of blue: min 100 * 200 / 255 = 78.43, rounded to
    // 78.
    QTest::newRow("warm red weight") << 2 << 2 << 200 << 150 << 100 << 1.0 << 78;
    QTest::newRow("warm red") << 2 << 3 << 10 << 200 << 30 << 1.0 << 10;
    // Warm tint is r - b, the cold tint with its sign turned: 100 - 30 = 70, while 10 - 30 on the
    // next row is held at 0.
    QTest::newRow("warm tint") << 2 << 4 << 100 << 0 << 30 << 1.0 << 70;
    QTest::newRow("warm tint negative") << 2 << 4 << 10 << 200 << 30 << 1.0 << 0;
    QTest::newRow("warm satlum k1") << 2 << 5 << 10 << 200 << 30 << 1.0 << 200;
}

void TestWhiteChannel::functions()
{
    QFETCH(int, kind);
    QFETCH(int, function);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(double, k);
    QFETCH(int, expected);

    // No function value is negative, so a row with an unknown kind leaves -1 and fails instead of
    // matching an expected 0.
    int actual = -1;
    switch (kind) {
    case 0:
        actual = ilo::whiteFunctionValue(WhiteChannelFunction(function), r, g, b, k);
        break;
    case 1:
        actual = ilo::coldWhiteFunctionValue(ColdWhiteChannelFunction(function), r, g, b, k);
        break;
    case 2:
        actual = ilo::warmWhiteFunctionValue(WarmWhiteChannelFunction(function), r, g, b, k);
        break;
    }
    QCOMPARE(actual, expected);
}

void TestWhiteChannel::outOfTableFunctionsComputeZero()
{
    // The function tables run from 0 to 5. Values just past the end, further out and below zero
    // must all give 0, although grey 200 would give a nonzero level with most valid functions.
    QCOMPARE(ilo::whiteFunctionValue(WhiteChannelFunction(9), 200, 200, 200, 1.0), 0);
    QCOMPARE(ilo::coldWhiteFunctionValue(ColdWhiteChannelFunction(-1), 200, 200, 200, 1.0), 0);
    QCOMPARE(ilo::warmWhiteFunctionValue(WarmWhiteChannelFunction(6), 200, 200, 200, 1.0), 0);
}

void TestWhiteChannel::applyToLed_data()
{
    QTest::addColumn<Core::WhiteChannelParams>("params");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<QList<bool>>("ledSlots"); // white, cold, warm
    QTest::addColumn<QList<int>>("expected");  // r g b w cw ww

    // The default functions are luma, min(g, b) and min(r, g), so 10, 200, 30 gives 147, 30 and
    // 10. RGB itself passes through unchanged.
    const Core::WhiteChannelParams defaults;
    QTest::newRow("defaults") << defaults << QList<int>{10, 200, 30}
                              << QList<bool>{true, true, true}
                              << QList<int>{10, 200, 30, 147, 30, 10};
    // A white channel whose slot is false stays 0 even though its function would compute a level.
    QTest::newRow("no white slots") << defaults << QList<int>{10, 200, 30}
                                    << QList<bool>{false, false, false}
                                    << QList<int>{10, 200, 30, 0, 0, 0};

    Core::WhiteChannelParams onlyWhite;
    onlyWhite.isOnlyWhite = true;
    QTest::newRow("only white") << onlyWhite << QList<int>{10, 200, 30}
                                << QList<bool>{true, false, false}
                                << QList<int>{0, 0, 0, 147, 0, 0};

    // With the auto flags off the levels come from the fixed values and not from the colour; 300
    // is limited to 255 and -5 to 0.
    Core::WhiteChannelParams fixed;
    fixed.isAutoWhite = false;
    fixed.isAutoColdWhite = false;
    fixed.isAutoWarmWhite = false;
    fixed.whiteValue = 300;
    fixed.coldWhiteValue = -5;
    fixed.warmWhiteValue = 77;
    QTest::newRow("fixed values clamped") << fixed << QList<int>{1, 2, 3}
                                          << QList<bool>{true, true, true}
                                          << QList<int>{1, 2, 3, 255, 0, 77};

    Core::WhiteChannelParams smart;
    smart.isSmartSettings = true;
    QTest::newRow("smart black lights nothing") << smart << QList<int>{0, 0, 0}
                                                << QList<bool>{true, false, false}
                                                << QList<int>{0, 0, 0, 0, 0, 0};
    // Equal r, g and b move the light from RGB to the white channels the LED has; the absent white
    // slot still gets 0.
    QTest::newRow("smart grey on every white kind") << smart << QList<int>{90, 90, 90}
                                                    << QList<bool>{false, true, true}
                                                    << QList<int>{0, 0, 0, 0, 90, 90};
    // With no white channel to take over, RGB must stay on, or the LED would go dark.
    QTest::newRow("smart grey without white slot") << smart << QList<int>{90, 90, 90}
                                                   << QList<bool>{false, false, false}
                                                   << QList<int>{90, 90, 90, 0, 0, 0};
    // One step of difference is enough to count as a colour, so RGB stays on and white gets its
    // usual luma: 90 + 0.7152 = 90.72, rounded to 91.
    QTest::newRow("smart colour") << smart << QList<int>{90, 91, 90}
                                  << QList<bool>{true, false, false}
                                  << QList<int>{90, 91, 90, 91, 0, 0};

    // threshold 0.5 -> 127.5 -> 128
    Core::WhiteChannelParams threshold = smart;
    threshold.smartThreshold = 0.5;
    QTest::newRow("smart at threshold") << threshold << QList<int>{128, 128, 128}
                                        << QList<bool>{true, false, false}
                                        << QList<int>{0, 0, 0, 128, 0, 0};
    // 127 lies below the limit of 128, so RGB stays lit and white still gets its luma of 127.
    QTest::newRow("smart below threshold") << threshold << QList<int>{127, 127, 127}
                                           << QList<bool>{true, false, false}
                                           << QList<int>{127, 127, 127, 127, 0, 0};
    Core::WhiteChannelParams highThreshold = smart;
    highThreshold.smartThreshold = 4.0; // clamped to 1 -> 255
    // Without the limit, 4.0 would ask for a level of 1020, which no grey could reach.
    QTest::newRow("smart threshold clamped") << highThreshold << QList<int>{255, 255, 255}
                                             << QList<bool>{true, false, false}
                                             << QList<int>{0, 0, 0, 255, 0, 0};
}

void TestWhiteChannel::applyToLed()
{
    QFETCH(Core::WhiteChannelParams, params);
    QFETCH(QList<int>, rgb);
    QFETCH(QList<bool>, ledSlots);
    QFETCH(QList<int>, expected);

    WhiteSlots s;
    s.white = ledSlots[0];
    s.coldWhite = ledSlots[1];
    s.warmWhite = ledSlots[2];
    const LedChannelValues v = ilo::applyWhiteChannels(params, rgb[0], rgb[1], rgb[2], s);
    // The order must match the expected column: r, g, b, white, cold, warm.
    const QList<int> actual{v.red, v.green, v.blue, v.white, v.coldWhite, v.warmWhite};
    QCOMPARE(actual, expected);
}

void TestWhiteChannel::defaultsAndEmptyObject()
{
    const Core::WhiteChannelParams p = Core::deserializeWhiteChannelParams(QJsonObject());
    // The literal values matter beside the equality check at the end, which alone would still pass
    // if a default were changed.
    QCOMPARE(p.whiteValue, 50);
    QCOMPARE(p.coldWhiteValue, 50);
    QCOMPARE(p.warmWhiteValue, 50);
    QVERIFY(!p.isOnlyWhite);
    QVERIFY(!p.isSmartSettings);
    QVERIFY(p.isAutoWhite && p.isAutoColdWhite && p.isAutoWarmWhite);
    QCOMPARE(p.whiteFunction, WhiteChannelFunction::Luma);
    QCOMPARE(p.coldWhiteFunction, ColdWhiteChannelFunction::MinChannelB);
    QCOMPARE(p.warmWhiteFunction, WarmWhiteChannelFunction::MinChannelR);
    QCOMPARE(p.hsv_sl_white_val, 1.0);
    QCOMPARE(p.hsv_sl_cwhite_val, 1.0);
    QCOMPARE(p.hsv_sl_wwhite_val, 1.0);
    QCOMPARE(p.smartThreshold, 0.0);
    QVERIFY(p == Core::WhiteChannelParams());
}

void TestWhiteChannel::writesAllKeysWithNames()
{
    Core::WhiteChannelParams p;
    p.whiteFunction = WhiteChannelFunction::SaturationLuminance;
    p.coldWhiteFunction = ColdWhiteChannelFunction::CoolTint;
    p.warmWhiteFunction = WarmWhiteChannelFunction::None;
    const QJsonObject o = Core::serializeWhiteChannelParams(p);

    const QStringList keys{"whiteValue",         "coldWhiteValue",
                           "warmWhiteValue",     "isOnlyWhite",
                           "isSmartSettings",    "isAutoWhite",
                           "isAutoColdWhite",    "isAutoWarmWhite",
                           "whiteFunction",      "coldWhiteFunction",
                           "warmWhiteFunction",  "whiteFunctionName",
                           "coldWhiteFunctionName", "warmWhiteFunctionName",
                           "hsv_sl_white_val",   "hsv_sl_cwhite_val",
                           "hsv_sl_wwhite_val",  "smartThreshold"};
    // Sorting both lists leaves order out of the comparison, while a missing or extra key still
    // fails.
    QStringList actualKeys = o.keys();
    QStringList expectedKeys = keys;
    actualKeys.sort();
    expectedKeys.sort();
    QCOMPARE(actualKeys, expectedKeys);

    QCOMPARE(o.value("whiteValue").toInt(), 50);
    QVERIFY(o.value("isAutoWhite").isBool());
    QCOMPARE(o.value("whiteFunction").toInt(), 5);
    QCOMPARE(o.value("coldWhiteFunction").toInt(), 4);
    QCOMPARE(o.value("warmWhiteFunction").toInt(), 0);
    QCOMPARE(o.value("whiteFunctionName").toString(), QStringLiteral("SaturationLuminance"));
    QCOMPARE(o.value("coldWhiteFunctionName").toString(), QStringLiteral("CoolTint"));
    QCOMPARE(o.value("warmWhiteFunctionName").toString(), QStringLiteral("None"));
    QCOMPARE(o.value("smartThreshold").toDouble(), 0.0);
}

void TestWhiteChannel::roundTripThroughText()
{
    // Apart from isAutoWarmWhite, the fields set here differ from their defaults, so a key lost on
    // the way falls back to its default and breaks the equality.
    Core::WhiteChannelParams p;
    p.whiteValue = 12;
    p.coldWhiteValue = 255;
    p.warmWhiteValue = 0;
    p.isOnlyWhite = true;
    p.isSmartSettings = true;
    p.isAutoWhite = false;
    p.isAutoColdWhite = false;
    p.isAutoWarmWhite = true;
    p.whiteFunction = WhiteChannelFunction::Median;
    p.coldWhiteFunction = ColdWhiteChannelFunction::BlueWeight;
    p.warmWhiteFunction = WarmWhiteChannelFunction::WarmTint;
    p.hsv_sl_white_val = 0.25;
    p.hsv_sl_cwhite_val = 0.0;
    p.hsv_sl_wwhite_val = 0.75;
    p.smartThreshold = 0.4;

    const QByteArray text =
        QJsonDocument(Core::serializeWhiteChannelParams(p)).toJson(QJsonDocument::Indented);
    const Core::WhiteChannelParams back =
        Core::deserializeWhiteChannelParams(QJsonDocument::fromJson(text).object());
    QVERIFY(back == p);
}

void TestWhiteChannel::nameWinsOverNumber()
{
    // Number 2 and the name disagree on purpose: the name gives Median, which is 3. Lower case
    // here and upper case below show that letter case does not matter.
    const QJsonObject o{{"whiteFunction", 2}, {"whiteFunctionName", "median"}};
    QCOMPARE(Core::deserializeWhiteChannelParams(o).whiteFunction, WhiteChannelFunction::Median);

    const QJsonObject cold{{"coldWhiteFunction", 1}, {"coldWhiteFunctionName", "BLUECHANNEL"}};
    QCOMPARE(Core::deserializeWhiteChannelParams(cold).coldWhiteFunction,
             ColdWhiteChannelFunction::BlueChannel);
}

void TestWhiteChannel::unknownNameKeepsNumber()
{
    // There is no number to fall back on here, so the unmatched name leaves the default.
    const QJsonObject onlyName{{"coldWhiteFunctionName", "Sparkle"}};
    QCOMPARE(Core::deserializeWhiteChannelParams(onlyName).coldWhiteFunction,
             ColdWhiteChannelFunction::MinChannelB);

    // The default is MinChannelR, so RedChannel can only have come from the number 3.
    const QJsonObject emptyName{{"warmWhiteFunction", 3}, {"warmWhiteFunctionName", ""}};
    QCOMPARE(Core::deserializeWhiteChannelParams(emptyName).warmWhiteFunction,
             WarmWhiteChannelFunction::RedChannel);
}

void TestWhiteChannel::outOfTableValueSurvivesRoundTrip()
{
    Core::WhiteChannelParams p;
    p.whiteFunction = WhiteChannelFunction(9);
    const QJsonObject o = Core::serializeWhiteChannelParams(p);
    QCOMPARE(o.value("whiteFunction").toInt(), 9);
    // toString() also gives an empty string for a missing key, so the type is checked first to
    // prove the name was written.
    QVERIFY(o.value("whiteFunctionName").isString());
    QCOMPARE(o.value("whiteFunctionName").toString(), QString());
    QCOMPARE(int(Core::deserializeWhiteChannelParams(o).whiteFunction), 9);
}

void TestWhiteChannel::wrongTypesLeaveDefaults_data()
{
    QTest::addColumn<QJsonObject>("object");

    // Each row holds one value of the wrong kind, which must be dropped and not converted: 12.5
    // must not become 12 or 13, nor "70" become 70.
    QTest::newRow("fraction in integer") << QJsonObject{{"whiteValue", 12.5}};
    QTest::newRow("text in integer") << QJsonObject{{"whiteValue", "70"}};
    QTest::newRow("huge integer") << QJsonObject{{"whiteValue", 1e12}};
    QTest::newRow("number in bool") << QJsonObject{{"isOnlyWhite", 1}};
    QTest::newRow("text in double") << QJsonObject{{"smartThreshold", "0.3"}};
    QTest::newRow("fraction in function") << QJsonObject{{"whiteFunction", 2.5}};
    // A number under the name key must not be read as a function index; 3 would select Median
    // instead of the default Luma.
    QTest::newRow("number in name") << QJsonObject{{"whiteFunctionName", 3}};
    QTest::newRow("array") << QJsonObject{{"hsv_sl_white_val", QJsonArray{0.5}}};
}

void TestWhiteChannel::wrongTypesLeaveDefaults()
{
    QFETCH(QJsonObject, object);
    QVERIFY(Core::deserializeWhiteChannelParams(object) == Core::WhiteChannelParams());
}

// Starts a QCoreApplication, so the tests need no display. The moc include below is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestWhiteChannel)
#include "test_whitechannel.moc"
