// Playlist files (".hpn"): the writer and reader of the document, and the project operations
// around them (New, Open, Save, Save As, the recent playlists file). Files are written through
// the staged writer; a failed write is reported and the editor never treats it as saved. A read changes
// the editor only once the whole document has been parsed and its blocks read.

#include "playlistwindow.h"

#include "core/util/projectpaths.h"

#include "previewsceneitem.h"
#include "sidepanels.h"
#include "timelineblockitem.h"
#include "timelineheader.h"
#include "timelineruler.h"
#include "timelineview.h"
#include "ui_playlistwindow.h"

#include "core/util/safefilename.h"
#include "engine/audio/audioplaybackengine.h"
#include "live/animationblockitem.h"
#include "live/groupsceneitem.h"
#include "platform/safewrite.h"
#include "platform/sharedfileupdate.h"
#include "platform/filemessages.h"
#include "platform/dialogseam.h"
#include "playlist/blocksettingsreader.h"
#include "playlist/blocksettingswriter.h"
#include "playlist/timelineediting.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>

#include <algorithm>
#include "platform/ilolog.h"
#include <cmath>

namespace {

// The macro only marks the text for translation. It is translated where the dialogs use it,
// through tr(), and the context named here must stay PlaylistWindow for that lookup to work.
const char *const hpnFilter =
    QT_TRANSLATE_NOOP("PlaylistWindow", "Halvora Playlist (*.hpn)");

// One fixed spelling, with braces and in lower case. The text goes into the file and into
// timelineDigest(), where a different spelling of the same id would look like a change.
QString uuidText(const QUuid &id) { return id.toString(QUuid::WithBraces).toLower(); }

// Alpha is written first and is always present: opaque red becomes "#ffff0000".
QString colorText(const QColor &color) { return color.name(QColor::HexArgb).toLower(); }

bool writeWhole(const QString &path, const QByteArray &bytes, QString *reason = nullptr)
{
    return ilo::writeFileSafely(path, bytes, reason);
}

// Returns the button that was pressed. Callers that offer Cancel also treat NoButton as a cancel.
ilo::DialogSeam::Button ask(QWidget *parent, ilo::DialogSeam::Icon icon, const QString &title,
                            const QString &text,
                            ilo::DialogSeam::Buttons buttons = ilo::DialogSeam::Ok)
{
    ilo::DialogSeam::Message message;
    message.parent = parent;
    message.icon = icon;
    message.title = title;
    message.text = text;
    message.buttons = buttons;
    return ilo::dialogs().message(message);
}

QString recentPlaylistsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/IloV2/recentHPNProj.json");
}

} // namespace

// ---- block parts ----

QJsonObject PlaylistWindow::serializeFilterParams(const Core::FilterParams &p)
{
    // The keys have to match those in deserializeFilterParams(). The object is also part of
    // timelineDigest(), so a changed filter value makes the timeline count as unsaved.
    return QJsonObject{{QStringLiteral("blue_channel"), p.blue_channel},
                       {QStringLiteral("brightness"), p.brightness},
                       {QStringLiteral("contrast"), p.contrast},
                       {QStringLiteral("gamma"), p.gamma},
                       {QStringLiteral("green_channel"), p.green_channel},
                       {QStringLiteral("red_channel"), p.red_channel}};
}

Core::FilterParams PlaylistWindow::deserializeFilterParams(const QJsonObject &o)
{
    // An empty object, as from a block without filters, gives the type's own defaults. Once one
    // key is present, each absent key reads as 0 instead.
    if (o.isEmpty())
        return Core::FilterParams();
    Core::FilterParams p;
    p.blue_channel = o.value(QStringLiteral("blue_channel")).toInt(0);
    p.brightness = o.value(QStringLiteral("brightness")).toInt(0);
    p.contrast = o.value(QStringLiteral("contrast")).toDouble(0.0);
    p.gamma = o.value(QStringLiteral("gamma")).toDouble(0.0);
    p.green_channel = o.value(QStringLiteral("green_channel")).toInt(0);
    p.red_channel = o.value(QStringLiteral("red_channel")).toInt(0);
    return p;
}

QJsonObject PlaylistWindow::serializeFrameEditParams(const FrameEditParams &p)
{
    QJsonObject o = p.toJson();
    // Inserted after toJson(), so this spelling of the colour, with its alpha, replaces any value
    // already under that key.
    o.insert(QStringLiteral("customColor"), colorText(p.customColor));
    return o;
}

FrameEditParams PlaylistWindow::deserializeFrameEditParams(const QJsonObject &o)
{
    if (o.isEmpty())
        return FrameEditParams();
    // Each key on its own; a missing one reads as 0 (the colour as invalid).
    FrameEditParams zero;
    zero.zoom = 0.0;
    zero.repX_val = 0;
    zero.repY_val = 0;
    zero.customColor = QColor();
    zero.neonIntensity = 0.0;
    return FrameEditParams::fromJson(o, zero);
}

QJsonObject PlaylistWindow::serializeWhiteChannelParams(const Core::WhiteChannelParams &p)
{
    return Core::serializeWhiteChannelParams(p);
}

Core::WhiteChannelParams PlaylistWindow::deserializeWhiteChannelParams(const QJsonObject &o)
{
    return Core::deserializeWhiteChannelParams(o);
}

// Writes one block for the file and for timelineDigest(), so whatever is added here takes part in
// the test for unsaved changes too. Keys must be read back under the same names in
// deserializeAnimationBlock().
QJsonObject PlaylistWindow::serializeAnimationBlock(const AnimationBlockParams &b) const
{
    QJsonObject o;
    o.insert(QStringLiteral("blockId"), uuidText(b.blockId));
    o.insert(QStringLiteral("presetId"), uuidText(b.presetId));
    // The group is stored by name, since its index holds only for the current group list. An index
    // outside that list, such as the -1 of audio, is written as an empty name.
    o.insert(QStringLiteral("groupName"),
             core && b.groupIndex >= 0 && b.groupIndex < core->groups.size()
                 ? core->groups.at(b.groupIndex).name
                 : QString());
    o.insert(QStringLiteral("layerIndex"), b.layerIndex);
    o.insert(QStringLiteral("time"),
             QJsonObject{{QStringLiteral("durationSec"), b.duration.toSeconds()},
                         {QStringLiteral("startSec"), b.startTime.toSeconds()},
                         {QStringLiteral("trimStartSec"), b.trimStartSec}});
    o.insert(QStringLiteral("executionParams"),
             QJsonObject{{QStringLiteral("baseColor"), colorText(b.baseColor)},
                         {QStringLiteral("name"), b.name},
                         {QStringLiteral("specificSettings"),
                          core ? ilo::blockSettingsJson(b, core->presetLibrary) : QJsonObject()}});
    o.insert(QStringLiteral("filters"), serializeFilterParams(b.filterParams));
    o.insert(QStringLiteral("frameEdits"), serializeFrameEditParams(b.frameEditParams));
    o.insert(QStringLiteral("whiteChannels"), serializeWhiteChannelParams(b.whiteChannelParams));
    // A duration is written only together with its effect. Without an effect the duration is not
    // kept, and reading the block back gives 1.0 s.
    QJsonObject effects;
    if (!b.inEffect.isEmpty()) {
        effects.insert(QStringLiteral("in"), b.inEffect);
        effects.insert(QStringLiteral("inDurationSec"), b.inDurationSec);
    }
    if (!b.outEffect.isEmpty()) {
        effects.insert(QStringLiteral("out"), b.outEffect);
        effects.insert(QStringLiteral("outDurationSec"), b.outDurationSec);
    }
    if (!b.transitionEffect.isEmpty()) {
        effects.insert(QStringLiteral("transition"), b.transitionEffect);
        effects.insert(QStringLiteral("transitionDurationSec"), b.transitionDurationSec);
    }
    if (!effects.isEmpty())
        o.insert(QStringLiteral("effects"), effects);
    // A disabled transform is left out, so its rectangle is not stored; the reader then keeps the
    // block's default.
    if (b.layerTransform.enabled)
        o.insert(QStringLiteral("layerTransform"), PlaylistLayer::toJson(b.layerTransform));
    return o;
}

// Reads one block and always returns it. Problems are left in blockReadProblem and
// blockReadRefused, which the caller resets before the first block and tests after the last.
// Presets that come with a block are gathered in collectedPresets when it is set.
PlaylistWindow::AnimationBlockParams PlaylistWindow::deserializeAnimationBlock(const QJsonObject &o)
{
    AnimationBlockParams b;
    // Without the key the block keeps the id it was constructed with. Text that is no valid id
    // gives a null one.
    if (o.contains(QStringLiteral("blockId")))
        b.blockId = QUuid::fromString(o.value(QStringLiteral("blockId")).toString());
    b.presetId = QUuid::fromString(o.value(QStringLiteral("presetId")).toString());
    const QString groupName = o.value(QStringLiteral("groupName")).toString();
    // The first group with the stored name is taken, so of two groups with the same name the
    // earlier one wins. An unknown name leaves -1.
    b.groupIndex = -1;
    if (core)
        for (int i = 0; i < core->groups.size(); ++i)
            if (core->groups.at(i).name == groupName) {
                b.groupIndex = i;
                break;
            }
    // A layer outside the editor's range would have it make a track for every layer up to it.
    const QJsonValue layer = o.value(QStringLiteral("layerIndex"));
    b.layerIndex = 0;
    // An absent layer, or one that is not a number, becomes 0 without a message. A number has to
    // be whole and in range: -1, 2.5 and kMaxLayers itself are refused. The range is tested on the
    // double, before the cast, because a huge value would not fit an int.
    if (layer.isDouble()) {
        const double n = layer.toDouble();
        if (n >= 0 && n < ilo::TimelineEditing::kMaxLayers && n == std::floor(n))
            b.layerIndex = int(n);
        else if (blockReadProblem.isEmpty())
            blockReadProblem = tr("A block is on layer %1, but a playlist has layers 0 to %2.")
                                   .arg(QString::number(n, 'g', 12))
                                   .arg(ilo::TimelineEditing::kMaxLayers - 1);
    }
    const QJsonObject time = o.value(QStringLiteral("time")).toObject();
    b.startTime = ilo::TimeCode::fromSeconds(time.value(QStringLiteral("startSec")).toDouble(0.0));
    b.duration = ilo::TimeCode::fromSeconds(time.value(QStringLiteral("durationSec")).toDouble(0.0));
    b.trimStartSec = time.value(QStringLiteral("trimStartSec")).toDouble(0.0);
    const QJsonObject exec = o.value(QStringLiteral("executionParams")).toObject();
    b.name = exec.value(QStringLiteral("name")).toString();
    // Names can carry this font markup in the file; it is taken off so that the block holds plain
    // text.
    b.name.remove(QStringLiteral("<font color='white'>"));
    b.name.remove(QStringLiteral("</font>"));
    b.baseColor = QColor::fromString(exec.value(QStringLiteral("baseColor")).toString());
    // Settings are read only for a block with a preset id. A refusal is noted and reading goes on;
    // the caller then drops the whole result.
    if (core && !b.presetId.isNull()) {
        const QJsonObject specific = exec.value(QStringLiteral("specificSettings")).toObject();
        if (!ilo::readBlockSettings(specific, b, core->presetLibrary, renderPauseHook,
                                    collectedPresets))
            blockReadRefused = true;
        b.ownSettings = specific;
    }
    b.filterParams = deserializeFilterParams(o.value(QStringLiteral("filters")).toObject());
    b.frameEditParams =
        deserializeFrameEditParams(o.value(QStringLiteral("frameEdits")).toObject());
    b.whiteChannelParams =
        deserializeWhiteChannelParams(o.value(QStringLiteral("whiteChannels")).toObject());
    const QJsonObject effects = o.value(QStringLiteral("effects")).toObject();
    b.inEffect = effects.value(QStringLiteral("in")).toString();
    // The 1.0 s fallbacks belong to the writer's habit of leaving out the duration of an effect
    // that is not set.
    b.inDurationSec = effects.value(QStringLiteral("inDurationSec")).toDouble(1.0);
    b.outEffect = effects.value(QStringLiteral("out")).toString();
    b.outDurationSec = effects.value(QStringLiteral("outDurationSec")).toDouble(1.0);
    b.transitionEffect = effects.value(QStringLiteral("transition")).toString();
    b.transitionDurationSec = effects.value(QStringLiteral("transitionDurationSec")).toDouble(1.0);
    const QJsonValue transform = o.value(QStringLiteral("layerTransform"));
    if (transform.isObject())
        b.layerTransform = PlaylistLayer::fromJson(transform.toObject());
    // Audio plays for no group; an empty group name must not pull it into a group that happens
    // to have an empty name.
    const ilo::AnimationPreset *preset = findPreset(b.presetId);
    // Presets read from this file are not in the library yet, so the gathered ones are searched as
    // well. Otherwise an audio block that brings its own preset would not be recognised as audio
    // below.
    if (!preset && collectedPresets) {
        const auto collected = collectedPresets->find(b.presetId);
        if (collected != collectedPresets->end())
            preset = collected->second.get();
    }
    // This comes after the group name was resolved and overrides it, even when the file names an
    // existing group.
    if (preset && (preset->type == ilo::AudioPreset::kType || preset->isAudioSource))
        b.groupIndex = -1;
    return b;
}

// ---- the document ----

QByteArray PlaylistWindow::playlistDocument(const QString &path)
{
    QJsonObject root;
    root.insert(QStringLiteral("version"), QStringLiteral("1.0"));
    // The media paths stay absolute, as earlier versions read them; the folder of the project
    // the playlist belongs to tells a reader which of them are that project's own files.
    root = ilo::projectpaths::withSavedInFolder(
        root, ilo::projectpaths::playlistProjectFolder(
                  path, projectIsOpen() ? *projectDirectory : QString()));
    // The length in whole milliseconds, cut off and not rounded: 12.5 s is written as 12500.
    root.insert(QStringLiteral("meta"),
                QJsonObject{{QStringLiteral("totalDurationMs"),
                             qint64(getLastBlockEndTime() * 1000.0)}});
    root.insert(QStringLiteral("isFitMode"), fitMode);
    root.insert(QStringLiteral("selectedGroupName"), shownGroupName());
    QJsonArray groups;
    if (core)
        for (const Core::Group &group : core->groups) {
            QJsonObject g{{QStringLiteral("groupName"), group.name}};
            // A group without a layout item is written with its name alone, and its position is
            // then left untouched on reading.
            if (GroupSceneItem *item = layoutItemOf(group)) {
                QJsonObject gsi{{QStringLiteral("absX"), item->pos().x()},
                                {QStringLiteral("absY"), item->pos().y()},
                                {QStringLiteral("absW"), item->getGeometry().width()},
                                {QStringLiteral("absH"), item->getGeometry().height()},
                                {QStringLiteral("rotation"), item->rotation()}};
                const QRectF norm = previewGsiNormForSave(group);
                // A normalised frame with no width or height is left out of the file.
                if (norm.width() > 0 && norm.height() > 0)
                    gsi.insert(QStringLiteral("frameNorm"),
                               QJsonObject{{QStringLiteral("x"), norm.x()},
                                           {QStringLiteral("y"), norm.y()},
                                           {QStringLiteral("w"), norm.width()},
                                           {QStringLiteral("h"), norm.height()}});
                g.insert(QStringLiteral("previewGSI"), gsi);
            }
            groups.append(g);
        }
    root.insert(QStringLiteral("groups"), groups);
    QJsonArray blocks;
    // Blocks are written in list order, the same order timelineDigest() uses.
    for (const AnimationBlockParams &b : std::as_const(playlistSettings.blocks))
        blocks.append(serializeAnimationBlock(b));
    root.insert(QStringLiteral("blocks"), blocks);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool PlaylistWindow::saveHpnPlaylist(const QString &path, QString *reason)
{
    // Only writes. The current path, the digest and the recent list change in rememberSavedPath(),
    // which callers run after a successful write.
    return writeWhole(path, playlistDocument(path), reason);
}

// Works in two halves. The first reads the file, the blocks and their presets into local variables
// and may return false; the second changes the editor and has no failure return. New checks that
// can refuse a file belong in the first half.
bool PlaylistWindow::loadHpnPlaylist(const QString &path)
{
    // The one check of a playlist file the scheduled show makes too (playlist/playlistcheck.h).
    const ilo::playlistcheck::PlaylistRead read = ilo::playlistcheck::readPlaylist(path);
    if (!read.ok()) {
        ilo::showFileProblem(this, tr("Load Error"), tr("The playlist could not be opened."),
                             path, read.problem);
        return false;
    }
    const QJsonObject root = read.root;

    // Every block is read before the editor changes, so a refused read leaves it as it was.
    // The presets the blocks bring along enter the library together, in one pause, once every
    // block was read; a refused read adds none.
    blockReadRefused = false;
    blockReadProblem.clear();
    QList<AnimationBlockParams> blocks;
    ilo::PresetLibrary newPresets;
    // The member points at a local variable. It is set back to null right after the loop, before
    // any return, because it would dangle once this method ends.
    collectedPresets = &newPresets;
    // A playlist moved or copied with its project names that project's own media.
    const ilo::projectpaths::DocumentPlace place = ilo::projectpaths::playlistPlace(
        path, root, projectIsOpen() ? *projectDirectory : QString(),
        core ? core->projectSavedInFolder : QString());
    for (const QJsonValue &value : root.value(QStringLiteral("blocks")).toArray()) {
        AnimationBlockParams block =
            deserializeAnimationBlock(ilo::projectpaths::withMediaResolved(value.toObject(), place));
        // A block without a valid preset id has nothing to show and is dropped without a message.
        if (!block.presetId.isNull())
            blocks.append(block);
    }
    collectedPresets = nullptr;
    // Tested before the presets are stored, so a file with a bad layer adds nothing to the
    // library.
    if (!blockReadProblem.isEmpty()) {
        qWarning().noquote() << "playlist not opened:" << path << blockReadProblem;
        ask(this, ilo::DialogSeam::Icon::Critical, tr("Load Error"),
            tr("The playlist could not be opened:\n%1").arg(blockReadProblem));
        return false;
    }
    // Runs only when each block was read without refusal. A failure to store shares the flag, and
    // so the message, with a refused block.
    if (!blockReadRefused && core
        && !ilo::storeNewPresets(newPresets, core->presetLibrary, renderPauseHook))
        blockReadRefused = true;
    if (blockReadRefused) {
        ask(this, ilo::DialogSeam::Icon::Critical, tr("Load Error"),
             tr("The playlist's sources could not be added while the output was busy. Please "
                "try again."));
        return false;
    }

    // The fit toggle and the group change run directly: no events are processed while the
    // editor is half read.
    const QJsonValue fit = root.value(QStringLiteral("isFitMode"));
    // The handler flips the mode, so it is called only when the file's value differs from the
    // current one. A value that is absent or not a boolean keeps the mode.
    if (fit.isBool() && fit.toBool() != fitMode)
        on_btn_fitToWindow_clicked();

    // The old blocks go before the group is changed, so whatever reacts to the change finds an
    // empty timeline. The audio engines belonged to those blocks and are made again by the redraw
    // in finalizeHpnLoading().
    playlistSettings.blocks.clear();
    selectedBlockId = QUuid();
    audioEngines.clear();

    // The present choice stays when the file names no group or one that is not in the list.
    int comboIndex = ui->cbox_Groups->currentIndex();
    const QJsonValue selected = root.value(QStringLiteral("selectedGroupName"));
    if (selected.isString()) {
        const int found = groupFilterIndex(selected.toString());
        if (found >= 0) {
            comboIndex = found;
            if (found != ui->cbox_Groups->currentIndex())
                ui->cbox_Groups->setCurrentIndex(found);
        }
    }

    const QJsonArray groups = root.value(QStringLiteral("groups")).toArray();
    if (core)
        for (const QJsonValue &value : groups) {
            const QJsonObject g = value.toObject();
            const QString name = g.value(QStringLiteral("groupName")).toString();
            // Layouts are matched by group name, and the first match ends the search. A name in
            // the file that no current group has is ignored; groups are not created here.
            for (const Core::Group &group : core->groups) {
                if (group.name != name)
                    continue;
                if (g.contains(QStringLiteral("previewGSI"))) {
                    const QJsonObject p = g.value(QStringLiteral("previewGSI")).toObject();
                    if (GroupSceneItem *item = layoutItemOf(group)) {
                        // Position and size are separate: absX and absY place the item, while its
                        // own rectangle begins at 0, 0.
                        item->setPos(p.value(QStringLiteral("absX")).toDouble(0.0),
                                     p.value(QStringLiteral("absY")).toDouble(0.0));
                        item->setGeometry(QRectF(0, 0, p.value(QStringLiteral("absW")).toDouble(0.0),
                                                 p.value(QStringLiteral("absH")).toDouble(0.0)));
                        item->setRotation(p.value(QStringLiteral("rotation")).toDouble(0.0));
                    }
                }
                break;
            }
        }

    // The blocks have to be in place before finalizeHpnLoading() builds tracks and items from
    // them. The digest comes last and is taken from the editor, not from the file, so a block that
    // was dropped or a value that was defaulted does not make the playlist look changed straight
    // after opening.
    playlistSettings.blocks = blocks;
    finalizeHpnLoading(comboIndex);
    loadPreviewGsiNorms(groups);
    m_savedTimeline = timelineDigest();
    qCDebug(lcPlaylist).noquote() << "Playlist loaded:" << path;
    return true;
}

void PlaylistWindow::finalizeHpnLoading(int groupComboIndex)
{
    silentSyncAnimationsToPanel();
    // Starting at -1 gives an empty playlist no tracks. Blocks on layers 0 and 3 give four, as the
    // unused layers between them need tracks too.
    int topLayer = -1;
    for (const AnimationBlockParams &b : std::as_const(playlistSettings.blocks))
        topLayer = std::max(topLayer, b.layerIndex);
    timelineHeader->clearTracks();
    for (int i = 0; i <= topLayer; ++i)
        timelineHeader->addTrack(layerName(i + 1));
    // The tracks exist by now, so the scene's height is worked out before the items are placed.
    updateTimelineSceneHeight();
    // The timeline items (and the audio blocks' engines and waveforms) are made from the list.
    redrawTimelineItems();
    // Signals stay blocked until the method returns, so setting the index does not start another
    // group change on top of the one already made.
    const QSignalBlocker block(ui->cbox_Groups);
    ui->cbox_Groups->setCurrentIndex(groupComboIndex);
    if (timelineRuler)
        renderActiveBlocksAtTime(timelineRuler->getCursorPos());
}

// Adds a tile for each library preset that has none yet. Existing tiles are left alone, so it can
// be called repeatedly; empty entries and root presets get no tile.
void PlaylistWindow::silentSyncAnimationsToPanel()
{
    if (!core || !sourcePanelContainer)
        return;
    bool added = false;
    for (const auto &[id, preset] : core->presetLibrary) {
        if (!preset || preset->isRoot)
            continue;
        const QUuid &presetId = id; // a lambda may not capture a structured binding in C++17
        const bool known = std::any_of(sourceTiles.cbegin(), sourceTiles.cend(),
                                       [&presetId](AnimationBlockItem *tile) {
                                           return tile && tile->getPresetId() == presetId;
                                       });
        if (known)
            continue;
        // The panel's one tile path: placeholder now, the shared service's thumbnail later.
        addSourceTile(preset.get(), placeholderIconFor(preset.get()), true);
        // A thumbnail is requested only when the preset's icon file does not exist on disk.
        const QString icon = Core::presetIconPath(preset.get());
        if (icon.isEmpty() || !QFileInfo::exists(icon))
            requestSourceThumbnail(id);
        added = true;
    }
    // The grid is laid out once after the loop, and only when it gained a tile.
    if (added)
        refreshAnimationGrid();
}

// ---- project operations ----

void PlaylistWindow::placeRecentPlaylists(QListWidget *list)
{
    if (!list)
        return;
    // The window becomes the list's parent and so its owner. Changing the parent hides a widget in
    // Qt, which is why show() follows below.
    list->setParent(this);
    list->setObjectName(QStringLiteral("list_Playlists"));
    list->setStyleSheet(QStringLiteral(
        "QListWidget { background: transparent; border: 2px solid rgba(160,160,160,160); "
        "border-radius: 5px; }\nQListWidget::item { border: 1px solid rgba(240,130,32,80); "
        "border-radius: 2px; padding: 2px 5px; font-family: \"Arial Rounded MT\"; font-size: "
        "10px; color: white; }\nQListWidget::item:selected { background-color: "
        "rgba(240,130,32,200); }\nQListWidget::item:hover { background-color: "
        "rgba(240,130,32,30); }"));
    // The list sits 40 pixels below the menu bar: with a bar 22 pixels high its top is at 62.
    // Without a bar the offset is just 40.
    const int h = menuBar() ? menuBar()->sizeHint().height() : 0;
    list->setGeometry(10, 40 + h, 211, 231);
    // The unscaled geometry is recorded before recalculateLayout() runs, so that the list is
    // already among the base geometries then.
    baseGeometries.insert(list, list->geometry());
    list->show();
    recalculateLayout();
}

bool PlaylistWindow::projectIsOpen() const
{
    // The directory is a pointer that may be null, and its text may be empty or "NaN"; each of
    // these means that no project is open. Callers use *projectDirectory only after this test.
    return projectDirectory && !projectDirectory->isEmpty()
           && *projectDirectory != QLatin1String("NaN");
}

// Shows the reason for a failure itself, so callers simply stop on false and add no second
// message.
bool PlaylistWindow::writePlaylistReporting(const QString &path)
{
    QString reason;
    if (saveHpnPlaylist(path, &reason))
        return true;
    ilo::showFileProblem(this, tr("Save Error"), tr("The playlist could not be saved."), path,
                         reason);
    return false;
}

// For a path that was just written or loaded. The digest makes the present timeline count as
// saved. The recent list is written before the signal, so a receiver that reads the file finds the
// new entry.
void PlaylistWindow::rememberSavedPath(const QString &path)
{
    currentPlaylistPath = path;
    m_savedTimeline = timelineDigest();
    updateRecentProjects(path);
    emit recentPlaylistsChanged();
}

// Saves to the known path, else into the open project's Playlists folder under a name the user
// types, else wherever the dialog says. True means the file was written; a cancel, a refused name
// and a failed write all give false, and callers about to replace the timeline stop on it.
bool PlaylistWindow::saveCurrentProject()
{
    if (!currentPlaylistPath.isEmpty()) {
        if (!writePlaylistReporting(currentPlaylistPath))
            return false;
        rememberSavedPath(currentPlaylistPath);
        return true;
    }
    if (projectIsOpen()) {
        const QString folder = *projectDirectory + QStringLiteral("/Playlists");
        // A project folder that went away is not made again: the save then says so.
        if (QFileInfo(*projectDirectory).isDir())
            QDir(*projectDirectory).mkpath(QStringLiteral("Playlists"));
        //: The playlist name proposed when a project's playlist is saved for the first time: a
        //: single word, no spaces or special characters.
        const QString proposed = tr("NewPlaylist");
        const std::optional<QString> answer = ilo::dialogs().textInput(
            {this, tr("Save Playlist"), tr("Playlist Name:"), proposed});
        // No answer is a cancelled dialog. A name of spaces only is treated the same way, without
        // a message.
        if (!answer)
            return false;
        QString name = answer->trimmed();
        if (name.isEmpty())
            return false;
        // The suffix is compared without case: "Show.HPN" stays as typed, while "show.v2" becomes
        // "show.v2.hpn".
        if (!name.endsWith(QLatin1String(".hpn"), Qt::CaseInsensitive))
            name += QStringLiteral(".hpn");
        const QString path = ilo::safePathInFolder(folder, name);
        // A name is accepted only if the file name helper returns it unchanged. It is refused and
        // not silently altered, so the file gets exactly the name the user typed, plus the suffix.
        if (path.isEmpty() || ilo::safeBareFileName(name) != name) {
            ask(this, ilo::DialogSeam::Icon::Warning, tr("Save Playlist"),
                 tr("\"%1\" cannot be used as a playlist name. Please type a name without "
                    "folders or special characters.")
                     .arg(answer->trimmed()));
            return false;
        }
        if (QFileInfo::exists(path)
            && !ilo::askYesNo(tr("Save Playlist"),
                              tr("A playlist named \"%1\" already exists. Replace it?")
                                  .arg(QFileInfo(path).fileName()),
                              this))
            return false;
        if (!writePlaylistReporting(path))
            return false;
        // Reached only after a successful write, so a failed first save leaves the playlist
        // without a path.
        rememberSavedPath(path);
        return true;
    }
    const QString path = askPlaylistSavePath();
    if (path.isEmpty() || !writePlaylistReporting(path))
        return false;
    rememberSavedPath(path);
    return true;
}

// An empty result means that nothing is to be saved, whether the dialog was cancelled or the
// replacement declined.
QString PlaylistWindow::askPlaylistSavePath()
{
    const QString chosen =
        ilo::dialogs().saveFileName({this, tr("Save Playlist As"), QString(), tr(hpnFilter)});
    // The dialog keeps a name typed without the suffix as it is. The dialogs that open
    // playlists (the editor's Open, a schedule's playlist choice) list only ".hpn" files, so
    // the playlist gets the suffix; a file of that name the dialog did not ask about is
    // replaced only after the question.
    if (chosen.isEmpty() || chosen.endsWith(QLatin1String(".hpn"), Qt::CaseInsensitive))
        return chosen;
    // The dialog asked about the name as typed. For "show" the file written is "show.hpn", which
    // may exist even though "show" does not.
    const QString path = chosen + QStringLiteral(".hpn");
    if (QFileInfo::exists(path)
        && !ilo::askYesNo(tr("Save Playlist"),
                          tr("A playlist named \"%1\" already exists. Replace it?")
                              .arg(QFileInfo(path).fileName()),
                          this))
        return QString();
    return path;
}

void PlaylistWindow::on_btn_Save_clicked() { saveCurrentProject(); }

// Follows the open playlist when its file has moved. The keys of movedFiles have to be absolute,
// cleaned paths, since the current path is put into that form for the lookup. A file that is not
// in the map keeps its path, and then nothing else is done.
void PlaylistWindow::playlistsMoved(const QHash<QString, QString> &movedFiles, bool wasSaved)
{
    const QString moved = movedFiles.value(
        QDir::cleanPath(QFileInfo(currentPlaylistPath).absoluteFilePath()), currentPlaylistPath);
    if (currentPlaylistPath.isEmpty() || moved == currentPlaylistPath)
        return;
    currentPlaylistPath = moved;
    // The digest is renewed only for a timeline that was saved before the move. Renewing it for a
    // changed one would make those changes count as saved.
    if (wasSaved)
        m_savedTimeline = timelineDigest();
    updateRecentProjects(moved);
    emit recentPlaylistsChanged();
}

void PlaylistWindow::on_btn_SaveAs_clicked()
{
    const QString path = askPlaylistSavePath();
    // The current path changes only after the new file is written; until then Save still goes to
    // the old one.
    if (path.isEmpty() || !writePlaylistReporting(path))
        return;
    rememberSavedPath(path);
}

// Copies into each block of the preset the settings it has now, taken from the library as it
// stands at the time of the call.
void PlaylistWindow::keepBlockSettingsOfPreset(const QUuid &presetId)
{
    if (!core || presetId.isNull())
        return;
    for (AnimationBlockParams &block : playlistSettings.blocks) {
        if (block.presetId != presetId)
            continue;
        const QJsonObject settings = ilo::blockSettingsJson(block, core->presetLibrary);
        // An empty result does not replace what the block already holds.
        if (!settings.isEmpty())
            block.ownSettings = settings;
    }
}

void PlaylistWindow::updateRecentProjects(const QString &path)
{
    if (path.isEmpty())
        return;
    QString reason;
    // A recent list that cannot be written is only logged; the playlist itself is saved or opened
    // all the same.
    if (!putFirstInRecentPlaylists(recentPlaylistsFile(), path, &reason))
        qWarning().noquote() << "recent playlists not written:" << recentPlaylistsFile() << reason;
}

bool PlaylistWindow::putFirstInRecentPlaylists(const QString &file, const QString &path,
                                               QString *reason)
{
    // Read, changed and written under the list's lock: another running copy's entry is kept.
    return ilo::updateSharedFile(file, [&](const QByteArray &current) {
        QJsonArray entries;
        const QJsonDocument doc = QJsonDocument::fromJson(current);
        // Content that is no JSON array counts as an empty list, so the result then holds just the
        // new entry.
        if (doc.isArray())
            entries = doc.array();
        const QString name = QFileInfo(path).baseName();
        const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
        // The entry of this path goes first, so that it stays ahead of entries of the same
        // second.
        QList<QJsonObject> list;
        bool matched = false;
        for (const QJsonValue &value : std::as_const(entries)) {
            QJsonObject o = value.toObject();
            if (o.value(QStringLiteral("path")).toString() == path) {
                // The existing object is updated, not replaced, which keeps any other keys it has.
                o.insert(QStringLiteral("lastModified"), now);
                o.insert(QStringLiteral("name"), name);
                matched = true;
                list.prepend(o);
            } else {
                list.append(o);
            }
        }
        if (!matched)
            list.prepend(QJsonObject{{QStringLiteral("lastModified"), now},
                                     {QStringLiteral("name"), name},
                                     {QStringLiteral("path"), path}});
        const auto timeOf = [](const QJsonObject &o) {
            return QDateTime::fromString(o.value(QStringLiteral("lastModified")).toString(),
                                         Qt::ISODate);
        };
        std::stable_sort(list.begin(), list.end(),
                         [&](const QJsonObject &a, const QJsonObject &b) {
                             const QDateTime ta = timeOf(a);
                             const QDateTime tb = timeOf(b);
                             // Newest first, with entries without a readable time at the end. Two
                             // such entries compare as equal, as the sort needs, and the stable
                             // sort keeps their order. The stored times have whole seconds, so a
                             // tie is common, and the entry put in front stays ahead.
                             if (ta.isValid() != tb.isValid())
                                 return ta.isValid();
                             return ta.isValid() && ta > tb;
                         });
        // Cut after sorting, so the oldest and the undated entries are the ones that go.
        if (list.size() > kRecentPlaylistsLimit) {
            qWarning().noquote() << "recent playlists: keeping the newest"
                                 << kRecentPlaylistsLimit << "of" << list.size()
                                 << "entries in" << file;
            list.resize(kRecentPlaylistsLimit);
        }
        QJsonArray out;
        for (const QJsonObject &o : std::as_const(list))
            out.append(o);
        return QJsonDocument(out).toJson(QJsonDocument::Indented);
    }, reason);
}

bool PlaylistWindow::listCopiedPlaylists(const QString &file, const QHash<QString, QString> &copies,
                                         QString *reason)
{
    // Without copies, or without a list to add them to, there is nothing to do, and that counts as
    // success. The file is not created here.
    if (copies.isEmpty() || !QFileInfo::exists(file))
        return true;
    return ilo::updateSharedFile(file, [&](const QByteArray &current) {
        const QJsonDocument doc = QJsonDocument::fromJson(current);
        // Content that is no array goes back unchanged, so an unreadable list is not overwritten
        // with an empty one.
        if (!doc.isArray())
            return current;
        // Holds the paths already listed, so a copy is not entered twice, neither when it was
        // there before nor when its original appears twice.
        QSet<QString> listed;
        for (const QJsonValue &value : doc.array())
            listed.insert(value.toObject().value(QStringLiteral("path")).toString());
        // The list is newest first: each copy goes right before its original, with its time.
        QJsonArray out;
        for (const QJsonValue &value : doc.array()) {
            const QJsonObject original = value.toObject();
            const auto copy = copies.constFind(original.value(QStringLiteral("path")).toString());
            // With A and B listed and A copied to A2, the result is A2, A, B. The entry starts as
            // a copy of the original's and differs only in path and name.
            if (copy != copies.cend() && !listed.contains(*copy)) {
                QJsonObject entry = original;
                entry.insert(QStringLiteral("path"), *copy);
                entry.insert(QStringLiteral("name"), QFileInfo(*copy).baseName());
                out.append(entry);
                listed.insert(*copy);
            }
            out.append(original);
        }
        return QJsonDocument(out).toJson(QJsonDocument::Indented);
    }, reason);
}

void PlaylistWindow::on_btn_New_clicked()
{
    if (hasUnsavedTimeline()) {
        const ilo::DialogSeam::Button answer =
            ask(this, ilo::DialogSeam::Icon::Question, tr("New Playlist"),
                tr("The current playlist has changes. Do you want to save it?"),
                ilo::DialogSeam::Yes | ilo::DialogSeam::No | ilo::DialogSeam::Cancel);
        if (answer == ilo::DialogSeam::Cancel || answer == ilo::DialogSeam::NoButton)
            return;
        // A save that failed or was cancelled keeps the timeline; only a written file or a plain
        // No lets the reset go on.
        if (answer == ilo::DialogSeam::Yes && !saveCurrentProject())
            return;
    }
    resetTimelineToEmpty();
}

// Empties the editor without asking, so callers must have settled unsaved changes first. The saved
// digest is left as it is: hasUnsavedTimeline() is false for an empty block list whatever it
// holds.
void PlaylistWindow::resetTimelineToEmpty()
{
    // Playback stops first, so that no tick works on the blocks and engines being cleared.
    stopPlayback();
    // With no path, the next Save asks for a name and does not overwrite the playlist that was
    // open.
    currentPlaylistPath.clear();
    playlistSettings.blocks.clear();
    audioEngines.clear();
    selectedBlockId = QUuid();
    timelineHeader->clearTracks();
    // An empty timeline has one track, whereas loading a playlist without blocks leaves none.
    timelineHeader->addTrack(layerName(1));
    if (timelineView) {
        timelineView->horizontalScrollBar()->setValue(0);
        timelineView->verticalScrollBar()->setValue(0);
    }
    ui->zoomSlider->setValue(100);
    ui->lblAnimationName->setText(tr("Animation Name"));
    ui->cbox_currAnimationTargetGroup->setEnabled(true);
    // No group is chosen while no block is selected.
    ui->cbox_currAnimationTargetGroup->setCurrentIndex(-1);
    if (enhancementPanel)
        enhancementPanel->updateWidgets(Core::FilterParams());
    if (frameEditPanel)
        frameEditPanel->updateWidgets(FrameEditParams());
    if (whiteChannelPanel)
        whiteChannelPanel->updateWidgets(Core::WhiteChannelParams());
    if (ui->btn_Loop->isChecked()) {
        ui->btn_Loop->setChecked(false);
        // setChecked() does not emit clicked(), so the handler is called directly to switch
        // looping off as well.
        on_btn_Loop_clicked(false);
    }
    ui->cbox_AudioConnection->setChecked(false);
    // The height and the items come before the scene's rectangle, and the scrubber moves to 0
    // before that moment is rendered and shown in the label.
    updateTimelineSceneHeight();
    redrawTimelineItems();
    updateTimelineSceneRect();
    timelineRuler->setCursorPos(0.0);
    renderActiveBlocksAtTime(0.0);
    updateCurrentTimeLabel(0.0);
}

bool PlaylistWindow::confirmAndResetForNewProject(const QString &title)
{
    // On a cancel nothing has been reset. confirmResetForNewProject() asks the same question
    // without resetting, for callers that empty the timeline later themselves.
    if (!confirmResetForNewProject(title))
        return false;
    resetTimelineToEmpty();
    return true;
}

bool PlaylistWindow::confirmResetForNewProject(const QString &title)
{
    if (!hasUnsavedTimeline())
        return true;
    return askToKeepTimelineBeforeReset(title.isEmpty() ? tr("New Project") : title,
                                        tr("A new project is being created."));
}

bool PlaylistWindow::confirmResetForOpenedProject()
{
    if (!hasUnsavedTimeline())
        return true;
    return askToKeepTimelineBeforeReset(tr("Open Project"),
                                        tr("Another project is being opened."));
}

bool PlaylistWindow::askToKeepTimelineBeforeReset(const QString &title, const QString &text)
{
    ilo::DialogSeam::Message question;
    // A hidden window is not used as the dialog's parent.
    question.parent = isVisible() ? this : nullptr;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = title;
    question.text = text;
    question.informativeText = tr("A playlist timeline is open and it will be reset.\n\nDo you "
                                  "want to save the playlist first?");
    // The save runs as a callback inside the question, and its result says whether the file was
    // written.
    return ilo::askSaveDiscardCancel(question, [this] { return saveCurrentProject(); });
}

// The blocks as compact JSON, compared as a whole with m_savedTimeline. The order of the blocks
// counts, and so do group names and the settings drawn from the preset library. The group layout
// and the fit mode are not part of it, so changing those alone does not ask for a save.
QByteArray PlaylistWindow::timelineDigest() const
{
    QJsonArray blocks;
    for (const AnimationBlockParams &b : std::as_const(playlistSettings.blocks))
        blocks.append(serializeAnimationBlock(b));
    return QJsonDocument(blocks).toJson(QJsonDocument::Compact);
}

bool PlaylistWindow::hasUnsavedTimeline() const
{
    // An empty timeline never counts as unsaved, even after the last block was deleted. That test
    // comes first and spares the serialising of the blocks.
    return !playlistSettings.blocks.isEmpty() && timelineDigest() != m_savedTimeline;
}

bool PlaylistWindow::confirmCloseWithTimeline()
{
    // True lets the close go on. With nothing unsaved there is no question at all.
    if (!hasUnsavedTimeline())
        return true;
    ilo::DialogSeam::Message question;
    question.parent = isVisible() ? this : nullptr;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Unsaved Playlist");
    question.text = tr("The playlist timeline has changes that are not saved.");
    question.informativeText = tr("Do you want to save the playlist before closing?");
    return ilo::askSaveDiscardCancel(question, [this] { return saveCurrentProject(); });
}

void PlaylistWindow::openProjectFile(const QString &path)
{
    if (hasUnsavedTimeline()) {
        const ilo::DialogSeam::Button answer =
            ask(this, ilo::DialogSeam::Icon::Question, tr("Open Playlist"),
                tr("The current playlist has changes. Do you want to save it before "
                   "opening another one?"),
                ilo::DialogSeam::Yes | ilo::DialogSeam::No | ilo::DialogSeam::Cancel);
        if (answer == ilo::DialogSeam::Cancel || answer == ilo::DialogSeam::NoButton)
            return;
        // The save has to finish before loading, because loading replaces the blocks that would be
        // written.
        if (answer == ilo::DialogSeam::Yes && !saveCurrentProject())
            return;
    }
    // A failed load has already shown its message. The current path then stays with the playlist
    // that is still in the editor.
    if (!loadHpnPlaylist(path))
        return;
    rememberSavedPath(path);
}

void PlaylistWindow::on_btn_Open_clicked()
{
    const QString path =
        ilo::dialogs().openFileName({this, tr("Open Playlist"), QString(), tr(hpnFilter)});
    // A cancelled dialog gives an empty path; that, and a file that does not exist, end here
    // without a message.
    if (!path.isEmpty() && QFileInfo::exists(path))
        openProjectFile(path);
}
