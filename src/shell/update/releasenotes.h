#pragma once

// The release notes of the installed version: where they lie on this computer, where the
// download server keeps them, and the one background download that fetches them. The download
// server is the setting "update/downloadServer" (a base URL); while it is empty nothing is sent.

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace ilo {
class StagedFile;
}

namespace ReleaseNotes {

constexpr const char *kDownloadServerSetting = "update/downloadServer";

// A version and its revision ("3.1.0" and "039").
struct InstalledVersion {
    QString version;
    QString revision;
    bool known = false;
};
// The program's own version and revision (ShellVersion), whatever language its labels speak:
// the update check and the release-notes download compare and ask with this, never with a
// shown text.
InstalledVersion installedVersion();
// A label in the form "version: 3.1.0-rv039" read back into 3.1.0 and 039; unknown when the
// label has no "-".
InstalledVersion parseVersionLabel(const QString &label);

// Documents/IloV2/releaseNotes.txt; its existence means the notes are here.
QString filePath();
bool present();
// "/UpdateFiles/ilo/versions/3.1.0/r0.3.9/releaseNotes.txt" (the first three characters of the
// revision, separated by dots); empty when the version or the revision is shorter than three.
QString serverPath(const QString &version, const QString &revision);
// The download server's base URL from the settings (may be empty).
QUrl downloadServer();
// The server's URL with the path appended to its own; empty for an empty or invalid server.
QUrl serverUrl(const QUrl &server, const QString &path);

} // namespace ReleaseNotes

// Fetches the notes once and writes them, whole, to ReleaseNotes::filePath(): an error or an
// HTTP error status writes nothing. finished(true) once the file was written.
class ReleaseNotesDownload : public QObject
{
    Q_OBJECT

public:
    explicit ReleaseNotesDownload(QObject *parent = nullptr);
    ~ReleaseNotesDownload() override;
    // False (and no request) when the version is unusable or no server is set.
    bool start(const ReleaseNotes::InstalledVersion &installed,
               const QUrl &server = ReleaseNotes::downloadServer());

signals:
    void finished(bool written);

private:
    void onReadyRead();
    void onReplyFinished();

    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    std::unique_ptr<ilo::StagedFile> m_file; // the body on its way to the notes file
};
