#pragma once

// A dialog seam for window tests that only look on: it keeps the text of every message and
// answers it with OK; every other dialog (text, files, folders) is cancelled.

#include "platform/dialogseam.h"

#include <QStringList>

namespace testutil {

class OkSeam : public ilo::DialogSeam
{
public:
    explicit OkSeam(QStringList *messages) : m_messages(messages) {}
    Button message(const Message &request) override
    {
        m_messages->append(request.text);
        return Ok;
    }
    std::optional<QString> textInput(const TextRequest &) override { return std::nullopt; }
    QString openFileName(const FileRequest &) override { return {}; }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override { return {}; }

private:
    QStringList *m_messages;
};

} // namespace testutil
