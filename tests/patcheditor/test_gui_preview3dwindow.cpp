// The patch editor's 3D preview window: opened from the editor's button, it shows the patch's
// LED positions in the 3D view; change reports while it is visible merge into one rebuild per
// pass of the event loop, and reports while it is hidden cause none.

#include "core/core.h"
#include "live/view3d/scenecarouselview3d.h"
#include "live/view3d/universal3drenderer.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "patcheditor/preview3dpatchwindow.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QTest>

#include <memory>

// Every test builds its own Core and window on the stack, drives the preview through Show,
// Create3DModel or the editor's button, and reads the outcome back from the renderer's LED model.
// Rebuilds are counted in two ways: by the provider's own calls in the first test, and by
// rebuildCount() in the others. Since a rebuild runs from the event loop and not inside the
// report, the tests first wait for a count to rise and then look at the model.
class TestGuiPreview3DWindow : public QObject
{
    Q_OBJECT

private slots:
    void severalReportsMakeOneRebuild()
    {
        Core core;
        _3DPreviewPatchWindow window(&core);
        QCOMPARE(window.windowTitle(), QStringLiteral("3D Preview"));
        QCOMPARE(window.size(), QSize(813, 600));
        int provided = 0;
        QList<QVector3D> positions{{0, 0, 0}, {10, 0, 0}};
        // Captured by reference: the changes made to positions further down are what the next
        // rebuild gets.
        window.positionsProvider = [&] {
            ++provided;
            return positions;
        };

        // Hidden: reports are ignored.
        window.Create3DModel();
        window.Create3DModel();
        // One pass of the loop gives a queued rebuild its chance to run, so the zero below is not
        // just an early reading.
        QCoreApplication::processEvents();
        QCOMPARE(provided, 0);

        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Showing the window causes this rebuild by itself; the two reports made while it was
        // hidden add nothing to the count.
        QTRY_COMPARE(provided, 1);
        QCOMPARE(window.view3D()->getRenderer()->ledModel().size(), 2);
        QCOMPARE(window.view3D()->geometry(), QRect(QPoint(0, 0), window.size()));
        QVERIFY(window.view3D()->getRenderer()->isRunning());

        positions.append(QVector3D(20, 0, 0));
        for (int i = 0; i < 5; ++i)
            window.Create3DModel();
        QCOMPARE(provided, 1); // deferred to the event loop
        QTRY_COMPARE(provided, 2);
        // QTRY_COMPARE returns as soon as the count is 2, so another pass is needed to reveal a
        // second queued rebuild.
        QCoreApplication::processEvents();
        QCOMPARE(provided, 2);
        QCOMPARE(window.view3D()->getRenderer()->ledModel().size(), 3);
        for (const LedInfo &led : window.view3D()->getRenderer()->ledModel())
            QCOMPARE(led.color, QColor(Qt::white));

        // An empty patch clears the view.
        positions.clear();
        window.Create3DModel();
        QTRY_COMPARE(provided, 3);
        QVERIFY(window.view3D()->getRenderer()->ledModel().isEmpty());

        window.resize(500, 400);
        QTRY_COMPARE(window.view3D()->geometry(), QRect(0, 0, 500, 400));
    }

    void withoutProviderTheViewStaysEmpty()
    {
        Core core;
        _3DPreviewPatchWindow window(&core);
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The count rises without a provider too, which proves that the empty model below comes
        // from a rebuild that ran.
        QTRY_COMPARE(window.rebuildCount(), 1);
        QVERIFY(window.view3D()->getRenderer()->ledModel().isEmpty());
    }

    void theEditorButtonShowsThePatch()
    {
        Core core;
        PatchWindow editor(&core);
        ilo::Group group;
        auto corvane = std::make_unique<ilo::Corvane>();
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < 4; ++i) {
            ilo::LED led;
            led.position = {quint16(i), 0, 0};
            fixture->leds.push_back(led);
        }
        corvane->fixtures.push_back(std::move(fixture));
        group.corvanes.push_back(std::move(corvane));
        core.groups = {group};
        auto *item = new LedItem(core.groups[0].corvanes[0]->fixtures[0].get(), {});
        // Four LEDs share the 120 units, 30 each, so LED 1 is centred at 30 + 15 = 45; half of the
        // height 30 gives y 15.
        item->setRect(QRectF(0, 0, 120, 30));
        auto *canvas = editor.findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
        QVERIFY(canvas && canvas->scene());
        canvas->scene()->addItem(item);
        editor.getLedItems().append({item, 0, 0, 0});

        auto *button = editor.findChild<QPushButton *>(QStringLiteral("btn_3DPreview"));
        QVERIFY(button);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::mouseClick(button, Qt::LeftButton);
        _3DPreviewPatchWindow *preview = editor.findChild<_3DPreviewPatchWindow *>();
        QVERIFY(preview);
        QTRY_VERIFY(preview->isVisible());
        QTRY_COMPARE(preview->view3D()->getRenderer()->ledModel().size(), 4);
        QCOMPARE(preview->view3D()->getRenderer()->ledModel().at(1).position,
                 QVector3D(11.25f, 3.75f, 0)); // x 45 of 120, y 15, times 0.25

        // The editor's change hook reaches the preview: one more LED, one rebuild.
        const int before = preview->rebuildCount();
        // The LED goes straight into the fixture that the item was built on, so nothing but the
        // hook below tells the preview about it.
        core.groups[0].corvanes[0]->fixtures[0]->leds.push_back(ilo::LED{});
        editor.refresh3DPreview();
        editor.refresh3DPreview();
        QTRY_COMPARE(preview->rebuildCount(), before + 1);
        QCOMPARE(preview->view3D()->getRenderer()->ledModel().size(), 5);
    }
};

QTEST_MAIN(TestGuiPreview3DWindow)
#include "test_gui_preview3dwindow.moc"
