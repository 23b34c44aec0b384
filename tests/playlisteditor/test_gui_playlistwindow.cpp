// The playlist editor under Xvfb: form, menus, layout, hand-over flag, and the timeline edited
// the way a user does it (drops through the view, mouse drags, keys), with the block list
// checked after every step.

#include "playlisteditor/effectpanel.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewsceneitem.h"
#include "playlisteditor/previewgraphicsview.h"
#include "playlisteditor/sidepanels.h"
#include "playlisteditor/timelineblockitem.h"
#include "playlisteditor/timelineheader.h"
#include "playlisteditor/timelineruler.h"
#include "playlisteditor/timelineview.h"
#include "ui_playlistwindow.h"

#include "engine/playlist/blockeffects.h"
#include "live/animationblockitem.h"

#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QMenuBar>
#include <QMimeData>
#include <memory>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

using ilo::AnimationBlockParams;

namespace {

struct Fixture {
    Core core;
    QUuid imageId;
    QUuid otherId;
    QUuid audioId;
    std::unique_ptr<PlaylistWindow> window;

    Fixture()
    {
        for (const QString &name : {QStringLiteral("Front"), QStringLiteral("Back")}) {
            Core::Group group;
            group.name = name;
            core.groups.append(group);
        }
        Core::Group all;
        all.name = QStringLiteral("All Groups");
        all.isAllGroups = true;
        core.groups.append(all);
        auto image = std::make_unique<ilo::ImagePreset>();
        image->name = QStringLiteral("Sunrise");
        imageId = image->id;
        core.presetLibrary[imageId] = std::move(image);
        auto other = std::make_unique<ilo::ImagePreset>();
        other->name = QStringLiteral("Waves");
        otherId = other->id;
        core.presetLibrary[otherId] = std::move(other);
        auto audio = std::make_unique<ilo::AudioPreset>();
        audio->name = QStringLiteral("Song");
        audio->isAudioSource = true;
        audio->durationSec = 8.0;
        audio->waveform = {0.1, 0.5, 0.2, 1.0};
        audioId = audio->id;
        core.presetLibrary[audioId] = std::move(audio);
        window = std::make_unique<PlaylistWindow>(&core);
        window->updateUIGroupCombobox();
    }

    QString tileText(const QUuid &id) const
    {
        // The text a library tile carries when it is dragged.
        const ilo::AnimationPreset &preset = *core.presetLibrary.at(id);
        const AnimationBlockItem tile(id, preset.type, preset.name, QPixmap());
        const std::unique_ptr<QMimeData> data(tile.createDragData());
        return data->text();
    }
};

// A drag carrying `text` entering, moving over and dropping on the timeline view at `pos`.
void dropText(TimelineView *view, const QString &text, const QPoint &pos)
{
    QMimeData mime;
    mime.setText(text);
    QWidget *viewport = view->viewport();
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

void mouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
           Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &event);
}

// Presses at `from`, moves in steps to `to` and releases there (scene coordinates).
void drag(TimelineView *view, const QPointF &from, const QPointF &to,
          Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *vp = view->viewport();
    const QPoint a = view->mapFromScene(from);
    const QPoint b = view->mapFromScene(to);
    mouse(vp, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton, mods);
    for (int i = 1; i <= 5; ++i)
        mouse(vp, QEvent::MouseMove, a + (b - a) * i / 5, Qt::NoButton, Qt::LeftButton, mods);
    mouse(vp, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton, mods);
}

QPoint viewPointAt(PlaylistWindow *w, double seconds, int layer)
{
    const double x = seconds * w->ruler()->getScale();
    const double y = w->calculateYFromLayerIndex(layer) + w->header()->getTrackHeight() / 2.0;
    return w->timeline()->mapFromScene(QPointF(x, y));
}

const AnimationBlockParams &only(const PlaylistWindow *w)
{
    return w->settings().blocks.first();
}

QString anyEffectId()
{
    const auto &catalogue = BlockEffects::catalogue();
    return catalogue.isEmpty() ? QStringLiteral("dissolve") : catalogue.first().id;
}

} // namespace

class TestGuiPlaylistWindow : public QObject
{
    Q_OBJECT

private slots:
    void formMenusAndTabs()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        Ui::PlaylistWindow *ui = w->form();
        const int h = w->menuBar()->sizeHint().height();
        QCOMPARE(w->size(), QSize(1126, 798 + h));
        QCOMPARE(w->windowTitle(), QStringLiteral("Playlist"));
        // The central widget's children keep their design places below the menu bar.
        QCOMPARE(ui->grpBox_Scenes->geometry(), QRect(710, 10, 411, 441));
        QCOMPARE(ui->scr_AreaTimeLineProfile->geometry(), QRect(10, 480, 1111, 281));
        QCOMPARE(ui->btn_New->geometry(), QRect(91, 10, 29, 29));
        QCOMPARE(ui->zoomSlider->minimum(), 10);
        QCOMPARE(ui->zoomSlider->maximum(), 400);
        QCOMPARE(ui->zoomSlider->value(), 100);
        QCOMPARE(ui->lbl_CurrentTime->text(), QStringLiteral("0000.00/0000.00"));
        QVERIFY(ui->btn_Loop->isCheckable());
        QCOMPARE(ui->cbox_Groups->itemText(0), QStringLiteral("All Groups"));

        QStringList tabs;
        for (int i = 0; i < ui->tab_AnimProfile->count(); ++i)
            tabs << ui->tab_AnimProfile->tabText(i);
        QCOMPARE(tabs, QStringList({"Enhancement", "White Ch. Conf.", "Frame Edit", "Effect"}));

        // Menus: texts, order, shortcuts.
        QStringList menus;
        for (QAction *a : w->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"File", "Scheduling", "Render"}));
        const QList<QAction *> file = w->menuBar()->actions().at(0)->menu()->actions();
        QStringList texts;
        for (QAction *a : file)
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(texts, QStringList({"New", "Open...", "Save", "Save As...", "-",
                                     "Close Playlist Editor"}));
        QCOMPARE(file.at(0)->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(file.at(3)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        for (int i = 0; i < 4; ++i)
            QVERIFY(file.at(i)->isEnabled());
        QVERIFY(file.at(5)->isEnabled());
        const QList<QAction *> render = w->menuBar()->actions().at(2)->menu()->actions();
        QCOMPARE(render.at(0)->text(), QStringLiteral("Render as HPX (Art-Net Record)..."));
        QCOMPARE(render.at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        QCOMPARE(render.at(1)->text(), QStringLiteral("Render as MP4 (Video)..."));
        QCOMPARE(render.at(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+R")));
        QVERIFY(render.at(0)->isEnabled());
        QVERIFY(render.at(1)->isEnabled());
        QSignalSpy scheduling(w, &PlaylistWindow::requestSchedulingScreen);
        w->menuBar()->actions().at(1)->menu()->actions().first()->trigger();
        QCOMPARE(scheduling.count(), 1);

        // The group combos list playlist groups only; the target combo carries group indexes.
        QCOMPARE(ui->cbox_Groups->count(), 3);
        QCOMPARE(ui->cbox_currAnimationTargetGroup->count(), 2);
        QCOMPARE(ui->cbox_currAnimationTargetGroup->itemData(1).toInt(), 1);

        // Timeline: one layer, 50 px per second, 600 s scene, track height 50.
        QCOMPARE(w->header()->tracks(), QStringList{"Layer 1"});
        QCOMPARE(w->ruler()->getScale(), 50.0);
        QCOMPARE(w->timelineGraphicsScene()->sceneRect().width(), 30000.0);
        QCOMPARE(w->trackHeightSlider()->value(), 50);
        QVERIFY(w->effects()->tileCount() == BlockEffects::catalogue().size());
    }

    void handOverFlag()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        QVERIFY(!f.core.playlistEditorVisible.load());
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(f.core.playlistEditorVisible.load());
        w->hide();
        QVERIFY(!f.core.playlistEditorVisible.load());
        // A show that does not come through Show() (a restore after minimising) hands the
        // outputs over as well.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(f.core.playlistEditorVisible.load());
        w->hide();
        QVERIFY(!f.core.playlistEditorVisible.load());
        w->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(f.core.playlistEditorVisible.load());
        w->Show();
        QVERIFY(f.core.playlistEditorVisible.load());
        w->menuBar()->actions().at(0)->menu()->actions().last()->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(!f.core.playlistEditorVisible.load());
        // Closing from the title bar only hides; the state stays.
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->close());
        QVERIFY(!f.core.playlistEditorVisible.load());
    }

    void detachAndDockMonitor()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->form()->btn_expandScene, Qt::LeftButton);
        QVERIFY(w->detachedPreview());
        QTRY_VERIFY(w->detachedPreview()->isVisible());
        QCOMPARE(w->detachedPreview()->windowTitle(), QStringLiteral("Playlist Preview"));
        QCOMPARE(w->monitorView()->parentWidget(), w->detachedPreview()->centralWidget());
        // Closing the detached window docks the monitor back and keeps the window for later.
        QMainWindow *detached = w->detachedPreview();
        detached->close();
        QVERIFY(!detached->isVisible());
        QCOMPARE(w->monitorView()->parentWidget(), w->form()->grpBox_Scenes);
        QTest::mouseClick(w->form()->btn_expandScene, Qt::LeftButton);
        QCOMPARE(w->detachedPreview(), detached);
        QTRY_VERIFY(detached->isVisible());
    }

    void layout_data()
    {
        QTest::addColumn<int>("dw");
        QTest::addColumn<int>("dh");
        QTest::addColumn<QRect>("scenes");
        QTest::addColumn<QRect>("timeline");
        QTest::addColumn<int>("startX");
        QTest::addColumn<int>("loopX");
        QTest::addColumn<int>("fitX");
        QTest::addColumn<QRect>("animItems");
        QTest::addColumn<int>("panelY");
        QTest::newRow("design size") << 0 << 0 << QRect(710, 10, 411, 441)
                                     << QRect(10, 480, 1111, 281) << 888 << 918 << 1080
                                     << QRect(230, 40, 471, 230) << 270;
        QTest::newRow("200 wider") << 200 << 0 << QRect(710, 10, 611, 441)
                                   << QRect(10, 480, 1311, 281) << 988 << 1018 << 1280
                                   << QRect(230, 40, 471, 230) << 270;
        QTest::newRow("300 lower") << 0 << -300 << QRect(710, 10, 411, 141)
                                   << QRect(10, 180, 1111, 281) << 888 << 918 << 1080
                                   << QRect(230, 40, 471, 60) << 100;
    }
    void layout()
    {
        QFETCH(int, dw);
        QFETCH(int, dh);
        QFETCH(QRect, scenes);
        QFETCH(QRect, timeline);
        QFETCH(int, startX);
        QFETCH(int, loopX);
        QFETCH(int, fitX);
        QFETCH(QRect, animItems);
        QFETCH(int, panelY);
        Fixture f;
        PlaylistWindow *w = f.window.get();
        const QSize design = w->size();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->resize(design.width() + dw, design.height() + dh);
        QTRY_COMPARE(w->size(), QSize(design.width() + dw, design.height() + dh));
        Ui::PlaylistWindow *ui = w->form();
        const int menu = w->menuBar()->height();
        Q_UNUSED(menu);
        QCOMPARE(ui->grpBox_Scenes->geometry(), scenes);
        QCOMPARE(ui->scr_AreaTimeLineProfile->geometry(), timeline);
        QCOMPARE(ui->btn_StartStop->x(), startX);
        QCOMPARE(ui->btn_Loop->x(), loopX);
        QCOMPARE(ui->btn_fitToWindow->x(), fitX);
        QCOMPARE(ui->btn_StartStop->y(), 453 + dh);
        QCOMPARE(ui->scrArea_AnimItems->geometry(), animItems);
        QCOMPARE(ui->groupBox_5->y(), panelY);
        QCOMPARE(ui->tab_AnimProfile->y(), panelY + 10);
    }

    // Drops, moves and resizes decided by the model: accepted or refused, and what the list holds.
    void dropTable_data()
    {
        QTest::addColumn<double>("dropAt");   // seconds (negative: left of the scene)
        QTest::addColumn<int>("layer");       // 1: above the top layer
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("layers");
        // An existing 5 s block at 10..15 s on layer 0.
        QTest::newRow("left of the scene starts at 0") << -2.0 << 0 << true << 0.0 << 1;
        QTest::newRow("touching the end") << 15.0 << 0 << true << 15.0 << 1;
        QTest::newRow("touching the start") << 5.0 << 0 << true << 5.0 << 1;
        QTest::newRow("0.01 s overlap") << 14.99 << 0 << true << 14.99 << 1;
        QTest::newRow("0.02 s overlap") << 14.98 << 0 << false << 0.0 << 1;
        QTest::newRow("onto the block") << 12.0 << 0 << false << 0.0 << 1;
        QTest::newRow("above the top layer adds one") << 12.0 << 1 << true << 12.0 << 2;
    }
    void dropTable()
    {
        QFETCH(double, dropAt);
        QFETCH(int, layer);
        QFETCH(bool, accepted);
        QFETCH(double, start);
        QFETCH(int, layers);
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dropText(w->timeline(), f.tileText(f.otherId), viewPointAt(w, 10.0, 0));
        QCOMPARE(w->settings().blocks.size(), 1);
        QCOMPARE(only(w).startTime.toTotalMilliseconds(), qint64(10000));

        // The drop text is placed by its left edge at the pointer; pick a pixel for the time.
        QPoint at = viewPointAt(w, std::max(dropAt, 0.0), layer);
        if (dropAt < 0)
            at.setX(-20);
        const double scale = w->ruler()->getScale();
        const double x = w->timeline()->mapToScene(at).x();
        const double exact = std::max(0.0, x / scale);
        dropText(w->timeline(), f.tileText(f.imageId), at);
        QCOMPARE(w->settings().blocks.size(), accepted ? 2 : 1);
        QCOMPARE(w->header()->getTrackCount(), layers);
        QCOMPARE(w->header()->tracks().last(), QStringLiteral("Layer %1").arg(layers));
        if (!accepted)
            return;
        const AnimationBlockParams &b = w->settings().blocks.at(1);
        QVERIFY2(std::abs(b.startTime.toSeconds() - exact) < 0.011,
                 qPrintable(QString::number(b.startTime.toSeconds())));
        QVERIFY(std::abs(b.startTime.toSeconds() - start) < 0.021);
        QCOMPARE(b.layerIndex, layer);
        QCOMPARE(b.presetId, f.imageId);
        QCOMPARE(b.name, QStringLiteral("Sunrise"));
        QCOMPARE(b.duration.toTotalMilliseconds(), qint64(5000));
        QCOMPARE(b.groupIndex, 0);
        QVERIFY(!w->itemForBlock(b.blockId)->isSelected());
    }

    void dropDefaultsAndRefusals()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Texts without two fields do nothing; an audio source takes its length and no group.
        dropText(w->timeline(), QStringLiteral("no separator"), viewPointAt(w, 1, 0));
        QCOMPARE(w->settings().blocks.size(), 0);
        dropText(w->timeline(), f.tileText(f.audioId), viewPointAt(w, 1, 0));
        QCOMPARE(w->settings().blocks.size(), 1);
        QCOMPARE(only(w).duration.toTotalMilliseconds(), qint64(8000));
        QCOMPARE(only(w).groupIndex, -1);
        TimelineBlockItem *item = w->itemForBlock(only(w).blockId);
        QVERIFY(item->isAudio());
        QCOMPARE(item->groupName(), QStringLiteral("No Group"));
        QCOMPARE(item->peaks(), QList<double>({0.1, 0.5, 0.2, 1.0}));
        // New blocks target the group chosen in the target combo.
        w->form()->cbox_currAnimationTargetGroup->setCurrentIndex(1);
        dropText(w->timeline(), f.tileText(f.imageId), viewPointAt(w, 20, 0));
        QCOMPARE(w->settings().blocks.last().groupIndex, 1);
        QCOMPARE(w->itemForBlock(w->settings().blocks.last().blockId)->groupName(),
                 QStringLiteral("Back"));
        // Double-click placement: layer 0 collides at the cursor, so layer 1 is added and used.
        const QUuid placed = w->placePresetOnTimeline(f.otherId, 2.0, 0);
        QVERIFY(!placed.isNull());
        QCOMPARE(w->settings().blocks.last().layerIndex, 1);
        QCOMPARE(w->header()->getTrackCount(), 2);
        QVERIFY(w->placePresetOnTimeline(QUuid::createUuid(), 0, 0).isNull());
        QCOMPARE(w->getLastBlockEndTime(), 25.0);
    }

    void zoomAndTrackHeight()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dropText(w->timeline(), f.tileText(f.imageId), viewPointAt(w, 4, 0));
        const QUuid id = only(w).blockId;
        w->form()->zoomSlider->setValue(10);
        QCOMPARE(w->ruler()->getScale(), 5.0);
        QCOMPARE(w->timelineGraphicsScene()->sceneRect().width(), 3000.0);
        TimelineBlockItem *item = w->itemForBlock(id);
        QVERIFY(item);
        QCOMPARE(item->x(), 20.0);
        QCOMPARE(item->boundingRect().width(), 25.0);
        w->form()->zoomSlider->setValue(400);
        QCOMPARE(w->timelineGraphicsScene()->sceneRect().width(), 120000.0);
        w->trackHeightSlider()->setValue(30);
        QCOMPARE(w->header()->getTrackHeight(), 30);
        QCOMPARE(w->itemForBlock(id)->boundingRect().height(), 30.0);
        QCOMPARE(w->itemForBlock(id)->y(),
                 w->timelineGraphicsScene()->sceneRect().height() - 30.0);
    }

    // Snapping while moving: within 12 px of another block's edge the block jumps onto it and
    // the guide shows; with Shift held it stays where the mouse put it.
    void snapping_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::newRow("snaps") << false;
        QTest::newRow("shift: no snap") << true;
    }
    void snapping()
    {
        QFETCH(bool, shift);
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dropText(w->timeline(), f.tileText(f.otherId), viewPointAt(w, 2, 1));   // layer 1 added
        dropText(w->timeline(), f.tileText(f.imageId), viewPointAt(w, 12, 0));
        const QUuid id = w->settings().blocks.at(1).blockId;
        // Drag the lower block so that its left edge lands 8 px right of the upper block's end
        // (7 s = 350 px): 358 px.
        TimelineBlockItem *item = w->itemForBlock(id);
        QCOMPARE(item->x(), 600.0);
        const QPointF grab(item->x() + 60, item->y() + 25);
        QSignalSpy shown(item, &TimelineBlockItem::showSnapLine);
        drag(w->timeline(), grab, grab + QPointF(358 - 600, 0),
             shift ? Qt::ShiftModifier : Qt::NoModifier);
        const AnimationBlockParams &b = w->settings().blocks.at(1);
        QCOMPARE(b.startTime.toTotalMilliseconds(), shift ? qint64(7160) : qint64(7000));
        QCOMPARE(shown.isEmpty(), shift);
        QVERIFY(!w->snapGuide()->isVisible());
        QCOMPARE(b.layerIndex, 0);
    }

    // Edge resizing of a media block stops at its media: the left edge cannot go before the
    // source's start, the right edge not past its end, and a neighbour is never passed.
    void mediaTrimLimits()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dropText(w->timeline(), f.tileText(f.audioId), viewPointAt(w, 4, 0)); // 4..12 s
        const QUuid id = only(w).blockId;
        TimelineBlockItem *item = w->itemForBlock(id);
        const double y = item->y() + 25;
        // Left edge dragged 1 s left: trim start 0 keeps it at 4 s.
        drag(w->timeline(), QPointF(item->x() + 3, y), QPointF(item->x() + 3 - 50, y),
             Qt::ShiftModifier);
        QCOMPARE(only(w).startTime.toTotalMilliseconds(), qint64(4000));
        QCOMPARE(only(w).trimStartSec, 0.0);
        // Left edge 2 s right: the block starts at 6 s and skips 2 s of the audio.
        item = w->itemForBlock(id);
        drag(w->timeline(), QPointF(item->x() + 3, y), QPointF(item->x() + 3 + 100, y),
             Qt::ShiftModifier);
        QCOMPARE(only(w).startTime.toTotalMilliseconds(), qint64(6000));
        QCOMPARE(only(w).duration.toTotalMilliseconds(), qint64(6000));
        QCOMPARE(only(w).trimStartSec, 2.0);
        // Right edge 3 s further: only the rest of the audio (6 s) fits.
        item = w->itemForBlock(id);
        const double right = item->x() + item->boundingRect().width() - 3;
        drag(w->timeline(), QPointF(right, y), QPointF(right + 150, y), Qt::ShiftModifier);
        QCOMPARE(only(w).duration.toTotalMilliseconds(), qint64(6000));
        // Left edge back 1 s: trim 1 s, start 5 s (the trim start moves with the edge).
        item = w->itemForBlock(id);
        drag(w->timeline(), QPointF(item->x() + 3, y), QPointF(item->x() + 3 - 50, y),
             Qt::ShiftModifier);
        QCOMPARE(only(w).startTime.toTotalMilliseconds(), qint64(5000));
        QCOMPARE(only(w).trimStartSec, 1.0);
        QCOMPARE(only(w).duration.toTotalMilliseconds(), qint64(7000));
    }

    // A left-edge drag that the timeline refuses (it would overlap a block) leaves the block
    // item with the model's trim, so the waveform stays in place and the next accepted drag
    // stores the right trim.
    void refusedLeftResizeKeepsTheTrim()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dropText(w->timeline(), f.tileText(f.audioId), viewPointAt(w, 4, 0)); // 4..12 s
        const QUuid audio = only(w).blockId;
        TimelineBlockItem *item = w->itemForBlock(audio);
        const double y = item->y() + 25;
        drag(w->timeline(), QPointF(item->x() + 3, y), QPointF(item->x() + 3 + 200, y),
             Qt::ShiftModifier);
        QCOMPARE(only(w).trimStartSec, 4.0); // 8..12 s
        dropText(w->timeline(), f.tileText(f.otherId), viewPointAt(w, 0, 0)); // 0..5 s
        QCOMPARE(w->settings().blocks.size(), 2);
        const auto audioBlock = [w, audio]() {
            for (const AnimationBlockParams &b : w->settings().blocks)
                if (b.blockId == audio)
                    return b;
            return AnimationBlockParams();
        };
        // Out of sight the other block does not stop the edge, but the model refuses the drop.
        TimelineBlockItem *other = w->itemForBlock(w->settings().blocks.at(1).blockId);
        other->hide();
        item = w->itemForBlock(audio);
        drag(w->timeline(), QPointF(item->x() + 3, y), QPointF(item->x() + 3 - 200, y),
             Qt::ShiftModifier);
        QCOMPARE(audioBlock().startTime.toTotalMilliseconds(), qint64(8000));
        QCOMPARE(audioBlock().trimStartSec, 4.0);
        item = w->itemForBlock(audio);
        QCOMPARE(item->x(), 400.0);
        QCOMPARE(item->getTrimStart(), 4.0);
        // An accepted drag 2 s to the left: start 6 s, 2 s of the audio skipped.
        other->show();
        drag(w->timeline(), QPointF(item->x() + 3, y), QPointF(item->x() + 3 - 100, y),
             Qt::ShiftModifier);
        QCOMPARE(audioBlock().startTime.toTotalMilliseconds(), qint64(6000));
        QCOMPARE(audioBlock().trimStartSec, 2.0);
        QCOMPARE(audioBlock().duration.toTotalMilliseconds(), qint64(6000));
    }

    // Hovering an effect drag shows where it will land; a source drag shows nothing. Removing
    // the transition from the later block clears the one stored on the earlier block.
    void effectIndicatorAndRemoval()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        TimelineView *view = w->timeline();
        dropText(view, f.tileText(f.imageId), viewPointAt(w, 0.0, 0));  // A 0..5 s
        dropText(view, f.tileText(f.otherId), viewPointAt(w, 5.0, 0));  // B 5..10 s
        QCOMPARE(w->settings().blocks.size(), 2);
        const QString effect = anyEffectId();
        const QString text = BlockEffects::makeDragText(effect, 1.0);
        QMimeData mime;
        mime.setText(text);
        QDragEnterEvent enter(viewPointAt(w, 5.1, 0), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(viewPointAt(w, 5.1, 0), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &move);
        QVERIFY(w->effectIndicator() && w->effectIndicator()->isVisible());
        QCOMPARE(w->effectIndicatorLabel()->text(),
                 QStringLiteral("Transition: %1").arg(BlockEffects::displayName(effect)));
        // 1 s transition centred on the junction: 4.5..5.5 s.
        QCOMPARE(w->effectIndicator()->sceneBoundingRect().left(), 4.5 * 50 - 1);
        QMimeData source;
        source.setText(f.tileText(f.imageId));
        QDragMoveEvent sourceMove(viewPointAt(w, 5.1, 0), Qt::CopyAction, &source,
                                  Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &sourceMove);
        QVERIFY(!w->effectIndicator()->isVisible());

        dropText(view, text, viewPointAt(w, 5.1, 0));
        QCOMPARE(w->settings().blocks.at(0).transitionEffect, effect);
        QVERIFY(w->settings().blocks.at(1).transitionEffect.isEmpty());
        const QUuid b = w->settings().blocks.at(1).blockId;
        QCOMPARE(w->itemForBlock(b)->previousMark().name, BlockEffects::displayName(effect));
        QCOMPARE(w->itemForBlock(w->settings().blocks.at(0).blockId)->nextMark().width, 25.0);
        emit w->itemForBlock(b)->requestRemoveEffect(b, 3);
        QVERIFY(w->settings().blocks.at(0).transitionEffect.isEmpty());
        QVERIFY(w->itemForBlock(b)->previousMark().name.isEmpty());
    }

    // Retargeting: the combo and the model follow each other; an audio block has no target.
    void targetGroups()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        TimelineView *view = w->timeline();
        dropText(view, f.tileText(f.imageId), viewPointAt(w, 1.0, 0));
        dropText(view, f.tileText(f.audioId), viewPointAt(w, 7.0, 0));
        const QUuid image = w->settings().blocks.at(0).blockId;
        const QUuid audio = w->settings().blocks.at(1).blockId;
        QComboBox *target = w->form()->cbox_currAnimationTargetGroup;

        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(w->itemForBlock(image)->pos() + QPointF(150, 25)));
        QVERIFY(target->isEnabled());
        QCOMPARE(target->currentIndex(), 0);
        // The monitor outlines the pressed block's group, and follows its new target.
        PreviewSceneItem *monitor = w->monitorItem();
        QVERIFY(monitor);
        QCOMPARE(monitor->activeGroup(), QStringLiteral("Front"));
        target->setCurrentIndex(1);
        QCOMPARE(w->settings().blocks.at(0).groupIndex, 1);
        QCOMPARE(w->itemForBlock(image)->groupName(), QStringLiteral("Back"));
        QCOMPARE(monitor->activeGroup(), QStringLiteral("Back"));
        // The all-groups entry and unknown indexes are not targets.
        w->applyBlockTargetGroup(image, 2);
        w->applyBlockTargetGroup(image, 7);
        QCOMPARE(w->settings().blocks.at(0).groupIndex, 1);

        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(w->itemForBlock(audio)->pos() + QPointF(150, 25)));
        QCOMPARE(w->selectedBlock(), audio);
        QVERIFY(!target->isEnabled());
        QCOMPARE(target->currentIndex(), -1);
        // Audio plays for no group: pressing or selecting it leaves the outline as it was.
        QCOMPARE(monitor->activeGroup(), QStringLiteral("Back"));
        w->applyBlockTargetGroup(image, 0);
        QCOMPARE(monitor->activeGroup(), QStringLiteral("Front"));
        w->selectTimelineBlock(audio);
        QCOMPARE(w->selectedBlock(), audio);
        QCOMPARE(monitor->activeGroup(), QStringLiteral("Front"));
        w->applyBlockTargetGroup(audio, 0);
        QCOMPARE(w->settings().blocks.at(1).groupIndex, -1);
    }

    // Opening the editor again (the scheduling page refills its group lists each time) keeps
    // what the user chose: the group under "Displayed Group" while the patch still has it, and
    // the selected block's group, which refilling the target list never changes.
    void reopeningKeepsTheChosenGroups_data()
    {
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<QString>("displayed");
        QTest::newRow("same patch") << false << QStringLiteral("Back");
        QTest::newRow("displayed group renamed") << true << QStringLiteral("All Groups");
    }
    void reopeningKeepsTheChosenGroups()
    {
        QFETCH(bool, renamed);
        QFETCH(QString, displayed);
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        TimelineView *view = w->timeline();
        dropText(view, f.tileText(f.imageId), viewPointAt(w, 1.0, 0));
        const QUuid image = w->settings().blocks.at(0).blockId;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(w->itemForBlock(image)->pos() + QPointF(150, 25)));
        QComboBox *target = w->form()->cbox_currAnimationTargetGroup;
        target->setCurrentIndex(1);
        QCOMPARE(w->settings().blocks.at(0).groupIndex, 1);
        QComboBox *shown = w->form()->cbox_Groups;
        shown->setCurrentText(QStringLiteral("Back"));
        QCOMPARE(shown->currentText(), QStringLiteral("Back"));

        w->close();
        if (renamed)
            f.core.groups[1].name = QStringLiteral("Rear");
        w->updateUIGroupCombobox();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(shown->currentText(), displayed);
        QCOMPARE(w->monitorItem()->filterGroup(), displayed);
        QCOMPARE(w->settings().blocks.at(0).groupIndex, 1);
        QCOMPARE(target->currentData().toInt(), 1);
        QCOMPARE(target->currentText(), renamed ? QStringLiteral("Rear") : QStringLiteral("Back"));
    }

    // While a block is pressed the scene is not rebuilt, so the pressed item survives; the
    // rebuild happens at the next change after the release.
    void noRebuildWhileABlockIsPressed()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        TimelineView *view = w->timeline();
        dropText(view, f.tileText(f.imageId), viewPointAt(w, 1.0, 0));
        const QUuid id = only(w).blockId;
        QPointer<TimelineBlockItem> item = w->itemForBlock(id);
        const QPoint at = view->mapFromScene(item->pos() + QPointF(100, 25));
        mouse(view->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(w->interactionActive());
        w->trackHeightSlider()->setValue(80);
        QCOMPARE(w->itemForBlock(id), item.data());
        QCOMPARE(item->boundingRect().height(), 50.0);
        mouse(view->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!w->interactionActive());
        w->onAddLayerRequested();
        QCOMPARE(w->itemForBlock(id)->boundingRect().height(), 80.0);
        QCOMPARE(only(w).startTime.toTotalMilliseconds(), qint64(1000));
    }

    // The whole road a new user takes, the block list checked after every step.
    void userEditsABlock()
    {
        Fixture f;
        PlaylistWindow *w = f.window.get();
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        TimelineView *view = w->timeline();

        // 1. Drag tiles onto the timeline: B at 10 s and E at 16 s on layer 0, then A above the
        // top layer at 11 s, which adds "Layer 2".
        dropText(view, f.tileText(f.otherId), viewPointAt(w, 10.0, 0));
        QCOMPARE(w->settings().blocks.size(), 1);
        const QUuid b = only(w).blockId;
        QCOMPARE(only(w).startTime.toTotalMilliseconds(), qint64(10000));
        QCOMPARE(only(w).layerIndex, 0);
        dropText(view, f.tileText(f.otherId), viewPointAt(w, 16.0, 0));
        QCOMPARE(w->settings().blocks.size(), 2);
        dropText(view, f.tileText(f.imageId), viewPointAt(w, 11.0, 1));
        QCOMPARE(w->settings().blocks.size(), 3);
        QCOMPARE(w->header()->tracks(), QStringList({"Layer 1", "Layer 2"}));
        const QUuid a = w->settings().blocks.at(2).blockId;
        QCOMPARE(w->settings().blocks.at(2).layerIndex, 1);
        QCOMPARE(w->settings().blocks.at(2).startTime.toTotalMilliseconds(), qint64(11000));

        // 2. Drag A down onto B: it is pushed to B's end (15 s), where it would overlap E, so
        // the move is refused and A jumps back to 11 s on layer 2.
        TimelineBlockItem *itemA = w->itemForBlock(a);
        const QPointF grab(itemA->x() + 125, itemA->y() + 25);
        QSignalSpy moved(itemA, &TimelineBlockItem::itemMoved);
        drag(view, grab, grab + QPointF(-25, w->header()->getTrackHeight()), Qt::ShiftModifier);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(w->settings().blocks.size(), 3);
        QCOMPARE(w->settings().blocks.at(2).layerIndex, 1);
        QCOMPARE(w->settings().blocks.at(2).startTime.toTotalMilliseconds(), qint64(11000));
        QCOMPARE(w->itemForBlock(a)->pos(), QPointF(550, w->calculateYFromLayerIndex(1)));
        QCOMPARE(w->settings().blocks.at(0).startTime.toTotalMilliseconds(), qint64(10000));
        QCOMPARE(w->settings().blocks.at(1).startTime.toTotalMilliseconds(), qint64(16000));

        // 3. Resize B's right edge 2 s to the right: it stops at E (16 s).
        TimelineBlockItem *itemB = w->itemForBlock(b);
        const double right = itemB->x() + itemB->boundingRect().width() - 3;
        drag(view, QPointF(right, itemB->y() + 25), QPointF(right + 100, itemB->y() + 25),
             Qt::ShiftModifier);
        QCOMPARE(w->settings().blocks.at(1 - 1).startTime.toTotalMilliseconds(), qint64(10000));
        QCOMPARE(w->settings().blocks.at(0).duration.toTotalMilliseconds(), qint64(6000));
        QCOMPARE(w->settings().blocks.size(), 3);

        // 4. Drop an intro effect on B's first half.
        const QString effect = anyEffectId();
        dropText(view, BlockEffects::makeDragText(effect, 1.0), viewPointAt(w, 10.5, 0));
        QCOMPARE(w->settings().blocks.at(0).inEffect, effect);
        QCOMPARE(w->settings().blocks.at(0).inDurationSec, 1.0);
        QCOMPARE(w->selectedBlock(), b);
        QCOMPARE(w->itemForBlock(b)->introMark().name, BlockEffects::displayName(effect));
        QCOMPARE(w->itemForBlock(b)->introMark().width, 50.0);
        QCOMPARE(w->itemForBlock(b)->contextMenuEntries(),
                 QStringList({"Set Target Group...", "", QStringLiteral("Remove Intro Effect (%1)")
                                                             .arg(BlockEffects::displayName(effect)),
                              "", "Delete Block"}));

        // 5. Select B by a click: panel edits go into B only; selecting A shows A's values.
        itemB = w->itemForBlock(b);
        const QPoint clickB = view->mapFromScene(itemB->pos() + QPointF(150, 25));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, clickB);
        QCOMPARE(w->selectedBlock(), b);
        QVERIFY(!w->interactionActive());
        QCOMPARE(w->form()->lblAnimationName->text(), QStringLiteral("Waves"));
        auto *brightness = w->enhancement()->findChild<QSlider *>(QStringLiteral("sld_Brightness"));
        brightness->setValue(40);
        QCOMPARE(w->settings().blocks.at(0).filterParams.brightness, 40);
        QCOMPARE(w->settings().blocks.at(2).filterParams.brightness, 0);
        // A plain click keeps B's place, layer and trim.
        QCOMPARE(w->settings().blocks.at(0).startTime.toTotalMilliseconds(), qint64(10000));
        itemA = w->itemForBlock(a);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(itemA->pos() + QPointF(150, 25)));
        QCOMPARE(w->selectedBlock(), a);
        QCOMPARE(brightness->value(), 0);
        itemB = w->itemForBlock(b);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(itemB->pos() + QPointF(150, 25)));
        QCOMPARE(brightness->value(), 40);
        QCOMPARE(w->enhancement()->findChild<QLabel *>(QStringLiteral("lbl_BrightValue"))->text(),
                 QStringLiteral("40"));

        // 6. Delete B with the Delete key: its item goes, the selection clears.
        QTest::keyClick(view->viewport(), Qt::Key_Delete);
        QCOMPARE(w->settings().blocks.size(), 2);
        QCOMPARE(w->settings().blocks.at(1).blockId, a);
        QVERIFY(w->selectedBlock().isNull());
        QVERIFY(!w->itemForBlock(b));
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Panel edits after the deletion go nowhere.
        brightness->setValue(10);
        for (const AnimationBlockParams &left : w->settings().blocks)
            QCOMPARE(left.filterParams.brightness, 0);

        // The editor as a user sees it, at its design size.
        const QString folder = QDir::current().filePath(QStringLiteral("artefacts"));
        QVERIFY(QDir().mkpath(folder));
        const QImage shot = w->grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("playlist-editor.png"))));
    }
};

QTEST_MAIN(TestGuiPlaylistWindow)
#include "test_gui_playlistwindow.moc"
