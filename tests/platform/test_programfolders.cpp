// The folders the program keeps for itself (the autosave, its staging and set-aside folders, the
// copies after failed saves, the update's folders) are never proposed for a user's file: the
// proposal becomes the documents folder, a proposed file keeps its name there, and every file
// dialog starts outside them, also when the open project is the autosaved one.

#include "platform/dialogstartfolder.h"
#include "platform/programfolders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using ilo::DialogSeam;

// Two tables and one test on real links check how a path is moved out of the program's folders.
// folderForUserFiles and isProgramKeptFolder are given the documents folder as an argument, so
// their tests work in a temporary one. dialogStartPath is given only the request and also depends
// on the start folder set beforehand, so its test uses the platform's documents folder and clears
// the start folder afterwards.
class TestProgramFolders : public QObject
{
    Q_OBJECT

private slots:
    void proposalsStayOutOfTheProgramsFolders_data()
    {
        // The temporary folder's path is known only at run time, so the rows carry a mark that the
        // test replaces.
        QTest::addColumn<QString>("proposed"); // "<docs>" stands for the documents folder
        QTest::addColumn<QString>("expected");
        QTest::newRow("the autosave") << "<docs>/IloV2/AutoSave" << "<docs>";
        QTest::newRow("the autosave, a trailing slash") << "<docs>/IloV2/AutoSave/" << "<docs>";
        QTest::newRow("a folder in the autosave") << "<docs>/IloV2/AutoSave/Playlists" << "<docs>";
        // Only the file's name survives: Playlists is dropped and Encore.hpn lands directly in the
        // documents folder. None of these paths exists on disk during the test, so a file can be
        // told from a folder by the path's text alone.
        QTest::newRow("a file in the autosave")
            << "<docs>/IloV2/AutoSave/Playlists/Encore.hpn" << "<docs>/Encore.hpn";
        // The path has to be resolved before it is compared, since its text begins with the
        // harmless Shows folder.
        QTest::newRow("the autosave reached through ..")
            << "<docs>/Shows/../IloV2/AutoSave" << "<docs>";
        // A suffix after the folder's name still counts as the autosave here, whereas
        // AutoSaveArchive further down does not: neither an exact match nor a bare prefix test
        // would satisfy both rows.
        QTest::newRow("a new autosave being written") << "<docs>/IloV2/AutoSave-a1B2c3" << "<docs>";
        QTest::newRow("the autosave set aside") << "<docs>/IloV2/AutoSave.previous/x.hpx"
                                                << "<docs>/x.hpx";
        QTest::newRow("the copies after failed saves")
            << "<docs>/IloV2/FailedSaveCopy/Show 2026-01-02 03-04-05" << "<docs>";
        QTest::newRow("a copy being written")
            << "<docs>/IloV2/FailedSaveCopy/.copy-Xy12ab/Show.hproj" << "<docs>/Show.hproj";
        QTest::newRow("the unpacked update") << "<docs>/IloV2/UpdateTemp" << "<docs>";
        QTest::newRow("the update's updater") << "<docs>/IloV2/updater/notes.txt"
                                              << "<docs>/notes.txt";
        QTest::newRow("a project folder") << "<docs>/Shows/Gala" << "<docs>/Shows/Gala";
        // Only certain folders below IloV2 are kept from the user; IloV2 itself and Captures
        // remain valid proposals.
        QTest::newRow("the program's own folder") << "<docs>/IloV2" << "<docs>/IloV2";
        QTest::newRow("captures") << "<docs>/IloV2/Captures" << "<docs>/IloV2/Captures";
        QTest::newRow("a name that only begins alike") << "<docs>/IloV2/AutoSaveArchive"
                                                       << "<docs>/IloV2/AutoSaveArchive";
        // The name alone does not decide: an AutoSave outside IloV2 is an ordinary folder.
        QTest::newRow("an AutoSave of another folder") << "<docs>/Shows/AutoSave"
                                                       << "<docs>/Shows/AutoSave";
        // No proposal stays no proposal and does not become the documents folder.
        QTest::newRow("nothing") << "" << "";
    }

    void proposalsStayOutOfTheProgramsFolders()
    {
        QFETCH(QString, proposed);
        QFETCH(QString, expected);
        QTemporaryDir documents;
        proposed.replace(QStringLiteral("<docs>"), documents.path());
        expected.replace(QStringLiteral("<docs>"), documents.path());
        QCOMPARE(ilo::folderForUserFiles(proposed, documents.path()), expected);
    }

    // A documents folder reached through a link is the same folder.
    void aLinkOnTheWayIsFollowed()
    {
        QTemporaryDir base;
        const QString documents = base.filePath(QStringLiteral("Documents"));
        // The folders are really created, because a link can only be followed on disk.
        QVERIFY(QDir().mkpath(documents + QStringLiteral("/IloV2/AutoSave")));
        const QString link = base.filePath(QStringLiteral("Docs"));
        QVERIFY(QFile::link(documents, link));
        // Checked both ways round, with the link in the path asked about and then in the documents
        // folder. Comparing the texts would fail in both, as Docs and Documents differ.
        QVERIFY(ilo::isProgramKeptFolder(link + QStringLiteral("/IloV2/AutoSave"), documents));
        QVERIFY(ilo::isProgramKeptFolder(documents + QStringLiteral("/IloV2/AutoSave"), link));
    }

    // The open project is the autosaved one after an automatic start: no dialog starts there.
    void dialogsStartOutsideTheProgramsFolders_data()
    {
        QTest::addColumn<QString>("startFolder"); // below the documents folder
        QTest::addColumn<QString>("requested");   // "<docs>": the documents folder
        QTest::addColumn<QString>("expected");
        QTest::newRow("autosave open, nothing asked") << "IloV2/AutoSave" << "" << "<docs>";
        // A bare name belongs to the start folder, so it would end up in the autosave; expected is
        // the same name in the documents folder.
        QTest::newRow("autosave open, a bare name")
            << "IloV2/AutoSave" << "show.hpatch" << "<docs>/show.hpatch";
        QTest::newRow("autosave open, its playlists asked")
            << "IloV2/AutoSave" << "<docs>/IloV2/AutoSave/Playlists" << "<docs>";
        // No start folder is set, so the requested path alone leads into a kept folder. Its file
        // name is carried over, the dated folder is not.
        QTest::newRow("failed-save copy asked")
            << "" << "<docs>/IloV2/FailedSaveCopy/Show 2026-01-02 03-04-05/Show.hproj"
            << "<docs>/Show.hproj";
        // The counter-check: a start folder outside the kept ones is used unchanged.
        QTest::newRow("another project open") << "Shows/Gala" << "" << "<docs>/Shows/Gala";
    }

    void dialogsStartOutsideTheProgramsFolders()
    {
        QFETCH(QString, startFolder);
        QFETCH(QString, requested);
        QFETCH(QString, expected);
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // An empty column means that no start folder is set; joining it would give the documents
        // folder with a slash, which is a different case.
        const QString start = startFolder.isEmpty() ? QString() : documents + '/' + startFolder;
        if (!start.isEmpty())
            QVERIFY(QDir().mkpath(start));
        ilo::setDialogStartFolder(start);
        requested.replace(QStringLiteral("<docs>"), documents);
        expected.replace(QStringLiteral("<docs>"), documents);
        DialogSeam::FileRequest request;
        request.directory = requested;
        QCOMPARE(ilo::dialogStartPath(request), expected);
        // The start folder outlasts the call, so it is cleared for whatever runs next.
        ilo::setDialogStartFolder(QString());
    }
};

// Only paths are handled and no dialog is opened, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestProgramFolders)
#include "test_programfolders.moc"
