#pragma once

// The summary shown after a patch of the older layout was converted and loaded.

#include "legacypatchconverter.h"
#include "patchmessages.h"

#include <QObject>

#include <functional>

namespace ilo {

// The summary message: counts, split and merged outputs, the backup, the warnings.
PatchMessage legacyMigrationMessage(const LegacyPatchConverter::Report &report,
                                    const QString &backupPath);

// Logs every warning and shows the summary through sink. While isLoading returns true (a project
// is still loading) the summary waits: a timer owned by owner polls every 200 ms and shows it
// after loading has ended; destroying owner first drops it. sink must outlive owner.
void reportLegacyMigration(const LegacyPatchConverter::Report &report, const QString &backupPath,
                           PatchMessageSink *sink, QObject *owner = nullptr,
                           const std::function<bool()> &isLoading = {});

} // namespace ilo
