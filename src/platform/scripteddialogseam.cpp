#include "scripteddialogseam.h"

namespace ilo {

DialogSeam::Button ScriptedDialogSeam::message(const Message &request)
{
    Record record;
    record.kind = Record::Kind::Message;
    record.message = request;
    records.append(record);
    if (messageAnswers.isEmpty())
        return dismissAnswer(request.buttons);
    return messageAnswers.dequeue();
}

QStringList ScriptedDialogSeam::nextFiles(Record::Kind kind, const FileRequest &request)
{
    Record record;
    record.kind = kind;
    record.file = request;
    records.append(record);
    return fileAnswers.isEmpty() ? QStringList() : fileAnswers.dequeue();
}

QString ScriptedDialogSeam::openFileName(const FileRequest &request)
{
    return nextFiles(Record::Kind::OpenFile, request).value(0);
}

QStringList ScriptedDialogSeam::openFileNames(const FileRequest &request)
{
    return nextFiles(Record::Kind::OpenFiles, request);
}

QString ScriptedDialogSeam::saveFileName(const FileRequest &request)
{
    const QStringList answer = nextFiles(Record::Kind::SaveFile, request);
    if (request.selectedFilter && answer.size() > 1)
        *request.selectedFilter = answer.at(1); // a second entry names the picked filter
    return answer.value(0);
}

QString ScriptedDialogSeam::existingDirectory(const FileRequest &request)
{
    return nextFiles(Record::Kind::Directory, request).value(0);
}

std::optional<QString> ScriptedDialogSeam::textInput(const TextRequest &request)
{
    Record record;
    record.kind = Record::Kind::TextInput;
    record.text = request;
    records.append(record);
    return textAnswers.isEmpty() ? std::nullopt : textAnswers.dequeue();
}

std::optional<QColor> ScriptedDialogSeam::colorChoice(const ColorRequest &request)
{
    Record record;
    record.kind = Record::Kind::ColorChoice;
    record.color = request;
    records.append(record);
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

int ScriptedDialogSeam::choiceMessage(const ChoiceMessage &request)
{
    Record record;
    record.kind = Record::Kind::ChoiceMessage;
    record.choice = request;
    records.append(record);
    return choiceAnswers.isEmpty() ? request.escapeIndex : choiceAnswers.dequeue();
}

QList<DialogSeam::Message> ScriptedDialogSeam::messages() const
{
    QList<Message> out;
    for (const Record &r : records) {
        if (r.kind == Record::Kind::Message)
            out.append(r.message);
    }
    return out;
}

} // namespace ilo
