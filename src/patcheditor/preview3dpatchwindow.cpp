/*
 * Shows LED positions as a 3D model, asking a callback for them at the moment of each rebuild.
 * Show and change reports queue that rebuild through a zero timer, with a pending flag to hold
 * back further requests. The rebuild then empties the view and creates the model afresh, or leaves
 * it empty when there are no positions.
 */
#include "preview3dpatchwindow.h"

#include "ui_preview3dpatchwindow.h"

#include "forms/showinfront.h"
#include "live/view3d/scenecarouselview3d.h"

#include <QResizeEvent>
#include <QTimer>

_3DPreviewPatchWindow::_3DPreviewPatchWindow(Core *core, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::_3DPreviewPatchWindow), core(core)
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    view = new _3DSceneCarouselView(this);
    view->SetGeometry(QRect(0, 0, width(), height()));
    view->startRenderer();
    hide();
}

_3DPreviewPatchWindow::~_3DPreviewPatchWindow()
{
    if (view)
        view->stopRenderer();
    delete ui;
}

void _3DPreviewPatchWindow::Create3DModel()
{
    if (!view || !isVisible() || rebuildPending)
        return;
    rebuildPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so a report raised during it can queue another one.
        rebuildPending = false;
        rebuild3DModelNow();
    });
}

void _3DPreviewPatchWindow::Show()
{
    // The window must be visible first, since Create3DModel ignores requests while it is hidden.
    ilo::forms::showInFront(this);
    Create3DModel();
}

void _3DPreviewPatchWindow::rebuild3DModelNow()
{
    // Tested again because the window may have been hidden while the timer was pending.
    if (!view || !isVisible())
        return;
    QList<QVector3D> positions;
    if (positionsProvider)
        positions = positionsProvider();
    ++m_rebuilds;
    view->clear3DModel();
    if (!positions.isEmpty())
        view->create3DModel(positions);
}

void _3DPreviewPatchWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (view)
        view->SetGeometry(QRect(0, 0, width(), height()));
}

#include "moc_preview3dpatchwindow.cpp"
