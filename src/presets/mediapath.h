#pragma once

#include <QString>

namespace ilo {

// The last component of a path typed by a user or read from a document, usable as a file name
// inside a folder of our choosing: separators of either kind are cut, and "", "." and ".." or a
// name with control characters give an empty result.
QString bareFileName(const QString &path);

// Finds a media file that moved together with the document that names it. Returns mediaPath
// unchanged when it is empty, when anchorFilePath is empty or when mediaPath exists. Otherwise
// looks for a regular file of the same bare name in the anchor's folder, then in its parent and
// the parent's "Videos" and "Media" folders, and returns the first one's absolute path, else
// mediaPath unchanged.
QString resolveMissingMediaPath(const QString &mediaPath, const QString &anchorFilePath);

} // namespace ilo
