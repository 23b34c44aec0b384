#pragma once

// The numbers of the AI service's replies and events, taken only when they make sense, and the
// progress line the conversion dialog shows for an event. No widgets.

#include <QJsonObject>
#include <QString>

#include <optional>

namespace ilo {

// The value of `key` when it is a finite number within [low, high] (and whole when `whole`);
// nothing when the key is missing, and nothing with a warning naming the key when it holds
// anything else.
std::optional<double> serviceNumber(const QJsonObject &reply, const char *key, double low,
                                    double high, bool whole = false);

// Byte counts from the service: whole numbers up to 2^50 (a pebibyte).
std::optional<qint64> serviceByteCount(const QJsonObject &reply, const char *key);

// What the conversion dialog shows for a "download", "progress" or "frame" event: the status
// line (the event's message, or one made from its numbers) and the percentage (negative when
// the event gives none that can be used).
struct ServiceProgress {
    QString status;
    double percent = -1.0;
};
ServiceProgress describeServiceProgress(const QJsonObject &event);

} // namespace ilo
