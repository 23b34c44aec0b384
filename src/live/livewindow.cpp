/*
 * Hosts the carousel view and reports closing and resizing through signals, leaving the reaction
 * to whoever is connected.
 */
#include "livewindow.h"

#include "scenecarouselview.h"
#include "videosceneitem.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

LiveWindow::LiveWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Halvora ILOv2 - Live Output"));
    auto *central = new QWidget(this);
    m_layout = new QVBoxLayout(central);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(central);
}

void LiveWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open; the receiver of the signal decides what happens
    // next.
    event->ignore();
    emit windowClosed();
}

void LiveWindow::resizeEvent(QResizeEvent *event)
{
    // The first resize has no valid old size; size() already is the new one then.
    const QSize oldSize = event->oldSize().isValid() ? event->oldSize() : size();
    const QSize newSize = event->size();
    QSizeF before;
    QSizeF after;
    double scale = 1.0;
    if (m_carouselView && m_carouselView->window() == this) {
        if (const VideoSceneItem *item = m_carouselView->getCurrentVideoItem()) {
            const QImage frame = item->currentFrame();
            if (!frame.isNull()) {
                // A 1920x1080 frame fills 800x450 of an 800x600 window; growing to 1600x900 gives
                // a scale of 2.
                before = QSizeF(frame.size()).scaled(QSizeF(oldSize), Qt::KeepAspectRatio);
                after = QSizeF(frame.size()).scaled(QSizeF(newSize), Qt::KeepAspectRatio);
                if (before.width() > 0)
                    scale = after.width() / before.width();
            }
        }
        emit liveWindowResizing(oldSize, newSize, before, after, scale);
    }
    QMainWindow::resizeEvent(event);
}

#include "moc_livewindow.cpp"
