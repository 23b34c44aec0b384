/*
 * Sends the program's dialog requests to one replaceable object and supplies the answers used
 * while none is installed. The helpers at the end fill in a request, pass it to whatever dialogs()
 * returns at that moment and reduce the answer to what the caller needs. The installed object is
 * shared state without a lock.
 */
#include "dialogseam.h"

#include "platformlog.h"

namespace ilo {

namespace {

// A static inside a function is built on first use, so the seam can be reached while other globals
// are still being set up.
std::unique_ptr<DialogSeam> &installedSeam()
{
    static std::unique_ptr<DialogSeam> seam;
    return seam;
}

// Kept apart from the installed seam so that no unique_ptr ever owns it.
LoggingDialogSeam &defaultSeam()
{
    static LoggingDialogSeam seam;
    return seam;
}

} // namespace

DialogSeam::Button DialogSeam::dismissAnswer(Buttons buttons)
{
    // The order decides: Save, Discard and Cancel give Cancel, Yes and No give No, and Yes alone
    // gives NoButton.
    for (Button b : {Cancel, No, Close, Abort, Ok}) {
        if (buttons.testFlag(b))
            return b;
    }
    return NoButton;
}

std::optional<QString> DialogSeam::textInput(const TextRequest &request)
{
    qCInfo(lcPlatform).noquote() << "text input not shown:" << request.title;
    // No value means cancelled, which differs from an empty text that was confirmed.
    return std::nullopt;
}

std::optional<QColor> DialogSeam::colorChoice(const ColorRequest &request)
{
    qCInfo(lcPlatform).noquote() << "colour dialog not shown:" << request.title;
    return std::nullopt;
}

int DialogSeam::choiceMessage(const ChoiceMessage &request)
{
    qCInfo(lcPlatform).noquote() << "message" << request.title << ":" << request.text
                                 << "-> answered" << request.escapeIndex;
    // May be -1, so callers must not use the result as an index unchecked.
    return request.escapeIndex;
}

DialogSeam::Button LoggingDialogSeam::message(const Message &request)
{
    const Button answer = dismissAnswer(request.buttons);
    qCInfo(lcPlatform).noquote() << "message" << request.title << ":" << request.text
                                 << request.informativeText << "-> answered"
                                 << Qt::hex << unsigned(answer);
    return answer;
}

QString LoggingDialogSeam::openFileName(const FileRequest &request)
{
    qCInfo(lcPlatform).noquote() << "open-file dialog not shown:" << request.caption;
    return QString();
}

QStringList LoggingDialogSeam::openFileNames(const FileRequest &request)
{
    qCInfo(lcPlatform).noquote() << "open-files dialog not shown:" << request.caption;
    return QStringList();
}

QString LoggingDialogSeam::saveFileName(const FileRequest &request)
{
    qCInfo(lcPlatform).noquote() << "save-file dialog not shown:" << request.caption;
    return QString();
}

QString LoggingDialogSeam::existingDirectory(const FileRequest &request)
{
    qCInfo(lcPlatform).noquote() << "folder dialog not shown:" << request.caption;
    return QString();
}

// The reference is valid only as long as that seam stays installed, so fetch it for each use
// instead of keeping it.
DialogSeam &dialogs()
{
    if (DialogSeam *seam = installedSeam().get())
        return *seam;
    return defaultSeam();
}

// Ownership moves both ways: the caller gets the old seam, which is destroyed if the result is
// dropped. Passing null brings the logging default back.
std::unique_ptr<DialogSeam> installDialogSeam(std::unique_ptr<DialogSeam> seam)
{
    std::unique_ptr<DialogSeam> previous = std::move(installedSeam());
    installedSeam() = std::move(seam);
    return previous;
}

ScopedDialogSeam::ScopedDialogSeam(std::unique_ptr<DialogSeam> seam)
    : m_previous(installDialogSeam(std::move(seam)))
{
}

ScopedDialogSeam::~ScopedDialogSeam()
{
    // Dropping the returned pointer destroys the seam this object installed. Nested scopes must
    // end in reverse order, or an outer seam would be put back too early.
    installDialogSeam(std::move(m_previous));
}

void showMessage(const QString &title, const QString &text, bool stayOnTop)
{
    DialogSeam::Message request;
    request.title = title;
    request.text = text;
    request.stayOnTop = stayOnTop;
    dialogs().message(request);
}

bool askYesNo(const QString &title, const QString &text, QWidget *parent)
{
    DialogSeam::Message request;
    request.parent = parent;
    request.icon = DialogSeam::Icon::Question;
    request.title = title;
    request.text = text;
    request.buttons = DialogSeam::Yes | DialogSeam::No;
    // No is the default, and also the answer of the logging seam, so nothing is agreed to by
    // accident.
    request.defaultButton = DialogSeam::No;
    return dialogs().message(request) == DialogSeam::Yes;
}

// The question is taken by value, so the changes below do not reach the caller's copy.
bool askSaveDiscardCancel(DialogSeam::Message question, const std::function<bool()> &save)
{
    question.buttons = DialogSeam::Save | DialogSeam::Discard | DialogSeam::Cancel;
    if (question.icon == DialogSeam::Icon::NoIcon)
        question.icon = DialogSeam::Icon::Question;
    if (question.defaultButton == DialogSeam::NoButton)
        question.defaultButton = DialogSeam::Save;
    switch (dialogs().message(question)) {
    case DialogSeam::Save:
        // A failed save returns false like Cancel, which keeps the caller from discarding the
        // unsaved work.
        return save();
    case DialogSeam::Discard:
        return true;
    default:
        return false;
    }
}

} // namespace ilo
