/*
 * Strips names down to what file systems accept and keeps the resulting paths inside one folder.
 * safePathInFolder takes the bare name from safeBareFileName, joins it to the folder and checks
 * the result with isInside, first as text and again with links resolved when an entry is already
 * there. safeFileNamePart and safeFileStem stand apart from that route and produce pieces of
 * names. A name that cannot be used comes back as empty text.
 */
#include "safefilename.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace ilo {

namespace {

// Compared with QString::size(), so it counts UTF-16 units, whereas safeFileStem counts bytes of
// UTF-8.
constexpr int kMaxFileNameLength = 255;

bool isReservedCharacter(QChar c)
{
    static const QString reserved = QStringLiteral("<>:\"/\\|?*");
    return c.unicode() < 0x20 || c.unicode() == 0x7f || reserved.contains(c);
}

// Device names that Windows refuses as file names, whatever their extension.
bool isReservedDeviceName(const QString &name)
{
    static const QStringList devices = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),
        QStringLiteral("NUL"),  QStringLiteral("COM1"), QStringLiteral("COM2"),
        QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("COM5"),
        QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
        QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"),
        QStringLiteral("LPT6"), QStringLiteral("LPT7"), QStringLiteral("LPT8"),
        QStringLiteral("LPT9")};
    // Only the text before the first dot counts, so "nul.tar.gz" is judged by "nul".
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed();
    return devices.contains(stem, Qt::CaseInsensitive);
}

bool isInside(const QString &folder, const QString &path)
{
    // The closing slash keeps "/data/sets" from matching "/data/sets2/x"; a root such as "/"
    // already ends in one.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix) && path.size() > prefix.size();
}

} // namespace

QString safeFileNamePart(const QString &text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        if (!isReservedCharacter(c))
            cleaned.append(c);
    }
    cleaned = cleaned.trimmed();
    // Dots and spaces can alternate, so both are tested at each step: ". . a" becomes "a".
    while (cleaned.startsWith(QLatin1Char('.')) || cleaned.startsWith(QLatin1Char(' ')))
        cleaned.remove(0, 1);
    while (cleaned.endsWith(QLatin1Char('.')) || cleaned.endsWith(QLatin1Char(' ')))
        cleaned.chop(1);
    return cleaned;
}

QString safeFileStem(const QString &text)
{
    QString stem;
    stem.reserve(text.size());
    qsizetype bytes = 0;
    bool inRun = false;
    // Whole code points are judged, so a surrogate pair is neither split nor replaced twice.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        const bool kept = QChar::isLetterOrNumber(c) || category == QChar::Mark_NonSpacing
                          || category == QChar::Mark_SpacingCombining
                          || category == QChar::Mark_Enclosing || c == U'_' || c == U'-'
                          || c == U'.';
        if (!kept && inRun)
            continue;
        inRun = !kept;
        const QString piece = kept ? QString::fromUcs4(&c, 1) : QStringLiteral("_");
        const qsizetype size = piece.toUtf8().size();
        // Stopping, not skipping, keeps later characters from closing the gap: at 199 bytes a
        // two-byte "ç" would make 201, so the stem ends at 199.
        if (bytes + size > kMaxFileStemBytes)
            break;
        stem += piece;
        bytes += size;
    }
    return stem;
}

QString safeBareFileName(const QString &name)
{
    // Both separators count, so a name written on another system cannot climb out either.
    QString bare = name;
    // A missing separator gives -1, so the maximum is the later of the two: "a/b\c.png" is cut at
    // 3 and leaves "c.png".
    const int cut = std::max(bare.lastIndexOf(QLatin1Char('/')), bare.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        bare = bare.mid(cut + 1);

    QString cleaned;
    cleaned.reserve(bare.size());
    for (const QChar c : bare) {
        if (!isReservedCharacter(c))
            cleaned.append(c);
    }
    cleaned = cleaned.trimmed();
    while (cleaned.endsWith(QLatin1Char('.')) || cleaned.endsWith(QLatin1Char(' ')))
        cleaned.chop(1);
    if (cleaned.isEmpty() || cleaned == QLatin1String(".") || cleaned == QLatin1String(".."))
        return QString();
    if (isReservedDeviceName(cleaned))
        cleaned.prepend(QLatin1Char('_'));
    // Follows the prefix so that the added underscore counts towards the limit.
    if (cleaned.size() > kMaxFileNameLength)
        cleaned.truncate(kMaxFileNameLength);
    return cleaned;
}

QString safePathInFolder(const QString &folder, const QString &name)
{
    const QString bare = safeBareFileName(name);
    if (bare.isEmpty() || folder.isEmpty())
        return QString();
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(bare));
    if (!isInside(QDir::cleanPath(dir.absolutePath()), path))
        return QString();

    // An existing entry may be a link that points elsewhere: judge where it really leads.
    const QFileInfo info(path);
    // exists() is false for a link whose target is missing, hence isSymLink; canonicalFilePath is
    // then empty and the link is refused.
    if (info.exists() || info.isSymLink()) {
        const QString realFolder = QFileInfo(dir.absolutePath()).canonicalFilePath();
        const QString realPath = info.canonicalFilePath();
        if (realFolder.isEmpty() || realPath.isEmpty() || !isInside(realFolder, realPath))
            return QString();
    }
    return path;
}

} // namespace ilo
