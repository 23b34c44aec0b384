// The mode of what every staged writer leaves as the user's file, on real files: each way a new
// file is written (a document, a copy of a private scratch file, a batch's document and later
// document, a part file moved in, a private file given over) under the umasks 022, 002 and 077 leaves 0666 less the
// umask, whatever mode its staging name was made with or its source had; a file replaced keeps
// its own mode. (A copy of a user's file keeps its source's mode: test_filecopy.)

#include "platform/safewrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

// A private source, as a scratch recording is.
QString privateSource(const QDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("source.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(5000, 'x')) != 5000)
        return QString();
    file.close();
    ::chmod(QFile::encodeName(path).constData(), 0600);
    return path;
}

// Writes target the given way; false when the writer failed.
bool writeThrough(const QString &way, const QString &source, const QString &target)
{
    const QByteArray bytes("a document");
    if (way == QLatin1String("writeFileSafely"))
        return ilo::writeFileSafely(target, bytes);
    if (way == QLatin1String("copyFileSafely(User)"))
        return ilo::copyFileSafely(source, target, nullptr, {}, ilo::NewFileMode::User);
    if (way == QLatin1String("StagedFile::writeFrom(User)")) {
        ilo::StagedFile file(target);
        return file.open() && file.writeFrom(source, {}, ilo::NewFileMode::User) && file.commit();
    }
    if (way == QLatin1String("StagedFile")) {
        ilo::StagedFile file(target);
        return file.open() && file.write(bytes) && file.commit();
    }
    if (way.startsWith(QLatin1String("FileBatch"))) {
        ilo::FileBatch batch;
        bool added = false;
        if (way == QLatin1String("FileBatch::add"))
            added = batch.add(target, bytes);
        else if (way == QLatin1String("FileBatch::addLater"))
            added = batch.addLater(target, bytes);
        else if (way == QLatin1String("FileBatch::addLater(make)"))
            added = batch.addLater(target, [bytes] { return bytes; });
        return added && batch.commit();
    }
    if (way == QLatin1String("makePartFile")) {
        const QString part = ilo::makePartFile(target);
        if (part.isEmpty())
            return false;
        // An encoder writes into the part file it was given.
        QFile file(part);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        return ilo::movePartFileIn(part, target);
    }
    if (way == QLatin1String("giveUserFileMode")) {
        // A private file renamed into the user's folder (a kept recording).
        return QFile::rename(source, target) && ilo::giveUserFileMode(target);
    }
    return false;
}

const QStringList kWays = {
    QStringLiteral("writeFileSafely"),     QStringLiteral("copyFileSafely(User)"),
    QStringLiteral("StagedFile"),          QStringLiteral("StagedFile::writeFrom(User)"),
    QStringLiteral("FileBatch::add"),      QStringLiteral("FileBatch::addLater"),
    QStringLiteral("FileBatch::addLater(make)"), QStringLiteral("makePartFile"),
    QStringLiteral("giveUserFileMode"),
};

} // namespace

class TestUserModes : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_mask = ::umask(022); }
    void cleanup() { ::umask(m_mask); }

    void newFileGetsTheUsersMode_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("mask");
        for (const QString &way : kWays) {
            for (const int mask : {022, 002, 077}) {
                QTest::addRow("%s umask %03o", qPrintable(way), mask) << way << mask;
            }
        }
    }

    void newFileGetsTheUsersMode()
    {
        QFETCH(QString, way);
        QFETCH(int, mask);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = privateSource(QDir(dir.path()));
        QVERIFY(!source.isEmpty());
        ::umask(mode_t(mask));
        QCOMPARE(ilo::userFileMode(), mode_t(0666 & ~mask));
        const QString target = QDir(dir.path()).filePath(QStringLiteral("target.out"));
        QVERIFY(writeThrough(way, source, target));
        QCOMPARE(modeOf(target), mode_t(0666 & ~mask));
    }

    void replacedFileKeepsItsMode_data()
    {
        QTest::addColumn<QString>("way");
        for (const QString &way : kWays) {
            // Renaming a private file in replaces whatever was there, mode and all.
            if (way != QLatin1String("giveUserFileMode") && way != QLatin1String("makePartFile"))
                QTest::newRow(qPrintable(way)) << way;
        }
    }

    void replacedFileKeepsItsMode()
    {
        QFETCH(QString, way);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = privateSource(QDir(dir.path()));
        const QString target = QDir(dir.path()).filePath(QStringLiteral("target.out"));
        QVERIFY(ilo::writeFileSafely(target, "before"));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        QVERIFY(writeThrough(way, source, target));
        QCOMPARE(modeOf(target), mode_t(0640));
    }

private:
    mode_t m_mask = 022;
};

QTEST_GUILESS_MAIN(TestUserModes)
#include "test_usermodes.moc"
