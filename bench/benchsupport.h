#pragma once

// What every benchmark shares: the one statistic it reports, its count option and the OpenGL
// context it asks for.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSurfaceFormat>

#include <algorithm>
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

// OpenGL 3.3 core for every context made afterwards (call before the application object).
inline void useOpenGL33Core()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
}

} // namespace bench
