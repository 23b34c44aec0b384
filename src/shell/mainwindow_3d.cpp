// MainWindow: the software 3D view shown in place of the scene carousel, the "2D"/"3D" switch,
// the six face views, the automatic motion button and the LED and pump models of the view.
// The LED points are those of the patch that plays: taken from the editor's canvas when a patch
// is created or opened (the moment the group overlays are built from it) and kept, because the
// render thread's colours come in the created patch's LED order. The editor's canvas may hold
// edits not yet created; the view never reads it when it is switched on.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "core/model/patchwalk.h"
#include "engine/render/framerendererthread.h"
#include "live/latestframehandover.h"
#include "live/facedirectionbutton.h"
#include "live/livewindow.h"
#include "live/scenecarouselview.h"
#include "live/view3d/scenecarouselview3d.h"
#include "patcheditor/patchwindow.h"
#include "platform/ilolog.h"

#include <QDebug>
#include <QEvent>
#include <QGraphicsScene>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const kAutoMovementIdleStyle =
    "QPushButton { background-color: rgb(45, 45, 45); color: white; border: 2px solid "
    "rgba(150, 150, 150,120); border-radius: 5px; }";
const char *const kAutoMovementRunningStyle =
    "QPushButton { background-color: rgb(225,165,60); color: black; border: 2px solid "
    "rgba(150, 150, 150,120); border-radius: 5px; }";
const char *const kAutoMovementDisabledStyle =
    "QPushButton { background-color: rgb(65, 65, 65); color: rgb(165, 165, 165); border: 2px "
    "solid rgba(150, 150, 150, 120); border-radius: 5px; }";

// Keeps the 3D view on the carousel's place while both live in the same parent. A hidden
// carousel gets no move or resize events, so a resize of the main window (which lays the
// carousel out) is followed too, once its handler has run.
class CarouselGeometryFollower : public QObject
{
public:
    CarouselGeometryFollower(QWidget *host, SceneCarouselView *carousel,
                             _3DSceneCarouselView *view)
        : QObject(view), m_host(host), m_carousel(carousel), m_view(view)
    {
        carousel->installEventFilter(this);
        host->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (watched == m_carousel && moved)
            follow();
        else if (watched == m_host && event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(this, [this] { follow(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void follow()
    {
        if (m_carousel->parentWidget() == m_view->parentWidget())
            m_view->SetGeometry(m_carousel->geometry());
    }

    QWidget *m_host;
    SceneCarouselView *m_carousel;
    _3DSceneCarouselView *m_view;
};

bool hasPumpPowerSlot(const ilo::KineticItem &item)
{
    for (const ilo::KineticStructure &s : item.structures) {
        if (s.role == ilo::RolePumpPower)
            return true;
    }
    return false;
}

} // namespace

void MainWindow::initialize3DView()
{
    m_view3D = new _3DSceneCarouselView(this);
    m_view3D->setObjectName(QStringLiteral("sceneView3D"));
    m_view3D->SetGeometry(m_carousel->geometry());
    m_view3D->hide();
    // Same place in the stacking order as the carousel, so the buttons over it stay on top.
    m_view3D->stackUnder(m_carousel);
    new CarouselGeometryFollower(this, m_carousel, m_view3D);

    for (int i = 0; i < 6; ++i)
        connect(m_faceButtons[size_t(i)], &FaceDirectionButton::clicked, this,
                &MainWindow::onClicked3DFaceButton);
    for (int i : {6, 7})
        connect(m_faceButtons[size_t(i)], &FaceDirectionButton::clicked, this,
                &MainWindow::onClickedSceneVisionButton);
    ui->btn_autoMovement->setEnabled(false);
    ui->btn_autoMovement->setStyleSheet(QLatin1String(kAutoMovementDisabledStyle));
}

bool MainWindow::is3DActive() const
{
    return m_view3D && m_core.sceneVision.load() == 1;
}

void MainWindow::set3DActive(bool active)
{
    if (!m_view3D)
        return;
    if (active) {
        if (m_view3D->parentWidget() == m_carousel->parentWidget())
            m_view3D->SetGeometry(m_carousel->geometry());
        m_view3D->show();
        m_view3D->stackUnder(m_carousel);
        m_view3D->startRenderer();
        m_carousel->hide();
    } else {
        m_view3D->stopRenderer();
        m_view3D->hide();
        m_carousel->show();
    }
}

void MainWindow::onClicked3DFaceButton(int index)
{
    if (index < 0 || index >= int(m_core.faceDirections.size()))
        return;
    m_core.currentFace = m_core.faceDirections[size_t(index)];
    for (int i = 0; i < 6; ++i) {
        if (i != index)
            m_faceButtons[size_t(i)]->setClickedState(false);
    }
    if (m_view3D && m_view3D->isVisible())
        m_view3D->SetViewDirection(m_core.currentFace.first);
}

void MainWindow::onClickedSceneVisionButton(int index)
{
    if (m_liveWindowShown)
        onToggleLiveWindow();
    FaceDirectionButton *twoD = m_faceButtons[6];
    FaceDirectionButton *threeD = m_faceButtons[7];

    if (index == kSceneVision2DId) {
        set3DActive(false);
        m_core.sceneVision.store(0);
        if (m_view3D && m_view3D->isAutoMovementActive())
            m_view3D->stopAutoMovement();
        ui->btn_autoMovement->setEnabled(false);
        ui->btn_autoMovement->setStyleSheet(QLatin1String(kAutoMovementDisabledStyle));
        if (m_view3D) {
            m_view3D->stopRenderer();
            m_view3D->hide();
            disconnect(m_renderThread, &FrameRendererThread::ledColorsReadyFor3D, m_view3D,
                       &_3DSceneCarouselView::UpdateLEDColors);
            disconnect(m_renderThread, &FrameRendererThread::pumpValuesReadyFor3D, m_view3D,
                       &_3DSceneCarouselView::updatePumpLengths);
        }
        m_carousel->show();
        disconnect(m_frameHandOver, &LatestFrameHandOver::frameArrived, m_carousel,
                   &SceneCarouselView::setCurrentDisplaysFrame);
        connect(m_frameHandOver, &LatestFrameHandOver::frameArrived, m_carousel,
                &SceneCarouselView::setCurrentDisplaysFrame, Qt::UniqueConnection);
        threeD->setClickedState(false);
        m_carousel->setMovementEnabled(true);
        if (QGraphicsScene *scene = m_carousel->scene())
            scene->invalidate(scene->sceneRect(), QGraphicsScene::AllLayers);
        m_carousel->viewport()->update();
        m_carousel->update();
        if (m_carousel->getTotalItemCount() == 0 && !m_core.groups.isEmpty()) {
            const int tab = ui->tabWidget->currentIndex();
            onGroupTabWidgetChanged(tab < 0 ? 0 : tab);
        }
        return;
    }

    set3DActive(true);
    m_core.sceneVision.store(1);
    ui->btn_autoMovement->setEnabled(true);
    ui->btn_autoMovement->setStyleSheet(QLatin1String(kAutoMovementIdleStyle));
    m_carousel->hide();
    if (disconnect(m_frameHandOver, &LatestFrameHandOver::frameArrived, m_carousel,
                   &SceneCarouselView::setCurrentDisplaysFrame))
        qCDebug(lcShell) << "Disconnected the frame hand-over from SceneCarouselView";
    if (!m_view3D)
        return;
    m_view3D->show();
    connect(m_renderThread, &FrameRendererThread::ledColorsReadyFor3D, m_view3D,
            &_3DSceneCarouselView::UpdateLEDColors, Qt::UniqueConnection);
    connect(m_renderThread, &FrameRendererThread::pumpValuesReadyFor3D, m_view3D,
            &_3DSceneCarouselView::updatePumpLengths, Qt::UniqueConnection);
    qCDebug(lcShell) << "Connected 3D signals";
    m_view3D->startRenderer();
    twoD->setClickedState(false);
    placeLEDsIn3DView();
    placeKineticsIn3DView();
}

void MainWindow::placeLEDsIn3DView()
{
    if (!m_view3D)
        return;
    m_view3D->clear3DModel();
    // The view pairs the render thread's colours, in the created patch's LED order, with these
    // points: they are the created patch's, never the editor's canvas as it is being edited.
    QList<QVector3D> positions = m_playingLed3DPoints;
    if (!positions.isEmpty())
        m_view3D->create3DModel(positions);
}

void MainWindow::takeLEDsOfPlayingPatchFor3DView()
{
    m_playingLed3DPoints = m_patchWindow ? m_patchWindow->buildLed3DPositions()
                                         : QList<QVector3D>();
    placeLEDsIn3DView();
}

void MainWindow::placeKineticsIn3DView()
{
    if (!m_view3D)
        return;
    QList<QVector3D> bases;
    // Which of the render thread's pump values (one per kinetic item) feed a pump here.
    QList<int> pumpItems;
    int itemIndex = 0;
    for (const Core::Group &group : std::as_const(m_core.groups)) {
        ilo::forEachFixture(group, [&](const ilo::Fixture &fixture) {
            const int columns = fixture.dimX;
            const int rows = fixture.dimY;
            const float cx = columns >= 2 ? float(fixture.width / (columns - 1)) : 0.0f;
            const float cy = rows >= 2 ? float(fixture.height / (rows - 1)) : 0.0f;
            const float cz = (cx + cy) / 2.0f;
            for (const ilo::KineticItem &item : fixture.kinetics) {
                const int index = itemIndex++;
                if (!hasPumpPowerSlot(item))
                    continue;
                const double px = std::get<0>(item.position);
                const double py = std::get<1>(item.position);
                const double pz = std::get<2>(item.position);
                const double x = fixture.center.x() + (px - (columns - 1) / 2.0) * cx;
                const double y = fixture.center.y() + (py - (rows - 1) / 2.0) * cy;
                const double z = pz * cz;
                bases.append(QVector3D(float(0.25 * x), float(0.25 * y), float(0.25 * z)));
                pumpItems.append(index);
            }
        });
    }
    m_view3D->createKineticPumpModel(bases);
    m_view3D->setPumpValueSource(itemIndex, pumpItems);
}

void MainWindow::refresh3DViewAfterPatch()
{
    takeLEDsOfPlayingPatchFor3DView();
    if (!m_view3D)
        return;
    m_view3D->startRenderer();
    placeKineticsIn3DView();
}

void MainWindow::on_btn_autoMovement_clicked()
{
    if (!m_view3D)
        return;
    if (m_view3D->isAutoMovementActive()) {
        m_view3D->stopAutoMovement();
        ui->btn_autoMovement->setStyleSheet(QLatin1String(kAutoMovementIdleStyle));
    } else {
        m_view3D->startAutoMovement();
        ui->btn_autoMovement->setStyleSheet(QLatin1String(kAutoMovementRunningStyle));
    }
}

void MainWindow::toggleLiveWindowWith3DView()
{
    QVBoxLayout *layout = m_liveWindow->viewLayout();
    if (!m_liveWindowShown) {
        m_view3D->setParent(nullptr);
        if (layout)
            layout->addWidget(m_view3D);
        m_liveWindow->resize(1280, 720);
        m_liveWindow->show();
        m_view3D->show();
        m_liveWindowShown = true;
    } else {
        if (layout)
            layout->removeWidget(m_view3D);
        m_liveWindow->hide();
        m_view3D->setParent(this);
        m_view3D->SetGeometry(m_carousel->geometry());
        m_view3D->show();
        m_view3D->stackUnder(m_carousel);
        m_liveWindowShown = false;
    }
}
