/*
 * Puts together the translated lines that name a file and the reason for a failure, and shows them
 * through the installed dialog seam as one critical message.
 */
#include "platform/filemessages.h"

#include <QCoreApplication>
#include <QDir>

namespace ilo {

namespace {

// The texts of this file, in the translation context "FileMessages".
struct Texts {
    // Gives the free functions below a tr() with a context of its own, as they belong to no
    // QObject class.
    Q_DECLARE_TR_FUNCTIONS(FileMessages)
};

} // namespace

QString fileProblemLines(const QString &path, const QString &reason)
{
    QString lines = Texts::tr("File: %1").arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        lines += QLatin1Char('\n') + fileReasonLine(reason);
    return lines;
}

QString fileReasonLine(const QString &reason)
{
    return reason.isEmpty() ? QString() : Texts::tr("Reason: %1").arg(reason);
}

void showFileProblem(QWidget *parent, const QString &title, const QString &text,
                     const QString &path, const QString &reason)
{
    DialogSeam::Message message;
    message.parent = parent;
    message.icon = DialogSeam::Icon::Critical;
    message.title = title;
    message.text = text;
    message.informativeText = fileProblemLines(path, reason);
    message.buttons = DialogSeam::Ok;
    message.stayOnTop = true;
    // The answer is ignored, as Ok is the only button.
    dialogs().message(message);
}

} // namespace ilo
