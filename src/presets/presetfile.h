#pragma once

// Preset files (".hanim" in a project, ".hnm" when saved by the user): one preset as one JSON
// document with its identity, its type, an embedded PNG icon and the settings object of its type.

#include "core/params/presets.h"
#include "core/util/projectpaths.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

namespace ilo {

// Runs a change of the preset library while the render thread is paused and returns true;
// returns false without running it when the pause timed out. Empty: the change runs at once.
using RenderPauseHook = std::function<bool(const std::function<void()> &change)>;

// Runs change through the hook (at once when it is empty); false when the pause timed out.
inline bool runWhileRenderPaused(const RenderPauseHook &runPaused,
                                 const std::function<void()> &change)
{
    if (!runPaused) {
        change();
        return true;
    }
    return runPaused(change);
}

// What the preset file code needs from the rest of the program. Every member may stay empty.
struct PresetFileHooks {
    // The render thread walks the preset library every frame: changes go through this hook.
    RenderPauseHook runPaused;
    // Asks for a background thumbnail of a loaded preset that has no icon of its own.
    std::function<void(const QUuid &id)> requestThumbnail;
    // The length of a video file in milliseconds, or a value below 1 when unknown.
    // Empty: probed with ffprobe (see probeVideoDurationMs).
    std::function<qint64(const QString &path)> videoDurationMs;
    // The picture of a preset's thumbnail producer. Empty: presetThumbnail().
    std::function<QImage(const AnimationPreset &preset)> thumbnail;
    // The folder where loaded icons are cached. Empty: "IloV2/LocalAnimIcons" in Documents.
    QString iconFolder;
};

class PresetFileStore
{
    Q_DECLARE_TR_FUNCTIONS(PresetFileStore)

public:
    static constexpr int kFallbackIconSize = 256;
    static constexpr int kThumbnailSize = 112;
    // Larger files are not read: no preset document comes near it.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    explicit PresetFileStore(PresetLibrary &library, PresetFileHooks hooks = {});

    // Writes the library's preset `presetId` to filePath beside it first (ilo::writeFileSafely),
    // so a failed write leaves any earlier file in place. False when the id is unknown or writing
    // failed, with the system's reason in `reason`; the preset's file path is set only on
    // success. Shows no message: callers report.
    bool savePresetToFile(const QUuid &presetId, const QString &filePath,
                          QString *reason = nullptr);
    // The bytes savePresetToFile writes for the preset (its icon rendered when it has none).
    QByteArray presetFileText(const AnimationPreset &preset) const;
    // A copy of the preset that holds everything its file needs (its settings, name, id, icon
    // and file), made on the thread that owns the preset, so that presetFileText of the copy may
    // run on another thread (its icon takes a while: a picture read and encoded, a frame
    // rendered) and gives the same bytes. Null for a type that has no preset class.
    static std::shared_ptr<const AnimationPreset> detachedCopy(const AnimationPreset &preset);

    // Reads a preset file into a new preset, puts it into the library and returns its id, or the
    // null id after showing what went wrong. The picture or video it names is the one of the
    // project the file belongs to (`place`, projectpaths.h) when that project has it, else a
    // file of the same name beside the preset file (resolveMissingMediaPath).
    QUuid loadPresetFromFile(const QString &filePath,
                             const projectpaths::DocumentPlace &place = {});
    // For a preset file that holds an image preset: the sentence pictureDecodeProblem
    // (core/util/picturefile.h) has for the picture it names, as loading would find it; empty for
    // any other file (also one that cannot be read: loading says why). Shows nothing.
    QString pictureProblemOfFile(const QString &filePath) const;

    // The document of a preset with the given icon (version 2 when customIcon).
    static QJsonObject presetDocument(const AnimationPreset &preset, const QImage &icon,
                                      bool customIcon);

    // The icon a saved preset embeds and whether it is a custom one (the preset's own icon file
    // or its thumbnail) rather than the rendered fallback.
    QImage iconForSaving(const AnimationPreset &preset, bool *customIcon) const;

    // The default thumbnail producer: the image of 16, a frame of the animation at the current
    // time of day for procedural types, nothing otherwise.
    static QImage presetThumbnail(const AnimationPreset &preset);
    // The picture scaled to cover `size` with its aspect ratio kept and its centre cropped.
    static QImage fitToThumbnail(const QImage &picture, const QSize &size);
    // The video's length from ffprobe, waited for at most timeoutMs without an event loop of its
    // own (nothing else runs meanwhile); -1 when unknown.
    static qint64 probeVideoDurationMs(const QString &path, int timeoutMs = 5000);

    // Writes the preset's unwrittenIcon to its icon cache file (making the cache folder when it
    // is missing); on success the preset's icon path names that file, its unwrittenIcon is
    // dropped and true returned. False, the preset unchanged, when it holds no such icon or the
    // file still cannot be written.
    bool writeUnwrittenIcon(AnimationPreset &preset) const;

private:
    QString iconFolder() const;
    // The icon cache file of a preset id; empty when there is no icon folder.
    QString iconCacheFile(const QUuid &id) const;
    // Caches the document's icon and returns its file; empty when it has none, or when the file
    // could not be written, the decoded icon then in `unwritten`.
    QString cacheIcon(const QJsonObject &document, const QUuid &id, QImage *unwritten) const;

    PresetLibrary &m_library;
    PresetFileHooks m_hooks;
};

} // namespace ilo
