// Paths into a project's own folder, stored and read back wherever the folder is now: stored
// absolute with the folder the document was written in, read against the folder the project is
// in (an absolute path of the folder it was saved in moved along, the absolute file only when the
// project lacks its own), older relative paths and older absolute paths of the project's own
// subfolders found in the moved folder; paths outside the project are kept as they are.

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
    void documentsSayWhereTheyWereWritten()
    {
        const QJsonObject written = pp::withSavedInFolder(QJsonObject{{"x", 1}}, "/shows/Gala/../Gala");
        QCOMPARE(written.value("savedInFolder").toString(), QString("/shows/Gala"));
        QCOMPARE(pp::savedInFolder(written), QString("/shows/Gala"));
        QCOMPARE(pp::withSavedInFolder(QJsonObject{{"x", 1}}, "NaN"), QJsonObject({{"x", 1}}));
        // Only an absolute folder counts.
        QCOMPARE(pp::savedInFolder(QJsonObject{{"savedInFolder", "Gala"}}), QString());
        QCOMPARE(pp::savedInFolder(QJsonObject{{"savedInFolder", 3}}), QString());
    }

    // A project folder copied by hand, the first one left in place: every file of the project's
    // own folder is the copy's, whatever the absolute path names; the first folder's file is
    // taken only when the copy lacks its own.
    void aCopyReadsItsOwnFilesFirst()
    {
        QTemporaryDir dir;
        const QString original = QDir(dir.path()).filePath("Show");
        const QString copy = QDir(dir.path()).filePath("Show copy");
        for (const QString &folder : {original, copy})
            touch(QDir(folder).filePath("Media/clip.mp4"));
        touch(QDir(original).filePath("Media/only-here.png"));
        const QString clip = QDir(original).filePath("Media/clip.mp4");
        const pp::DocumentPlace place{copy, original, "Show"};
        QCOMPARE(place.resolve(clip), QDir(copy).filePath("Media/clip.mp4"));
        // The fallback: the copy lacks the file, the first folder has it.
        QCOMPARE(place.resolve(QDir(original).filePath("Media/only-here.png")),
                 QDir(original).filePath("Media/only-here.png"));
        // Neither has it: the copy's place, so a message names the project's own file.
        QCOMPARE(place.resolve(QDir(original).filePath("Media/none.png")),
                 QDir(copy).filePath("Media/none.png"));
        // Outside the folder it was written in: as written.
        QCOMPARE(place.resolve("/elsewhere/x.png"), QString("/elsewhere/x.png"));
        // Not moved: as written.
        QCOMPARE((pp::DocumentPlace{original, original, "Show"}).resolve(clip), clip);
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
        const QJsonObject settings = pp::withMediaResolved(block, pp::DocumentPlace{now, {}, {}})
                                         .value("executionParams").toObject()
                                         .value("specificSettings").toObject();
        QCOMPARE(settings.value("audioFile").toString(), QDir(now).filePath("Media/tone.wav"));
        QCOMPARE(settings.value("presetFilePath").toString(), QDir(now).filePath("Media/tone.wav"));
        QCOMPARE(settings.value("name").toString(), old); // not a file key
        QCOMPARE(pp::playlistProjectFolder(QDir(now).filePath("Playlists/a.hpn"), "/open"), QDir(now).absolutePath());
        QCOMPARE(pp::playlistProjectFolder("/loose/a.hpn", "/open"), QString("/open"));
    }

    // A playlist says where its project was when it was written; one that does not (earlier
    // versions) takes what the open project's state said, for the open project's playlists only.
    void placeOfAPlaylist()
    {
        QTemporaryDir dir;
        const QString copy = QDir(dir.path()).filePath("copy/Show");
        const QString other = QDir(dir.path()).filePath("other");
        touch(QDir(copy).filePath("Playlists/PL1.hpn"));
        touch(QDir(other).filePath("Playlists/PL1.hpn"));
        const QJsonObject says{{"savedInFolder", "/first/Show"}};
        const pp::DocumentPlace own =
            pp::playlistPlace(QDir(copy).filePath("Playlists/PL1.hpn"), says, copy, "/hint");
        QCOMPARE(own.projectFolder, copy);
        QCOMPARE(own.savedFolder, QString("/first/Show"));
        const pp::DocumentPlace older =
            pp::playlistPlace(QDir(copy).filePath("Playlists/PL1.hpn"), {}, copy, "/hint");
        QCOMPARE(older.savedFolder, QString("/hint"));
        const pp::DocumentPlace another =
            pp::playlistPlace(QDir(other).filePath("Playlists/PL1.hpn"), {}, copy, "/hint");
        QCOMPARE(another.projectFolder, other);
        QCOMPARE(another.savedFolder, QString());
    }
};

QTEST_MAIN(TestProjectPaths)
#include "test_projectpaths.moc"
