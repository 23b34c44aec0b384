#pragma once

// The one message the user gets when a file cannot be written or read: what failed in a short
// sentence, then the file's path and the system's reason on lines of their own, so every window
// tells a failure the same way. Goes through the dialog seam.

#include "platform/dialogseam.h"

#include <QString>

class QWidget;

namespace ilo {

// "File: <path>" and "Reason: <reason>" on two lines (the path in the system's notation; the
// reason line is left out when there is none).
QString fileProblemLines(const QString &path, const QString &reason);
// Only the "Reason: <reason>" line, for a message whose text already names the file (empty when
// there is no reason).
QString fileReasonLine(const QString &reason);

// One critical message with Ok: `text` says what failed ("The patch could not be saved."), the
// lines below it name the file and the reason.
void showFileProblem(QWidget *parent, const QString &title, const QString &text,
                     const QString &path, const QString &reason);

} // namespace ilo
