/*
 * Defines the Art-Net logging category, which stays silent below warnings by default.
 */
#include "artnetlog.h"

Q_LOGGING_CATEGORY(lcArtNet, "ilo.artnet", QtWarningMsg)
