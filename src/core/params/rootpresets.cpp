#include "rootpresets.h"

#include <QFile>
#include <QHash>

namespace ilo {

namespace {

const RootPresetEntry kRootPresets[] = {
    {2, "Bouncing Balls", "Bouncing Balls"},
    {3, "Bubbles", "Bubbles"},
    {4, "Fade Pulse", "Brightness Pulse"},
    {5, "Candle Fire", "Candle Fire"},
    {6, "Color Breath", "Color Breath"},
    {7, "Colorful Stars", "Colorful Stars"},
    {8, "Cross Lines", "Cross Lines"},
    {9, "Drizzling", "Drizzling"},
    {10, "Enhanced Space", "Enhanced Space"},
    {11, "Horizontal Swing", "Horizontal Swing"},
    {12, "Vertical Swing", "Vertical Swing"},
    {13, "Flow", "Flow"},
    {14, "Fractal Dreamspace", "Fractal Dreamspace"},
    {15, "Gradient Color", "Gradient Color"},
    {18, "Mandala", "Mandala"},
    {19, "Neon Horizon", "Neon Horizon"},
    {20, "Night Sky", "Night Sky"},
    {21, "Plasma", "Plasma"},
    {22, "Polyhedron Rainfall", "Polyhedron Rainfall"},
    {23, "Psychedelic Polygon Wave", "Psychedelic Polygon Wave"},
    {24, "Pulsating Crystals", "Pulsating Crystals"},
    {25, "Radar Circle", "Radar Circle"},
    {26, "Rain", "Rain"},
    {27, "Rainbow", "Rainbow"},
    {28, "Rotating Spiral", "Rotating Spiral"},
    {29, "Simple Color", "Simple Color"},
    {30, "Sliding Lines", "Sliding Lines"},
    {31, "Sliding Text", "Sliding Text"},
    {32, "Space Beams", "Space Beams"},
    {33, "Starbubbles Tunnel", "Starfields Tunnel"},
    {34, "Strings", "Strings"},
    {35, "Swirling Vortex", "Swirling Vortex"},
    {36, "Torus", "Torus"},
    {37, "Twist Ripple", "Twist Ripple"},
    {38, "Vibrant CloudSpace", "Vibrant CloudSpace"},
    {39, "Vibrant Neon", "Vibrant Neon"},
    {40, "Hallow Rectangle", "Hallow Rectangle"},
    {42, "Circle", "Circle"},
    {43, "Flash 2", "Flash 2"},
    {44, "Pie", "Pie"},
    {45, "Snake", "Snake"},
    {46, "Square", "Square"},
    {47, "Two Lines", "Two Swings"},
    {48, "Rotating Line", "Rotating Line"},
    {49, "Starbust", "Starbust"},
    {50, "Bouncing Shapes", "Bouncing Shapes"},
    {51, "Color Wipe", "Color Wipe"},
    {52, "Apartment", "Apartment"},
    {53, "Hoop", "Hoop"},
    {54, "Mirror Cross", "Mirror Cross"},
    {55, "Tunnel", "Tunnel"},
    {56, "Horizontal Strip", "Horizontal Strip"},
    {57, "Illusion", "Illusion"},
    {58, "Spiral Swirl", "Spiral Swirl"},
    {59, "Moving Points", "Moving Points"},
    {60, "Spider Web", "Spider Web"},
    {61, "Biometric Eye", "Biometric Eye"},
    {62, "Neon Tunnel", "Neon Tunnel"},
    {63, "Cityscape", "Cityscape"},
    {64, "Disco Ball", "Disco Ball"},
    {65, "Wave Layers", "Wave Layers"},
    {66, "Galaxy", "Galaxy"},
    {67, "Fireworks", "Fireworks"},
    {68, "Neuro Pulse", "Neuro Pulse"},
    {69, "Cosmic Vortex", "Cosmic Vortex"},
    {70, "Retro Wave", "Retro Wave"},
    {71, "Metaballs", "Metaballs"},
    {72, "Hyperspace Tunnel", "Hyperspace Tunnel"},
    {73, "Audio Blob", "Audio Blob"},
    {74, "Mystic Mandala", "Mystic Mandala"},
    {75, "Pulse Reactor", "Pulse Reactor"},
    {76, "Chroma Flow", "Chroma Flow"},
    {77, "Hive", "Hive"},
    {78, "Helix Snake", "Helix Snake"},
    {79, "Pulse Sphere", "Pulse Sphere"},
    {80, "Wave Plane", "Wave Plane"},
    {81, "Ethereal Aurora", "Ethereal Aurora"},
    {82, "Quantum Singularity", "Quantum Singularity"},
    {83, "Bio-Neural Network", "Bio-Neural Network"},
    {84, "Liquid Magma Column", "Liquid Magma Column"},
    {85, "Cyber Rain Matrix", "Cyber Rain Matrix"},
    {86, "Bar Chart", "Bar Chart"},
    {87, "Bass Circle", "Bass Circle"},
    {88, "Waveform", "Waveform"},
    {89, "Particles", "Particles"},
    {90, "Neon Heart", "Neon Heart"},
    {91, "Neon Wave", "Neon Wave"},
    {92, "Neon Prism", "Neon Prism"},
    {93, "Circular EQ", "Circular EQ"},
    {94, "Kinetic Spiral Rose", "Kinetic Spiral Rose"},
    {95, "Tiles", "Tiles"},
    {96, "Plane Wave", "Plane Wave"},
    {97, "Radial", "Radial"},
    {98, "Domino", "Domino"},
    {99, "Perlin", "Perlin"},
    {100, "Heartbeat", "Heartbeat"},
    {101, "DNA", "DNA"},
    {102, "Radar", "Radar"},
    {103, "Ripple", "Ripple"},
    {104, "Vortex", "Vortex"},
    {105, "Shock Wave", "Shock Wave"},
    {106, "Lissajous", "Lissajous"},
    {107, "Tsunami", "Tsunami"},
    {108, "Firefly", "Firefly"},
    {109, "Crystallize", "Crystallize"},
    {110, "Cyber Plexus", "Cyber Plexus"},
    {111, "Kaleido Scope", "Kaleido Scope"},
    {112, "Ping Pong", "Ping Pong"},
    {113, "Pendulum Wave", "Pendulum Wave"},
    {114, "Flow Field", "Flow Field"},
    {115, "Gravity Wells", "Gravity Wells"},
    {116, "Harmonograph", "Harmonograph"},
    {117, "Organic Monochrome", "Organic Monochrome"},
};

// Names that stored files may carry besides the root names above.
const struct {
    const char *name;
    AnimationType type;
} kOtherNames[] = {
    {"Add Source Button", 1},  {"Fade Puls", 4},        {"Brightness Pulse", 4},
    {"Starfields Tunnel", 33}, {"Starbubbles Tunel", 33}, {"Ring", 41},
    {"Two Swings", 47},        {"Bouncing Things", 50},
};

const RootPresetEntry *entryForType(AnimationType type)
{
    for (const RootPresetEntry &entry : kRootPresets) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

} // namespace

const QList<RootPresetEntry> &rootPresetEntries()
{
    static const QList<RootPresetEntry> entries(std::begin(kRootPresets), std::end(kRootPresets));
    return entries;
}

QUuid rootPresetId(const QString &catalogueName)
{
    static const QUuid dnsNamespace(QStringLiteral("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"));
    return QUuid::createUuidV5(dnsNamespace,
                               QStringLiteral("Halvora_RootAnim_v1_%1").arg(catalogueName).toUtf8());
}

int addRootPresets(const QList<QString> &catalogueNames, PresetLibrary &library)
{
    if (!library.empty())
        return 0;
    int added = 0;
    for (const QString &name : catalogueNames) {
        if (name == QLatin1String("Add Source Button"))
            continue;
        std::unique_ptr<AnimationPreset> preset = createProceduralPreset(presetTypeFromName(name));
        if (!preset)
            continue;
        preset->isRoot = true;
        preset->name = name;
        preset->id = rootPresetId(name);
        const QUuid id = preset->id;
        if (library.emplace(id, std::move(preset)).second)
            ++added;
    }
    return added;
}

int addRootPresets(PresetLibrary &library)
{
    QList<QString> names;
    for (const RootPresetEntry &entry : kRootPresets)
        names.append(QString::fromUtf8(entry.name));
    return addRootPresets(names, library);
}

AnimationType presetTypeFromName(const QString &name)
{
    static const QHash<QString, AnimationType> table = [] {
        QHash<QString, AnimationType> t;
        for (const RootPresetEntry &entry : kRootPresets) {
            t.insert(QString::fromUtf8(entry.name), entry.type);
            t.insert(QString::fromUtf8(entry.iconName), entry.type);
        }
        for (const auto &other : kOtherNames)
            t.insert(QString::fromUtf8(other.name), other.type);
        return t;
    }();
    return table.value(name, 1);
}

QString presetTypeIconPath(AnimationType type)
{
    const RootPresetEntry *entry = entryForType(type);
    if (!entry)
        return QString();
    const QString path =
        QStringLiteral(":/icons/animationIcons/%1.png").arg(QString::fromUtf8(entry->iconName));
    return QFile::exists(path) ? path : QString();
}

} // namespace ilo
