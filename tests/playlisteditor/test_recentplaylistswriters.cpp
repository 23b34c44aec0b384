// The recent playlists list shared by every running copy of the program: several processes each
// put their own playlists first in the same list file at the same time, as copies that save
// playlists together do. Every entry each of them added is in the list afterwards, and the list
// is one whole JSON array.

#include "playlisteditor/playlistwindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

class TestRecentPlaylistsWriters : public QObject
{
    Q_OBJECT

private slots:
    void everyCopysEntryStays_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("saves");
        QTest::newRow("two copies") << 2 << 60;
        // Every write waits its turn for the list's lock, within the lock's bound: six copies'
        // writes one after the other must fit that bound on a slow two-core machine too.
        QTest::newRow("six copies") << 6 << 12;
    }

    void everyCopysEntryStays()
    {
        QFETCH(int, copies);
        QFETCH(int, saves);
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("IloV2/recentHPNProj.json"));
        const auto pathOf = [&dir](int copy, int save) {
            return dir.filePath(QStringLiteral("Show %1/Playlists/PL%2.hpn").arg(copy).arg(save));
        };

        // Each copy is a process of its own, started together.
        QList<pid_t> children;
        for (int copy = 0; copy < copies; ++copy) {
            const pid_t pid = fork();
            QVERIFY(pid >= 0);
            if (pid == 0) {
                bool written = true;
                for (int save = 0; save < saves; ++save)
                    written = PlaylistWindow::putFirstInRecentPlaylists(list, pathOf(copy, save))
                              && written;
                _exit(written ? 0 : 1);
            }
            children.append(pid);
        }
        for (const pid_t pid : std::as_const(children)) {
            int status = 0;
            QCOMPARE(waitpid(pid, &status, 0), pid);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }

        QFile file(list);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(document.isArray());
        QSet<QString> listed;
        for (const QJsonValue &entry : document.array())
            listed.insert(entry.toObject().value(QStringLiteral("path")).toString());
        QStringList missing;
        for (int copy = 0; copy < copies; ++copy) {
            for (int save = 0; save < saves; ++save) {
                if (!listed.contains(pathOf(copy, save)))
                    missing << pathOf(copy, save);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QString::number(missing.size())
                                               + QStringLiteral(" missing, first ")
                                               + missing.value(0)));
        QCOMPARE(document.array().size(), copies * saves);
        QVERIFY(!QFile::exists(list + QStringLiteral(".lock")));
    }
};

QTEST_GUILESS_MAIN(TestRecentPlaylistsWriters)

#include "test_recentplaylistswriters.moc"
