#pragma once

// The playlist monitor's view: reports every new size of itself. It paints every pixel of its
// viewport with its background brush (black unless set otherwise, and always opaque), so a
// repaint of the monitor never repaints the widgets behind it.

#include <QGraphicsView>

class PreviewGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PreviewGraphicsView(QWidget *parent = nullptr);

signals:
    void viewResized(const QSize &size);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void setupViewport(QWidget *viewport) override;
};
