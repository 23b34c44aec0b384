/*
 * Turns the values of an update check into text for the log and for error messages, and brings
 * published revisions into the plain form used for comparing. The functions keep no state; logLine
 * draws on stateName and formatVersion for its parts.
 */
#include "updatecheckresult.h"

namespace UpdateCheck {

QString stateName(State state)
{
    switch (state) {
    case State::UpToDate:
        return QStringLiteral("UP-TO-DATE");
    case State::UpdateAvailable:
        return QStringLiteral("UPDATE-AVAILABLE");
    case State::LocalIsNewer:
        return QStringLiteral("LOCAL-IS-NEWER");
    case State::Failed:
        return QStringLiteral("FAILED");
    // Shares the return below with values outside the enumeration.
    case State::Unknown:
        break;
    }
    return QStringLiteral("UNKNOWN");
}

QString formatVersion(const QString &version, const QString &revision)
{
    return version + QStringLiteral("-rv") + revision;
}

QString normalizedRevision(const QString &revision)
{
    QString text = revision;
    text.remove(QLatin1Char('r'));
    text.remove(QLatin1Char('.'));
    return text.trimmed();
}

QString unexpectedAnswerText(const QByteArray &body)
{
    // The cut counts bytes before decoding, so a multi-byte character can be split at its edge.
    return QStringLiteral("unexpected answer: ")
           + QString::fromUtf8(body.left(160)).simplified();
}

QString logLine(const QString &kind, const Result &result, const QString &installedText)
{
    const QString latest = result.remoteVersion.isEmpty()
                               ? QStringLiteral("?")
                               : formatVersion(result.remoteVersion, result.remoteRevision);
    // All six values go in with a single arg call, so a "%2" inside one of them is not taken for a
    // placeholder.
    QString line = QStringLiteral("[%1] %2  installed=%3  latest=%4  elapsed=%5ms  http=%6")
                       .arg(kind, stateName(result.state), installedText, latest,
                            QString::number(result.elapsedMs),
                            QString::number(result.httpStatus));
    if (!result.errorText.isEmpty())
        line += QStringLiteral("  error=\"%1\"").arg(result.errorText);
    return line;
}

} // namespace UpdateCheck
