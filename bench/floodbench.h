#pragma once

// What both flood benchmarks (bench_discovery_flood, bench_osc_flood) start with, in this order:
// the peers' network namespace before any thread exists (tests/common/discoveryflood.h), a home
// of their own, the application named as the program names itself and kept running while its
// windows close, the options every flood has (--seconds S, --warmup S, with the benchmark's
// own ones) and the program's start-up. Construct it first thing in main().

#include "../tests/common/discoveryflood.h"
#include "benchsupport.h"

#include "shell/startup/programwindows.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace bench {

class FloodBench
{
public:
    FloodBench(int &argc, char **argv)
        : peers(discoveryflood::start()), m_homeInUse(useHome(m_home)), m_app(argc, argv)
    {
        QApplication::setOrganizationName(QStringLiteral("Halvora"));
        QApplication::setApplicationName(QStringLiteral("ILO"));
        QApplication::setQuitOnLastWindowClosed(false);
    }
    FloodBench(const FloodBench &) = delete;
    FloodBench &operator=(const FloodBench &) = delete;

    // Reads the command line with the benchmark's `options` beside the common ones (help and
    // wrong options end the process, as QCommandLineParser does).
    void parse(const QList<QCommandLineOption> &options)
    {
        parser.addHelpOption();
        parser.addOptions(options);
        parser.addOptions({m_secondsOption, m_warmupOption});
        parser.process(m_app);
    }
    // The program's start-up once the peers are there; false, with the reason printed, when
    // they could not be made.
    bool start()
    {
        if (!peers.valid()) {
            QTextStream(stdout) << "cannot make the peers' network namespace (run as root inside "
                                   "unshare -n)"
                                << Qt::endl;
            return false;
        }
        ProgramWindows::prepareApplication();
        return true;
    }
    // The flood's length (at least half a second) and the warm-up before it.
    double seconds() const { return std::max(0.5, parser.value(m_secondsOption).toDouble()); }
    double warmup() const { return std::max(0.0, parser.value(m_warmupOption).toDouble()); }

    const discoveryflood::Sockets peers;
    QCommandLineParser parser;

private:
    static bool useHome(const QTemporaryDir &home)
    {
        useOwnHome(home.path());
        return home.isValid();
    }

    QTemporaryDir m_home;
    const bool m_homeInUse;
    QApplication m_app;
    const QCommandLineOption m_secondsOption{QStringLiteral("seconds"), QStringLiteral("Flood."),
                                             QStringLiteral("S"), QStringLiteral("10")};
    const QCommandLineOption m_warmupOption{QStringLiteral("warmup"), QStringLiteral("Warm-up."),
                                            QStringLiteral("S"), QStringLiteral("3")};
};

} // namespace bench
