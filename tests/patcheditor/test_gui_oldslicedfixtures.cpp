// A patch saved by an earlier version, whose slices each lie stretched over the whole
// fixture's box, opens with every slice in its own part of that box again: a 16x16 matrix and a
// 200-LED strip are cut over Corvanes through the fixture window, their slices' boxes are
// written over the whole box as those files have them, and the file is opened again. Every
// slice then has the box slicing gives it, each LED where the unsliced fixture shows it, and the
// user is told once; a patch whose slices are right opens as it is, without a word.

#include "editordocs.h"

#include "patcheditor/fixturewindow.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"

#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"

#include <QJsonArray>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include <cmath>

using namespace editortest;
using testutil::namedChild;

namespace {

struct Box {
    QPointF pos;
    QRectF rect;
};

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

bool near(const QRectF &a, const QRectF &b)
{
    return near(a.topLeft(), b.topLeft()) && near(a.bottomRight(), b.bottomRight());
}

QJsonArray rectJson(const QRectF &r)
{
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

} // namespace

class TestGuiOldSlicedFixtures : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private:
    QList<Box> boxes() const
    {
        QList<Box> out;
        for (const auto &entry : m_window->getLedItems())
            out.append({entry.item->pos(), entry.item->getRect()});
        return out;
    }

    // The fixture added through the fixture window, cut over Corvanes.
    void addSliced(int x, int y)
    {
        m_window->corvaneChannelLimitHook = [] { return 512; };
        m_seam->choiceAnswers.enqueue(1); // slice
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
        QVERIFY(fixtures && fixtures->isVisible());
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(x);
        namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(y);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        fixtures->close();
    }

private slots:
    void init() { QVERIFY(openEditor()); }
    void cleanup() { closeEditor(); }

    void stretchedSlicesGetTheirPartsBack_data()
    {
        QTest::addColumn<int>("countX");
        QTest::addColumn<int>("countY");
        QTest::addColumn<int>("slices");
        QTest::newRow("16x16 matrix") << 16 << 16 << 2;
        QTest::newRow("200-LED strip") << 200 << 1 << 2;
        QTest::newRow("32x32 matrix") << 32 << 32 << 7;
    }
    void stretchedSlicesGetTheirPartsBack()
    {
        QFETCH(int, countX);
        QFETCH(int, countY);
        QFETCH(int, slices);
        addSliced(countX, countY);
        QCOMPARE(m_window->getLedItems().size(), slices);
        const QList<Box> sliced = boxes();
        // The whole fixture's box: what the slices cover together (no turn, no warp).
        QRectF whole;
        for (const Box &box : sliced)
            whole = whole.united(box.rect.translated(box.pos));

        // As an earlier version saved it: every slice over the whole box.
        QJsonObject document = m_window->buildPatchJson(false);
        QJsonObject layout = document.value(QStringLiteral("sceneLayout")).toObject();
        QJsonArray items = layout.value(QStringLiteral("ledItems")).toArray();
        QCOMPARE(items.size(), slices);
        const QRectF wholeRect(QPointF(0, 0), whole.size());
        for (int i = 0; i < items.size(); ++i) {
            QJsonObject item = items.at(i).toObject();
            item.insert(QStringLiteral("scenePosX"), whole.x());
            item.insert(QStringLiteral("scenePosY"), whole.y());
            item.insert(QStringLiteral("rect"), rectJson(wholeRect));
            item.insert(QStringLiteral("corners"),
                        QJsonArray{QJsonArray{0.0, 0.0}, QJsonArray{whole.width(), 0.0},
                                   QJsonArray{whole.width(), whole.height()},
                                   QJsonArray{0.0, whole.height()}});
            items.replace(i, item);
        }
        layout.insert(QStringLiteral("ledItems"), items);
        document.insert(QStringLiteral("sceneLayout"), layout);

        QVERIFY(m_window->loadPatchDocument(document));
        const QList<Box> opened = boxes();
        QCOMPARE(opened.size(), slices);
        for (int i = 0; i < slices; ++i) {
            QVERIFY2(near(opened.at(i).rect, sliced.at(i).rect) && near(opened.at(i).pos, sliced.at(i).pos),
                     qPrintable(QStringLiteral("slice %1 lies at %2,%3 %4x%5, not %6,%7 %8x%9")
                                    .arg(i)
                                    .arg(opened.at(i).pos.x()).arg(opened.at(i).pos.y())
                                    .arg(opened.at(i).rect.width()).arg(opened.at(i).rect.height())
                                    .arg(sliced.at(i).pos.x()).arg(sliced.at(i).pos.y())
                                    .arg(sliced.at(i).rect.width()).arg(sliced.at(i).rect.height())));
        }
        // Told once, in the editor's status line, without a question.
        QVERIFY(m_window->lastLoadNotice().contains(QStringLiteral("earlier version")));
        QCOMPARE(m_window->statusBar()->currentMessage(), m_window->lastLoadNotice());
        QCOMPARE(m_seam->records.size(), 1); // the slicing question only

        // Saved so, the patch opens as it is, without a word.
        QVERIFY(m_window->loadPatchDocument(m_window->buildPatchJson(false)));
        const QList<Box> again = boxes();
        for (int i = 0; i < slices; ++i)
            QVERIFY(near(again.at(i).rect, sliced.at(i).rect) && near(again.at(i).pos, sliced.at(i).pos));
        QVERIFY(m_window->lastLoadNotice().isEmpty());
    }

    // Two fixtures a user placed on top of each other at once are not slices of one: they keep
    // their boxes.
    void fixturesOnTopOfEachOtherStay()
    {
        // Two bars of one name with LEDs at the same grid places: two fixtures, not slices.
        ilo::PatchDocument document = stageDocument(2, 4);
        for (auto &corvane : document.groups[0].corvanes)
            corvane->fixtures[0]->fixtureName = QStringLiteral("Bar");
        document.ledItems = {itemAt(0, QPointF(50, 40)), itemAt(1, QPointF(50, 40))};
        QVERIFY(m_window->loadPatchDocument(json(document)));
        QCOMPARE(boxes().size(), 2);
        for (const Box &box : boxes()) {
            QVERIFY(near(box.pos, QPointF(50, 40)));
            QVERIFY(near(box.rect, QRectF(0, 0, 120, 80)));
        }
        QVERIFY(m_window->lastLoadNotice().isEmpty());
    }
};

QTEST_MAIN(TestGuiOldSlicedFixtures)
#include "test_gui_oldslicedfixtures.moc"
