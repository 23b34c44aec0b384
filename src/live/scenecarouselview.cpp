/*
 * Shows the scenes as a ring of tiles with the current one large in the middle, and lets that one
 * grow to fill the view. The ring's position is m_currentIndex plus the fractional m_scrollOffset:
 * drags and snap animations move only the offset, and when a snap ends its callback folds the
 * offset into the index and sets it back to 0. updateItemTransforms() turns that position into
 * tile geometry and leaves the tiles alone while a scene is expanded, so the expanded flags must
 * be cleared before a layout can take effect. The overlay group is a child of the expanded tile,
 * and otherwise a top-level item laid over the middle place. Its design geometry, measured in the
 * expanded tile's coordinates, carries it from one state to the other.
 */
#include "scenecarouselview.h"

#include "groupsceneitem.h"
#include "scenebuttoncontainer.h"
#include "videosceneitem.h"

#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include "platform/ilolog.h"

namespace {

const char *const kGraphViewSheet =
    "\nQGraphicsView {\nborder: 1px solid rgba(150,150,150,150);\nborder-radius: 1px;\n}\n";
// Lower limit for sizes and scales used as divisors.
constexpr double kTiny = 1e-6;
// Given to a tile when it is added, and to the current tile with each frame while it is not
// expanded.
constexpr double kSideOpacity = 0.6;
constexpr int kSnapToSceneMs = 300;
constexpr int kSnapAfterDragMs = 500;
constexpr int kExpandMs = 300;
// Tiles get a z value of 0 or less from the layout pass, so the overlay lies above them.
constexpr double kOverlayZ = 9999;

} // namespace

SceneCarouselView::SceneCarouselView(QWidget *parent) : QGraphicsView(parent)
{
    m_scene = new QGraphicsScene(this);
    setScene(m_scene);
    setRenderHint(QPainter::Antialiasing, true);
    setBackgroundBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    setFrameShape(QFrame::NoFrame);
    setGeometry(410, 35, 450, 276);
    setStyleSheet(QString::fromLatin1(kGraphViewSheet));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_movementEnabled = false;
    updateItemTransforms();

    // A child of the viewport, not an item of the scene, so it lies above the tiles and does not
    // scroll or scale with them.
    m_outputNotice = new QLabel(viewport());
    m_outputNotice->setObjectName(QStringLiteral("outputNotice"));
    m_outputNotice->setWordWrap(true);
    m_outputNotice->setAlignment(Qt::AlignCenter);
    m_outputNotice->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgba(20, 20, 20, 215); color: rgb(255, 170, 60); "
        "font-weight: bold; border: 1px solid rgba(240, 130, 32, 180); border-radius: 4px; "
        "padding: 4px 8px; }"));
    // The scenes under it stay for the mouse.
    m_outputNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_outputNotice->hide();
}

void SceneCarouselView::setOutputNotice(const QString &text)
{
    // isHidden() tells the label's own state even while the whole view is not on screen, so the
    // comparison holds there too.
    if (text == m_outputNotice->text() && m_outputNotice->isHidden() == text.isEmpty())
        return;
    m_outputNotice->setText(text);
    m_outputNotice->setVisible(!text.isEmpty());
    if (text.isEmpty())
        return;
    // The live scenes' pictures are not what goes out: none stays behind the LEDs.
    for (const SceneItem &entry : std::as_const(m_items))
        entry.video->setFrame(QImage());
    placeOutputNotice();
    m_scene->update();
}

QString SceneCarouselView::outputNotice() const
{
    return m_outputNotice->isHidden() ? QString() : m_outputNotice->text();
}

void SceneCarouselView::placeOutputNotice()
{
    const int margin = 8;
    const int width = std::max(0, viewport()->width() - 2 * margin);
    // The width is fixed before adjustSize(), because the height of wrapped text follows from it:
    // a viewport 448 wide leaves 432 for the label.
    m_outputNotice->setFixedWidth(width);
    m_outputNotice->adjustSize();
    m_outputNotice->move(margin, margin);
    m_outputNotice->raise();
}

SceneCarouselView::~SceneCarouselView()
{
    stopExpandAnim();
    stopSnapAnimation();
    // The overlay belongs to its group, not to this view's scene.
    if (m_groupItem) {
        m_groupItem->setFrameBoundsProvider({});
        // Unparented first, since a child of a tile would be deleted together with it. Once out of
        // the scene, the overlay is no longer deleted with the scene either.
        m_groupItem->setParentItem(nullptr);
        if (m_groupItem->scene() == m_scene)
            m_scene->removeItem(m_groupItem);
    }
}

// ---- scenes ----

void SceneCarouselView::addScene(VideoSceneItem *item)
{
    if (!item)
        return;
    item->setOpacity(kSideOpacity);
    item->setBackgroundVisible(m_backgroundVisible);
    m_scene->addItem(item);
    m_items.append(SceneItem{item, nullptr});
    // Dragging is locked while a tile is expanded, as the ring must not turn under it.
    connect(item, &VideoSceneItem::expanded, this, [this] { m_movementEnabled = false; });
    connect(item, &VideoSceneItem::collapsed, this, [this] { m_movementEnabled = true; });
    if (m_items.size() == 1)
        m_currentIndex = 0;
    m_scrollOffset = 0.0;
    updateItemTransforms();
}

void SceneCarouselView::removeScene(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    stopSnapAnimation();
    // The overlay is taken off the tile before the tile leaves the scene; as its child it would go
    // with it and be deleted too.
    VideoSceneItem *item = m_items.at(index).video;
    if (m_groupItem && m_groupItem->parentItem() == item)
        detachGroupPreservingSceneGeometry();
    m_scene->removeItem(item);
    item->deleteLater();
    m_items.removeAt(index);
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i).video->setSceneIndex(i + 1);
    // When the last tile of the list was current, the one before it takes over; an empty list
    // gives index 0, which the accessors answer with null.
    if (m_currentIndex >= m_items.size())
        m_currentIndex = std::max(0, int(m_items.size()) - 1);
    m_scrollOffset = 0.0;
    updateItemTransforms();
}

void SceneCarouselView::addScene(SceneItemButton *button, VideoSceneItem *item)
{
    if (!item)
        return;
    addScene(item);
    m_items.last().button = button;
    markActiveButton(m_currentIndex);
}

// Removes the current scene and hands its button to the caller, who decides what becomes of it.
// The result is null when there is no scene or the scene has no button.
SceneItemButton *SceneCarouselView::removeScene()
{
    const int index = m_currentIndex;
    if (index < 0 || index >= m_items.size())
        return nullptr;
    VideoSceneItem *item = m_items.at(index).video;
    // Collapsing first stores the overlay's design geometry and takes it off the tile, which is
    // deleted at once further down.
    if (item->isExpanded())
        setSceneExpandState(false, true);
    // A running snap would finish on an index that may no longer exist.
    stopSnapAnimation();
    stopExpandAnim();
    if (m_groupItem && m_groupItem->parentItem() == item)
        detachGroupPreservingSceneGeometry();
    SceneItemButton *button = m_items.at(index).button;
    m_scene->removeItem(item);
    delete item;
    m_items.removeAt(index);
    if (m_currentIndex >= m_items.size())
        m_currentIndex = std::max(0, int(m_items.size()) - 1);
    for (int i = 0; i < m_items.size(); ++i) {
        if (SceneItemButton *b = m_items.at(i).button)
            b->setText(QString::number(i + 1));
    }
    markActiveButton(m_currentIndex);
    m_scrollOffset = 0.0;
    updateItemTransforms();
    return button;
}

void SceneCarouselView::updateSceneButtonsPos(int scroll)
{
    for (int i = 0; i < m_items.size(); ++i) {
        // Five buttons to a row, each 80 x 30 with a gap of 5. Button 7 at scroll 10 lies at x = 2
        // * 85 + 5 = 175 and y = 35 - 10 + 5 = 30.
        if (SceneItemButton *button = m_items.at(i).button)
            button->move((i % 5) * 85 + 5, (i / 5) * 35 - scroll + 5);
    }
}

SceneItemButton *SceneCarouselView::buttonAt(int index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.at(index).button;
}

void SceneCarouselView::markActiveButton(int index)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (SceneItemButton *button = m_items.at(i).button)
            button->setActive(i == index);
    }
}

// Acts as if the active button had been pressed, which toggles the expansion when that button
// belongs to the current scene. Without an active button nothing happens.
void SceneCarouselView::onMouseClickedEventButton()
{
    for (const SceneItem &entry : m_items) {
        if (entry.button && entry.button->isActive()) {
            onMouseClickedEventButton(entry.button);
            return;
        }
    }
    onMouseClickedEventButton(nullptr);
}

void SceneCarouselView::onMouseClickedEventButton(SceneItemButton *button)
{
    if (!button)
        return;
    emit MousePressed();
    int target = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).button == button) {
            target = i;
            break;
        }
    }
    if (target < 0)
        return;
    markActiveButton(target);
    VideoSceneItem *current = getCurrentVideoItem();
    const bool expanded = current && current->isExpanded();
    // A press on the current scene's button toggles its expansion. Another scene is expanded
    // directly if the current one was expanded, and scrolled to the middle if not.
    if (target == m_currentIndex) {
        setSceneExpandState(!expanded, true);
        return;
    }
    if (expanded) {
        // The collapse stores the overlay's geometry and lays out the ring while the old index
        // still holds. The new tile therefore grows out of its place at the side.
        setSceneExpandState(false, true);
        m_currentIndex = target;
        m_scrollOffset = 0.0;
        setSceneExpandState(true, true);
        return;
    }
    const int d = wrappedDistance(target);
    // The index stays at the old scene until the snap ends; the offset runs from its present value
    // to the signed number of steps.
    startSnapAnimation(m_scrollOffset, d, kSnapToSceneMs, [this, target] {
        m_currentIndex = target;
        m_scrollOffset = 0.0;
        updateItemTransforms();
        emit UpdateSelectedScene();
    });
}

void SceneCarouselView::clearAllScenes()
{
    // The overlay becomes a top-level item before the tiles go, so it outlives them and stays in
    // this scene.
    if (m_groupItem) {
        m_groupItem->setParentItem(nullptr);
        if (m_groupItem->scene() != m_scene)
            m_scene->addItem(m_groupItem);
    }
    stopSnapAnimation();
    for (int i = int(m_items.size()) - 1; i >= 0; --i) {
        VideoSceneItem *item = m_items.at(i).video;
        m_scene->removeItem(item);
        item->deleteLater();
    }
    m_items.clear();
    m_currentIndex = 0;
    m_scrollOffset = 0.0;
    m_dragging = false;
    m_movementEnabled = true;
    updateItemTransforms();
}

VideoSceneItem *SceneCarouselView::videoItemAt(int index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.at(index).video;
}

VideoSceneItem *SceneCarouselView::getCurrentVideoItem() const
{
    return videoItemAt(m_currentIndex);
}

bool SceneCarouselView::isAnySceneExpanded() const
{
    for (const SceneItem &entry : m_items) {
        if (entry.video && entry.video->isExpanded())
            return true;
    }
    return false;
}

bool SceneCarouselView::isSnapping() const
{
    return m_snapAnimation && m_snapAnimation->state() == QAbstractAnimation::Running;
}

bool SceneCarouselView::isExpandAnimating() const
{
    // The pointer is cleared both when the animation ends and when it is stopped, so a set pointer
    // means a tile is growing. Collapsing is not animated and does not count.
    return !m_expandAnimation.isNull();
}

// The shorter way round the ring, with its sign. With 5 scenes, going from 4 to 0 gives -4, which
// is below -2 and becomes 1, a single step to the right. In an even ring the opposite scene keeps
// the sign of the plain difference.
int SceneCarouselView::wrappedDistance(int target) const
{
    const int n = int(m_items.size());
    int d = target - m_currentIndex;
    if (d > n / 2)
        d -= n;
    else if (d < -(n / 2))
        d += n;
    return d;
}

void SceneCarouselView::setCurrentSceneByIndex(int index, bool animate)
{
    if (index < 0 || index >= m_items.size())
        index = 0;
    if (m_items.isEmpty())
        return;
    if (!animate) {
        m_currentIndex = index;
        m_scrollOffset = 0.0;
        updateItemTransforms();
        emit UpdateSelectedScene();
        return;
    }
    const int d = wrappedDistance(index);
    startSnapAnimation(m_scrollOffset, d, kSnapToSceneMs, [this, index] {
        m_currentIndex = index;
        m_scrollOffset = 0.0;
        updateItemTransforms();
    });
    emit UpdateSelectedScene();
}

void SceneCarouselView::switchToSceneInstant(int index)
{
    if (m_items.isEmpty())
        return;
    // Both animations are stopped before the index changes, as their end callbacks would still
    // apply the scene they were started for.
    stopExpandAnim();
    stopSnapAnimation();
    m_currentIndex = (index < 0 || index >= m_items.size()) ? 0 : index;
    m_scrollOffset = 0.0;
    setSceneExpandState(true, false);
}

// ---- layout ----

void SceneCarouselView::updateItemTransforms()
{
    // Ahead of the early returns, so that the attribute is also brought up to date when an
    // expanded scene or an empty list ends the pass.
    updateViewportOpacity();
    if (isAnySceneExpanded())
        return;
    const QSizeF port = viewport() ? QSizeF(viewport()->size()) : QSizeF(size());
    const double W = port.width();
    const double H = port.height();
    // The middle tile takes 0.75 of the viewport and a side tile 0.75 of that: at a width of 448
    // they are 336 and 252 wide.
    const QSizeF big(0.75 * W, 0.75 * H);
    const QSizeF side(0.75 * big.width(), 0.75 * big.height());
    const QPointF c = m_scene->sceneRect().center();
    const int n = int(m_items.size());
    if (n == 0)
        return;
    const double p = m_currentIndex + m_scrollOffset;
    for (int i = 0; i < n; ++i) {
        VideoSceneItem *item = m_items.at(i).video;
        double d = i - p;
        // Brings the distance into the range from -n/2 up to but not including n/2. With 5 scenes
        // and the last one current, scene 0 has -4, becomes 1 and appears to the right of it.
        while (d >= n / 2.0)
            d -= n;
        while (d < -n / 2.0)
            d += n;
        const double a = std::abs(d);
        // 1 in the middle and 0 from a whole step on. Halfway between two scenes both tiles have
        // 0.5 and are equally large, 294 for the widths above.
        const double t = std::max(0.0, 1.0 - a);
        const double w = side.width() + (big.width() - side.width()) * t;
        const double h = side.height() + (big.height() - side.height()) * t;
        // The tile's own rectangle is always as large as the viewport and only the scale makes it
        // smaller. Overlay geometry measured in the tile thus means the same at every size.
        item->setRect(0, 0, W, H);
        item->setScale(W <= kTiny ? 1.0 : w / W);
        // One step is 0.8 of the middle tile's width, 268.8 for 336. That is less than the two
        // half widths together (168 + 126), so neighbours overlap and the z value puts the tile
        // nearer the middle on top.
        item->setPos(c.x() + d * 0.8 * big.width() - w / 2.0, c.y() - h / 2.0);
        item->setZValue(-a);
        item->setVisible(true);
    }
    // A free overlay is laid over the middle place with its design geometry shrunk by the same
    // factor: at 0.75 a design position of (100, 40) lies (75, 30) from the tile's corner. It
    // stays there while the ring moves beneath it.
    if (m_groupItem && !m_groupItem->parentItem()) {
        const double k = W <= kTiny ? 1.0 : big.width() / W;
        const QPointF topLeft = c - QPointF(big.width() / 2.0, big.height() / 2.0);
        m_groupItem->setPos(topLeft + getOriginalGroupPos() * k);
        m_groupItem->setScale(getOriginalGroupScale() * k);
        m_groupItem->setZValue(kOverlayZ);
        m_groupItem->setVisible(true);
    }
    updateViewportOpacity();
}

// The scene rectangle is the viewport's (inside the view's 1 px frame), the same area the layout
// pass and the expansion measure.
void SceneCarouselView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (!m_outputNotice->isHidden())
        placeOutputNotice();
    m_scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport()->size())));
    // The layout pass skips an expanded scene, so its tile is fitted to the new size here.
    for (const SceneItem &entry : m_items) {
        if (entry.video->isExpanded()) {
            entry.video->setRect(m_scene->sceneRect());
            entry.video->setPos(0, 0);
            entry.video->setScale(1.0);
            break;
        }
    }
    updateItemTransforms();
}

void SceneCarouselView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // The size can have changed while the view was hidden, so the scene rectangle and the tiles
    // are fitted again before they are seen.
    m_scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport()->size())));
    bool expanded = false;
    for (const SceneItem &entry : m_items) {
        if (entry.video->isExpanded()) {
            entry.video->setRect(m_scene->sceneRect());
            entry.video->setPos(0, 0);
            entry.video->setScale(1.0);
            expanded = true;
            break;
        }
    }
    if (!expanded)
        updateItemTransforms();
    updateViewportOpacity();
}

// ---- expansion ----

void SceneCarouselView::stopExpandAnim()
{
    if (m_expandAnimation) {
        QParallelAnimationGroup *group = m_expandAnimation;
        // The member is cleared first, so the expansion counts as over from here on. An animation
        // stopped before its end does not emit finished(), so finishExpansion() does not run and
        // the tile stays where it was.
        m_expandAnimation = nullptr;
        group->stop();
        group->deleteLater();
    }
}

void SceneCarouselView::finishExpansion(VideoSceneItem *item, const QPointF &target,
                                        const QSizeF &fitted)
{
    item->setPos(target);
    // The growth scaled the tile; now the fitted size becomes its rectangle and the scale returns
    // to 1, so the tile's coordinates match the scene's units.
    item->setScale(1.0);
    item->setRect(0, 0, fitted.width(), fitted.height());
    item->setExpanded(true);
    item->setZValue(0);
    if (m_groupItem)
        m_groupItem->setZValue(1);
    m_movementEnabled = false;
    // The other tiles are hidden, not removed; the collapse shows them again.
    for (const SceneItem &entry : m_items) {
        if (entry.video != item)
            entry.video->setVisible(false);
    }
    updateViewportOpacity();
}

// Collapsing takes effect at once, whatever `animate` says. Expanding does nothing when the
// current tile is already expanded and visible; otherwise the tile grows over kExpandMs, or jumps
// to its final size during loading or without animation.
void SceneCarouselView::setSceneExpandState(bool expand, bool animate)
{
    qCDebug(lcLive) << "setSceneExpandState: expand" << expand << "animate" << animate << "loading"
                    << m_loading;
    stopExpandAnim();
    if (!expand) {
        stopExpandAnim();
        if (m_groupItem && m_groupItem->parentItem()) {
            // As a child of the tile the overlay holds its design geometry in pos() and scale(),
            // including changes made while expanded. It has to be read before the overlay is
            // detached, which turns both into scene values.
            rememberDesignGeometry(m_groupItem->pos(), m_groupItem->scale());
            detachGroupPreservingSceneGeometry();
        }
        // The flags are cleared before the layout pass, which would otherwise return without
        // placing a tile.
        for (const SceneItem &entry : m_items) {
            entry.video->setExpanded(false);
            entry.video->setVisible(true);
        }
        m_movementEnabled = true;
        updateItemTransforms();
        emit updateButtonIcon();
        emit interactionRequired(false);
        emit UpdateSelectedScene();
        emit expandStateChanged(false);
        return;
    }

    VideoSceneItem *item = getCurrentVideoItem();
    if (m_items.isEmpty() || m_currentIndex >= m_items.size() || !item
        || (item->isExpanded() && item->isVisible()))
        return;
    stopExpandAnim();
    item->setVisible(true);
    item->setOpacity(1.0);
    updateViewportOpacity();
    if (m_groupItem) {
        // Attached before the growth starts, so the overlay moves and grows along with the tile.
        m_groupItem->setParentItem(item);
        m_groupItem->setPos(getOriginalGroupPos());
        m_groupItem->setScale(getOriginalGroupScale());
        m_groupItem->setZValue(kOverlayZ);
    }
    const QRectF R = m_scene->sceneRect();
    if (R.isEmpty())
        return;
    QRectF r = item->boundingRect();
    if (r.isEmpty()) {
        item->setRect(R);
        r = R;
    }
    // The largest size of the tile's proportions that fits, centred by T. A tile of 320 x 180 in a
    // scene of 448 x 274 becomes 448 x 252 at (0, 11), with a scale of 1.4. A tile from the layout
    // pass already has the viewport's size, so its scale just runs from 0.75 to 1.
    const QSizeF F = r.size().scaled(R.size(), Qt::KeepAspectRatio);
    const QPointF T = R.topLeft() + QPointF((R.width() - F.width()) / 2.0,
                                            (R.height() - F.height()) / 2.0);
    double s = 1.0;
    if (r.width() > kTiny)
        s = F.width() / r.width();
    else if (r.height() > kTiny)
        s = F.height() / r.height();
    s = std::max(s, 1.0);

    if (m_loading || !animate) {
        finishExpansion(item, T, F);
        emit updateButtonIcon();
        emit UpdateSelectedScene();
        emit interactionRequired(true);
        return;
    }

    auto *group = new QParallelAnimationGroup(this);
    auto *move = new QPropertyAnimation(item, "pos", group);
    move->setStartValue(item->pos());
    move->setEndValue(T);
    move->setDuration(kExpandMs);
    move->setEasingCurve(QEasingCurve::OutCubic);
    auto *grow = new QPropertyAnimation(item, "scale", group);
    grow->setStartValue(item->scale());
    grow->setEndValue(s);
    grow->setDuration(kExpandMs);
    grow->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(move);
    group->addAnimation(grow);
    m_expandAnimation = group;
    // The tile can be deleted while it grows; the guarded pointer then turns null and the end
    // handler leaves it alone.
    QPointer<VideoSceneItem> guarded(item);
    connect(group, &QAbstractAnimation::finished, this, [this, group, guarded, T, F] {
        if (m_expandAnimation == group)
            m_expandAnimation = nullptr;
        group->deleteLater();
        if (!guarded)
            return;
        finishExpansion(guarded, T, F);
        emit updateButtonIcon();
        emit interactionRequired(true);
    });
    // The group is kept after its end because the finished handler and stopExpandAnim() delete it
    // themselves.
    group->start(QAbstractAnimation::KeepWhenStopped);
}

// ---- snapping ----

void SceneCarouselView::stopSnapAnimation()
{
    if (m_snapAnimation) {
        QVariantAnimation *animation = m_snapAnimation;
        m_snapAnimation = nullptr;
        // Disconnected before the stop, so neither the value handler nor the end callback runs
        // again. The index is unchanged and the offset keeps its last value, to be reset by the
        // caller or carried on by the next snap.
        animation->disconnect();
        animation->stop();
        animation->deleteLater();
    }
}

// Moves the offset from one value to the other, both in scenes, and then calls onFinished, which
// is expected to fold the offset into the index. A snap already running is dropped without its
// callback. Both ends arrive as double, so the animation interpolates between values of one type.
void SceneCarouselView::startSnapAnimation(double from, double to, int durationMs,
                                           std::function<void()> onFinished)
{
    stopSnapAnimation();
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::OutExpo);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_items.isEmpty())
            return;
        m_scrollOffset = value.toDouble();
        updateItemTransforms();
    });
    connect(animation, &QAbstractAnimation::finished, this,
            [this, animation, onFinished = std::move(onFinished)] {
                if (onFinished)
                    onFinished();
                // The callback may have started another snap; the member is cleared only if it
                // still points to this one.
                if (m_snapAnimation == animation)
                    m_snapAnimation = nullptr;
                animation->deleteLater();
            });
    m_snapAnimation = animation;
    animation->start(QAbstractAnimation::KeepWhenStopped);
}

// ---- mouse ----

void SceneCarouselView::mousePressEvent(QMouseEvent *event)
{
    // With an expanded scene the mouse belongs to the items in it, and no drag of the ring begins.
    if (isAnySceneExpanded()) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // Presses are swallowed while a tile grows, so nothing can start a drag or a second expansion
    // in between.
    if (m_expandAnimation) {
        event->accept();
        return;
    }
    m_pressPos = event->position().toPoint();
    if (m_movementEnabled) {
        emit MousePressed();
        m_lastMousePos = m_pressPos;
        m_dragTimer.restart();
        m_dragging = true;
        m_dragStartOffset = m_scrollOffset;
        m_dragPixels = 0;
    }
    QGraphicsView::mousePressEvent(event);
}

void SceneCarouselView::mouseMoveEvent(QMouseEvent *event)
{
    if (!isAnySceneExpanded() && m_movementEnabled && m_dragging) {
        const QPoint pos = event->position().toPoint();
        m_dragPixels += pos.x() - m_lastMousePos.x();
        // Worked out from the offset at the press and the whole way since then. Moving to the
        // right lowers the offset, which brings the previous scene towards the middle.
        m_scrollOffset = m_dragStartOffset - m_dragPixels / kPixelsPerStep;
        updateItemTransforms();
        m_lastMousePos = pos;
        m_dragTimer.restart();
    }
    QGraphicsView::mouseMoveEvent(event);
}

void SceneCarouselView::mouseReleaseEvent(QMouseEvent *event)
{
    if (isAnySceneExpanded()) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    if (m_expandAnimation) {
        event->accept();
        return;
    }
    if (m_movementEnabled && m_dragging) {
        m_dragging = false;
        const QPoint pos = event->position().toPoint();
        // A release close to the press counts as a click, judged at the place of the press.
        // Anything farther is a drag and snaps to the nearest whole scene.
        if ((pos - m_pressPos).manhattanLength() <= kClickSlop) {
            handleClick(m_pressPos);
        } else if (!m_items.isEmpty()) {
            const int n = int(m_items.size());
            double o = m_scrollOffset;
            while (o > n / 2.0)
                o -= n;
            while (o < -n / 2.0)
                o += n;
            const int steps = int(std::round(o));
            startSnapAnimation(m_scrollOffset, steps, kSnapAfterDragMs, [this, steps] {
                // The count is read when the snap ends, as scenes may have been added meanwhile.
                // The double modulo keeps the index in range for negative steps too: from scene 0
                // of 5, one step back gives -1, then 4.
                const int count = int(m_items.size());
                if (count > 0)
                    m_currentIndex = (((m_currentIndex + steps) % count) + count) % count;
                m_scrollOffset = 0.0;
                updateItemTransforms();
                attachGroupToCurrentItem();
                emit UpdateSelectedScene();
            });
        }
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void SceneCarouselView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Double clicks do nothing anywhere in the view.
    event->accept();
}

void SceneCarouselView::handleClick(const QPoint &pos)
{
    // Only the current tile answers a click, by expanding; clicks on the side tiles or beside them
    // change nothing.
    VideoSceneItem *item = getCurrentVideoItem();
    if (m_expandAnimation || !item || item->isExpanded())
        return;
    if (item->sceneBoundingRect().contains(mapToScene(pos))) {
        emit MousePressed();
        setSceneExpandState(true, true);
    }
}

// ---- overlay ----

QRectF SceneCarouselView::currentTileSceneRect() const
{
    const VideoSceneItem *item = getCurrentVideoItem();
    if (!item)
        return {};
    // Mapped through the tile's present position and scale, so the result follows the tile while
    // it moves or grows.
    return item->mapRectToScene(item->rect());
}

void SceneCarouselView::setActiveGroupItem(GroupSceneItem *item)
{
    m_groupItem = item;
    if (!item)
        return;
    if (!item->scene())
        m_scene->addItem(item);
    // The overlay can outlive this view; its provider then returns an empty rectangle instead of
    // reaching into a deleted object.
    QPointer<SceneCarouselView> view(this);
    item->setFrameBoundsProvider(
        [view]() { return view ? view->currentTileSceneRect() : QRectF(); });
    // A child of a tile already holds design values. A free overlay that has a design geometry
    // keeps it, because its present position may be the reduced one of the ring. One without takes
    // its present place, converted to the expanded tile's coordinates if there is one: a scale of
    // 0.9 on a tile at 0.75 becomes 1.2.
    if (item->parentItem()) {
        item->setDesignGeometry(item->pos(), item->scale());
    } else if (!item->hasDesignGeometry()) {
        QPointF pos = item->pos();
        double scale = item->scale();
        for (const SceneItem &entry : m_items) {
            if (entry.video->isExpanded()) {
                pos = entry.video->mapFromScene(item->scenePos());
                if (entry.video->scale() > kTiny)
                    scale = item->scale() / entry.video->scale();
                break;
            }
        }
        item->setDesignGeometry(pos, scale);
    }
    m_designPos = item->designPos();
    m_designScale = item->designScale();
}

void SceneCarouselView::rememberDesignGeometry(const QPointF &pos, double scale)
{
    m_designPos = pos;
    m_designScale = scale <= kTiny ? 1.0 : scale;
    if (m_groupItem)
        m_groupItem->setDesignGeometry(pos, scale);
}

QPointF SceneCarouselView::getOriginalGroupPos() const
{
    // The overlay's own record goes first; the view's copy answers only when no overlay is set.
    return m_groupItem ? m_groupItem->designPos() : m_designPos;
}

double SceneCarouselView::getOriginalGroupScale() const
{
    return m_groupItem ? m_groupItem->designScale() : m_designScale;
}

void SceneCarouselView::attachGroupToCurrentItem()
{
    VideoSceneItem *item = getCurrentVideoItem();
    if (!m_groupItem || !item)
        return;
    if (item->isExpanded()) {
        // An overlay already on this tile is left alone, since its present position may be newer
        // than the stored one.
        if (m_groupItem->parentItem() != item) {
            const double rotation = m_groupItem->rotation();
            m_groupItem->setParentItem(item);
            m_groupItem->setPos(getOriginalGroupPos());
            m_groupItem->setScale(getOriginalGroupScale());
            m_groupItem->setRotation(rotation);
        }
    } else if (m_groupItem->parentItem()) {
        detachGroupPreservingSceneGeometry();
    }
}

void SceneCarouselView::detachGroupPreservingSceneGeometry()
{
    if (!m_groupItem || !m_groupItem->parentItem())
        return;
    rememberDesignGeometry(m_groupItem->pos(), m_groupItem->scale());
    // The item turns and scales about its transform origin, so keeping that point's scene
    // position keeps the whole overlay where it is on screen.
    const QPointF origin = m_groupItem->transformOriginPoint();
    const QPointF originInScene = m_groupItem->mapToScene(origin);
    const double rotation = m_groupItem->rotation();
    // Without the parent the tile's scale has to be part of the overlay's own: 1.2 on a tile at
    // 0.75 becomes 0.9.
    const double scale = m_groupItem->scale() * m_groupItem->parentItem()->scale();
    m_groupItem->setParentItem(nullptr);
    m_groupItem->setZValue(999999999);
    // A top-level item's origin point lies at its position plus the origin, whatever its rotation
    // and scale. An origin of (50, 20) seen at (200, 100) therefore needs the position (150, 80).
    m_groupItem->setPos(originInScene - origin);
    m_groupItem->setRotation(rotation);
    m_groupItem->setScale(scale);
}

// ---- appearance and frames ----

void SceneCarouselView::setBackgroundVisibleForAll(bool visible)
{
    // Kept for the scenes added later, which take it over in addScene().
    m_backgroundVisible = visible;
    for (const SceneItem &entry : m_items)
        entry.video->setBackgroundVisible(visible);
}

void SceneCarouselView::setAspectRatioModeForAll(Qt::AspectRatioMode mode)
{
    for (const SceneItem &entry : m_items)
        entry.video->setAspectRatioMode(mode);
    if (m_groupItem)
        m_groupItem->setAspectRatioMode(mode);
    m_scene->update();
}

void SceneCarouselView::setCurrentDisplaysFrame(const QImage &image)
{
    // A live picture that was under way when a schedule took the output over stays away.
    if (!isVisible() || image.isNull() || !m_outputNotice->isHidden())
        return;
    VideoSceneItem *item = getCurrentVideoItem();
    if (!item)
        return;
    item->setOpacity(item->isExpanded() ? 1.0 : kSideOpacity);
    // After the opacity has been set, because a translucent tile does not count as covering the
    // viewport.
    updateViewportOpacity();
    // The overlay's LED colours are not sampled here: the render thread samples the same
    // picture for the wire and hands those colours to the overlay (GroupSceneItem::link()).
    item->setFrame(image);
    // The viewport is asked for its repaint now: through the scene's own update the request
    // would be posted one pass of the event loop later, and the picture painted one pass after
    // that. This view is the scene's only one.
    viewport()->update();
}

// ---- what shows behind the view ----

bool SceneCarouselView::currentTileCoversViewport() const
{
    const VideoSceneItem *item = getCurrentVideoItem();
    if (!item || !item->isExpanded() || !item->isVisible() || item->effectiveOpacity() < 1.0)
        return false;
    const QRectF tile = viewportTransform().mapRect(item->mapRectToScene(item->rect()));
    const QRect port = viewport()->rect();
    // QRect::right() is one less than left plus width, so the far borders are computed: a viewport
    // 448 wide has right() at 447, but the tile must reach 448.
    return tile.left() <= port.left() && tile.top() <= port.top()
           && tile.right() >= port.left() + port.width()
           && tile.bottom() >= port.top() + port.height();
}

// The attribute promises Qt that every pixel gets painted, so what lies behind the viewport is not
// drawn first. It may be set only while the tile covers the whole area, or old pixels would remain
// beside it.
void SceneCarouselView::updateViewportOpacity()
{
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, currentTileCoversViewport());
}

void SceneCarouselView::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (viewport()->testAttribute(Qt::WA_OpaquePaintEvent) && !currentTileCoversViewport()) {
        // Something moved the tile without a layout pass: show what lies behind again.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
        update();
        viewport()->update();
    }
    QGraphicsView::drawBackground(painter, rect);
}

#include "moc_scenecarouselview.cpp"
