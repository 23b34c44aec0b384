// The recent playlists list as a user drives it under a temporary HOME: rows in file order, the
// three ways to open an entry (each delivered once, the row's own two from the event loop), a
// missing playlist dropped after one warning, and removing entries without touching the files.

#include "shell/recentplaylists/recentprojectslist.h"

#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonValue>

namespace {

// Appends ".hpn" to the whole name, so "Intro.v2" becomes "Intro.v2.hpn" with its inner dot kept.
// The path is returned even if the file could not be written.
QString makePlaylist(const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".hpn"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("{}");
    return path;
}

// Replaces the whole stored list with these entries. A failed QVERIFY leaves only this helper, so
// the caller runs on with the test already marked as failed.
void writeList(const QJsonArray &entries)
{
    // QFile does not create directories, and a fresh HOME may not have this one yet.
    QDir().mkpath(QFileInfo(RecentProjectsList::filePath()).path());
    QFile file(RecentProjectsList::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(entries).toJson());
}

// Reads the paths back from disk, in file order, so a test can tell what was saved apart from what
// the widget shows. No file gives an empty list, and an entry without a path gives an empty
// string.
QStringList storedPaths()
{
    QFile file(RecentProjectsList::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList paths;
    for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).array())
        paths << value.toObject().value("path").toString();
    return paths;
}

// The widget laid over an item, or null when there is none. The tests dereference it unchecked, so
// the index must be below count().
RecentProjectItemWidget *row(RecentProjectsList &list, int index)
{
    return qobject_cast<RecentProjectItemWidget *>(list.itemWidget(list.item(index)));
}

} // namespace

// All tests share one HOME and one list file. Each starts from the entries that init() writes
// again, so a removal in one test does not reach the next.
class TestRecentPlaylists : public QObject
{
    Q_OBJECT

private:
    QString m_folder;
    QString m_show;
    QString m_intro;

private slots:
    void init()
    {
        // QDir::home() follows the HOME that main() replaced, which keeps these files out of the
        // user's real home.
        m_folder = QDir::home().filePath(QStringLiteral("Playlists"));
        m_show = makePlaylist(m_folder, QStringLiteral("Show"));
        m_intro = makePlaylist(m_folder, QStringLiteral("Intro.v2"));
        // Four entries, each for its own case: a complete one, one without a name, and two that
        // share a path whose file is never created.
        writeList({QJsonObject{{"name", "Show"}, {"path", m_show}, {"lastModified", "2025-03-14T18:05:00"}},
                   QJsonObject{{"path", m_intro}},
                   QJsonObject{{"name", "Gone"}, {"path", m_folder + "/Gone.hpn"}},
                   QJsonObject{{"name", "Gone again"}, {"path", m_folder + "/Gone.hpn"}}});
    }

    void rowsInFileOrder()
    {
        RecentProjectsList list;
        QCOMPARE(list.count(), 0); // the embedding window refreshes it
        list.refreshList();
        // Entries with a missing file and repeated paths get rows too: filling the list drops
        // nothing.
        QCOMPARE(list.count(), 4);
        QCOMPARE(list.item(0)->sizeHint(), QSize(0, 40)); // the name, and under it where it is
        QCOMPARE(list.item(0)->data(Qt::UserRole).toString(), m_show);
        QCOMPARE(row(list, 0)->findChild<QLabel *>("nameLabel")->text(), QStringLiteral("Show"));
        // A missing name stays blank; the file name does not stand in for it.
        QVERIFY(row(list, 1)->findChild<QLabel *>("nameLabel")->text().isEmpty());
        QCOMPARE(row(list, 0)->findChild<QLabel *>("detailLabel")->toolTip(),
                 QDir::toNativeSeparators(m_show));
        QCOMPARE(row(list, 0)->toolTip(), QStringLiteral("Double-click to open"));
        QCOMPARE(row(list, 0)->findChild<QPushButton *>("openButton")->toolTip(),
                 QStringLiteral("Open Project"));
        auto *remove = row(list, 0)->findChild<QPushButton *>("removeButton");
        QCOMPARE(remove->text(), QStringLiteral("X"));
        QCOMPARE(remove->toolTip(), QStringLiteral("Remove Project from List"));
        QVERIFY(remove->font().bold());

        // No file: an empty list, and nothing reported.
        QFile::remove(RecentProjectsList::filePath());
        // The four rows from before must go, so a refresh replaces the rows instead of adding to
        // them.
        list.refreshList();
        QCOMPARE(list.count(), 0);
    }

    // A longer file (written before the editor kept a limit) shows its first entries only.
    void rowsStopAtTheLimit()
    {
        QJsonArray entries;
        // The bound is inclusive to get one entry too many: 0 to 1000 is 1001 entries, and the
        // last one shown is 999.
        for (int i = 0; i <= RecentProjectsList::kLimit; ++i)
            entries.append(QJsonObject{{"name", QString::number(i)},
                                       {"path", m_folder + QStringLiteral("/%1.hpn").arg(i)}});
        writeList(entries);
        RecentProjectsList list;
        // Has to be set before the refresh that warns. It also demands the warning: the test fails
        // if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("showing the first 1000 of 1001"));
        list.refreshList();
        QCOMPARE(list.count(), RecentProjectsList::kLimit);
        QCOMPARE(list.item(list.count() - 1)->data(Qt::UserRole).toString(),
                 m_folder + QStringLiteral("/999.hpn"));
    }

    void threeWaysToOpen()
    {
        RecentProjectsList list;
        list.refreshList();
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy asked(&list, &RecentProjectsList::requestOpenProject);

        // Double-clicking the row: delivered after the click was handled.
        QTest::mouseDClick(row(list, 1), Qt::LeftButton);
        // Still zero right after the click, which proves the request was queued; QTRY_COMPARE then
        // runs the event loop until it arrives.
        QCOMPARE(asked.count(), 0);
        QTRY_COMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), m_intro);

        // The open button: the same.
        QTest::mouseClick(row(list, 0)->findChild<QPushButton *>("openButton"), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QTRY_COMPARE(asked.count(), 2);
        QCOMPARE(asked.at(1).at(0).toString(), m_show);

        // A double-click on the list item itself opens at once; the right button opens nothing.
        emit list.itemDoubleClicked(list.item(0));
        // Checked without running the event loop, since this way emits the request directly.
        QCOMPARE(asked.count(), 3);
        QTest::mouseDClick(row(list, 0), Qt::RightButton);
        // Lets queued calls run, so a request wrongly posted by the right button would be counted
        // below.
        QTest::qWait(0);
        QCOMPARE(asked.count(), 3);
    }

    void missingPlaylistIsDroppedAfterOneWarning()
    {
        // Declared before the list so that it outlives it. The warning goes to the script instead
        // of a modal box that would block the test.
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        // The cast holds only because the line above has just installed this type.
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        RecentProjectsList list;
        list.refreshList();
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy asked(&list, &RecentProjectsList::requestOpenProject);
        QTest::mouseClick(row(list, 2)->findChild<QPushButton *>("openButton"), Qt::LeftButton);
        // One click takes out both rows with that path: 4 - 2 = 2.
        QTRY_COMPARE(list.count(), 2);
        QCOMPARE(seam.messages().size(), 1);
        QCOMPARE(seam.messages().at(0).title, QStringLiteral("Error"));
        QCOMPARE(seam.messages().at(0).icon, ilo::DialogSeam::Icon::Warning);
        QCOMPARE(asked.count(), 0);
        // Both entries of that path went; the others stay in order.
        QCOMPARE(storedPaths(), (QStringList{m_show, m_intro}));
    }

    void removingAsksFirstAndKeepsTheFile()
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        RecentProjectsList list;
        list.refreshList();
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QFile before(RecentProjectsList::filePath());
        QVERIFY(before.open(QIODevice::ReadOnly));
        // The raw bytes are kept, so answering No must leave the file identical, not merely with
        // the same entries.
        const QByteArray original = before.readAll();
        before.close();

        // Queued before the click, because the question is asked while the click is being handled.
        seam.messageAnswers.enqueue(ilo::DialogSeam::No);
        QTest::mouseClick(row(list, 0)->findChild<QPushButton *>("removeButton"), Qt::LeftButton);
        QCOMPARE(seam.messages().size(), 1);
        QCOMPARE(seam.messages().at(0).title, QStringLiteral("Confirm"));
        QFile after(RecentProjectsList::filePath());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), original);
        after.close();

        seam.messageAnswers.enqueue(ilo::DialogSeam::Yes);
        // The row is looked up again for the second click; after No it is still the first one.
        QTest::mouseClick(row(list, 0)->findChild<QPushButton *>("removeButton"), Qt::LeftButton);
        QTRY_COMPARE(list.count(), 3);
        QVERIFY(!storedPaths().contains(m_show));
        // Only the entry goes from the list; the playlist itself stays on disk.
        QVERIFY(QFile::exists(m_show));
    }
};

int main(int argc, char *argv[])
{
    // Declared first, so it is destroyed last and the folder is deleted only after the test and
    // the application are gone.
    QTemporaryDir home;
    // Must come before anything works out a path from HOME, or the tests would overwrite the
    // user's own list.
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    TestRecentPlaylists test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_recentplaylists.moc"
