// The colour slots of every animation type and the targets over a scene side's entry: every
// listed field exists, list-valued colours follow the list as it stands, the gaps (Hoop with a
// short list, Neon Heart's drawn colour) and writes that find the colour again under the lock,
// never touching a copy that shares the list's storage.

#include "core/core.h"
#include "settingswindows/panels/colortargets.h"

#include <QTest>

using namespace ilo::settingswindows;

namespace {

ilo::AnimationParams paramsOf(int type)
{
    ilo::AnimationParams params;
    params.type = ilo::AnimationType(type);
    return params;
}

QStringList labelsOf(const ilo::AnimationParams &params)
{
    QStringList labels;
    for (const ColorSlot &slot : colorSlotsOf(params))
        labels.append(slot.label);
    return labels;
}

// One group with one scene whose left side shows `params` under a new preset id.
QUuid addScene(Core &core, const ilo::AnimationParams &params)
{
    ilo::Group group;
    ilo::Scene_S scene;
    const QUuid id = QUuid::createUuid();
    ilo::AnimationInstanceData instance;
    instance.animationParams = params;
    scene.left.selectedPreset = id;
    scene.left.instances.insert(id, instance);
    group.scenes.append(scene);
    group.currentScene = 0;
    core.groups.append(group);
    return id;
}

} // namespace

class ColorTargetsTest : public QObject
{
    Q_OBJECT

private slots:
    // Every slot of every type names a colour that exists in that type's settings.
    void everySlotResolves()
    {
        for (int type = 2; type <= 117; ++type) {
            ilo::AnimationParams params = paramsOf(type);
            const QList<ColorSlot> slotList = colorSlotsOf(params);
            if (type == 16 || type == 17 || type == 41) {
                QVERIFY2(slotList.isEmpty(), qPrintable(QString::number(type)));
                continue;
            }
            QVERIFY2(!slotList.isEmpty(), qPrintable(QString::number(type)));
            for (const ColorSlot &slot : slotList)
                QVERIFY2(colorSlotAddress(params, params.type, slot),
                         qPrintable(QStringLiteral("%1 %2").arg(type).arg(slot.label)));
        }
    }

    void typesWithoutColours_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {0, 1, 16, 17, 41, 118, 119, 120, -3})
            QTest::addRow("%d", type) << type;
    }
    void typesWithoutColours()
    {
        QFETCH(int, type);
        QVERIFY(colorSlotsOf(paramsOf(type)).isEmpty());
    }

    void labelsInOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("Bouncing Balls") << 2 << QStringList{"Background Color", "Ball Color"};
        QTest::newRow("Gradient Color") << 15 << QStringList{"Gradient Color", "Background Color"};
        QTest::newRow("Rainbow") << 27 << QStringList{"Color 1", "Color 2", "Color 3"};
        QTest::newRow("Sliding Lines")
            << 30 << QStringList{"Background", "Left Edge", "Right Edge", "Line Color 1"};
        QTest::newRow("Snake") << 45
                               << QStringList{"Background", "Fill Color", "Initial BG",
                                              "Palette Color 1", "Palette Color 2",
                                              "Palette Color 3", "Palette Color 4"};
        QTest::newRow("Color Wipe") << 51
                                    << QStringList{"Base Wipe Color", "Layer 1 Color",
                                                   "Layer 2 Color", "Layer 3 Color"};
        QTest::newRow("Hoop") << 53
                              << QStringList{"Color 1", "Color 2", "Color 3", "Color 4",
                                             "Color 5", "Color 6", "Secondary Color"};
        QTest::newRow("Neon Heart") << 90 << QStringList{"Base Color", "Background"};
        QTest::newRow("Tiles") << 95 << QStringList{"Primary Color", "Secondary Color"};
        QTest::newRow("Organic Monochrome")
            << 117 << QStringList{"Primary Color", "Secondary Color"};
    }
    void labelsInOrder()
    {
        QFETCH(int, type);
        QFETCH(QStringList, labels);
        QCOMPARE(labelsOf(paramsOf(type)), labels);
    }

    // List-valued colours follow the list's actual length; Hoop offers at most six and, for a
    // shorter list, only the elements it holds.
    void listsFollowTheirLength()
    {
        ilo::AnimationParams rainbow = paramsOf(27);
        rainbow.rainbowSettings.colors.clear();
        QVERIFY(colorSlotsOf(rainbow).isEmpty());
        ilo::AnimationParams lines = paramsOf(30);
        lines.slidingLineSettings.linesColor.clear();
        QCOMPARE(labelsOf(lines), (QStringList{"Background", "Left Edge", "Right Edge"}));

        ilo::AnimationParams hoop = paramsOf(53);
        hoop.hoopSettings.colors.append(QColor(1, 1, 1));
        hoop.hoopSettings.colors.append(QColor(2, 2, 2));
        QCOMPARE(colorSlotsOf(hoop).size(), 7);
        hoop.hoopSettings.colors = {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3)};
        QCOMPARE(labelsOf(hoop), (QStringList{"Color 1", "Color 2", "Color 3", "Secondary Color"}));
        const QList<ColorSlot> slotList = colorSlotsOf(hoop);
        QCOMPARE(colorSlotAddress(hoop, 53, slotList.at(2)), &hoop.hoopSettings.colors[2]);
        // A slot beyond the list (left from a longer list) gives no address.
        ColorSlot gone = slotList.at(2);
        gone.index = 5;
        QVERIFY(!colorSlotAddress(hoop, 53, gone));

        ilo::AnimationParams wipe = paramsOf(51);
        wipe.colorWipeSettings.layerCount = 8; // the layer-count setting does not matter
        QCOMPARE(colorSlotsOf(wipe).size(), 4);
        QCOMPARE(colorSlotAddress(wipe, 51, colorSlotsOf(wipe).at(3)),
                 &wipe.colorWipeSettings.layers[2].color);
    }

    void gapsAreFilled()
    {
        ilo::AnimationParams heart = paramsOf(90);
        QCOMPARE(colorSlotAddress(heart, 90, colorSlotsOf(heart).at(0)),
                 &heart.neonHeartSettings.heartColor);
        ilo::AnimationParams gradient = paramsOf(15);
        QCOMPARE(colorSlotAddress(gradient, 15, colorSlotsOf(gradient).at(1)),
                 &gradient.gradientColorSettings.fadeColor);
        ilo::AnimationParams kinetic = paramsOf(100);
        QCOMPARE(colorSlotAddress(kinetic, 100, colorSlotsOf(kinetic).at(0)),
                 &kinetic.heartbeatSettings.highColor);
        // Another type than the slot's gives no address.
        QVERIFY(!colorSlotAddress(kinetic, 99, colorSlotsOf(kinetic).at(0)));
    }

    // A write through a side target changes Core's entry and never a copy that shared the
    // list's storage (as the render pass's copy does).
    void sideTargetsWriteTheLiveEntryOnly()
    {
        Core core;
        ilo::AnimationParams lines = paramsOf(30);
        lines.slidingLineSettings.linesColor = {QColor(1, 1, 1), QColor(2, 2, 2)};
        const QUuid id = addScene(core, lines);
        const QUuid groupId = core.groups[0].id;
        const QList<ColorSlot> slotList =
            colorSlotsOf(core.groups[0].scenes[0].left.instances[id].animationParams);
        QCOMPARE(slotList.size(), 5);
        const ColorTarget second =
            sceneSideColorTarget(&core, groupId, 0, true, id, 30, slotList.at(4));
        QVERIFY(second.isBound());
        QCOMPARE(*second.read(), QColor(2, 2, 2));

        const ilo::AnimationInstanceData renderCopy = core.groups[0].scenes[0].left.instances[id];
        QVERIFY(second.write(QColor(9, 8, 7)));
        const ilo::AnimationInstanceData &live = core.groups[0].scenes[0].left.instances[id];
        QCOMPARE(live.animationParams.slidingLineSettings.linesColor.at(1), QColor(9, 8, 7));
        QCOMPARE(renderCopy.animationParams.slidingLineSettings.linesColor.at(1), QColor(2, 2, 2));

        // The list shrank: the element is gone and nothing is written.
        core.groups[0].scenes[0].left.instances[id].animationParams.slidingLineSettings.linesColor
            .removeLast();
        QVERIFY(!second.write(QColor(1, 2, 3)));
        QVERIFY(!second.read());
        // The side shows another preset: the target is unbound in effect.
        const ColorTarget background =
            sceneSideColorTarget(&core, groupId, 0, true, id, 30, slotList.at(0));
        QVERIFY(background.write(QColor(4, 4, 4)));
        core.groups[0].scenes[0].left.selectedPreset = QUuid::createUuid();
        QVERIFY(!background.write(QColor(5, 5, 5)));
        QCOMPARE(core.groups[0].scenes[0].left.instances[id].animationParams.slidingLineSettings
                     .backColor,
                 QColor(4, 4, 4));
        // A wrong group or scene finds nothing.
        QVERIFY(!sceneSideColorTarget(&core, QUuid::createUuid(), 0, true, id, 30, slotList.at(0))
                     .write(QColor(1, 1, 1)));
    }
};

QTEST_MAIN(ColorTargetsTest)
#include "test_colortargets.moc"
