// Qt's own texts that Qt's catalogues of some interface languages lack or leave in English (the
// file dialog's list called a folder "Folder" in Spanish, Japanese and Turkish: those catalogues
// still hold the text under the context an earlier Qt used). They are listed here, under the
// context Qt looks them up in, so that the program's catalogues translate them; the language
// manager installs the program's catalogue where it is asked first. Nothing reads this list at
// run time.

#include <QtGlobal>

namespace {

[[maybe_unused]] const char *const kToolkitTexts[] = {
    // The type column of the file dialogs.
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Alias"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
    // The colour dialog's brightness field.
    QT_TRANSLATE_NOOP("QColorDialog", "&Val:"),
};

} // namespace
