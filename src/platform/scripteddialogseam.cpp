/*
 * Stands in for real dialogs by logging each request and answering from a queue. Every override
 * first appends to the one records list, so requests of different kinds keep their common order,
 * and then takes the front of its own queue or a fallback. The four file and folder dialogs share
 * nextFiles and a single queue, so a test must queue their answers in the order the dialogs open.
 */
#include "scripteddialogseam.h"

namespace ilo {

namespace {

using Record = ScriptedDialogSeam::Record;

// Adds a request to records, kept in the record's field for its kind.
template <typename Request>
void note(QList<Record> &records, Record::Kind kind, Request Record::*field, const Request &request)
{
    // Only the field passed in is filled; the others stay at their defaults, so a reader must look
    // at kind first.
    Record record;
    record.kind = kind;
    record.*field = request;
    records.append(record);
}

// The next scripted answer; fallback when the test scripted none.
template <typename Answer>
Answer nextAnswer(QQueue<Answer> &answers, const Answer &fallback)
{
    return answers.isEmpty() ? fallback : answers.dequeue();
}

} // namespace

DialogSeam::Button ScriptedDialogSeam::message(const Message &request)
{
    note(records, Record::Kind::Message, &Record::message, request);
    // Runs after the request is recorded and before the queue is read, so the callback can still
    // queue the answer to this very message. A message it opens itself would take the front answer
    // first.
    if (whileAsked)
        whileAsked(request);
    return nextAnswer(messageAnswers, dismissAnswer(request.buttons));
}

QStringList ScriptedDialogSeam::nextFiles(Record::Kind kind, const FileRequest &request)
{
    note(records, kind, &Record::file, request);
    if (whileFileAsked)
        whileFileAsked(request);
    return nextAnswer(fileAnswers, QStringList());
}

QString ScriptedDialogSeam::openFileName(const FileRequest &request)
{
    // An empty list, scripted or by fallback, gives an empty string here, which is the cancelled
    // answer.
    return nextFiles(Record::Kind::OpenFile, request).value(0);
}

QStringList ScriptedDialogSeam::openFileNames(const FileRequest &request)
{
    return nextFiles(Record::Kind::OpenFiles, request);
}

QString ScriptedDialogSeam::saveFileName(const FileRequest &request)
{
    const QStringList answer = nextFiles(Record::Kind::SaveFile, request);
    // With the answer {"a.txt", "Text"}, "a.txt" is returned and "Text" goes to the caller's
    // filter; with one entry the filter keeps its value.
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
    note(records, Record::Kind::TextInput, &Record::text, request);
    return nextAnswer(textAnswers, std::optional<QString>());
}

std::optional<QColor> ScriptedDialogSeam::colorChoice(const ColorRequest &request)
{
    note(records, Record::Kind::ColorChoice, &Record::color, request);
    return nextAnswer(colorAnswers, std::optional<QColor>());
}

int ScriptedDialogSeam::choiceMessage(const ChoiceMessage &request)
{
    note(records, Record::Kind::ChoiceMessage, &Record::choice, request);
    // An empty queue answers with the request's own escapeIndex, as if the dialog had been
    // dismissed.
    return nextAnswer(choiceAnswers, request.escapeIndex);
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
