#pragma once

// "Playlist Live Preview": watches scheduled playback; the render thread feeds it the groups'
// pictures and layout rectangles through a queued connection.

#include <QList>
#include <QMap>
#include <QWidget>

class PreviewGraphicsView;
class PreviewSceneItem;
class QGraphicsScene;

class PlaylistPreviewWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PlaylistPreviewWindow(QWidget *parent = nullptr);

    void setGroupOrder(const QList<QString> &order);
    void fitSceneToView();
    PreviewSceneItem *monitorItem() const { return m_item; }
    PreviewGraphicsView *view() const { return m_view; }

public slots:
    void updatePreviewData(const QMap<QString, QImage> &frames,
                           const QMap<QString, QRectF> &layoutRects);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PreviewGraphicsView *m_view = nullptr;
    QGraphicsScene *m_scene = nullptr;
    PreviewSceneItem *m_item = nullptr;
    QList<QString> m_groupOrder;
};
