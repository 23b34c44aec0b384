#pragma once

// The copies and documents of a save whose work grows with what the project holds (its media,
// its presets) run on a thread of their own behind the one progress window
// (forms/longwork.h: the GUI thread goes on, the window shows after a moment and offers Cancel).
// A save of a few small files is written at once, on the calling thread, without a window. The
// copies themselves hold no file whole and the batch holds two descriptors at a time
// (ilo::FileBatch::copyFiles, platform/safewrite.h). GUI thread only.

#include "forms/longwork.h"

#include <QString>

#include <functional>

class QWidget;

namespace ilo {
class FileBatch;
}

namespace ilo::shell {

// The object name of the window, for whoever looks for it.
inline constexpr const char *kCopyProgressWindowName = ilo::forms::kLongWorkWindowName;

// What is written at once: at most this many bytes in at most this many files.
inline constexpr qint64 kCopiedAtOnceBytes = qint64(16) << 20;
inline constexpr int kWrittenAtOnceFiles = 8;

// Writes what the batch still has to write (ilo::FileBatch::copyFiles) for a save into
// `destination` (the folder the window names). False when a file failed or the user cancelled
// (batch.cancelled()); the batch then commits nothing.
bool makeCopiesWithProgress(ilo::FileBatch &batch, const QString &destination,
                            QWidget *parent);
// The same, then commit (on the same thread, behind the same window) unless the user cancelled
// the writing: what commit returns, false when cancelled (batch.cancelled()).
bool writeAndCommitWithProgress(ilo::FileBatch &batch, const QString &destination, QWidget *parent,
                                const std::function<bool()> &commit);

} // namespace ilo::shell
