// A file that does not decode as a picture is never "added successfully". Every way a picture
// comes into the program from the live window and the playlist editor is taken as a user takes
// it: Media > Add Image Source, the library's Add Source tile, the playlist editor's Add Source,
// a side's Open of an image preset file that names such a picture, and a finished screen
// snapshot. Each one says which file cannot be used; none adds a source that would only show
// black (the preset file's settings are loaded, with the word that its picture cannot be shown).

#include "shell/mainwindow.h"

#include "capture/screencapturerecorder.h"
#include "core/core.h"
#include "core/params/presets_media.h"
#include "live/animationblockitem.h"
#include "platform/dialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "scheduling/window/schedulingwindow.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "filebytes.h"

namespace {

// Drives a real main window through Qt's event system with a broken file on disk and checks what
// the user would have been told. A scripted seam stands in for the dialogs: the test queues
// answers in its lists before triggering an action, the dialogs take them from the front, and
// message texts collect for the final checks. Each data row gets a fresh seam and window, while
// the temporary directory is shared by the rows. A count of image presets before and after the
// action shows whether a source slipped in.
class RecordingSeam : public ilo::DialogSeam
{
public:
    Button message(const Message &request) override
    {
        // The text is stored before an answer is chosen, so no message goes unrecorded. Discard
        // wins over Yes, and a request offering neither gets Ok.
        messages.append(request.text);
        if (request.buttons & Discard)
            return Discard;
        if (request.buttons & Yes)
            return Yes;
        return Ok;
    }
    std::optional<QString> textInput(const TextRequest &) override
    {
        return names.isEmpty() ? std::nullopt : std::optional<QString>(names.takeFirst());
    }
    QString openFileName(const FileRequest &) override
    {
        // Taking the path off the list makes each queued answer serve one dialog. An empty queue
        // yields an empty string, since takeFirst must not be called on an empty list.
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    // The user picks one file where several may be picked.
    QStringList openFileNames(const FileRequest &request) override
    {
        const QString file = openFileName(request);
        // An empty path becomes an empty list, not a list holding one empty string.
        return file.isEmpty() ? QStringList() : QStringList{file};
    }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override
    {
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }

    QStringList messages;
    QStringList names;
    QStringList files;
    QStringList folders;
};

int imagePresetCount(const Core &core)
{
    int n = 0;
    // Null entries and root presets are skipped, so the count covers only image presets below the
    // root.
    for (const auto &[id, preset] : core.presetLibrary)
        n += preset && !preset->isRoot && preset->type == Core::ImagePreset::kType ? 1 : 0;
    return n;
}

void chooseMenuEntry(MainWindow &window, const char *menuName, const char *actionName)
{
    auto *menu = window.findChild<QMenu *>(QString::fromLatin1(menuName));
    auto *action = window.findChild<QAction *>(QString::fromLatin1(actionName));
    QVERIFY(menu && action && action->isEnabled());
    // exec() blocks in its own event loop, so the key press has to be scheduled beforehand; the
    // zero timer fires once that loop runs. A failed QVERIFY above leaves only this helper, not
    // the calling test.
    QTimer::singleShot(0, menu, [menu, action] {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    menu->exec(window.mapToGlobal(QPoint(0, 0)));
}

} // namespace

class TestUndecodablePictures : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
    // Borrowed pointer to the seam that m_scope owns, valid only between init() and cleanup().
    RecordingSeam *m_seam = nullptr;
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        auto seam = std::make_unique<RecordingSeam>();
        // The pointer is taken before the move, which leaves the local unique_ptr empty.
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup()
    {
        m_scope.reset();
        m_seam = nullptr;
    }

    void everyAddPathRefuses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bytes");
        const QStringList paths{QStringLiteral("media menu"), QStringLiteral("add source tile"),
                                QStringLiteral("playlist add source"),
                                QStringLiteral("preset file open"),
                                QStringLiteral("screen snapshot")};
        // The explicit length 16 is needed because the bytes contain zeros, where a plain C string
        // would end: 8 signature bytes, 4 for the chunk length and 4 for IHDR, with no chunk data
        // after them.
        const QList<QPair<const char *, QByteArray>> files{
            {"text named .png", QByteArray("no picture at all")},
            {"cut-off PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        };
        // Five paths times two files give ten rows, with tags such as "media menu, text named
        // .png".
        for (const QString &path : paths) {
            for (const auto &file : files)
                QTest::addRow("%s, %s", qPrintable(path), file.first) << path << file.second;
        }
    }
    void everyAddPathRefuses()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        const QString broken = QDir(m_dir.path()).filePath(QStringLiteral("broken.png"));
        QVERIFY(testutil::writeAll(broken, bytes));

        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        m_seam->folders = {m_dir.path()};
        // The row tag keeps names distinct in the shared directory: "media menu, cut-off PNG"
        // gives "Picturesmedia_menu_cut-off_PNG".
        m_seam->names = {QStringLiteral("Pictures%1").arg(QTest::currentDataTag()).replace(' ', '_').remove(',')};
        chooseMenuEntry(window, "menuFile", "actionNew");
        // The baseline is taken after New, and its messages are dropped, so only the action under
        // test counts.
        const int before = imagePresetCount(core);
        m_seam->messages.clear();

        if (path == QLatin1String("media menu")) {
            m_seam->files = {broken};
            chooseMenuEntry(window, "menuMedia", "actionAdd_Image_Source");
        } else if (path == QLatin1String("add source tile")) {
            AnimationBlockItem *tile = nullptr;
            for (const MainWindow::TilePair &pair : window.tilePairs()) {
                if (pair.first->getAnimType() == 1)
                    tile = pair.first;
            }
            QVERIFY(tile);
            QTabWidget *library = window.leftLibrary();
            // A tile on a background tab is not visible, so the tab whose page contains it is
            // clicked first.
            for (int i = 0; i < library->count(); ++i) {
                if (library->widget(i)->isAncestorOf(tile))
                    QTest::mouseClick(library->tabBar(), Qt::LeftButton, {},
                                      library->tabBar()->tabRect(i).center());
            }
            QTRY_VERIFY(tile->isVisible());
            m_seam->files = {broken};
            QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        } else if (path == QLatin1String("playlist add source")) {
            window.schedulingWindow()->openPlaylistWindow();
            PlaylistWindow *editor = window.playlistWindow();
            QTRY_VERIFY(editor->isVisible());
            const int tiles = editor->sourcePanelTiles().size();
            m_seam->files = {broken};
            QTest::mouseClick(editor->sourceTile(QUuid(QStringLiteral("{11111111-1111-1111-1111-111111111111}"))),
                              Qt::LeftButton);
            // The panel must not gain a tile either, which the preset count alone would not show.
            QCOMPARE(editor->sourcePanelTiles().size(), tiles);
            editor->hide();
        } else if (path == QLatin1String("preset file open")) {
            const QString file = QDir(m_dir.path()).filePath(QStringLiteral("Broken.hanim"));
            const QJsonObject document{
                {"fileFormatVersion", "1.0"},
                {"presetName", "Broken"},
                {"presetId", QUuid::createUuid().toString()},
                {"animationType", 16},
                {"animationTypeName", "Image"},
                {"settings", QJsonObject{{"imgPath", broken}}}};
            QVERIFY(testutil::writeAll(file, QJsonDocument(document).toJson()));
            // Here the dialog returns the preset file; the broken picture is reached only through
            // its imgPath setting.
            m_seam->files = {file};
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn_OpenAnimation_Left")),
                              Qt::LeftButton);
        } else {
            // Emitting the recorder's signal directly, with a null image, avoids a real screen
            // capture.
            emit window.screenCaptureRecorder()->snapshotFinished(broken, QImage());
        }

        const QString told = m_seam->messages.join(QLatin1Char('\n'));
        // A silent refusal fails too, because without messages the joined text is empty.
        QVERIFY2(told.contains(QStringLiteral("broken.png")), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("successfully")), qPrintable(told));
        // The preset file's own settings are loaded; nothing else adds a source.
        QCOMPARE(imagePresetCount(core), before + (path == QLatin1String("preset file open") ? 1 : 0));
    }
};

QTEST_MAIN(TestUndecodablePictures)
#include "test_gui_undecodablepictures.moc"
