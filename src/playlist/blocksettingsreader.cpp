/*
 * Turns a playlist block's JSON settings into preset state, and tells which media file such a
 * block shows. Reading resolves the animation type, then picks a target: the library's preset, one
 * already collected for the caller, or a newly made one. Type-specific keys then go either through
 * the shared block rules or, for image, video and audio, through a small reader of their own.
 * Changes to the library run inside a render pause, while collected presets need none until
 * storeNewPresets moves them over together.
 */
#include "blocksettingsreader.h"

#include "blocksettingsrules.h"

#include "core/params/presets_convert.h"
#include "core/params/presets_media.h"
#include "presets/jsonvalues.h"
#include "presets/settingsjson.h"

#include <QJsonArray>

namespace ilo {

namespace {

// A missing or unusable key gives an empty string, so callers cannot tell it from a stored empty
// text.
QString textOf(const QJsonObject &settings, const char *key)
{
    return settingsjson::text(settings.value(QLatin1String(key))).value_or(QString());
}

double numberOf(const QJsonObject &settings, const char *key)
{
    return settingsjson::number(settings.value(QLatin1String(key))).value_or(0.0);
}

// A string holding a whole decimal number; anything else, a missing key included, gives 0.
qint64 decimalTextOf(const QJsonObject &settings, const char *key)
{
    bool ok = false;
    // The fixed base 10 keeps prefixes from being interpreted: "1500" gives 1500 and "010" gives
    // 10, while "0x10" and "1.5" fail and give 0.
    const qint64 n = textOf(settings, key).toLongLong(&ok, 10);
    return ok ? n : 0;
}

// Gates both reading and blockSourceFile: 16 and 119 pass, while 0, 1, 17, 41 and 120 do not.
bool hasStep(AnimationType type)
{
    return type >= 2 && type <= 119 && type != 17 && type != 41;
}

// Puts an existing preset's settings back when the read is over, however it ends.
class SettingsRestore
{
public:
    explicit SettingsRestore(AnimationPreset *preset)
        : m_saved(std::make_unique<AnimationParams>())
    {
        // When the preset is null, is a root, or its settings cannot be copied, m_preset stays
        // null. The destructor then does nothing and the values read remain.
        if (preset && !preset->isRoot && copyPresetSettingsToParams(preset, *m_saved))
            m_preset = preset;
    }
    ~SettingsRestore()
    {
        if (m_preset)
            copyParamsToPresetSettings(*m_saved, m_preset);
    }
    // A copy would write the saved settings back a second time, at a moment of its own.
    SettingsRestore(const SettingsRestore &) = delete;
    SettingsRestore &operator=(const SettingsRestore &) = delete;

private:
    std::unique_ptr<AnimationParams> m_saved;
    AnimationPreset *m_preset = nullptr;
};

// The preset file path of a preset made from a block.
QString newPresetFilePath(const QJsonObject &settings)
{
    // An explicit path wins. Otherwise the presence of audioFile decides, not its content: an
    // empty audioFile still gives an empty path even if videoPath is filled.
    QString path = textOf(settings, "presetFilePath");
    if (path.isEmpty()) {
        if (settings.contains(QLatin1String("audioFile")))
            path = textOf(settings, "audioFile");
        else if (settings.contains(QLatin1String("videoPath")))
            path = textOf(settings, "videoPath");
    }
    return path;
}

void readSourceKeys(const QJsonObject &settings, AnimationPreset &target);

// The keys of the preset's type read into its settings.
void readKeys(const QJsonObject &settings, AnimationType type, AnimationPreset &target)
{
    if (type == 119)
        target.isAudioSource = true;
    // These three types hold a media source and bypass the block rules.
    if (type == 16 || type == 118 || type == 119)
        readSourceKeys(settings, target);
    else
        readAnimationSettings(settings, &target, playlistBlockRules());
}

constexpr const char *kPictureKey = "imgPath";
constexpr const char *kVideoKey = "videoPath";

void readSourceKeys(const QJsonObject &settings, AnimationPreset &target)
{
    // The object's actual class selects the keys, not the type number; a target of another class
    // is left as it is.
    if (auto *image = dynamic_cast<ImagePreset *>(&target)) {
        image->params.imagePath = textOf(settings, kPictureKey);
    } else if (auto *video = dynamic_cast<VideoPreset *>(&target)) {
        video->params.videoPath = textOf(settings, kVideoKey);
        video->params.trimStartMs = decimalTextOf(settings, "trimStartMs");
        video->params.trimEndMs = decimalTextOf(settings, "trimEndMs");
    } else if (auto *audio = dynamic_cast<AudioPreset *>(&target)) {
        audio->settings.audioFilePath = textOf(settings, "audioFile");
        audio->settings.defaultDurationSec = numberOf(settings, "defaultDurationSec");
        audio->durationSec = numberOf(settings, "durationSec");
        // Cleared first so old peaks do not precede the new ones; a missing array leaves the
        // waveform empty. An unusable peak becomes 0.0 instead of being skipped, which keeps the
        // later peaks at their positions.
        audio->waveform.clear();
        const QJsonArray waveform = settings.value(QLatin1String("waveform")).toArray();
        audio->waveform.reserve(waveform.size());
        for (const QJsonValue &peak : waveform)
            audio->waveform.append(settingsjson::number(peak).value_or(0.0));
    }
}

} // namespace

bool readBlockSettings(const QJsonObject &settings, const AnimationBlockParams &block,
                       PresetLibrary &library, const RenderPauseHook &runPaused,
                       PresetLibrary *newPresets)
{
    // True means the read did not fail, not that something was read.
    if (settings.isEmpty())
        return true;
    const int storedType = settingsjson::wholeNumber(settings.value(QLatin1String("animType")))
                               .value_or(0);
    const AnimationType type
        = resolveAnimationType(block.presetId, textOf(settings, "animTypeName"), storedType,
                               library);

    // An entry holding a null pointer counts as missing, so the path below fills it in.
    const auto entry = library.find(block.presetId);
    AnimationPreset *existing
        = entry != library.end() && entry->second ? entry->second.get() : nullptr;
    if (!hasStep(type))
        return true;

    if (existing) {
        // Read in place (an ordinary preset gets its settings back before the change ends).
        return runWhileRenderPaused(runPaused, [&] {
            // Has to be constructed before readKeys to capture the old values. Its destructor runs
            // as the callback returns, so the settings are back before rendering resumes.
            const SettingsRestore restore(existing);
            readKeys(settings, type, *existing);
        });
    }

    // Collected for the caller: the render thread does not see it yet.
    if (newPresets) {
        // An earlier block with the same preset id may have collected it already; reusing that
        // preset keeps its first settings from being replaced by a second one.
        const auto collected = newPresets->find(block.presetId);
        if (collected != newPresets->end() && collected->second) {
            const SettingsRestore restore(collected->second.get());
            readKeys(settings, type, *collected->second);
            return true;
        }
    }

    // A missing preset is made and read completely first; only storing it needs the pause.
    std::unique_ptr<AnimationPreset> created = createPreset(type);
    if (!created)
        return true;
    created->id = block.presetId;
    created->type = type;
    created->name = block.name;
    created->filePath = newPresetFilePath(settings);
    readKeys(settings, type, *created);
    if (newPresets) {
        (*newPresets)[block.presetId] = std::move(created);
        return true;
    }
    // The callback empties created by moving it into the library, so a null pointer afterwards
    // confirms the store. If the pause times out, created still owns the preset and frees it on
    // return.
    return runWhileRenderPaused(runPaused,
                                [&] { library[block.presetId] = std::move(created); })
        && !created;
}

BlockSourceFile blockSourceFile(const QJsonObject &settings, const QUuid &presetId,
                                const PresetLibrary &library)
{
    BlockSourceFile source;
    const auto entry = library.find(presetId);
    const AnimationPreset *existing
        = entry != library.end() && entry->second ? entry->second.get() : nullptr;
    // Set before any early return, so the name is reported even for blocks that show neither
    // picture nor video.
    if (existing)
        source.presetName = existing->name;
    if (settings.isEmpty()) {
        // Nothing is read: the block shows its preset as the library holds it.
        if (const auto *image = dynamic_cast<const ImagePreset *>(existing)) {
            source.picture = true;
            source.path = image->params.imagePath;
        } else if (const auto *video = dynamic_cast<const VideoPreset *>(existing)) {
            source.video = true;
            source.path = video->params.videoPath;
        }
        return source;
    }
    // As readBlockSettings reads the object: into the library's preset when there is one, else
    // into the preset it makes of the type the object names.
    const int storedType = settingsjson::wholeNumber(settings.value(QLatin1String("animType")))
                               .value_or(0);
    const AnimationType type
        = resolveAnimationType(presetId, textOf(settings, "animTypeName"), storedType, library);
    // An existing preset's class outranks the type named in the object, because the read would go
    // into that preset. The type decides only when a preset would have to be made.
    const bool picture = existing ? dynamic_cast<const ImagePreset *>(existing) != nullptr
                                  : type == ImagePreset::kType;
    const bool video = existing ? dynamic_cast<const VideoPreset *>(existing) != nullptr
                                : type == VideoPreset::kType;
    if (!hasStep(type) || (!picture && !video))
        return source;
    source.picture = picture;
    source.video = video;
    source.path = textOf(settings, picture ? kPictureKey : kVideoKey);
    return source;
}

bool storeNewPresets(PresetLibrary &newPresets, PresetLibrary &library,
                     const RenderPauseHook &runPaused)
{
    if (newPresets.empty())
        return true;
    // One pause covers the whole batch, so the render thread sees either none or all of the
    // presets. An id already in the library gets its preset replaced.
    const bool stored = runWhileRenderPaused(runPaused, [&] {
        for (auto &[id, preset] : newPresets)
            library[id] = std::move(preset);
    });
    // After the moves only null pointers are left here. On a timeout the collection stays filled,
    // so the caller can try again or drop it.
    if (stored)
        newPresets.clear();
    return stored;
}

} // namespace ilo
