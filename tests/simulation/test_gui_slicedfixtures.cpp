// A fixture whose LEDs are spread over Corvanes keeps every LED where it was: the places the
// render thread samples (the group's LED outlines) and the 3D preview's points of every LED are
// those of the fixture kept whole, for matrices, strips, arcs and zig-zag wiring under several
// channel limits and LED layouts; and so after undo and redo, after a paste of the pieces, when
// the overflow keeps clear of another group's universe, and when the LED panel moves an LED out
// of its fixture (Auto Spill included).

#include "core/core.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/leditem.h"
#include "patcheditor/ledsettingswindow.h"
#include "patcheditor/patchwindow.h"
#include "patch/boxmirror.h"
#include "simulation/feed/simledpolygons.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"
#include "../patcheditor/editordocs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <map>
#include <set>
#include <tuple>

using testutil::namedChild;

namespace {

// What the fixture window is given.
struct Definition {
    bool arc = false;
    int countX = 1;
    int countY = 1;
    int offsetX = 0;
    int pattern = 0; // the XY pattern row
    bool serpentine = false;
    int channels = 3; // per LED: RGB, or RGBW with 4
};

} // namespace


namespace {

// A 16 x 16 RGB matrix.
Definition matrix16()
{
    Definition d;
    d.countX = 16;
    d.countY = 16;
    return d;
}

// Where one LED lies: the centre of the outline the render thread samples, and its 3D point.
struct Place {
    QPointF sample;
    QVector3D point;
};
// LEDs by their grid position (unique within one fixture definition).
using Key = std::tuple<int, int, int>;
using Places = std::map<Key, Place>;

Key keyOf(const ilo::LED &led)
{
    return {std::get<0>(led.position), std::get<1>(led.position), std::get<2>(led.position)};
}

QString describe(const Key &key)
{
    return QStringLiteral("(%1, %2, %3)")
        .arg(std::get<0>(key))
        .arg(std::get<1>(key))
        .arg(std::get<2>(key));
}

} // namespace

class TestGuiSlicedFixtures : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(openEditor(QSize(1200, 800))); }
    void cleanup() { closeEditor(); }

    // Added with the question answered "Move the overflow": every LED lies where the fixture
    // added whole lies, the pieces' boxes together make the whole box, and undo and redo keep it.
    void slicedAddKeepsEveryLed_data()
    {
        QTest::addColumn<Definition>("definition");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("alreadyUsed"); // LEDs in the target Corvane before the add
        QTest::addColumn<int>("corvanes"); // in the group afterwards
        const auto matrix = [](int x, int y) {
            Definition d;
            d.countX = x;
            d.countY = y;
            return d;
        };
        QTest::newRow("16 x 16 RGB matrix, one universe")
            << matrix(16, 16) << 512 << 0 << 2;
        QTest::newRow("32 x 32 RGB matrix, one universe") << matrix(32, 32) << 512 << 0 << 7;
        QTest::newRow("16 x 16 matrix after 40 pixels") << matrix(16, 16) << 512 << 40 << 2;
        QTest::newRow("16 x 16 matrix into a full Corvane") << matrix(16, 16) << 512 << 170 << 3;
        QTest::newRow("400-pixel strip") << matrix(400, 1) << 512 << 0 << 3;
        QTest::newRow("strip at a limit of 100") << matrix(90, 1) << 100 << 0 << 3;
        Definition gaps = matrix(20, 12);
        gaps.offsetX = 2;
        QTest::newRow("matrix with gaps between columns") << gaps << 300 << 0 << 3;
        Definition zigzag = matrix(16, 16);
        zigzag.serpentine = true;
        QTest::newRow("zig-zag 16 x 16") << zigzag << 512 << 0 << 2;
        Definition columns = matrix(12, 20);
        columns.pattern = 2;
        columns.serpentine = true;
        QTest::newRow("zig-zag by columns") << columns << 240 << 0 << 3;
        Definition rgbw = matrix(16, 16);
        rgbw.channels = 4;
        QTest::newRow("RGBW matrix") << rgbw << 512 << 0 << 2;
        Definition arc;
        arc.arc = true;
        arc.countX = 200;
        arc.countY = 1;
        QTest::newRow("arc of 200") << arc << 512 << 0 << 2;
        Definition rings = arc;
        rings.countX = 60;
        rings.countY = 3;
        QTest::newRow("arc of three rings") << rings << 300 << 0 << 2;
    }
    void slicedAddKeepsEveryLed()
    {
        QFETCH(Definition, definition);
        QFETCH(int, limit);
        QFETCH(int, alreadyUsed);
        QFETCH(int, corvanes);
        loadTarget(alreadyUsed);
        const Places whole = addWholeThenSliced(limit, definition);
        QCOMPARE(int(m_core->groups[0].corvanes.size()), corvanes);
        comparePlaces(places(), whole);
        m_window->performUndo();
        m_window->performRedo();
        comparePlaces(places(), whole);
    }

    // Each LED's point in the 3D views lies where the render thread samples that LED, for every
    // wiring pattern the fixture window offers, with and without zig-zag, for strips, matrices
    // and arcs, kept whole and sliced: both sets, each stretched over its own bounds, agree LED
    // by LED, so a colour is never shown on another LED's point (nor mirrored).
    void everyLedsPointLiesWhereItIsSampled_data()
    {
        QTest::addColumn<Definition>("definition");
        Definition matrix = matrix16();
        QTest::newRow("16 x 16 matrix") << matrix;
        matrix.serpentine = true;
        QTest::newRow("16 x 16 zig-zag") << matrix;
        Definition tall;
        tall.countX = 6;
        tall.countY = 10;
        QTest::newRow("6 x 10 matrix") << tall;
        Definition strip;
        strip.countX = 40;
        QTest::newRow("strip of 40") << strip;
        Definition arc;
        arc.arc = true;
        arc.countX = 48;
        QTest::newRow("arc of 48") << arc;
        Definition rings = arc;
        rings.countX = 24;
        rings.countY = 3;
        QTest::newRow("arc of three rings") << rings;
    }
    void everyLedsPointLiesWhereItIsSampled()
    {
        QFETCH(Definition, definition);
        loadTarget(0);
        QVERIFY(m_window->isVisible());
        m_window->fixtureDefinitionWindow(); // made on first use
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddFixture"), Qt::LeftButton);
        const int patterns =
            namedChild<QComboBox>(*m_window->fixtureDefinitionWindow(), "cbox_XYpattern")->count();
        m_window->fixtureDefinitionWindow()->close();
        QVERIFY(patterns > 1);
        for (int pattern = 0; pattern < patterns; ++pattern) {
            Definition d = definition;
            d.pattern = pattern;
            const int channels = d.countX * d.countY * d.channels;
            // Just under the whole fixture's channels, so that it is sliced once asked.
            const Places whole = addWholeThenSliced(std::max(3, channels - 3), d);
            if (QTest::currentTestFailed())
                return;
            const QString row = QStringLiteral("pattern %1").arg(pattern);
            comparePointsWithSamples(whole, row + QStringLiteral(", whole"));
            comparePointsWithSamples(places(), row + QStringLiteral(", sliced"));
            if (QTest::currentTestFailed())
                return;
            m_window->performUndo();
        }
    }

    // The overflow keeps clear of a universe another group sends to the same node: the pieces
    // still lie where the whole fixture does.
    void overflowBesideAnotherGroupKeepsEveryLed()
    {
        ilo::PatchDocument document = editortest::stageDocument(1, 0);
        document.groups[0].corvanes[0]->fixtures.clear();
        document.groups[0].corvanes[0]->targetIP = {10, 88, 0, 2};
        ilo::Group back;
        back.name = QStringLiteral("Back");
        auto strip = std::make_unique<ilo::Corvane>();
        strip->name = QStringLiteral("Strip");
        strip->universe = 1;
        strip->PortNo = 1;
        strip->targetIP = {10, 88, 0, 2};
        strip->fixtures.push_back(editortest::ledBar(QStringLiteral("Strip"), 40));
        back.corvanes.push_back(std::move(strip));
        document.groups.append(back);
        QVERIFY(m_window->loadPatchDocument(editortest::json(document)));
        const Places whole = addWholeThenSliced(512);
        QCOMPARE(int(m_core->groups[0].corvanes.size()), 2);
        QCOMPARE(int(m_core->groups[0].corvanes[1]->universe), 2);
        comparePlaces(places(), whole);
    }

    // The pieces copied on the canvas and pasted: the copies lie as the whole fixture does,
    // moved together by one step.
    void pastedPiecesKeepTheirPlaces()
    {
        loadTarget(0);
        const Places whole = addWholeThenSliced(512);

        std::set<const ilo::Fixture *> originals;
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems()) {
            entry.item->setSelected(true);
            originals.insert(entry.item->getTargetFixture());
        }
        QCOMPARE(int(originals.size()), 2);
        QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        const Places pasted = places([&](const ilo::Fixture *f) { return !originals.count(f); });
        QCOMPARE(pasted.size(), whole.size());
        const QPointF step = pasted.begin()->second.sample - whole.begin()->second.sample;
        for (const auto &[key, place] : whole) {
            const QPointF moved = pasted.at(key).sample - step;
            QVERIFY2(near(moved, place.sample), qPrintable(describe(key)));
        }
    }

    // The LED panel moves an LED out of its fixture: the LEDs that stay keep their places, and
    // an LED that spills into a new Corvane lies where it was.
    void ledMovedOutKeepsThePlaces_data()
    {
        QTest::addColumn<bool>("spill");
        QTest::addColumn<QString>("box"); // of the strip the LED leaves
        QTest::newRow("into another fixture") << false << "upright";
        QTest::newRow("Auto Spill") << true << "upright";
        QTest::newRow("into another fixture, rotated") << false << "rotated";
        QTest::newRow("Auto Spill, rotated") << true << "rotated";
        QTest::newRow("Auto Spill, mirrored and rotated") << true << "mirrored";
        QTest::newRow("Auto Spill, free corners") << true << "free corners";
        QTest::newRow("into another fixture, free corners") << false << "free corners";
    }
    void ledMovedOutKeepsThePlaces()
    {
        QFETCH(bool, spill);
        QFETCH(QString, box);
        ilo::PatchDocument document = editortest::stageDocument(2, 6);
        ilo::PatchCanvasItem strip = editortest::itemAt(0, QPointF(40, 20), QRectF(0, 0, 180, 30));
        if (box != QLatin1String("upright"))
            strip.rotationAngle = 35.0;
        if (box == QLatin1String("mirrored"))
            strip.cornerWarp = ilo::boxMirrorWarp({true, true}, strip.rect);
        if (box == QLatin1String("free corners")) {
            strip.freeCorner = true;
            strip.corners = QPolygonF({QPointF(0, 0), QPointF(200, 20), QPointF(170, 70),
                                       QPointF(10, 40)});
            strip.rect = strip.corners.boundingRect();
            QVERIFY(QTransform::quadToQuad(QPolygonF({strip.rect.topLeft(), strip.rect.topRight(),
                                                      strip.rect.bottomRight(),
                                                      strip.rect.bottomLeft()}),
                                           strip.corners, strip.cornerWarp));
        }
        document.ledItems << strip
                          << editortest::itemAt(1, QPointF(0, 100), QRectF(0, 0, 180, 30));
        if (spill) // Bar 2 takes no more LEDs
            document.groups[0].corvanes[1]->fixtures[0]->maxChannelCount = 18;
        QVERIFY(m_window->loadPatchDocument(editortest::json(document)));
        m_window->corvaneChannelLimitHook = [] { return 512; };
        const auto inBar1 = [this](const ilo::Fixture *f) {
            return f == m_core->groups[0].corvanes[0]->fixtures[0].get();
        };
        const Places before = places(inBar1);
        QCOMPARE(int(before.size()), 6);
        const Key moved = keyOf(m_core->groups[0].corvanes[0]->fixtures[0]->leds[0]);

        // The strip's first LED, at its end, goes to Bar 2's Corvane.
        LedSettingsWindow *panel = m_window->ledSettings();
        panel->setClickedLedIndexes(0, 0, 0, 0);
        namedChild<QComboBox>(*panel, "cbox_CurrCorvane")->setCurrentIndex(1);
        if (spill)
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*panel, "btn_Save"), Qt::LeftButton);
        QCOMPARE(m_core->groups[0].corvanes[0]->fixtures[0]->leds.size(), size_t(5));
        QCOMPARE(int(m_core->groups[0].corvanes.size()), spill ? 3 : 2);

        Places after = places(inBar1);
        if (spill) {
            const Places spilled = places([this](const ilo::Fixture *f) {
                return f == m_core->groups[0].corvanes[2]->fixtures[0].get();
            });
            QCOMPARE(int(spilled.size()), 1);
            after.insert(*spilled.begin());
            comparePlaces(after, before);
        } else {
            Places stayed = before;
            stayed.erase(moved);
            comparePlaces(after, stayed);
        }
        m_window->performUndo();
        comparePlaces(places(inBar1), before);
    }

private:
    // The group "Stage" with one Corvane "Out 1" that holds a strip of `leds` pixels (none:
    // empty).
    void loadTarget(int leds)
    {
        ilo::PatchDocument document = editortest::stageDocument(1, leds);
        if (leds == 0)
            document.groups[0].corvanes[0]->fixtures.clear();
        else
            document.ledItems << editortest::itemAt(0, QPointF(-400, -300));
        for (auto &fixture : document.groups[0].corvanes[0]->fixtures)
            fixture->fixtureName = QStringLiteral("Already there");
        QVERIFY(m_window->loadPatchDocument(editortest::json(document)));
    }

    // `definition` added under `limit` kept whole (the places returned, for reference), undone,
    // and added again with the overflow moved to new Corvanes.
    Places addWholeThenSliced(int limit, const Definition &definition = matrix16())
    {
        m_window->corvaneChannelLimitHook = [limit] { return limit; };
        const int corvanes = int(m_core->groups[0].corvanes.size());
        m_seam->choiceAnswers.enqueue(0);
        add(definition);
        [&] { QCOMPARE(int(m_core->groups[0].corvanes.size()), corvanes); }();
        const Places whole = places();
        m_window->performUndo();
        m_seam->choiceAnswers.enqueue(1);
        add(definition);
        return whole;
    }

    // The fixture window's Add with `definition`, into the group's first Corvane.
    void add(const Definition &definition)
    {
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
        QVERIFY(fixtures && fixtures->isVisible());
        namedChild<QComboBox>(*fixtures, "cbox_TargetGroup")->setCurrentIndex(0);
        namedChild<QComboBox>(*fixtures, "cbox_TargetCorvane")->setCurrentIndex(0);
        if (definition.arc)
            namedChild<QRadioButton>(*fixtures, "rd_Arc")->click();
        else
            namedChild<QRadioButton>(*fixtures, "rd_Rect")->click();
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(definition.countX);
        namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(definition.countY);
        namedChild<QSpinBox>(*fixtures, "sbox_OffsetX")->setValue(definition.offsetX);
        namedChild<QComboBox>(*fixtures, "cbox_XYpattern")->setCurrentIndex(definition.pattern);
        auto *serpentine = namedChild<QCheckBox>(*fixtures, "chbox_WithSerpentine");
        if (serpentine->isChecked() != definition.serpentine)
            serpentine->click();
        namedChild<QComboBox>(*fixtures, "cbox_LedChannel")->setCurrentIndex(definition.channels - 1);
        if (definition.channels == 4)
            namedChild<QComboBox>(*fixtures, "cbox_LightingCh3")->setCurrentIndex(ilo::ChannelWhite);
        const qsizetype asked = m_seam->records.size();
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        QCOMPARE(m_seam->records.size(), asked + 1); // the channel-limit question
        fixtures->close();
    }

    // The places of the LEDs of group 0's fixtures for which `take` holds, as the render
    // thread samples them and as the 3D preview shows them.
    Places places(const std::function<bool(const ilo::Fixture *)> &take = {})
    {
        Core::Group &group = m_core->groups[0];
        int columns = 0, rows = 0;
        const QList<QPolygonF> outlines = collectGroupLedPolygons(
            group, &m_window->getLedItems(), 0, columns, rows, nullptr, nullptr);
        const QList<QVector3D> points = m_window->buildLed3DPositions();
        Places result;
        int outline = 0;
        int point = 0;
        for (int c = 0; c < int(group.corvanes.size()); ++c) {
            const ilo::Corvane &corvane = *group.corvanes[size_t(c)];
            for (int f = 0; f < int(corvane.fixtures.size()); ++f) {
                const ilo::Fixture *fixture = corvane.fixtures[size_t(f)].get();
                bool onCanvas = false;
                for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
                    onCanvas = onCanvas
                        || (entry.item && entry.grpIndex == 0 && entry.corvIndex == c
                            && entry.fixIndex == f);
                if (!onCanvas)
                    continue;
                // The strip the target Corvane holds beforehand is no part of the comparison.
                const bool wanted =
                    fixture->fixtureName != QLatin1String("Already there") && (!take || take(fixture));
                outline += int(fixture->kinetics.size());
                for (const ilo::LED &led : fixture->leds) {
                    if (wanted) {
                        [&] {
                            QVERIFY(outline < outlines.size() && point < points.size());
                            const auto [it, fresh] = result.insert(
                                {keyOf(led), Place{outlines.at(outline).boundingRect().center(),
                                                   points.at(point)}});
                            Q_UNUSED(it);
                            QVERIFY2(fresh, qPrintable(describe(keyOf(led))));
                        }();
                    }
                    ++outline;
                    ++point;
                }
            }
        }
        return result;
    }

    // Every LED's 3D point against its sampled centre, each set stretched over its own bounds
    // (x and y; an extent of nought is left out).
    static void comparePointsWithSamples(const Places &places, const QString &what)
    {
        QVERIFY2(places.size() > 1, qPrintable(what));
        const Place &any = places.begin()->second;
        QRectF samples(any.sample, any.sample);
        QRectF points(QPointF(any.point.x(), any.point.y()), QPointF(any.point.x(), any.point.y()));
        for (const auto &[key, place] : places) {
            Q_UNUSED(key);
            samples.setLeft(std::min(samples.left(), place.sample.x()));
            samples.setRight(std::max(samples.right(), place.sample.x()));
            samples.setTop(std::min(samples.top(), place.sample.y()));
            samples.setBottom(std::max(samples.bottom(), place.sample.y()));
            points.setLeft(std::min(points.left(), double(place.point.x())));
            points.setRight(std::max(points.right(), double(place.point.x())));
            points.setTop(std::min(points.top(), double(place.point.y())));
            points.setBottom(std::max(points.bottom(), double(place.point.y())));
        }
        const auto along = [](double v, double low, double extent) {
            return extent > 1e-9 ? (v - low) / extent : 0.0;
        };
        const bool useY = samples.height() > 1e-6 * std::max(1.0, samples.width());
        for (const auto &[key, place] : places) {
            const double sx = along(place.sample.x(), samples.left(), samples.width());
            const double px = along(place.point.x(), points.left(), points.width());
            const double sy = useY ? along(place.sample.y(), samples.top(), samples.height()) : 0;
            const double py = useY ? along(place.point.y(), points.top(), points.height()) : 0;
            QVERIFY2(std::abs(sx - px) < 0.02 && std::abs(sy - py) < 0.02,
                     qPrintable(QStringLiteral("%1: LED %2 sampled at (%3, %4) of the group's "
                                               "LEDs, shown in 3D at (%5, %6)")
                                    .arg(what, describe(key))
                                    .arg(sx, 0, 'f', 3)
                                    .arg(sy, 0, 'f', 3)
                                    .arg(px, 0, 'f', 3)
                                    .arg(py, 0, 'f', 3)));
        }
    }

    static bool near(const QPointF &a, const QPointF &b)
    {
        return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
    }

    static void comparePlaces(const Places &actual, const Places &expected)
    {
        QCOMPARE(actual.size(), expected.size());
        for (const auto &[key, place] : expected) {
            const auto found = actual.find(key);
            QVERIFY2(found != actual.end(), qPrintable(describe(key)));
            const Place &got = found->second;
            QVERIFY2(near(got.sample, place.sample),
                     qPrintable(QStringLiteral("LED %1 sampled at (%2, %3), whole at (%4, %5)")
                                    .arg(describe(key))
                                    .arg(got.sample.x())
                                    .arg(got.sample.y())
                                    .arg(place.sample.x())
                                    .arg(place.sample.y())));
            QVERIFY2((got.point - place.point).length() < 1e-3,
                     qPrintable(QStringLiteral("LED %1 in 3D").arg(describe(key))));
        }
    }
};

QTEST_MAIN(TestGuiSlicedFixtures)
#include "test_gui_slicedfixtures.moc"
