#include "ilolog.h"

// QtWarningMsg: debug and info messages stay silent unless QT_LOGGING_RULES enables them.
Q_LOGGING_CATEGORY(lcShell, "ilo.shell", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLive, "ilo.live", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEngine, "ilo.engine", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRecording, "ilo.engine.recording", QtWarningMsg)
Q_LOGGING_CATEGORY(lcScheduling, "ilo.scheduling", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlaylist, "ilo.playlist", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCore, "ilo.core", QtWarningMsg)
