#pragma once

// A file that every running copy of the program reads, changes and writes back, such as the
// recent projects and recent playlists lists in the documents folder. Two copies that each read
// the list, add their entry and write it back would otherwise lose one of the two entries: the
// later write does not hold what the earlier one added. An update therefore holds a lock file
// beside the file (`<file>.lock`, QLockFile: a lock left by a copy that ended is taken over) from
// the read to the end of the write, which goes through the staged writer (safewrite.h). Waiting
// for another copy's update is bounded; after it the update is refused with a reason.

#include <QByteArray>
#include <QString>

#include <functional>

namespace ilo {

// How long an update waits for another copy's update of the same file.
constexpr int kSharedFileLockWaitMs = 5000;

// Reads the file (empty when it does not exist or cannot be read), hands its bytes to `change`
// and writes what `change` returns, all under the file's lock. The file's folder is made when
// missing. False, with the reason, when the lock was not had in time or the write failed; the
// file is then as it was. The reason is for the log.
bool updateSharedFile(const QString &path,
                      const std::function<QByteArray(const QByteArray &current)> &change,
                      QString *reason = nullptr, int lockWaitMs = kSharedFileLockWaitMs);

} // namespace ilo
