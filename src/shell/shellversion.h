#pragma once

// The installed version and revision of the program, in the one place every window takes them
// from: the welcome window ("version: 3.1.0-rv039"), the about box ("Version: 3.1.0-rv039"),
// the release-notes heading ("Release Notes: v3.1.0-rv039") and the update check.

#include <QString>

namespace ShellVersion {

inline constexpr char kVersion[] = "3.1.0";
inline constexpr char kRevision[] = "039";

// "3.1.0-rv039".
QString versionWithRevision();
// The welcome window's label: "version: 3.1.0-rv039".
QString welcomeText();
// The about box's line: "Version: 3.1.0-rv039".
QString aboutText();
// The release-notes heading: "Release Notes: v3.1.0-rv039".
QString releaseNotesHeading();

} // namespace ShellVersion
