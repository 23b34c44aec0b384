// SimulationWindow: the feed slots, clusters, conversion, the fixture state and the fixture
// section.

#include "simulationwindow.h"

#include "simulation/export/simulationexportsession.h"
#include "simulation/feed/simviewgeometry.h"

#include "core/core.h"
#include "fixtures/ledfixturelibrary.h"
#include "fixtures/ledlibrarydialog.h"
#include "platform/dialogseam.h"
#include "simfixturestatestore.h"
#include "simsettingsjson.h"
#include "simulation/nightcycle/nightcyclecontroller.h"
#include "simulationglwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// Takes LED groups, channel layout, geometry, colours and background pictures, passes them to
// m_model and glView, and keeps the fixture controls in step with the active cluster. Colours
// become levels in m_model.convert(), and glView receives the levels. A fixture change sets the
// profile on mainEngine first, then updates the controls and runs onControlsChanged(). The setters
// for groups, layout and geometry also restore the stored state when the store reports a changed
// patch. restoringState and applyingCluster are raised while the code itself, not the user, drives
// the controls.
QString opticalModeKey(int mode)
{
    // Any mode other than 1 and 2 ends up as "direct", so 0 and unexpected values share that key.
    return mode == 1 ? QStringLiteral("wash") : mode == 2 ? QStringLiteral("hybrid") : QStringLiteral("direct");
}

} // namespace

// ---- feed --------------------------------------------------------------------------------------

void SimulationWindow::setLedGroups(const QList<SimLedGroupInfo> &groups)
{
    // Runs before lookValues() is read below, so the sliders are sampled as the restored state
    // left them.
    loadFixtureStateIfNeeded();
    // A false result ends the update here: the selector, the segments and the controls stay as
    // they are.
    if (!m_model.setLedGroups(groups, lookValues()))
        return;
    // The order matters: rebuilding the selector may reset m_model.activeCluster to -1, and
    // loadActiveGroupToControls() at the end reads that index. The reference dimensions are
    // renewed before the engines are configured and the segments pushed.
    rebuildGroupSelector();
    refreshGroupRefDims();
    m_model.configureGroupEngines();
    pushGroupSegmentsToGl();
    loadActiveGroupToControls();
}

void SimulationWindow::setLedChannelLayout(const QList<SimLedChannelInfo> &layout)
{
    loadFixtureStateIfNeeded();
    m_model.setLedChannelLayout(layout);
    pushGroupSegmentsToGl();
    refreshFixtureUi();
    // Forcing only bypasses the time limit of the load label; m_model.convert() still decides
    // whether new levels are uploaded.
    convertAndUpload(true);
}

void SimulationWindow::setLedGeometry(const QList<QPolygonF> &polygons, const QRectF &sceneRect)
{
    const SimViewLeds leds = mapLedsToSimView(polygons, sceneRect);
    // Has to come before refreshGroupRefDims(), which asks glView for dimensions by LED index and
    // so depends on the geometry glView holds.
    glView->setLedData(leds.polygons, leds.centres);
    loadFixtureStateIfNeeded();
    refreshGroupRefDims();
    pushGroupSegmentsToGl();
}

void SimulationWindow::setBackgroundOverlays(const QList<QImage> &images, const QList<QRectF> &rects,
                                             const QList<double> &rotations, const QRectF &sceneRect)
{
    baseBackground = composeBackgroundRaw(images, rects, rotations, sceneRect);
    glView->setBackground(baseBackground);
    if (nightCycle)
        nightCycle->setOverlayContext(images, rects, rotations, sceneRect);
}

// Draws the images in list order, later ones on top, after moving them from scene to picture
// coordinates. With a scale of 2 and a scene at (10, 10) sized 200 x 100, the picture is 400 x
// 200, and an image at (60, 30) sized 50 x 20 lands at (100, 40) sized 100 x 40.
QImage SimulationWindow::composeBackgroundRaw(const QList<QImage> &images, const QList<QRectF> &rects,
                                              const QList<double> &rotations,
                                              const QRectF &sceneRect) const
{
    const double s = simViewScale(sceneRect);
    const QSize size(int(std::lround(sceneRect.width() * s)), int(std::lround(sceneRect.height() * s)));
    // A scene with a side that rounds to zero gives a null image, which the caller hands on to
    // glView as it is.
    if (size.isEmpty())
        return QImage();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be filled; black also shows wherever no
    // image covers the scene or an image is transparent.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Images without a rectangle, and rectangles without an image, are ignored.
    const qsizetype n = std::min(images.size(), rects.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QRectF target = QRectF((rects.at(i).topLeft() - sceneRect.topLeft()) * s,
                                     rects.at(i).size() * s);
        painter.save();
        // Rotations are optional per image: a list shorter than the images leaves the rest
        // upright. The angle is in degrees, and the two translations make the picture turn about
        // its own centre instead of the top left corner.
        if (i < rotations.size()) {
            painter.translate(target.center());
            painter.rotate(rotations.at(i));
            painter.translate(-target.center());
        }
        painter.drawImage(target, images.at(i));
        // Undoes the rotation, which would otherwise add up from one image to the next.
        painter.restore();
    }
    return picture;
}

void SimulationWindow::updateWithLedColors(const QList<QColor> &colors)
{
    ++m_framesReceived;
    // While a clip records, the frame belongs to the export alone. exportFrame() stores the
    // colours itself and takes its time from the clip's frame count, so the live clock below must
    // not decide about it.
    if (m_export && m_export->clipRecording()) {
        exportFrame(colors);
        return;
    }
    // The colours are stored even if this frame is not converted, so a later forced conversion
    // works with the latest ones.
    m_model.setLedColors(colors);
    const bool limitOn = refreshLimitCheck && refreshLimitCheck->isChecked();
    if (m_model.liveFrameConverts(limitOn, m_monotonic.elapsed()))
        convertAndUpload(false);
}

// ---- clusters ----------------------------------------------------------------------------------

SimClusterModel::Look SimulationWindow::lookValues() const
{
    // A slider that does not exist leaves the default value of Look in place.
    SimClusterModel::Look look;
    if (m_sliders[22])
        look.coreSizePct = paramValue(m_sliders[22]);
    if (m_sliders[23])
        look.haloSpreadPx = paramValue(m_sliders[23]);
    if (m_sliders[24])
        look.uniformityPct = paramValue(m_sliders[24]);
    return look;
}

// Lists the clusters that have LEDs. Each row carries the cluster's index in the model, because
// skipped clusters make row and index differ: LED counts of 10, 0 and 5 give rows with the data
// -1, 0 and 2.
void SimulationWindow::rebuildGroupSelector()
{
    if (!clusterSelector)
        return;
    {
        // Clearing and filling a combo box moves its current index; blocking the signals keeps
        // these steps from being reported as a choice of the user.
        const QSignalBlocker block(clusterSelector);
        clusterSelector->clear();
        clusterSelector->addItem(tr("All Clusters  (edit together)"), -1);
        for (int j = 0; j < int(m_model.clusters().size()); ++j) {
            const SimClusterModel::GroupFixtureState &c = *m_model.clusters()[size_t(j)];
            if (c.ledCount <= 0)
                continue;
            clusterSelector->addItem(tr("%1   (%2 LED)").arg(c.name).arg(c.ledCount), j);
            if (c.color.isValid()) {
                QPixmap swatch(12, 12);
                swatch.fill(c.color);
                clusterSelector->setItemData(clusterSelector->count() - 1, QIcon(swatch),
                                             Qt::DecorationRole);
            }
        }
        // An active index of -1 finds the "All Clusters" row. An index whose cluster is gone or
        // has no LEDs is not found, and the selection falls back to all clusters.
        const int index = clusterSelector->findData(m_model.activeCluster);
        if (index >= 0) {
            clusterSelector->setCurrentIndex(index);
        } else {
            clusterSelector->setCurrentIndex(0);
            m_model.activeCluster = -1;
        }
    }
    // The "All Clusters" row is not counted, so the block appears from two listed clusters on.
    clusterBlock->setVisible(clusterSelector->count() - 1 > 1);
    updateGroupInfoLabel();
}

void SimulationWindow::updateGroupInfoLabel()
{
    if (!clusterInfoLabel)
        return;
    // No cluster for the active index means that the settings apply to all of them.
    if (const SimClusterModel::GroupFixtureState *c = m_model.cluster(m_model.activeCluster)) {
        clusterInfoLabel->setText(
            tr("Fixture settings below apply only to \"%1\"  ·  %2")
                .arg(c->name, LedFixtureLibrary::instance().resolve(c->selection).displayName()));
    } else {
        // Counts the rows without the "All Clusters" entry, so clusters without LEDs are left out
        // of the number.
        const int count = clusterSelector ? std::max(0, clusterSelector->count() - 1) : 0;
        clusterInfoLabel->setText(tr("Fixture settings below apply to all %1 clusters.").arg(count));
    }
    copyToAllButton->setEnabled(m_model.activeCluster >= 0);
}

void SimulationWindow::onGroupSelectorChanged()
{
    // While the saved state is being restored, a selector change must neither reload the controls
    // nor schedule a save.
    if (restoringState)
        return;
    const QVariant data = clusterSelector->currentData();
    // Without a current row the data is invalid, which counts as all clusters, as does an index
    // beyond the end of the model's list.
    int index = data.isValid() ? data.toInt() : -1;
    if (index >= int(m_model.clusters().size()))
        index = -1;
    m_model.activeCluster = index;
    const SimClusterModel::GroupFixtureState *c = m_model.cluster(index);
    // The group id is kept beside the index; a null id stands for all clusters.
    m_model.activeClusterId = c ? c->groupId : QUuid();
    loadActiveGroupToControls();
    updateGroupInfoLabel();
    m_store->scheduleSave();
}

void SimulationWindow::loadActiveGroupToControls()
{
    // With all clusters selected there is no single source for the controls, so the first cluster
    // with LEDs supplies the values.
    const int index = m_model.activeCluster >= 0 ? m_model.activeCluster : m_model.firstNonEmptyGroup();
    const SimClusterModel::GroupFixtureState *c = m_model.cluster(index);
    if (!c)
        return;
    // A copy: merging in the shared settings on the next line leaves the cluster's own settings
    // untouched.
    LedSimSettings settings = c->settings;
    SimSettingsJson::applySharedSettings(settings, m_model.currentSettings);
    const LedFixtureProfile profile = LedFixtureLibrary::instance().resolve(c->selection);
    m_model.currentSelection = profile.selection;
    // The engine needs the cluster's profile before the controls are filled and
    // onControlsChanged() runs, or the new values would meet the previous fixture.
    m_model.mainEngine.setProfile(profile);
    settingsToControls(settings);
    m_model.fixtureModified = c->modified;
    setParamValue(m_sliders[22], c->coreSizePct);
    setParamValue(m_sliders[23], c->haloSpreadPx);
    setParamValue(m_sliders[24], c->uniformityPct);
    // Raised only for this direct call. It must drop again straight afterwards, or later edits by
    // the user would pass for a cluster being loaded.
    applyingCluster = true;
    onControlsChanged();
    applyingCluster = false;
    updateGroupInfoLabel();
    refreshFixtureUi();
}

void SimulationWindow::onCopyFixtureToAllGroups()
{
    // When the model copied nothing, there is nothing to push, convert or save.
    if (!m_model.copyFixtureToAll())
        return;
    pushGroupSegmentsToGl();
    convertAndUpload(true);
    updateGroupInfoLabel();
    glView->update();
    m_store->scheduleSave();
}

void SimulationWindow::refreshGroupRefDims()
{
    // Clusters without LEDs get 0 and glView is not asked about an empty range.
    for (const auto &c : m_model.clusters())
        c->refDim = c->ledCount > 0 ? glView->groupRefDim(c->firstLed, c->ledCount) : 0.0f;
}

void SimulationWindow::pushGroupSegmentsToGl()
{
    glView->setGroupSegments(m_model.segments());
}

void SimulationWindow::pushPhysicsToGl()
{
    glView->setPhysics(m_model.mainEngine.gpuModel());
}

// Collects the white channel settings from core, lets the model convert the stored colours with
// them and uploads the result. Without a core the parameters keep their defaults.
void SimulationWindow::convertAndUpload(bool force)
{
    LedPatchWhiteParams white;
    if (core) {
        const Core::WhiteChannelParams &w = core->whiteChannel;
        white.whiteValue = w.whiteValue;
        white.coldWhiteValue = w.coldWhiteValue;
        white.warmWhiteValue = w.warmWhiteValue;
        white.isOnlyWhite = w.isOnlyWhite;
        white.isSmartSettings = w.isSmartSettings;
        white.isAutoWhite = w.isAutoWhite;
        white.isAutoColdWhite = w.isAutoColdWhite;
        white.isAutoWarmWhite = w.isAutoWarmWhite;
        white.whiteFunction = int(w.whiteFunction);
        white.coldWhiteFunction = int(w.coldWhiteFunction);
        white.warmWhiteFunction = int(w.warmWhiteFunction);
        white.hsv_sl_white_val = w.hsv_sl_white_val;
        white.hsv_sl_cwhite_val = w.hsv_sl_cwhite_val;
        white.hsv_sl_wwhite_val = w.hsv_sl_wwhite_val;
        white.smartThreshold = w.smartThreshold;
    }
    // If the model does not convert, glView keeps its previous levels and the load label is left
    // alone, even with force set.
    if (!m_model.convert(white))
        return;
    glView->updateLevels(m_model.levels());
    updateLoadLabel(force);
}

void SimulationWindow::updateLoadLabel(bool force)
{
    if (!loadLabel)
        return;
    // Limits unforced updates, which can come with every frame: after 249 ms the call is skipped,
    // after 250 ms the text is renewed. Forced calls always pass.
    if (!force && loadLabelTimer.isValid() && loadLabelTimer.elapsed() <= 249)
        return;
    loadLabelTimer.restart();
    const QString text = m_model.loadLabelText();
    loadLabel->setText(text);
    loadLabel->setVisible(!text.isEmpty());
}

// ---- fixture -----------------------------------------------------------------------------------

void SimulationWindow::refreshFixtureUi()
{
    // Shows the state of mainEngine, not of the controls, so the profile and settings must have
    // reached the engine before this is called.
    if (!fixtureNameLabel)
        return;
    const LedSimEngine &engine = m_model.mainEngine;
    const LedFixtureProfile &profile = engine.profile();
    const LedSimSettings &settings = engine.settings();
    fixtureNameLabel->setText(profile.displayName()
                              + (m_model.fixtureModified ? tr("  (modified)") : QString()));
    QStringList parts{profile.colorEngineName()};
    const QString driver = profile.params.value(QStringLiteral("driverIc")).toString();
    if (!driver.isEmpty())
        parts << driver;
    // A voltage label in the parameters wins over the number. Otherwise the voltage is shown
    // without decimals, 24.0 as "24 V", and only if the parameters name one.
    const QString voltageLabel = profile.params.value(QStringLiteral("voltageLabel")).toString();
    if (!voltageLabel.isEmpty())
        parts << voltageLabel;
    else if (profile.params.contains(QStringLiteral("voltage")))
        parts << QStringLiteral("%1 V").arg(QString::number(profile.voltage, 'f', 0));
    if (profile.pwmHz > 0)
        parts << tr("PWM %1 Hz").arg(qRound(profile.pwmHz));
    fixtureInfoLabel->setText(parts.join(QStringLiteral(" · ")));
    fixtureInfoLabel->setToolTip(profile.description);

    // Empties the row before it is rebuilt. takeAt() hands over the layout item but deleting that
    // does not delete its widget, so both are released. The widget is hidden at once because
    // deleteLater() acts only when control is back in the event loop, and old chips would
    // otherwise show until then.
    while (QLayoutItem *item = emitterRowLayout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (int slot = 0; slot < 6; ++slot) {
        const QColor swatch = engine.emitterSwatch(slot);
        // An invalid swatch colour marks a slot with nothing to show, so it gets neither chip nor
        // caption.
        if (!swatch.isValid())
            continue;
        auto *chip = new QLabel;
        chip->setFixedSize(11, 11);
        chip->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #555; border-radius: 2px;")
                                .arg(swatch.name()));
        auto *caption = new QLabel(engine.emitterCaption(slot));
        caption->setStyleSheet(QStringLiteral("color: #bbbbbb; font-size: 10px;"));
        caption->setToolTip(tr("Patch %1 channel drives this emitter").arg(LedSlot::key(slot)));
        emitterRowLayout->addWidget(chip);
        emitterRowLayout->addWidget(caption);
    }
    // Keeps the chips together at the start of the row; the loop above removes this stretch too on
    // the next refresh.
    emitterRowLayout->addStretch();

    QStringList warnings;
    for (const QString &w : engine.warnings())
        warnings << QStringLiteral("⚠ ") + w;
    warningLabel->setText(warnings.join(QLatin1Char('\n')));
    warningLabel->setVisible(!warnings.isEmpty());

    // True for wash (1) and hybrid (2). Block 13 further down is hidden only in mode 1, so hybrid
    // shows both sets: mode 0 shows block 13 alone, mode 1 shows blocks 9 and 14 to 20, mode 2
    // shows all of them.
    const bool wash = settings.opticalMode != 0;
    illuminanceLabel->setVisible(wash);
    // The indices 0, 1 and 2 of wallLuxAt() must stay matched to the distances 1, 3 and 6 m in the
    // text.
    illuminanceLabel->setText(
        tr("Wall illuminance at full white, along the beam: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx")
            .arg(LedUtil::fmtThousands(engine.wallLuxAt(0)), LedUtil::fmtThousands(engine.wallLuxAt(1)),
                 LedUtil::fmtThousands(engine.wallLuxAt(2))));

    // hasEmitter() is tested first, so the emitter entry is read only for a slot the profile has.
    // A slot without a colour temperature gets no block.
    auto cctChip = [&profile](int slot) {
        return profile.hasEmitter(slot) && profile.emitters[size_t(slot)].cct > 0;
    };
    m_blocks[1]->setVisible(cctChip(LedSlot::W));
    m_blocks[2]->setVisible(cctChip(LedSlot::CW));
    m_blocks[3]->setVisible(cctChip(LedSlot::WW));
    const bool adaptive = profile.params.value(QStringLiteral("patchAdaptive")).toBool(false);
    m_blocks[4]->setVisible(!adaptive && profile.hasEmitter(LedSlot::W) && profile.hasRgbEmitters());
    m_blocks[9]->setVisible(wash);
    m_blocks[13]->setVisible(settings.opticalMode != 1);
    for (int row = 14; row <= 20; ++row)
        m_blocks[size_t(row)]->setVisible(wash);
    // Feed length matters here only for fixtures that are not regulated and state a maximum.
    m_blocks[25]->setVisible(!profile.regulated && profile.maxFeedM > 0);
    m_blocks[26]->setVisible(profile.spi);
    updateLoadLabel(true);
}

void SimulationWindow::applyFixtureSelection(const LedFixtureSelection &selection, bool resetToDefaults)
{
    const LedFixtureProfile profile = LedFixtureLibrary::instance().resolve(selection);
    // Stores the selection of the resolved profile, which need not equal the one passed in.
    m_model.currentSelection = profile.selection;
    m_model.mainEngine.setProfile(profile);
    // Without a reset the controls keep their values and the modified mark stays;
    // onControlsChanged() then runs them against the new profile. With a reset, the current
    // control values still go into defaultSettings() as its second argument.
    if (resetToDefaults) {
        settingsToControls(LedSimEngine::defaultSettings(profile, controlsToSettings()));
        m_model.fixtureModified = false;
    }
    onControlsChanged();
}

void SimulationWindow::onOpenFixtureLibrary()
{
    LedLibraryDialog dialog(m_model.currentSelection, this);
    if (dialog.exec() == QDialog::Accepted) {
        applyFixtureSelection(dialog.selection(), true);
    } else if (dialog.libraryChanged()) {
        // The dialog was cancelled but the library was edited, so the current fixture is resolved
        // again. The user's control values survive this unless the entry no longer exists; then
        // the defaults of whatever it resolves to are loaded.
        const bool gone = !LedFixtureLibrary::instance().entry(m_model.currentSelection.fixture);
        applyFixtureSelection(m_model.currentSelection, gone);
    }
}

void SimulationWindow::onResetFixture()
{
    applyFixtureSelection(m_model.currentSelection, true);
}

void SimulationWindow::onSaveCustomFixture()
{
    const LedSimEngine &engine = m_model.mainEngine;
    ilo::DialogSeam::TextRequest request;
    request.parent = this;
    request.title = tr("Save Custom Fixture");
    request.label = tr("Name of the fixture as used on site:");
    // The proposal is stored in English and shown in the language (no translated text is
    // stored); a name the user typed is stored as typed.
    const QString proposed = LedFixtureLibrary::customName(engine.profile().series);
    request.text = LedFixtureLibrary::trData(proposed);
    const std::optional<QString> answer = ilo::dialogs().textInput(request);
    // Cancelling, like a name of blanks only, ends the action without a message.
    if (!answer)
        return;
    QString name = answer->trimmed();
    if (name.isEmpty())
        return;
    if (name == request.text.trimmed())
        name = proposed;

    // The values come from the engine, so the entry records the settings the simulation is using.
    const LedSimSettings &s = engine.settings();
    QJsonObject params;
    params.insert(QStringLiteral("shape"), s.linear ? QStringLiteral("linear") : QStringLiteral("dot"));
    params.insert(QStringLiteral("opticalMode"), opticalModeKey(s.opticalMode));
    params.insert(QStringLiteral("washSmooth"), s.washSmooth);
    params.insert(QStringLiteral("diffuser"), s.diffuser);
    params.insert(QStringLiteral("diffuserTransmittance"), s.diffuserTransmittance);
    params.insert(QStringLiteral("ledsPerPixel"), s.ledsPerPixel);
    // Left out when not positive, so that no meaningless pitch is stored; the colour temperatures
    // below follow the same rule.
    if (s.pixelPitchMm > 0)
        params.insert(QStringLiteral("pixelPitchMm"), s.pixelPitchMm);
    params.insert(QStringLiteral("luminanceNits"), s.luminanceNits);
    // The nits and lumens are written as the settings hold them, so both scales are 1 and leave
    // these numbers unchanged.
    params.insert(QStringLiteral("luminanceScale"), 1);
    params.insert(QStringLiteral("fluxLm"), s.fluxLm);
    params.insert(QStringLiteral("fluxScale"), 1);
    params.insert(QStringLiteral("beamDeg"), QJsonArray{s.beamH, s.beamV});
    // The field angle is stored in place of the edge softness: a softness of 1.5 with a beam of 30
    // x 20 degrees gives a field of 45 x 30 degrees.
    params.insert(QStringLiteral("fieldDeg"), QJsonArray{s.edgeSoftness * s.beamH, s.edgeSoftness * s.beamV});
    params.insert(QStringLiteral("setbackMm"), s.setbackMm);
    params.insert(QStringLiteral("aimTiltDeg"), s.aimTiltDeg);
    QJsonObject emitters;
    if (s.wCct > 0)
        emitters.insert(QStringLiteral("W"), QJsonObject{{QStringLiteral("cct"), s.wCct}});
    if (s.cwCct > 0)
        emitters.insert(QStringLiteral("CW"), QJsonObject{{QStringLiteral("cct"), s.cwCct}});
    if (s.wwCct > 0)
        emitters.insert(QStringLiteral("WW"), QJsonObject{{QStringLiteral("cct"), s.wwCct}});
    if (!emitters.isEmpty())
        params.insert(QStringLiteral("emitters"), emitters);
    params.insert(QStringLiteral("internalWhite"), s.internalWhite);
    params.insert(QStringLiteral("gamma"), s.gamma);
    params.insert(QStringLiteral("bitDepth"), s.bitDepth);
    params.insert(QStringLiteral("binningErrorPct"), s.binningPct);

    LedFixtureEntry entry;
    entry.brand = QLatin1String(LedFixtureLibrary::kCustomBrand);
    entry.series = name;
    entry.description = tr("Based on %1").arg(engine.profile().displayName());
    entry.base = m_model.currentSelection;
    entry.params = params;
    QString newId;
    QString error;
    // On failure the user sees the reason, and the current fixture and controls stay as they were.
    if (!LedFixtureLibrary::instance().saveUserEntry(entry, &newId, &error)) {
        ilo::DialogSeam::Message message;
        message.parent = this;
        message.icon = ilo::DialogSeam::Icon::Warning;
        message.title = tr("Save Custom Fixture");
        message.text = tr("Could not save the fixture:\n%1").arg(error);
        ilo::dialogs().message(message);
        return;
    }
    // Switches to the new entry by its id alone and loads its defaults, which also clears the
    // modified mark.
    LedFixtureSelection selection;
    selection.fixture = newId;
    applyFixtureSelection(selection, true);
}

// ---- state -------------------------------------------------------------------------------------

QJsonObject SimulationWindow::fixtureStateJson() const
{
    return m_model.stateJson(refreshLimitCheck && refreshLimitCheck->isChecked());
}

// Restores in a fixed order: the model reads the document, the controls take the loaded settings,
// and onControlsChanged() then applies them.
void SimulationWindow::loadFixtureState()
{
    const QJsonObject document = m_store->load();
    const SimClusterModel::LoadedState loaded = m_model.loadState(document, controlsToSettings());
    settingsToControls(loaded.settings);
    if (refreshLimitCheck) {
        // Keeps setting the check box from being handled as a click by the user.
        const QSignalBlocker block(refreshLimitCheck);
        refreshLimitCheck->setChecked(loaded.refreshLimit);
    }
    // Makes onGroupSelectorChanged() return early if the selector changes during this call.
    restoringState = true;
    onControlsChanged();
    restoringState = false;
    // Must come last: a save scheduled while the controls were restored would only write back what
    // has just been read.
    m_store->cancelPendingSave();
}

// Called from several feed setters, as the restore has to happen whichever of them delivers data
// first after a patch change.
void SimulationWindow::loadFixtureStateIfNeeded()
{
    if (m_store->patchChanged())
        loadFixtureState();
}
