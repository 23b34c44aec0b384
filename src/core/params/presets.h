#pragma once

// Animation presets: a named configuration of one animation type. Every procedural type with a
// preset kind has one class <X>Preset holding that type's settings struct; the media presets
// (image, live screen, video, audio file) live in presets_media.h. The preset library owns the
// presets through unique pointers and destroys them through the virtual destructor.

#include "animationparams.h"
#include "settingslist.h"

#include <QImage>
#include <QString>
#include <QUuid>

#include <atomic>
#include <map>
#include <memory>

namespace ilo {

struct AnimationPreset {
    QUuid id;
    QString name;
    AnimationType type = 0;
    bool isRoot = false;
    QString iconPath;
    QString filePath;
    bool isAudioSource = false;
    // The preset's own icon while its icon cache file could not be written (a full or read-only
    // documents folder): the library shows it and a saved file carries it from here, and the
    // cache file is written again each time the library shows the preset, until that succeeds
    // and iconPath names it. Null otherwise. At most one picture a preset (the 256 x 256 icon of
    // a preset file or a 112 x 112 thumbnail), held only while no file holds it.
    QImage unwrittenIcon;

    virtual ~AnimationPreset() = default;

    // Which settings the preset holds: a number no other preset or earlier state of this one had
    // in this run. What was made from the preset and kept (a playlist block's running animation)
    // is made again once the number moved on. Read by the render thread; renewed by every writer
    // of the settings, which the render thread never sees half done.
    quint64 settingsVersion() const { return m_settingsVersion.load(std::memory_order_acquire); }
    void settingsChanged();

protected:
    AnimationPreset();
    AnimationPreset(const AnimationPreset &other);
    AnimationPreset &operator=(const AnimationPreset &other);

private:
    std::atomic<quint64> m_settingsVersion;
};

// The preset library: every preset of the project by id, ordered by id.
using PresetLibrary = std::map<QUuid, std::unique_ptr<AnimationPreset>>;

} // namespace ilo

// ---- which settings types have a preset kind, and the name of its class ----
//
// The preset classes are generated from ILO_FOR_EACH_SETTINGS. Two per-stem tables adjust that
// list: ILO_PRESET_SKIP_<Stem> marks a settings type without a preset kind, and
// ILO_PRESET_RENAME_<Stem> names a class that is not simply <Stem>Preset. Both use the usual
// preprocessor probe: a defined entry expands to "~, value" and shifts the second argument.

#define ILO_PRESET_PP_SECOND(a, b, ...) b
#define ILO_PRESET_PP_SECOND_X(...) ILO_PRESET_PP_SECOND(__VA_ARGS__)
#define ILO_PRESET_PP_CAT(a, b) ILO_PRESET_PP_CAT_I(a, b)
#define ILO_PRESET_PP_CAT_I(a, b) a##b

#define ILO_PRESET_SKIP_Ring ~, 1

#define ILO_PRESET_RENAME_Chromaflow ~, ChromaFlowPreset
#define ILO_PRESET_RENAME_BioNeural ~, BioNeuralNetworkPreset
#define ILO_PRESET_RENAME_LiquidMagma ~, LiquidMagmaColumnPreset

// The preset class of a settings stem: ILO_PRESET_CLASS(Ball) is BallPreset.
#define ILO_PRESET_CLASS(Stem) ILO_PRESET_PP_SECOND_X(ILO_PRESET_RENAME_##Stem, Stem##Preset, ~)

// ILO_IF_PRESET(Stem)(code...) keeps the code only when the stem has a preset kind.
#define ILO_IF_PRESET(Stem) ILO_PRESET_PP_CAT(ILO_IF_PRESET_, ILO_PRESET_PP_SECOND_X(ILO_PRESET_SKIP_##Stem, 0, ~))
#define ILO_IF_PRESET_0(...) __VA_ARGS__
#define ILO_IF_PRESET_1(...)

namespace ilo {

#define ILO_DECLARE_PRESET(typeNumber, Stem, member)                                               \
    ILO_IF_PRESET(Stem)(struct ILO_PRESET_CLASS(Stem) final : AnimationPreset {                    \
        static constexpr AnimationType kType = typeNumber;                                         \
        Stem##Settings settings;                                                                   \
        ILO_PRESET_CLASS(Stem)();                                                                  \
        ~ILO_PRESET_CLASS(Stem)() override;                                                        \
    };)
ILO_FOR_EACH_SETTINGS(ILO_DECLARE_PRESET)
#undef ILO_DECLARE_PRESET

// True for the types that have a procedural preset class: 2 to 15, 18 to 40 and 42 to 117.
bool hasProceduralPreset(AnimationType type);

// A new procedural preset of the type with default settings, or null when the type has no
// procedural preset class. Its id and name are left for the creator to fill.
std::unique_ptr<AnimationPreset> createProceduralPreset(AnimationType type);

// A new preset of any type that has a preset class (procedural or media), or null for 0, 1, 41
// and numbers outside 0 to 119.
std::unique_ptr<AnimationPreset> createPreset(AnimationType type);

// The icon file to show for a preset: the type's built-in icon for a root preset, else the
// preset's own icon while that file exists, else the type's icon; empty for a null preset.
QString presetIconPath(const AnimationPreset *preset);
// The icon a preset's tiles show from memory: its unwrittenIcon while it has no icon file of its
// own; null otherwise (and for a root or a null preset).
QImage presetUnwrittenIcon(const AnimationPreset *preset);

} // namespace ilo
