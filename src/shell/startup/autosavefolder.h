#pragma once

// The autosave beside the project: the folder Documents/IloV2/AutoSave, the file
// "presetParams.json" in it (Art-Net output switch, network adapter and the whole device table),
// and the swap that puts a freshly written autosave folder in place of the previous one. Beside
// it, the folder that keeps the copies of the open project after failed saves, one folder per
// failure: never the autosave, which an automatic start plays. No widgets.

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QString>

#include <optional>

namespace Startup {

inline constexpr const char *kAutoSaveProjectName = "autosave";
inline constexpr const char *kPresetParamsFileName = "presetParams.json";

// Documents/IloV2/AutoSave under the given documents folder (the user's when empty).
QString autoSaveFolder(const QString &documentsFolder = QString());
// Documents/IloV2/FailedSaveCopy: the folder that keeps the copies of the open project written
// after a save failed, each in a folder of its own.
QString failedSaveCopyFolder(const QString &documentsFolder = QString());
// Where the next copy of the project goes: "<name> <yyyy-MM-dd HH-mm-ss>" (now) under
// failedSaveCopyFolder, with " (2)", " (3)" ... added while a folder of that name exists, so no
// earlier copy is ever replaced. The name is made a bare file name; "Project" when none is left.
QString newFailedSaveCopyFolder(const QString &projectName, const QDateTime &now,
                                const QString &documentsFolder = QString());

// What presetParams.json holds; a part that is missing or of another type is not set.
struct AutoSaveParams {
    std::optional<bool> artnetState;
    std::optional<QString> networkAdapterName;
    std::optional<QJsonArray> deviceManagerDevices;
};

// The file's text, written indented.
QByteArray presetParamsJson(bool artnetState, const QString &networkAdapterName,
                            const QJsonArray &deviceManagerDevices);
// Nothing when the text is not a JSON object.
std::optional<AutoSaveParams> parsePresetParams(const QByteArray &text);

// Writes data through ilo::writeFileSafely, creating the folder. False (error set) on any failure; the
// previous file is then unchanged.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

// Moves the folder `prepared` to `target` (both in the same parent folder), which must not exist:
// an entry of that name is never replaced. False (error set) when the move fails.
bool placeNewFolder(const QString &target, const QString &prepared, QString *error = nullptr);

// Whether an entry of the autosave folder (its path relative to the folder, "/" between names)
// is one the autosave writes itself: the project and patch files of the project "autosave" (and
// what is kept beside them under their names, such as the patch editor's checkpoint), the
// settings file and the project's "Animations" and "Patch" folders with everything in them. Any
// other entry (an export, a playlist or schedule saved with the autosaved project, a capture, a
// file put there by hand) is the user's.
bool isAutoSaveEntry(const QString &relativePath);

// Puts the autosave folder `prepared` at `target` (both in the same parent folder). A previous
// target is first renamed aside; once the new one is in place every entry of the previous one
// that is not the autosave's own (isAutoSaveEntry) moves into it, under the same path (a name
// already taken gets " (2)", " (3)" ... before its suffix), and the rest of the previous folder
// goes. When the swap fails the previous target is put back. A folder aside that still holds an
// entry of the user's (one that could not be moved) is kept, and the next swap moves that entry
// on before it sets the target aside; a swap that cannot do so fails.
bool replaceFolder(const QString &target, const QString &prepared, QString *error = nullptr);

} // namespace Startup
