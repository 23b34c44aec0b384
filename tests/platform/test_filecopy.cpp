// The one copy of a file, on real files: a 256 MiB file copied through copyFileSafely and through
// a FileBatch grows the process's peak memory by less than 32 MiB and arrives byte for byte (cmp
// says so), holes and all. At its edges: cancelled between two pieces, onto a full disk, onto a
// read-only disk, from a source removed or cut short while it is copied. Whatever fails leaves
// the target as it was and nothing beside it.

#include "platform/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "../common/failingdisk.h"
#include "../common/filebytes.h"
#include "../common/largefiles.h"

namespace {

constexpr qint64 kLarge = 256 * largefiles::kMiB;
constexpr qint64 kDense = 48 * largefiles::kMiB; // more than the bound: a copy held whole shows
constexpr qint64 kBound = 32 * largefiles::kMiB;

// What lies beside a target in its folder, hidden files included.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

// Copies through one of the two ways in.
bool copyThrough(const QString &way, const QString &source, const QString &target,
                 QString *reason, const ilo::CopyWatch &watch = {})
{
    if (way == QLatin1String("copyFileSafely"))
        return ilo::copyFileSafely(source, target, reason, watch);
    ilo::FileBatch batch;
    const bool ok = batch.addCopy(target, source) && batch.copyFiles(watch) && batch.commit();
    for (const ilo::FileOutcome &outcome : batch.outcomes()) {
        if (outcome.state == ilo::FileOutcome::State::Failed)
            *reason = outcome.reason;
    }
    return ok;
}

} // namespace

class TestFileCopy : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ilo::setCopyPieceObserver({}); }

    void largeFileInPieces_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("copyFileSafely") << QStringLiteral("copyFileSafely");
        QTest::newRow("FileBatch::addCopy") << QStringLiteral("FileBatch");
    }

    void largeFileInPieces()
    {
        QFETCH(QString, way);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("media/show.mov"));
        const QString target = dir.filePath(QStringLiteral("copy/show.mov"));
        QVERIFY(largefiles::makeFile(source, kLarge, kDense, 7));
        QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        qint64 reported = 0;
        ilo::CopyWatch watch;
        watch.progress = [&reported](qint64 copied) { reported = copied; };
        QString reason;
        bool ok = false;
        const qint64 growth = largefiles::peakGrowth(
            [&] { ok = copyThrough(way, source, target, &reason, watch); });
        QVERIFY2(ok, qPrintable(reason));
        if (growth < 0)
            QSKIP("this system does not tell a process's peak memory");
        QVERIFY2(growth < kBound, qPrintable(QStringLiteral("peak memory grew by %1 MiB")
                                                 .arg(growth / largefiles::kMiB)));
        QVERIFY(largefiles::sameBytesByCmp(source, target));
        QCOMPARE(reported, kLarge);
        // The holes stay holes, and the copy is its owner's as the file was.
        struct stat copy {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &copy), 0);
        QVERIFY2(qint64(copy.st_blocks) * 512 < kDense + 8 * largefiles::kMiB,
                 qPrintable(QString::number(qint64(copy.st_blocks) * 512)));
        QCOMPARE(copy.st_mode & 0777, mode_t(0600));
        QCOMPARE(entriesOf(QFileInfo(target).path()), QStringList{QStringLiteral("show.mov")});
    }

    // Every way a copy ends before its last piece: the target keeps what it held, and nothing
    // waits beside it.
    void copyThatCannotFinish_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("edge");
        for (const QString &way : {QStringLiteral("copyFileSafely"), QStringLiteral("FileBatch")}) {
            for (const char *edge :
                 {"cancelled", "full disk", "read-only disk", "source cut short"})
                QTest::addRow("%s, %s", qPrintable(way), edge) << way << QString::fromLatin1(edge);
        }
    }

    void copyThatCannotFinish()
    {
        QFETCH(QString, way);
        QFETCH(QString, edge);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("show.mov"));
        QVERIFY(largefiles::makeFile(source, 24 * largefiles::kMiB, 24 * largefiles::kMiB, 3));
        failingdisk::SmallDisk disk(dir.filePath(QStringLiteral("disk")), 8 * largefiles::kMiB);
        const bool onDisk =
            edge == QLatin1String("full disk") || edge == QLatin1String("read-only disk");
        if (onDisk && !disk.mounted())
            QSKIP("no private mount namespace for a small disk");
        const QString folder = onDisk ? disk.path() : dir.filePath(QStringLiteral("copy"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = QDir(folder).filePath(QStringLiteral("show.mov"));
        QVERIFY(testutil::writeAll(target, "the copy made before"));

        std::atomic<bool> cancel{false};
        ilo::CopyWatch watch;
        watch.cancel = &cancel;
        int expectedError = 0;
        QString expectedReason;
        if (edge == QLatin1String("cancelled")) {
            watch.progress = [&cancel](qint64 copied) {
                if (copied >= 3 * largefiles::kMiB)
                    cancel.store(true);
            };
            expectedError = ECANCELED;
        } else if (edge == QLatin1String("full disk")) {
            expectedError = ENOSPC;
        } else if (edge == QLatin1String("read-only disk")) {
            QVERIFY(disk.makeReadOnly());
            expectedError = EROFS;
        } else {
            ilo::setCopyPieceObserver([](const QString &from, qint64 copied) {
                if (copied == 2 * largefiles::kMiB)
                    QVERIFY(::truncate(QFile::encodeName(from).constData(),
                                       5 * largefiles::kMiB) == 0);
            });
            expectedReason = QStringLiteral("The file changed while it was being copied: ")
                             + QDir::toNativeSeparators(source);
        }
        const QStringList before = entriesOf(folder);
        QString reason;
        QVERIFY(!copyThrough(way, source, target, &reason, watch));
        QCOMPARE(reason, expectedError ? ilo::systemErrorText(expectedError) : expectedReason);
        QCOMPARE(testutil::readAll(target), QByteArray("the copy made before"));
        QCOMPARE(entriesOf(folder), before);
    }

    // A source removed while it is copied is still whole while the copy holds it open: the copy
    // is the file as it was.
    void sourceRemovedMeanwhile()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("show.mov"));
        const QString kept = dir.filePath(QStringLiteral("kept.mov"));
        const QString target = dir.filePath(QStringLiteral("copy.mov"));
        QVERIFY(largefiles::makeFile(source, 24 * largefiles::kMiB, 24 * largefiles::kMiB, 5));
        QVERIFY(largefiles::makeFile(kept, 24 * largefiles::kMiB, 24 * largefiles::kMiB, 5));
        ilo::setCopyPieceObserver([](const QString &from, qint64 copied) {
            if (copied == 2 * largefiles::kMiB)
                QVERIFY(QFile::remove(from));
        });
        QString reason;
        QVERIFY2(ilo::copyFileSafely(source, target, &reason), qPrintable(reason));
        QVERIFY(!QFileInfo::exists(source));
        QVERIFY(largefiles::sameBytesByCmp(kept, target));
    }
};

int main(int argc, char *argv[])
{
    // A mount namespace of our own, made while the process has one thread, for the small disks.
    failingdisk::enterPrivateMounts();
    QCoreApplication app(argc, argv);
    TestFileCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_filecopy.moc"
