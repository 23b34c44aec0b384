// The side panel's slider bindings: linear and square-law mapping, the exact-value rule and the
// parameter table.

#include "simulation/realistic/simbindings.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Checks how slider positions turn into physical values and back, using real rows of the parameter
// table rather than made-up ranges. The mapping tests get a row by number, build its math here
// from the row's law, range and divisor, and then go through value(), raw() or exact(). The
// remaining tests check the bit depth choice, the bloom view value and the table's row counts
// directly. This helper dereferences the row unchecked, so a number past the table's end must be
// caught before the call.
SimBindingMath mathOf(int number)
{
    const SimParamRow *r = SimParamTable::row(number);
    return SimBindingMath::make(r->squareLaw, r->range, r->divisor);
}

} // namespace

class TestSimBindings : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
    void luminanceStaysExactUntilTheSliderMoves();
    void typedPitchSnapsToItsPosition();
    void bitDepthItems_data();
    void bitDepthItems();
    void bloomViewValue();
    void tableShape();
};

void TestSimBindings::mapping_data()
{
    // Column names and types here must match the QFETCH calls in mapping(), which runs once per
    // row.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");
    // Values worked out by hand from the row's range.
    QTest::newRow("luminance 224") << 13 << 224 << 5017.6;
    QTest::newRow("luminance max") << 13 << 1000 << 100000.0;
    // Square law with a full scale of 2000: 0.707² × 2000 = 999.698.
    QTest::newRow("pitch 707") << 12 << 707 << 999.698;
    QTest::newRow("gamma 220") << 5 << 220 << 2.2;
    QTest::newRow("operating age 10") << 28 << 10 << 1000.0;
    QTest::newRow("ambient -400") << 27 << -400 << -40.0;
    QTest::newRow("shutter 1") << 33 << 1 << 0.00005;
    QTest::newRow("exposure 1200") << 31 << 1200 << 1.2;
}

void TestSimBindings::mapping()
{
    QFETCH(int, row);
    QFETCH(int, position);
    QFETCH(double, value);
    const SimParamRow *r = SimParamTable::row(row);
    // Must come before mathOf(), so that a missing row fails the test instead of being
    // dereferenced as null.
    QVERIFY(r);
    const SimBindingMath math = mathOf(row);
    // The tolerance is relative above 1 and a flat 1e-9 below it, which also covers the negative
    // ambient value.
    QVERIFY(qAbs(math.value(position, r->maximum) - value) < 1e-9 * std::max(1.0, value));
    QCOMPARE(math.raw(value, r->maximum), position);
}

void TestSimBindings::luminanceStaysExactUntilTheSliderMoves()
{
    const SimParamRow *r = SimParamTable::row(13);
    QCOMPARE(QString::fromUtf8(r->caption), QStringLiteral("Luminance"));
    const SimBindingMath math = mathOf(13);
    double v = 5000.0;
    // 5000 lies between two positions: sqrt(0.05) × 1000 = 223.6, which rounds to 224.
    int position = std::clamp(math.raw(v, r->maximum), r->minimum, r->maximum);
    QCOMPARE(position, 224);
    // 5000 already maps to position 224, so it is kept instead of that position's own 5017.6.
    QCOMPARE(math.exact(v, position, r->minimum, r->maximum), 5000.0);
    // One step away and back: the exact value is gone.
    v = math.exact(v, 225, r->minimum, r->maximum);
    QVERIFY(qAbs(v - 5062.5) < 1e-9);
    v = math.exact(v, 224, r->minimum, r->maximum);
    QVERIFY(qAbs(v - 5017.6) < 1e-9);
}

void TestSimBindings::typedPitchSnapsToItsPosition()
{
    const SimParamRow *r = SimParamTable::row(12);
    const SimBindingMath math = mathOf(12);
    const int position = std::clamp(math.raw(1000.0, r->maximum), r->minimum, r->maximum);
    QCOMPARE(position, 707);
    // The old value 0 does not map to 707, so the position's own value replaces it.
    const double stored = math.exact(0.0, position, r->minimum, r->maximum);
    QVERIFY(qAbs(stored - 999.698) < 1e-9);
    QCOMPARE(QString::number(stored, 'f', r->decimals), QStringLiteral("999.7"));
}

void TestSimBindings::bitDepthItems_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("item");
    // Depths round up to 8, 12 or 16, and anything larger is capped at 16.
    QTest::newRow("10") << 10 << 12;
    QTest::newRow("4") << 4 << 8;
    QTest::newRow("24") << 24 << 16;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("9") << 9 << 12;
    QTest::newRow("13") << 13 << 16;
}

void TestSimBindings::bitDepthItems()
{
    QFETCH(int, bits);
    QFETCH(int, item);
    QCOMPARE(SimParamTable::grayscaleDepthFor(bits), item);
}

void TestSimBindings::bloomViewValue()
{
    const SimParamRow *r = SimParamTable::row(37);
    QCOMPARE(QString::fromUtf8(r->caption), QStringLiteral("Bloom / Atmos"));
    QCOMPARE(r->start, 245);
    // (245 / 1000)² × 10 = 0.60025.
    QCOMPARE(SimBindingMath::viewSquare(245, r->maximum, 10.0f), 0.60025f);
    QCOMPARE(SimBindingMath::viewSquare(500, r->maximum, 10.0f), 2.5f);
}

void TestSimBindings::tableShape()
{
    int numbered = 0, sections = 0, params = 0, directs = 0, combos = 0, checks = 0;
    for (const SimParamRow &r : SimParamTable::rows()) {
        switch (r.kind) {
        case SimParamRow::Section: ++sections; break;
        case SimParamRow::Param: ++params; break;
        case SimParamRow::Direct: ++directs; break;
        case SimParamRow::Combo: ++combos; break;
        case SimParamRow::Check: ++checks; break;
        }
        if (r.kind != SimParamRow::Section) {
            ++numbered;
            // Reads the first character of the info text, so an empty text fails and the caption
            // names the row.
            QVERIFY2(*r.info, r.caption);
        }
    }
    QCOMPARE(numbered, 43);
    QCOMPARE(sections, 4);
    QCOMPARE(params, 18);
    QCOMPARE(directs, 18);
    QCOMPARE(combos, 6);
    QCOMPARE(checks, 1);
    // Section rows take no number, so the last parameter is row 43 although the table holds 47
    // entries.
    QCOMPARE(QString::fromUtf8(SimParamTable::row(43)->caption), QStringLiteral("Persistence"));
    QCOMPARE(SimParamTable::row(44), nullptr);
}

QTEST_MAIN(TestSimBindings)
#include "test_simbindings.moc"
