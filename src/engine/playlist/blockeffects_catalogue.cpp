/*
 * Builds the list of effects from icon files and turns effect ids into names, icons and drag text.
 * A file name becomes an id through idFromFileBase and the id a name through niceName; catalogue()
 * keeps the sorted result in a static list filled at its first call. displayName and icon search
 * that list, and fall back to a name made from the id or to a drawn tile. The list holds
 * untranslated names, which displayName translates when asked.
 */
#include "blockeffects.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

// The effect icons are compiled into this static library; register them before first use.
static void registerEffectIcons()
{
    // The macro declares an external function, so it must be used outside any namespace; this is
    // why the helper stands before BlockEffects.
    Q_INIT_RESOURCE(blockeffecticons);
}

namespace BlockEffects {
namespace {

struct KnownEffect
{
    const char *id;
    const char *name;
};

// The effects the program knows, in display order; their names are shown translated.
constexpr KnownEffect kKnownEffects[] = {
    {"blur", QT_TRANSLATE_NOOP("BlockEffects", "Blur")},
    {"checkerboard", QT_TRANSLATE_NOOP("BlockEffects", "Checkerboard")},
    {"circle_expand", QT_TRANSLATE_NOOP("BlockEffects", "Circle Expand")},
    {"crossfade", QT_TRANSLATE_NOOP("BlockEffects", "Crossfade")},
    {"diamond_wipe", QT_TRANSLATE_NOOP("BlockEffects", "Diamond Wipe")},
    {"dissolve", QT_TRANSLATE_NOOP("BlockEffects", "Dissolve")},
    {"horizontal_strips", QT_TRANSLATE_NOOP("BlockEffects", "Horizontal Strips")},
    {"page_curl", QT_TRANSLATE_NOOP("BlockEffects", "Page Curl")},
    {"pixelate", QT_TRANSLATE_NOOP("BlockEffects", "Pixelate")},
    {"slide", QT_TRANSLATE_NOOP("BlockEffects", "Slide")},
    {"spin", QT_TRANSLATE_NOOP("BlockEffects", "Spin")},
    {"swirl", QT_TRANSLATE_NOOP("BlockEffects", "Swirl")},
};

// Lookups arrive in the form normalizeKey leaves, without spaces, underscores or hyphens, so an id
// with an underscore needs a joined entry too: "Circle-Expand" becomes "circleexpand", which leads
// back to circle_expand.
const QHash<QString, QString> &aliasTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const KnownEffect &e : kKnownEffects)
            t.insert(QString::fromLatin1(e.id), QString::fromLatin1(e.id));
        const std::pair<const char *, const char *> aliases[] = {
            {"bulur", "blur"},
            {"circleexpand", "circle_expand"},
            {"circle", "circle_expand"},
            {"fade", "crossfade"},
            {"diamondwipe", "diamond_wipe"},
            {"diamond", "diamond_wipe"},
            {"horizontalstrips", "horizontal_strips"},
            {"horizantalstrips", "horizontal_strips"},
            {"pagecurl", "page_curl"},
            {"mosaic", "pixelate"},
        };
        for (const auto &[key, id] : aliases)
            t.insert(QString::fromLatin1(key), QString::fromLatin1(id));
        return t;
    }();
    return table;
}

const QHash<QString, QString> &displayNameTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const KnownEffect &e : kKnownEffects)
            t.insert(QString::fromLatin1(e.id), QString::fromLatin1(e.name));
        return t;
    }();
    return table;
}

QString normalizeKey(const QString &text)
{
    QString key = text.toLower();
    // Lower-casing leaves the dotless i (U+0131) as it is; without this step a name spelt with it
    // would miss its alias.
    key.replace(QChar(0x0131), QLatin1Char('i'));
    key.remove(QLatin1Char(' '));
    key.remove(QLatin1Char('_'));
    key.remove(QLatin1Char('-'));
    return key;
}

QString idFromFileBase(const QString &fileBase)
{
    const QString key = normalizeKey(fileBase);
    // A key without an entry becomes the id itself, so "My Glow" gives "myglow" and an icon of an
    // unknown effect is still listed.
    return aliasTable().value(key, key);
}

QString niceName(const QString &id, const QString &fileBase)
{
    const auto known = displayNameTable().constFind(id);
    if (known != displayNameTable().constEnd())
        return known.value();
    static const QRegularExpression separators(QStringLiteral("[\\s_\\-]+"));
    QStringList parts = fileBase.split(separators, Qt::SkipEmptyParts);
    // Skipping empty parts above guarantees that part[0] exists. "soft__glow-in" becomes "Soft
    // Glow In".
    for (QString &part : parts)
        part[0] = part[0].toUpper();
    return parts.join(QLatin1Char(' '));
}

} // namespace

QList<EffectInfo> catalogueFromFolder(const QString &folder)
{
    QList<EffectInfo> list;
    const QDir dir(folder);
    // The name order decides which icon wins when several files lead to the same id, because the
    // loop below keeps the first one.
    const QFileInfoList files = dir.entryInfoList(
        {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
         QStringLiteral("*.bmp"), QStringLiteral("*.svg")},
        QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        const QString base = file.completeBaseName();
        const QString id = idFromFileBase(base);
        const bool seen = std::any_of(list.cbegin(), list.cend(),
                                      [&id](const EffectInfo &e) { return e.id == id; });
        if (id.isEmpty() || seen)
            continue;
        list.append({id, niceName(id, base), file.filePath()});
    }
    if (list.isEmpty()) {
        for (const KnownEffect &e : kKnownEffects) {
            const QString id = QString::fromLatin1(e.id);
            list.append({id, niceName(id, id), QString()});
        }
    }
    // Sorting uses the untranslated names, so the order does not change with the language.
    std::stable_sort(list.begin(), list.end(), [](const EffectInfo &a, const EffectInfo &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    return list;
}

const QList<EffectInfo> &catalogue()
{
    // The icons must be registered before the folder is read, or the resource path would list no
    // files and the effects would come out without icons.
    static const QList<EffectInfo> list = [] {
        registerEffectIcons();
        return catalogueFromFolder(QStringLiteral(":/icons/Efekt"));
    }();
    return list;
}

QString displayName(const QString &id)
{
    for (const EffectInfo &e : catalogue()) {
        // The context string has to match the one in kKnownEffects, otherwise the translation is
        // not found and the stored name is shown.
        if (e.id == id)
            return QCoreApplication::translate("BlockEffects", e.name.toUtf8().constData());
    }
    return niceName(id, id);
}

QPixmap icon(const QString &id)
{
    for (const EffectInfo &e : catalogue()) {
        if (e.id == id && !e.iconPath.isEmpty()) {
            QPixmap pixmap(e.iconPath);
            // An icon that fails to load leads to the drawn tile, as does an id that is not listed
            // or has no icon path.
            if (!pixmap.isNull())
                return pixmap;
        }
    }
    QPixmap tile(56, 56);
    tile.fill(QColor(45, 45, 45));
    QPainter painter(&tile);
    painter.setPen(QColor(240, 130, 32));
    painter.drawText(tile.rect(), Qt::AlignCenter, QStringLiteral("FX"));
    return tile;
}

QString makeDragText(const QString &id, double seconds)
{
    return QStringLiteral("EFFECT|%1|%2").arg(id, QString::number(seconds, 'f', 3));
}

bool parseDragText(const QString &text, QString &id, double &seconds)
{
    // On a false return id and seconds keep the caller's values, since both are written only after
    // the checks. The id is not compared with the catalogue.
    if (!text.startsWith(QLatin1String("EFFECT|")))
        return false;
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() < 2 || parts[1].isEmpty())
        return false;
    id = parts[1];
    // The length is optional: "EFFECT|blur", or a third part that is no number, not finite or not
    // above zero, gives one second.
    seconds = 1.0;
    if (parts.size() >= 3) {
        bool ok = false;
        const double value = parts[2].toDouble(&ok);
        if (ok && std::isfinite(value) && value > 0.0)
            seconds = value;
    }
    return true;
}

} // namespace BlockEffects
