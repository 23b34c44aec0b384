#pragma once

// The backup copy of a patch of the older layout, and the summary shown after it was converted
// and loaded.

#include "legacypatchconverter.h"
#include "patchmessages.h"

#include <QObject>

#include <functional>

namespace ilo {

// The backup copy of an older patch file, made before it is converted.
struct LegacyBackup {
    QString path;    // the copy written; empty when there is none
    QString failure; // why the copy could not be written; empty when it was, or none was tried
};

// Copies the file at path to path + ".bak" (".bak2" ... ".bak999" when those exist) through the
// staged writer. When every one of those names exists already, no copy is made and the failure
// says so.
LegacyBackup backUpLegacyPatch(const QString &path);

// The summary message: counts, split and merged outputs, the backup (or why it could not be
// written), the warnings.
PatchMessage legacyMigrationMessage(const LegacyPatchConverter::Report &report,
                                    const QString &backupPath,
                                    const QString &backupFailure = QString());

// Logs every warning and shows the summary through sink. While isLoading returns true (a project
// is still loading) the summary waits: a timer owned by owner polls every 200 ms and shows it
// after loading has ended; destroying owner first drops it. sink must outlive owner.
void reportLegacyMigration(const LegacyPatchConverter::Report &report, const QString &backupPath,
                           PatchMessageSink *sink, QObject *owner = nullptr,
                           const std::function<bool()> &isLoading = {},
                           const QString &backupFailure = QString());

} // namespace ilo
