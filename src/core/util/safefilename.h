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

// A name (a preset's) made into the stem of a file name, the same way on every system: letters
// and digits of any script, with their combining marks, and "_", "-" and "." stay; every run of
// other characters (spaces, punctuation, symbols, emoji, separators, controls) becomes one "_"
// ("Red / Blue: Wave" gives "Red_Blue_Wave", "Çiçek" stays "Çiçek"). The stem is cut at a
// character's end to at most kMaxFileStemBytes bytes of UTF-8, so a counter and a suffix still
// fit the 255 bytes a file name may have. Empty text gives empty text.
inline constexpr int kMaxFileStemBytes = 200;
QString safeFileStem(const QString &text);

// The path of the bare form of name inside folder, or empty text when no safe name remains or
// the result (after resolving links of an existing file) would lie outside folder.
QString safePathInFolder(const QString &folder, const QString &name);

} // namespace ilo
