/*
 * Defines the night cycle's log category, which by default passes warnings and worse.
 */
#include "simulation/nightcycle/nightcyclelog.h"

Q_LOGGING_CATEGORY(lcNightCycle, "ilo.nightcycle", QtWarningMsg)
