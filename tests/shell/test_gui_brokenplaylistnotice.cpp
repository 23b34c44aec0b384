// The status line's notice of a scheduled playlist whose block shows nothing keeps the block's
// name in sight whatever comes after it into the status bar: a passing message (the project
// saved), the notice of a missing video, both, at the main window's default width and on a
// narrow screen. The name leads the line; the rest is in its tool tip.

#include "shell/mainwindow.h"

#include "core/core.h"
#include "core/params/presets_media.h"
#include "engine/render/framerendererthread.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/appoptions.h"
#include "shell/missingvideonotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives a real main window through a whole failure: a one-picture playlist is built in the editor
// and saved, its picture is deleted, and the first scheduling slot plays it. Each data row picks a
// window width and which rival notices appear once the playlist's own notice is up. The verdict is
// a measurement: the pixels from the start of the text to the end of the block's name must fit the
// label's inner width. The order matters, since the picture must exist while the playlist is made
// and be gone before play is clicked.
void clickPlayFromScheduling(MainWindow &window)
{
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCheckBox *play = window.schedulingWindow()->getPlayFromSchedulingCheckBox();
    QTRY_VERIFY(play->isVisible());
    // A checkbox reacts only over its indicator and text, so the click lands near the left edge;
    // the centre of a stretched box could miss.
    QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
}

// How much of the label's text its width shows, from the start.
int shownWidth(const QLabel *label)
{
    // The margin applies on both sides, so a contents width of 400 with a margin of 2 leaves 396
    // px.
    return label->contentsRect().width() - 2 * label->margin();
}

} // namespace

class TestBrokenPlaylistNotice : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, so settings stored by one row's window cannot shape the next
    // one.
    void init()
    {
        QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<ilo::ScriptedDialogSeam>());
    }
    // The row's window is a local of the test function and is already destroyed here, so the
    // scripted dialogs outlast it.
    void cleanup() { m_scope.reset(); }

    void theBlocksNameStaysInSight_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("passingMessage");
        QTest::addColumn<bool>("missingVideo");
        // Two widths times four combinations give eight rows; the width in each tag keeps the tags
        // distinct.
        for (const int width : {1280, 1024}) {
            QTest::addRow("%d px, alone", width) << width << false << false;
            QTest::addRow("%d px, then a passing message", width) << width << true << false;
            QTest::addRow("%d px, then a missing video", width) << width << false << true;
            QTest::addRow("%d px, then both", width) << width << true << true;
        }
    }

    void theBlocksNameStaysInSight()
    {
        QFETCH(int, width);
        QFETCH(bool, passingMessage);
        QFETCH(bool, missingVideo);
        // Declared before the window, so it is destroyed after it and the project folder exists
        // for the window's whole life.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Winter Stage Festival Show"));
        MainWindow window;
        window.resize(width, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.createNewProject(QStringLiteral("Winter Stage Festival Show"), folder));
        Core &core = window.core();

        // A playlist of one picture, saved; then the picture goes.
        const QString picture = QDir(folder).filePath(QStringLiteral("Aurora Borealis Opening.png"));
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture));
        auto preset = std::make_unique<ilo::ImagePreset>();
        preset->id = QUuid::createUuid();
        preset->name = QStringLiteral("Aurora Borealis Opening");
        preset->filePath = picture;
        preset->params.imagePath = picture;
        // Copied now because the move below leaves the pointer null.
        const QUuid id = preset->id;
        {
            // The preset library is changed only once the render thread has reached its safe
            // point; the braces end the pause straight after the insertion.
            const RendererPauseGuard pause(window.renderThread());
            QVERIFY(pause.reachedSafePoint());
            core.presetLibrary[id] = std::move(preset);
        }
        PlaylistWindow *editor = window.playlistWindow();
        editor->Show();
        editor->resetTimelineToEmpty();
        QVERIFY(!editor->placePresetOnTimeline(id, 0.0, 0).isNull());
        const QString playlist = QDir(folder).filePath(QStringLiteral("Night Programme.hpn"));
        QVERIFY(editor->saveHpnPlaylist(playlist));
        editor->close();
        QVERIFY(QFile::remove(picture));

        core.schedulings[0].active = true;
        core.schedulings[0].schedule.playForever = true;
        core.schedulings[0].playlistFilePath = playlist;
        clickPlayFromScheduling(window);
        QLabel *notice = window.scheduledPlaylistNotice();
        QTRY_VERIFY(notice->isVisible());
        const QString label = core.presetLibrary.at(id)->name;
        QVERIFY2(notice->text().contains(label), qPrintable(notice->text()));

        if (missingVideo) {
            auto *videos = window.findChild<MissingVideoNotice *>(QStringLiteral("missingVideoNotice"));
            QVERIFY(videos);
            videos->videoMissing(QDir(folder).filePath(
                QStringLiteral("Northern Lights Over The Fjord, Long Exposure, Final Cut.mp4")));
            QTRY_VERIFY(videos->isVisible());
        }
        // Twenty seconds outlasts the short wait below, so the message still occupies the bar when
        // the label is measured.
        if (passingMessage)
            window.statusBar()->showMessage(
                QStringLiteral("Project saved: ") + QDir::toNativeSeparators(folder)
                    + QStringLiteral("/Winter Stage Festival Show.hproj"),
                20000);
        // Pending layout and resize events must run first, or the label's old width would be
        // measured.
        QCoreApplication::processEvents();
        QTest::qWait(50);

        // Everything up to the end of the block's name fits the room the line has.
        const QString text = notice->text();
        // The text is read afresh because the notices above may have changed it. A 23-character
        // name starting at index 1 ends at 24, and left(24) includes its last letter.
        const int end = int(text.indexOf(label) + label.size());
        // Measured from the first character, so any words ahead of the name use up room too.
        const int needed = notice->fontMetrics().horizontalAdvance(text.left(end));
        QVERIFY2(needed <= shownWidth(notice),
                 qPrintable(QStringLiteral("the line shows %1 px of \"%2\", the name ends at %3 px")
                                .arg(shownWidth(notice))
                                .arg(text)
                                .arg(needed)));
        QVERIFY(notice->toolTip().contains(QDir::toNativeSeparators(picture)));
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

QTEST_MAIN(TestBrokenPlaylistNotice)
#include "test_gui_brokenplaylistnotice.moc"
