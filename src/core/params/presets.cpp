/*
 * Holds the shared behaviour of the presets: copying, the settings version, creation by type
 * number and the choice of icon. The constructors, the type test and the procedural factory all
 * come from expanding ILO_FOR_EACH_SETTINGS, so they cover the same types, and a stem marked as
 * skipped drops out of all three. createPreset() handles the media types itself and passes the
 * rest on to the procedural factory.
 */
#include "presets.h"

#include "presets_media.h"
#include "rootpresets.h"

#include <QColor>
#include <QFileInfo>

#include <type_traits>
#include <utility>

namespace ilo {

namespace {

// fetch_add returns the old value, so the first number is 1 and 0 is not a starting version.
// Relaxed order is enough for unique numbers; the ordering against the settings comes from the
// store in settingsChanged().
quint64 nextSettingsVersion()
{
    static std::atomic<quint64> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace

AnimationPreset::AnimationPreset()
    : m_settingsVersion(nextSettingsVersion())
{
}

// A copy is a preset of its own and takes a fresh version instead of the other's. The fields are
// listed by hand, so a new one must be added here and in operator=, or copies silently lose it.
AnimationPreset::AnimationPreset(const AnimationPreset &other)
    : id(other.id), name(other.name), type(other.type), isRoot(other.isRoot),
      iconPath(other.iconPath), filePath(other.filePath), isAudioSource(other.isAudioSource),
      unwrittenIcon(other.unwrittenIcon), m_settingsVersion(nextSettingsVersion())
{
}

AnimationPreset &AnimationPreset::operator=(const AnimationPreset &other)
{
    id = other.id;
    name = other.name;
    type = other.type;
    isRoot = other.isRoot;
    iconPath = other.iconPath;
    filePath = other.filePath;
    isAudioSource = other.isAudioSource;
    unwrittenIcon = other.unwrittenIcon;
    settingsChanged();
    return *this;
}

void AnimationPreset::settingsChanged()
{
    // Call this after the settings were written: the release pairs with the acquire in
    // settingsVersion(), so a thread that sees the new number also sees the writes made before it.
    m_settingsVersion.store(nextSettingsVersion(), std::memory_order_release);
}

namespace {

// A new Snake preset runs its colours twice: the settings' four defaults are appended once more.
void appendSnakeColours(SnakeSettings &settings)
{
    settings.palette.append(QColor(0, 255, 0, 255));
    settings.palette.append(QColor(255, 0, 0, 255));
    settings.palette.append(QColor(0, 0, 255, 255));
    settings.palette.append(QColor(255, 255, 0, 255));
}

// Defaults that a preset class adds on top of its default-constructed settings.
template<class P>
void applyPresetDefaults(P &)
{
}

// A plain overload is preferred to the empty template above. It must be declared before
// ILO_DEFINE_PRESET is expanded, or the constructor would quietly pick the template.
void applyPresetDefaults(SnakePreset &preset)
{
    appendSnakeColours(preset.settings);
}

void applyPresetDefaults(BrightnessPulsePreset &preset)
{
    preset.iconPath = QStringLiteral(":/icons/animationIcons/Brightness Pulse.png");
}

} // namespace

// For Snake this defines SnakePreset's constructor and destructor. The settings member is already
// built when the body runs, so applyPresetDefaults() can add to its defaults.
#define ILO_DEFINE_PRESET(typeNumber, Stem, member)                                                \
    ILO_IF_PRESET(Stem)(ILO_PRESET_CLASS(Stem)::ILO_PRESET_CLASS(Stem)() {                         \
        type = kType;                                                                              \
        applyPresetDefaults(*this);                                                                \
    } ILO_PRESET_CLASS(Stem)::~ILO_PRESET_CLASS(Stem)() = default;)
ILO_FOR_EACH_SETTINGS(ILO_DEFINE_PRESET)
#undef ILO_DEFINE_PRESET

bool hasProceduralPreset(AnimationType type)
{
    switch (type) {
// The expansion is a run of case labels that all fall through to the one return; two entries with
// the same number would not compile.
#define ILO_PRESET_CASE(typeNumber, Stem, member) ILO_IF_PRESET(Stem)(case typeNumber:)
        ILO_FOR_EACH_SETTINGS(ILO_PRESET_CASE)
#undef ILO_PRESET_CASE
        return true;
    default:
        return false;
    }
}

std::unique_ptr<AnimationPreset> createProceduralPreset(AnimationType type)
{
    // Every case returns the base's unique_ptr type: a make_unique per class instantiated over a
    // hundred unique_ptr types and made this one of the slowest files of the build.
    switch (type) {
#define ILO_PRESET_MAKE(typeNumber, Stem, member)                                                  \
    ILO_IF_PRESET(Stem)(case typeNumber:                                                           \
                        return std::unique_ptr<AnimationPreset>(new ILO_PRESET_CLASS(Stem));)
        ILO_FOR_EACH_SETTINGS(ILO_PRESET_MAKE)
#undef ILO_PRESET_MAKE
    default:
        return nullptr;
    }
}

std::unique_ptr<AnimationPreset> createPreset(AnimationType type)
{
    switch (type) {
    case ImagePreset::kType:
        return std::make_unique<ImagePreset>();
    case LiveScreenPreset::kType:
        return std::make_unique<LiveScreenPreset>();
    case VideoPreset::kType:
        return std::make_unique<VideoPreset>();
    case AudioPreset::kType:
        return std::make_unique<AudioPreset>();
    default:
        return createProceduralPreset(type);
    }
}

QImage presetUnwrittenIcon(const AnimationPreset *preset)
{
    if (!preset || preset->isRoot || preset->unwrittenIcon.isNull())
        return QImage();
    // An existing icon file wins over the picture held in memory, even while that picture is still
    // set.
    if (!preset->iconPath.isEmpty() && QFileInfo::exists(preset->iconPath))
        return QImage();
    return preset->unwrittenIcon;
}

QString presetIconPath(const AnimationPreset *preset)
{
    if (!preset)
        return QString();
    const QString typeIcon = presetTypeIconPath(preset->type);
    // A root preset whose type has no built-in icon falls through to its own file.
    if (preset->isRoot && !typeIcon.isEmpty())
        return typeIcon;
    if (!preset->iconPath.isEmpty() && QFileInfo::exists(preset->iconPath))
        return preset->iconPath;
    return typeIcon;
}

} // namespace ilo
