// What the node hears while the editors are in front. A node in a network namespace of its own
// records every ArtDmx datagram; one program, one patched group on the node's universe, walks
// through the states a user meets:
// - the patch editor open: live output holds still (no ArtDmx) until the editor closes, then the
//   same live picture comes back;
// - Open Patch with a file that is no patch: the message, no editor, live output goes on;
// - the playlist editor playing its preview: with all groups shown nothing reaches the node;
//   with a group shown its colours do, also when no live scene has an animation;
// - the playlist editor closed with a timeline that was never saved: it hides without a
//   question, keeps its timeline, and the live picture comes back;
// - the playlist editor opened again: the group shown before is still shown and drives the node.
// And File > Open over a changed project: the save question first; the project's adapter is
// bound as soon as the project is open. The walk runs twice: on the shared display without a
// window manager, and on a display of its own under openbox (tests/common/with-openbox.sh),
// where the editors are also minimised and restored and must come up active.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artdmxframe.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/artnetcomponents.h"

#include "../common/namedchild.h"
#include "nodenamespace.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QFile>
#include <QIODevice>

#include <functional>

using testutil::namedChild;

namespace {

int g_nodeSocket = -1;
constexpr int kLeds = 6;

// The node: ArtDmx of universe 0 as it arrives.
class Node
{
public:
    explicit Node(int descriptor)
    {
        bound = descriptor >= 0 && socket.setSocketDescriptor(descriptor, QUdpSocket::BoundState);
    }
    // Waits up to timeoutMs for an ArtDmx of universe 0 whose data meets condition.
    bool next(const std::function<bool(const QByteArray &)> &condition,
              int timeoutMs = testutil::kWireWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            while (socket.hasPendingDatagrams()) {
                const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data());
                if (!dmx || dmx->universe != 0)
                    continue;
                ++count;
                last = dmx->data;
                if (condition(dmx->data))
                    return true;
            }
            QTest::qWait(10);
        }
        return false;
    }
    // At least one more ArtDmx of universe 0: the output goes on.
    bool more()
    {
        return next([](const QByteArray &) { return true; });
    }
    // The ArtDmx datagrams that arrive within ms.
    int countFor(int ms)
    {
        const int before = count;
        next([](const QByteArray &) { return false; }, ms);
        return count - before;
    }
    // The data of universe 0 once the same data came three times in a row.
    QByteArray settled()
    {
        QTest::qWait(300);
        drain();
        QByteArray previous;
        int same = 0;
        const bool found = next([&](const QByteArray &data) {
            same = data == previous ? same + 1 : 0;
            previous = data;
            return same >= 2;
        });
        return found ? previous : QByteArray();
    }
    void drain()
    {
        while (socket.hasPendingDatagrams())
            socket.receiveDatagram();
    }
    QUdpSocket socket;
    bool bound = false;
    int count = 0;
    QByteArray last;
};

// kLeds RGB LEDs on universe 0 of the node.
void patchRow(MainWindow &window)
{
    ilo::Group &group = window.core().groups[0];
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->name = QStringLiteral("Row");
    corvane->targetIP = {10, 88, 0, 2};
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < kLeds; ++i) {
        ilo::LED led;
        led.position = {quint16(i), 0, 0};
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.address = quint16(3 * i);
        fixture->leds.push_back(led);
    }
    corvane->fixtures.push_back(std::move(fixture));
    group.corvanes.push_back(std::move(corvane));
    emit window.patchWindow()->CreatePatch({group.name});
}

QByteArray lit(const QByteArray &data)
{
    return data.left(3 * kLeds);
}

} // namespace

class TestWireStates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_node = std::make_unique<Node>(g_nodeSocket);
        if (!m_node->bound)
            QSKIP("needs network namespaces of its own");
        QVERIFY(m_shows.isValid());
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_window = std::make_unique<MainWindow>();
        MainWindow &window = *m_window;
        window.renderThread()->setHooks(rendertestkit::gradientHooks());
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *enable = namedChild<QCheckBox>(*window.artNet()->adaptorWindow(), "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
        newProject(QStringLiteral("Wire"));
        patchRow(window);
        // No live scene has an animation yet: the render thread has not started.
        QVERIFY(!window.renderThread()->isRunning());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_seamScope.reset();
    }

    // Before any live animation, so the preview alone must bring the output up. With "All
    // Groups" displayed the preview drives nothing; the chosen group reaches the node.
    void playlistPreviewReachesTheNodeForAChosenGroup()
    {
        MainWindow &window = *m_window;
        PlaylistWindow *editor = openPlaylistEditor();
        QVERIFY(editor);
        // Long enough to outlast both waits below on a slow machine (a block lasts 5 s).
        while (editor->getLastBlockEndTime() < 30.0)
            QVERIFY(!editor->placePresetOnTimeline(ilo::rootPresetId(QStringLiteral("Rainbow")),
                                                   editor->getLastBlockEndTime(), 0)
                         .isNull());
        auto *displayed = namedChild<QComboBox>(*editor, "cbox_Groups");
        displayed->setCurrentIndex(0);
        QCOMPARE(displayed->currentText(), QStringLiteral("All Groups"));
        QTRY_VERIFY(window.renderThread()->isRunning());

        m_node->drain();
        auto *play = namedChild<QPushButton>(*editor, "btn_StartStop");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        QCOMPARE(m_node->countFor(1500), 0);

        // The rainbow moves: the node hears more than one picture of it.
        displayTheGroup(*editor);
        QSet<QByteArray> pictures;
        const bool moving = m_node->next([&](const QByteArray &data) {
            pictures.insert(lit(data));
            return pictures.size() >= 3;
        });
        // A slow machine may have reached the timeline's end, which stops the preview itself;
        // the editor closes before the verdict, so the live output of the next case comes back.
        if (play->isChecked())
            QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!play->isChecked());
        editor->close();
        QTRY_VERIFY(!window.core().playlistEditorVisible.load());
        QVERIFY2(moving, qPrintable(QStringLiteral("%1 datagrams, %2 pictures, render thread %3")
                                        .arg(m_node->count)
                                        .arg(pictures.size())
                                        .arg(window.renderThread()->isRunning())));
    }

    void patchEditorOpenHoldsLiveOutput()
    {
        MainWindow &window = *m_window;
        showLiveColour();
        const QByteArray live = m_node->settled();
        QVERIFY(!live.isEmpty());

        window.form()->actionPatch_Editor->trigger();
        QTRY_VERIFY(window.patchWindow()->isVisible());
        if (underWindowManager()) // in front and active, as the menu command asks
            QTRY_VERIFY(window.patchWindow()->isActiveWindow());
        // The loop ends the pass it is in (on a busy machine that can take a while) and parks;
        // from then on nothing goes out.
        QVERIFY(RendererPauseGuard(window.renderThread(), testutil::kWireWaitMs).reachedSafePoint());
        QTest::qWait(200);
        m_node->drain();
        QCOMPARE(m_node->countFor(1500), 0);

        // The title bar's close: the same live picture again.
        window.patchWindow()->close();
        QTRY_VERIFY(!window.patchWindow()->isVisible());
        QCOMPARE(m_node->settled(), live);
    }

    void failedOpenPatchKeepsLiveOutput()
    {
        MainWindow &window = *m_window;
        const QByteArray live = m_node->settled();
        QVERIFY(!live.isEmpty());
        const QString bad = QDir(m_shows.path()).filePath(QStringLiteral("broken.hpatch"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is no patch");
        file.close();

        const qsizetype asked = m_seam->records.size();
        m_seam->fileAnswers.enqueue({bad});
        // Inside the project: yes, the opened patch is to become the project's.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Open);
        window.form()->actionOpen_Patch->trigger();
        // The question, the reader's message, and nothing else opened.
        QCOMPARE(m_seam->records.size(), asked + 3);
        QCOMPARE(m_seam->records.last().kind, ilo::ScriptedDialogSeam::Record::Kind::Message);
        QVERIFY(!window.patchWindow()->isVisible());
        QCOMPARE(m_node->settled(), live);
        QVERIFY(m_node->more());
        // The live tabs are whole again: the all-groups entry is back.
        QVERIFY(window.core().allGroupsIndex() >= 0);
    }

    void closingThePlaylistEditorGivesTheWireBack()
    {
        MainWindow &window = *m_window;
        const QByteArray live = m_node->settled();
        QVERIFY(!live.isEmpty());
        PlaylistWindow *editor = openPlaylistEditor();
        QVERIFY(editor);
        displayTheGroup(*editor);
        // A block placed by hand: the timeline exists nowhere but in the editor.
        const double end = editor->getLastBlockEndTime();
        QVERIFY(!editor->placePresetOnTimeline(ilo::rootPresetId(QStringLiteral("Rainbow")), end, 0)
                     .isNull());
        const double edited = editor->getLastBlockEndTime();
        QVERIFY(edited > end);
        auto *play = namedChild<QPushButton>(*editor, "btn_StartStop");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(m_node->next([&](const QByteArray &data) { return lit(data) != lit(live); }));

        // Closed from its title bar while it plays: hidden, not asked, nothing thrown away.
        const qsizetype asked = m_seam->records.size();
        editor->close();
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(m_seam->records.size(), asked);
        QVERIFY(!window.core().playlistEditorVisible.load());
        QCOMPARE(m_node->settled(), live);

        editor = openPlaylistEditor();
        QCOMPARE(editor->getLastBlockEndTime(), edited);
        QTest::mouseClick(play, Qt::LeftButton); // stops the preview that went on meanwhile
        QVERIFY(!play->isChecked());
        editor->close();
        QTRY_VERIFY(!editor->isVisible());
    }

    // The group chosen under "Displayed Group" is still chosen when the editor opens again, so
    // its preview reaches the node again without being chosen anew.
    void theDisplayedGroupStaysChosen()
    {
        const QByteArray live = m_node->settled();
        QVERIFY(!live.isEmpty());
        PlaylistWindow *editor = openPlaylistEditor();
        QVERIFY(editor);
        displayTheGroup(*editor);
        auto *play = namedChild<QPushButton>(*editor, "btn_StartStop");
        if (!play->isChecked())
            QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        QVERIFY(m_node->next([&](const QByteArray &data) { return lit(data) != lit(live); }));
        editor->close();
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(m_node->settled(), live);

        // Opened again from the scheduling page, its preview still playing.
        editor = openPlaylistEditor();
        QVERIFY(editor);
        QVERIFY(play->isChecked());
        QCOMPARE(namedChild<QComboBox>(*editor, "cbox_Groups")->currentText(),
                 QStringLiteral("Group 1"));
        m_node->drain();
        QVERIFY(m_node->next([&](const QByteArray &data) { return lit(data) != lit(live); }));

        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!play->isChecked());
        editor->close();
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(m_node->settled(), live);
    }

    // Minimised, the editor gives the outputs back to live control; restored, it takes them
    // again. Only a window manager minimises: the walk's openbox run does this part.
    void minimisedPlaylistEditorGivesTheWireBack()
    {
        if (!underWindowManager())
            QSKIP("minimising needs a window manager (see e2e_test_gui_wirestates_openbox)");
        MainWindow &window = *m_window;
        const QByteArray live = m_node->settled();
        QVERIFY(!live.isEmpty());
        PlaylistWindow *editor = openPlaylistEditor();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isActiveWindow());
        displayTheGroup(*editor);
        auto *play = namedChild<QPushButton>(*editor, "btn_StartStop");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        QVERIFY(m_node->next([&](const QByteArray &data) { return lit(data) != lit(live); }));

        editor->showMinimized();
        QTRY_VERIFY(!window.core().playlistEditorVisible.load());
        QCOMPARE(m_node->settled(), live);
        QVERIFY(play->isChecked()); // the preview plays on behind the minimised editor

        editor->showNormal();
        editor->activateWindow();
        QTRY_VERIFY(window.core().playlistEditorVisible.load());
        m_node->drain();
        QVERIFY(m_node->next([&](const QByteArray &data) { return lit(data) != lit(live); }));

        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!play->isChecked());
        editor->close();
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(m_node->settled(), live);
    }

    // The scheduling page's "Playlist" button brings a minimised editor back in front, and only
    // then does its preview take the outputs: the live picture never stops behind an editor
    // that nobody can see.
    void playlistButtonRestoresTheMinimisedEditor()
    {
        if (!underWindowManager())
            QSKIP("minimising needs a window manager (see e2e_test_gui_wirestates_openbox)");
        MainWindow &window = *m_window;
        const QByteArray live = m_node->settled();
        QVERIFY(!live.isEmpty());
        PlaylistWindow *editor = openPlaylistEditor();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isActiveWindow());
        displayTheGroup(*editor);
        auto *play = namedChild<QPushButton>(*editor, "btn_StartStop");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        QVERIFY(m_node->next([&](const QByteArray &data) { return lit(data) != lit(live); }));

        editor->showMinimized();
        QTRY_VERIFY(!window.core().playlistEditorVisible.load());
        QCOMPARE(m_node->settled(), live);

        // The same button again, as the user looks for the editor.
        QPushButton *button = window.schedulingWindow()->playlistButton();
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!editor->isMinimized());
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTRY_VERIFY(editor->isActiveWindow());
        QVERIFY(window.core().playlistEditorVisible.load());
        // The group chosen before is still shown and drives the node.
        QCOMPARE(namedChild<QComboBox>(*editor, "cbox_Groups")->currentText(),
                 QStringLiteral("Group 1"));
        m_node->drain();
        QVERIFY(m_node->next([&](const QByteArray &data) { return lit(data) != lit(live); }));

        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!play->isChecked());
        editor->close();
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(m_node->settled(), live);
    }

    void openAsksToSaveAChangedProject_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("saved");
        QTest::newRow("save") << int(ilo::DialogSeam::Save) << true << true;
        QTest::newRow("discard") << int(ilo::DialogSeam::Discard) << true << false;
        QTest::newRow("cancel") << int(ilo::DialogSeam::Cancel) << false << false;
    }
    void openAsksToSaveAChangedProject()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(bool, saved);
        MainWindow &window = *m_window;
        // The project to open, and the changed one open now.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString otherName = QStringLiteral("Other-") + tag;
        const QString changedName = QStringLiteral("Changed-") + tag;
        newProject(otherName);
        window.form()->actionSave->trigger();
        const QString other = QDir(window.projectFolder()).filePath(otherName + ".hproj");
        QVERIFY(QFile::exists(other));
        newProject(changedName);
        window.form()->actionSave->trigger();
        const QString changedFile = QDir(window.projectFolder()).filePath(changedName + ".hproj");
        const QByteArray before = readAll(changedFile);
        auto *fps = window.artNet()->adaptorWindow()->getFPSpinbox();
        fps->setValue(fps->value() == 25 ? 26 : 25);
        const int changedFps = fps->value();

        const qsizetype asked = m_seam->records.size();
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Button(answer));
        m_seam->fileAnswers.enqueue({other});
        window.form()->actionOpen->trigger();
        QVERIFY(m_seam->records.size() > asked);
        const ilo::ScriptedDialogSeam::Record question = m_seam->records.at(asked);
        QCOMPARE(question.kind, ilo::ScriptedDialogSeam::Record::Kind::Message);
        QVERIFY(question.message.buttons.testFlag(ilo::DialogSeam::Save));
        QVERIFY(question.message.buttons.testFlag(ilo::DialogSeam::Discard));
        QVERIFY(question.message.buttons.testFlag(ilo::DialogSeam::Cancel));
        m_seam->fileAnswers.clear();
        QCOMPARE(window.projectName(), opened ? otherName : changedName);
        QCOMPARE(readAll(changedFile) != before, saved);
        if (!opened)
            QCOMPARE(fps->value(), changedFps);
    }

    void projectAdapterIsBoundOnOpen()
    {
        MainWindow &window = *m_window;
        QComboBox *adapters = window.artNet()->adaptorWindow()->getNetworkAdapterCbox();
        ArtNetController *controller = window.artNet()->controller();
        QTRY_VERIFY(adapters->findText(QStringLiteral("lo")) >= 0
                    && adapters->findText(QStringLiteral("e2e-a")) >= 0);
        // Saved with "lo", then the operator picks the node's adapter.
        newProject(QStringLiteral("OnLoopback"));
        adapters->setCurrentIndex(adapters->findText(QStringLiteral("lo")));
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("lo"));
        window.form()->actionSave->trigger();
        const QString project =
            QDir(window.projectFolder()).filePath(QStringLiteral("OnLoopback.hproj"));
        adapters->setCurrentIndex(adapters->findText(QStringLiteral("e2e-a")));
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("e2e-a"));

        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({project});
        window.form()->actionOpen->trigger();
        m_seam->messageAnswers.clear();
        QCOMPARE(window.projectName(), QStringLiteral("OnLoopback"));
        // At once, without waiting for the next adapter list.
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("lo"));
        QCOMPARE(adapters->currentText(), QStringLiteral("lo"));
    }

private:
    static bool underWindowManager()
    {
        return !qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER");
    }
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void newProject(const QString &name)
    {
        // Discard answers the save question, which only a changed project asks, and resets a
        // playlist timeline without saving it.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({m_shows.path()});
        m_seam->textAnswers.enqueue(name);
        m_window->form()->actionNew->trigger();
        m_seam->messageAnswers.clear();
        QCOMPARE(m_window->projectName(), name);
    }
    // A solid colour on the left side of the group's first scene.
    void showLiveColour()
    {
        QTabWidget *tabs = m_window->form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(m_window->applyPresetSelection(ilo::rootPresetId(QStringLiteral("Simple Color")), true));
        QTRY_VERIFY(m_window->renderThread()->isRunning());
    }
    // The scheduling page's playlist button, as a user opens the editor.
    PlaylistWindow *openPlaylistEditor()
    {
        auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
        if (!tabs)
            return nullptr;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QPushButton *button = m_window->schedulingWindow()->playlistButton();
        if (!QTest::qWaitFor([&] { return button->isVisible(); }))
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        PlaylistWindow *editor = m_window->playlistWindow();
        if (!QTest::qWaitForWindowExposed(editor))
            return nullptr;
        // The preview loops, so it plays until the walk stops it: a block lasts five seconds,
        // and a busy machine can hold the editor's thread longer than that.
        auto *loop = namedChild<QPushButton>(*editor, "btn_Loop");
        if (!loop->isChecked())
            QTest::mouseClick(loop, Qt::LeftButton);
        return loop->isChecked() ? editor : nullptr;
    }

    // Only a group chosen under "Displayed Group" drives the outputs.
    static void displayTheGroup(PlaylistWindow &editor)
    {
        auto *displayed = namedChild<QComboBox>(editor, "cbox_Groups");
        displayed->setCurrentText(QStringLiteral("Group 1"));
        QCOMPARE(displayed->currentText(), QStringLiteral("Group 1"));
    }

    QTemporaryDir m_shows;
    std::unique_ptr<Node> m_node;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    std::unique_ptr<MainWindow> m_window;
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the node's, before any thread exists.
    if (privatenetwork::enter())
        g_nodeSocket = nodenamespace::start();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestWireStates test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_wirestates.moc"
