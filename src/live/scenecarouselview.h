#pragma once

// The scenes of the shown group on a horizontal ring: the current scene large in the middle,
// its neighbours smaller on both sides. Dragging turns the ring (200 pixels per scene), a click
// on the middle scene expands it to fill the view; the expanded scene shows the rendered
// pictures and carries the group's LED overlay, which keeps its placement on the picture (its
// design geometry) while the ring is shown.
//
// The view's background is see-through, so the main window shows between the tiles of the ring.
// While the expanded tile covers the whole viewport with its opaque black, nothing behind the
// view can show, and the viewport is marked opaque (updateViewportOpacity): a new picture then
// repaints the viewport alone, not the window's gradient, the view's border and the widgets
// under it first. Every change of the tiles' layout asks again; a paint that finds the tile no
// longer covering drops the mark and repaints the view with what lies behind it.

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QList>
#include <QPointer>

#include <functional>

class GroupSceneItem;
class QLabel;
class QParallelAnimationGroup;
class QVariantAnimation;
class SceneItemButton;
class VideoSceneItem;

class SceneCarouselView : public QGraphicsView
{
    Q_OBJECT

public:
    struct SceneItem {
        VideoSceneItem *video = nullptr;
        SceneItemButton *button = nullptr;
    };

    // Pixels of horizontal drag per scene step.
    static constexpr double kPixelsPerStep = 200.0;
    // Largest press-to-release distance (Manhattan) that still counts as a click.
    static constexpr int kClickSlop = 4;

    explicit SceneCarouselView(QWidget *parent = nullptr);
    ~SceneCarouselView() override;

    void addScene(VideoSceneItem *item);
    // Button variant: each scene paired with its own button.
    void addScene(SceneItemButton *button, VideoSceneItem *item);
    void removeScene(int index);
    // Removes the current scene; returns its button (the caller owns it), null when none.
    SceneItemButton *removeScene();
    // Lays the buttons out five to a row, 85 x 35 pixels apart, scrolled up by `scroll`.
    void updateSceneButtonsPos(int scroll);
    SceneItemButton *buttonAt(int index) const;
    void clearAllScenes();
    void setCurrentSceneByIndex(int index, bool animate);
    void switchToSceneInstant(int index);
    void setSceneExpandState(bool expand, bool animate);

    VideoSceneItem *getCurrentVideoItem() const;
    VideoSceneItem *videoItemAt(int index) const;
    int getCurrentWindowIndex() const { return m_currentIndex; }
    int getTotalItemCount() const { return int(m_items.size()); }
    bool isAnySceneExpanded() const;
    bool getMovementState() const { return m_movementEnabled; }
    void setMovementEnabled(bool enabled) { m_movementEnabled = enabled; }
    void setLoadingState(bool loading) { m_loading = loading; }
    double scrollOffset() const { return m_scrollOffset; }
    bool isSnapping() const;
    bool isExpandAnimating() const;

    void setActiveGroupItem(GroupSceneItem *item);
    GroupSceneItem *getActiveGroupItem() const { return m_groupItem; }
    void attachGroupToCurrentItem();
    void detachGroupPreservingSceneGeometry();
    void rememberDesignGeometry(const QPointF &pos, double scale);
    QPointF getOriginalGroupPos() const;
    double getOriginalGroupScale() const;

    void setBackgroundVisibleForAll(bool visible);
    bool backgroundVisibleForAll() const { return m_backgroundVisible; }
    void setAspectRatioModeForAll(Qt::AspectRatioMode mode);
    void stopExpandAnim();

    // The current scene's tile in scene coordinates (the area the overlay fits pictures into);
    // empty without a current scene.
    QRectF currentTileSceneRect() const;

    // Says over the view what drives the output when the live scenes do not (a schedule plays):
    // the tiles then show no picture, only the LEDs with the colours that go out; the pictures
    // of the live scenes come back with the live output. Empty: the live scenes drive it.
    void setOutputNotice(const QString &text);
    QString outputNotice() const;

signals:
    void MousePressed();
    void updateButtonIcon();
    void UpdateSelectedScene();
    void interactionRequired(bool enabled);
    void expandStateChanged(bool isExpanded);

public slots:
    void setCurrentDisplaysFrame(const QImage &image);
    void onMouseClickedEventButton();
    void onMouseClickedEventButton(SceneItemButton *button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void updateItemTransforms();
    void startSnapAnimation(double from, double to, int durationMs,
                            std::function<void()> onFinished);
    void stopSnapAnimation();
    void handleClick(const QPoint &pos);
    void finishExpansion(VideoSceneItem *item, const QPointF &target, const QSizeF &fitted);
    int wrappedDistance(int target) const;
    void markActiveButton(int index);
    // True when the current tile, expanded and at full opacity, covers every viewport pixel.
    bool currentTileCoversViewport() const;
    void updateViewportOpacity();
    void placeOutputNotice();

    QGraphicsScene *m_scene = nullptr;
    QList<SceneItem> m_items;
    int m_currentIndex = 0;
    double m_scrollOffset = 0.0;
    bool m_dragging = false;
    QPointer<QVariantAnimation> m_snapAnimation;
    bool m_movementEnabled = false;
    QElapsedTimer m_dragTimer;
    QPoint m_lastMousePos;
    // Offset at the press and pixels dragged since, so that a drag of whole pixels gives an
    // exact offset (100 pixels is exactly half a step).
    double m_dragStartOffset = 0.0;
    int m_dragPixels = 0;
    QPoint m_pressPos;
    GroupSceneItem *m_groupItem = nullptr; // not owned
    QPointF m_designPos;
    double m_designScale = 1.0;
    bool m_backgroundVisible = true;
    QPointer<QParallelAnimationGroup> m_expandAnimation;
    bool m_loading = false;
    QLabel *m_outputNotice = nullptr; // over the viewport; hidden while the live scenes play
};
