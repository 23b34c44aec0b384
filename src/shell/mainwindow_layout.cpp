// The main window uses no layout managers: every resize recomputes the geometry of the form's
// widgets and of the widgets built in code from sx = width / 1280 and sy = height / 736. Positions
// of form widgets (children of the central widget) and of code-built widgets (children of the
// window) are mixed without conversion, as the design was made that way.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "live/facedirectionbutton.h"
#include "live/scenecarouselview.h"
#include "live/videosceneitem.h"

#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

// Truncation toward zero of a whole expression computed in double precision.
int T(double v)
{
    return int(v);
}

} // namespace

void MainWindow::resizeEvent(QResizeEvent *)
{
    if (!ui || !m_carousel)
        return;
    const double W = width();
    const double H = height();
    const double sx = W / kDesignWidth;
    const double sy = H / kDesignHeight;

    // 1-3. The carousel's place in this window. While the carousel is shown in the live window
    // that window's layout sizes it; the place is kept for its return.
    const QSize N(T(450 * sx), T(276 * sy));
    const QRect carousel(T(410 * sx), 35, N.width(), N.height());
    if (m_liveWindowShown) {
        m_carouselHomeGeometry = carousel;
    } else {
        // Overlays keep their place on the picture when the carousel changes size.
        const QSize C = m_carousel->size();
        if (C.isValid() && !C.isEmpty() && N != C) {
            if (VideoSceneItem *item = m_carousel->getCurrentVideoItem())
                remapAllOverlays(item->getRenderedFrameRect(C), item->getRenderedFrameRect(N));
        }
        m_carousel->setGeometry(carousel);
    }

    // 6-7. Face buttons beside the carousel.
    for (int i = 0; i < 6; ++i) {
        FaceDirectionButton *face = m_faceButtons[size_t(i)];
        face->move(carousel.x() - 72, face->y());
    }
    FaceDirectionButton *twoD = m_faceButtons[6];
    twoD->move(carousel.x() + carousel.width(), twoD->y());
    for (QWidget *w : std::initializer_list<QWidget *>{m_faceButtons[7], m_recordButton,
                                                        m_artNetButton, m_faceButtons[8],
                                                        m_simulationButton})
        w->move(twoD->x(), w->y());

    // 8-9. Preset libraries.
    ui->scrArea_LeftAnimItems->resize(m_faceButtons[0]->x() - 9, T(276 * sy));
    const int rightX = twoD->x() + twoD->width() + 4;
    ui->scrArea_RightAnimItems->setGeometry(rightX, 0, T(W - 15 * sy - rightX), T(276 * sy));

    // 10. Resolution row.
    const int rowY = carousel.y() + carousel.height() - 20;
    ui->cbox_Resolution->move(T((sx - 1) * 141 + sx * 719), rowY);
    ui->btn_Loop->move(carousel.x(), ui->cbox_Resolution->y());
    ui->btn_autoMovement->move(ui->btn_Loop->x() + 20, ui->cbox_Resolution->y());
    ui->btn_fitToWindow->move(ui->btn_autoMovement->x() + 20, ui->cbox_Resolution->y());
    ui->btn_Capture->move(ui->btn_fitToWindow->x() + 20, ui->btn_fitToWindow->y());
    ui->btn_expandScene->move(ui->btn_fitToWindow->x() + 40, ui->btn_fitToWindow->y());
    ui->lblResolution->move(ui->cbox_Resolution->x() - 71, rowY);

    // 11. Side buttons keep their form sizes.
    ui->btn_OpenAnimation_Left->move(5, T(280 * sy));
    const int y0 = ui->btn_OpenAnimation_Left->y();
    ui->btn_OpenAnimation_Right->move(T(875 * sx), y0);
    const int rightOpen = ui->btn_OpenAnimation_Right->x();
    ui->btn_SaveAnimationLeft->move(65, y0);
    ui->btn_SaveAnimation_Right->move(rightOpen + 60, y0);
    ui->btn_SaveAsAnimationLeft->move(125, y0);
    ui->btn_SaveAsAnimation_Right->move(rightOpen + 120, y0);
    ui->btn_AddToList_Left->move(T((sx - 1) * 71 + sx * 325), y0);
    ui->btn_AddToList_Right->move(T((sx - 1) * 71 + sx * 1195), y0);
    ui->btn_RemoveFromList_Left->move(ui->btn_AddToList_Left->x() - 70, y0);
    ui->btn_RemoveFromList_Right->move(ui->btn_AddToList_Right->x() - 70, y0);

    // 12-14. Panels along the bottom.
    ui->tab_FrameEdits_Left->setGeometry(5, T(H - 226), T(391 * sx), 31);
    const QRect leftTabs = ui->tab_FrameEdits_Left->geometry();
    ui->scrArea_SceneProfileLeft->setGeometry(5, leftTabs.y() + 30, leftTabs.width(), 141);
    const double midX = 9 * sx + leftTabs.width();
    ui->tab_MidProfile->setGeometry(T(midX), leftTabs.y(), T((rightOpen - 5) - midX), 31);
    const QRect midTabs = ui->tab_MidProfile->geometry();
    ui->scr_AreaProfileMid->setGeometry(midTabs.x(), midTabs.y() + 30, midTabs.width(), 141);
    if (m_middleStack && ui->scr_AreaProfileMid->viewport())
        m_middleStack->resize(ui->scr_AreaProfileMid->viewport()->width(), m_middleStack->height());
    ui->tab_FrameEdits_Right->setGeometry(rightOpen, midTabs.y(), T(391 * sx), 31);
    ui->scrArea_SceneProfileRight->setGeometry(rightOpen, ui->tab_FrameEdits_Right->y() + 30,
                                               T(391 * sx), 141);

    // 15. Settings-window areas.
    ui->scrArea_RightAnimationWindow->setGeometry(T(875 * sx), y0 + 29,
                                                  T(391 * sx), T(260 * (sy - 1) + 191 * sy));
    ui->scrArea_LeftAnimationWindow->setGeometry(5, y0 + 29, T(391 * sx),
                                                 ui->scrArea_RightAnimationWindow->height());

    // 16-18. Group tabs, scene buttons and their side buttons.
    ui->tabWidget->setGeometry(T(400 * sx), ui->btn_AddToList_Left->y() + 38, T(431 * sx), 30);
    const QRect tabs = ui->tabWidget->geometry();
    ui->scrArea_Scene->setGeometry(tabs.x(), tabs.y() + 30, tabs.width() + 10,
                                   midTabs.y() - 72 - (tabs.y() + 30));
    const QRect scenes = ui->scrArea_Scene->geometry();
    ui->btn_AddScene->move(T(scenes.x() + scenes.width() - sx), scenes.y());
    ui->btn_RemoveScene->move(ui->btn_AddScene->x(), ui->btn_AddScene->y() + 30);
    ui->btn_ExpandScene->move(ui->btn_AddScene->x(), ui->btn_AddScene->y() + 60);

    // 19. Crossfade controls.
    ui->horizontalSlider->setGeometry(T(10 * sx + scenes.x()), scenes.y() + scenes.height() + 10,
                                      scenes.width() + 9, 21);
    const QRect fader = ui->horizontalSlider->geometry();
    ui->checkBox->move(fader.x(), fader.y() + 27);
    ui->comboBox->move(T(fader.x() + fader.width() - 120 * sx), fader.y() + 30);
    ui->lbl_Effect->move(ui->comboBox->x() - 51, ui->comboBox->y());

    // 20. Animation tiles are laid out again only when a column count changes.
    const int cell = T(56 * sx) + 4;
    const int leftColumns = std::max(1, ui->scrArea_LeftAnimItems->viewport()->width() / cell);
    const int rightColumns = std::max(1, ui->scrArea_RightAnimItems->viewport()->width() / cell);
    if (leftColumns != m_animColumnsLeft || rightColumns != m_animColumnsRight)
        displayAnimationButtons();
    else
        scaleAnimationBlocks();

    // 21-22.
    updateSceneButtonsLayout();
    for (QScrollArea *area : {ui->scrArea_LeftAnimationWindow, ui->scrArea_RightAnimationWindow}) {
        if (QWidget *inside = area->widget())
            inside->setFixedSize(area->size());
    }
    // Overlay geometry of an opened project waits for a usable carousel size.
    if (anyGsiNormalizedPending())
        resolveNormalizedGsiGeometry();
}
