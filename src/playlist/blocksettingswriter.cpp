/*
 * Builds the settings object saved with one timeline block. The library's preset comes first, and
 * the block's own settings are used only when that lookup gives nothing. The preset's type then
 * picks which keys are written, and the two type keys go in last, whichever branch ran.
 */
#include "blocksettingswriter.h"

#include "blocksettingsrules.h"

#include "core/params/catalogue.h"
#include "core/params/presets_media.h"
#include "presets/settingsjson.h"

#include <QJsonArray>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBlockWriter, "ilo.playlist.blocksettings", QtWarningMsg)

namespace ilo {

namespace {

bool isSourceType(AnimationType type)
{
    return type == 16 || type == 17 || type == 118 || type == 119;
}

QJsonObject audioSourceJson(const AudioPreset &audio)
{
    QJsonObject out;
    out.insert(QLatin1String("audioFile"), audio.filePath);
    out.insert(QLatin1String("presetFilePath"), audio.filePath);
    out.insert(QLatin1String("defaultDurationSec"), audio.settings.defaultDurationSec);
    out.insert(QLatin1String("durationSec"), audio.durationSec);
    QJsonArray waveform;
    for (double peak : audio.waveform)
        waveform.append(peak);
    out.insert(QLatin1String("waveform"), waveform);
    return out;
}

} // namespace

QJsonObject blockSettingsJson(const AnimationBlockParams &block, const PresetLibrary &library)
{
    const auto it = library.find(block.presetId);
    // An id stored with a null pointer counts as not found, so the dereference below is reached
    // only with a preset.
    if (it == library.end() || !it->second) {
        if (!block.ownSettings.isEmpty())
            return block.ownSettings;
        qCWarning(lcBlockWriter).noquote()
            << "Playlist save: preset not found, id" << block.presetId.toString();
        return {};
    }
    const AnimationPreset &preset = *it->second;

    QJsonObject out;
    if (preset.type == 119) {
        if (auto *audio = dynamic_cast<const AudioPreset *>(&preset))
            out = audioSourceJson(*audio);
    } else if (hasProceduralPreset(preset.type) || preset.type == 16 || preset.type == 118) {
        out = animationSettingsJson(&preset, playlistBlockRules());
    }
    // Written outside the branches, so a type that matched none of them still gets both type keys.
    out.insert(QLatin1String("animType"), int(preset.type));
    // Source types get an empty name; only the number in animType tells them apart.
    out.insert(QLatin1String("animTypeName"),
               isSourceType(preset.type) ? QString() : animationNameFromType(preset.type));
    return out;
}

} // namespace ilo
