#pragma once

#include "platform/dialogseam.h"

class QModelIndex;

// What the program's file dialogs show in a cell of their file list: sizes and dates in the
// conventions of the interface's language (the default locale), whatever the system's are.
QString fileDialogShownText(const QModelIndex &index);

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
