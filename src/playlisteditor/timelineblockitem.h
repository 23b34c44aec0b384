#pragma once

// One playlist block on the timeline scene: body, icon, title, target group, waveform and effect
// markers; moves and edge-resizes itself under the mouse with magnetic snapping, stops at its
// neighbours on the same layer and at the ends of its media, and reports the result on release.
// The editor decides whether the new geometry is accepted and redraws the item from the model.

#include "elidedtext.h"

#include <QGraphicsObject>
#include <QList>
#include <QPixmap>
#include <QUuid>

#include <vector>

#include <optional>

class TimelineBlockItem : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr int Type = QGraphicsItem::UserType + 1;

    struct EffectMark {
        QString name;
        double width = 0.0;
    };

    TimelineBlockItem(const QUuid &id, const QString &name, const QPixmap &icon, double width,
                      int height, QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    QUuid getId() const { return m_id; }
    double getTrimStart() const { return m_trimStart; }
    bool isAudio() const { return m_isAudio; }
    bool isVideo() const { return m_isVideo; }
    QString name() const { return m_name; }
    QString groupName() const { return m_groupName; }
    double mediaDuration() const { return m_mediaDuration; }
    QList<double> peaks() const { return m_peaks; }
    EffectMark introMark() const { return m_intro; }
    EffectMark outroMark() const { return m_outro; }
    EffectMark nextMark() const { return m_next; }
    EffectMark previousMark() const { return m_previous; }

    const QPixmap &icon() const { return m_icon; }
    void setIcon(const QPixmap &icon);
    void setSize(double width, double height);
    void setGroupName(const QString &name);
    void setAudioData(const QString &label, double mediaSeconds, const QList<double> &peaks,
                      double pixelsPerSecond);
    void setVideoData(double mediaSeconds, const QList<double> &peaks, double pixelsPerSecond);
    void updateScale(double pixelsPerSecond);
    void setTrimStart(double seconds);
    void setEffectMarkers(const QString &introName, double introPx, const QString &outroName,
                          double outroPx, const QString &nextName, double nextPx,
                          const QString &previousName, double previousPx);

    // The context menu's entries, in order ("" for a separator); the menu itself is built from
    // this list, so tests can read it without opening a popup.
    QStringList contextMenuEntries() const;

    static constexpr double kEdgeHandle = 10.0;
    static constexpr double kSnapDistance = 12.0;

signals:
    void itemMoved(TimelineBlockItem *item);
    void itemResized(TimelineBlockItem *item);
    void showSnapLine(double sceneX);
    void hideSnapLine();
    void interactionStarted(const QUuid &id);
    void interactionFinished();
    void requestGroupChange(const QUuid &id);
    void requestDelete(const QUuid &id);
    void requestRemoveEffect(const QUuid &id, int kind);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Snap {
        double delta;
        double target;
    };
    std::optional<Snap> findSnap(const QList<double> &probes) const;
    double magnetism(const QList<double> &probes, double position, bool enabled);
    bool onSameLayer(const TimelineBlockItem *other, double y) const;
    double collisionCorrected(double x, double y) const;
    void neighbourLimits(double &left, double &right) const;
    QString groupText() const;
    bool titlesMayShowIn(const QRectF &exposed, const QFont &base, double x0, int textWidth);
    void paintMarkers(QPainter *painter) const;
    const QPixmap &scaledIcon(const QSize &size) const;
    void paintWaveform(QPainter *painter, const QRectF &exposed) const;
    // What a context menu entry does; the menu's texts are translated, so entries are told
    // apart by this, not by their text.
    enum class MenuAction {
        None,
        SetTargetGroup,
        RemoveIntro,
        RemoveOutro,
        RemoveTransitionToNext,
        RemoveTransitionFromPrevious,
        Delete
    };
    struct MenuEntry {
        QString text;
        MenuAction action;
    };
    std::vector<MenuEntry> menuEntries() const;
    void triggerMenuEntry(int index);

    QUuid m_id;
    QString m_name;
    QString m_groupName;
    QPixmap m_icon;
    mutable QPixmap m_scaledIcon;
    mutable QSize m_scaledIconSize;
    ElidedText m_elidedTitle;
    ElidedText m_elidedGroup;
    double m_width;
    double m_height;
    bool m_isAudio = false;
    bool m_isVideo = false;
    double m_mediaDuration = 0.0;
    double m_trimStart = 0.0;
    double m_pixelsPerSecond = 50.0;
    QList<double> m_peaks;
    QString m_mediaLabel;
    EffectMark m_intro, m_outro, m_next, m_previous;
    int m_dragMode = 0;
    QPointF m_pressPos;
    double m_pressSceneX = 0.0;
    double m_pressX = 0.0;
    double m_pressY = 0.0;
    QPointF m_pressScene;
    double m_pressWidth = 0.0;
    double m_pressTrim = 0.0;
};
