// Rendering a playlist as a user does, under Xvfb: a playlist of a two-group patch is opened in
// the editor with its preview detached and the scheduling windows open, Ctrl+R opens the render
// dialog, a short recording is started and read back from disk, the editor returns with its
// preview and scheduling windows; Ctrl+Shift+R
// renders the same playlist as an MP4 that ffprobe checks. Also the render commands that are
// refused before any dialog appears, and a recording that the disk cuts short, whose result
// names the file and the system's reason.

#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewsceneitem.h"
#include "playlisteditor/render/playlistrenderdialog.h"
#include "playlisteditor/render/playlistrenderprogresswindow.h"

#include "../simulation/videoprobe.h"
#include "filesizelimit.h"

#include "core/model/recording.h"
#include "core/params/presets_media.h"
#include "live/groupsceneitem.h"
#include "platform/scripteddialogseam.h"
#include "playlist/render/playlistrenderer.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingsettingswindow.h"

#include "../common/stagingnames.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

using ilo::DialogSeam;

namespace {

// One record of a single-file recording: its universe field, data length and time value.
struct Record {
    int universe = -1;
    int length = 0;
    quint16 stamp = 0;
};

// Every ArtDmx record of the file in order; empty when any record is cut or not ArtDmx.
QList<Record> readRecords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QList<Record> records;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 20 || !bytes.mid(at, 8).startsWith(QByteArray("Art-Net\0", 8)))
            return {};
        Record r;
        r.universe = quint8(bytes[at + 14]) | (quint8(bytes[at + 15]) << 8);
        r.length = (quint8(bytes[at + 16]) << 8) | quint8(bytes[at + 17]);
        const qsizetype end = at + 18 + r.length;
        if (end + 2 > bytes.size())
            return {};
        r.stamp = quint16(quint8(bytes[end]) | (quint8(bytes[end + 1]) << 8));
        records.append(r);
        at = end + 2;
    }
    return records;
}

struct Editor {
    ilo::ScriptedDialogSeam *seam = new ilo::ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    QTemporaryDir dir;
    Core core;
    std::unique_ptr<PlaylistWindow> window;
    QUuid imageId;

    Editor()
    {
        const QList<QPolygonF> leds{QPolygonF(QRectF(0, 0, 10, 10)),
                                    QPolygonF(QRectF(90, 50, 10, 10))};
        const QStringList names{QStringLiteral("Stage"), QStringLiteral("Bar")};
        for (int i = 0; i < names.size(); ++i) {
            Core::Group group;
            group.name = names.at(i);
            group.previewItem = new GroupSceneItem(leds, QSize(100, 60));
            auto corvane = std::make_unique<Core::Corvane>();
            corvane->name = QStringLiteral("C%1").arg(i + 1);
            corvane->targetIP = {10, 0, 0, 5};
            corvane->universe = quint16(i);
            auto fixture = std::make_unique<Core::Fixture>();
            for (quint16 address : {quint16(0), quint16(3)}) {
                ilo::LED led;
                led.channels = {1, 2, 3, 0, 0, 0};
                led.address = address;
                fixture->leds.push_back(led);
            }
            corvane->fixtures.push_back(std::move(fixture));
            group.corvanes.push_back(std::move(corvane));
            core.groups.append(group);
        }
        core.targetFPS = 33;
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString picture = dir.filePath(QStringLiteral("red.png"));
        red.save(picture);
        auto image = std::make_unique<ilo::ImagePreset>();
        image->name = QStringLiteral("red");
        image->filePath = picture;
        image->params.imagePath = picture;
        imageId = image->id;
        core.presetLibrary[imageId] = std::move(image);

        window = std::make_unique<PlaylistWindow>(&core);
        window->updateUIGroupCombobox();
        window->resize(1126, 798);
        window->Show();
    }

    ~Editor()
    {
        window.reset();
        for (Core::Group &group : core.groups)
            delete group.previewItem;
    }

    QAction *renderAction(int index) const
    {
        auto *menu = window->menuBar()->findChild<QMenu *>(QStringLiteral("menuPlaylistRender"));
        return menu ? menu->actions().value(index) : nullptr;
    }

    // Presses a key combination in the editor, as on the keyboard.
    bool press(Qt::KeyboardModifiers modifiers)
    {
        // The editor's own window must be the active one (not its detached preview). Without
        // a window manager the X server may keep the focus where it was: then Qt is told, as
        // a click into the window would tell it.
        window->activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); },
                             1000))
            QApplication::setActiveWindow(window.get());
        if (QApplication::activeWindow() != window.get())
            return false;
        QTest::keyClick(window.get(), Qt::Key_R, modifiers);
        return true;
    }

    template <typename T>
    T *dialogChild(const char *name) const
    {
        return window->renderSetupDialog()->findChild<T *>(QLatin1String(name));
    }

    // Waits for the outcome of the running render and returns the progress window's title.
    QString waitForResult() const
    {
        PlaylistRenderProgressWindow *progress = window->renderProgress();
        if (!progress)
            return QString();
        if (!QTest::qWaitFor([progress] { return progress->state() == 2; }, 120000))
            return QStringLiteral("no result in time");
        return progress->findChild<QLabel *>("label_Title")->text();
    }
};

} // namespace

class TestPlaylistRenderWalk : public QObject
{
    Q_OBJECT

private slots:
    void recordingAndVideoFromTheMenu();
    void commandsRefusedBeforeTheDialog();
    void renderLocationStartsInTheProjectFolder();
    void recordingCutShortByTheDiskSaysWhy();
    void aStoppedRenderSaysWhatIsOnTheDisk_data();
    void aStoppedRenderSaysWhatIsOnTheDisk();
};

void TestPlaylistRenderWalk::recordingAndVideoFromTheMenu()
{
    Editor e;
    PlaylistWindow *w = e.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY(w->monitorItem()->rect().width() > 10);

    // A one-second playlist on Stage, saved and opened again as "night.final.hpn".
    const QUuid block = w->placePresetOnTimeline(e.imageId, 0.0, 0);
    w->updateBlockInModel(block, 0.0, 1.0, 0, 0.0);
    const QString playlist = e.dir.filePath(QStringLiteral("night.final.hpn"));
    e.seam->fileAnswers.enqueue({playlist});
    QTest::mouseClick(w->findChild<QPushButton *>("btn_SaveAs"), Qt::LeftButton);
    QVERIFY(QFile::exists(playlist));
    e.seam->messageAnswers.enqueue(DialogSeam::No);
    QTest::mouseClick(w->findChild<QPushButton *>("btn_New"), Qt::LeftButton);
    e.seam->messageAnswers.clear();
    QVERIFY(w->settings().blocks.isEmpty());
    e.seam->fileAnswers.enqueue({playlist});
    QTest::mouseClick(w->findChild<QPushButton *>("btn_Open"), Qt::LeftButton);
    QCOMPARE(w->settings().blocks.size(), 1);

    // The preview in its own window: it goes away during the render and comes back after.
    QTest::mouseClick(w->findChild<QPushButton *>("btn_expandScene"), Qt::LeftButton);
    QVERIFY(w->detachedPreview() && w->detachedPreview()->isVisible());
    // The schedules overview and one schedule's time settings are open as well.
    SchedulingInfoWindow overview(&e.core);
    overview.show();
    overview.settingsWindow()->openForScheduling(0);
    const QPointer<SchedulingSettingsWindow> times = overview.settingsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&overview) && QTest::qWaitForWindowExposed(times));

    // Ctrl+R: the dialog proposes the playlist's name; five frames into the temporary folder.
    QVERIFY(e.press(Qt::ControlModifier));
    PlaylistRenderDialog *dialog = w->renderSetupDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(e.dialogChild<QLineEdit>("lineEdit_FileName")->text(), QStringLiteral("night.final"));
    QCOMPARE(e.dialogChild<QComboBox>("cbox_Format")->currentIndex(), 0);
    const QString out = e.dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    e.seam->fileAnswers.enqueue({out});
    QTest::mouseClick(e.dialogChild<QToolButton>("btn_Browse"), Qt::LeftButton);
    auto *length = e.dialogChild<QComboBox>("cbox_LengthMode");
    length->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(length, Qt::Key_Down);
    QCOMPARE(length->currentText(), QStringLiteral("Frame Count"));
    auto *value = e.dialogChild<QSpinBox>("spin_LengthValue");
    value->setFocus();
    QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(value, QStringLiteral("5"));
    QCOMPARE(e.dialogChild<QLabel>("label_Target")->text(),
             QStringLiteral("Target: 5 frames  (timeline 00:00:01.000)"));
    QTest::mouseClick(e.dialogChild<QPushButton>("btn_StartRender"), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    QVERIFY(w->activeRenderer());
    QVERIFY(!w->isVisible());
    QVERIFY(!w->detachedPreview()->isVisible());
    QVERIFY(!overview.isVisible() && !times->isVisible());
    QVERIFY(!e.renderAction(0)->isEnabled() && !e.renderAction(1)->isEnabled());
    QVERIFY(w->renderProgress()->isVisible());
    QCOMPARE(e.waitForResult(), QStringLiteral("Render completed"));
    auto *details = w->renderProgress()->findChild<QLabel *>("label_Details");
    QVERIFY(details->isVisible() && !details->text().isEmpty());

    // The recording on disk: five frames of the two universes, 2 LEDs x RGB each, stamped as
    // a 33 fps recording.
    const QString hpx = QDir(out).filePath(QStringLiteral("night.final.hpx"));
    QCOMPARE(testutil::stagingEntriesIn(out), QStringList());
    const QList<Record> records = readRecords(hpx);
    QCOMPARE(records.size(), 10);
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(records.at(i).universe, i % 2);
        QCOMPARE(records.at(i).length, 6);
        QCOMPARE(records.at(i).stamp, ilo::recordTimeValue(i / 2, 33));
    }

    // Closing the result brings the editor back with its preview window.
    QTest::mouseClick(w->renderProgress()->findChild<QPushButton *>("btn_Close"), Qt::LeftButton);
    QVERIFY(!w->activeRenderer());
    QVERIFY(!w->renderProgress());
    QVERIFY(w->isVisible());
    QVERIFY(w->detachedPreview()->isVisible());
    QVERIFY(overview.isVisible() && times->isVisible());
    QVERIFY(!dialog->isVisible());
    QVERIFY(e.renderAction(0)->isEnabled() && e.renderAction(1)->isEnabled());

    // Ctrl+Shift+R: the same dialog, now for a video of both groups, five frames again.
    QVERIFY(e.press(Qt::ControlModifier | Qt::ShiftModifier));
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(w->renderSetupDialog(), dialog);
    QCOMPARE(e.dialogChild<QComboBox>("cbox_Format")->currentIndex(), 1);
    QCOMPARE(e.dialogChild<QComboBox>("cbox_VideoContent")->currentText(),
             QStringLiteral("All Groups (Monitor)"));
    QCOMPARE(e.dialogChild<QSpinBox>("spin_LengthValue")->value(), 5);
    QTest::mouseClick(e.dialogChild<QPushButton>("btn_StartRender"), Qt::LeftButton);
    QVERIFY(w->activeRenderer());
    QCOMPARE(e.waitForResult(), QStringLiteral("Render completed"));
    const QString mp4 = QDir(out).filePath(QStringLiteral("night.final.mp4"));
    QCOMPARE(videoprobe::videoCodec(mp4), QStringLiteral("h264"));
    const QSize size = videoprobe::videoSize(mp4);
    QCOMPARE(size, QSize(1280, 720));
    QVERIFY(size.width() % 2 == 0 && size.height() % 2 == 0);
    QCOMPARE(videoprobe::frameCount(mp4), 5);
    QCOMPARE(videoprobe::streamTypes(mp4), QStringList{QStringLiteral("video")});
    w->renderProgress()->close();
    QVERIFY(w->isVisible());
    QVERIFY(!w->activeRenderer());
}

void TestPlaylistRenderWalk::commandsRefusedBeforeTheDialog()
{
    Editor e;
    PlaylistWindow *w = e.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // Nothing on the timeline: a warning and no dialog.
    QVERIFY(e.press(Qt::ControlModifier));
    QCOMPARE(e.seam->messages().size(), 1);
    QCOMPARE(e.seam->messages().first().title, QStringLiteral("Render"));
    QCOMPARE(e.seam->messages().first().text,
             QStringLiteral("The timeline is empty. Add at least one animation before rendering."));
    QVERIFY(!w->renderSetupDialog());

    // While a render runs the command only says so.
    const QUuid block = w->placePresetOnTimeline(e.imageId, 0.0, 0);
    w->updateBlockInModel(block, 0.0, 1.0, 0, 0.0);
    PlaylistRender::RenderRequest request;
    request.directory = e.dir.path();
    request.baseName = QStringLiteral("long");
    request.lengthMode = 3;
    request.value = 100000;
    w->onRenderRequested(request);
    QVERIFY(w->activeRenderer());
    w->openRenderDialog(1);
    QCOMPARE(e.seam->messages().size(), 2);
    QCOMPARE(e.seam->messages().last().text, QStringLiteral("A render is already running."));
    QCOMPARE(e.seam->messages().last().icon, DialogSeam::Icon::Information);
    QVERIFY(!w->renderSetupDialog());
    QTest::mouseClick(w->renderProgress()->findChild<QPushButton *>("btn_CancelRender"),
                      Qt::LeftButton);
    QCOMPARE(e.waitForResult(), QStringLiteral("Render cancelled"));
    w->renderProgress()->close();
    QVERIFY(w->isVisible());

    // A job the editor refuses brings the dialog back after the message.
    e.core.groups[1].corvanes[0]->subNet = 16;
    QVERIFY(e.press(Qt::ControlModifier));
    PlaylistRenderDialog *dialog = w->renderSetupDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    e.seam->fileAnswers.enqueue({e.dir.path()});
    QTest::mouseClick(e.dialogChild<QToolButton>("btn_Browse"), Qt::LeftButton);
    QTest::mouseClick(e.dialogChild<QPushButton>("btn_StartRender"), Qt::LeftButton);
    QVERIFY(!w->activeRenderer());
    QCOMPARE(e.seam->messages().size(), 3);
    QCOMPARE(e.seam->messages().last().title, QStringLiteral("Render"));
    QVERIFY2(e.seam->messages().last().text.contains(QStringLiteral("\"C2\"")),
             qPrintable(e.seam->messages().last().text));
    QVERIFY(dialog->isVisible());
    QVERIFY(w->isVisible());
}

// A render writes beside its file and replaces it only at its end: one cancelled earlier, or
// one that fails before its end, leaves the file already there as it was, and says so.
void TestPlaylistRenderWalk::aStoppedRenderSaysWhatIsOnTheDisk_data()
{
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("status");
    QTest::newRow("cancelled, nothing there")
        << false << false << "The render was cancelled. No output file was kept.";
    QTest::newRow("cancelled over an earlier file")
        << true << false
        << "The render was cancelled. Nothing was written: the files already there are as they were.";
    QTest::newRow("failed over an earlier file")
        << true << true
        << "The render could not be completed. Nothing was written: the files already there are "
           "as they were.";
}

void TestPlaylistRenderWalk::aStoppedRenderSaysWhatIsOnTheDisk()
{
    QFETCH(bool, earlierFile);
    QFETCH(bool, fails);
    QFETCH(QString, status);
    Editor e;
    PlaylistWindow *w = e.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QUuid block = w->placePresetOnTimeline(e.imageId, 0.0, 0);
    w->updateBlockInModel(block, 0.0, 1.0, 0, 0.0);
    const QString target = e.dir.filePath(QStringLiteral("show.hpx"));
    const QByteArray earlier("an earlier render of the show");
    if (earlierFile) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    PlaylistRender::RenderRequest request;
    request.directory = e.dir.path();
    request.baseName = QStringLiteral("show");
    request.lengthMode = 3;
    request.value = fails ? 2000 : 100000;
    // Failing: the disk takes the first 40 000 bytes of the file and cuts the next write short.
    std::optional<testutil::FileSizeLimit> limit;
    if (fails) {
        limit.emplace(40000);
        QVERIFY(limit->active());
    }
    w->onRenderRequested(request);
    QVERIFY(w->activeRenderer());
    PlaylistRenderProgressWindow *progress = w->renderProgress();
    QVERIFY(progress);
    if (fails) {
        QCOMPARE(e.waitForResult(), QStringLiteral("Render failed"));
        limit.reset();
    } else {
        QTest::mouseClick(progress->findChild<QPushButton *>("btn_CancelRender"), Qt::LeftButton);
        QCOMPARE(e.waitForResult(), QStringLiteral("Render cancelled"));
    }
    QCOMPARE(progress->findChild<QLabel *>("label_Status")->text(), status);
    if (earlierFile) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    } else {
        QVERIFY(!QFileInfo::exists(target));
    }
    progress->close();
}

QTEST_MAIN(TestPlaylistRenderWalk)
// A render of an open project proposes the project's folder, not the Documents folder, until
// the user picks another folder.
void TestPlaylistRenderWalk::renderLocationStartsInTheProjectFolder()
{
    Editor e;
    PlaylistWindow *w = e.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QString project = e.dir.filePath(QStringLiteral("Show"));
    QVERIFY(QDir().mkpath(project));
    w->setProjectDirectoryPointer(&project);
    const QUuid block = w->placePresetOnTimeline(e.imageId, 0.0, 0);
    w->updateBlockInModel(block, 0.0, 1.0, 0, 0.0);

    w->openRenderDialog(1);
    QVERIFY(w->renderSetupDialog());
    auto *location = w->renderSetupDialog()->findChild<QLineEdit *>("lineEdit_Location");
    QCOMPARE(location->text(), project);

    // A folder the user chose stays chosen for the next render.
    const QString chosen = e.dir.filePath(QStringLiteral("Exports"));
    QVERIFY(QDir().mkpath(chosen));
    e.seam->fileAnswers.enqueue({chosen});
    QTest::mouseClick(w->renderSetupDialog()->findChild<QToolButton *>("btn_Browse"),
                      Qt::LeftButton);
    QCOMPARE(location->text(), chosen);
    w->renderSetupDialog()->hide();
    w->openRenderDialog(0);
    QCOMPARE(location->text(), chosen);
}

void TestPlaylistRenderWalk::recordingCutShortByTheDiskSaysWhy()
{
    Editor e;
    PlaylistWindow *w = e.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY(w->monitorItem()->rect().width() > 10);
    const QUuid block = w->placePresetOnTimeline(e.imageId, 0.0, 0);
    w->updateBlockInModel(block, 0.0, 1.0, 0, 0.0);

    // Ctrl+R: 2000 frames of two universes (about 100 KB) into a folder of its own.
    QVERIFY(e.press(Qt::ControlModifier));
    QTRY_VERIFY(w->renderSetupDialog() && w->renderSetupDialog()->isVisible());
    const QString out = e.dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    e.seam->fileAnswers.enqueue({out});
    QTest::mouseClick(e.dialogChild<QToolButton>("btn_Browse"), Qt::LeftButton);
    auto *length = e.dialogChild<QComboBox>("cbox_LengthMode");
    length->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(length, Qt::Key_Down);
    auto *value = e.dialogChild<QSpinBox>("spin_LengthValue");
    value->setFocus();
    QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(value, QStringLiteral("2000"));
    QCOMPARE(value->value(), 2000);

    // The disk takes the first 40 000 bytes of the file and cuts the next write short.
    QString title;
    {
        testutil::FileSizeLimit limit(40000);
        QVERIFY(limit.active());
        QTest::mouseClick(e.dialogChild<QPushButton>("btn_StartRender"), Qt::LeftButton);
        QVERIFY(w->activeRenderer());
        title = e.waitForResult();
    }
    QCOMPARE(title, QStringLiteral("Render failed"));
    const QString details =
        w->renderProgress()->findChild<QLabel *>("label_Details")->text();
    // The file named is the render's part file beside the final one.
    const QRegularExpression part(QRegularExpression::escape(
                                      QDir(out).filePath(QStringLiteral("playlist_render.hpx.halvora-")))
                                  + QStringLiteral("[0-9a-f]{8}-[0-9a-z]{6}\\.part"));
    QVERIFY2(part.match(details).hasMatch(), qPrintable(details));
    QVERIFY2(details.contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(details));
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QTest::mouseClick(w->renderProgress()->findChild<QPushButton *>("btn_Close"), Qt::LeftButton);
    QVERIFY(w->isVisible());
    QVERIFY(!w->activeRenderer());
}

#include "test_gui_playlistrenderwalk.moc"
