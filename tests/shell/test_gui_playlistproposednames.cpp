// The names the playlist editor proposes, read in the user's language: the name of a project's
// playlist saved for the first time, and the file name of a render of a playlist never saved.
// What the user accepts is used as it stands.

#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/render/playlistrenderdialog.h"

#include "core/params/presets_media.h"
#include "live/groupsceneitem.h"
#include "platform/scripteddialogseam.h"
#include "shell/appoptions.h"
#include "shell/language/languagemanager.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Each data row is one pass through the editor: the language is set, a Core with one group and one
// image preset is built, and a PlaylistWindow on that Core is driven through the render dialog and
// then through a first save. Dialogs are answered by a scripted seam, which also records what was
// asked.
class TestPlaylistProposedNames : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init() before every data row, so no row sees settings that an earlier one
        // stored.
        QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear();
    }

    // The language manager is shared by the whole process, so the last row's language would
    // otherwise stay set after the tests.
    void cleanupTestCase() { LanguageManager::instance()->setLanguage(QStringLiteral("en")); }

    void proposedNamesSpeakTheLanguage_data()
    {
        // The expected names are bare: "NewPlaylist" is compared without folder or extension, and
        // the test adds "Playlists/" and ".hpn" itself.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<QString>("render");
        QTest::newRow("en") << "en" << "NewPlaylist" << "playlist_render";
        QTest::newRow("ja") << "ja" << QString::fromUtf8("新規プレイリスト")
                            << QString::fromUtf8("プレイリスト_レンダリング");
        QTest::newRow("de") << "de" << "NeuePlaylist" << "playlist_rendern";
        QTest::newRow("es") << "es" << QString::fromUtf8("NuevaListaDeReproducción")
                            << "lista_renderizada";
        QTest::newRow("tr") << "tr" << "YeniOynatmaListesi" << "oynatma_listesi_render";
    }

    void proposedNamesSpeakTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, playlist);
        QFETCH(QString, render);
        QVERIFY(LanguageManager::instance()->setLanguage(code));

        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        // Ownership moves into the scope on the next line; this raw pointer stays usable for
        // queueing answers and reading records while the scope lives.
        ilo::ScriptedDialogSeam *seam = scripted.get();
        ilo::ScopedDialogSeam scoped(std::move(scripted));
        QTemporaryDir project;
        QString projectFolder = project.path();
        Core core;
        Core::Group group;
        group.name = QStringLiteral("Front");
        group.previewItem = new GroupSceneItem({QPolygonF(QRectF(0, 0, 10, 10))}, QSize(100, 60));
        core.groups.append(group);
        auto image = std::make_unique<ilo::ImagePreset>();
        image->name = QStringLiteral("Sunrise");
        // Copied out before the move below leaves the pointer empty.
        const QUuid imageId = image->id;
        core.presetLibrary[imageId] = std::move(image);
        {
            // The window holds pointers to the Core and to the project folder string, so both are
            // declared outside this block and outlive it.
            PlaylistWindow window(&core);
            window.setProjectDirectoryPointer(&projectFolder);
            window.updateUIGroupCombobox();
            window.Show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(!window.placePresetOnTimeline(imageId, 0.0, 0).isNull());

            // Render > Render as HPX: the file name field proposes the name in the language.
            QMenu *menu = window.menuBar()->findChild<QMenu *>(QStringLiteral("menuPlaylistRender"));
            QVERIFY(menu);
            QVERIFY(!menu->actions().isEmpty());
            // Chosen by its position in the menu, because its text changes with the language under
            // test.
            menu->actions().first()->trigger();
            PlaylistRenderDialog *dialog = window.renderSetupDialog();
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->isVisible());
            QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_FileName"))->text(),
                     render);
            dialog->close();

            // Saving the project's playlist for the first time proposes its name; taken as it
            // stands, the playlist is written under it.
            seam->textAnswers.enqueue(playlist);
            QVERIFY(window.saveCurrentProject());
            QCOMPARE(seam->records.last().kind, ilo::ScriptedDialogSeam::Record::Kind::TextInput);
            // The queued answer is the expected name itself, so the path check below could pass
            // whatever was proposed; this comparison is what tests the proposal.
            QCOMPARE(seam->records.last().text.text, playlist);
            QCOMPARE(window.currentPlaylistFile(),
                     QDir(projectFolder).filePath(QStringLiteral("Playlists/") + playlist
                                                  + QStringLiteral(".hpn")));
            QVERIFY(QFileInfo::exists(window.currentPlaylistFile()));
        }
        // The group holds a plain pointer, so the test deletes the item itself, after the block
        // above has destroyed the window.
        delete core.groups[0].previewItem;
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    // The environment must be redirected before the first QSettings or path lookup: init() clears
    // the application's settings, and these have to be the ones in the temporary folder.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("share")).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    // Windows and dialogs close between rows, and the application must not take that as a request
    // to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    TestPlaylistProposedNames test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_playlistproposednames.moc"
