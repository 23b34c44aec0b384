/*
 * Maps the type numbers of picture sources to names, tabs and icons, and names back to numbers.
 * One table of procedural types feeds everything: entryOf() indexes it by number, and the name
 * lookup and the catalogue list are built from it on first use and then kept. Sources without a
 * row, such as images and video, are handled apart where their tab is chosen. The Core functions
 * at the end only forward to the free functions.
 */
#include "catalogue.h"

#include "core/core.h"

#include <QFile>
#include <QHash>

#include <array>

namespace ilo {

namespace {

using Tab = AnimationTab;

// One row per procedural type. listName is the type's entry in the catalogue list and iconName
// the base name of its icon resource, when they differ from the display name.
struct CatalogueEntry {
    // Used as an array index by entryOf(), so it must lie in 0 to 119. Of two rows with one
    // number, the later would win.
    AnimationType type;
    const char *name;
    // Also decides whether the type counts as an audio or a volume type.
    Tab tab;
    // Null means that the list shows the display name.
    const char *listName = nullptr;
    // Null means that the icon file is named after the display name.
    const char *iconName = nullptr;
};

// clang-format off
const CatalogueEntry kCatalogue[] = {
    {2, "Bouncing Balls", Tab::Anim2D},
    {3, "Bubbles", Tab::Anim2D},
    {4, "Fade Pulse", Tab::Basic, nullptr, "Brightness Pulse"},
    {5, "Candle Fire", Tab::Anim2D},
    {6, "Color Breath", Tab::Basic},
    {7, "Colorful Stars", Tab::Anim2D},
    {8, "Cross Lines", Tab::Anim2D},
    {9, "Drizzling", Tab::Anim2D},
    {10, "Enhanced Space", Tab::Anim2D},
    {11, "Horizontal Swing", Tab::Basic},
    {12, "Vertical Swing", Tab::Basic},
    {13, "Flow", Tab::Anim2D},
    {14, "Fractal Dreamspace", Tab::Anim2D},
    {15, "Gradient Color", Tab::Anim2D},
    {18, "Mandala", Tab::Anim2D},
    {19, "Neon Horizon", Tab::Anim2D},
    {20, "Night Sky", Tab::Anim2D},
    {21, "Plasma", Tab::Anim2D},
    {22, "Polyhedron Rainfall", Tab::Anim2D},
    {23, "Psychedelic Polygon Wave", Tab::Anim2D},
    {24, "Pulsating Crystals", Tab::Anim2D},
    {25, "Radar Circle", Tab::Anim2D},
    {26, "Rain", Tab::Anim2D},
    {27, "Rainbow", Tab::Anim2D},
    {28, "Rotating Spiral", Tab::Anim2D},
    {29, "Simple Color", Tab::Basic},
    {30, "Sliding Lines", Tab::Anim2D},
    {31, "Sliding Text", Tab::Anim2D},
    {32, "Space Beams", Tab::Anim2D},
    {33, "Starfields Tunnel", Tab::Anim2D, "Starbubbles Tunnel"},
    {34, "Strings", Tab::Anim2D},
    {35, "Swirling Vortex", Tab::Anim2D},
    {36, "Torus", Tab::Anim2D},
    {37, "Twist Ripple", Tab::Anim2D},
    {38, "Vibrant CloudSpace", Tab::Anim2D},
    {39, "Vibrant Neon", Tab::Anim2D},
    {40, "Hallow Rectangle", Tab::Basic},
    {41, "Ring", Tab::Anim2D},
    {42, "Circle", Tab::Basic},
    {43, "Flash 2", Tab::Basic},
    {44, "Pie", Tab::Basic},
    {45, "Snake", Tab::Anim2D},
    {46, "Square", Tab::Basic},
    {47, "Two Lines", Tab::Anim2D, nullptr, "Two Swings"},
    {48, "Rotating Line", Tab::Basic},
    {49, "Starbust", Tab::Basic},
    {50, "Bouncing Shapes", Tab::Basic},
    {51, "Color Wipe", Tab::Basic},
    {52, "Apartment", Tab::Basic},
    {53, "Hoop", Tab::Anim2D},
    {54, "Mirror Cross", Tab::Basic},
    {55, "Tunnel", Tab::Basic},
    {56, "Horizontal Strip", Tab::Basic},
    {57, "Illusion", Tab::Basic},
    {58, "Spiral Swirl", Tab::Basic},
    {59, "Moving Points", Tab::Basic},
    {60, "Spider Web", Tab::Basic},
    {61, "Biometric Eye", Tab::Audio},
    {62, "Neon Tunnel", Tab::Audio},
    {63, "Cityscape", Tab::Audio},
    {64, "Disco Ball", Tab::Audio},
    {65, "Wave Layers", Tab::Audio},
    {66, "Galaxy", Tab::Audio},
    {67, "Fireworks", Tab::Audio},
    {68, "Neuro Pulse", Tab::Audio},
    {69, "Cosmic Vortex", Tab::Audio},
    {70, "Retro Wave", Tab::Audio},
    {71, "Metaballs", Tab::Audio},
    {72, "Hyperspace Tunnel", Tab::Audio},
    {73, "Audio Blob", Tab::Audio},
    {74, "Mystic Mandala", Tab::Audio},
    {75, "Pulse Reactor", Tab::Audio},
    {76, "Chroma Flow", Tab::Audio},
    {77, "Hive", Tab::Audio},
    {78, "Helix Snake", Tab::Anim3D},
    {79, "Pulse Sphere", Tab::Anim3D},
    {80, "Wave Plane", Tab::Anim3D},
    {81, "Ethereal Aurora", Tab::Anim3D},
    {82, "Quantum Singularity", Tab::Anim3D},
    {83, "Bio-Neural Network", Tab::Anim3D},
    {84, "Liquid Magma Column", Tab::Anim3D},
    {85, "Cyber Rain Matrix", Tab::Anim3D},
    {86, "Bar Chart", Tab::Audio},
    {87, "Bass Circle", Tab::Audio},
    {88, "Waveform", Tab::Audio},
    {89, "Particles", Tab::Audio},
    {90, "Neon Heart", Tab::Audio},
    {91, "Neon Wave", Tab::Audio},
    {92, "Neon Prism", Tab::Audio},
    {93, "Circular EQ", Tab::Audio},
    {94, "Kinetic Spiral Rose", Tab::Kinetic},
    {95, "Tiles", Tab::Kinetic},
    {96, "Plane Wave", Tab::Kinetic},
    {97, "Radial", Tab::Kinetic},
    {98, "Domino", Tab::Kinetic},
    {99, "Perlin", Tab::Kinetic},
    {100, "Heartbeat", Tab::Kinetic},
    {101, "DNA", Tab::Kinetic},
    {102, "Radar", Tab::Kinetic},
    {103, "Ripple", Tab::Kinetic},
    {104, "Vortex", Tab::Kinetic},
    {105, "Shock Wave", Tab::Kinetic},
    {106, "Lissajous", Tab::Kinetic},
    {107, "Tsunami", Tab::Kinetic},
    {108, "Firefly", Tab::Kinetic},
    {109, "Crystallize", Tab::Kinetic},
    {110, "Cyber Plexus", Tab::Kinetic},
    {111, "Kaleido Scope", Tab::Kinetic},
    {112, "Ping Pong", Tab::Kinetic},
    {113, "Pendulum Wave", Tab::Kinetic},
    {114, "Flow Field", Tab::Kinetic},
    {115, "Gravity Wells", Tab::Kinetic},
    {116, "Harmonograph", Tab::Kinetic},
    {117, "Organic Monochrome", Tab::Kinetic},
};
// clang-format on

// Names that older preset files carry, accepted when reading.
struct LegacyName {
    const char *name;
    AnimationType type;
};
// These names are only read, never given back: "Fade Puls" finds type 4, whose name is then "Fade
// Pulse". They enter the lookup after the current names, so an entry equal to another type's
// current name would take that name over.
const LegacyName kLegacyNames[] = {
    {"Fade Puls", 4},
    {"Brightness Pulse", 4},
    {"Starbubbles Tunnel", 33},
    {"Starbubbles Tunel", 33},
    {"Two Swings", 47},
    {"Bouncing Things", 50},
};

// The type ranges of the catalogue list, in list order.
struct TypeRange {
    AnimationType first;
    AnimationType last;
};
// The ranges hold 14, 60, 8, 8 and 24 types, 114 in all, and the button entry makes 115. Types 86
// to 93 come before 78 to 85, so the order is not numeric. Every number inside a range needs a row
// in kCatalogue, because the list builder uses the row without a null test.
const TypeRange kCatalogueListRanges[] = {{2, 15}, {18, 77}, {86, 93}, {78, 85}, {94, 117}};

// Indexed by the value of AnimationTab, so the order here must follow the enum.
const char *const kTabNames[AnimationTabCount] = {"Basic",  "2D Anim", "3D Anim",
                                                  "Audio", "Kinetic", "Imported"};

const char kAddSourceButton[] = "Add Source Button";

// Row of every type number, or null; built once.
const CatalogueEntry *entryOf(AnimationType type)
{
    // Initialised once, even if several threads arrive together. The pointers stay valid because
    // kCatalogue lives as long as the program. Numbers without a row, such as 16 or 118, keep a
    // null pointer.
    static const auto byType = [] {
        std::array<const CatalogueEntry *, AnimationTypes::Count> table{};
        for (const CatalogueEntry &entry : kCatalogue)
            table[size_t(entry.type)] = &entry;
        return table;
    }();
    // Tested before the cast, since a negative number would become a huge index.
    if (type < 0 || type >= AnimationTypes::Count)
        return nullptr;
    return byType[size_t(type)];
}

} // namespace

QString animationNameFromType(AnimationType type)
{
    const CatalogueEntry *entry = entryOf(type);
    return entry ? QString::fromLatin1(entry->name) : QStringLiteral("");
}

AnimationType animationTypeFromName(const QString &name)
{
    static const QHash<QString, AnimationType> byName = [] {
        QHash<QString, AnimationType> table;
        // Gives the same number as an unknown name, so a caller can't tell the two apart by the
        // result. The way back differs: type 1 has no row, so its name is empty.
        table.insert(QString::fromLatin1(kAddSourceButton), AnimationTypes::AddSourceButton);
        for (const CatalogueEntry &entry : kCatalogue)
            table.insert(QString::fromLatin1(entry.name), entry.type);
        for (const LegacyName &legacy : kLegacyNames)
            table.insert(QString::fromLatin1(legacy.name), legacy.type);
        return table;
    }();
    return byName.value(name, AnimationTypes::AddSourceButton);
}

QString animationIconResourcePath(AnimationType type)
{
    const CatalogueEntry *entry = entryOf(type);
    if (!entry)
        return QString();
    // Type 4 therefore looks for "Brightness Pulse.png" and type 47 for "Two Swings.png". Renaming
    // a type without setting iconName changes the file looked for, and a missing file gives an
    // empty path.
    const char *iconName = entry->iconName ? entry->iconName : entry->name;
    const QString path = QStringLiteral(":/icons/animationIcons/") + QString::fromLatin1(iconName)
                         + QStringLiteral(".png");
    return QFile::exists(path) ? path : QString();
}

bool isProceduralAnimationType(AnimationType type)
{
    // Having a row is the whole test, so 0, 1, 16, 17, 118 and 119 are not procedural.
    return entryOf(type) != nullptr;
}

bool isAudioAnimationType(AnimationType type)
{
    return animationTabFromType(type) == Tab::Audio;
}

bool isVolumeAnimationType(AnimationType type)
{
    const Tab tab = animationTabFromType(type);
    return tab == Tab::Anim3D || tab == Tab::Kinetic;
}

AnimationTab animationTabFromType(AnimationType type)
{
    // These four have no row, so without this switch they would fall through to the 2D tab.
    switch (type) {
    case AnimationTypes::AddSourceButton:
    case AnimationTypes::Image:
    case AnimationTypes::LiveScreen:
    case AnimationTypes::Video:
        return Tab::Imported;
    default:
        break;
    }
    const CatalogueEntry *entry = entryOf(type);
    // Any other number without a row, such as 0 or 200, lands on the 2D tab, so it counts as
    // neither audio nor volume.
    return entry ? entry->tab : Tab::Anim2D;
}

QString animationTabName(AnimationTab tab)
{
    const int index = int(tab);
    // Guards the array against an enum value cast from an outside number; such a value gets a null
    // string.
    if (index < 0 || index >= AnimationTabCount)
        return QString();
    return QString::fromLatin1(kTabNames[index]);
}

const QList<QString> &catalogueAnimationNames()
{
    static const QList<QString> names = [] {
        // The button takes index 0, so type 2 stands at index 1. Positions after a gap no longer
        // follow the type number: type 18 comes right after type 15, at index 15.
        QList<QString> list{QString::fromLatin1(kAddSourceButton)};
        for (const TypeRange &range : kCatalogueListRanges) {
            for (AnimationType type = range.first; type <= range.last; ++type) {
                const CatalogueEntry *entry = entryOf(type);
                // Type 33 is listed as "Starbubbles Tunnel" though its display name is "Starfields
                // Tunnel"; the older-name table leads the listed name back to 33. Preset ids
                // derive from this text, so changing a listed name changes the id.
                list.append(QString::fromLatin1(entry->listName ? entry->listName : entry->name));
            }
        }
        return list;
    }();
    // The list is static, so the returned reference stays valid between calls.
    return names;
}

} // namespace ilo

QString Core::animationNameFromType(AnimationType type)
{
    // The ilo:: prefix is needed here and in the functions below: inside a member, the bare name
    // would find the member itself and call it without end.
    return ilo::animationNameFromType(type);
}

Core::AnimationType Core::animationTypeFromName(const QString &name)
{
    return ilo::animationTypeFromName(name);
}

QString Core::animationIconResourcePath(AnimationType type)
{
    return ilo::animationIconResourcePath(type);
}

Core::AnimationTab Core::animationTabFromType(AnimationType type)
{
    return ilo::animationTabFromType(type);
}

QString Core::animationTabName(AnimationTab tab)
{
    return ilo::animationTabName(tab);
}

bool Core::isAudioAnimationType(AnimationType type)
{
    return ilo::isAudioAnimationType(type);
}

bool Core::isVolumeAnimationType(AnimationType type)
{
    return ilo::isVolumeAnimationType(type);
}
