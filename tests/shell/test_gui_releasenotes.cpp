// Release notes of the installed version: the label they are derived from, the server path,
// the one background download against a local server (written whole, or nothing on a 404 or
// without a server) and the window that shows them as plain text.

#include "shell/update/releasenotes.h"
#include "shell/windows/releasenotewindow.h"

#include "httptestserver.h"
#include "privatenetwork.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QIODevice>

// Checks how a version label such as "version: 3.1.0-rv039" becomes a server path, how one
// download over that path ends, and what the window then shows. The parsed label feeds both the
// path and the download, and the window is opened after a download has finished, so it shows
// either the stored text or a fixed message. The tests share one notes file on disk, which is
// removed before each of them. main moves the home folder to a temporary one before the
// application object exists.
class TestReleaseNotes : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so notes left by the download test cannot
    // make present() true in a later one. A missing file only makes remove() return false, which
    // is fine here.
    void init() { QFile::remove(ReleaseNotes::filePath()); }

    void versionLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QString>("path");
        QTest::newRow("installed") << "version: 3.1.0-rv039" << true << "3.1.0" << "039"
                                   << "/UpdateFiles/ilo/versions/3.1.0/r0.3.9/releaseNotes.txt";
        // The case of the label and the text after the revision do not matter. The path takes the
        // first three digits of the revision, one per part: 0412 gives r0.4.1 and the final 2 is
        // left out.
        QTest::newRow("any case") << "Version: 3.2.1-RV0412-extra" << true << "3.2.1" << "0412"
                                  << "/UpdateFiles/ilo/versions/3.2.1/r0.4.1/releaseNotes.txt";
        // A label can be known and still give no path: one digit cannot fill the three parts of
        // the revision folder.
        QTest::newRow("short revision") << "version: 3.1.0-rv0" << true << "3.1.0" << "0"
                                        << QString();
        QTest::newRow("no dash") << "version: 3.1.0" << false << QString() << QString()
                                 << QString();
    }
    void versionLabel()
    {
        QFETCH(QString, label);
        QFETCH(bool, known);
        QFETCH(QString, version);
        QFETCH(QString, revision);
        QFETCH(QString, path);
        const ReleaseNotes::InstalledVersion installed = ReleaseNotes::parseVersionLabel(label);
        QCOMPARE(installed.known, known);
        QCOMPARE(installed.version, version);
        QCOMPARE(installed.revision, revision);
        QCOMPARE(ReleaseNotes::serverPath(installed.version, installed.revision), path);
    }

    void downloadWritesTheNotesWhole()
    {
        HttpTestServer server;
        QVERIFY(server.listen());
        const QByteArray notes = "Neu in 3.1.0:\n<b>nicht fett</b> \xc3\xbc\n";
        server.setResource("/UpdateFiles/ilo/versions/3.1.0/r0.3.9/releaseNotes.txt", notes,
                           QByteArray());
        ReleaseNotesDownload download;
        // The spy is attached before start(), so a finished signal cannot slip by unrecorded.
        QSignalSpy finished(&download, &ReleaseNotesDownload::finished);
        QVERIFY(download.start(ReleaseNotes::parseVersionLabel("version: 3.1.0-rv039"),
                               server.url()));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(ReleaseNotes::present());
        QFile file(ReleaseNotes::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), notes);

        // Shown as the text it is: the markup stays visible.
        ReleaseNoteWindow window;
        window.showReleaseNotes();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.notesView()->toPlainText(), QString::fromUtf8(notes));
        QVERIFY(!window.notesView()->openLinks());
    }

    void missingNotesWriteNothing()
    {
        HttpTestServer server;
        QVERIFY(server.listen());
        ReleaseNotesDownload download;
        QSignalSpy finished(&download, &ReleaseNotesDownload::finished);
        QVERIFY(download.start(ReleaseNotes::parseVersionLabel("version: 3.1.0-rv039"),
                               server.url()));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        // No resource was set, so the server answers 404; a single request shows that the download
        // does not try again.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.at(0).status, 404);
        QVERIFY(!ReleaseNotes::present());

        ReleaseNoteWindow window;
        window.showReleaseNotes();
        QCOMPARE(window.notesView()->toPlainText(),
                 QStringLiteral("Release notes are not available on this computer yet.\n\n"
                                "They are downloaded automatically after an update."));
    }

    // Without a download server, or with a version the path cannot be made of, nothing is sent.
    void nothingIsSentWithoutServerOrVersion()
    {
        ReleaseNotesDownload download;
        QVERIFY(ReleaseNotes::downloadServer().isEmpty());
        QVERIFY(!download.start(ReleaseNotes::parseVersionLabel("version: 3.1.0-rv039")));
        HttpTestServer server;
        QVERIFY(server.listen());
        // The server is listening here, so these two refusals come from the version: the first
        // label has too short a revision, the second does not parse.
        QVERIFY(!download.start(ReleaseNotes::parseVersionLabel("version: 3.1.0-rv0"),
                                server.url()));
        QVERIFY(!download.start(ReleaseNotes::parseVersionLabel("3.1.0"), server.url()));
        // Runs the event loop for a moment, so that a request sent by mistake could still reach
        // the server before the list is checked.
        QTest::qWait(50);
        QVERIFY(server.requests.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    QTemporaryDir home;
    // Set before QApplication and any path lookup, because init() deletes the notes file and the
    // tests write it.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    TestReleaseNotes test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_releasenotes.moc"
