// Paths into a project's own folder, stored and read back wherever the folder is now: stored
// relative to the folder, read against the folder the project is in, an absolute path of the
// folder it was saved in moved along, and older absolute paths of the project's own subfolders
// found in the moved folder; paths outside the project are kept as they are.

#include "core/util/projectpaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace pp = ilo::projectpaths;

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

class TestProjectPaths : public QObject
{
    Q_OBJECT

private slots:
    void storedIsRelativeInsideOnly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("stored");
        QTest::newRow("playlist of the project") << "/shows/Gala/Playlists/PL1.hpn" << "Playlists/PL1.hpn";
        QTest::newRow("media deeper inside") << "/shows/Gala/Media/a/b.png" << "Media/a/b.png";
        QTest::newRow("another project") << "/shows/Other/Playlists/PL1.hpn" << "/shows/Other/Playlists/PL1.hpn";
        QTest::newRow("a folder named like it") << "/shows/Gala2/x.hpn" << "/shows/Gala2/x.hpn";
        QTest::newRow("empty") << "" << "";
    }
    void storedIsRelativeInsideOnly()
    {
        QFETCH(QString, path);
        QFETCH(QString, stored);
        QCOMPARE(pp::stored(path, QStringLiteral("/shows/Gala")), stored);
        QCOMPARE(pp::stored(path, QStringLiteral("NaN")), path);
    }

    void relocatedMovesOnlyWhatIsInside()
    {
        QCOMPARE(pp::relocated("/a/Show/Playlists/x.hpn", "/a/Show", "/b/Tour"), QString("/b/Tour/Playlists/x.hpn"));
        QCOMPARE(pp::relocated("/a/Shows/x.hpn", "/a/Show", "/b/Tour"), QString("/a/Shows/x.hpn"));
        QCOMPARE(pp::relocated("/a/Show", "/a/Show", "/b/Tour"), QString("/a/Show"));
    }

    void resolveFindsTheProjectsOwnFile()
    {
        QTemporaryDir dir;
        const QString now = QDir(dir.path()).filePath("tour/Show");
        const QString elsewhere = QDir(dir.path()).filePath("music/song.wav");
        touch(QDir(now).filePath("Playlists/PL1.hpn"));
        touch(QDir(now).filePath("Media/logo.png"));
        touch(elsewhere);
        const QString gone = QDir(dir.path()).filePath("old/Show");
        const QString renamed = QDir(dir.path()).filePath("old/Renamed");
        touch(QDir(renamed).filePath("Playlists/PL1.hpn")); // the old folder still there

        // Relative: inside the folder the project is in now.
        QCOMPARE(pp::resolve("Playlists/PL1.hpn", now), QDir(now).filePath("Playlists/PL1.hpn"));
        // Saved in another folder that says so: moved along.
        QCOMPARE(pp::resolve(QDir(renamed).filePath("Playlists/PL1.hpn"), now, renamed),
                 QDir(now).filePath("Playlists/PL1.hpn"));
        // Older documents: the old folder is gone, or carries the project's name.
        QCOMPARE(pp::resolve(QDir(gone).filePath("Playlists/PL1.hpn"), now),
                 QDir(now).filePath("Playlists/PL1.hpn"));
        QCOMPARE(pp::resolve(QDir(gone).filePath("Media/logo.png"), now),
                 QDir(now).filePath("Media/logo.png"));
        // Another project's playlist that still exists stays that project's.
        QCOMPARE(pp::resolve(QDir(renamed).filePath("Playlists/PL1.hpn"), now),
                 QDir(renamed).filePath("Playlists/PL1.hpn"));
        QCOMPARE(pp::resolve(QDir(renamed).filePath("Playlists/PL1.hpn"), now, QString(), "Renamed"),
                 QDir(now).filePath("Playlists/PL1.hpn"));
        // Outside any project, and a file the project does not have: as written.
        QCOMPARE(pp::resolve(elsewhere, now), elsewhere);
        QCOMPARE(pp::resolve(QDir(gone).filePath("Playlists/none.hpn"), now),
                 QDir(gone).filePath("Playlists/none.hpn"));
        QCOMPARE(pp::resolve("NaN", now), QString("NaN"));
    }

    void mediaOfAPlaylistResolved()
    {
        QTemporaryDir dir;
        const QString now = QDir(dir.path()).filePath("Show");
        touch(QDir(now).filePath("Media/tone.wav"));
        const QString old = QStringLiteral("/gone/Show/Media/tone.wav");
        const QJsonObject block{{"executionParams", QJsonObject{{"specificSettings",
                                 QJsonObject{{"audioFile", old}, {"presetFilePath", old},
                                             {"name", old}}}}}};
        const QJsonObject settings = pp::withMediaResolved(block, now)
                                         .value("executionParams").toObject()
                                         .value("specificSettings").toObject();
        QCOMPARE(settings.value("audioFile").toString(), QDir(now).filePath("Media/tone.wav"));
        QCOMPARE(settings.value("presetFilePath").toString(), QDir(now).filePath("Media/tone.wav"));
        QCOMPARE(settings.value("name").toString(), old); // not a file key
        QCOMPARE(pp::playlistProjectFolder(QDir(now).filePath("Playlists/a.hpn"), "/open"), QDir(now).absolutePath());
        QCOMPARE(pp::playlistProjectFolder("/loose/a.hpn", "/open"), QString("/open"));
    }
};

QTEST_MAIN(TestProjectPaths)
#include "test_projectpaths.moc"
