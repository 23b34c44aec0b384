#pragma once

// The patch editor's 3D preview: a separate window showing the LED positions of the patch being
// edited in the software 3D view (every LED white; it is not fed by the render thread). The model
// is rebuilt when the window is shown and on each change report while it is visible; reports
// within one pass of the event loop merge into one rebuild.

#include <QList>
#include <QMainWindow>
#include <QVector3D>

#include <functional>

class Core;
class _3DSceneCarouselView;

namespace Ui {
class _3DPreviewPatchWindow;
}

class _3DPreviewPatchWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit _3DPreviewPatchWindow(Core *core, QWidget *parent = nullptr);
    ~_3DPreviewPatchWindow() override;

    // Supplies the LED positions; may be empty (the view then stays empty).
    std::function<QList<QVector3D>()> positionsProvider;

    // Schedules one rebuild for the next turn of the event loop while the window is shown.
    void Create3DModel();
    void Show();
    void rebuild3DModelNow();

    _3DSceneCarouselView *view3D() const { return view; }
    // How many rebuilds ran (each one clears the view and creates the model again).
    int rebuildCount() const { return m_rebuilds; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::_3DPreviewPatchWindow *ui = nullptr;
    Core *core = nullptr;
    _3DSceneCarouselView *view = nullptr;
    bool rebuildPending = false;
    int m_rebuilds = 0;
};
