/*
 * Looks for a helper program beside the application before searching the PATH, and returns an
 * empty string when neither place has an executable file of that name.
 */
#include "ffmpeglocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString locateMediaTool(const QString &name)
{
    if (QCoreApplication::instance()) {
        const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(name));
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(name);
}
