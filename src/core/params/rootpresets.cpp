/*
 * Derives a table of built-in presets from the catalogue and fills an empty library from it. Entry
 * names are turned into type numbers, and those without a procedural preset class drop out. Ids
 * are computed from names alone, so a library filled anew gets the same ids as before.
 */
#include "rootpresets.h"

#include "catalogue.h"

#include <QFileInfo>

#include <algorithm>

namespace ilo {

namespace {

QList<RootPresetEntry> buildRootPresetEntries()
{
    // The catalogue list names the root presets; every entry with a procedural preset class
    // gets one, in type order.
    QList<RootPresetEntry> entries;
    for (const QString &name : catalogueAnimationNames()) {
        const AnimationType type = animationTypeFromName(name);
        if (!hasProceduralPreset(type))
            continue;
        const QString icon = animationIconResourcePath(type);
        // The icon's file name without folder and last suffix, so
        // ":/icons/animationIcons/Wave.png" would give "Wave"; a type without an icon uses its
        // entry name.
        entries.append({type, name, icon.isEmpty() ? name : QFileInfo(icon).completeBaseName()});
    }
    std::sort(entries.begin(), entries.end(),
              [](const RootPresetEntry &a, const RootPresetEntry &b) { return a.type < b.type; });
    return entries;
}

} // namespace

const QList<RootPresetEntry> &rootPresetEntries()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QList<RootPresetEntry> entries = buildRootPresetEntries();
    return entries;
}

QUuid rootPresetId(const QString &catalogueName)
{
    static const QUuid dnsNamespace(QStringLiteral("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"));
    // Changing the prefix or an entry's name changes the id, and references stored with the old
    // one no longer match.
    return QUuid::createUuidV5(dnsNamespace,
                               QStringLiteral("Halvora_RootAnim_v1_%1").arg(catalogueName).toUtf8());
}

int addRootPresets(const QList<QString> &catalogueNames, PresetLibrary &library)
{
    // One preset of any kind is enough to stop here, so root presets missing from a filled library
    // are not added back.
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
        // A name listed twice yields the same id; the second emplace inserts nothing and is not
        // counted.
        if (library.emplace(id, std::move(preset)).second)
            ++added;
    }
    return added;
}

int addRootPresets(PresetLibrary &library)
{
    QList<QString> names;
    for (const RootPresetEntry &entry : rootPresetEntries())
        names.append(entry.name);
    return addRootPresets(names, library);
}

AnimationType presetTypeFromName(const QString &name)
{
    return animationTypeFromName(name);
}

QString presetTypeIconPath(AnimationType type)
{
    return hasProceduralPreset(type) ? animationIconResourcePath(type) : QString();
}

} // namespace ilo
