// The source panel: the command tiles, the tiles of the sources the operator added (files) or
// imported (library presets), their thumbnails, and the sound track of added videos.

#include "playlistwindow.h"

#include "animationimportdialog.h"
#include "screencapturecard.h"
#include "sourcemedia.h"
#include "timelineblockitem.h"
#include "ui_playlistwindow.h"

#include "animation/animationfactory.h"
#include "animation/ianimation.h"
#include "core/params/presets_media.h"
#include "core/util/mediafile.h"
#include "core/util/picturefile.h"
#include "engine/audio/audioplaybackengine.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "live/presetthumbnails.h"
#include "live/thumbnailservice.h"
#include "platform/dialogseam.h"
#include "presets/presetfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QPointer>
#include <QPainter>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>

namespace {

// Extractions whose result has not come back to the GUI thread yet.
std::atomic<int> extractionsRunning{0};
// Set while stopAudioExtractions waits: the workers kill ffmpeg and drop their results.
std::atomic<bool> extractionsCancelled{false};
// The workers not yet finished (GUI thread only).
QList<QPointer<QThread>> extractionWorkers;

// Gives each callback a fresh painter on a 56 by 56 dark pixmap, with antialiasing and a white pen
// 3 wide already set. The coordinates in the callbacks are pixels of this pixmap, so 28 is the
// middle. A callback may change the pen or brush freely, because the painter is not used for a
// second icon.
QPixmap commandIcon(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(56, 56);
    pixmap.fill(QColor(45, 45, 45));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    draw(painter);
    return pixmap;
}

// The file name up to its first dot.
QString baseNameOf(const QString &path)
{
    return QFileInfo(path).baseName();
}

} // namespace

// Counts results still on their way, not living threads: the number falls only once a result has
// been applied on the GUI thread, or dropped by a cancelled worker. Zero therefore means that no
// extraction can still change a preset.
int PlaylistWindow::runningAudioExtractions()
{
    return extractionsRunning.load();
}

// Blocks the caller until the workers have ended, so it belongs on the GUI thread, which also owns
// the worker list. The flag goes up before the first wait, since the workers end early only by
// seeing it, and comes down after the last one so that later extractions can run. A worker that
// has already been deleted shows up as a null pointer and is skipped.
void PlaylistWindow::stopAudioExtractions()
{
    extractionsCancelled = true;
    for (const QPointer<QThread> &worker : std::as_const(extractionWorkers))
        if (worker)
            worker->wait();
    extractionWorkers.clear();
    extractionsCancelled = false;
}

// Only stores the pointer. insertPresetPaused reads it anew for each insertion, so a changed
// thread takes effect with the next source that is added.
void PlaylistWindow::setRendererThread(FrameRendererThread *thread)
{
    rendererThread = thread;
}

// Builds the panel from the inside out: the container, its vertical layout, then the grid within
// it. createControlBlocks has to come last, because its tiles take the container as parent and it
// ends by filling the grid.
void PlaylistWindow::setupAnimationPanel()
{
    ui->scrArea_AnimItems->setWidgetResizable(true);
    sourcePanelContainer = new QWidget;
    sourcePanelContainer->setObjectName(QStringLiteral("sourcePanelContainer"));
    sourcePanelContainer->setProperty("playlistCompactNames", true);
    sourcePanelLayout = new QVBoxLayout(sourcePanelContainer);
    sourceGridLayout = new QGridLayout;
    sourcePanelLayout->addLayout(sourceGridLayout);
    // The stretch below the grid takes up the spare height, so a few tiles stay at the top instead
    // of being spread over the panel.
    sourcePanelLayout->addStretch();
    sourcePanelLayout->setContentsMargins(5, 5, 5, 5);
    sourceGridLayout->setSpacing(10);
    sourceGridLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ui->scrArea_AnimItems->setWidget(sourcePanelContainer);
    createControlBlocks();
}

// Puts the command tiles at the front of sourceTiles. The grid follows the order of that list and
// sources are appended to it, so the commands stay ahead of them.
void PlaylistWindow::createControlBlocks()
{
    const QPixmap plus = commandIcon([](QPainter &p) {
        p.drawLine(28, 15, 28, 41);
        p.drawLine(15, 28, 41, 28);
    });
    // The shaft runs from y 16 to 30 and the head is a filled triangle from there to its tip at y
    // 40. The pen is switched off in between, otherwise its width of 3 would thicken the triangle.
    const QPixmap arrow = commandIcon([](QPainter &p) {
        p.drawLine(28, 16, 28, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(28, 40), QPointF(18, 30), QPointF(38, 30)}));
    });

    // The tile carries a fixed id in the place of a preset id. onPanelAnimationClicked tells a
    // command from a source by comparing against it.
    auto *add = new AnimationBlockItem(addSourceTileId, 1, tr("Add Source"), plus,
                                       sourcePanelContainer);
    add->setObjectName(QStringLiteral("addSourceCard"));
    add->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(45, 45, 45); border: 1px dashed rgb(100, 100, 100); "
        "border-radius: 4px; } QLabel:hover { border-color: white; }"));
    connect(add, &AnimationBlockItem::mouseClicked, this,
            &PlaylistWindow::onPanelAnimationClicked);
    sourceTiles.append(add);

    auto *import = new AnimationBlockItem(importSourcesTileId, 1, tr("Import Sources"),
                                          arrow, sourcePanelContainer);
    import->setObjectName(QStringLiteral("importSourcesCard"));
    import->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(45, 45, 45); border: 1px dashed rgb(80, 120, 200); "
        "border-radius: 4px; } QLabel:hover { border-color: rgb(100, 150, 255); }"));
    connect(import, &AnimationBlockItem::mouseClicked, this,
            &PlaylistWindow::onPanelAnimationClicked);
    sourceTiles.append(import);

    // This card has its own click handler and does not go through the id tests of
    // onPanelAnimationClicked. It still sits in sourceTiles, so it is laid out with the other
    // tiles and loses its clicked mark when one of them is chosen.
    AnimationBlockItem *capture = ScreenCaptureCard::create(sourcePanelContainer);
    connect(capture, &AnimationBlockItem::mouseClicked, this,
            [this] { onScreenCaptureClicked(); });
    sourceTiles.append(capture);

    refreshAnimationGrid();
}

// Lays the tiles out again from the order of sourceTiles, with as many columns as the scroll
// area's present width gives. Adding to the list does not place a tile by itself: the code that
// appends has to call this afterwards.
void PlaylistWindow::refreshAnimationGrid()
{
    if (!sourceGridLayout)
        return;
    // takeAt hands over the layout item, which must be deleted here. Deleting it does not delete
    // the tile widget, which belongs to the container and is put back below.
    while (QLayoutItem *item = sourceGridLayout->takeAt(0))
        delete item;
    const int columns = ilo::sources::gridColumns(ui->scrArea_AnimItems->width());
    bool indented = false;
    int row = 0;
    int column = 0;
    for (AnimationBlockItem *tile : std::as_const(sourceTiles)) {
        // A tile without this property yields an invalid variant, which reads as false, so
        // imported presets and command tiles count as not external.
        const bool external = tile->property("isExternalSource").toBool();
        // Only the first external tile gets the left margin of 15. The others are set back to 0
        // explicitly, so a tile that was first in an earlier layout does not keep its margin.
        if (external && !indented) {
            tile->setContentsMargins(15, 0, 0, 0);
            indented = true;
        } else {
            tile->setContentsMargins(0, 0, 0, 0);
        }
        // Tiles of one row line up at the top: a command tile's name may take more lines.
        sourceGridLayout->addWidget(tile, row, column, Qt::AlignTop | Qt::AlignHCenter);
        tile->show();
        // With 3 columns, the fourth tile goes to row 1, column 0 and the seventh to row 2, column
        // 0. A column count of 0 or 1 both end in one tile per row, because the test comes after
        // the increment.
        if (++column >= columns) {
            column = 0;
            ++row;
        }
    }
}

// Returns null when no tile has the id, which makes it the test for a source already in the panel,
// both when adding a file and when importing.
AnimationBlockItem *PlaylistWindow::sourceTile(const QUuid &presetId) const
{
    for (AnimationBlockItem *tile : sourceTiles)
        if (tile->getPresetId() == presetId)
            return tile;
    return nullptr;
}

// The two command ids return before the loop, so pressing a command leaves the current choice
// marked. For another id the loop both marks the matching tile and clears the rest, which keeps at
// most one preset marked.
void PlaylistWindow::onPanelAnimationClicked(const QUuid &id)
{
    if (id == addSourceTileId) {
        onAddSourceClicked();
        return;
    }
    if (id == importSourcesTileId) {
        onImportSourcesClicked();
        return;
    }
    for (AnimationBlockItem *tile : std::as_const(sourceTiles)) {
        const QUuid tileId = tile->getPresetId();
        if (tileId == addSourceTileId || tileId == importSourcesTileId)
            continue;
        tile->setClickedState(tileId == id);
    }
}

// The preset must not be null. The tile is appended but not laid out, so that a caller adding
// several can call refreshAnimationGrid once at the end.
AnimationBlockItem *PlaylistWindow::addSourceTile(const ilo::AnimationPreset *preset,
                                                  const QPixmap &icon, bool external)
{
    auto *tile =
        new AnimationBlockItem(preset->id, preset->type, preset->name, icon, sourcePanelContainer);
    // Set before the tile reaches the grid, because refreshAnimationGrid reads the property to
    // decide on the indent.
    if (external)
        tile->setProperty("isExternalSource", true);
    connect(tile, &AnimationBlockItem::mouseClicked, this,
            &PlaylistWindow::onPanelAnimationClicked);
    connect(tile, &AnimationBlockItem::mouseDoubleClicked, this,
            &PlaylistWindow::onPanelAnimationDoubleClicked);
    sourceTiles.append(tile);
    // Notes which settings version the panel now stands for. refreshOutdatedThumbnails later
    // compares the preset's version with what is noted here and asks for a new picture if they
    // differ.
    thumbnailFollower.shown(preset->id, preset->settingsVersion());
    return tile;
}

// Takes ownership of the preset. On a refusal the preset is destroyed on return and the user has
// already been told, so the caller must not report it a second time. An entry with the same id
// would be replaced and its old preset destroyed, which addSourceFile avoids by giving new presets
// a fresh id.
bool PlaylistWindow::insertPresetPaused(std::unique_ptr<ilo::AnimationPreset> preset)
{
    // The render thread walks the library; a new entry goes in while it stands still.
    const RendererPauseGuard pause(rendererThread.data());
    if (!pause.reachedSafePoint()) {
        Core::ShowMessage(tr("The output is busy and did not pause in time; the source was not "
                             "added. Please try again."));
        return false;
    }
    // Taken only after the pause has succeeded. Being declared after the pause guard, the lock is
    // released before the guard's destructor runs.
    QMutexLocker lock(&core->parameterMutex);
    const QUuid id = preset->id;
    core->presetLibrary[id] = std::move(preset);
    return true;
}

void PlaylistWindow::onAddSourceClicked()
{
    if (!core)
        return;
    using ilo::media::MediaKind;
    using ilo::media::dialogPatterns;
    const QString pictures = dialogPatterns(MediaKind::Picture);
    const QString videos = dialogPatterns(MediaKind::Video);
    const QString sounds = dialogPatterns(MediaKind::Sound);
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Add Source");
    // The arg call with several strings fills the markers in one pass, so a pattern that is put in
    // is not searched for further markers.
    request.filter = tr("Supported Files (%1);;Animation Files (%2);;Image Files (%3);;Video "
                        "Files (%4);;Audio Files (%5);;All Files (*)")
                         .arg(QStringLiteral("*.hanim ") + pictures + QLatin1Char(' ') + videos
                                  + QLatin1Char(' ') + sounds,
                              QStringLiteral("*.hanim"), pictures, videos, sounds);
    // Every file chosen (or typed, each name in quotes) goes through the same check, in the
    // order given, whether one was chosen or many: one word at the end names what was added and
    // each file that was not, with the reason.
    QStringList added;
    QStringList refused;
    for (const QString &file : ilo::dialogs().openFileNames(request)) {
        if (file.isEmpty())
            continue;
        // Declared inside the loop so that the reason for one file cannot be reported for the
        // next. If it is still empty after a false result, insertPresetPaused has already shown
        // its own message and nothing is listed here.
        QString refusal;
        if (addSourceFile(file, &refusal))
            added.append(QFileInfo(file).fileName());
        else if (!refusal.isEmpty())
            refused.append(refusal);
    }
    QStringList lines;
    if (added.size() == 1)
        lines << tr("Source '%1' added.").arg(added.first());
    else if (added.size() > 1)
        lines << tr("Sources added: %1").arg(added.join(QStringLiteral(", ")));
    // A single refusal with nothing added stands alone as its own message. Otherwise the reasons
    // go under a heading: two files added and one refused give one line naming the two, then the
    // heading, then the reason. A cancelled dialog leaves no lines and shows nothing.
    if (refused.size() == 1 && added.isEmpty())
        lines << refused.first();
    else if (!refused.isEmpty())
        lines << tr("Not added:") + QLatin1Char('\n') + refused.join(QLatin1Char('\n'));
    if (!lines.isEmpty())
        Core::ShowMessage(lines.join(QLatin1Char('\n')));
}

// Returns true only when a new tile was added. A preset file yields the id of a library entry,
// loading it if needed, while the media kinds fill created, which is inserted after the switch.
// Both ways then meet at the duplicate test and the tile. On false, refusal holds the reason, or
// stays untouched if the user was already told.
bool PlaylistWindow::addSourceFile(const QString &file, QString *refusal)
{
    const QString fileName = QFileInfo(file).fileName();
    using ilo::sources::SourceKind;
    const SourceKind kind = ilo::sources::sourceKindForFile(file);
    const auto refuse = [refusal](const QString &why) {
        if (refusal)
            *refusal = why;
        return false;
    };

    QUuid id;
    std::unique_ptr<ilo::AnimationPreset> created;
    double videoSeconds = 0.0;
    switch (kind) {
    case SourceKind::PresetFile: {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return refuse(tr("The animation file could not be opened: %1").arg(fileName));
        // Content that is not a JSON object becomes an empty object here, so it ends in the
        // missing preset id message just below rather than in a separate parse error.
        const QJsonObject doc = QJsonDocument::fromJson(in.readAll()).object();
        const QUuid fileId(doc.value(QStringLiteral("presetId")).toString());
        if (fileId.isNull())
            return refuse(tr("Invalid animation file (missing preset id): %1").arg(fileName));
        id = fileId;
        // An image preset whose picture does not decode is refused as a picture file is, before
        // anything is loaded into the library.
        if (const ilo::AnimationPreset *known = findPreset(id)) {
            // A preset already in the library is not read from the file again: the tile will show
            // the library's entry. The picture checked is therefore the one that entry names, with
            // filePath standing in when imagePath is empty.
            if (const auto *image = dynamic_cast<const Core::ImagePreset *>(known)) {
                const QString picture =
                    image->params.imagePath.isEmpty() ? image->filePath : image->params.imagePath;
                if (const QString problem = ilo::pictureDecodeProblem(picture);
                    !problem.isEmpty())
                    return refuse(problem);
            }
        } else {
            if (const QString problem =
                    ilo::PresetFileStore(core->presetLibrary).pictureProblemOfFile(file);
                !problem.isEmpty())
                return refuse(problem);
            // Without a loader the id becomes null, and the test after this block turns that into
            // a refusal. The library is asked as well, so an id whose preset did not arrive is
            // refused too.
            id = core->presetFileLoader ? core->presetFileLoader(file) : QUuid();
        }
        if (id.isNull() || !findPreset(id))
            return refuse(tr("The animation file could not be loaded: %1").arg(fileName));
        break;
    }
    case SourceKind::Image: {
        if (const QString problem =
                ilo::media::playProblem(file, ilo::media::MediaKind::Picture);
            !problem.isEmpty())
            return refuse(problem);
        auto image = std::make_unique<Core::ImagePreset>();
        image->params.imagePath = file;
        created = std::move(image);
        break;
    }
    case SourceKind::Video: {
        // ffprobe in its own process, bounded: the GUI never waits in an event loop of its own.
        const ilo::media::VideoStream stream = ilo::media::probeVideo(file);
        if (!stream.ok())
            return refuse(stream.problem);
        auto video = std::make_unique<Core::VideoPreset>();
        video->params.videoPath = file;
        // The length from the stream is preferred. If it is missing, a second probe is tried, and
        // if that finds nothing either, videoSeconds stays 0 and no sound extraction is started
        // for this video.
        const double seconds = stream.durationSec > 0.0
                                   ? stream.durationSec
                                   : ilo::sources::probeDurationSec(file, 5000);
        if (seconds > 0.0) {
            // QTime wraps at midnight, so the value is capped at 86399999 ms, which is
            // 23:59:59.999. A video of 90 s gives 00:01:30, and one of 90000 s gives the cap
            // instead of 01:00:00. durationSec keeps the uncapped length.
            video->params.knownLength =
                QTime(0, 0).addMSecs(int(std::min(seconds * 1000.0, 86399999.0)));
            video->durationSec = seconds;
            videoSeconds = seconds;
        }
        QDir().mkpath(ilo::sources::extractedAudioFolder());
        // With no icon path the file test of hasPicture below fails, which is what lets a
        // thumbnail be requested from the video.
        video->iconPath.clear();
        created = std::move(video);
        break;
    }
    case SourceKind::Audio: {
        auto audio = std::make_unique<Core::AudioPreset>();
        audio->filePath = file;
        audio->settings.audioFilePath = file;
        audio->isAudioSource = true;
        audio->iconPath = QStringLiteral(":/icons/mp3_icon.png");
        // A local engine that only tests the file, measures it and samples the waveform. Playback
        // uses other engines, which redrawTimelineItems creates per timeline block.
        AudioPlaybackEngine engine;
        // The sound plays through this engine's decoder: what it cannot read is refused.
        if (!engine.loadFile(file))
            return refuse(tr("The audio file %1 could not be read or is corrupted.").arg(fileName));
        audio->durationSec = engine.getDurationSeconds();
        audio->waveform =
            engine.generateWaveform(ilo::sources::waveformPoints(audio->durationSec));
        created = std::move(audio);
        break;
    }
    case SourceKind::Unsupported:
        return refuse(ilo::media::playProblem(file));
    }

    if (created) {
        // Each picked media file becomes a new preset, so choosing the same picture twice gives
        // two tiles. The duplicate test further down can only catch preset files, which bring
        // their own id.
        created->id = QUuid::createUuid();
        created->name = baseNameOf(file);
        id = created->id;
        // The plain false leaves refusal empty on purpose of the contract above:
        // insertPresetPaused has already shown why.
        if (!insertPresetPaused(std::move(created)))
            return false;
        // Started after the insertion, because the result is delivered by id and
        // applyExtractedAudio must find the preset in the library.
        if (videoSeconds > 0.0)
            startAudioExtraction(id, file, videoSeconds);
    }

    if (sourceTile(id))
        return refuse(tr("'%1' is already in the list.").arg(fileName));
    const ilo::AnimationPreset *preset = findPreset(id);
    // An icon counts only if it is an existing file outside the built-in resources, or a picture
    // held in memory. An audio source, whose icon is a resource path, therefore also reaches
    // requestSourceThumbnail, which returns at once for audio.
    const bool hasPicture = (!preset->iconPath.isEmpty()
                             && !preset->iconPath.startsWith(QLatin1Char(':'))
                             && QFileInfo::exists(preset->iconPath))
                            || !ilo::presetUnwrittenIcon(preset).isNull();
    addSourceTile(preset, placeholderIconFor(preset), true);
    refreshAnimationGrid();
    if (!hasPicture)
        requestSourceThumbnail(id);
    return true;
}

void PlaylistWindow::startAudioExtraction(const QUuid &presetId, const QString &videoPath,
                                          double durationSec)
{
    // The worker shares nothing with the window: it works on copies, and its result comes back
    // through a queued call that finds the window (and then the preset) again.
    const QPointer<PlaylistWindow> guard(this);
    const int timeoutMs = audioExtractionTimeoutMs;
    QThread *worker = QThread::create([guard, presetId, videoPath, durationSec, timeoutMs] {
        const ilo::sources::ExtractedAudio result = ilo::sources::extractAndAnalyse(
            videoPath, presetId, durationSec, timeoutMs, &extractionsCancelled);
        if (extractionsCancelled.load()) {
            // An extraction that finished just before the stop is dropped like a killed one:
            // no sound track is left behind for a preset that never learns of it.
            QFile::remove(result.path);
            --extractionsRunning;
            return;
        }
        // The call is queued on the application object rather than the window, because the window
        // may be gone by then. The guard is tested inside the queued call, on the GUI thread.
        QMetaObject::invokeMethod(
            qApp,
            [guard, presetId, result] {
                if (guard)
                    guard->applyExtractedAudio(presetId, result.path, result.waveform);
                // Lowered after the result has been applied, and also when the window is gone, so
                // the count neither reaches zero too early nor stays raised.
                --extractionsRunning;
            },
            Qt::QueuedConnection);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // The program does not end under a running extraction: its ffmpeg is killed first.
    static const bool stopsAtQuit = [] {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                         [] { stopAudioExtractions(); });
        return true;
    }();
    Q_UNUSED(stopsAtQuit);
    // A finished worker deletes itself, which turns its entry null. An empty QPointer compares
    // equal to those, so this clears them out and keeps the list from growing.
    extractionWorkers.removeAll(QPointer<QThread>());
    extractionWorkers.append(worker);
    // Raised before the thread starts, otherwise a quick worker could lower the count first and
    // take it below zero.
    ++extractionsRunning;
    worker->start();
}

// Runs on the GUI thread once the worker has finished. The preset is looked up by id again, since
// it may have left the library in the meantime, in which case only the signal is sent.
void PlaylistWindow::applyExtractedAudio(const QUuid &presetId, const QString &path,
                                         const QList<double> &waveform)
{
    auto *video = dynamic_cast<Core::VideoPreset *>(findPreset(presetId));
    // The cast would also accept a class derived from VideoPreset, so the type number is tested
    // too.
    if (video && video->type == Core::VideoPreset::kType) {
        {
            // The inner block ends the lock before redrawTimelineItems, which may take the same
            // mutex itself when it loads an audio block.
            QMutexLocker lock(&core->parameterMutex);
            video->waveform = waveform;
            video->extractedAudioPath = path;
        }
        redrawTimelineItems();
    }
    emit sourceAudioExtracted(presetId);
}

void PlaylistWindow::onImportSourcesClicked()
{
    if (!core)
        return;
    AnimationImportDialog dialog(core, this);
    dialog.setObjectName(QStringLiteral("animationImportDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool added = false;
    const QList<QUuid> chosen = dialog.getSelectedPresets();
    for (const QUuid &id : chosen) {
        const ilo::AnimationPreset *preset = findPreset(id);
        // Skips ids that are no longer in the library and presets that already have a tile, so
        // importing the same selection twice adds nothing.
        if (!preset || sourceTile(id))
            continue;
        addSourceTile(preset, AnimationImportDialog::getIconForPreset(preset), false);
        // A preset's own icon, in its file or kept in memory, is not drawn over.
        if (!preset->isAudioSource
            && (preset->iconPath.isEmpty() || !QFileInfo::exists(preset->iconPath))
            && ilo::presetUnwrittenIcon(preset).isNull())
            requestSourceThumbnail(id);
        added = true;
    }
    if (added)
        refreshAnimationGrid();
}

// Tries the picture held in memory first, then the icon file. A null preset, a missing icon and a
// file that does not decode all end in the plain grey square, so the result is never a null
// pixmap.
QPixmap PlaylistWindow::placeholderIconFor(const ilo::AnimationPreset *preset) const
{
    QPixmap icon;
    if (preset) {
        if (preset->isAudioSource) {
            icon = QPixmap(QStringLiteral(":/icons/mp3_icon.png"));
        } else {
            // Read from the file as it is now: a thumbnail file rewritten within the same second
            // at the same size would come back from the pixmap cache as it was.
            const QString path = Core::presetIconPath(preset);
            if (const QImage unwritten = ilo::presetUnwrittenIcon(preset); !unwritten.isNull())
                icon = QPixmap::fromImage(unwritten);
            else if (!path.isEmpty())
                icon = QPixmap::fromImage(QImage(path));
        }
    }
    if (icon.isNull()) {
        icon = QPixmap(56, 56);
        icon.fill(QColor(60, 60, 60));
    }
    return icon;
}

// Chooses a producer by preset type, hands it to the service and shows the result when it comes
// back. Audio and root presets get no thumbnail. The image and video producers capture copies of
// the path and time, so they do not touch the preset while they run.
void PlaylistWindow::requestSourceThumbnail(const QUuid &presetId)
{
    const ilo::AnimationPreset *preset = findPreset(presetId);
    if (!preset || preset->isAudioSource || preset->isRoot)
        return;
    ThumbnailService::Producer producer;
    if (preset->type == Core::ImagePreset::kType) {
        const auto *image = static_cast<const Core::ImagePreset *>(preset);
        const QString path = image->params.imagePath;
        producer = [path] { return QImage(path); };
    } else if (preset->type == Core::VideoPreset::kType) {
        const auto *video = static_cast<const Core::VideoPreset *>(preset);
        const QString path = video->params.videoPath;
        const double t = ilo::sources::videoThumbnailSeconds(video->durationSec);
        producer = [path, t] {
            const QSize size = ThumbnailService::iconSize();
            QImage frame = ThumbnailService::grabVideoFrame(path, t, size, ThumbnailService::kVideoFrameTimeoutMs);
            // If no frame comes back for the chosen time, the first frame is tried. Each attempt
            // has its own timeout, so a video that does not answer can take twice that long.
            if (frame.isNull())
                frame = ThumbnailService::grabVideoFrame(path, 0.0, size,
                                                       ThumbnailService::kVideoFrameTimeoutMs);
            return frame;
        };
    } else {
        // The program's one picture of an animation preset (as on the live window's buttons):
        // sound levels only for the types that follow sound, so a plain colour shows its colour.
        // The animation is made for this producer alone; the pool thread shares it with nobody.
        producer = ilo::presetThumbnailProducer(preset, 2.0);
        if (!producer)
            return;
    }
    // Ties this request to the settings version it is made for. When a newer request for the same
    // preset follows, the callback of the older one finds that it is no longer the newest and
    // drops its picture.
    const quint64 request = thumbnailFollower.requested(presetId, preset->settingsVersion());
    ThumbnailService::instance()->requestThumbnail(
        presetId, std::move(producer), this,
        [this, presetId, request](const QImage &image, const QString &path) {
            // A picture of settings the preset no longer holds is not shown.
            if (image.isNull() || !thumbnailFollower.newest(presetId, request))
                return;
            // Looked up again by id, because the preset may have been removed while the picture
            // was being made. The pointer from the start of the method must not be used here.
            ilo::AnimationPreset *found = findPreset(presetId);
            if (!found)
                return;
            if (!path.isEmpty())
                found->iconPath = path;
            applySourceThumbnail(presetId, QPixmap::fromImage(image));
            emit sourceThumbnailApplied(presetId);
        },
        true);
}

// One preset can stand behind several timeline blocks, so the block list is walked to its end and
// each matching item gets the picture. Blocks without an item in the scene are skipped.
void PlaylistWindow::applySourceThumbnail(const QUuid &presetId, const QPixmap &pixmap)
{
    for (AnimationBlockItem *tile : std::as_const(sourceTiles))
        if (tile->getPresetId() == presetId)
            tile->setIcon(pixmap);
    for (const AnimationBlockParams &block : std::as_const(playlistSettings.blocks)) {
        if (block.presetId != presetId)
            continue;
        if (TimelineBlockItem *item = itemForBlock(block.blockId))
            item->setIcon(pixmap);
    }
}

void PlaylistWindow::refreshOutdatedThumbnails()
{
    // The ids are gathered first and requested after the walk, so no request is made while the
    // tiles are being looped over. An id is taken once even if two tiles carry it.
    QList<QUuid> outdated;
    for (const AnimationBlockItem *tile : std::as_const(sourceTiles)) {
        const ilo::AnimationPreset *preset = findPreset(tile->getPresetId());
        if (preset && !preset->isAudioSource && !preset->isRoot
            && thumbnailFollower.outdated(preset->id, preset->settingsVersion())
            && !outdated.contains(preset->id))
            outdated.append(preset->id);
    }
    for (const QUuid &id : std::as_const(outdated))
        requestSourceThumbnail(id);
}
