#pragma once

// The view of the playlist timeline scene. Text drags (a source tile's "{id}|name" or an effect
// tile's drag text) are handed on uninterpreted, at viewport positions. The view paints every
// pixel of its viewport (the style sheet's #222 is also its background brush), so scrolling it
// moves the pixels already shown and the widgets behind it are never repainted. A change of the
// viewport's height is announced (viewportHeightChanged): the scene's height follows it, so the
// layers lie where the view shows them from the first show on.

#include <QGraphicsView>

class TimelineView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit TimelineView(QWidget *parent = nullptr);

signals:
    void itemDropped(const QString &text, const QPoint &position);
    void dragHovered(const QString &text, const QPoint &position);
    void dragLeft();
    void viewportHeightChanged();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void setupViewport(QWidget *viewport) override;
    void resizeEvent(QResizeEvent *event) override;
};
