// A project that moves takes its show along. A project with pictures inside and outside its
// folder, an audio file and a video in its folder, a playlist in "Playlists" that names them, a
// schedule file and a scheduling slot that plays the playlist is saved with File > Save As into
// another folder. Every file the program's own list of a project's references names is then in
// the copy and none of them in the old folder; the playlist the editor had open is the copy's, so
// saving it leaves the old folder byte for byte as it was. With the old folder renamed away the
// copy opens whole, and "Play From Scheduling" hands the copy's playlist to the show. With that
// playlist gone, the scheduling overview and the live window say so, and no box waits for an
// answer. A save that fails once the project's folder was renamed while it was open keeps a copy
// and says which of the project's pictures that copy lacks.

#include "core/core.h"
#include "core/params/presets_media.h"
#include "platform/dialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "scheduling/schedulingfile.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/mainwindow.h"
#include "shell/project/projectreferences.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMutexLocker>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "filebytes.h"
#include "wavfile.h"
#include "schedulingpage.h"

#include <cmath>

namespace {

class ScriptedSeam : public ilo::DialogSeam
{
public:
    Button message(const Message &request) override
    {
        messages.append(request.text);
        details.append(request.informativeText);
        if (request.buttons & Discard)
            return Discard;
        if (request.buttons & Yes)
            return Yes;
        return Ok;
    }
    std::optional<QString> textInput(const TextRequest &) override
    {
        if (names.isEmpty())
            return std::nullopt;
        return names.takeFirst();
    }
    QString openFileName(const FileRequest &) override
    {
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override
    {
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }

    QStringList messages;
    QStringList details;
    QStringList names;
    QStringList files;
    QStringList folders;
};

QAction *action(MainWindow &window, const char *name)
{
    auto *found = window.findChild<QAction *>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

void chooseFileMenuEntry(MainWindow &window, QAction *action)
{
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menuFile"));
    QVERIFY(menu);
    QVERIFY(action->isEnabled());
    QTimer::singleShot(0, menu, [menu, action] {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    menu->exec(window.mapToGlobal(QPoint(0, 0)));
}

// Every file below folder with the MD5 of its bytes.
QStringList md5Below(const QString &folder)
{
    QStringList lines;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        lines << QDir(folder).relativeFilePath(path) + QLatin1Char(' ')
                     + QString::fromLatin1(QCryptographicHash::hash(testutil::readAll(path),
                                                                    QCryptographicHash::Md5)
                                               .toHex());
    }
    lines.sort();
    return lines;
}

bool inside(const QString &path, const QString &folder)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

QString describe(const QList<ilo::project::FileReference> &refs)
{
    QStringList lines;
    for (const auto &ref : refs)
        lines << QStringLiteral("%1 (%2): %3").arg(int(ref.kind)).arg(ref.owner, ref.path);
    return lines.join(QLatin1Char('\n'));
}

void addImagePreset(Core &core, const QString &name, const QString &picture)
{
    auto image = std::make_unique<Core::ImagePreset>();
    image->id = QUuid::createUuid();
    image->name = name;
    image->params.imagePath = picture;
    QMutexLocker lock(&core.parameterMutex);
    core.presetLibrary.emplace(image->id, std::move(image));
}

using testutil::clickPlayFromScheduling;

} // namespace

class TestProjectMove : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    ScriptedSeam *m_seam = nullptr;

    void newProject(MainWindow &window, const QString &parent, const QString &name)
    {
        m_seam->folders = {parent};
        m_seam->names = {name};
        chooseFileMenuEntry(window, action(window, "actionNew"));
        QCOMPARE(window.projectName(), name);
    }

    // A playlist that names the project's media, as the editor's blocks name their files.
    static void writePlaylist(const QString &path, const QString &group, const QString &audio,
                              const QString &picture, const QString &clip)
    {
        const auto block = [&group](const QString &name, const QJsonObject &settings) {
            return QJsonObject{{"presetId", QUuid::createUuid().toString()},
                               {"groupName", group},
                               {"layerIndex", 0},
                               {"time", QJsonObject{{"startSec", 0.0}, {"durationSec", 20.0}}},
                               {"executionParams", QJsonObject{{"name", name},
                                                               {"specificSettings", settings}}}};
        };
        QJsonArray blocks{
            block("Tone", QJsonObject{{"animType", 119}, {"audioFile", audio},
                                      {"presetFilePath", audio}}),
            block("Logo", QJsonObject{{"animType", 16}, {"imgPath", picture}}),
        };
        const QJsonObject groupObject{
            {"groupName", group},
            {"previewGSI", QJsonObject{{"frameNorm", QJsonObject{{"x", 0.0}, {"y", 0.0},
                                                                 {"w", 1.0}, {"h", 1.0}}}}}};
        QVERIFY(testutil::writeAll(path, QJsonDocument(QJsonObject{{"groups", QJsonArray{groupObject}},
                                                                   {"blocks", blocks},
                                                                   {"intro", QJsonObject{{"videoPath", clip}}}})
                                             .toJson()));
    }

private slots:
    void init()
    {
        auto seam = std::make_unique<ScriptedSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup()
    {
        m_seamScope.reset();
        m_seam = nullptr;
    }

    void saveAsTakesTheShowAlong()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Show"));
        const QString old = window.projectFolder();
        Core &core = window.core();

        // The project's media: a picture and an audio file in its folder, a picture outside.
        const QString logo = QDir(old).filePath(QStringLiteral("Media/logo.png"));
        const QString outside = QDir(dir.path()).filePath(QStringLiteral("elsewhere/pic.png"));
        const QString tone = QDir(old).filePath(QStringLiteral("Media/tone.wav"));
        const QString clip = QDir(old).filePath(QStringLiteral("Media/clip.mp4"));
        QDir().mkpath(QFileInfo(logo).path());
        QDir().mkpath(QFileInfo(outside).path());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 10));
        QVERIFY(picture.save(logo));
        picture.fill(QColor(10, 40, 200));
        QVERIFY(picture.save(outside));
        QVERIFY(wavfile::writeFloatStereo(tone, 4410, [](int i, int) { return float(std::sin(i * 0.05)); }));
        QVERIFY(testutil::writeAll(clip, QByteArray("not really a video")));
        addImagePreset(core, QStringLiteral("Logo"), logo);
        addImagePreset(core, QStringLiteral("Outside"), outside);
        const QString playlist = QDir(old).filePath(QStringLiteral("Playlists/PL1.hpn"));
        writePlaylist(playlist, core.groups[0].name, tone, logo, clip);
        core.schedulings[0].active = true;
        core.schedulings[0].schedule.playForever = true;
        core.schedulings[0].playlistFilePath = playlist;
        const QString schedule = QDir(old).filePath(QStringLiteral("Schedulings/Evening.hpl"));
        QVERIFY(ilo::scheduling::saveHplFile(schedule, core.schedulings[0]));
        chooseFileMenuEntry(window, action(window, "actionSave"));

        // The playlist is open in the editor.
        window.schedulingWindow()->openPlaylistWindow();
        PlaylistWindow *editor = window.playlistWindow();
        QTRY_VERIFY(editor->isVisible());
        m_seam->files = {playlist};
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btn_Open")), Qt::LeftButton);
        QTRY_COMPARE(editor->currentPlaylistFile(), playlist);

        const QList<ilo::project::FileReference> before =
            ilo::project::projectFileReferences(core, old);
        QStringList ownBefore; // the referenced files of the folder, relative to it
        for (const auto &ref : before) {
            if (inside(ref.path, old))
                ownBefore << QDir(old).relativeFilePath(ref.path);
        }
        ownBefore.removeDuplicates();
        for (const QString &file : {QStringLiteral("Playlists/PL1.hpn"), QStringLiteral("Media/logo.png"),
                                    QStringLiteral("Media/tone.wav"), QStringLiteral("Media/clip.mp4"),
                                    QStringLiteral("Schedulings/Evening.hpl")})
            QVERIFY2(ownBefore.contains(file), qPrintable(describe(before)));

        // File > Save As into another folder.
        const QString tourParent = QDir(dir.path()).filePath(QStringLiteral("tour"));
        QVERIFY(QDir().mkpath(tourParent));
        m_seam->folders = {tourParent};
        m_seam->names = {QStringLiteral("Tour")};
        chooseFileMenuEntry(window, action(window, "actionSave_As"));
        const QString tour = QDir(tourParent).filePath(QStringLiteral("Tour"));
        QCOMPARE(window.projectFolder(), tour);
        const QStringList oldFolder = md5Below(old);

        // Every file the moved project names is its own copy, and the copies name each other.
        const QList<ilo::project::FileReference> after =
            ilo::project::projectFileReferences(core, tour);
        for (const auto &ref : after) {
            QVERIFY2(!inside(ref.path, old), qPrintable(describe(after)));
            if (inside(ref.path, tour))
                QVERIFY2(QFileInfo::exists(ref.path), qPrintable(ref.path));
        }
        for (const QString &file : std::as_const(ownBefore))
            QVERIFY2(QFileInfo::exists(QDir(tour).filePath(file)), qPrintable(file));
        QCOMPARE(core.schedulings[0].playlistFilePath,
                 QDir(tour).filePath(QStringLiteral("Playlists/PL1.hpn")));
        const QJsonObject copied = QJsonDocument::fromJson(
            testutil::readAll(QDir(tour).filePath(QStringLiteral("Playlists/PL1.hpn")))).object();
        QVERIFY(!QString::fromUtf8(QJsonDocument(copied).toJson()).contains(old + QLatin1Char('/')));

        // The playlist the editor edits is the copy: the old folder stays as it was.
        QCOMPARE(editor->currentPlaylistFile(), QDir(tour).filePath(QStringLiteral("Playlists/PL1.hpn")));
        const QByteArray copyBefore = testutil::readAll(editor->currentPlaylistFile());
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btn_Save")), Qt::LeftButton);
        QVERIFY(testutil::readAll(editor->currentPlaylistFile()) != copyBefore);
        QCOMPARE(md5Below(old), oldFolder);
        editor->hide();

        // The old folder goes; the copy opens whole.
        QVERIFY(QDir().rename(old, old + QStringLiteral("-gone")));
        newProject(window, dir.path(), QStringLiteral("Other"));
        m_seam->files = {QDir(tour).filePath(QStringLiteral("Tour.hproj"))};
        chooseFileMenuEntry(window, action(window, "actionOpen"));
        QCOMPARE(window.projectFolder(), tour);
        const QList<ilo::project::FileReference> opened =
            ilo::project::projectFileReferences(core, tour);
        for (const auto &ref : opened) {
            QVERIFY2(!inside(ref.path, old), qPrintable(describe(opened)));
            QVERIFY2(QFileInfo::exists(ref.path), qPrintable(describe(opened)));
        }
        const QString copyPlaylist = QDir(tour).filePath(QStringLiteral("Playlists/PL1.hpn"));
        QCOMPARE(core.schedulings[0].playlistFilePath, copyPlaylist);
        // Stored absolute, as earlier versions read it, beside the folder it was written in, so
        // a moved or copied folder finds its own file again.
        const QJsonObject stored = QJsonDocument::fromJson(
            testutil::readAll(QDir(tour).filePath(QStringLiteral("Tour.hproj")))).object();
        QCOMPARE(stored.value("coreState").toObject().value("schedulings").toArray().at(0).toObject()
                     .value("playlistFilePath").toString(),
                 copyPlaylist);
        QCOMPARE(stored.value("coreState").toObject().value("savedInFolder").toString(), tour);

        // The slot plays the copy's playlist.
        QList<ilo::HpnPlaylistData> handed;
        window.schedulingWindow()->setPlaylistSink(
            [&handed](const ilo::HpnPlaylistData &data) { handed.append(data); });
        clickPlayFromScheduling(window);
        QTRY_VERIFY(!handed.isEmpty());
        QVERIFY(handed.last().valid);
        QCOMPARE(handed.last().blocks.size(), 2);
        QVERIFY(window.scheduledPlaylistNotice()->isHidden());

        // The playlist goes away: when the slot plays, the overview and the live window tell it,
        // and nothing waits for an answer.
        QVERIFY(QFile::remove(copyPlaylist));
        const int messagesBefore = m_seam->messages.size();
        handed.clear();
        clickPlayFromScheduling(window); // off
        clickPlayFromScheduling(window); // on: the slot's time has come
        QTRY_VERIFY(!handed.isEmpty());
        QVERIFY(!handed.last().valid);
        QLabel *notice = window.scheduledPlaylistNotice();
        QTRY_VERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(QStringLiteral("PL1.hpn")), qPrintable(notice->text()));
        QVERIFY(window.schedulingWindow()->scheduledPlaylistProblem().contains(QStringLiteral("PL1.hpn")));
        window.schedulingInfoWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.schedulingInfoWindow()));
        auto *cell = window.schedulingInfoWindow()->findChild<QLabel *>(QStringLiteral("unreadablePlaylist"));
        QVERIFY(cell);
        QVERIFY2(cell->text().contains(QStringLiteral("PL1.hpn")), qPrintable(cell->text()));
        QCOMPARE(m_seam->messages.size(), messagesBefore);

        // Back in place, it plays again and the notice goes.
        QVERIFY(testutil::writeAll(copyPlaylist, copied.isEmpty() ? QByteArray("{}")
                                                                  : QJsonDocument(copied).toJson()));
        QTRY_VERIFY_WITH_TIMEOUT(notice->isHidden(), 5000);
        QVERIFY(handed.last().valid);
        window.schedulingInfoWindow()->hide();
        clickPlayFromScheduling(window); // off
    }

    // A project folder copied by hand (a touring show) and opened from its new place, the first
    // one gone: its slot and its playlist's media are the copy's, also for a project file that
    // names them with the full paths of the old place, as earlier versions wrote them.
    // Save As lists the project's playlists' copies right before the originals, with their
    // times, and keeps the originals listed (their files stay where they were, nothing of the
    // user's is lost); a playlist of another folder stays as it was.
    void recentPlaylistsNameTheMovedCopies()
    {
        QTemporaryDir dir;
        const QString recent = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               + QStringLiteral("/IloV2/recentHPNProj.json");
        QFile::remove(recent);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Show"));
        const QString old = window.projectFolder();
        const QByteArray empty = QJsonDocument(QJsonObject{{"groups", QJsonArray{}},
                                                           {"blocks", QJsonArray{}}})
                                     .toJson();
        const QString first = QDir(old).filePath(QStringLiteral("Playlists/Opening.hpn"));
        const QString second = QDir(old).filePath(QStringLiteral("Playlists/Finale.hpn"));
        const QString elsewhere = QDir(dir.path()).filePath(QStringLiteral("elsewhere/Other.hpn"));
        QVERIFY(QDir().mkpath(QFileInfo(elsewhere).path()));
        for (const QString &file : {first, second, elsewhere})
            QVERIFY(testutil::writeAll(file, empty));
        chooseFileMenuEntry(window, action(window, "actionSave"));
        // The playlists saved in this order, as the editor's Save records them.
        for (const QString &file : {first, elsewhere, second})
            QVERIFY(PlaylistWindow::putFirstInRecentPlaylists(recent, file));
        const QJsonArray before = QJsonDocument::fromJson(testutil::readAll(recent)).array();
        QCOMPARE(before.size(), 3);

        const QString tourParent = QDir(dir.path()).filePath(QStringLiteral("tour"));
        QVERIFY(QDir().mkpath(tourParent));
        m_seam->folders = {tourParent};
        m_seam->names = {QStringLiteral("Tour")};
        chooseFileMenuEntry(window, action(window, "actionSave_As"));
        const QString tour = QDir(tourParent).filePath(QStringLiteral("Tour"));
        QCOMPARE(window.projectFolder(), tour);

        const QJsonArray after = QJsonDocument::fromJson(testutil::readAll(recent)).array();
        QStringList paths, names;
        for (const QJsonValue &value : after) {
            paths << value.toObject().value("path").toString();
            names << value.toObject().value("name").toString();
        }
        QCOMPARE(paths, (QStringList{QDir(tour).filePath(QStringLiteral("Playlists/Finale.hpn")), second,
                                     elsewhere,
                                     QDir(tour).filePath(QStringLiteral("Playlists/Opening.hpn")), first}));
        QCOMPARE(names, (QStringList{QStringLiteral("Finale"), QStringLiteral("Finale"), QStringLiteral("Other"),
                                     QStringLiteral("Opening"), QStringLiteral("Opening")}));
        // Each copy has its original's time.
        const int original[] = {0, 0, 1, 2, 2};
        for (qsizetype i = 0; i < after.size(); ++i)
            QCOMPARE(after.at(i).toObject().value("lastModified"),
                     before.at(original[i]).toObject().value("lastModified"));
        for (const QString &path : std::as_const(paths))
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        for (const QString &file : {first, second, elsewhere})
            QCOMPARE(testutil::readAll(file), empty);
        QFile::remove(recent);
    }

    void handCopiedProjectPlaysItsOwnShow_data()
    {
        QTest::addColumn<bool>("fullPaths");
        QTest::newRow("saved by this version") << false;
        QTest::newRow("full paths of the old place") << true;
    }
    void handCopiedProjectPlaysItsOwnShow()
    {
        QFETCH(bool, fullPaths);
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Show"));
        const QString old = window.projectFolder();
        Core &core = window.core();
        const QString logo = QDir(old).filePath(QStringLiteral("Media/logo.png"));
        const QString tone = QDir(old).filePath(QStringLiteral("Media/tone.wav"));
        QDir().mkpath(QFileInfo(logo).path());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 10));
        QVERIFY(picture.save(logo));
        QVERIFY(wavfile::writeFloatStereo(tone, 4410, [](int i, int) { return float(std::sin(i * 0.05)); }));
        const QString playlist = QDir(old).filePath(QStringLiteral("Playlists/PL1.hpn"));
        writePlaylist(playlist, core.groups[0].name, tone, logo, QString());
        core.schedulings[0].active = true;
        core.schedulings[0].schedule.playForever = true;
        core.schedulings[0].playlistFilePath = playlist;
        chooseFileMenuEntry(window, action(window, "actionSave"));
        const QString projectFile = QDir(old).filePath(QStringLiteral("Show.hproj"));
        if (fullPaths) {
            QJsonObject document = QJsonDocument::fromJson(testutil::readAll(projectFile)).object();
            QJsonObject state = document.value("coreState").toObject();
            state.remove("savedInFolder");
            QJsonArray table = state.value("schedulings").toArray();
            QJsonObject slot = table.at(0).toObject();
            slot.insert("playlistFilePath", playlist);
            table.replace(0, slot);
            state.insert("schedulings", table);
            document.insert("coreState", state);
            QVERIFY(testutil::writeAll(projectFile, QJsonDocument(document).toJson()));
        }

        // The folder copied by hand to another place, the first one gone.
        newProject(window, dir.path(), QStringLiteral("Other"));
        const QString tour = QDir(dir.path()).filePath(QStringLiteral("tour/Show"));
        QDirIterator it(old, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QVERIFY(testutil::writeAll(QDir(tour).filePath(QDir(old).relativeFilePath(file)),
                                       testutil::readAll(file)));
        }
        QVERIFY(QDir().rename(old, old + QStringLiteral("-gone")));
        m_seam->files = {QDir(tour).filePath(QStringLiteral("Show.hproj"))};
        chooseFileMenuEntry(window, action(window, "actionOpen"));
        QCOMPARE(window.projectFolder(), tour);
        QCOMPARE(core.schedulings[0].playlistFilePath, QDir(tour).filePath(QStringLiteral("Playlists/PL1.hpn")));

        QList<ilo::HpnPlaylistData> handed;
        window.schedulingWindow()->setPlaylistSink(
            [&handed](const ilo::HpnPlaylistData &data) { handed.append(data); });
        clickPlayFromScheduling(window);
        QTRY_VERIFY(!handed.isEmpty());
        QVERIFY(handed.last().valid);
        bool sawLogo = false;
        for (const ilo::AnimationBlockParams &block : handed.last().blocks) {
            const auto preset = core.presetLibrary.find(block.presetId);
            QVERIFY(preset != core.presetLibrary.end());
            if (const auto *image = dynamic_cast<const Core::ImagePreset *>(preset->second.get())) {
                QCOMPARE(image->params.imagePath, QDir(tour).filePath(QStringLiteral("Media/logo.png")));
                sawLogo = true;
            }
            if (const auto *audio = dynamic_cast<const Core::AudioPreset *>(preset->second.get()))
                QCOMPARE(audio->settings.audioFilePath, QDir(tour).filePath(QStringLiteral("Media/tone.wav")));
        }
        QVERIFY(sawLogo);
        QVERIFY(window.scheduledPlaylistNotice()->isHidden());
        clickPlayFromScheduling(window); // off
    }

    void failedSaveCopySaysWhatItLacks()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, dir.path(), QStringLiteral("Show"));
        const QString old = window.projectFolder();
        Core &core = window.core();
        // Two pictures of one name: the second one's copy is "pic_2.png" in the project.
        const QString second = QDir(old).filePath(QStringLiteral("Animations/pic_2.png"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(second));
        addImagePreset(core, QStringLiteral("Second"), second);
        chooseFileMenuEntry(window, action(window, "actionSave"));

        // The folder is renamed while the project is open, and Save fails.
        QVERIFY(QDir().rename(old, old + QStringLiteral("-renamed")));
        m_seam->details.clear();
        chooseFileMenuEntry(window, action(window, "actionSave"));
        QVERIFY(!m_seam->details.isEmpty());
        const QString told = m_seam->details.last();
        QVERIFY2(told.contains(QStringLiteral("A copy of it was saved in ")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("The copy lacks")) && told.contains(QStringLiteral("pic_2.png")),
                 qPrintable(told));
    }
};

QTEST_MAIN(TestProjectMove)
#include "test_gui_projectmove.moc"
