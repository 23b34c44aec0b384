#include "shell/project/picturecopies.h"

#include "platform/safewrite.h"
#include "shell/project/projectfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace ilo::project {

namespace {

constexpr int kMaxPictureNames = 9999;

// "<base>.<ext>" for n = 1, "<base>_<n>.<ext>" after it.
QString pictureSeriesName(const QFileInfo &picture, int n)
{
    if (n == 1)
        return picture.fileName();
    const QString base = picture.completeBaseName();
    const QString suffix = picture.suffix();
    return suffix.isEmpty() ? QStringLiteral("%1_%2").arg(base).arg(n)
                            : QStringLiteral("%1_%2.%3").arg(base).arg(n).arg(suffix);
}

// A picture with something in it that can be read.
bool readablePicture(const QString &path)
{
    QFile file(path);
    return file.size() > 0 && file.open(QIODevice::ReadOnly);
}

} // namespace

QHash<QUuid, PictureCopy> planPictureCopies(const QList<Picture> &pictures,
                                            const QString &animationsFolder)
{
    const QDir folder(animationsFolder);
    QHash<QUuid, PictureCopy> plan;
    // Names are compared by animationFileKey, as the preset files' are: a copy never shares
    // its file with another where names ignore case or the composition of accents.
    const QHash<QString, QStringList> present = animationFolderNames(animationsFolder);
    QSet<QString> taken;
    QList<Picture> outside;
    for (const Picture &picture : pictures) {
        const QFileInfo info(picture.path);
        if (picture.path.isEmpty() || !info.isFile())
            continue;
        if (isSameDirectory(info.absolutePath(), animationsFolder)) {
            taken.insert(animationFileKey(info.fileName()));
            plan.insert(picture.preset, {info.fileName(), QString(), false});
        } else {
            outside.append(picture);
        }
    }
    // Presets that show the same picture share its copy, written once.
    QHash<QString, QUuid> copyOf; // the picture's absolute path -> the preset whose copy it got
    const auto planShared = [&plan, &copyOf](const Picture &picture) {
        const auto owner = copyOf.constFind(QFileInfo(picture.path).absoluteFilePath());
        if (owner == copyOf.cend())
            return false;
        const PictureCopy &copy = plan.value(*owner);
        plan.insert(picture.preset, {copy.fileName, QString(), copy.namedInPresetFile});
        return true;
    };
    // First every copy already made, found by its bytes, so that a later picture never takes
    // the copy of an earlier one.
    QSet<QUuid> readable;
    for (const Picture &picture : std::as_const(outside)) {
        if (planShared(picture))
            continue;
        if (!readablePicture(picture.path))
            continue;
        readable.insert(picture.preset);
        const QFileInfo info(picture.path);
        for (int n = 1; n <= kMaxPictureNames; ++n) {
            const QString key = animationFileKey(pictureSeriesName(info, n));
            const QStringList lying = present.value(key);
            if (lying.isEmpty())
                break;
            if (taken.contains(key))
                continue;
            const auto same = std::find_if(lying.cbegin(), lying.cend(), [&](const QString &name) {
                const QFileInfo there(folder.filePath(name));
                return there.isFile() && there.size() == info.size()
                       && ilo::sameFileBytes(there.filePath(), picture.path);
            });
            if (same == lying.cend())
                continue;
            taken.insert(key);
            plan.insert(picture.preset, {*same, QString(), *same != info.fileName()});
            copyOf.insert(QFileInfo(picture.path).absoluteFilePath(), picture.preset);
            break;
        }
    }
    // Then a free name for each picture without a copy.
    for (const Picture &picture : std::as_const(outside)) {
        if (plan.contains(picture.preset) || !readable.contains(picture.preset)
            || planShared(picture))
            continue;
        const QFileInfo info(picture.path);
        for (int n = 1; n <= kMaxPictureNames; ++n) {
            const QString name = pictureSeriesName(info, n);
            const QFileInfo there(folder.filePath(name));
            const QString key = animationFileKey(name);
            if (taken.contains(key) || present.contains(key) || there.exists()
                || there.isSymLink())
                continue;
            taken.insert(key);
            plan.insert(picture.preset, {name, info.absoluteFilePath(), n > 1});
            copyOf.insert(QFileInfo(picture.path).absoluteFilePath(), picture.preset);
            break;
        }
    }
    return plan;
}

} // namespace ilo::project
