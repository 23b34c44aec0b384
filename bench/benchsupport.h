#pragma once

// What every benchmark shares: the one statistic it reports, its count option, the OpenGL
// context it asks for and the conditions its figures stand on.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSurfaceFormat>

#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// The median of the samples; for an even count the mean of the two middle ones; 0 for none.
inline double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0.0;
    const auto mid = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), mid, samples.end());
    if (samples.size() % 2)
        return *mid;
    const double upper = *mid;
    const double lower = *std::max_element(samples.begin(), mid);
    return (lower + upper) / 2.0;
}

// The value of the one count option (e.g. "--runs N"), at least 1.
inline int countOption(const QCoreApplication &app, const QString &name, const QString &description,
                       int fallback)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption option(name, description, QStringLiteral("N"),
                                    QString::number(fallback));
    parser.addOption(option);
    parser.process(app);
    return std::max(1, parser.value(option).toInt());
}

// HOME and the XDG config and data folders inside `home`, and the xcb platform unless one is
// chosen (call before the application object).
inline void useOwnHome(const QString &home)
{
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home).filePath(QStringLiteral(".local/share")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// OpenGL 3.3 core for every context made afterwards (call before the application object).
inline void useOpenGL33Core()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
}

// What a benchmark's figures stand on: what must have happened while it measured (frames on
// the wire, a file written, a value reached). Each condition not met is printed as one line
// "<benchmark>: FAILED: <what>" on standard output and makes status() 1, so a run that measured
// nothing never ends as one that measured something.
class Expectations
{
public:
    explicit Expectations(const char *benchmark) : m_benchmark(benchmark) {}

    // Notes the condition; false, with its line printed, when it is not met.
    bool require(bool met, const QString &what)
    {
        if (!met) {
            ++m_failed;
            std::fflush(stdout);
            std::fprintf(stdout, "%s: FAILED: %s\n", m_benchmark, what.toLocal8Bit().constData());
            std::fflush(stdout);
        }
        return met;
    }
    bool allMet() const { return m_failed == 0; }
    // The exit status: 0 when every condition held, 1 otherwise.
    int status() const { return m_failed == 0 ? 0 : 1; }

private:
    const char *m_benchmark;
    int m_failed = 0;
};

} // namespace bench
