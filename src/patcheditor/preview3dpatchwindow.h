#pragma once

// The patch editor's 3D preview window, reduced to the interface the editor uses until the LED
// simulation provides its renderer: a hidden window with a position provider whose rebuilds are
// queued while it is visible.

#include <QList>
#include <QMainWindow>
#include <QVector3D>

#include <functional>

class Core;

class _3DPreviewPatchWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit _3DPreviewPatchWindow(Core *core, QWidget *parent = nullptr);

    std::function<QList<QVector3D>()> positionProvider;

    // Queues one rebuild for the next turn of the event loop while the window is shown.
    void Create3DModel();
    void Show();

    // What the last rebuild took from the provider, and how many rebuilds ran.
    const QList<QVector3D> &modelPositions() const { return m_positions; }
    int rebuildCount() const { return m_rebuilds; }

private:
    void rebuild();

    Core *m_core = nullptr;
    bool m_rebuildPending = false;
    QList<QVector3D> m_positions;
    int m_rebuilds = 0;
};
