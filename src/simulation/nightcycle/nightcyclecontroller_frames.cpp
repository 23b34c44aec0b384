// The night-cycle frame folder, its source manifest, the Oklab frame cache, blending and the
// time slider.

#include "simulation/nightcycle/nightcyclecontroller.h"

#include "core/core.h"
#include "simulation/nightcycle/nightconversiondialog.h"
#include "simulation/nightcycle/nightcyclelog.h"
#include "platform/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutexLocker>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The two styles share the same geometry and differ in colours and hover, so the handle does not
// jump when setSliderEnabled() swaps them. The margin of -4 lets the 14 px handle overhang the 6
// px groove by 4 px on each side (6 + 4 + 4 = 14).
const char kEnabled[] =
    "QSlider { background: transparent; }QSlider::groove:horizontal { height: 6px; background: "
    "#333; border-radius: 3px; }QSlider::sub-page:horizontal { background: "
    "qlineargradient(x1:0, y1:0, x2:1, y2:0,   stop:0 #e18210, stop:1 #ffaa00); border-radius: "
    "3px; }QSlider::handle:horizontal { background: #fff; border: 1px solid #5c5c5c;   width: "
    "14px; height: 14px; margin: -4px 0; border-radius: 7px; }QSlider::handle:horizontal:hover "
    "{ background: #ffcc00; }";
const char kDisabled[] =
    "QSlider { background: transparent; }QSlider::groove:horizontal { height: 6px; background: "
    "#262626; border-radius: 3px; }QSlider::sub-page:horizontal { background: #333; "
    "border-radius: 3px; }QSlider::handle:horizontal { background: #4a4a4a; border: 1px solid "
    "#3a3a3a;   width: 14px; height: 14px; margin: -4px 0; border-radius: 7px; }";

// Matches numbered frame names: "site_03_2000.png" gives slot 3 from the second group. The first
// group is greedy, so with several such number pairs in a name the last one counts.
const QRegularExpression &frameRe()
{
    static const QRegularExpression re(QStringLiteral("^(.+)_(\\d{2})_(\\d{4})\\.(?:png|jpg|jpeg)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A file that cannot be opened and one that holds no JSON object both give an empty object.
// Callers that must tell these cases apart pass opened.
QJsonObject readJsonObject(const QString &path, bool *opened = nullptr)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::ReadOnly);
    if (opened)
        *opened = ok;
    return ok ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Writes the manifest; a failure is logged and leaves the previous one in place.
bool writeJsonObject(const QString &path, const QJsonObject &object)
{
    QString reason;
    if (ilo::writeFileSafely(path, QJsonDocument(object).toJson(QJsonDocument::Indented), &reason))
        return true;
    qCWarning(lcNightCycle).noquote() << "cannot write" << path << "-" << reason;
    return false;
}

const QStringList &pictureFilters()
{
    static const QStringList filters{QStringLiteral("*.jpg"), QStringLiteral("*.png"),
                                     QStringLiteral("*.jpeg")};
    return filters;
}

// The sort fixes the order by character code whatever the file system returns. Unnumbered frames
// get their slots from this order, so "10.png" comes before "2.png" and such names need leading
// zeros.
QStringList pictureNames(const QDir &dir)
{
    QStringList names = dir.entryList(pictureFilters(), QDir::Files);
    std::sort(names.begin(), names.end());
    return names;
}

bool isIgnoredName(const QString &name)
{
    return name.startsWith(QLatin1Char('_')) || name.contains(QLatin1String("mosaic"), Qt::CaseInsensitive);
}

} // namespace

// ---- Frame store --------------------------------------------------------------------------

QString NightCycleController::sourceImagePath() const
{
    if (!m_core)
        return QString();
    // The original is preferred while it still exists on disk; otherwise the patch image stands in
    // for it. The returned path itself may be empty or point to no file, which sourceFingerprint()
    // answers with an empty string.
    if (!m_core->patchImageOriginalPath.isEmpty() && QFileInfo::exists(m_core->patchImageOriginalPath))
        return m_core->patchImageOriginalPath;
    return m_core->patchImagePath;
}

QString NightCycleController::framesFolderPath() const
{
    if (!m_core)
        return QString();
    // Unlike sourceImagePath(), this does not ask whether the original still exists, so the folder
    // keeps its name after the original has been moved or deleted.
    const QString named = !m_core->patchImageOriginalPath.isEmpty() ? m_core->patchImageOriginalPath
                                                                     : m_core->patchImagePath;
    if (named.isEmpty())
        return QString();
    const QString patch = m_core->patchFolderPath(true);
    if (patch.isEmpty())
        return QString();
    // baseName() stops at the first dot: "site.v2.png" gives "site_nightcycle". manifestMatches()
    // builds the same name, so the suffix must stay equal in both places and in the search filter
    // of loadExistingFrames().
    return QDir(patch).filePath(QFileInfo(named).baseName() + QStringLiteral("_nightcycle"));
}

// Identifies a picture by its size and a CRC-16 of its first 256 KiB, which keeps the check quick
// for large files. A file of 1000 bytes with the checksum 0xa3f gives "1000:0a3f". An empty result
// means that the file could not be read, and callers must not take it for a fingerprint.
QString NightCycleController::sourceFingerprint(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = file.read(0x40000);
    const quint16 crc = qChecksum(QByteArrayView(head), Qt::ChecksumIso3309);
    return QStringLiteral("%1:%2").arg(info.size()).arg(crc, 4, 16, QLatin1Char('0'));
}

void NightCycleController::writeSourceManifest(const QString &folder)
{
    if (folder.isEmpty())
        return;
    const QString source = sourceImagePath();
    const QString fingerprint = sourceFingerprint(source);
    // Without a readable source nothing is written, and a manifest already in the folder stays as
    // it is.
    if (fingerprint.isEmpty())
        return;
    const QJsonObject manifest{
        {QStringLiteral("source_name"), QFileInfo(source).fileName()},
        {QStringLiteral("fingerprint"), fingerprint},
        {QStringLiteral("frame_count"), kFrameCount},
        {QStringLiteral("patch_fingerprint"),
         sourceFingerprint(m_core ? m_core->patchImagePath : QString())}};
    writeJsonObject(QDir(folder).filePath(QLatin1String(kManifestName)), manifest);
}

// Tells whether the frames in a folder belong to the current picture. Only evidence of a different
// source rejects them: a missing manifest, a manifest without a fingerprint or an unreadable
// source all count as a match. Callers that need positive proof must check the manifest
// themselves, as the search in loadExistingFrames() does.
bool NightCycleController::manifestMatches(const QString &folder) const
{
    bool opened = false;
    const QJsonObject manifest =
        readJsonObject(QDir(folder).filePath(QLatin1String(kManifestName)), &opened);
    if (!opened)
        return true;
    const QString stored = manifest.value(QLatin1String("fingerprint")).toString();
    if (stored.isEmpty())
        return true;
    const QString current = sourceFingerprint(sourceImagePath());
    if (current.isEmpty() || current == stored)
        return true;
    // The source differs from the recorded one, which also happens when the original is gone and
    // sourceImagePath() falls back to the patch image. An unchanged patch image then still proves
    // that the frames belong here, and once its fingerprint is recorded it alone decides.
    const QString patchStored = manifest.value(QLatin1String("patch_fingerprint")).toString();
    if (!patchStored.isEmpty())
        return patchStored == sourceFingerprint(m_core ? m_core->patchImagePath : QString());
    const QString original = m_core ? m_core->patchImageOriginalPath : QString();
    if (original.isEmpty())
        return false;
    // With no patch fingerprint to compare, names decide, but only when the original no longer
    // exists. While it does exist, its contents have just been found to differ, so the frames are
    // stale.
    if (QFileInfo::exists(original))
        return false;
    const QFileInfo originalInfo(original);
    return manifest.value(QLatin1String("source_name")).toString() == originalInfo.fileName()
           && QFileInfo(folder).fileName() == originalInfo.baseName() + QStringLiteral("_nightcycle");
}

// Looks for a complete set of frames on disk and starts using it. False means that no such set was
// found; the frames already in memory are then untouched, because finishWithFrames() is reached
// only after every check has passed.
bool NightCycleController::loadExistingFrames()
{
    QString folder = framesFolderPath();
    const bool needSearch = m_core
                            && (folder.isEmpty() || !QFileInfo(folder).isDir()
                                || !manifestMatches(folder));
    if (needSearch) {
        const QDir patch(m_core->patchFolderPath(false));
        const QStringList candidates =
            patch.entryList({QStringLiteral("*_nightcycle")}, QDir::Dirs | QDir::NoDotAndDotDot,
                            QDir::Unsorted);
        for (const QString &name : candidates) {
            const QString candidate = patch.filePath(name);
            bool opened = false;
            const QJsonObject manifest =
                readJsonObject(QDir(candidate).filePath(QLatin1String(kManifestName)), &opened);
            // Here a candidate needs a manifest with a fingerprint. manifestMatches() accepts
            // folders without one, so without this test the frames of some other picture could be
            // taken. The first match wins, in no particular order.
            if (opened && !manifest.value(QLatin1String("fingerprint")).toString().isEmpty()
                && manifestMatches(candidate)) {
                folder = candidate;
                break;
            }
        }
    }
    // If the search found nothing, folder still holds the path that failed before, and this test
    // turns it down again.
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !manifestMatches(folder))
        return false;

    QDir pictureDir(folder);
    QStringList names = pictureNames(pictureDir);
    // The pictures may lie one level deeper. The first subfolder with at least 12 of them is used,
    // while the manifest is still read from and written to the outer folder.
    if (names.size() < kFrameCount) {
        const QStringList subs =
            pictureDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString &sub : subs) {
            const QDir subDir(pictureDir.filePath(sub));
            const QStringList subNames = pictureNames(subDir);
            if (subNames.size() >= kFrameCount) {
                pictureDir = subDir;
                names = subNames;
                break;
            }
        }
    }
    if (names.size() < kFrameCount)
        return false;

    // Slots are filled by the number in the name, not by position. If two files claim one slot,
    // such as a .jpg and a .png, the later name in sort order wins, and recorded counts the slot
    // once.
    QList<QString> slotPaths(kFrameCount);
    int recorded = 0;
    bool anyMatched = false;
    for (const QString &name : std::as_const(names)) {
        if (isIgnoredName(name))
            continue;
        const QRegularExpressionMatch match = frameRe().match(name);
        if (!match.hasMatch())
            continue;
        const int slot = match.captured(2).toInt();
        if (slot < 0 || slot >= kFrameCount)
            continue;
        anyMatched = true;
        if (slotPaths[slot].isEmpty())
            ++recorded;
        slotPaths[slot] = pictureDir.filePath(name);
    }
    QList<QString> paths;
    // A single numbered name is enough to treat the folder as a numbered set. Eleven numbered
    // frames are then refused even if other pictures could fill the gap, since a guess would put a
    // picture at the wrong hour.
    if (anyMatched) {
        if (recorded != kFrameCount)
            return false;
        paths = slotPaths;
    } else {
        QStringList plain;
        for (const QString &name : std::as_const(names)) {
            if (!isIgnoredName(name))
                plain << pictureDir.filePath(name);
        }
        if (plain.size() < kFrameCount)
            return false;
        // Without numbered names, the first 12 pictures in name order become slots 0 to 11 and any
        // further ones are left out.
        std::sort(plain.begin(), plain.end());
        paths = plain.mid(0, kFrameCount);
    }
    // Each picture is decoded completely, not just opened, so a truncated file rejects the set
    // before any state changes. The format is taken from the content because the extension may not
    // fit it, for example a JPEG named .png.
    for (const QString &path : std::as_const(paths)) {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        if (reader.read().isNull())
            return false;
    }
    if (m_core) {
        const QString manifestPath = QDir(folder).filePath(QLatin1String(kManifestName));
        bool opened = false;
        QJsonObject manifest = readJsonObject(manifestPath, &opened);
        // The set has just been accepted, so the present patch image is recorded with it.
        // manifestMatches() can then still recognise the folder after the original has changed or
        // disappeared.
        if (opened && manifest.value(QLatin1String("patch_fingerprint")).toString().isEmpty()) {
            manifest.insert(QStringLiteral("patch_fingerprint"),
                            sourceFingerprint(m_core->patchImagePath));
            writeJsonObject(manifestPath, manifest);
        }
    }
    finishWithFrames(paths);
    return true;
}

void NightCycleController::finishWithFrames(const QList<QString> &paths)
{
    prepareFramesAsync(paths);
}

// Finds a patch image when the stored path is empty or its file is missing. Returns true only if
// it has set a new path, so false also covers the case where the present path is fine.
bool NightCycleController::resolveLegacyPatchImage()
{
    if (!m_core || !m_core->hasProjectFolder())
        return false;
    if (!m_core->patchImagePath.isEmpty() && QFileInfo::exists(m_core->patchImagePath))
        return false;
    QStringList folders;
    const QString patch = m_core->patchFolderPath(false);
    if (!patch.isEmpty())
        folders << patch;
    folders << m_core->projectFolder;
    for (const QString &folderPath : std::as_const(folders)) {
        const QDir folder(folderPath);
        if (!folder.exists())
            continue;
        // QDir::Time puts the most recently modified file first, and that one is taken. The patch
        // folder is searched before the project folder, so an older picture there wins over a
        // newer one in the project folder.
        const QFileInfoList files = folder.entryInfoList(
            {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
             QStringLiteral("*.bmp")},
            QDir::Files, QDir::Time);
        if (files.isEmpty())
            continue;
        m_core->patchImagePath = files.first().absoluteFilePath();
        // An original that still exists is kept, because the frames folder is named after it.
        if (m_core->patchImageOriginalPath.isEmpty()
            || !QFileInfo::exists(m_core->patchImageOriginalPath))
            m_core->patchImageOriginalPath = m_core->patchImagePath;
        return true;
    }
    return false;
}

// ---- Frame cache and blending -------------------------------------------------------------

QList<QString> NightCycleController::framePaths() const
{
    const QMutexLocker locker(&m_framesMutex);
    return m_buildPaths;
}

// Draws the whole scene as the view shows it, with the night picture in place of the overlay at
// m_nightOverlayIndex. The canvas is 1920 pixels wide whatever the scene: a scene of 960 x 540
// gets the scale 2 and gives 1920 x 1080. An empty scene gives a null image, which buildFrame()
// reports as a failure.
QImage NightCycleController::composeWithNightFrame(const QImage &nightImage) const
{
    const double scale = m_sceneRect.width() > 0 ? kComposeWidth / m_sceneRect.width() : 1.0;
    const QSize size(qRound(m_sceneRect.width() * scale), qRound(m_sceneRect.height() * scale));
    if (size.isEmpty())
        return QImage();
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto map = [this, scale](const QRectF &rect) {
        return QRectF((rect.left() - m_sceneRect.left()) * scale,
                      (rect.top() - m_sceneRect.top()) * scale, rect.width() * scale,
                      rect.height() * scale);
    };
    // Overlays are drawn in list order, so later ones cover earlier ones. An image without a
    // rectangle is skipped, and one without a rotation is drawn upright.
    for (int i = 0; i < m_overlayImages.size() && i < m_overlayRects.size(); ++i) {
        painter.save();
        const QRectF target = map(m_overlayRects.at(i));
        // The origin is moved to the centre and back so that the rotation turns the picture about
        // its own middle instead of the canvas corner.
        painter.translate(target.center());
        if (i < m_overlayRotations.size())
            painter.rotate(m_overlayRotations.at(i));
        painter.translate(-target.center());
        painter.drawImage(target, i == m_nightOverlayIndex ? nightImage : m_overlayImages.at(i));
        painter.restore();
    }
    painter.end();
    return canvas;
}

bool NightCycleController::buildFrame(const QString &path, OklabFrame &frame) const
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    const QImage composed = composeWithNightFrame(picture);
    if (composed.isNull())
        return false;
    return ilo::oklab::frameFromImage(composed, frame);
}

// Builds one slot unless it is already there; called by the interface code and by the background
// job. The slow decoding runs without the lock, so both may build the same slot at once. A picture
// that fails leaves the slot invalid, and the next call tries it again.
void NightCycleController::ensureFrame(int slot)
{
    if (slot < 0 || slot >= kFrameCount)
        return;
    QString path;
    {
        const QMutexLocker locker(&m_framesMutex);
        if ((slot < m_frames.size() && m_frames.at(slot).valid) || slot >= m_buildPaths.size())
            return;
        path = m_buildPaths.at(slot);
    }
    if (path.isEmpty())
        return;
    OklabFrame frame;
    if (!buildFrame(path, frame))
        return;
    const QMutexLocker locker(&m_framesMutex);
    // The slot is checked again because the other thread may have filled it meanwhile. The first
    // result stays, which also keeps the counter at one step per slot.
    if (slot < m_frames.size() && !m_frames.at(slot).valid) {
        m_frames[slot] = frame;
        m_loadedCount = ++m_readyCounter;
    }
}

// Replaces the frame set and shows it at once. Only the two frames around the slider position are
// built here; the others follow in the background. With the slider at 150 minutes, slots 2 and 3
// are built now and 0, 1 and 4 to 11 later.
void NightCycleController::prepareFramesAsync(const QList<QString> &paths)
{
    // This has to come first: it waits for the old job, which could otherwise store a frame from
    // the old paths in the new list.
    cancelFrameBuild();
    {
        const QMutexLocker locker(&m_framesMutex);
        m_frames.clear();
        for (int i = 0; i < kFrameCount; ++i)
            m_frames.append(OklabFrame());
        m_buildPaths = paths;
    }
    m_readyCounter = 0;
    m_loadedCount = 0;
    const int generation = ++m_generation;
    const int current = currentSlotIndex();
    ensureFrame(current);
    // Slot 11 is the last one and has no successor.
    if (current <= 10)
        ensureFrame(current + 1);
    m_active = true;
    setSliderEnabled(true);
    const int minutes = m_slider ? m_slider->value() : 0;
    updateSliderUi(minutes);
    emitBlended(minutes);
    if (m_dialog && m_dialog->isVisible())
        m_dialog->setFinished(true, tr("Night cycle is ready. 12 frames loaded."));
    QList<int> remaining;
    for (int i = 0; i < kFrameCount && i < paths.size(); ++i) {
        if (i != current && i != current + 1)
            remaining << i;
    }
    m_loader = new QFutureWatcher<void>(this);
    // Until the job is done, a neighbouring frame may stand in for a missing one, so the picture
    // is blended once more at the end. The generation check drops the signal of a job that has
    // been replaced.
    connect(m_loader, &QFutureWatcher<void>::finished, this, [this, generation] {
        if (generation == m_generation.load() && m_active && m_slider)
            emitBlended(m_slider->value());
    });
    m_loader->setFuture(QtConcurrent::run([this, remaining, generation] {
        for (const int slot : remaining) {
            // The generation is compared between frames, so a cancelled job still finishes the
            // frame it is working on and then stops.
            if (generation != m_generation.load())
                return;
            ensureFrame(slot);
        }
    }));
}

void NightCycleController::cancelFrameBuild()
{
    // Raising the generation is what stops the job, as cancel() does not interrupt a function
    // already running under QtConcurrent::run(). It must happen before the wait, which would
    // otherwise last until all remaining frames were built.
    ++m_generation;
    if (m_loader) {
        m_loader->cancel();
        m_loader->waitForFinished();
        m_loader->disconnect();
        m_loader->deleteLater();
        m_loader = nullptr;
    }
}

// Empties the slots but keeps their number, the paths and m_active. isActive() turns false because
// the count is zero, while ensureFrame() can still rebuild a slot on demand. The job is stopped
// first so that it cannot raise the counters after the reset.
void NightCycleController::clearFrames()
{
    cancelFrameBuild();
    m_readyCounter = 0;
    {
        const QMutexLocker locker(&m_framesMutex);
        for (OklabFrame &frame : m_frames)
            frame = OklabFrame();
    }
    m_loadedCount = 0;
}

bool NightCycleController::isActive() const
{
    return m_active && m_loadedCount.load() > 0;
}

int NightCycleController::currentMinutes() const
{
    return m_slider ? m_slider->value() : 0;
}

int NightCycleController::currentSlotIndex() const
{
    const int minutes = m_slider ? m_slider->value() : 0;
    // Each slot covers an hour: 659 minutes give slot 10, and only the end position 660 gives slot
    // 11.
    return qBound(0, minutes / 60, kFrameCount - 1);
}

// Blends the two frames around a time. At 150 minutes the slot is 2 and t is 0.5, half of frame 2
// and half of frame 3. Returns a null image if no frame at all is available.
QImage NightCycleController::backgroundForMinutes(int minutes)
{
    const int m = qBound(0, minutes, kSliderMax);
    int slot = m / 60;
    float t = float(m % 60) / 60.0f;
    // At 660 there is no frame after slot 11, so the pair 10 and 11 is used with the full weight
    // on 11.
    if (slot > 10) {
        slot = 10;
        t = 1.0f;
    }
    // Both calls take m_framesMutex themselves, so they must stay outside the locked block below;
    // the mutex is not recursive.
    ensureFrame(slot);
    ensureFrame(slot + 1);
    OklabFrame a;
    OklabFrame b;
    {
        const QMutexLocker locker(&m_framesMutex);
        if (m_frames.isEmpty())
            return QImage();
        // Finds the closest valid frame, the earlier one first at equal distance: if slot 5 is
        // missing and 4 and 6 are there, it returns 4. The result is -1 when no slot is valid.
        const auto nearest = [this](int wanted) {
            if (wanted < m_frames.size() && m_frames.at(wanted).valid)
                return wanted;
            for (int d = 1; d < m_frames.size(); ++d) {
                if (wanted - d >= 0 && wanted - d < m_frames.size() && m_frames.at(wanted - d).valid)
                    return wanted - d;
                if (wanted + d < m_frames.size() && m_frames.at(wanted + d).valid)
                    return wanted + d;
            }
            return -1;
        };
        const int ia = nearest(slot);
        const int ib = nearest(slot + 1);
        if (ia < 0)
            return QImage();
        a = m_frames.at(ia);
        b = ib >= 0 ? m_frames.at(ib) : a;
        if (ia != slot || (ib >= 0 && ib != slot + 1))
            t = 0.0f;
    }
    if (!a.valid || a.width <= 0)
        return QImage();
    // Frames composed for different scene shapes differ in size and cannot be mixed pixel by
    // pixel.
    if (b.width != a.width || b.height != a.height) {
        b = a;
        t = 0.0f;
    }
    return ilo::oklab::blend(a, b, t);
}

void NightCycleController::emitBlended(int minutes)
{
    const QImage image = backgroundForMinutes(minutes);
    if (!image.isNull())
        emit backgroundChanged(image);
}

// ---- Time slider --------------------------------------------------------------------------

void NightCycleController::setSliderEnabled(bool enabled)
{
    if (!m_slider)
        return;
    m_slider->setEnabled(enabled);
    m_slider->setStyleSheet(QString::fromLatin1(enabled ? kEnabled : kDisabled));
    if (m_clock)
        m_clock->setStyleSheet(enabled ? QStringLiteral("color: #e18210; font-weight: bold;")
                                       : QStringLiteral("color: #555555; font-weight: bold;"));
}

void NightCycleController::updateSliderUi(int minutes)
{
    if (!m_clock)
        return;
    // The slider starts at 17:00, which is minute 1020 of the day. A value of 420 gives 1440 and,
    // through the remainder by 24, shows 00:00; the end value 660 gives 1680 and shows 04:00.
    const int v = minutes + 1020;
    m_clock->setText(QStringLiteral("%1:%2")
                         .arg((v / 60) % 24, 2, 10, QLatin1Char('0'))
                         .arg(v % 60, 2, 10, QLatin1Char('0')));
}

void NightCycleController::onSliderChanged(int minutes)
{
    // The position is stored even while the night cycle is inactive; only the blending depends on
    // m_active.
    storeSetting(QStringLiteral("night/minutes"), minutes);
    updateSliderUi(minutes);
    if (m_active)
        emitBlended(minutes);
}
