/*
 * Defines the "ilo.platform" logging category, silent below warnings by default.
 */
#include "platformlog.h"

Q_LOGGING_CATEGORY(lcPlatform, "ilo.platform", QtWarningMsg)
