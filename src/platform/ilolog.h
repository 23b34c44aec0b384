#pragma once

#include <QLoggingCategory>

// The program's logging categories, one per area. Their debug and info output is off by default
// so that a normal start prints only real warnings; switch it on for a run with, for example,
//   QT_LOGGING_RULES="ilo.*.debug=true;ilo.*.info=true"
// (every category of the program is named "ilo.<area>[.<part>]").
Q_DECLARE_LOGGING_CATEGORY(lcShell)
Q_DECLARE_LOGGING_CATEGORY(lcLive)
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
Q_DECLARE_LOGGING_CATEGORY(lcRecording)
Q_DECLARE_LOGGING_CATEGORY(lcScheduling)
Q_DECLARE_LOGGING_CATEGORY(lcPlaylist)
Q_DECLARE_LOGGING_CATEGORY(lcCore)
