#pragma once

// The copies of a save that may take a while (a project's video on Save As) run on a thread of
// their own while the GUI thread goes on: windows repaint, timers run and the show keeps playing.
// Once they have run for a moment, a window says how far they got and offers Cancel; it is modal
// for the whole program, so nothing can change the project while its files are on their way,
// and it closes itself when they are done. Copies of a few megabytes are made at once, on the
// calling thread, without a window. The copies themselves hold no file whole
// (ilo::FileBatch::copyFiles, platform/safewrite.h). GUI thread only.

#include <QString>

class QWidget;

namespace ilo {
class FileBatch;
}

namespace ilo::shell {

// The object name of the window, for whoever looks for it.
inline constexpr char kCopyProgressWindowName[] = "copyProgress";

// Copies of at most this many bytes are made at once.
inline constexpr qint64 kCopiedAtOnceBytes = qint64(16) << 20;

// Makes the batch's copies into `destination` (the folder the window names). False when one of
// them failed or the user cancelled (batch.cancelled()); the batch then commits nothing.
bool makeCopiesWithProgress(ilo::FileBatch &batch, const QString &destination,
                            QWidget *parent);

} // namespace ilo::shell
