#pragma once

// Writing pictures the way user documents are written: through the staged writer
// (platform/safewrite.h), so a failed write never leaves a half-written file or replaces the
// previous one.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace ilo {

// Saves the picture in format ("PNG", "JPG", ...; empty: from the suffix). False when encoding
// or writing failed, with the encoder's or the system's reason in `reason` when given.
bool saveImageFile(const QImage &image, const QString &path, const QByteArray &format = {},
                   QString *reason = nullptr);

// Reads a picture file; a null image with the reason (the system's when the file cannot be
// opened, the image reader's when its content is no picture it can decode) otherwise.
QImage readImageFile(const QString &path, QString *reason = nullptr);

// A path in folder named base + "." + suffix that does not exist yet: the plain name, else
// base + "_2", "_3", ... Empty when none is free or base gives no safe name.
QString freeFilePath(const QString &folder, const QString &base, const QString &suffix);

} // namespace ilo
