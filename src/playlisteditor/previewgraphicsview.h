#pragma once

// The playlist monitor's view: reports every new size of itself.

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
};
