/*
 * Shows the groups' pictures through one scene item that fills a view without scroll bars. Showing
 * or resizing the window fits scene and item to the viewport again, so scene coordinates equal
 * viewport pixels. Each data update hands the item new frames and rectangles, limited to the
 * groups in the group order if one is set.
 */
#include "playlistpreviewwindow.h"

#include "previewgraphicsview.h"
#include "previewsceneitem.h"

#include <QGraphicsScene>
#include <QImage>
#include <QVBoxLayout>

#include <algorithm>

PlaylistPreviewWindow::PlaylistPreviewWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Playlist Live Preview"));
    resize(960, 540);
    setMinimumSize(320, 180);
    setStyleSheet(QStringLiteral("background-color: rgb(25, 25, 25);"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new PreviewGraphicsView(this);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setStyleSheet(QStringLiteral("background-color: rgb(25, 25, 25); border: none;"));
    m_view->setBackgroundBrush(QColor(25, 25, 25));
    m_scene = new QGraphicsScene(this);
    m_view->setScene(m_scene);
    m_item = new PreviewSceneItem;
    m_item->setFilterGroup(QStringLiteral("All Groups"));
    m_item->setScaleMode(Qt::KeepAspectRatio);
    m_scene->addItem(m_item);
    layout->addWidget(m_view);
    fitSceneToView();
}

void PlaylistPreviewWindow::setGroupOrder(const QList<QString> &order)
{
    // Kept here as well, because updatePreviewData() filters by it from its next call on.
    m_groupOrder = order;
    m_item->setGroupOrder(order);
}

void PlaylistPreviewWindow::fitSceneToView()
{
    // At least 1 by 1, so the scene rectangle is never empty while the viewport has no size.
    const QRectF r(0, 0, std::max(1, m_view->viewport()->width()),
                   std::max(1, m_view->viewport()->height()));
    m_scene->setSceneRect(r);
    m_item->setRect(r);
    // Back to one scene unit per pixel, which the rectangle above assumes.
    m_view->resetTransform();
    m_view->centerOn(r.center());
    m_view->viewport()->update();
}

void PlaylistPreviewWindow::updatePreviewData(const QMap<QString, QImage> &frames,
                                              const QMap<QString, QRectF> &layoutRects)
{
    // An empty order means no filter, not no groups. With the order A, B, an update for A, B and C
    // passes on A and B only; frames and rectangles are filtered separately, so a group may have
    // one without the other.
    if (m_groupOrder.isEmpty()) {
        m_item->setFrames(frames);
        m_item->setGSIRects(layoutRects);
    } else {
        QMap<QString, QImage> shownFrames;
        QMap<QString, QRectF> shownRects;
        for (auto it = frames.cbegin(); it != frames.cend(); ++it)
            if (m_groupOrder.contains(it.key()))
                shownFrames.insert(it.key(), it.value());
        for (auto it = layoutRects.cbegin(); it != layoutRects.cend(); ++it)
            if (m_groupOrder.contains(it.key()))
                shownRects.insert(it.key(), it.value());
        m_item->setFrames(shownFrames);
        m_item->setGSIRects(shownRects);
    }
    m_view->viewport()->update();
}

void PlaylistPreviewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The layout may not have given the viewport its final size when the constructor made its fit.
    fitSceneToView();
}

void PlaylistPreviewWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitSceneToView();
}

#include "moc_playlistpreviewwindow.cpp"
