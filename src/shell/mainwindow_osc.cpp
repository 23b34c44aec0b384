// OSC remote control: the listener on UDP port 8000 and the handlers that put presets on scene
// sides and set their parameters. Handlers run on the GUI thread inside the listener's signals,
// one batch of commands at a time (at most once per frame period, osc/osc.h). Field writes go
// under Core::parameterMutex; a preset put on a side (a new instance entry in its map, another
// selected preset) goes in under a renderer pause, one for the whole batch (a pause that times
// out drops the batch's other such commands). Panels follow remote edits of the displayed scene
// once per kOscRefreshMs, however many messages arrived meanwhile.
// Nothing from the network stores what a user could not set: a group, scene or side that does
// not exist drops the message, and every number is brought into the range of the control that
// offers it (remoteFieldRange for parameter keys; the filter, audio, frame and fade controls for
// the sub-commands).

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "live/scenesides.h"
#include "live/speedtarget.h"
#include "live/speedwindow.h"
#include "osc/osc.h"
#include "osc/oscdispatch.h"
#include "osc/oscparameterkeys.h"
#include "settingswindows/panels/audioreactionwindow.h"
#include "settingswindows/panels/enhancementwindow.h"
#include "settingswindows/panels/frameeditwindow.h"
#include "settingswindows/offeredranges.h"
#include "core/util/switchpair.h"
#include "platform/ilolog.h"
#include "shell/appoptions.h"
#include "shell/osclistenplace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A scene has a left (0) and a right (1) side; any other number names none.
ilo::PanelData *sidePanel(Core &core, int group, int scene, int side)
{
    if (group < 0 || group >= core.groups.size() || (side != 0 && side != 1))
        return nullptr;
    ilo::Group &g = core.groups[group];
    if (scene < 0 || scene >= g.scenes.size())
        return nullptr;
    ilo::Scene_S &s = g.scenes[scene];
    return side == 0 ? &s.left : &s.right;
}

ilo::AnimationPreset *libraryPreset(Core &core, const QUuid &id)
{
    if (id.isNull())
        return nullptr;
    const auto it = core.presetLibrary.find(id);
    return it == core.presetLibrary.end() ? nullptr : it->second.get();
}

// The root preset of the type. (The first preset of the type in id order may be a user preset
// whose random id happens to sort first.)
QUuid rootPresetOfType(const Core &core, int type)
{
    for (const auto &entry : core.presetLibrary) {
        if (entry.second && entry.second->isRoot && entry.second->type == type)
            return entry.first;
    }
    return QUuid();
}

// Stops the video player of the side's preset when the side is about to show another preset.
void stopVideoOfSide(Core &core, const ilo::PanelData &panel, const QUuid &next, bool left)
{
    if (panel.selectedPreset.isNull() || panel.selectedPreset == next)
        return;
    if (auto *video = dynamic_cast<Core::VideoPreset *>(libraryPreset(core, panel.selectedPreset)))
        video->stopContext(left ? QStringLiteral("Main_Left") : QStringLiteral("Main_Right"));
}

// A number truncated toward zero within the int range (finite values only).
int truncatedIndex(float value)
{
    qint32 index = -1;
    ilo::osc::toIntField(value, &index);
    return index;
}

// An item number of the list, cut toward zero and brought to its first or last item; -1 for a
// list without items.
int listIndex(const QComboBox &list, float value)
{
    if (list.count() == 0)
        return -1;
    return std::clamp(truncatedIndex(value), 0, list.count() - 1);
}

} // namespace

void MainWindow::initializeOsc()
{
    m_oscRefreshTimer = new QTimer(this);
    m_oscRefreshTimer->setSingleShot(true);
    connect(m_oscRefreshTimer, &QTimer::timeout, this, &MainWindow::runOscRefresh);
    m_osc = new OSC(this);
    // The inbox is applied once per output frame.
    m_osc->setFramePeriod([this] { return 1000 / std::max(1, m_core.targetFPS.load()); });
    connect(m_osc, &OSC::commandsBegin, this, &MainWindow::beginOscBatch);
    connect(m_osc, &OSC::commandsEnd, this, &MainWindow::endOscBatch);
    connect(m_osc, &OSC::animParamChanged, this, &MainWindow::handleAnimParam);
    connect(m_osc, &OSC::presetSelectByName, this, &MainWindow::handlePresetSelectByName);
    applyOscListenChoice();
}

void MainWindow::beginOscBatch()
{
    m_oscBatchOpen = true;
    m_oscBatchRefused = false;
    m_oscBatchSelected = false;
}

void MainWindow::endOscBatch()
{
    m_oscBatchPause.reset();
    m_oscBatchOpen = false;
    if (std::exchange(m_oscBatchSelected, false))
        startRenderThreadForOsc();
}

bool MainWindow::oscBatchPause()
{
    if (m_oscBatchRefused)
        return false;
    if (m_oscBatchPause)
        return true;
    auto pause = std::make_unique<RendererPauseGuard>(m_renderThread);
    if (!pause->reachedSafePoint()) {
        m_oscBatchRefused = true;
        return false;
    }
    m_oscBatchPause = std::move(pause);
    return true;
}

// A handler called on its own (not inside the listener's batch) is a batch of its own.
auto MainWindow::oscBatchScope()
{
    const bool own = !m_oscBatchOpen;
    if (own)
        beginOscBatch();
    return qScopeGuard([this, own] {
        if (own)
            endOscBatch();
    });
}

void MainWindow::applyOscListenChoice()
{
    // Only one adapter's address needs the adapters listed.
    const ilo::OscListenChoice choice = AppOptions::oscListenChoice();
    const QList<ilo::AdapterAddress> adapters = choice.mode == ilo::OscListenMode::OneAdapter
                                                    ? ilo::currentAdapterAddresses()
                                                    : QList<ilo::AdapterAddress>();
    m_osc->setAdmittedNetworks(ilo::oscAdmittedNetworks(choice, adapters));
    m_osc->listenOn(OSC::kPort, ilo::oscListenAddress(choice, adapters));
}

QString MainWindow::oscListenStatus() const
{
    const ilo::OscListenChoice choice = AppOptions::oscListenChoice();
    if (m_osc->listening()) {
        const QHostAddress bound = m_osc->boundAddress();
        QString status;
        if (bound == QHostAddress::Any || bound == QHostAddress::AnyIPv6
            || bound == QHostAddress::AnyIPv4)
            status = tr("Listening on every address, port %1.").arg(OSC::kPort);
        else
            status = tr("Listening on %1 only, port %2.").arg(bound.toString()).arg(OSC::kPort);
        return status + oscDropsText();
    }
    if (choice.mode == ilo::OscListenMode::Off)
        return tr("Remote control is off: no port is open.");
    if (!m_osc->bindError().isEmpty())
        return tr("Not listening: port %1 could not be opened (%2).")
            .arg(OSC::kPort)
            .arg(m_osc->bindError());
    return tr("Not listening: the adapter %1 is not present.").arg(choice.adapterName)
           + oscDropsText();
}

QString MainWindow::oscDropsText() const
{
    QString text;
    if (const quint64 dropped = m_osc->droppedCount())
        text += QLatin1Char(' ')
                + tr("Messages dropped because they came faster than they can be applied (the "
                     "newest value of each setting is applied once a frame): %1.")
                      .arg(dropped);
    if (const quint64 refused = m_osc->refusedSenderCount())
        text += QLatin1Char(' ')
                + tr("Messages refused from computers off the adapter's network: %1.").arg(refused);
    if (const quint64 system = m_osc->systemDroppedCount())
        text += QLatin1Char(' ')
                + tr("Messages the system dropped before they were read (they came faster than "
                     "they can be read): %1.")
                      .arg(system);
    return text;
}

std::optional<ilo::ValueRange> MainWindow::remoteFieldRange(ilo::AnimationType type,
                                                            const char *field) const
{
    std::optional<ilo::ValueRange> range = ilo::settingswindows::offeredRange(type, field);
    const char *speed = speedFieldName(int(type));
    if (m_speedWindow && speed && std::strcmp(speed, field) == 0) {
        const ilo::ValueRange panel = m_speedWindow->offeredRange();
        if (range)
            range->unite(panel);
        else
            range = panel;
    }
    return range;
}

bool MainWindow::oscAddressesDisplayedScene(int group, int scene) const
{
    const int selected = m_core.selectedGroupIndex.load();
    return group == selected && group >= 0 && group < m_core.groups.size()
           && scene == m_core.groups.at(group).currentScene;
}

void MainWindow::startRenderThreadForOsc()
{
    if (m_renderThread->isRunning() && !m_renderStopRequested)
        return;
    startRenderThread(&MainWindow::startRenderThreadForOsc);
}

bool MainWindow::handleOSC(int group, int scene, int side, int type)
{
    const auto batch = oscBatchScope();
    ilo::PanelData *panel = sidePanel(m_core, group, scene, side);
    if (!panel)
        return true;
    const QUuid id = rootPresetOfType(m_core, type);
    const ilo::AnimationPreset *preset = libraryPreset(m_core, id);
    if (!preset)
        return true;
    const bool left = side == 0;
    {
        if (!oscBatchPause()) {
            qCDebug(lcShell) << "OSC: the output did not pause in time; type switch dropped";
            return false;
        }
        stopVideoOfSide(m_core, *panel, id, left);
        QMutexLocker lock(&m_core.parameterMutex);
        if (!panel->instances.contains(id)) {
            ilo::AnimationInstanceData instance;
            instance.animationParams.type = preset->type;
            panel->instances.insert(id, instance);
        }
        panel->selectedPreset = id;
    }
    showOscSelection(group, scene, id, left);
    qCDebug(lcShell) << "OSC Applied to Group:" << group << "Scene:" << scene;
    return true;
}

// After a remote preset selection: the side's editors follow when the addressed scene is shown,
// the scene buttons when its group is (both at the next panel refresh), and the output starts at
// the end of the batch.
void MainWindow::showOscSelection(int group, int scene, const QUuid &id, bool left)
{
    Q_UNUSED(id)
    if (oscAddressesDisplayedScene(group, scene)) {
        const size_t side = left ? 0 : 1;
        m_oscRefresh.editor[side] = true;
        m_oscRefresh.colours[side] = true;
        m_oscRefresh.speed = true;
        m_oscRefresh.filters = true;
        queueOscRefresh();
    }
    if (group == m_core.selectedGroupIndex.load()) {
        m_oscRefresh.sceneButtons = true;
        queueOscRefresh();
    }
    m_oscBatchSelected = true;
}

void MainWindow::handlePresetSelectByName(int gID, int sID, int side, const QString &name)
{
    const auto batch = oscBatchScope();
    const int group = gID - 1;
    const int scene = sID - 1;
    if (group < 0 || scene < 0)
        return;
    QUuid id;
    for (const auto &entry : m_core.presetLibrary) {
        if (entry.second && !entry.second->isRoot && entry.second->name == name) {
            id = entry.first;
            break;
        }
    }
    if (id.isNull()) {
        qCDebug(lcShell) << "OSC: preset not found:" << name;
        return;
    }
    ilo::PanelData *panel = sidePanel(m_core, group, scene, side);
    if (!panel)
        return;
    const bool left = side == 0;
    {
        if (!oscBatchPause()) {
            qCDebug(lcShell) << "OSC: the output did not pause in time; preset selection dropped";
            return;
        }
        stopVideoOfSide(m_core, *panel, id, left);
        QMutexLocker lock(&m_core.parameterMutex);
        // A side that never showed the preset gets its entry from the preset, as a click on the
        // preset's tile gives it; without one the side would stay black.
        if (!panel->instances.contains(id))
            panel->instances.insert(id, ilo::instanceFromPreset(*libraryPreset(m_core, id)));
        panel->selectedPreset = id;
    }
    showOscSelection(group, scene, id, left);
}

void MainWindow::handleAnimParam(int group, int scene, int side, int type, const QString &key,
                                 float value)
{
    // Numbers from the network may be anything; a group or scene below 1 names nothing.
    if (group < 1 || scene < 1)
        return;
    const int g = group - 1;
    const int s = scene - 1;
    ilo::PanelData *panel = sidePanel(m_core, g, s, side);
    if (!panel)
        return;
    const ilo::AnimationPreset *shown = libraryPreset(m_core, panel->selectedPreset);
    if (!shown || shown->type != type) {
        qCDebug(lcShell) << "OSC: another animation is shown; switching to the addressed type:" << type;
        // A switch the busy output refused leaves the other animation on the side: the value
        // is not meant for it.
        if (!handleOSC(g, s, side, type))
            return;
        panel = sidePanel(m_core, g, s, side);
        if (!panel)
            return;
    }
    const QUuid id = panel->selectedPreset;
    const auto entry = id.isNull() ? panel->instances.end() : panel->instances.find(id);
    if (entry == panel->instances.end())
        return;
    ilo::AnimationInstanceData &instance = entry.value();
    qCDebug(lcShell) << "OSC in: group" << group << "Scene:" << scene << "AnimID:" << type
             << "Param:" << key;

    const bool left = side == 0;
    const bool displayed = oscAddressesDisplayedScene(g, s);
    // The settings editor of side 0 or 1 that is bound to this very entry takes the edit as its
    // own, so the next commit copies it into the derived preset.
    if (displayed && (side == 0 || side == 1)) {
        m_oscRefresh.edited[size_t(side)] = {id, m_core.groups.at(g).id, s, left};
        queueOscRefresh();
    }

    if (key.startsWith(QLatin1String("color/"))) {
        handleColorParam(instance, key, value, left);
        return;
    }
    if (key.startsWith(QLatin1String("enhancement/"))) {
        handleEnhancementParam(instance, key, value, left);
        return;
    }
    if (key.startsWith(QLatin1String("audio/"))) {
        handleAudioParam(side, key, value);
        return;
    }
    if (key.startsWith(QLatin1String("frame/"))) {
        handleFrameParam(side, key.mid(6), value);
        return;
    }
    if (key.startsWith(QLatin1String("fade/"))) {
        handleFadeParam(group, scene, side, type, key, value);
        return;
    }
    {
        const ilo::osc::RangeLookup rangeOf = [this](ilo::AnimationType t, const char *field) {
            return remoteFieldRange(t, field);
        };
        QMutexLocker lock(&m_core.parameterMutex);
        const ilo::osc::KeyResult result =
            ilo::osc::applyParameterKey(instance.animationParams, key, value, rangeOf);
        if (result == ilo::osc::KeyResult::Rejected)
            qCDebug(lcShell) << "OSC: value for" << key << "is not a finite number; ignored";
        else if (result == ilo::osc::KeyResult::NoRange)
            qCDebug(lcShell) << "OSC: nothing offers a range for" << key << "; ignored";
    }
    // Only the displayed scene's editors show anything; another scene's message leaves them be.
    if (displayed) {
        m_oscRefresh.editor[left ? 0 : 1] = true;
        m_oscRefresh.colours[left ? 0 : 1] = true;
        m_oscRefresh.speed = true;
        queueOscRefresh();
    }
}

void MainWindow::handleColorParam(ilo::AnimationInstanceData &instance, const QString &key,
                                  float value, bool left)
{
    bool refresh = false;
    {
        QMutexLocker lock(&m_core.parameterMutex);
        refresh = ilo::osc::applyColorKey(instance.animationParams, key, value);
    }
    if (refresh) {
        m_oscRefresh.colours[left ? 0 : 1] = true;
        queueOscRefresh();
    }
}

void MainWindow::handleEnhancementParam(ilo::AnimationInstanceData &instance, const QString &key,
                                        float value, bool left)
{
    // The side's filter panel offers the range, whatever scene the message addresses.
    const EnhancementWindow *panel = enhancementPanel(left);
    const std::optional<ilo::ValueRange> range =
        panel ? panel->offeredRange(ilo::osc::enhancementFieldOf(key)) : std::nullopt;
    if (!range)
        return;
    {
        QMutexLocker lock(&m_core.parameterMutex);
        ilo::osc::applyEnhancementKey(instance.filterParams, key, value, *range);
    }
    // The panels show the displayed scene's filters (a message for another scene shows nothing).
    m_oscRefresh.filters = true;
    m_oscRefresh.speed = true;
    queueOscRefresh();
}

void MainWindow::handleAudioParam(int side, const QString &key, float value)
{
    const ilo::osc::AudioKey audioKey = ilo::osc::audioKeyOf(key);
    if (audioKey == ilo::osc::AudioKey::Reactive) {
        bool on = false;
        if (ilo::osc::toBoolField(value, &on)) {
            m_core.audioReactive.store(on);
            auto *enable = m_speedWindow
                               ? m_speedWindow->findChild<QCheckBox *>(
                                   QStringLiteral("cbox_AudioMixEnable"))
                               : nullptr;
            auto *disable = m_speedWindow
                                ? m_speedWindow->findChild<QCheckBox *>(
                                    QStringLiteral("cbox_AudioMixDisable"))
                                : nullptr;
            if (enable && disable) {
                const QSignalBlocker blockEnable(enable);
                const QSignalBlocker blockDisable(disable);
                enable->setChecked(on);
                disable->setChecked(!on);
                Core::changeEnableSwitchStyleSheet(on ? enable : disable, enable, disable);
            }
        }
    } else if (audioKey != ilo::osc::AudioKey::None) {
        const AudioReactionWindow *panel = audioReactionPanel(side == 0);
        if (!panel)
            return;
        const ilo::ValueRange range = panel->offeredGainRange();
        QMutexLocker lock(&m_core.parameterMutex);
        ilo::osc::applyAudioGain(side == 0 ? m_core.reactionSettings.first
                                           : m_core.reactionSettings.second,
                                 audioKey, value, range);
    }
    m_oscRefresh.audio[side == 0 ? 0 : 1] = true;
    queueOscRefresh();
    qCDebug(lcShell) << "Audio Param Applied -> Side:" << side << "Param:" << key << "Val:" << value;
}

void MainWindow::handleFrameParam(int side, const QString &name, float value)
{
    FrameEditWindow *panel = frameEditPanel(side == 0);
    const ilo::osc::FrameControl *control = ilo::osc::frameControlFor(name);
    if (!panel || !control || !std::isfinite(value))
        return;
    QWidget *widget = panel->findChild<QWidget *>(QLatin1String(control->objectName));
    // The spin boxes and sliders clamp to their own ranges, a list is kept to its items; a change
    // emits the panel's parameterChanged, which stores the frame edit into the displayed scene's
    // side.
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
        spin->setValue(double(value));
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setCurrentIndex(listIndex(*combo, value));
    else if (auto *slider = qobject_cast<QSlider *>(widget))
        slider->setValue(truncatedIndex(value));
    qCDebug(lcShell) << "OSC frame edit:" << name << "=" << value;
}

void MainWindow::handleFadeParam(int group, int scene, int side, int type, const QString &key,
                                 float value)
{
    Q_UNUSED(group)
    Q_UNUSED(scene)
    Q_UNUSED(side)
    Q_UNUSED(type)
    if (!std::isfinite(value))
        return;
    const QString name = ilo::osc::fadeNameOf(key);
    if (name == QLatin1String("fadeState")) {
        const bool on = value > 0.5f;
        ui->checkBox->setChecked(on);
        m_core.autoFadeRunning.store(on);
        m_core.fadeBarUpdatePending.store(on);
        qCDebug(lcShell) << "OSC: fade state set:" << on;
    } else if (name == QLatin1String("type")) {
        ui->comboBox->setCurrentIndex(listIndex(*ui->comboBox, value));
        qCDebug(lcShell) << "OSC: fade type set:" << value;
    }
}

void MainWindow::queueOscRefresh()
{
    if (m_oscRefreshTimer->isActive())
        return;
    const qint64 since = m_sinceOscRefresh.isValid() ? m_sinceOscRefresh.elapsed() : m_oscRefreshGapMs;
    m_oscRefreshTimer->start(int(std::clamp<qint64>(m_oscRefreshGapMs - since, 0, m_oscRefreshGapMs)));
}

void MainWindow::flushOscRefresh()
{
    if (!m_oscRefreshTimer || !m_oscRefreshTimer->isActive())
        return;
    m_oscRefreshTimer->stop();
    runOscRefresh();
}

void MainWindow::runOscRefresh()
{
    m_sinceOscRefresh.start();
    // What a refresh costs sets the pace: rebuilding a side's settings window for every type a
    // controller streams would otherwise take the whole GUI thread. At most a fifth of it.
    const auto paced = qScopeGuard([this] {
        m_oscRefreshGapMs = std::clamp<qint64>(4 * m_sinceOscRefresh.elapsed(), kOscRefreshMs,
                                               kOscRefreshLongestMs);
    });
    const OscRefresh pending = std::exchange(m_oscRefresh, OscRefresh());
    const int selected = m_core.selectedGroupIndex.load();
    const ilo::Group *group =
        selected >= 0 && selected < m_core.groups.size() ? &m_core.groups.at(selected) : nullptr;
    const ilo::Scene_S *scene = group ? ilo::currentScene(*group) : nullptr;
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        if (pending.colours[size_t(side)])
            updateColorPanelForSelectedAnimation(left);
        if (pending.editor[size_t(side)] && scene) {
            openSettingsWindowForPreset(left ? scene->left.selectedPreset
                                             : scene->right.selectedPreset,
                                        left);
            ++m_oscEditorRebuilds;
        }
    }
    if (pending.speed)
        updateGroupProfileTargets();
    if (pending.filters)
        refreshFramePanels();
    if (pending.editor[0] || pending.editor[1])
        updateAnimationButtonSelection();
    for (int side = 0; side < 2; ++side) {
        if (!pending.audio[size_t(side)])
            continue;
        if (AudioReactionWindow *panel = audioReactionPanel(side == 0))
            panel->updateUI();
    }
    if (pending.sceneButtons)
        refreshSceneButtonAnimationStates();
    // The edit mark comes after the editor was bound again: the edit belongs to the preset the
    // editor now shows when that is still the entry the message changed.
    for (int side = 0; side < 2; ++side) {
        const ilo::DerivedBinding &edited = pending.edited[size_t(side)];
        const ilo::DerivedBinding &bound = m_derivedEditors[size_t(side)].binding;
        if (edited.isBound() && bound.isBound() && bound.presetId == edited.presetId
            && bound.groupId == edited.groupId && bound.scene == edited.scene
            && bound.left == edited.left && derivedInstanceIsLive(side))
            m_derivedEditors[size_t(side)].pending = true;
    }
}
