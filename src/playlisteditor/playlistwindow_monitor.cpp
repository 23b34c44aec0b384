// The monitor: the item that paints the groups' pictures, and the groups' layout items over it.
// A layout item's placement is kept normalised to its group's frame (`previewGsiNorms`), so the
// same part of the picture is covered in grid mode, in single mode and after every resize.

#include "playlistwindow.h"

#include "engine/playlist/playlistpicture.h"

#include "previewgraphicsview.h"
#include "previewsceneitem.h"
#include "ui_playlistwindow.h"

#include "live/groupsceneitem.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Places the layout items over the monitor picture and reads LED colours through them.
// gsiFrameRectForGroup gives the scene rectangle a group's picture fills; recordPreviewGsiNorm
// stores an item as fractions of it in previewGsiNorms, keyed by group id, and
// applyPreviewGsiNorms turns the fractions back into scene units. A mouse release records, while a
// view resize, a group change or a fit click applies. The remap methods instead carry items from
// an old frame to a new one, so they must read the old frames before they change the monitor item.
const QString allGroupsText = QStringLiteral("All Groups");

// Runs its callback once the mouse release on the monitor scene has reached the items.
class PreviewSceneReleaseWatcher : public QObject
{
public:
    PreviewSceneReleaseWatcher(std::function<void()> callback, QObject *parent)
        : QObject(parent), m_callback(std::move(callback))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the release before the scene passes it to its items. The zero timer puts
        // the callback after that delivery, when an item has finished its move; with this object
        // as context, the callback is dropped if the watcher is destroyed first.
        if (event->type() == QEvent::GraphicsSceneMouseRelease)
            QTimer::singleShot(0, this, [this] { m_callback(); });
        // The event is passed on, not swallowed, or the items would never learn that the drag
        // ended.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_callback;
};

QString fitButtonStyle(bool active)
{
    return QStringLiteral("QPushButton { background-color: %1; color: white; border: 2px solid "
                          "rgba(150, 150, 150,120); border-radius: 5px; width: 40px; height: "
                          "40px; padding: 0px; }\nQPushButton:hover { background-color: "
                          "rgba(240, 130, 32, 100); }\nQPushButton:pressed { background-color: "
                          "rgba(240, 130, 32, 200); }")
        .arg(active ? QStringLiteral("rgb(227,128,58)") : QStringLiteral("rgb(45,45,45)"));
}

} // namespace

GroupSceneItem *PlaylistWindow::layoutItemOf(const Core::Group &group)
{
    // The type is tested before the static cast because previewItem is a more general pointer.
    // Callers get null for a missing item or one of another kind, and each has to check for it.
    return group.previewItem && group.previewItem->type() == GroupSceneItem::Type
               ? static_cast<GroupSceneItem *>(group.previewItem)
               : nullptr;
}

void PlaylistWindow::setupMonitorItem()
{
    previewItem = new PreviewSceneItem;
    // Below the default Z of 0, so the picture is painted under the layout items.
    previewItem->setZValue(-1);
    if (core) {
        const QSize out = Core::getResolutionSize(core->resolution.load());
        // The cast keeps the fraction: 1280 by 720 gives about 1.78, where integer division would
        // give 1.
        if (out.height() > 0)
            previewItem->setAspectRatio(double(out.width()) / out.height());
    }
    // The scene takes ownership of the item here.
    previewScene->addItem(previewItem);
    ui->btn_fitToWindow->setStyleSheet(fitButtonStyle(false));
}

bool PlaylistWindow::monitorInGridMode() const
{
    const QString shown = shownGroupName();
    // With one playlist group or none there is nothing to tile, so "All Groups" then uses the
    // whole monitor.
    return (shown == allGroupsText || shown.isEmpty()) && playlistGroupCount() > 1;
}

QRectF PlaylistWindow::calculateAllGroupsCellRect(const QString &groupName) const
{
    if (!previewItem)
        return QRectF();
    if (playlistGroupCount() > 0) {
        // Cells depend on the group order, so the order is brought up to date before the lookup,
        // even though this method is const. A group without a cell falls back to the whole monitor
        // rectangle.
        previewItem->setGroupOrder(playlistGroupNames());
        const QRectF cell = previewItem->cellRectForGroup(groupName);
        return previewItem->getRenderedFrameRect(cell.isNull() ? previewItem->rect() : cell);
    }
    return previewItem->getRenderedFrameRect(previewItem->rect());
}

QRectF PlaylistWindow::gsiFrameRectForGroup(const QString &groupName) const
{
    // Below 10 units a side the monitor counts as not laid out yet. The empty result makes callers
    // skip the group instead of dividing by a tiny frame.
    if (!previewItem || previewItem->rect().width() < 10 || previewItem->rect().height() < 10)
        return QRectF();
    if (monitorInGridMode())
        return calculateAllGroupsCellRect(groupName);
    return previewItem->getRenderedFrameRect(previewItem->rect());
}

QRectF PlaylistWindow::visibleFrameRectForGroup(const QString &groupName) const
{
    const QRectF frame = gsiFrameRectForGroup(groupName);
    if (frame.isEmpty() || !previewItem)
        return QRectF();
    // The rendered frame can be larger than its cell, so it is cut to the part inside. The cell
    // lookup relies on the group order that gsiFrameRectForGroup has just set in grid mode.
    const QRectF clip =
        monitorInGridMode() ? previewItem->cellRectForGroup(groupName) : previewItem->rect();
    return clip.isEmpty() ? frame : frame.intersected(clip);
}

void PlaylistWindow::recordPreviewGsiNorm(const Core::Group &group)
{
    GroupSceneItem *item = layoutItemOf(group);
    if (!item || group.isAllGroups)
        return;
    const QRectF f = gsiFrameRectForGroup(group.name);
    // Without a usable frame an earlier record stays untouched.
    if (f.width() <= 1 || f.height() <= 1)
        return;
    const QRectF g = item->getGeometry();
    // For a frame at (100, 50) sized 800 by 450, an item at (300, 140) sized 200 by 90 is stored
    // as x 0.25, y 0.2, width 0.25, height 0.2. Nothing is clamped, so an item outside its frame
    // gives values below 0 or above 1.
    previewGsiNorms.insert(group.id, QRectF((item->pos().x() - f.left()) / f.width(),
                                            (item->pos().y() - f.top()) / f.height(),
                                            g.width() / f.width(), g.height() / f.height()));
}

QRectF PlaylistWindow::previewGsiNormForSave(const Core::Group &group)
{
    // A stored placement wins over the item's present position. The item is measured only when no
    // record exists, and the result is a null rectangle if that fails too.
    if (!previewGsiNorms.contains(group.id))
        recordPreviewGsiNorm(group);
    return previewGsiNorms.value(group.id);
}

void PlaylistWindow::applyPreviewGsiNorms()
{
    if (!core || !previewScene)
        return;
    bool placed = false;
    bool moved = false;
    for (const Core::Group &group : core->groups) {
        GroupSceneItem *item = layoutItemOf(group);
        // An item in the user's hands is left out, or a resize during a drag would pull it back to
        // its last record.
        if (!item || item->scene() != previewScene || group.isAllGroups
            || item->isBeingInteractedWith())
            continue;
        const auto norm = previewGsiNorms.constFind(group.id);
        if (norm == previewGsiNorms.cend())
            continue;
        const QRectF f = gsiFrameRectForGroup(group.name);
        if (f.width() <= 1 || f.height() <= 1)
            continue;
        const QRectF geometry(0, 0, f.width() * norm->width(), f.height() * norm->height());
        // The reverse of recordPreviewGsiNorm: x 0.25, y 0.2 in a 400 by 225 frame at the origin
        // gives position (100, 45).
        const QPointF pos(f.left() + f.width() * norm->x(), f.top() + f.height() * norm->y());
        // Compared before the setters run, since afterwards old and new would be equal. Placing an
        // item asks for a repaint, but only a real change renders the still picture again.
        moved = moved || item->getGeometry() != geometry || item->pos() != pos;
        item->setGeometry(geometry);
        item->setPos(pos);
        placed = true;
    }
    if (placed) {
        previewScene->update();
        repaintMonitor();
    }
    if (moved)
        refreshStillAfterLayoutMove();
}

void PlaylistWindow::loadPreviewGsiNorms(const QJsonArray &groups)
{
    if (!core)
        return;
    for (const QJsonValue &value : groups) {
        const QJsonObject object = value.toObject();
        const QString name = object.value(QStringLiteral("groupName")).toString();
        const Core::Group *match = nullptr;
        // Saved placements are matched by name but stored by id. If two groups share a name, the
        // first one takes the entry.
        for (const Core::Group &group : core->groups)
            if (!group.isAllGroups && group.name == name) {
                match = &group;
                break;
            }
        if (!match)
            continue;
        const QJsonObject placement = object.value(QStringLiteral("previewGSI")).toObject();
        const QJsonObject m = placement.value(QStringLiteral("frameNorm")).toObject();
        // A missing or non-numeric value reads as 0, which the size test below treats as no usable
        // placement.
        const QRectF norm(m.value(QStringLiteral("x")).toDouble(0.0),
                          m.value(QStringLiteral("y")).toDouble(0.0),
                          m.value(QStringLiteral("w")).toDouble(0.0),
                          m.value(QStringLiteral("h")).toDouble(0.0));
        if (norm.width() > 0 && norm.height() > 0) {
            previewGsiNorms.insert(match->id, norm);
        } else if (!placement.isEmpty()) {
            // The entry has a placement but no usable fractions, so the old record is dropped and
            // the item is measured where it stands now. An entry with no placement at all leaves
            // the record alone.
            previewGsiNorms.remove(match->id);
            recordPreviewGsiNorm(*match);
        }
    }
    applyPreviewGsiNorms();
}

void PlaylistWindow::syncPreviewGsiState()
{
    if (!core || !previewScene)
        return;
    const QString shown = shownGroupName();
    const bool showsAll = shown == allGroupsText || shown.isEmpty();
    // A sole group is handled as if it had been chosen by name, so it stays editable under "All
    // Groups".
    const bool grid = showsAll && playlistGroupCount() != 1;
    for (const Core::Group &group : core->groups) {
        if (!group.previewItem)
            continue;
        if (group.isAllGroups) {
            group.previewItem->hide();
            continue;
        }
        GroupSceneItem *item = layoutItemOf(group);
        if (!item || item->scene() != previewScene)
            continue;
        if (grid) {
            item->show();
            // In the grid the items only show the layout; moving them is left to the single view.
            item->setInteractionEnabled(false);
        } else {
            const bool visible = group.name == shown || (showsAll && playlistGroupCount() == 1);
            item->setVisible(visible);
            if (visible)
                item->setInteractionEnabled(true);
        }
        const QPointer<PlaylistWindow> self(this);
        const QString name = group.name;
        // The item calls this later, perhaps after the window is gone, hence the QPointer. The
        // name is a copy, so after a rename the provider asks for the old name until this method
        // runs again.
        item->setFrameBoundsProvider([self, name]() -> QRectF {
            return self ? self->visibleFrameRectForGroup(name) : QRectF();
        });
    }
    previewScene->update();
    repaintMonitor();
}

void PlaylistWindow::fitPreviewGsisIntoFrames()
{
    if (!core || !previewScene || !previewItem || previewItem->rect().width() < 10
        || previewItem->rect().height() < 10)
        return;
    // Half a scene unit of slack, so rounding in the fractions does not count as sticking out.
    constexpr double tolerance = 0.5;
    // Stored placements go first, so the test below judges them in the present frame and not in an
    // earlier one.
    applyPreviewGsiNorms();
    bool moved = false;
    for (int i = 0; i < core->groups.size(); ++i) {
        if (!isPlaylistGroup(i))
            continue;
        const Core::Group &group = core->groups.at(i);
        GroupSceneItem *item = layoutItemOf(group);
        if (!item || item->scene() != previewScene)
            continue;
        const QRectF v = visibleFrameRectForGroup(group.name);
        if (v.width() < 4 || v.height() < 4)
            continue;
        // Mapped to the scene, so the box tested is the one around the item with its rotation.
        QRectF b = item->mapRectToScene(item->getGeometry());
        if (b.width() <= 0 || b.height() <= 0)
            continue;
        if (v.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(b)) {
            if (!previewGsiNorms.contains(group.id))
                recordPreviewGsiNorm(group);
            continue;
        }
        if (b.width() > v.width() + tolerance || b.height() > v.height() + tolerance) {
            // One factor for both sides keeps the proportions: a 400 by 100 item in a 200 by 200
            // frame gets 0.5 and becomes 200 by 50.
            const double s = std::min(v.width() / b.width(), v.height() / b.height());
            const QRectF g = item->getGeometry();
            item->setGeometry(QRectF(0, 0, g.width() * s, g.height() * s));
            // Measured again because the new geometry has moved the box's centre; the item is then
            // centred in the visible frame.
            b = item->mapRectToScene(item->getGeometry());
            item->moveBy(v.center().x() - b.center().x(), v.center().y() - b.center().y());
        } else {
            // An item that fits is moved just as far as needed: with a frame from 0 to 200 and an
            // item from 180 to 240, dx is -40.
            const double dx = b.left() < v.left()     ? v.left() - b.left()
                              : b.right() > v.right() ? v.right() - b.right()
                                                      : 0.0;
            const double dy = b.top() < v.top()         ? v.top() - b.top()
                              : b.bottom() > v.bottom() ? v.bottom() - b.bottom()
                                                        : 0.0;
            item->moveBy(dx, dy);
        }
        // Without a new record, the next applyPreviewGsiNorms would put the item back outside the
        // frame.
        recordPreviewGsiNorm(group);
        moved = true;
    }
    previewScene->update();
    repaintMonitor();
    if (moved)
        refreshStillAfterLayoutMove();
}

void PlaylistWindow::recordInteractivePreviewGsiNorms()
{
    if (!core)
        return;
    bool changed = false;
    for (const Core::Group &group : core->groups) {
        GroupSceneItem *item = layoutItemOf(group);
        // Grid items have interaction switched off and are skipped, so a click in the grid changes
        // no record.
        if (!item || group.isAllGroups || item->scene() != previewScene || !item->isVisible()
            || !item->interactionEnabled() || item->isBeingInteractedWith())
            continue;
        // Presence is kept apart from the value, because value() gives a null rectangle for a
        // group without a record.
        const bool had = previewGsiNorms.contains(group.id);
        const QRectF was = previewGsiNorms.value(group.id);
        recordPreviewGsiNorm(group);
        changed = changed || previewGsiNorms.contains(group.id) != had
                  || previewGsiNorms.value(group.id) != was;
    }
    // The release ends a move whose last steps no tick has shown yet.
    if (changed)
        refreshStillAfterLayoutMove();
}

void PlaylistWindow::setupPreviewGsiTracking()
{
    if (!previewScene || !previewView)
        return;
    // Owned by the window. Each call of this method adds another filter and another set of
    // connections, so it belongs in one-time setup.
    auto *watcher =
        new PreviewSceneReleaseWatcher([this] { recordInteractivePreviewGsiNorms(); }, this);
    previewScene->installEventFilter(watcher);
    connect(previewView, &PreviewGraphicsView::viewResized, this,
            [this] { applyPreviewGsiNorms(); });
    // Qt runs slots in the order they were connected. This one sees the new frames only if the
    // slot that changes them was connected earlier.
    connect(ui->cbox_Groups, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { applyPreviewGsiNorms(); });
    connect(ui->btn_fitToWindow, &QPushButton::clicked, this, [this] { applyPreviewGsiNorms(); });
    connect(ui->btn_expandScene, &QPushButton::clicked, this, [this] {
        // Waits 120 ms so the frames are read after the view has had time to take its new size.
        QTimer::singleShot(120, this, [this] { applyPreviewGsiNorms(); });
    });
}

QSize PlaylistWindow::groupPictureSize() const
{
    return ilo::playlistpicture::groupPictureSize(core ? core->resolution.load()
                                                       : ilo::Resolution1280x720);
}

ilo::LedSampleGeometry PlaylistWindow::ledPlacesOf(const Core::Group &group) const
{
    GroupSceneItem *item = layoutItemOf(group);
    if (!item)
        return {};
    ilo::playlistpicture::Placement placement;
    const QRectF frame = gsiFrameRectForGroup(group.name);
    if (frame.width() > 1 && frame.height() > 1) {
        // The rectangle is the unrotated one, as fractions of the frame; the rotation goes along
        // separately. If the frame is too small, the placement keeps its default values.
        const QRectF g = item->getGeometry().translated(item->pos());
        placement.rect = QRectF((g.left() - frame.left()) / frame.width(),
                                (g.top() - frame.top()) / frame.height(),
                                g.width() / frame.width(), g.height() / frame.height());
        placement.rotationDegrees = item->rotation();
    }
    return ilo::playlistpicture::ledPlaces(item->ledShapes(), placement);
}

bool PlaylistWindow::updateMonitorGsiColors(const QMap<int, QImage> &pictures,
                                            const QMap<int, QList<QColor>> &volumes)
{
    // Covers just the grid with two or more groups. A group shown alone gets its colours in
    // handOverShownGroup.
    if (!core || !previewItem || playlistGroupCount() < 2)
        return false;
    const QString shown = shownGroupName();
    if (!(shown == allGroupsText || shown.isEmpty()) || previewItem->rect().width() < 10
        || previewItem->rect().height() < 10)
        return false;
    bool changed = false;
    // The map keys are indexes into core->groups, not group ids.
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        if (!isPlaylistGroup(it.key()))
            continue;
        const Core::Group &group = core->groups.at(it.key());
        GroupSceneItem *item = layoutItemOf(group);
        if (!item || !item->isVisible())
            continue;
        const QList<QColor> before = item->getLedColors();
        const QList<QColor> volume = volumes.value(it.key());
        // Colours computed straight from the LED positions win; the picture is sampled only where
        // there are none.
        item->setLedColors(volume.isEmpty() ? ilo::sampleLedColors(it.value(), ledPlacesOf(group))
                                            : volume);
        // The result tells renderPreviewFrame whether the monitor needs painting, so unchanged
        // colours cost no repaint.
        changed = changed || item->getLedColors() != before;
    }
    return changed;
}

void PlaylistWindow::on_btn_fitToWindow_clicked()
{
    if (!previewItem)
        return;
    fitMode = !fitMode;
    const Qt::AspectRatioMode mode = fitMode ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
    ui->btn_fitToWindow->setStyleSheet(fitButtonStyle(fitMode));
    previewItem->setScaleMode(mode);
    if (core)
        for (const Core::Group &group : core->groups)
            if (GroupSceneItem *item = layoutItemOf(group))
                item->setAspectRatioMode(mode);
    if (previewView && previewView->viewport()) {
        // The viewport has kept its size, but the scale mode changes the frames within it, so the
        // resize path runs after the mode is set.
        onPreviewResized(previewView->viewport()->size());
        repaintMonitor();
    }
}

// The monitor filter's frames: every layout item follows its group from the old frame to the
// new one (grid cell or the whole monitor).
void PlaylistWindow::remapLayoutItemsForFilter(const QString &shown, const QString &last)
{
    if (!core)
        return;
    const bool wasGrid = last == allGroupsText;
    const bool isGrid = shown == allGroupsText || shown.isEmpty();
    const bool single = playlistGroupCount() == 1;
    // All old frames are collected before setFilterGroup, because the item may answer differently
    // afterwards.
    QHash<QString, QRectF> oldFrames;
    for (const Core::Group &group : core->groups)
        oldFrames.insert(group.name,
                         !previewItem            ? QRectF()
                         : wasGrid && !single ? calculateAllGroupsCellRect(group.name)
                                              : previewItem->getRenderedFrameRect(
                                                    previewItem->boundingRect()));
    if (previewItem)
        previewItem->setFilterGroup(shown);
    for (const Core::Group &group : core->groups) {
        if (!group.previewItem)
            continue;
        if (group.isAllGroups) {
            group.previewItem->hide();
            continue;
        }
        GroupSceneItem *item = layoutItemOf(group);
        if (!item)
            continue;
        QRectF newFrame;
        if (isGrid && !single) {
            newFrame = calculateAllGroupsCellRect(group.name);
            item->show();
            item->setInteractionEnabled(false);
        } else {
            if (previewItem)
                newFrame = previewItem->getRenderedFrameRect(previewItem->boundingRect());
            const bool visible = group.name == shown || (isGrid && single);
            item->setVisible(visible);
            if (visible)
                item->setInteractionEnabled(true);
        }
        // Hidden items are carried along too, so they sit in the right place when their group is
        // chosen.
        item->remapToNewFrame(oldFrames.value(group.name), newFrame);
    }
}

// Resizes the monitor: the layout items follow their frames proportionally.
void PlaylistWindow::remapLayoutItemsForSize(const QSize &newSize)
{
    if (!core || !previewItem)
        return;
    const QString shown = shownGroupName();
    // With no playlist groups this is true, yet calculateAllGroupsCellRect then returns the whole
    // monitor's frame, the same as the single view.
    const bool grid = (shown == allGroupsText || shown.isEmpty()) && playlistGroupCount() != 1;
    const QRectF o = previewItem->rect();
    const QRectF n(0, 0, newSize.width(), newSize.height());
    QHash<QString, QRectF> oldFrames;
    // On the first layout the monitor has no real size to scale from. The old frame is then taken
    // from the output resolution for every group, grid or not: going from 1280 by 720 to 640 by
    // 360 halves the layout.
    const bool noSizeYet = o.width() <= 1 || o.height() <= 1;
    const QSize out = Core::getResolutionSize(core->resolution.load());
    for (const Core::Group &group : core->groups) {
        QRectF frame = grid ? calculateAllGroupsCellRect(group.name)
                            : previewItem->getRenderedFrameRect(o);
        if (noSizeYet)
            frame = previewItem->getRenderedFrameRect(QRectF(0, 0, out.width(), out.height()));
        oldFrames.insert(group.name, frame);
    }
    previewScene->setSceneRect(n);
    // Has to come after the old frames are read and before the loop below, whose cell rectangles
    // are computed from the item's new rectangle.
    previewItem->setRect(n);
    if (previewView)
        previewView->fitInView(n, Qt::KeepAspectRatio);
    for (const Core::Group &group : core->groups) {
        if (!group.previewItem)
            continue;
        if (group.isAllGroups) {
            group.previewItem->hide();
            continue;
        }
        if (GroupSceneItem *item = layoutItemOf(group))
            item->remapToNewFrame(oldFrames.value(group.name),
                                  grid ? calculateAllGroupsCellRect(group.name)
                                       : previewItem->getRenderedFrameRect(n));
    }
}
