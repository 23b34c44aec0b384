#pragma once

// Every timing and size limit of the night cycle in one place: the service client's connection
// retries, the installer's watchdog, stall and retry delays and its free-space check, and the
// controller's stall watch and cancel timings. The program uses the defaults; tests pass smaller
// values so that they run in seconds.

#include <QtGlobal>

namespace ilo {

struct NightCycleTuning {
    // Service client
    int connectRetryMs = 800;
    int connectMaxRetries = 50;
    int launchAtTick = 2; // the program is started at the second tick, whatever the retries
    // Installer
    int updateCheckTimeoutMs = 6000;
    int manifestTimeoutMs = 8000;
    int startWatchdogMs = 20000;
    int downloadIdleMs = 45000;
    int downloadRetryStepMs = 2000; // delay = retry count x this
    int downloadMaxRetries = 5;
    qint64 needFreeBytes = 1835008000; // 1750 MiB
    int swapRemoveTries = 10;
    int swapRemovePauseMs = 200;
    // Controller
    int stallTickMs = 1000;
    int stallShortMs = 45000;
    int stallLongMs = 180000;
    int cancelGraceMs = 1500;
    int cancelCloseMs = 2200;
    int stopServiceWaitMs = 3000;
};

} // namespace ilo
