#pragma once

// The fixtures in drawing order; the user reorders them by dragging a row.

#include <QListWidget>

class LayersList : public QListWidget
{
    Q_OBJECT

public:
    LayersList(const QRect &geometry, QWidget *parent = nullptr);

signals:
    void itemDropped(int oldIndex, int newIndex);

protected:
    void dropEvent(QDropEvent *event) override;
};
