// The one way the program replaces or empties a folder of its own (platform/writtenentries.h):
// on real folders, what the program listed as written goes, and everything else stays or is
// carried over, at every depth.

#include "platform/writtenentries.h"

#include "filebytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <sys/stat.h>
#include <thread>

using testutil::readAll;
using testutil::writeAll;

class TestWrittenEntries : public QObject
{
    Q_OBJECT

private slots:
    void emptyingRemovesOnlyWhatWasWritten()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("UpdateTemp"));
        QVERIFY(writeAll(folder + QStringLiteral("/updater/update"), "program"));
        QVERIFY(writeAll(folder + QStringLiteral("/updater/lib/a.so"), "lib"));
        QVERIFY(ilo::recordWrittenTree(folder));
        // The user's, at every depth, and one of the program's changed by hand.
        QVERIFY(writeAll(folder + QStringLiteral("/notes.txt"), "top"));
        QVERIFY(writeAll(folder + QStringLiteral("/updater/lib/mine.txt"), "deep"));
        QVERIFY(writeAll(folder + QStringLiteral("/Mine/deeper/file.txt"), "own folder"));
        QVERIFY(writeAll(folder + QStringLiteral("/updater/update"), "edited"));

        QVERIFY(!ilo::emptyWrittenFolder(folder));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/updater/lib/a.so")));
        QCOMPARE(readAll(folder + QStringLiteral("/notes.txt")), QByteArray("top"));
        QCOMPARE(readAll(folder + QStringLiteral("/updater/lib/mine.txt")), QByteArray("deep"));
        QCOMPARE(readAll(folder + QStringLiteral("/Mine/deeper/file.txt")), QByteArray("own folder"));
        QCOMPARE(readAll(folder + QStringLiteral("/updater/update")), QByteArray("edited"));

        // Once only the program's is left, the folder goes.
        const QString other = root.filePath(QStringLiteral("package"));
        QVERIFY(writeAll(other + QStringLiteral("/a/b/c.bin"), "x"));
        QVERIFY(ilo::recordWrittenTree(other));
        QVERIFY(ilo::emptyWrittenFolder(other));
        QVERIFY(!QFileInfo::exists(other));
        // A folder without a list is no one's to empty.
        const QString unknown = root.filePath(QStringLiteral("updater"));
        QVERIFY(writeAll(unknown + QStringLiteral("/leftover"), "x"));
        QVERIFY(!ilo::emptyWrittenFolder(unknown));
        QCOMPARE(readAll(unknown + QStringLiteral("/leftover")), QByteArray("x"));
    }

    void oneEntryGoesOnlyWhenItIsTheProgramsOwn()
    {
        QTemporaryDir root;
        const QString folder = root.path();
        QVERIFY(writeAll(folder + QStringLiteral("/written.log"), "ours"));
        QVERIFY(writeAll(folder + QStringLiteral("/user.log"), "theirs"));
        QVERIFY(ilo::recordWrittenEntries(folder, {QStringLiteral("written.log")}));
        QVERIFY(ilo::isWrittenEntry(folder, QStringLiteral("written.log")));
        QVERIFY(!ilo::isWrittenEntry(folder, QStringLiteral("user.log")));
        QVERIFY(!ilo::removeWrittenEntry(folder, QStringLiteral("user.log")));
        QCOMPARE(readAll(folder + QStringLiteral("/user.log")), QByteArray("theirs"));
        QVERIFY(ilo::removeWrittenEntry(folder, QStringLiteral("written.log")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/written.log")));
    }

    // Whenever the program is ended during a replacement (a kill, a power cut), the folder is
    // there with what it holds, the previous one or the new one: the two change places in one
    // step. A reader on another thread looks for it all the while.
    void theFolderIsThereThroughoutAReplacement()
    {
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("AutoSave"));
        const QString project = target + QStringLiteral("/autosave.hproj");
        QVERIFY(writeAll(project, "copy 0"));
        QVERIFY(ilo::recordWrittenTree(target));
        QVERIFY(writeAll(target + QStringLiteral("/notes.txt"), "the user's"));
        std::atomic<bool> done{false};
        std::atomic<int> looks{0};
        std::atomic<int> missing{0};
        std::thread reader([&] {
            const QByteArray path = QFile::encodeName(project);
            struct stat info {};
            while (!done.load()) {
                if (::stat(path.constData(), &info) != 0)
                    ++missing;
                ++looks;
            }
        });
        constexpr int kReplacements = 300;
        bool replaced = true;
        for (int i = 1; i <= kReplacements && replaced; ++i) {
            const QString fresh = root.filePath(QStringLiteral("AutoSave-%1").arg(i));
            replaced = writeAll(fresh + QStringLiteral("/autosave.hproj"),
                                QByteArray("copy ") + QByteArray::number(i))
                       && ilo::recordWrittenTree(fresh) && ilo::replaceWrittenFolder(target, fresh);
        }
        done = true;
        reader.join();
        QVERIFY(replaced);
        QVERIFY(looks.load() > 0);
        QCOMPARE(missing.load(), 0);
        QCOMPARE(readAll(project), QByteArray("copy ") + QByteArray::number(kReplacements));
        QCOMPARE(readAll(target + QStringLiteral("/notes.txt")), QByteArray("the user's"));
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("AutoSave")});
    }

    // A folder written before the list existed: what the new folder holds byte for byte goes,
    // the rest is carried over under a free name where the new folder has that name.
    void aFolderWithoutAListIsTakenOverWithoutLoss()
    {
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("AutoSave"));
        const QString fresh = root.filePath(QStringLiteral("AutoSave-new"));
        QVERIFY(writeAll(target + QStringLiteral("/Animations/pic.png"), "same picture"));
        QVERIFY(writeAll(target + QStringLiteral("/autosave.hproj"), "older project"));
        QVERIFY(writeAll(fresh + QStringLiteral("/Animations/pic.png"), "same picture"));
        QVERIFY(writeAll(fresh + QStringLiteral("/autosave.hproj"), "new project"));
        QVERIFY(ilo::recordWrittenTree(fresh));
        QVERIFY(ilo::replaceWrittenFolder(target, fresh));
        QCOMPARE(readAll(target + QStringLiteral("/autosave.hproj")), QByteArray("new project"));
        QCOMPARE(readAll(target + QStringLiteral("/autosave (2).hproj")), QByteArray("older project"));
        QCOMPARE(QDir(target + QStringLiteral("/Animations")).entryList(QDir::Files),
                 QStringList{QStringLiteral("pic.png")});
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".previous")));
    }

    void aScratchFolderLeavesWhatItDidNotWrite()
    {
        QTemporaryDir root;
        QString path;
        {
            ilo::ScratchFolder scratch(root.filePath(QStringLiteral("package-XXXXXX")));
            QVERIFY(scratch.isValid());
            path = scratch.path();
            QVERIFY(writeAll(path + QStringLiteral("/unpacked/file.bin"), "x"));
            QVERIFY(scratch.record());
            QVERIFY(writeAll(path + QStringLiteral("/unpacked/mine.txt"), "user"));
        }
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("/unpacked/file.bin")));
        QCOMPARE(readAll(path + QStringLiteral("/unpacked/mine.txt")), QByteArray("user"));
        {
            ilo::ScratchFolder scratch(root.filePath(QStringLiteral("package-XXXXXX")));
            path = scratch.path();
            QVERIFY(writeAll(path + QStringLiteral("/a.bin"), "x"));
            QVERIFY(scratch.record());
        }
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestWrittenEntries)
#include "test_writtenentries.moc"
