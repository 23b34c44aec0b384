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

// Puts the autosave folder `prepared` at `target` (both in the same parent folder) through
// ilo::replaceWrittenFolder: every entry of the previous autosave that the program did not write
// (an export, a playlist saved with the autosaved project, a file put there by hand, in any of its
// folders) is carried into the new one. The caller lists what it wrote in `prepared` first.
bool replaceFolder(const QString &target, const QString &prepared, QString *error = nullptr);

} // namespace Startup
