#pragma once

// The outcome of one update check and its line in the update log. The update check service
// fills these records (as UpdateCheckService::Result / ::State) and logs them with the line
// below; the welcome window reads them.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace UpdateCheck {

enum class State : std::int32_t {
    Unknown = 0,         // "UNKNOWN": no installed version to compare with
    UpToDate = 1,        // "UP-TO-DATE"
    UpdateAvailable = 2, // "UPDATE-AVAILABLE"
    LocalIsNewer = 3,    // "LOCAL-IS-NEWER"
    Failed = 4,          // "FAILED"
};

struct Result {
    State state = State::Unknown;
    QString remoteVersion;  // the reply's "version", trimmed
    QString remoteRevision; // the reply's "revision" without "r" and ".", trimmed
    QString errorText;      // why the check failed; empty otherwise
    // The reply's "updater_sha256": the hex SHA-256 of the updater package of that version; an
    // updater package is installed only when it matches.
    QByteArray updaterSha256;
    std::int32_t httpStatus = 0;
    std::int64_t elapsedMs = 0;
    bool timedOut = false;
};

// The log word of a state; values outside the table give "UNKNOWN".
QString stateName(State state);
// "3.1.0" and "039" give "3.1.0-rv039".
QString formatVersion(const QString &version, const QString &revision);
// A published revision as compared: every "r" and "." removed (case-sensitive), then trimmed.
// "r039" and "0.3.9" both give "039".
QString normalizedRevision(const QString &revision);
// The error text of a reply that is no usable answer: "unexpected answer: " and the first 160
// bytes of the body as UTF-8 with white space simplified.
QString unexpectedAnswerText(const QByteArray &body);
// "[%1] %2  installed=%3  latest=%4  elapsed=%5ms  http=%6", then "  error=\"...\"" when the
// result carries an error. kind: "startup", "manual", "retry" or "periodic".
QString logLine(const QString &kind, const Result &result, const QString &installedText);

} // namespace UpdateCheck
