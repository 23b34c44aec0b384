#pragma once

// A dialog seam for tests: it records every request and answers from queues the test fills.
// When a queue is empty it answers like a dismissed dialog (messages) or a cancelled one (files).

#include "dialogseam.h"

#include <QList>
#include <QQueue>

#include <functional>

namespace ilo {

class ScriptedDialogSeam : public DialogSeam
{
public:
    struct Record {
        enum class Kind { Message, OpenFile, OpenFiles, SaveFile, Directory, TextInput,
                          ColorChoice, ChoiceMessage };
        Kind kind = Kind::Message;
        Message message;     // for Kind::Message
        FileRequest file;    // for the file kinds
        TextRequest text;    // for Kind::TextInput
        ColorRequest color;  // for Kind::ColorChoice
        ChoiceMessage choice; // for Kind::ChoiceMessage
    };

    // Answers, used in order.
    QQueue<Button> messageAnswers;
    QQueue<QStringList> fileAnswers; // one entry per file dialog; single-file dialogs take the first
                                     // (a save dialog takes a second as the filter picked)
    QQueue<std::optional<QString>> textAnswers; // nothing: cancelled
    QQueue<std::optional<QColor>> colorAnswers; // nothing: cancelled
    QQueue<int> choiceAnswers;                  // index into buttonTexts

    // Every request in the order it arrived.
    QList<Record> records;
    // Called with each message request before it is answered: what happens while a question is
    // up (a packet captured, a frame rendered).
    std::function<void(const Message &)> whileAsked;
    // The same for each file or folder dialog: what happens while it is up.
    std::function<void(const FileRequest &)> whileFileAsked;

    Button message(const Message &request) override;
    QString openFileName(const FileRequest &request) override;
    QStringList openFileNames(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;
    QString existingDirectory(const FileRequest &request) override;
    std::optional<QString> textInput(const TextRequest &request) override;
    std::optional<QColor> colorChoice(const ColorRequest &request) override;
    int choiceMessage(const ChoiceMessage &request) override;

    // The message requests only.
    QList<Message> messages() const;

private:
    QStringList nextFiles(Record::Kind kind, const FileRequest &request);
};

} // namespace ilo
