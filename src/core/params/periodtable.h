#pragma once

// The animation period table: after how many frames (at 60 frames per second) each animation
// repeats, read from manual_animation_periods.csv by preset id and by preset name.

#include "presets.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

class QIODevice;

namespace ilo {

// Frames per second in which periods are counted, whatever the project's frame rate.
inline constexpr int kPeriodTableFps = 60;
// The period of a preset that the table does not know.
inline constexpr int kDefaultPeriodFrames = 600;

// Reads the table's lines from an open device into the maps (without clearing them first).
// The first non-empty line is a header; every other line is "id,name,period", split at its first
// and last comma. Lines whose period is not a positive integer count for nothing.
void readPeriodTable(QIODevice &device, QMap<QUuid, int> &byId, QMap<QString, int> &byName);

// Where the table is looked for, in order: beside the program, beside the sources, built in.
QStringList periodTableSearchPaths(const QString &programFolder);

// Clears both maps and reads the first of the paths that opens. Returns that path, or an empty
// string when none opened (the maps then stay empty).
QString loadPeriodTable(const QStringList &paths, QMap<QUuid, int> &byId,
                        QMap<QString, int> &byName);

// The period of a preset in 60-fps frames: its own id's entry, else the entry of the preset that
// stands for its type, else its name's entry, else 600; 0 for a null id or one the library lacks.
int periodFramesForPreset(const QUuid &id, const QMap<QUuid, int> &byId,
                          const QMap<QString, int> &byName, const PresetLibrary &library);

// max(1, frames) × max(1, periods) frames at 60 fps in milliseconds.
double periodTableFramesToMs(int frames, int periods);

} // namespace ilo
