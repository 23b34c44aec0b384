/*
 * Decides where presets belong in the library tabs and how their tiles are arranged. A type is
 * looked up in a table of ranges to find its tab, the presets are split into root and user lists
 * sorted by name, and tile size and column count are derived from the window width. TileCursor
 * then walks the grid with that column count, and the media helpers give a source file its preset
 * type and name.
 */
#include "presetlibrarylayout.h"

#include "core/util/mediafile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace ilo {

namespace {

// Both ends are inclusive. Numbers in the gaps between ranges, such as 45 or 53, fall through to
// the 2D tab.
struct TypeRange {
    AnimationType first;
    AnimationType last;
    int category;
};

// First match wins; every type not listed is a 2D animation.
constexpr TypeRange kCategoryRanges[] = {
    {1, 1, CategoryImported},     {16, 17, CategoryImported},   {118, 119, CategoryImported},
    {4, 4, CategoryBasic},        {6, 6, CategoryBasic},        {11, 12, CategoryBasic},
    {29, 29, CategoryBasic},      {40, 40, CategoryBasic},      {42, 44, CategoryBasic},
    {46, 46, CategoryBasic},      {48, 52, CategoryBasic},      {54, 60, CategoryBasic},
    {61, 77, CategoryAudio},      {86, 93, CategoryAudio},      {78, 85, Category3D},
    {94, 117, CategoryKinetic},
};

// The tab titles; the library shows them through QCoreApplication::translate("PresetLibrary", …).
const char *const kCategoryNames[kPresetCategoryCount] = {
    QT_TRANSLATE_NOOP("PresetLibrary", "Basic"), QT_TRANSLATE_NOOP("PresetLibrary", "2D Anim"),
    QT_TRANSLATE_NOOP("PresetLibrary", "3D Anim"), QT_TRANSLATE_NOOP("PresetLibrary", "Audio"),
    QT_TRANSLATE_NOOP("PresetLibrary", "Kinetic"), QT_TRANSLATE_NOOP("PresetLibrary", "Imported")};

constexpr AnimationType kLiveScreenType = 17;
constexpr double kDesignWidth = 1280.0;
constexpr double kTileDesignSize = 56.0;

} // namespace

QString presetCategoryName(int category)
{
    if (category < 0 || category >= kPresetCategoryCount)
        return QString();
    return QString::fromLatin1(kCategoryNames[category]);
}

QString presetCategoryTitle(int category)
{
    if (category < 0 || category >= kPresetCategoryCount)
        return QString();
    return QCoreApplication::translate("PresetLibrary", kCategoryNames[category]);
}

int presetCategoryFromType(AnimationType type)
{
    for (const TypeRange &range : kCategoryRanges) {
        if (type >= range.first && type <= range.last)
            return range.category;
    }
    return Category2D;
}

PresetTileOrder orderPresetTiles(const PresetLibrary &library)
{
    struct Named {
        // Lower-cased once here, so the sort does not convert names again at each comparison.
        QString key;
        QUuid id;
    };
    QList<Named> roots;
    QList<Named> users;
    for (const auto &[id, preset] : library) {
        if (!preset || preset->type == kLiveScreenType)
            continue;
        (preset->isRoot ? roots : users).append({preset->name.toLower(), id});
    }
    const auto byKey = [](const Named &a, const Named &b) { return a.key < b.key; };
    // A stable sort keeps presets whose names differ only in case in the order the library lists
    // them.
    std::stable_sort(roots.begin(), roots.end(), byKey);
    std::stable_sort(users.begin(), users.end(), byKey);
    PresetTileOrder order;
    for (const Named &n : roots)
        order.roots.append(n.id);
    for (const Named &n : users)
        order.users.append(n.id);
    return order;
}

int presetTileWidth(double windowWidth)
{
    // The fraction is cut off; a 1920 pixel window gives 84.
    return int(windowWidth / kDesignWidth * kTileDesignSize);
}

int presetTileColumns(int viewportWidth, double windowWidth)
{
    // Must use the same scale as presetTileWidth. At a window width of 1920 a cell is 84 + 4 = 88
    // pixels, so a 900 pixel viewport holds 10 columns.
    const int cell = int(kTileDesignSize * (windowWidth / kDesignWidth)) + 4;
    return std::max(1, cell > 0 ? viewportWidth / cell : 1);
}

AnimationType mediaSourceTypeForFile(const QString &fileName)
{
    switch (media::kindOfFile(fileName)) {
    case media::MediaKind::Picture:
        return 16;
    case media::MediaKind::Video:
        return 118;
    case media::MediaKind::Sound:
    case media::MediaKind::Unknown:
        break;
    }
    return 0;
}

QString mediaSourceName(const QString &fileName)
{
    // The directory is removed first, so dots in folder names do not matter. A file name that
    // starts with a dot gives an empty name.
    const QString name = QFileInfo(fileName).fileName();
    return name.section(QLatin1Char('.'), 0, 0);
}

void TileCursor::advance(int columns)
{
    ++column;
    // In a grid of 3 columns, row 0 column 2 is followed by row 1 column 0.
    if (column >= columns) {
        column = 0;
        ++row;
    }
}

void TileCursor::newRowIfStarted()
{
    // The check keeps a row that was just filled, or a repeated call, from leaving an empty row
    // behind.
    if (column > 0) {
        column = 0;
        ++row;
    }
}

} // namespace ilo
