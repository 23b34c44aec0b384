/*
 * Pins down how a stored file name is reduced to a bare name and joined to a folder. One table
 * pairs raw names with the exact bare name expected. The other tests work in a real temporary
 * folder, because safePathInFolder is also tried on a link that exists on disk. An empty string is
 * the expected answer both for a name with nothing usable in it and for a refused path.
 */
#include "core/util/safefilename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>

using namespace ilo;

class SafeFileNameTest : public QObject
{
    Q_OBJECT

private slots:
    void bareName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("bare");
        QTest::newRow("plain") << "photo.png" << "photo.png";
        QTest::newRow("parent folder") << "../x.png" << "x.png";
        QTest::newRow("absolute unix") << "/etc/passwd" << "passwd";
        QTest::newRow("absolute windows") << "C:\\Users\\a\\bg.jpg" << "bg.jpg";
        // No separator follows the drive letter, so only the colon is dropped and the C stays part
        // of the name.
        QTest::newRow("drive relative") << "C:x.png" << "Cx.png";
        QTest::newRow("only dots") << ".." << "";
        QTest::newRow("trailing separator") << "images/../" << "";
        QTest::newRow("reserved characters") << "a<b>c|d?e*.png" << "abcde.png";
        QTest::newRow("control characters") << QString("a\nb\t.png") << "ab.png";
        QTest::newRow("trailing dots and spaces") << "name. . " << "name";
        QTest::newRow("device name") << "nul.png" << "_nul.png";
        QTest::newRow("double dot inside is fine") << "a..b.png" << "a..b.png";
        QTest::newRow("empty") << "" << "";
    }
    void bareName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, bare);
        QCOMPARE(safeBareFileName(stored), bare);
    }

    // Every row ends in x.png, because the test compares with that one name inside the folder.
    void pathStaysInsideFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("parent folder") << "../x.png";
        QTest::newRow("absolute") << "/tmp/x.png";
        QTest::newRow("nested") << "sub/../../x.png";
        QTest::newRow("plain") << "x.png";
    }
    void pathStaysInsideFolder()
    {
        QFETCH(QString, stored);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // With the folder one level down, "../x.png" would land in the temporary root, so an
        // escape gives a different path and not an error.
        const QString folder = dir.filePath("patch");
        QVERIFY(QDir().mkpath(folder));
        const QString path = safePathInFolder(folder, stored);
        QCOMPARE(path, QDir(folder).absoluteFilePath("x.png"));
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
    }

    void linkLeadingOutsideIsRefused()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath("patch");
        QVERIFY(QDir().mkpath(folder));
        // Creates the target so that the link does not dangle but leads to a real file outside the
        // folder.
        QFile outside(dir.filePath("secret.png"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
        QVERIFY(QFile::link(outside.fileName(), QDir(folder).filePath("link.png")));
        QVERIFY(safePathInFolder(folder, "link.png").isEmpty());
        QVERIFY(safePathInFolder(folder, "..").isEmpty());
        QVERIFY(safePathInFolder(QString(), "x.png").isEmpty());
    }
};

QTEST_GUILESS_MAIN(SafeFileNameTest)
#include "test_safefilename.moc"
