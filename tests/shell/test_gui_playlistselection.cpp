// The playlist editor's recent playlists list and the playlist selection dialog under a
// temporary HOME: a save shows up in the editor's list, opening from the list loads the file
// into the editor, and the dialog's four ways out.

#include "shell/recentplaylists/editorrecentplaylists.h"
#include "shell/recentplaylists/playlistselectiondialog.h"
#include "shell/recentplaylists/recentprojectslist.h"

#include "playlisteditor/playlistwindow.h"
#include "platform/scripteddialogseam.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QIODevice>

#include <memory>

using ilo::DialogSeam;

namespace {

// Writes a minimal playlist, one block of three seconds that refers to the given preset, and
// returns its path. The path comes back even if the file could not be opened, so a failed write
// shows only in the caller's checks.
QString writePlaylist(const QString &folder, const QString &name, const QUuid &preset)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".hpn"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(QJsonObject{
                                     {"blocks", QJsonArray{QJsonObject{
                                                    {"presetId", preset.toString()},
                                                    {"time", QJsonObject{{"durationSec", 3}}}}}}})
                       .toJson());
    return path;
}

} // namespace

// Both tests work on the one list file at RecentProjectsList::filePath(). The first removes it and
// the second overwrites it before use, so neither depends on what the other left behind.
class TestPlaylistSelection : public QObject
{
    Q_OBJECT

private slots:
    void editorListFollowsSavesAndOpens();
    void dialogWaysOut();
};

void TestPlaylistSelection::editorListFollowsSavesAndOpens()
{
    auto *seam = new ilo::ScriptedDialogSeam;
    // The scope takes ownership of the seam; the raw pointer above is kept to queue answers, each
    // of which must be in place before the action that asks.
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    QFile::remove(RecentProjectsList::filePath());
    QTemporaryDir dir;
    Core core;
    Core::Group group;
    group.name = QStringLiteral("Front");
    core.groups.append(group);
    auto image = std::make_unique<ilo::ImagePreset>();
    image->name = QStringLiteral("Sunrise");
    const QUuid imageId = QUuid::createUuid();
    // The same id goes into the library and into the block written to first.hpn, so the block
    // refers to a preset that the library holds.
    image->id = imageId;
    core.presetLibrary[imageId] = std::move(image);
    PlaylistWindow editor(&core);
    editor.updateUIGroupCombobox();
    RecentProjectsList *list = attachRecentPlaylists(&editor);
    QVERIFY(list);
    QCOMPARE(editor.findChild<RecentProjectsList *>("list_Playlists"), list);
    // As a child of the editor, the list is destroyed with it and needs no delete here.
    QCOMPARE(list->parentWidget(), &editor);
    QCOMPARE(list->width(), 211);
    QCOMPARE(list->count(), 0);

    const QString first = writePlaylist(dir.path(), QStringLiteral("first"), imageId);
    editor.openProjectFile(first);
    QCOMPARE(editor.settings().blocks.size(), 1);
    QCOMPARE(list->count(), 1);
    const QString saved = dir.filePath(QStringLiteral("second.hpn"));
    seam->fileAnswers.enqueue({saved});
    // Takes the queued path as the file to save to. The list is newest first, so second.hpn is now
    // row 0 and first.hpn has moved to row 1, the row double-clicked below.
    editor.on_btn_SaveAs_clicked();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), saved);

    // Opening the older entry from the list (double-click) loads it into the editor, after the
    // question about the open playlist (answered No).
    seam->messageAnswers.enqueue(DialogSeam::No);
    emit list->itemDoubleClicked(list->item(1));
    // Polled rather than compared once, so the test also holds if the load finishes only after the
    // signal returns. Reopening then brings first.hpn back to row 0.
    QTRY_COMPARE(editor.currentPlaylistFile(), first);
    QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), first);
}

// Each block builds a new dialog, so a result, a chosen path or a flag from one way out cannot
// carry over to the next.
void TestPlaylistSelection::dialogWaysOut()
{
    auto *seam = new ilo::ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    QTemporaryDir dir;
    const QString a = writePlaylist(dir.path(), QStringLiteral("a"), QUuid::createUuid());
    {
        // The inner block closes the file, and so flushes it, before the first dialog reads the
        // list.
        QFile file(RecentProjectsList::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonArray{QJsonObject{{"lastModified", "2026-01-01T10:00:00"},
                                                        {"name", "a"},
                                                        {"path", a}}})
                       .toJson());
    }
    {
        PlaylistSelectionDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Playlist"));
        QCOMPARE(dialog.list()->count(), 1);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnGoToPlaylist"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // A QDialog's result is Rejected from the start, so the result alone proves nothing about
        // the click. This flag does, and it is also what tells this way out from a plain close,
        // which rejects with the flag unset.
        QVERIFY(dialog.goToPlaylist());
        QVERIFY(dialog.getSelectedPath().isEmpty());
    }
    {
        PlaylistSelectionDialog dialog;
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnSelectPlaylist"), Qt::LeftButton);
        // With no row selected the button leaves the dialog open; the same click after
        // setCurrentRow(0) accepts it.
        QVERIFY(dialog.isVisible()); // nothing chosen yet
        dialog.list()->setCurrentRow(0);
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnSelectPlaylist"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getSelectedPath(), a);
    }
    {
        PlaylistSelectionDialog dialog;
        dialog.show();
        const QString other = dir.filePath(QStringLiteral("other.hpn"));
        // No file other.hpn is ever written: the dialog hands back the path picked in the file
        // dialog without needing the file to exist.
        seam->fileAnswers.enqueue({other});
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnOpenPlaylistFile"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getSelectedPath(), other);
        QCOMPARE(seam->records.last().file.caption, QStringLiteral("Open Halvora Playlist"));
        QCOMPARE(seam->records.last().file.filter, QStringLiteral("Halvora Playlist files (*.hpn)"));
    }
    {
        PlaylistSelectionDialog dialog;
        dialog.show();
        // The signal is emitted directly, which spares the test from working out where the row is
        // drawn. One double-click both selects and accepts.
        emit dialog.list()->itemDoubleClicked(dialog.list()->item(0));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getSelectedPath(), a);
    }
    {
        PlaylistSelectionDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.close();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Together with the Rejected result this tells the caller that the user chose nothing,
        // neither a playlist nor the way to the playlist editor.
        QVERIFY(!dialog.goToPlaylist());
    }
}

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    // Set before the application and any path lookup, so that the list file the tests remove and
    // overwrite lies under the temporary folder. That folder is declared before the application
    // and is therefore removed after it.
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents/IloV2")));
    QApplication app(argc, argv);
    TestPlaylistSelection test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_playlistselection.moc"
