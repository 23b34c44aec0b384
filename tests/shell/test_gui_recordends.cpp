// How a live recording that cannot do what it was asked for tells the operator, walked through the
// main window and the record window: a recording that no frame reaches (the output held by the
// patch editor) says so at Stop, Art-Net output that is off records frames that reach no
// device (the record window says so while it records), and a recording of whole shifting cycles
// cut short by Create Patch or New says why and how many whole cycles it holds.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artnet/artnetrecordwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "librarytiles.h"
#include "live/autoshiftdialog.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/patchwindow.h"
#include "artnet/artnetadaptorwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"

#include "../common/namedchild.h"
#include "../engine/renderpatch.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using testutil::namedChild;

namespace {

// A row of RGB LEDs on universe 0 of a node at 127.0.45.2.
void addRow(ilo::Group &group, int leds)
{
    group.corvanes.push_back(renderpatch::corvane({127, 0, 45, 2}, 0, 0, 0, renderpatch::rgbRow(leds)));
}

// Clicks the loop button; once the dialog shows, `fill` edits it and OK is clicked.
void runLoopDialog(MainWindow &window, const std::function<void(AutoShiftDialog &)> &fill)
{
    bool answered = false;
    auto *poll = new QTimer(&window);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [&answered, poll, fill] {
        auto *dialog = qobject_cast<AutoShiftDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        fill(*dialog);
        answered = true;
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    poll->start();
    QTest::mouseClick(window.form()->btn_Loop, Qt::LeftButton);
    QVERIFY(answered);
    poll->deleteLater();
}

} // namespace

class TestGuiRecordEnds : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        QVERIFY(m_shows.isValid());
    }
    void cleanup() { m_scope.reset(); }

    // A recording no frame reaches (a new project's group without a Corvane, its scene playing,
    // and the output held while the patch editor is open): at Stop the window says that nothing
    // was recorded instead of leaving "Frames: 0" unexplained.
    void aRecordingThatGetsNoFrameSaysSo()
    {
        MainWindow window;
        QVERIFY(shown(window));
        Core &core = window.core();
        setArtNetOutput(window, true);
        newProject(window, QStringLiteral("Empty"));
        QVERIFY(!core.groups.isEmpty());
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        QTRY_VERIFY(window.renderThread()->isRunning());
        window.form()->actionPatch_Editor->trigger(); // the output is held for the editor

        ArtNetRecordWindow *record = openRecordWindow(window, QStringLiteral("Empty"));
        auto *start = namedChild<QPushButton>(*record, "btn_Record");
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(start->isChecked());
        QTRY_VERIFY(window.renderThread()->isPaused());
        QTest::qWait(300);
        QTest::mouseClick(start, Qt::LeftButton); // Stop Recording
        QTRY_VERIFY_WITH_TIMEOUT(!record->isFinishingFiles(), 30000);
        QCOMPARE(core.recordedFrames.load(), qint64(0));
        QTRY_COMPARE(stops().size(), 1);
        QCOMPARE(stops().first().text,
                 QStringLiteral("Nothing was recorded: no frame of the output reached the "
                                "recording while it ran (the output is held while the patch "
                                "editor is open), so nothing was written."));
        QCOMPARE(namedChild<QLabel>(*record, "lbl_Frames")->text(), QStringLiteral("Frames: 0"));
        QVERIFY(!QFileInfo::exists(m_shows.filePath(QStringLiteral("Empty.hpx"))));
    }

    // Art-Net output off: the recording records (the file is for the controllers that play it
    // back) and the record window says, while it runs, that nothing reaches the devices.
    void aRecordingWithArtNetOffSaysItIsNotSent()
    {
        MainWindow window;
        QVERIFY(shown(window));
        Core &core = window.core();
        setArtNetOutput(window, false);
        QVERIFY(!core.artnetEnabled.load());
        newProject(window, QStringLiteral("Dark"));
        addRow(core.groups[0], 4);
        emit window.patchWindow()->CreatePatch({core.groups[0].name});

        ArtNetRecordWindow *record = openRecordWindow(window, QStringLiteral("Dark"));
        auto *notice = namedChild<QLabel>(*record, "lbl_Notice");
        QVERIFY(notice->isHidden());
        auto *start = namedChild<QPushButton>(*record, "btn_Record");
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(start->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(core.recordedFrames.load() >= 5, 60000);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 QStringLiteral("Art-Net output is off: the frames are recorded into the file but "
                                "not sent to the devices."));
        QTest::mouseClick(start, Qt::LeftButton); // Stop Recording
        QTRY_VERIFY_WITH_TIMEOUT(!record->isFinishingFiles(), 30000);
        QVERIFY(notice->isHidden());
        QVERIFY(QFileInfo(m_shows.filePath(QStringLiteral("Dark.hpx"))).size() > 0);
        QVERIFY(stops().isEmpty());
    }

    // A period recording of two whole shifting cycles, cut short by the patch editor's Create
    // Patch or by File > New: the recording ends, and the record window says why and how many
    // whole cycles it holds, with the frames the file keeps.
    void aCycleRecordingCutShortSaysWhyAndWhatItHolds_data()
    {
        QTest::addColumn<bool>("viaNew");
        QTest::addColumn<QString>("cause");
        QTest::newRow("Create Patch") << false << "Create Patch rebuilt the groups and their scenes";
        QTest::newRow("New") << true
                             << "another project took the place of the open one (New or Open "
                                "Project)";
    }
    void aCycleRecordingCutShortSaysWhyAndWhatItHolds()
    {
        QFETCH(bool, viaNew);
        QFETCH(QString, cause);
        MainWindow window;
        QVERIFY(shown(window));
        Core &core = window.core();
        setArtNetOutput(window, true);
        newProject(window, QStringLiteral("Cycle") + QString::number(viaNew));
        addRow(core.groups[0], 4);
        emit window.patchWindow()->CreatePatch({core.groups[0].name});
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QTest::mouseClick(window.sceneButtons()->buttonAt(1), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Rainbow")));
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        QTRY_VERIFY(window.renderThread()->isRunning());
        runLoopDialog(window, [](AutoShiftDialog &d) {
            d.enableBox()->setChecked(true);
            d.waitSpin()->setValue(1);
        });
        QVERIFY(core.autoShiftEnabled);

        ArtNetRecordWindow *record =
            openRecordWindow(window, QStringLiteral("Cycle") + QString::number(viaNew));
        namedChild<QComboBox>(*record, "cBox_LengthMode")->setCurrentIndex(2); // Period Count
        namedChild<QSpinBox>(*record, "sBox_Count")->setValue(2);
        auto *start = namedChild<QPushButton>(*record, "btn_Record");
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(start->isChecked());
        QVERIFY(core.periodCycleRecording.load());
        QTRY_VERIFY_WITH_TIMEOUT(core.recordedFrames.load() >= 5, 60000);

        if (viaNew)
            newProject(window, QStringLiteral("After"));
        else
            emit window.patchWindow()->CreatePatch({core.groups[0].name});
        QVERIFY(!core.autoShiftEnabled);
        QTRY_VERIFY_WITH_TIMEOUT(!start->isChecked(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!record->isFinishingFiles(), 30000);
        QTRY_COMPARE(stops().size(), 1);
        const qint64 frames = core.recordedFrames.load();
        QCOMPARE(stops().first().text,
                 QStringLiteral("The recording of 2 whole shifting cycle(s) was cut short: %1. It "
                                "holds 0 whole cycle(s). The %2 whole frames recorded before are "
                                "kept.")
                     .arg(cause)
                     .arg(frames));
        QVERIFY(!core.periodCycleRecording.load());
    }

private:
    static bool shown(MainWindow &window)
    {
        window.resize(1280, 736);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // The adapter window's "Enable Art-Net" box, as the operator ticks it.
    static void setArtNetOutput(MainWindow &window, bool on)
    {
        auto *enable = namedChild<QCheckBox>(*window.artNet()->adaptorWindow(), "cBox_ArtnetEnable");
        if (enable->isChecked() != on)
            enable->click();
    }

    void newProject(MainWindow &window, const QString &name)
    {
        // Discard answers the save question, which only a changed project asks.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({m_shows.path()});
        m_seam->textAnswers.enqueue(name);
        window.form()->actionNew->trigger();
        m_seam->messageAnswers.clear();
        QCOMPARE(window.projectName(), name);
    }

    // Record: the record window with the name typed and the folder chosen with "...".
    ArtNetRecordWindow *openRecordWindow(MainWindow &window, const QString &name)
    {
        QTest::mouseClick(window.recordButton(), Qt::LeftButton);
        ArtNetRecordWindow *record = window.artNet()->recordWindow();
        if (!QTest::qWaitForWindowExposed(record))
            return record;
        auto *field = namedChild<QLineEdit>(*record, "lEdit_FileName");
        field->selectAll();
        QTest::keyClicks(field, name);
        m_seam->fileAnswers.enqueue({m_shows.path()});
        QTest::mouseClick(namedChild<QToolButton>(*record, "tBtn_Location"), Qt::LeftButton);
        return record;
    }

    // The "Recording Stopped" messages so far.
    QList<ilo::DialogSeam::Message> stops() const
    {
        QList<ilo::DialogSeam::Message> told;
        for (const ilo::DialogSeam::Message &message : m_seam->messages()) {
            if (message.title == QStringLiteral("Recording Stopped"))
                told.append(message);
        }
        return told;
    }

    QTemporaryDir m_shows;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestGuiRecordEnds test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_recordends.moc"
