/*
 * Turns JSON events into a status line and a percentage for display. Numbers are read through
 * serviceNumber, which stays silent about a missing key and logs a present but unusable one.
 * describeServiceProgress then falls back field by field, so a bad number costs only the text that
 * needs it. No state is kept between calls.
 */
#include "serviceprogress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonValue>

#include <cmath>

namespace ilo {

namespace {

// More time slots than a night could ever be cut into.
constexpr double kMaxSlots = 100000.0;

} // namespace

std::optional<double> serviceNumber(const QJsonObject &reply, const char *key, double low,
                                    double high, bool whole)
{
    const QJsonValue value = reply.value(QLatin1String(key));
    if (value.isUndefined())
        return std::nullopt;
    const double n = value.toDouble(qQNaN());
    // Both bounds are inclusive. A string such as "42" is refused, because isDouble accepts JSON
    // numbers only; with `whole`, 3.0 passes and 3.5 does not.
    if (value.isDouble() && std::isfinite(n) && n >= low && n <= high
        && (!whole || n == std::floor(n)))
        return n;
    qWarning() << "AI service: ignoring" << key << value << "- expected a number from" << low
               << "to" << high;
    return std::nullopt;
}

std::optional<qint64> serviceByteCount(const QJsonObject &reply, const char *key)
{
    // The limit lies below 2^53, so a double holds each whole number in range exactly and the cast
    // to qint64 loses nothing.
    const std::optional<double> n = serviceNumber(reply, key, 0.0, std::ldexp(1.0, 50), true);
    if (!n)
        return std::nullopt;
    return qint64(*n);
}

ServiceProgress describeServiceProgress(const QJsonObject &event)
{
    const QString type = event.value(QLatin1String("type")).toString();
    const QString message = event.value(QLatin1String("message")).toString();
    ServiceProgress progress;
    progress.status = message;
    if (type == QLatin1String("download")) {
        const std::optional<double> percent = serviceNumber(event, "percent", 0.0, 100.0);
        const QString file = event.value(QLatin1String("file")).toString();
        const qint64 downloaded = serviceByteCount(event, "downloaded").value_or(0);
        const qint64 total = serviceByteCount(event, "total").value_or(0);
        // A message sent with the event wins over the built text. A total of 0 stands for missing
        // or refused and selects the shorter line without sizes. Percent and megabytes are cut,
        // not rounded: 99.9 shows as 99.
        if (message.isEmpty() && !file.isEmpty() && percent && total > 0)
            progress.status = QCoreApplication::translate("NightCycleController", "Downloading %1  -  %2%  (%3 / %4 MB)")
                                  .arg(file)
                                  .arg(int(*percent))
                                  .arg(downloaded / 1048576)
                                  .arg(total / 1048576);
        else if (message.isEmpty() && !file.isEmpty() && percent)
            progress.status = QCoreApplication::translate("NightCycleController", "Downloading %1  -  %2%").arg(file).arg(int(*percent));
        progress.percent = percent.value_or(-1.0);
    } else if (type == QLatin1String("progress") || type == QLatin1String("frame")) {
        const QString label = event.value(QLatin1String("slot_label")).toString();
        const std::optional<double> count = serviceNumber(event, "slot_count", 1.0, kMaxSlots, true);
        // The index counts from 0, so with a count of 4 the highest accepted is 3, shown as "4 /
        // 4".
        const std::optional<double> index =
            serviceNumber(event, "slot_index", 0.0, count.value_or(kMaxSlots) - 1.0, true);
        const double overall = serviceNumber(event, "overall_percent", 0.0, 100.0).value_or(0.0);
        if (!label.isEmpty() && count && index) {
            progress.status = (type == QLatin1String("frame")
                                   ? QCoreApplication::translate("NightCycleController", "Time slot %1 done  (%2 / %3)  -  %4% overall")
                                   : QCoreApplication::translate("NightCycleController", "Processing time slot %1  (%2 / %3)  -  %4% overall"))
                                  .arg(label)
                                  .arg(int(*index) + 1)
                                  .arg(int(*count))
                                  .arg(int(overall));
        }
        progress.percent = overall;
    }
    return progress;
}

} // namespace ilo
