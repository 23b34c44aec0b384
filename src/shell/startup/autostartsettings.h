#pragma once

// The per-user auto-start switch: Documents/HalvoraDoc/ilosettings.json, one JSON object with
// the single key "autoStart". Writing replaces the whole file through the staged writer
// (platform/safewrite.h). No widgets.

#include <QString>

namespace Startup {

// The settings file's path under the given documents folder (the user's when empty).
QString autoStartSettingsPath(const QString &documentsFolder = QString());

// The switch as stored. A missing file is written with false first; an unreadable file or one
// without a JSON object counts as off (with a warning in the log).
bool readAutoStartSetting(const QString &path);

// Writes {"autoStart": enabled}, creating the folder. False (with a warning, and the system's
// reason in `reason` when given) when the file could not be written; the previous file is then
// unchanged.
bool writeAutoStartSetting(const QString &path, bool enabled, QString *reason = nullptr);

} // namespace Startup
