#pragma once

// The playlist monitor's view: reports every new size of itself.

#include <QGraphicsView>

class PreviewGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    using QGraphicsView::QGraphicsView;

signals:
    void viewResized(const QSize &size);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
