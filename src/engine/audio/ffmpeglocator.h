#pragma once

#include <QString>

// Path of a helper program such as "ffmpeg" or "ffprobe": the one beside the executable first,
// then the one on PATH. Empty when neither exists.
QString locateMediaTool(const QString &name = QStringLiteral("ffmpeg"));
