#pragma once

#include "platform/dialogseam.h"

// The program's dialog seam: real message boxes and file dialogs.
class WidgetsDialogSeam : public ilo::DialogSeam
{
public:
    Button message(const Message &request) override;
    QString openFileName(const FileRequest &request) override;
    QStringList openFileNames(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;
    QString existingDirectory(const FileRequest &request) override;
    std::optional<QString> textInput(const TextRequest &request) override;
    std::optional<QColor> colorChoice(const ColorRequest &request) override;
    int choiceMessage(const ChoiceMessage &request) override;
};
