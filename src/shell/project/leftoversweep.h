#pragma once

// The sweep of a project's folder (platform/stagingentries.h) when the project is opened and
// before Save As writes into a folder: what ended runs left there while they wrote (staged files,
// part files, staging folders) goes; what cannot be removed is told once, in the status line.

#include <QString>

namespace ilo::project {

// How far below the project's folder the sweep looks (the project's own folders and the user's
// folders of media inside it).
inline constexpr int kProjectSweepDepth = 4;
// How long the status line names what could not be removed.
inline constexpr int kLeftoverMessageMs = 20000;

// Sweeps folder and its sub-folders; the status line's text when something stale could not be
// removed (not told before in this run), empty otherwise.
QString sweepProjectFolder(const QString &folder);

} // namespace ilo::project
