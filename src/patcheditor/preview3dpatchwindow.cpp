#include "preview3dpatchwindow.h"

#include <QTimer>

_3DPreviewPatchWindow::_3DPreviewPatchWindow(Core *core, QWidget *parent)
    : QMainWindow(parent), m_core(core)
{
    setWindowFlag(Qt::Window, true);
    setWindowTitle(tr("3D Preview"));
    resize(640, 480);
    hide();
}

void _3DPreviewPatchWindow::Create3DModel()
{
    if (!isVisible() || m_rebuildPending)
        return;
    m_rebuildPending = true;
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

void _3DPreviewPatchWindow::Show()
{
    show();
    Create3DModel();
}

void _3DPreviewPatchWindow::rebuild()
{
    m_rebuildPending = false;
    ++m_rebuilds;
    m_positions.clear();
    if (positionProvider)
        m_positions = positionProvider();
}
