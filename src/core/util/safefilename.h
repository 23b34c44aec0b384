#pragma once

#include <QString>

namespace ilo {

// Reduces a file name taken from a document or typed by the user to a bare name that can only
// name a file directly inside a folder: any folder part is dropped ("../x.png" and "/a/x.png"
// give "x.png"), reserved and control characters are removed, trailing dots and spaces are
// trimmed, and "." or ".." give empty text. Empty text means there is no usable name.
QString safeBareFileName(const QString &name);

// Text (a group or preset name) made fit to be one part of a file name: reserved, control and
// separator characters are removed and leading or trailing dots and spaces trimmed; the result
// can be empty and never names a folder.
QString safeFileNamePart(const QString &text);

// The path of the bare form of name inside folder, or empty text when no safe name remains or
// the result (after resolving links of an existing file) would lie outside folder.
QString safePathInFolder(const QString &folder, const QString &name);

} // namespace ilo
