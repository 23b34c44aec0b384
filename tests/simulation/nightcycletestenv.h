#pragma once

// Shared set-up of the night-cycle tests: a private network namespace (the service port 5557 is
// fixed), and temporary data and config folders so the per-user install root and the program
// settings are the test's own. Call before the application object exists.

#include "privatenetwork.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

namespace nightcycletest {

inline QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

// True when the test has a network namespace of its own.
inline bool prepare()
{
    const bool isolated = privatenetwork::enter();
    QDir(home().path()).mkpath(QStringLiteral("data"));
    QDir(home().path()).mkpath(QStringLiteral("config"));
    qputenv("XDG_DATA_HOME", QDir(home().path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home().path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qunsetenv("LOCALAPPDATA");
    qunsetenv("ILOAI_SERVICE_EXE");
    qunsetenv("ILOAI_STUB_MODE");
    qunsetenv("ILOAI_STUB_MODELS");
    return isolated;
}

} // namespace nightcycletest
