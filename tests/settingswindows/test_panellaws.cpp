// The conversions of the frame adjustment panels, as tables: filter snapping, the frame editor's
// slider and spin box laws, the audio gains' two position laws and the white channel pages'
// visibility.

#include "settingswindows/panels/panellaws.h"

#include <QTest>

using namespace ilo::panels;

class TestPanelLaws : public QObject
{
    Q_OBJECT

private slots:
    void filterSnapping_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("offset");
        QTest::addColumn<double>("factor");
        QTest::newRow("3") << 3 << 0 << 0.03;
        QTest::newRow("-5") << -5 << 0 << -0.05;
        QTest::newRow("6") << 6 << 6 << 0.06;
        QTest::newRow("-6") << -6 << -6 << -0.06;
        QTest::newRow("92") << 92 << 92 << 1.0;
        QTest::newRow("95") << 95 << 95 << 1.0;
        QTest::newRow("108") << 108 << 108 << 1.0;
        QTest::newRow("109") << 109 << 109 << 1.09;
        QTest::newRow("91") << 91 << 91 << 0.91;
        QTest::newRow("255") << 255 << 255 << 2.55;
    }
    void filterSnapping()
    {
        QFETCH(int, slider);
        QFETCH(int, offset);
        QFETCH(double, factor);
        QCOMPARE(filterOffsetFromSlider(slider), offset);
        QCOMPARE(filterFactorFromSlider(slider), factor);
    }

    // Showing a factor puts the slider where that factor came from; hundredths have no exact
    // binary form, and a plain truncation would move 0.57 to 56 and so change it on the next
    // emission.
    void filterFactorsShowAtTheirPosition_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("slider");
        QTest::addColumn<bool>("shownAsOne");
        QTest::newRow("1.05") << 1.05 << 105 << true;
        QTest::newRow("0.57") << 0.57 << 57 << false;
        QTest::newRow("0.29") << 0.29 << 29 << false;
        QTest::newRow("1.999") << 1.999 << 199 << false;
        QTest::newRow("0.92") << 0.92 << 92 << true;
        QTest::newRow("1.09") << 1.09 << 109 << false;
        QTest::newRow("0.05") << 0.05 << 5 << false;
    }
    void filterFactorsShowAtTheirPosition()
    {
        QFETCH(double, factor);
        QFETCH(int, slider);
        QFETCH(bool, shownAsOne);
        QCOMPARE(filterFactorToSlider(factor), slider);
        QCOMPARE(filterFactorShownAsOne(factor), shownAsOne);
        for (int s = 10; s <= 300; ++s)
            QCOMPARE(filterFactorToSlider(s / 100.0), s);
    }

    void frameEditorSliderLaws_data()
    {
        QTest::addColumn<QString>("law");
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("value");
        QTest::newRow("zoom 50") << "zoom" << 50 << 1.0;
        QTest::newRow("zoom 46") << "zoom" << 46 << 1.0;
        QTest::newRow("zoom 53") << "zoom" << 53 << 1.0;
        QTest::newRow("zoom 54") << "zoom" << 54 << 1.2022644346174131;
        QTest::newRow("zoom 55") << "zoom" << 55 << 1.2589254117941673;
        QTest::newRow("zoom 0") << "zoom" << 0 << 0.1;
        QTest::newRow("zoom 100") << "zoom" << 100 << 10.0;
        QTest::newRow("position 46") << "position" << 46 << 0.0;
        QTest::newRow("position 54") << "position" << 54 << 0.0;
        QTest::newRow("position 55") << "position" << 55 << 0.1;
        QTest::newRow("position 0") << "position" << 0 << -1.0;
        QTest::newRow("rotation 48") << "rotation" << 48 << 0.0;
        QTest::newRow("rotation 52") << "rotation" << 52 << 0.0;
        QTest::newRow("rotation 53") << "rotation" << 53 << 10.8;
        QTest::newRow("rotation 100") << "rotation" << 100 << 180.0;
        QTest::newRow("neon 0") << "neon" << 0 << 0.5;
        QTest::newRow("neon 20") << "neon" << 20 << 1.0;
        QTest::newRow("neon 100") << "neon" << 100 << 3.0;
    }
    void frameEditorSliderLaws()
    {
        QFETCH(QString, law);
        QFETCH(int, slider);
        QFETCH(double, value);
        const double got = law == "zoom"       ? zoomFromSlider(slider)
                           : law == "position" ? positionFromSlider(slider)
                           : law == "rotation" ? rotationFromSlider(slider)
                                               : neonFromSlider(slider);
        QVERIFY2(qAbs(got - value) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    }

    void frameEditorValueLaws_data()
    {
        QTest::addColumn<QString>("law");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("slider");
        QTest::newRow("zoom 0.5") << "zoom" << 0.5 << 34;
        QTest::newRow("zoom 0.2") << "zoom" << 0.2 << 34;
        QTest::newRow("zoom 1") << "zoom" << 1.0 << 50;
        QTest::newRow("zoom 2") << "zoom" << 2.0 << 65;
        QTest::newRow("zoom 10") << "zoom" << 10.0 << 100;
        QTest::newRow("zoom 50") << "zoom" << 50.0 << 100;
        QTest::newRow("position 0.1") << "position" << 0.1 << 55;
        QTest::newRow("position -1") << "position" << -1.0 << 0;
        QTest::newRow("rotation 10.8") << "rotation" << 10.8 << 53;
        QTest::newRow("rotation -180") << "rotation" << -180.0 << 0;
        QTest::newRow("neon 1.7") << "neon" << 1.7 << 48;
        QTest::newRow("neon 1") << "neon" << 1.0 << 20;
        QTest::newRow("neon 9") << "neon" << 9.0 << 100;
    }
    void frameEditorValueLaws()
    {
        QFETCH(QString, law);
        QFETCH(double, value);
        QFETCH(int, slider);
        const int got = law == "zoom"       ? zoomToSlider(value)
                        : law == "position" ? positionToSlider(value)
                        : law == "rotation" ? rotationToSlider(value)
                                            : neonToSlider(value);
        QCOMPARE(got, slider);
    }

    void snapping()
    {
        QCOMPARE(snapValue(1.1, 1.0, 0.2), 1.0);
        QCOMPARE(snapValue(1.25, 1.0, 0.2), 1.25); // strictly closer only
        QCOMPARE(snapValue(-0.05, 0.0, 0.1), 0.0);
    }

    void gains_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("gain");
        QTest::newRow("0") << 0 << 0.0;
        QTest::newRow("5") << 5 << 0.05;
        QTest::newRow("50") << 50 << 0.5;
        QTest::newRow("100") << 100 << 1.0;
        QTest::newRow("137") << 137 << 2.48;
        QTest::newRow("150") << 150 << 3.0;
        QTest::newRow("200") << 200 << 5.0;
    }
    void gains()
    {
        QFETCH(int, slider);
        QFETCH(double, gain);
        QVERIFY(qAbs(gainFromSlider(slider) - gain) < 1e-9);
    }

    void gainPositions_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("shown");
        QTest::newRow("0.47") << 0.47 << 46 << 47;
        QTest::newRow("0.5") << 0.5 << 50 << 50;
        QTest::newRow("1") << 1.0 << 100 << 100;
        QTest::newRow("2.5") << 2.5 << 137 << 137;
        QTest::newRow("5") << 5.0 << 200 << 200;
        QTest::newRow("7 beyond the slider") << 7.0 << 250 << 250;
        QTest::newRow("huge") << 1e300 << 1000 << 1000;
    }
    void gainPositions()
    {
        QFETCH(double, gain);
        QFETCH(int, typed);
        QFETCH(int, shown);
        QCOMPARE(gainToSliderTyped(gain), typed);
        QCOMPARE(gainToSliderShown(gain), shown);
    }

    void whiteVisibility_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("combo");
        QTest::addColumn<bool>("factor");
        QTest::addColumn<bool>("level");
        QTest::newRow("auto Luma") << true << 1 << true << false << false;
        QTest::newRow("auto SL") << true << 5 << true << true << false;
        QTest::newRow("auto none selected") << true << -1 << true << false << false;
        QTest::newRow("fixed SL") << false << 5 << false << false << true;
        QTest::newRow("fixed None") << false << 0 << false << false << true;
    }
    void whiteVisibility()
    {
        QFETCH(bool, automatic);
        QFETCH(int, function);
        QFETCH(bool, combo);
        QFETCH(bool, factor);
        QFETCH(bool, level);
        const WhitePageVisibility v = whitePageVisibility(automatic, function);
        QCOMPARE(v.function, combo);
        QCOMPARE(v.factor, factor);
        QCOMPARE(v.level, level);
    }

    void whiteFactorPositions()
    {
        QCOMPARE(whiteFactorToSlider(0.37), 37);
        QCOMPARE(whiteFactorToSlider(0.505), 51); // halves away from zero
        QCOMPARE(whiteFactorToSlider(1.0), 100);
        QCOMPARE(whiteFactorToSlider(0.0), 0);
    }
};

QTEST_APPLESS_MAIN(TestPanelLaws)
#include "test_panellaws.moc"
