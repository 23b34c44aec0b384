// One playlist, one picture: a playlist block plays the library preset "Evening Glow" (a white
// wash kept from a scene side and saved to its file). After the playlist was saved, the preset is
// changed to orange on its live scene side and saved again into its file. The scheduled show, the
// playlist editor's preview and an export of the same playlist then all play the preset as the
// library and its file now hold it: the same DMX bytes on the wire and in the recording.

#include "shell/mainwindow.h"

#include "artdmxlistener.h"
#include "core/params/rootpresets.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlist/render/renderjob.h"
#include "animation/animationfactory.h"
#include "animation/ianimation.h"
#include "live/animationblockitem.h"
#include "live/presetthumbnails.h"
#include "live/thumbnailservice.h"
#include "playlisteditor/animationimportdialog.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/timelineblockitem.h"
#include "playlisteditor/render/playlistrenderprogresswindow.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"
#include "patchedwindow.h"
#include "ownhome.h"
#include "schedulingpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

const QHostAddress kDevice(QStringLiteral("127.0.44.7"));
constexpr int kLeds = 8;
const QColor kOrange(255, 128, 0);

// Every LED in one colour, as the node receives it.
QByteArray wash(const QColor &colour)
{
    QByteArray bytes;
    for (int i = 0; i < kLeds; ++i)
        bytes.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    return bytes;
}

// The newest ArtDmx data at the device's address.
struct DmxListener : testutil::ArtDmxListener {
    DmxListener() : ArtDmxListener(kDevice) {}
    // Waits for a datagram whose LED bytes are `expected`; false with the last bytes heard in
    // `heard` when none comes in time.
    bool hears(const QByteArray &expected, QByteArray *heard)
    {
        const bool found = nextData([&expected](const QByteArray &data) {
            return data.left(expected.size()) == expected;
        }).has_value();
        *heard = last.left(expected.size());
        return found;
    }
    // The different LED bytes of the next `count` datagrams (fewer when they do not come in
    // time): what plays there goes on playing it.
    QSet<QByteArray> nextPictures(int count)
    {
        QSet<QByteArray> heard;
        QElapsedTimer timer;
        timer.start();
        while (count > 0 && timer.elapsed() < testutil::kWireWaitMs) {
            while (count > 0 && socket.hasPendingDatagrams())
                if (const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data())) {
                    heard.insert(dmx->data.left(3 * kLeds));
                    --count;
                }
            QTest::qWait(10);
        }
        return heard;
    }
};

void patchOneGroup(MainWindow &window)
{
    testutil::patchRgbRow(window, {127, 0, 44, 7}, kLeds);
}

QPushButton *button(MainWindow &window, const char *name)
{
    return window.findChild<QPushButton *>(QString::fromLatin1(name));
}

// What the side's editor does with a colour: the operator clicks into the editor, the colour is
// written under the parameter lock.
void editLeftColour(MainWindow &window, const QUuid &id, const QColor &colour)
{
    auto *area = window.findChild<QScrollArea *>(QStringLiteral("scrArea_LeftAnimationWindow"));
    QVERIFY(area);
    QTRY_VERIFY(area->isVisible());
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(window.derivedEditPending(0));
    Core &core = window.core();
    QMutexLocker lock(&core.parameterMutex);
    ilo::PanelData &side = core.groups[0].scenes[0].left;
    QVERIFY(side.instances.contains(id));
    side.instances[id].animationParams.simpleColorSettings.color = colour;
}

QJsonObject jsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QColor presetFileColour(const QString &path)
{
    return QColor::fromString(
        jsonFile(path).value("settings").toObject().value("color").toString());
}

QColor playlistBlockColour(const QString &path)
{
    const QJsonObject block = jsonFile(path).value("blocks").toArray().first().toObject();
    return QColor::fromString(block.value("executionParams")
                                  .toObject()
                                  .value("specificSettings")
                                  .toObject()
                                  .value("color")
                                  .toString());
}

// The LED bytes of every ArtDmx record of a recording; empty when a record is cut.
QList<QByteArray> recordedPictures(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QList<QByteArray> pictures;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 20 || !bytes.mid(at, 8).startsWith(QByteArray("Art-Net\0", 8)))
            return {};
        const int length = (quint8(bytes[at + 16]) << 8) | quint8(bytes[at + 17]);
        if (at + 18 + length + 2 > bytes.size())
            return {};
        pictures.append(bytes.mid(at + 18, 3 * kLeds));
        at += 18 + length + 2;
    }
    return pictures;
}

using testutil::clickPlayFromScheduling;

using testutil::openPlaylistEditor;

// The group's first scene shows the "Simple Color" root preset, a white wash, on its left side.
void showWhiteWash(MainWindow &window)
{
    Core &core = window.core();
    auto *groupTabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(groupTabs);
    QTest::mouseClick(groupTabs->tabBar(), Qt::LeftButton, {},
                      groupTabs->tabBar()->tabRect(1).center());
    QCOMPARE(core.groups.at(core.selectedGroupIndex.load()).id, core.groups[0].id);
    QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
    testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
}

// The left side kept as "Evening Glow" with "Add to List" and saved to `path`; `glow` is its id.
void keepEveningGlow(MainWindow &window, ilo::ScriptedDialogSeam &answers, const QString &path,
                     QUuid &glow)
{
    answers.textAnswers.enqueue(QStringLiteral("Evening Glow"));
    QTest::mouseClick(button(window, "btn_AddToList_Left"), Qt::LeftButton);
    glow = window.core().groups[0].scenes[0].left.selectedPreset;
    QVERIFY(!glow.isNull());
    QVERIFY(glow != ilo::rootPresetId(QStringLiteral("Simple Color")));
    answers.fileAnswers.enqueue({path});
    QTest::mouseClick(button(window, "btn_SaveAnimationLeft"), Qt::LeftButton);
    QCOMPARE(presetFileColour(path), QColor(Qt::white));
}

// The middle of the editor's thumbnail of the preset as it is now: one frame of its animation
// at 2 s, fitted to the thumbnail.
QColor thumbnailMiddle(Core &core, const QUuid &id)
{
    const auto it = core.presetLibrary.find(id);
    if (it == core.presetLibrary.end())
        return {};
    const ilo::ThumbnailProducer producer = ilo::presetThumbnailProducer(it->second.get(), 2.0);
    const QImage frame =
        producer ? ThumbnailService::fitToThumbnail(producer(), ThumbnailService::iconSize())
                 : QImage();
    return frame.isNull() ? QColor() : frame.pixelColor(frame.width() / 2, frame.height() / 2);
}

// The colour in the middle of a thumbnail.
QColor middleOf(const QPixmap &icon)
{
    const QImage image = icon.toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(const QColor &a, const QColor &b)
{
    return a.isValid() && std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
           && std::abs(a.blue() - b.blue()) <= 8;
}

// The editor's "Import Sources" tile, and in its dialog the preset named `name` imported.
void importSource(PlaylistWindow *editor, const QString &name)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name] {
        auto *dialog = qobject_cast<AnimationImportDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        for (AnimationBlockItem *tile : dialog->tilesOfTab(0))
            if (tile->text() == name)
                QTest::mouseClick(tile, Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnImportSelected")),
                          Qt::LeftButton);
    });
    poll->start();
    AnimationBlockItem *import = nullptr;
    for (AnimationBlockItem *tile : editor->sourcePanelTiles())
        if (tile->objectName() == QLatin1String("importSourcesCard"))
            import = tile;
    QVERIFY(import);
    QTest::mouseClick(import, Qt::LeftButton);
}

} // namespace

class TestPlaylistOnePicture : public QObject
{
    Q_OBJECT

private slots:
    void aPresetChangedAfterTheSaveIsPlayedAlikeEverywhere()
    {
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *answers = scripted.get();
        ilo::ScopedDialogSeam seam(std::move(scripted));
        DmxListener listener;
        QVERIFY(listener.bound);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        core.artnetEnabled = true;
        core.setManualDeviceIps({kDevice.toString()});
        patchOneGroup(window);
        if (QTest::currentTestFailed())
            return;
        QByteArray heard;

        // "Evening Glow": the group's first scene's white wash kept with "Add to List" and
        // saved to its file.
        showWhiteWash(window);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY2(listener.hears(wash(Qt::white), &heard), heard.toHex(' ').constData());
        const QString presetPath = dir.filePath(QStringLiteral("Evening Glow.hnm"));
        QUuid glow;
        keepEveningGlow(window, *answers, presetPath, glow);
        if (QTest::currentTestFailed())
            return;

        // A playlist of that preset on the group, saved, then closed.
        PlaylistWindow *editor = openPlaylistEditor(window);
        QVERIFY(editor);
        QVERIFY(!editor->placePresetOnTimeline(glow, 0.0, 0).isNull());
        const QString playlistPath = dir.filePath(QStringLiteral("Evening.hpn"));
        QVERIFY(editor->saveHpnPlaylist(playlistPath));
        QCOMPARE(playlistBlockColour(playlistPath), QColor(Qt::white));
        auto *displayed = editor->findChild<QComboBox *>(QStringLiteral("cbox_Groups"));
        displayed->setCurrentText(core.groups[0].name);
        auto *loop = editor->findChild<QPushButton *>(QStringLiteral("btn_Loop"));
        if (!loop->isChecked())
            QTest::mouseClick(loop, Qt::LeftButton);
        auto *play = editor->findChild<QPushButton *>(QStringLiteral("btn_StartStop"));
        QTest::mouseClick(play, Qt::LeftButton);
        listener.drain();
        QVERIFY2(listener.hears(wash(Qt::white), &heard), heard.toHex(' ').constData());
        QTest::mouseClick(play, Qt::LeftButton);
        editor->close();
        QTRY_VERIFY(!core.playlistEditorVisible.load());

        // The first schedule plays the playlist file at any time: the white wash.
        core.schedulings[0].active = true;
        core.schedulings[0].schedule.playForever = true;
        core.schedulings[0].playlistFilePath = playlistPath;
        clickPlayFromScheduling(window);
        QVERIFY(core.playFromScheduling.load());
        listener.drain();
        QVERIFY2(listener.hears(wash(Qt::white), &heard), heard.toHex(' ').constData());

        // During the show the preset turns orange on its live side and is saved into its file.
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        editLeftColour(window, glow, kOrange);
        if (QTest::currentTestFailed())
            return;
        answers->messageAnswers.enqueue(ilo::DialogSeam::Yes); // overwrite the file
        QTest::mouseClick(button(window, "btn_SaveAnimationLeft"), Qt::LeftButton);
        QCOMPARE(presetFileColour(presetPath), kOrange);
        // The playlist file keeps what it was saved with.
        QCOMPARE(playlistBlockColour(playlistPath), QColor(Qt::white));

        // The scheduled show plays the preset as it is now, and goes on playing it.
        listener.drain();
        QVERIFY2(listener.hears(wash(kOrange), &heard), heard.toHex(' ').constData());
        listener.drain();
        QCOMPARE(listener.nextPictures(10), QSet<QByteArray>{wash(kOrange)});
        const QByteArray scheduled = wash(kOrange);

        // The editor's preview of the same playlist file, opened again.
        editor = openPlaylistEditor(window);
        QVERIFY(editor);
        QVERIFY(editor->loadHpnPlaylist(playlistPath));
        displayed->setCurrentText(core.groups[0].name);
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        listener.drain();
        QVERIFY2(listener.hears(scheduled, &heard),
                 qPrintable(QStringLiteral("the preview sends %1").arg(heard.toHex(' '))));
        QTest::mouseClick(play, Qt::LeftButton);

        // Its export: every recorded picture is the scheduled one.
        PlaylistRender::RenderRequest request;
        request.directory = dir.path();
        request.baseName = QStringLiteral("evening");
        request.lengthMode = 3; // frames
        request.value = 5;
        editor->onRenderRequested(request);
        PlaylistRenderProgressWindow *progress = editor->renderProgress();
        QVERIFY(progress);
        QTRY_COMPARE_WITH_TIMEOUT(progress->state(),
                                  int(PlaylistRenderProgressWindow::ResultShown), 60000);
        QVERIFY2(progress->findChild<QLabel *>("label_Title")->text()
                     == QStringLiteral("Render completed"),
                 qPrintable(progress->findChild<QLabel *>("label_Details")->text()));
        const QList<QByteArray> recorded =
            recordedPictures(dir.filePath(QStringLiteral("evening.hpx")));
        QVERIFY(!recorded.isEmpty());
        for (const QByteArray &picture : recorded)
            QVERIFY2(picture == scheduled,
                     qPrintable(QStringLiteral("the export recorded %1").arg(picture.toHex(' '))));
        QTest::mouseClick(progress->findChild<QPushButton *>("btn_Close"), Qt::LeftButton);
        editor->close();
        clickPlayFromScheduling(window);
        QVERIFY(!core.playFromScheduling.load());
    }
    // The editor's thumbnails of the preset, on its source tile and on its block, follow the
    // preset when it changes on its live scene side, as the preview and the outputs do.
    void thumbnailsFollowTheChangedPreset()
    {
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *answers = scripted.get();
        ilo::ScopedDialogSeam seam(std::move(scripted));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        patchOneGroup(window);
        if (QTest::currentTestFailed())
            return;

        // "Evening Glow": the first scene's white wash kept with "Add to List", saved to its file.
        showWhiteWash(window);
        if (QTest::currentTestFailed())
            return;
        const QString presetPath = dir.filePath(QStringLiteral("Evening Glow.hnm"));
        QUuid glow;
        keepEveningGlow(window, *answers, presetPath, glow);
        if (QTest::currentTestFailed())
            return;

        // In the editor: the preset imported as a source and placed on the timeline.
        PlaylistWindow *editor = openPlaylistEditor(window);
        QVERIFY(editor);
        importSource(editor, QStringLiteral("Evening Glow"));
        if (QTest::currentTestFailed())
            return;
        AnimationBlockItem *tile = editor->sourceTile(glow);
        QVERIFY(tile);
        const QColor white = thumbnailMiddle(core, glow);
        QTRY_VERIFY2_WITH_TIMEOUT(near(middleOf(tile->getIcon()), white),
                                  qPrintable(middleOf(tile->getIcon()).name()), 30000);
        const QUuid blockId = editor->placePresetOnTimeline(glow, 0.0, 0);
        QVERIFY(!blockId.isNull());
        TimelineBlockItem *block = editor->itemForBlock(blockId);
        QVERIFY(block);
        QVERIFY2(near(middleOf(block->icon()), white), qPrintable(middleOf(block->icon()).name()));

        // The preset turns orange on its live side and is saved into its file, the editor open.
        editLeftColour(window, glow, kOrange);
        if (QTest::currentTestFailed())
            return;
        answers->messageAnswers.enqueue(ilo::DialogSeam::Yes); // overwrite the file
        QTest::mouseClick(button(window, "btn_SaveAnimationLeft"), Qt::LeftButton);
        QCOMPARE(presetFileColour(presetPath), kOrange);
        QVERIFY(editor->isVisible());
        const QColor orange = thumbnailMiddle(core, glow);
        QVERIFY2(!near(orange, white), qPrintable(orange.name()));
        QTRY_VERIFY2_WITH_TIMEOUT(near(middleOf(tile->getIcon()), orange),
                                  qPrintable(middleOf(tile->getIcon()).name()), 30000);
        QTRY_VERIFY2_WITH_TIMEOUT(near(middleOf(block->icon()), orange),
                                  qPrintable(middleOf(block->icon()).name()), 30000);
        editor->close();
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestPlaylistOnePicture test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_playlistonepicture.moc"
