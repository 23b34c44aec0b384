/*
 * Locates the release notes of the installed version, on disk and on the download server, and
 * fetches them with one background request. start builds the address through serverPath and
 * serverUrl and opens a staged file; onReadyRead streams the body into it, and onReplyFinished
 * commits or drops it. m_reply marks a running download, and m_file is held alongside it. Once
 * start has returned true, the outcome arrives through the finished signal.
 */
#include "releasenotes.h"

#include "platform/safewrite.h"
#include "shell/shellversion.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QStandardPaths>

namespace ReleaseNotes {

InstalledVersion installedVersion()
{
    return {QLatin1String(ShellVersion::kVersion), QLatin1String(ShellVersion::kRevision), true};
}

InstalledVersion parseVersionLabel(const QString &label)
{
    // "version: 3.1.0-rv039" splits into "version: 3.1.0" and "rv039"; taking the prefixes off
    // leaves 3.1.0 and 039. Anything after a second "-" is ignored.
    const QStringList parts = label.split(QLatin1Char('-'));
    InstalledVersion installed;
    if (parts.size() < 2)
        return installed;
    installed.version = QString(parts.at(0)).remove(QStringLiteral("version: "), Qt::CaseInsensitive).trimmed();
    installed.revision = QString(parts.at(1)).remove(QStringLiteral("rv"), Qt::CaseInsensitive).trimmed();
    installed.known = true;
    return installed;
}

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/IloV2/releaseNotes.txt");
}

bool present()
{
    return QFileInfo::exists(filePath());
}

QString serverPath(const QString &version, const QString &revision)
{
    // The at(2) below needs three characters in the revision; characters after the third do not
    // reach the path.
    if (version.size() <= 2 || revision.size() <= 2)
        return QString();
    return QStringLiteral("/UpdateFiles/ilo/versions/%1/r%2.%3.%4/releaseNotes.txt")
        .arg(version, revision.at(0), revision.at(1), revision.at(2));
}

QUrl downloadServer()
{
    return QUrl(QSettings().value(QLatin1String(kDownloadServerSetting)).toString().trimmed());
}

QUrl serverUrl(const QUrl &server, const QString &path)
{
    if (server.isEmpty() || !server.isValid())
        return QUrl();
    QUrl url = server;
    // The paths from serverPath begin with a slash, so one at the end of the base is dropped:
    // "/files/" becomes "/files/UpdateFiles/...", without a double slash.
    QString base = server.path();
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    return url;
}

} // namespace ReleaseNotes

ReleaseNotesDownload::ReleaseNotesDownload(QObject *parent) : QObject(parent) {}

ReleaseNotesDownload::~ReleaseNotesDownload() = default;

bool ReleaseNotesDownload::start(const ReleaseNotes::InstalledVersion &installed,
                                 const QUrl &server)
{
    if (m_reply || !installed.known)
        return false;
    const QString path = ReleaseNotes::serverPath(installed.version, installed.revision);
    const QUrl url = ReleaseNotes::serverUrl(server, path);
    // The path is tested on its own because serverUrl, given an empty path, returns the plain
    // server address, which is not empty.
    if (path.isEmpty() || url.isEmpty())
        return false;
    const QString folder = QFileInfo(ReleaseNotes::filePath()).absolutePath();
    if (!QDir().mkpath(folder)) {
        qWarning() << "Release notes: cannot create" << folder;
        return false;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // Gives up once no data has moved for 30 seconds; a slow download that keeps moving goes on.
    request.setTransferTimeout(30000);
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    // The body goes straight into a staged file beside the notes; they are replaced only once
    // all of it is on disk.
    m_file = std::make_unique<ilo::StagedFile>(ReleaseNotes::filePath());
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &ReleaseNotesDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &ReleaseNotesDownload::onReplyFinished);
    return true;
}

void ReleaseNotesDownload::onReadyRead()
{
    if (!m_reply || !m_file || m_file->failed())
        return;
    // The abort makes the reply finish, so onReplyFinished reports the failed write. m_reply may
    // be null afterwards.
    if (!m_file->write(m_reply->readAll()))
        m_reply->abort();
}

void ReleaseNotesDownload::onReplyFinished()
{
    // Both members are emptied before any signal goes out, so a slot connected to finished can
    // call start again.
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    // Dropping the staged file removes whatever part of the body it holds.
    const std::unique_ptr<ilo::StagedFile> file = std::move(m_file);
    // Bytes that came in after the last readyRead may still be waiting in the reply.
    if (file && !file->failed())
        file->write(reply->readAll());
    // The write failure is tested before the reply's error: the abort in onReadyRead sets an error
    // too, and its text would hide the real reason.
    if (file && file->failed()) {
        qWarning().noquote() << "Release notes: cannot write" << file->target() << "-"
                             << file->reason();
        emit finished(false);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "Release notes: download failed:" << reply->errorString();
        emit finished(false);
        return;
    }
    if (!file || !file->commit()) {
        qWarning().noquote() << "Release notes: cannot write" << ReleaseNotes::filePath() << "-"
                             << (file ? file->reason() : QString());
        emit finished(false);
        return;
    }
    emit finished(true);
}

#include "moc_releasenotes.cpp"
