#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace ilo {

// The type number of a picture source, 0 to 119: 2 to 15 and 18 to 117 are the procedural
// animations, the others are named below.
using AnimationType = qint32;

namespace AnimationTypes {
constexpr AnimationType NoSource = 0;        // a default-constructed AnimationParams
constexpr AnimationType AddSourceButton = 1; // the tile of the "Imported" tab; also "unknown name"
constexpr AnimationType Image = 16;
constexpr AnimationType LiveScreen = 17;
constexpr AnimationType Ring = 41; // has settings but no preset kind and no icon
constexpr AnimationType Video = 118;
constexpr AnimationType AudioFile = 119;
constexpr AnimationType Count = 120;
} // namespace AnimationTypes

// The tabs of the live window's animation panel, in their order.
enum class AnimationTab { Basic = 0, Anim2D, Anim3D, Audio, Kinetic, Imported };
constexpr int AnimationTabCount = 6;

// Display name of a procedural type, as stored in documents; an empty (non-null) string for
// every other number.
QString animationNameFromType(AnimationType type);

// Type of a display name or of an older name that stored files may carry (exact,
// case-sensitive); AnimationTypes::AddSourceButton for every name that names no type.
AnimationType animationTypeFromName(const QString &name);

// The built-in icon of a type (":/icons/animationIcons/<name>.png") when that resource exists,
// otherwise an empty string.
QString animationIconResourcePath(AnimationType type);

bool isProceduralAnimationType(AnimationType type);
// Types that always receive real audio levels (the "Audio" tab).
bool isAudioAnimationType(AnimationType type);
// Types that give per-position colours through render3DVolume ("3D Anim" and "Kinetic").
bool isVolumeAnimationType(AnimationType type);

AnimationTab animationTabFromType(AnimationType type);
QString animationTabName(AnimationTab tab);

// The catalogue list: the 115 animation names that the shared state holds, in catalogue order.
// The root presets are made from it, and their ids derive from these names.
const QList<QString> &catalogueAnimationNames();

} // namespace ilo
