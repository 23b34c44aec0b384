// The slider rows both image dialogs share: one row per adjustment field, in the record's order,
// each starting at the field's default, and the record read back from the rows' values.

#include "patcheditor/imageadjustmentrows.h"

#include <QSlider>
#include <QTest>

#include <array>
#include <memory>

using ImageAdjustmentRows::kRows;

// The slots check one table from three sides: its rows against a default record, a record turned
// into values and back, and a record read from real sliders. kRows, Values and the slider array
// share one index, so a row that moves must move in valuesOf and settingsOf as well.
class TestImageAdjustmentRows : public QObject
{
    Q_OBJECT

private slots:
    void rowsStartAtTheRecordDefaults()
    {
        const ImageAdjustmentRows::Values defaults =
            ImageAdjustmentRows::valuesOf(ilo::ImageAdjustmentSettings());
        for (size_t i = 0; i < kRows.size(); ++i) {
            QCOMPARE(kRows[i].initial, defaults[i]);
            QVERIFY(kRows[i].minimum <= kRows[i].initial);
            QVERIFY(kRows[i].initial <= kRows[i].maximum);
        }
    }

    void fieldsInRowOrder()
    {
        ilo::ImageAdjustmentSettings s;
        s.brightness = 1;
        s.contrast = 2;
        s.saturation = 3;
        s.temperature = 4;
        s.tint = 5;
        s.highlights = 6;
        s.shadows = 7;
        s.vibrance = 8;
        s.gamma = 90;
        const ImageAdjustmentRows::Values values = ImageAdjustmentRows::valuesOf(s);
        // The nine fields hold nine different numbers, so two swapped fields show up here. The
        // label checks then tie index 3 and index 8 to their names.
        QCOMPARE(values, (ImageAdjustmentRows::Values{1, 2, 3, 4, 5, 6, 7, 8, 90}));
        QCOMPARE(QString::fromLatin1(kRows[3].label), QStringLiteral("Temperature"));
        QCOMPARE(QString::fromLatin1(kRows[8].label), QStringLiteral("Gamma"));
        QVERIFY(ImageAdjustmentRows::settingsOf(values) == s);
    }

    void slidersGiveTheRecord()
    {
        std::array<std::unique_ptr<QSlider>, kRows.size()> owned;
        std::array<QSlider *, kRows.size()> sliders{};
        for (size_t i = 0; i < kRows.size(); ++i) {
            owned[i] = std::make_unique<QSlider>();
            // The range has to come before the value: a new QSlider spans 0 to 99 and would clamp
            // -40 to 0. Row 0 gets 0 × 10 - 40 = -40, row 6 gets 20, and row 8 gets 40 + 100 =
            // 140.
            owned[i]->setRange(kRows[i].minimum, kRows[i].maximum);
            owned[i]->setValue(int(i) * 10 - 40 + (i == 8 ? 100 : 0));
            sliders[i] = owned[i].get();
        }
        const ilo::ImageAdjustmentSettings s = ImageAdjustmentRows::settingsOf(sliders);
        QCOMPARE(s.brightness, -40);
        QCOMPARE(s.shadows, 20);
        QCOMPARE(s.vibrance, 30);
        QCOMPARE(s.gamma, 140);
    }
};

QTEST_MAIN(TestImageAdjustmentRows)
#include "test_imageadjustmentrows.moc"
