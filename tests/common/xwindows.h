#pragma once

// The windows of programs a test started, as the X server shows them (xdotool): the titles the
// window system shows (with what the program adds after them), which one is active, and keys
// typed into the active one. Keyboard focus and activation need a window manager
// (tests/common/with-openbox.sh sets ILO_TEST_WINDOW_MANAGER); finding windows does not.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace xwindows {

inline bool hasWindowManager()
{
    return !qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER");
}

inline QString xdotoolOutput(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

inline bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The ids of the shown windows of process `pid` (every window when pid is 0).
inline QStringList shownWindows(qint64 pid)
{
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--onlyvisible")};
    if (pid > 0)
        arguments << QStringLiteral("--all") << QStringLiteral("--pid") << QString::number(pid);
    arguments << QStringLiteral("--name") << QStringLiteral(".");
    const QString out = xdotoolOutput(arguments);
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

inline QString windowName(const QString &id)
{
    return xdotoolOutput({QStringLiteral("getwindowname"), id});
}

// The titles of a process's shown windows, as the window system shows them.
inline QStringList shownTitles(qint64 pid)
{
    QStringList titles;
    for (const QString &id : shownWindows(pid))
        titles << windowName(id);
    return titles;
}

// The id of a shown window of process `pid` whose title matches `pattern`; empty when none.
inline QString shownWindowNamed(qint64 pid, const QString &pattern)
{
    const QRegularExpression match(pattern);
    for (const QString &id : shownWindows(pid)) {
        if (match.match(windowName(id)).hasMatch())
            return id;
    }
    return QString();
}

// The same, waited for up to waitMs.
inline QString waitForWindowNamed(qint64 pid, const QString &pattern, int waitMs)
{
    QString id = shownWindowNamed(pid, pattern);
    if (id.isEmpty()
        && !QTest::qWaitFor([&] { return !(id = shownWindowNamed(pid, pattern)).isEmpty(); },
                            waitMs))
        return QString();
    return id;
}

inline QString activeWindow()
{
    return xdotoolOutput({QStringLiteral("getactivewindow")});
}

// Activates a window and types keys into it, as a user at the keyboard (a window manager needed).
inline bool typeInto(const QString &id, const QStringList &keys)
{
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id})
           && xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                  QStringLiteral("150")}
                      + keys);
}

} // namespace xwindows
