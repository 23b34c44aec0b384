// The side panels below the scene sides and the middle panel's white-channel page: one filter,
// frame editor and audio reaction panel per side, stacked under the side's tab bar, and the
// project's white channel panel. The filter and frame editor receivers look the selected scene's
// side up at each write, so they always edit the entry as it stands.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "live/scenesides.h"
#include "settingswindows/panels/audioreactionwindow.h"
#include "settingswindows/panels/enhancementwindow.h"
#include "settingswindows/panels/frameeditwindow.h"
#include "settingswindows/panels/whitechannelwindow.h"

#include <QMutexLocker>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The instance entry of the selected scene's side preset, or null (no group, scene or preset on
// that side, or no entry for it). Never inserts.
ilo::AnimationInstanceData *selectedSideInstance(Core &core, bool left)
{
    ilo::Group *group = ilo::selectedGroup(core);
    if (!group || group->currentScene < 0 || group->currentScene >= group->scenes.size())
        return nullptr;
    ilo::Scene_S &scene = group->scenes[group->currentScene];
    ilo::PanelData &side = left ? scene.left : scene.right;
    if (side.selectedPreset.isNull())
        return nullptr;
    const auto it = side.instances.find(side.selectedPreset);
    return it == side.instances.end() ? nullptr : &it.value();
}

} // namespace

void MainWindow::setupSidePanelStacks()
{
    for (const bool left : {true, false}) {
        QTabWidget *tabs = left ? ui->tab_FrameEdits_Left : ui->tab_FrameEdits_Right;
        // The tab widget's own pages stay empty: its index chooses the stack's page.
        tabs->addTab(new QWidget(tabs), tr("Frame Edit"));
        tabs->addTab(new QWidget(tabs), tr("Audio"));

        QScrollArea *area = left ? ui->scrArea_SceneProfileLeft : ui->scrArea_SceneProfileRight;
        // The form's empty contents widget stays (hidden) as a child of its area.
        if (QWidget *formContents = area->takeWidget()) {
            formContents->setParent(area);
            formContents->hide();
        }
        // Made in the scroll area that shows it: its pages are styled in their place.
        auto *stack = new QStackedWidget(area->viewport());
        stack->setObjectName(left ? QStringLiteral("sidePanelsLeft")
                                  : QStringLiteral("sidePanelsRight"));
        auto *colorPage = new QWidget(stack);
        colorPage->setObjectName(left ? QStringLiteral("colorPageLeft")
                                      : QStringLiteral("colorPageRight"));
        // The panels are ordinary child widgets of their stack, not windows of their own.
        auto *enhancement = new EnhancementWindow(stack, ilo::forms::Placement::Page);
        auto *frameEdit = new FrameEditWindow(stack, ilo::forms::Placement::Page);
        ilo::ReactionSettings *gains =
            left ? &m_core.reactionSettings.first : &m_core.reactionSettings.second;
        auto *audio = new AudioReactionWindow(gains, stack, &m_core.parameterMutex,
                                              ilo::forms::Placement::Page);
        stack->addWidget(colorPage);
        stack->addWidget(enhancement);
        stack->addWidget(frameEdit);
        stack->addWidget(audio);
        stack->setCurrentIndex(std::max(0, tabs->currentIndex()));
        area->setWidget(stack);

        connect(enhancement, &EnhancementWindow::parameterChanged, this,
                [this, left](const ilo::FilterParams &params) { storeFilter(left, params); });
        connect(frameEdit, &FrameEditWindow::parameterChanged, this,
                [this, left](const FrameEditParams &params) { storeFrameEdit(left, params); });
        audio->updateUI();

        (left ? m_sidePanelsLeft : m_sidePanelsRight) = stack;
        (left ? m_enhancementLeft : m_enhancementRight) = enhancement;
        (left ? m_frameEditLeft : m_frameEditRight) = frameEdit;
        (left ? m_audioReactionLeft : m_audioReactionRight) = audio;
    }
}

void MainWindow::setupWhiteChannelPanel()
{
    ui->tab_MidProfile->addTab(new QWidget(ui->tab_MidProfile), tr("White Conf."));
    m_whiteChannelWindow = new WhiteChannelWindow(m_middleStack, ilo::forms::Placement::Page);
    m_middleStack->addWidget(m_whiteChannelWindow);
    // A direct connection: the signal hands a reference to the panel's own struct.
    connect(m_whiteChannelWindow, &WhiteChannelWindow::parameterChanged, this,
            &MainWindow::onParameterChanged, Qt::DirectConnection);
    applyWhiteChannelParams(m_core.whiteChannel);
}

void MainWindow::on_tab_FrameEdits_Left_currentChanged(int index)
{
    if (m_sidePanelsLeft && index >= 0 && index < m_sidePanelsLeft->count())
        m_sidePanelsLeft->setCurrentIndex(index);
}

void MainWindow::on_tab_FrameEdits_Right_currentChanged(int index)
{
    if (m_sidePanelsRight && index >= 0 && index < m_sidePanelsRight->count())
        m_sidePanelsRight->setCurrentIndex(index);
}

void MainWindow::onParameterChanged(ilo::WhiteChannelParams &params)
{
    // The panel is where the values came from: it is not refreshed.
    {
        QMutexLocker lock(&m_core.parameterMutex);
        m_core.whiteChannel = params;
    }
    if (m_renderThread)
        m_renderThread->setWhChannelParams(params);
}

void MainWindow::applyWhiteChannelParams(const ilo::WhiteChannelParams &params)
{
    // `params` may be Core's own: copy first, then show and hand over the copy.
    const ilo::WhiteChannelParams values = params;
    {
        QMutexLocker lock(&m_core.parameterMutex);
        m_core.whiteChannel = values;
    }
    if (m_whiteChannelWindow)
        m_whiteChannelWindow->updateWidgets(values);
    if (m_renderThread)
        m_renderThread->setWhChannelParams(values);
}

void MainWindow::storeFilter(bool left, const ilo::FilterParams &params)
{
    QMutexLocker lock(&m_core.parameterMutex);
    if (ilo::AnimationInstanceData *instance = selectedSideInstance(m_core, left))
        instance->filterParams = params;
}

void MainWindow::refreshFramePanels()
{
    for (const bool left : {true, false}) {
        ilo::FilterParams filter;
        FrameEditParams frameEdit;
        {
            QMutexLocker lock(&m_core.parameterMutex);
            if (const ilo::AnimationInstanceData *instance = selectedSideInstance(m_core, left)) {
                filter = instance->filterParams;
                frameEdit = instance->frameEditParams;
            }
        }
        if (EnhancementWindow *panel = left ? m_enhancementLeft : m_enhancementRight)
            panel->updateWidgets(filter);
        if (FrameEditWindow *panel = left ? m_frameEditLeft : m_frameEditRight)
            panel->updateWidgets(frameEdit);
    }
}
