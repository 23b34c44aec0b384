#pragma once

// Every modal question, message box and file dialog of the program goes through this seam. The
// program installs an implementation that shows real dialogs; without one, a logging default
// answers as if the user had dismissed the dialog. Tests install a scripted seam and choose the
// answers. Used on the GUI thread only.

#include <QColor>
#include <QFlags>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace ilo {

class DialogSeam
{
public:
    enum class Icon { NoIcon, Information, Question, Warning, Critical };

    // The same values as the standard buttons of a widget message box, so an implementation can
    // convert them directly.
    enum Button : unsigned {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        SaveAll = 0x00001000,
        Open = 0x00002000,
        Yes = 0x00004000,
        YesToAll = 0x00008000,
        No = 0x00010000,
        NoToAll = 0x00020000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
        Apply = 0x02000000,
        Reset = 0x04000000,
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    struct Message {
        QWidget *parent = nullptr;
        Icon icon = Icon::NoIcon;
        QString title;
        QString text;
        QString informativeText;
        QString detailedText; // a collapsed details section; empty: none
        Buttons buttons = Ok;
        Button defaultButton = NoButton;
        bool stayOnTop = false;
    };

    struct FileRequest {
        QWidget *parent = nullptr;
        QString caption;
        QString directory; // starting folder or file
        QString filter;    // "Projects (*.hproj);;All files (*)"
        QString *selectedFilter = nullptr; // when given: the filter the user picked
    };

    // A one-line text question ("Rename Cluster", "Cluster Name:").
    struct TextRequest {
        QWidget *parent = nullptr;
        QString title;
        QString label;
        QString text; // initial text
    };

    // A colour dialog starting at `initial`.
    struct ColorRequest {
        QWidget *parent = nullptr;
        QString title;
        QColor initial;
        bool showAlpha = false;
    };

    // A message box whose buttons carry texts of their own, left to right.
    struct ChoiceMessage {
        QWidget *parent = nullptr;
        Icon icon = Icon::NoIcon;
        QString title;
        QString text;
        QString informativeText;
        QStringList buttonTexts;
        int defaultIndex = -1; // button taken by Return; -1: none
        int escapeIndex = -1;  // answer of a box closed without a choice; -1: none
        QString styleSheet;    // empty: the application's look
        bool stayOnTop = false;
        // The box is at least this wide, and always wide enough to show every button's text
        // whole beside the others.
        int minimumWidth = 0;
    };

    virtual ~DialogSeam() = default;

    // Shows a modal message box and returns the button that closed it.
    virtual Button message(const Message &request) = 0;
    // File dialogs; an empty result means the user cancelled.
    virtual QString openFileName(const FileRequest &request) = 0;
    virtual QStringList openFileNames(const FileRequest &request) = 0;
    virtual QString saveFileName(const FileRequest &request) = 0;
    virtual QString existingDirectory(const FileRequest &request) = 0;

    // The typed text, or nothing when the user cancelled. The default answers as if cancelled.
    virtual std::optional<QString> textInput(const TextRequest &request);
    // The chosen colour, or nothing when the user cancelled. The default answers as if cancelled.
    virtual std::optional<QColor> colorChoice(const ColorRequest &request);
    // The index of the pressed button in buttonTexts; escapeIndex for a box closed without a
    // choice (-1 when it has none). The default answers as if the box were closed.
    virtual int choiceMessage(const ChoiceMessage &request);

    // The answer of a box closed without a choice: Cancel, No, Close, Abort or Ok (the first
    // one offered), otherwise NoButton. It never agrees to anything.
    static Button dismissAnswer(Buttons buttons);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DialogSeam::Buttons)

// Writes every message to the log and answers as if the dialog had been dismissed; file
// dialogs return nothing. The default until the program installs its own seam.
class LoggingDialogSeam : public DialogSeam
{
public:
    Button message(const Message &request) override;
    QString openFileName(const FileRequest &request) override;
    QStringList openFileNames(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;
    QString existingDirectory(const FileRequest &request) override;
};

// The installed seam (the logging default when none was installed).
DialogSeam &dialogs();
// Installs a seam and returns the previous one (null when the default was in use).
std::unique_ptr<DialogSeam> installDialogSeam(std::unique_ptr<DialogSeam> seam);

// Installs a seam for the lifetime of this object and puts the previous one back afterwards.
class ScopedDialogSeam
{
public:
    explicit ScopedDialogSeam(std::unique_ptr<DialogSeam> seam);
    ~ScopedDialogSeam();
    ScopedDialogSeam(const ScopedDialogSeam &) = delete;
    ScopedDialogSeam &operator=(const ScopedDialogSeam &) = delete;

private:
    std::unique_ptr<DialogSeam> m_previous;
};

// Convenience: a message box with one Ok button.
void showMessage(const QString &title, const QString &text, bool stayOnTop = false);
// Convenience: a Yes/No question; true only when the answer is Yes.
bool askYesNo(const QString &title, const QString &text, QWidget *parent = nullptr);
// The question before unsaved work is replaced or closed, with Save, Discard and Cancel (its
// buttons are set here; the question icon and Save as default unless it names others). Save
// runs `save` and goes on only when that saved; Discard goes on; Cancel, or the box closed, stops.
bool askSaveDiscardCancel(DialogSeam::Message question, const std::function<bool()> &save);

} // namespace ilo
