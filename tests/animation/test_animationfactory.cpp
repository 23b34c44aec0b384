#include <QtTest>

#include "animation/animationfactory.h"
#include "core/params/catalogue.h"
#include "core/params/presets.h"
#include "core/params/presets_media.h"

#include <typeinfo>

class TestAnimationFactory : public QObject
{
    Q_OBJECT
private slots:
    void nullPresetGivesNull() { QVERIFY(!AnimationFactory::createAnimation(nullptr)); }

    void paramsWithoutAnimation_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {-5, -1, 0, 1, 16, 17, 41, 118, 119, 120, 1000})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }
    void paramsWithoutAnimation()
    {
        QFETCH(int, type);
        Core::AnimationParams params;
        params.type = type;
        QVERIFY(!AnimationFactory::createAnimation(params));
    }

    // Every procedural type is made from both entries, and both give the same class.
    void everyProceduralTypeFromBothEntries()
    {
        int made = 0;
        for (int type = 2; type <= 117; ++type) {
            if (type == 16 || type == 17 || type == 41)
                continue;
            Core::AnimationParams params;
            params.type = type;
            const auto fromParams = AnimationFactory::createAnimation(params);
            QVERIFY2(fromParams, qPrintable(QStringLiteral("type %1 from parameters").arg(type)));

            const auto preset = ilo::createProceduralPreset(type);
            QVERIFY2(preset, qPrintable(QStringLiteral("type %1 has no preset kind").arg(type)));
            const auto fromPreset = AnimationFactory::createAnimation(preset.get());
            QVERIFY2(fromPreset, qPrintable(QStringLiteral("type %1 from a preset").arg(type)));
            QCOMPARE(typeid(*fromPreset).name(), typeid(*fromParams).name());

            const QImage picture = fromParams->renderFrame(QSize(32, 24), 1.0, 1.0, AudioFrameData());
            QCOMPARE(picture.size(), QSize(32, 24));
            ++made;
        }
        QCOMPARE(made, 113);
    }

    // A preset whose type number does not match its class is refused, not read as another class.
    void mismatchedPresetKindGivesNull()
    {
        auto preset = ilo::createProceduralPreset(2);
        QVERIFY(preset);
        preset->type = 3;
        QVERIFY(!AnimationFactory::createAnimation(preset.get()));
    }

    void mediaPresetsGiveNull()
    {
        for (int type : {16, 17, 118, 119}) {
            const auto preset = ilo::createPreset(type);
            if (!preset)
                continue;
            QVERIFY2(!AnimationFactory::createAnimation(preset.get()),
                     qPrintable(QString::number(type)));
        }
    }
};

QTEST_MAIN(TestAnimationFactory)
#include "test_animationfactory.moc"
