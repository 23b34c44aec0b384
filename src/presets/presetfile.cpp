/*
 * Stores single presets as JSON files and loads them back into the library. Saving runs from
 * savePresetToFile() through iconForSaving() and presetDocument() to one write of the finished
 * text. Loading builds a complete preset first and puts it into the library near the end, with
 * rendering paused if a hook provides for that. A preset's own icon is either a cached PNG named
 * by iconPath or, while that file could not be written, the picture in unwrittenIcon. PNG encoding
 * goes through one cache shared by all stores and guarded by a mutex.
 */
#include "presetfile.h"

#include "jsonvalues.h"
#include "mediapath.h"
#include "settingsjson.h"

#include "animation/animationfactory.h"
#include "core/core.h"
#include "core/util/jsonfile.h"
#include "core/util/picturefile.h"
#include "platform/safewrite.h"
#include "platform/filemessages.h"
#include "platform/mediatools.h"
#include "platform/userfolders.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include <list>
#include <utility>

// The default threshold is warning, so the debug messages about the icon cache stay silent until
// the category is enabled.
Q_LOGGING_CATEGORY(lcPresetFile, "ilo.presets.file", QtWarningMsg)

namespace ilo {

namespace {

// These texts are the file format, used for writing and reading alike; changing one makes existing
// files lose that entry.
const QLatin1String kFileFormatVersion("fileFormatVersion");
const QLatin1String kPresetName("presetName");
const QLatin1String kPresetId("presetId");
const QLatin1String kAnimationType("animationType");
const QLatin1String kAnimationTypeName("animationTypeName");
const QLatin1String kIcon("icon_256x256_base64");
const QLatin1String kIconVersion("iconVersion");
const QLatin1String kSettings("settings");

// Marks a file whose picture is the preset's own. A file without the mark counts as version 1, and
// loading drops its picture.
constexpr int kCustomIconVersion = 2;

// Types a preset file can hold: every type with a preset class except the live screen.
bool isLoadableType(int type)
{
    // The range test comes first, so createPreset() is not called with a number outside 0 to 119.
    // The preset it makes here is only a probe and is destroyed at once.
    return type >= 0 && type <= 119 && type != AnimationTypes::LiveScreen
        && createPreset(AnimationType(type)) != nullptr;
}

// A null picture gives an empty array, which the callers that write icon files treat as a failure.
QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Whether two pictures give the same PNG file: the same pixels, and the same resolution, texts
// and colour space the file carries along.
bool samePng(const QImage &a, const QImage &b)
{
    return a == b && a.dotsPerMeterX() == b.dotsPerMeterX()
           && a.dotsPerMeterY() == b.dotsPerMeterY() && a.colorSpace() == b.colorSpace()
           && a.textKeys() == b.textKeys() && a.text() == b.text();
}

// The PNG bytes of the icons written lately. Every save writes the file of every preset the
// project uses, each with its icon, mostly the same pictures as at the save before; encoding
// them again costs more than all the rest of those files. Saves may run off the GUI thread.
class PngCache
{
public:
    QByteArray bytes(const QImage &image)
    {
        // Null pictures stay out of the cache, as they have no bytes worth keeping.
        if (image.isNull())
            return encodePng(image);
        {
            // The lock covers the search but not the encoding, so one thread's slow picture does
            // not hold up the others. Two threads may therefore encode the same picture and both
            // add it, which costs only an entry.
            const QMutexLocker lock(&m_mutex);
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
                // Copies of one QImage share the cache key and match without a look at the pixels;
                // a picture read again from disk has a new key and is matched by content.
                if (it->first.cacheKey() == image.cacheKey() || samePng(it->first, image)) {
                    const QByteArray bytes = it->second;
                    // Moving the hit to the front keeps the least recently used entry at the back,
                    // where it is dropped.
                    m_entries.splice(m_entries.begin(), m_entries, it);
                    return bytes;
                }
            }
        }
        const QByteArray bytes = encodePng(image);
        // A failed encoding is not remembered, so the next call tries again.
        if (bytes.isEmpty())
            return bytes;
        const QMutexLocker lock(&m_mutex);
        m_entries.emplace_front(image, bytes);
        if (m_entries.size() > kEntries)
            m_entries.pop_back();
        return bytes;
    }

private:
    static constexpr std::size_t kEntries = 48;
    QMutex m_mutex;
    std::list<std::pair<QImage, QByteArray>> m_entries; // the last used first
};

QByteArray pngBytes(const QImage &image)
{
    static PngCache cache;
    return cache.bytes(image);
}

QString bracedLowerId(const QUuid &id)
{
    return id.toString(QUuid::WithBraces).toLower();
}

} // namespace

// The hooks may be left unset: thumbnails, video lengths and the icon folder then come from the
// functions below, the library is changed without a pause, and no thumbnail is requested.
PresetFileStore::PresetFileStore(PresetLibrary &library, PresetFileHooks hooks)
    : m_library(library)
    , m_hooks(std::move(hooks))
{
}

QJsonObject PresetFileStore::presetDocument(const AnimationPreset &preset, const QImage &icon,
                                            bool customIcon)
{
    QJsonObject doc;
    doc.insert(kFileFormatVersion, QStringLiteral("1.0"));
    doc.insert(kPresetName, preset.name);
    doc.insert(kPresetId, bracedLowerId(preset.id));
    doc.insert(kAnimationType, int(preset.type));
    doc.insert(kAnimationTypeName, Core::animationNameFromType(preset.type));
    doc.insert(kIcon, QString::fromLatin1(pngBytes(icon).toBase64()));
    if (customIcon)
        doc.insert(kIconVersion, kCustomIconVersion);
    doc.insert(kSettings, animationSettingsJson(&preset));
    return doc;
}

// Tries the unwritten picture, then the cached file, then a newly produced thumbnail, and finally
// a generic frame. customIcon is true only for the first three; root presets go straight to the
// generic frame.
QImage PresetFileStore::iconForSaving(const AnimationPreset &preset, bool *customIcon) const
{
    *customIcon = false;
    // An icon whose cache file could not be written is still the preset's own.
    if (!preset.isRoot && preset.iconPath.isEmpty() && !preset.unwrittenIcon.isNull()) {
        *customIcon = true;
        return preset.unwrittenIcon;
    }
    if (!preset.isRoot && !preset.iconPath.isEmpty()) {
        QImage own(preset.iconPath);
        if (own.isNull())
            own = preset.unwrittenIcon;
        // The cache file may have been deleted or damaged since. A video gets no new picture here
        // and ends with the grey square below.
        if (own.isNull() && preset.type != AnimationTypes::Video) {
            const QImage produced
                = m_hooks.thumbnail ? m_hooks.thumbnail(preset) : presetThumbnail(preset);
            own = fitToThumbnail(produced, QSize(kThumbnailSize, kThumbnailSize));
        }
        if (!own.isNull()) {
            *customIcon = true;
            return own;
        }
    }

    QImage fallback;
    if (preset.type != AnimationTypes::NoSource && preset.type != AnimationTypes::Image
        && preset.type != AnimationTypes::Video) {
        if (auto animation = AnimationFactory::createAnimation(&preset)) {
            // Fixed levels and a fixed time of 2 seconds give an animation that follows sound
            // something to show.
            AudioFrameData audio;
            audio.low = 0.8;
            audio.mid = 0.5;
            audio.high = 0.3;
            fallback = animation->renderFrame(QSize(kFallbackIconSize, kFallbackIconSize), 2.0, 1.0,
                                              audio);
        }
    }
    // Also reached by the types skipped above and when no animation could be created, so the
    // result is not null.
    if (fallback.isNull()) {
        fallback
            = QImage(kFallbackIconSize, kFallbackIconSize, QImage::Format_ARGB32_Premultiplied);
        fallback.fill(QColor(Qt::darkGray));
    }
    return fallback;
}

// Copies the settings by writing them to JSON and reading them into a new preset of the same type,
// which avoids copy code per type. Fields outside the settings are copied by hand, so a new one
// must be added below. Gives null when the type has no preset class.
std::shared_ptr<const AnimationPreset> PresetFileStore::detachedCopy(const AnimationPreset &preset)
{
    std::shared_ptr<AnimationPreset> copy(createPreset(preset.type).release());
    if (!copy)
        return nullptr;
    readAnimationSettings(animationSettingsJson(&preset), copy.get());
    copy->id = preset.id;
    copy->name = preset.name;
    copy->type = preset.type;
    copy->isRoot = preset.isRoot;
    copy->iconPath = preset.iconPath;
    copy->filePath = preset.filePath;
    copy->isAudioSource = preset.isAudioSource;
    copy->unwrittenIcon = preset.unwrittenIcon;
    return copy;
}

QByteArray PresetFileStore::presetFileText(const AnimationPreset &preset) const
{
    bool customIcon = false;
    const QImage icon = iconForSaving(preset, &customIcon);
    return QJsonDocument(presetDocument(preset, icon, customIcon)).toJson(QJsonDocument::Indented);
}

// Fails with a reason, if the caller wants one, when the id is unknown or the write fails.
bool PresetFileStore::savePresetToFile(const QUuid &presetId, const QString &filePath,
                                       QString *reason)
{
    const auto it = m_library.find(presetId);
    if (it == m_library.end() || !it->second) {
        if (reason)
            *reason = tr("The animation is no longer in the library.");
        return false;
    }
    AnimationPreset &preset = *it->second;
    // Room for the file may mean room for its icon's cache file again.
    writeUnwrittenIcon(preset);
    QString why;
    // The text is built after the icon was given its chance to reach the cache, so it uses the
    // state the preset is left in.
    if (!writeFileSafely(filePath, presetFileText(preset), &why)) {
        qCWarning(lcPresetFile) << "writing" << filePath << "failed:" << why;
        if (reason)
            *reason = why;
        return false;
    }
    // Set only after a successful write; a failed save leaves the previous path in place.
    preset.filePath = filePath;
    return true;
}

QString PresetFileStore::iconFolder() const
{
    if (!m_hooks.iconFolder.isEmpty())
        return m_hooks.iconFolder;
    return userDocumentsPath(QStringLiteral("IloV2/LocalAnimIcons"));
}

QString PresetFileStore::iconCacheFile(const QUuid &id) const
{
    const QString folder = iconFolder();
    if (folder.isEmpty())
        return QString();
    // The id is a UUID, so the name is always a plain file name inside the folder.
    return QDir(folder).absoluteFilePath(id.toString(QUuid::WithoutBraces) + QStringLiteral(".png"));
}

// Returns the path of the cached icon, with unwritten null. If the picture decodes but cannot be
// stored, the path is empty and unwritten holds it; if there is no readable picture, unwritten is
// left untouched.
QString PresetFileStore::cacheIcon(const QJsonObject &document, const QUuid &id,
                                   QImage *unwritten) const
{
    const QString base64 = settingsjson::text(document.value(kIcon)).value_or(QString());
    if (base64.isEmpty())
        return QString();
    // Decoding proves that the text holds a PNG; the cache file is then encoded from the picture,
    // not copied from the document.
    const QImage icon = QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG");
    if (icon.isNull())
        return QString();
    *unwritten = icon;
    const QString path = iconCacheFile(id);
    // A missing folder is not created here; writeUnwrittenIcon() does that at a later save.
    if (path.isEmpty() || !QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        qCDebug(lcPresetFile).noquote() << "no icon cache folder for" << path;
        return QString();
    }
    const QByteArray bytes = pngBytes(icon);
    QString reason;
    if (bytes.isEmpty() || !writeFileSafely(path, bytes, &reason)) {
        qCWarning(lcPresetFile).noquote() << "cannot cache the icon at" << path << "-" << reason;
        return QString();
    }
    *unwritten = QImage();
    return path;
}

// False means either that nothing was waiting or that the write failed; in both cases the preset
// is unchanged.
bool PresetFileStore::writeUnwrittenIcon(AnimationPreset &preset) const
{
    if (preset.unwrittenIcon.isNull() || preset.isRoot)
        return false;
    const QString path = iconCacheFile(preset.id);
    const QByteArray bytes = pngBytes(preset.unwrittenIcon);
    QString reason;
    // The start-up could not make the folder either when the documents folder was read-only.
    if (path.isEmpty() || bytes.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())
        || !writeFileSafely(path, bytes, &reason)) {
        qCDebug(lcPresetFile).noquote() << "the icon cache file" << path
                                        << "still cannot be written -" << reason;
        return false;
    }
    // Path and picture change together, so the icon is not recorded in both places.
    preset.iconPath = path;
    preset.unwrittenIcon = QImage();
    return true;
}

// Returns the id under which the preset was stored, which can differ from the one in the file, or
// a null id on failure. The library is not changed on a failure.
QUuid PresetFileStore::loadPresetFromFile(const QString &filePath,
                                          const projectpaths::DocumentPlace &place)
{
    const JsonFileRead read = readJsonObjectFile(filePath, kMaxFileSize);
    if (!read.ok) {
        showFileProblem(nullptr, tr("Open Animation"), tr("The animation could not be opened."),
                        filePath, read.reason);
        return QUuid();
    }
    const QJsonObject doc = read.object;

    const int storedType = settingsjson::wholeNumber(doc.value(kAnimationType)).value_or(0);
    const QString typeName = settingsjson::text(doc.value(kAnimationTypeName)).value_or(QString());
    const QUuid fileId
        = QUuid::fromString(settingsjson::text(doc.value(kPresetId)).value_or(QString()));

    const int type = resolveAnimationType(fileId, typeName, storedType, m_library);
    std::unique_ptr<AnimationPreset> preset
        = isLoadableType(type) ? createPreset(AnimationType(type)) : nullptr;
    if (!preset || type == AnimationTypes::AddSourceButton || type == AnimationTypes::NoSource) {
        showFileProblem(nullptr, tr("Open Animation"), tr("The animation could not be opened."),
                        filePath, tr("The file names no animation type this program knows."));
        return QUuid();
    }

    // A root preset is never replaced by a file, and a file without a usable id gets its own.
    preset->id = fileId;
    const auto existing = m_library.find(fileId);
    if (fileId.isNull()
        || (existing != m_library.end() && existing->second && existing->second->isRoot))
        preset->id = QUuid::createUuid();

    // If "settings" is missing or not an object, toObject() gives an empty one, and the fields are
    // read as if their keys were missing.
    readAnimationSettings(doc.value(kSettings).toObject(), preset.get());
    const auto mediaFile = [&place, &filePath](const QString &stored) {
        return resolveMissingMediaPath(place.resolve(stored), filePath);
    };
    if (auto *image = dynamic_cast<ImagePreset *>(preset.get()))
        image->params.imagePath = mediaFile(image->params.imagePath);
    if (auto *video = dynamic_cast<VideoPreset *>(preset.get())) {
        video->params.videoPath = mediaFile(video->params.videoPath);
        const qint64 ms = m_hooks.videoDurationMs ? m_hooks.videoDurationMs(video->params.videoPath)
                                                  : probeVideoDurationMs(video->params.videoPath);
        // QTime wraps at midnight, so the length is capped at 23:59:59.999: 25 hours, 90000000 ms,
        // would otherwise become 01:00. Without a positive length the value from the settings
        // stays.
        if (ms > 0)
            video->params.knownLength = QTime(0, 0).addMSecs(int(qMin<qint64>(ms, 86399999)));
    }

    preset->name = settingsjson::text(doc.value(kPresetName)).value_or(QString());
    preset->type = AnimationType(type);
    preset->isRoot = false;
    preset->filePath = filePath;

    QImage unwritten;
    preset->iconPath = cacheIcon(doc, preset->id, &unwritten);
    if (settingsjson::wholeNumber(doc.value(kIconVersion)).value_or(1) <= 1)
        preset->iconPath.clear();
    else
        preset->unwrittenIcon = unwritten; // its own icon, kept until the cache takes it

    // Taken now because the insertion moves the preset away and leaves the pointer empty.
    const QUuid id = preset->id;
    const bool needsThumbnail = preset->iconPath.isEmpty() && preset->unwrittenIcon.isNull();
    // The render thread may be using the preset this one replaces, or walking the library.
    auto insert = [this, &preset, id] { m_library[id] = std::move(preset); };
    // The hook must run the function before it returns, since it refers to local variables. An
    // empty preset pointer proves that it ran; a true result alone is not enough.
    bool inserted = true;
    if (m_hooks.runPaused)
        inserted = m_hooks.runPaused(insert) && !preset;
    else
        insert();
    if (!inserted) {
        Core::ShowMessage(
                tr("Error: The preset could not be loaded because the renderer did not pause."));
        return QUuid();
    }
    // Requested after the insertion, when the id can be found in the library.
    if (needsThumbnail && m_hooks.requestThumbnail)
        m_hooks.requestThumbnail(id);
    return id;
}

// Checks the picture of an image preset file without adding anything to the library. An empty
// result also covers unreadable files and other types, which loadPresetFromFile() reports itself.
QString PresetFileStore::pictureProblemOfFile(const QString &filePath) const
{
    const JsonFileRead read = readJsonObjectFile(filePath, kMaxFileSize);
    if (!read.ok)
        return QString();
    const QJsonObject &doc = read.object;
    const int storedType = settingsjson::wholeNumber(doc.value(kAnimationType)).value_or(0);
    const QString typeName = settingsjson::text(doc.value(kAnimationTypeName)).value_or(QString());
    const QUuid fileId
        = QUuid::fromString(settingsjson::text(doc.value(kPresetId)).value_or(QString()));
    const int type = resolveAnimationType(fileId, typeName, storedType, m_library);
    if (!isLoadableType(type))
        return QString();
    const std::unique_ptr<AnimationPreset> preset = createPreset(AnimationType(type));
    auto *image = dynamic_cast<ImagePreset *>(preset.get());
    if (!image)
        return QString();
    readAnimationSettings(doc.value(kSettings).toObject(), image);
    return pictureDecodeProblem(resolveMissingMediaPath(image->params.imagePath, filePath));
}

// An image preset gives its picture in full size, so callers that need a fixed size pass the
// result through fitToThumbnail().
QImage PresetFileStore::presetThumbnail(const AnimationPreset &preset)
{
    if (auto *image = dynamic_cast<const ImagePreset *>(&preset))
        return QImage(image->params.imagePath);
    auto animation = AnimationFactory::createAnimation(&preset);
    if (!animation)
        return QImage();
    AudioFrameData audio;
    if (Core::isAudioAnimationType(preset.type)) {
        audio.low = 0.8;
        audio.mid = 0.5;
        audio.high = 0.3;
    }
    // Seconds since midnight, for example 90.5 at 00:01:30.500, so the frame depends on the time
    // of day.
    const double seconds = QTime(0, 0).msecsTo(QTime::currentTime()) / 1000.0;
    return animation->renderFrame(QSize(kFallbackIconSize, kFallbackIconSize), seconds, 1.0, audio);
}

// Fills the whole size and cuts off the overhang evenly: 400x200 for 100x100 is scaled to 200x100,
// then cropped from x = 50, y = 0.
QImage PresetFileStore::fitToThumbnail(const QImage &picture, const QSize &size)
{
    if (picture.isNull() || size.isEmpty())
        return QImage();
    const QImage scaled
        = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QRect crop(
        QPoint((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2), size);
    return scaled.copy(crop).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Loading takes a result of zero or less as an unknown length.
qint64 PresetFileStore::probeVideoDurationMs(const QString &path, int timeoutMs)
{
    return platform::probeMediaDurationMs(path, timeoutMs);
}

} // namespace ilo
