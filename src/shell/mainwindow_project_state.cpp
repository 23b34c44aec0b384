// The project's state document: capturing the live state for a save, restoring it when a
// project opens, and the overlay geometry that travels with it.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/devicemanagerwindow.h"
#include "artnet/devicetablejson.h"
#include "live/groupsceneitem.h"
#include "live/scenecarouselview.h"
#include "live/videosceneitem.h"
#include "scheduling/schedulingslots.h"
#include "shell/artnetcomponents.h"
#include "shell/project/projectreferences.h"
#include "shell/project/projectstate.h"
#include "core/util/projectpaths.h"
#include "platform/ilolog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QJsonArray>
#include <QMutexLocker>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// What a project keeps of an overlay: its place on the picture, whatever the carousel shows.
ilo::project::OverlayGeometry overlayOf(const GroupSceneItem &item)
{
    const GroupSceneItem::Placement placed = item.designPlacement();
    return {placed.rect, placed.pos, placed.rotation, placed.scale};
}

} // namespace

QRectF MainWindow::carouselFrameRect() const
{
    if (!m_carousel)
        return QRectF();
    const QSize size = m_carousel->size();
    if (!size.isValid() || size.width() < 1 || size.height() < 1)
        return QRectF();
    if (const VideoSceneItem *tile = m_carousel->getCurrentVideoItem())
        return tile->getRenderedFrameRect(size);
    return QRectF(QPointF(0, 0), QSizeF(size));
}

QJsonObject MainWindow::captureCoreStateForProject() const
{
    ilo::project::CaptureSources sources;
    sources.activeSceneIndex = m_carousel ? m_carousel->getCurrentWindowIndex() : 0;
    sources.hideBackground = m_backgroundHidden;
    if (m_artNet && m_artNet->adaptorWindow()) {
        sources.artnetEnabled = m_artNet->adaptorWindow()->getArtNetEnableCbox()->isChecked();
        const QComboBox *adapters = m_artNet->adaptorWindow()->getNetworkAdapterCbox();
        // By the item's data: an adapter that is chosen but not present is shown so marked.
        sources.adapterName = ArtNetController::adapterNameAt(adapters, adapters->currentIndex());
    }
    const QRectF frame = carouselFrameRect();
    sources.schedulingsBeyondSlots = m_schedulingsBeyondSlots;
    sources.gsiOf = [frame](const Core::Group &group) {
        return group.displayItem ? ilo::project::gsiToJson(overlayOf(*group.displayItem), frame)
                                 : QJsonObject();
    };
    // The device table is read under its mutex; nothing else is changed.
    QJsonObject state = ilo::project::captureCoreState(const_cast<Core &>(m_core), sources);
    // A save before a new project's first scene has opened stores the project as it is once
    // made, so the file holds what the project holds a moment later.
    if (firstSceneOpeningPending() && m_carousel && !m_core.groups.isEmpty()) {
        QJsonArray groups = state.value(QStringLiteral("groups")).toArray();
        if (!groups.isEmpty()) {
            QJsonObject first = groups.at(0).toObject();
            first.insert(QStringLiteral("sceneIsExpanded"), true);
            groups.replace(0, first);
            state.insert(QStringLiteral("groups"), groups);
        }
    }
    return state;
}

void MainWindow::applyGsiGeometryToGroup(Core::Group &group, const QJsonObject &gsi)
{
    if (!ilo::project::applyGsiToGroup(group, gsi))
        return;
    if (GroupSceneItem *item = group.displayItem) {
        item->setGeometry(group.displayRect);
        item->setRotation(group.displayRotation);
        item->setScale(group.displayScale);
        item->setPos(group.displayPos);
        item->setDesignGeometry(group.displayPos, group.displayScale);
    }
}

bool MainWindow::anyGsiNormalizedPending() const
{
    return std::any_of(m_core.groups.cbegin(), m_core.groups.cend(),
                       [](const Core::Group &group) { return group.hasNormalizedRect; });
}

void MainWindow::resolveNormalizedGsiGeometry()
{
    const QRectF frame = carouselFrameRect();
    if (frame.width() <= 1 || frame.height() <= 1)
        return;
    for (Core::Group &group : m_core.groups) {
        if (!group.hasNormalizedRect)
            continue;
        bool resolved = false;
        ilo::project::resolveNormalizedGeometry(group, frame, &resolved);
        if (!resolved)
            continue;
        if (GroupSceneItem *item = group.displayItem) {
            item->setGeometry(group.displayRect);
            item->setPos(group.displayPos);
            item->setDesignGeometry(group.displayPos, item->designPlacement().scale);
        }
        if (auto *preview = qgraphicsitem_cast<GroupSceneItem *>(group.previewItem)) {
            preview->setGeometry(group.displayRect);
            preview->setPos(group.displayPos);
        }
    }
}

bool MainWindow::restoreCoreStateFromProject(const QJsonObject &state)
{
    namespace project = ilo::project;
    // 1. Selected group.
    m_core.selectedGroupIndex.store(project::boundedGroupIndex(
        state.value(QStringLiteral("selectedGroupIndex")).toInt(0), int(m_core.groups.size())));

    // 2. White channel: Core, the "White Conf." panel and the render thread's copy.
    applyWhiteChannelParams(Core::deserializeWhiteChannelParams(
        state.value(QStringLiteral("whiteChannel")).toObject()));

    // 3. Groups and their scenes. The model is changed in one pass without yielding, so neither
    // input nor timers see it half restored.
    const QJsonArray groupObjects = state.value(QStringLiteral("groups")).toArray();
    const QList<int> matches = project::matchGroupObjects(m_core.groups, groupObjects);
    for (int g = 0; g < m_core.groups.size(); ++g) {
        if (matches.value(g, -1) < 0)
            continue;
        Core::Group &group = m_core.groups[g];
        const QJsonObject object = groupObjects.at(matches.at(g)).toObject();
        project::restoreGroupFlags(group, object);
        if (object.contains(QStringLiteral("gsi")))
            applyGsiGeometryToGroup(group, object.value(QStringLiteral("gsi")).toObject());
        const QJsonArray scenes = object.value(QStringLiteral("scenes")).toArray();
        QMutexLocker lock(&m_core.parameterMutex);
        for (int l = 0; l < scenes.size() && l < group.scenes.size(); ++l)
            project::restoreScene(group.scenes[l], scenes.at(l).toObject(), m_core.presetLibrary,
                                  openProjectPlace());
    }

    // 4.-5. Resolution and background.
    project::OutputSettings current;
    current.targetFps = m_core.targetFPS.load();
    current.channelMode = m_core.artnetChannelMode.load();
    current.recordChannelMode = m_core.recordChannelMode.load();
    ArtNetAdaptorWindow *adaptor = m_artNet ? m_artNet->adaptorWindow() : nullptr;
    int fpsMin = 1;
    int fpsMax = std::numeric_limits<int>::max();
    int modes = 5;
    if (adaptor) {
        fpsMin = adaptor->getFPSpinbox()->minimum();
        fpsMax = adaptor->getFPSpinbox()->maximum();
        if (adaptor->getChannelModeCbox()->count() > 0)
            modes = adaptor->getChannelModeCbox()->count();
    }
    const project::OutputSettings out =
        project::readOutputSettings(state, fpsMin, fpsMax, modes, current);
    // The groups were built at the previous resolution: their sampling follows.
    applyRenderResolution(ilo::RenderResolution(out.resolution));
    applyBackgroundHidden(out.hideBackground);

    // 6. Play from scheduling; the render thread is started by the loader once all is restored.
    m_core.playFromScheduling.store(out.playFromScheduling);
    if (out.playFromScheduling) {
        for (const auto &[id, preset] : m_core.presetLibrary) {
            if (auto *video = dynamic_cast<Core::VideoPreset *>(preset.get())) {
                video->pauseContext(QStringLiteral("Main_Left"));
                video->pauseContext(QStringLiteral("Main_Right"));
            }
        }
    }

    // 7. Manually added devices.
    if (state.contains(QStringLiteral("manualDevices")))
        ilo::replaceManualDevices(m_core, state.value(QStringLiteral("manualDevices")).toArray());
    if (m_artNet) {
        if (DeviceManagerWindow *devices = m_artNet->deviceManager()) {
            devices->updateDevicesTableWidget();
            devices->updateAddedDevicesTableWidget();
        }
        if (m_artNet->controller())
            m_artNet->controller()->refreshManualDeviceTargetIps();
    }

    // 8.-11. Art-Net output.
    // The project's adapter is bound at once when it is listed (else as soon as it is).
    if (m_artNet && m_artNet->controller()) {
        if (out.adapterName.isEmpty())
            m_artNet->controller()->setPendingAdapterName(QString());
        else
            m_artNet->controller()->restoreAdapterSelection(out.adapterName);
    }
    // Both "Enable Art-Net" boxes show the project's state; set without signals, so neither
    // box echoes it to the other.
    if (m_artNet)
        m_artNet->showOutputEnabled(out.artnetEnabled);
    m_core.artnetEnabled.store(out.artnetEnabled);
    if (out.targetFps) {
        m_core.targetFPS.store(*out.targetFps);
        if (adaptor) {
            const QSignalBlocker block(adaptor->getFPSpinbox());
            adaptor->getFPSpinbox()->setValue(*out.targetFps);
        }
    }
    if (out.channelMode) {
        m_core.artnetChannelMode.store(*out.channelMode);
        if (adaptor && adaptor->getChannelModeCbox()->count() > 0) {
            const QSignalBlocker block(adaptor->getChannelModeCbox());
            adaptor->getChannelModeCbox()->setCurrentIndex(*out.channelMode);
        }
    }
    if (out.recordChannelMode)
        m_core.recordChannelMode.store(*out.recordChannelMode);

    // 12. Buttons.
    onUpdateButtonState();
    displayAnimationButtons();

    // 13. Scheduling slots; a target group outside the list becomes none. Slots the document
    // does not hold are fresh numbered ones, never those of the project open before.
    std::array<ilo::Scheduling_S, Core::kSchedulingCount> table;
    for (int j = 0; j < Core::kSchedulingCount; ++j)
        table[size_t(j)] = ilo::scheduling::numberedDefaultSlot(j);
    // A document written elsewhere may hold more than the program's slots: those past them are
    // kept as they are and written back at the next save, never dropped.
    QJsonArray beyond;
    project::restoreSchedulings(table, state, int(m_core.groups.size()), &beyond);
    if (!beyond.isEmpty())
        qCInfo(lcShell) << "The project holds" << Core::kSchedulingCount + beyond.size()
                        << "schedulings; the first" << Core::kSchedulingCount
                        << "are shown and played, the rest are kept in the file";
    // A playlist of the project's own folder is the one in the folder the project is in now.
    const ilo::projectpaths::DocumentPlace place = openProjectPlace();
    for (ilo::Scheduling_S &slot : table)
        slot.playlistFilePath = place.resolve(slot.playlistFilePath);
    applySchedulingSlots(table, out.playFromScheduling, beyond);
    return true;
}
