// A user without a mouse, from the welcome window to a fixture on the wire: every step is a key
// pressed on the widget that has the focus (Tab to move, Space and Return to press, arrows to
// choose). The welcome window's New opens on the name field and Return creates the project; New
// Patch creates an empty patch with Return; the patch editor's "Add Fixture" is reached by Tab and the fixture window adds with Return; the
// Corvane chosen with the arrow keys in the tree is the one the Corvane settings edit, and its
// target is typed: the node's address; the Art-Net window switches the output on and closes with Return.
// The node, a socket in a network namespace of its own behind a veth pair, then receives ArtDmx
// carrying the fixture's channels. Menu commands are chosen through their actions, as the menu
// bar's own keys would; scene 1 and its colour tile in live control are the two clicks. Ctrl+S
// in the patch editor saves the patch into the project's folder. At the next start the project,
// reached by Tab in the welcome window's recent list, opens with Return.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "artdmxframe.h"
#include "artnet/adddevicewindow.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "artnet/universeconfigwindow.h"
#include "core/params/rootpresets.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "core/core.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"
#include "shell/welcome/projetitemwindow.h"

#include "ui_projetitemwindow.h"

#include "../common/namedchild.h"
#include "nodenamespace.h"
#include "ownhome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUdpSocket>

using testutil::namedChild;

namespace {

int g_nodeSocket = -1;

constexpr int kLeds = 8;

bool activate(QWidget *window)
{
    // A tool window counts as active while its parent is: the keys go to the one that is.
    for (int attempt = 0; attempt < 5 && QApplication::activeWindow() != window; ++attempt) {
        window->activateWindow();
        // One attempt of five: the caller checks what this returns.
        (void)QTest::qWaitForWindowActive(window, 2000);
        for (int wait = 0; wait < 20 && QApplication::activeWindow() != window; ++wait)
            QTest::qWait(50);
    }
    return QApplication::activeWindow() == window;
}

// The widget the keys go to, as for a user: the focus widget of the active window.
QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClick(target, key, modifiers);
}

void type(const QString &text)
{
    QWidget *target = focused();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClicks(target, text);
}

bool holdsFocus(const QWidget *widget)
{
    const QWidget *focus = focused();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

// Tab (forward) until the widget has the focus; fails when Tab never reaches it.
void tabTo(QWidget *widget, const char *name)
{
    // Keys go to the active window, as for a user who works in that window.
    QVERIFY(activate(widget->window()));
    for (int i = 0; i < 400 && !holdsFocus(widget); ++i) {
        press(Qt::Key_Tab);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(holdsFocus(widget),
             qPrintable(QStringLiteral("Tab never reaches %1 (focus on %2 in %3, active window %4)")
                            .arg(QLatin1String(name),
                                 focused() ? focused()->objectName() : QStringLiteral("nothing"),
                                 focused() ? focused()->window()->objectName() : QString(),
                                 QApplication::activeWindow()
                                     ? QApplication::activeWindow()->objectName()
                                     : QStringLiteral("none"))));
}

// A closed combo box with the focus, stepped with the arrow keys until it shows the text.
void chooseWithArrows(QComboBox *box, const QString &text)
{
    QVERIFY(holdsFocus(box));
    press(Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != text; ++i)
        press(Qt::Key_Down);
    QCOMPARE(box->currentText(), text);
}

class Node
{
public:
    explicit Node(int descriptor)
    {
        bound = descriptor >= 0 && socket.setSocketDescriptor(descriptor, QUdpSocket::BoundState);
    }
    // The first ArtDmx of the universe that carries at least `channels` bytes.
    std::optional<testutil::ArtDmx> next(int universe, int channels)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < testutil::kWireWaitMs) {
            while (socket.hasPendingDatagrams()) {
                const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data());
                if (dmx)
                    seen = QStringLiteral("universe %1, %2 bytes").arg(dmx->universe).arg(dmx->data.size());
                if (dmx && dmx->universe == universe && dmx->data.size() >= channels)
                    return dmx;
            }
            QTest::qWait(10);
        }
        return std::nullopt;
    }
    QUdpSocket socket;
    QString seen = QStringLiteral("nothing");
    bool bound = false;
};

} // namespace

class TestKeyboardPatch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup() { m_seamScope.reset(); }

    void fromTheWelcomeWindowToAFixtureOnTheWire()
    {
        Node node(g_nodeSocket);
        if (!node.bound)
            QSKIP("needs network namespaces of its own");
        const QString nodeAddress = QString::fromLatin1(nodenamespace::kNodeAddress);
        QTemporaryDir &shows = m_shows;

        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        OpenWindow &welcome = program.welcomeWindow();
        MainWindow &window = program.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        QVERIFY(activate(&welcome));

        // The welcome window: Tab to New, Space; the name field has the focus.
        Ui::OpenWindow *start = welcome.form();
        tabTo(start->pushButton, "New");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Space);
        QTRY_VERIFY(start->txt_ProjectName->isVisible());
        QVERIFY2(holdsFocus(start->txt_ProjectName), "New leaves the focus elsewhere");
        type(QStringLiteral("By Keys"));
        // The folder through its chooser button, then back to the name and Return.
        m_seam->fileAnswers.enqueue({shows.path()});
        tabTo(start->toolButton, "the folder button");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Return);
        QCOMPARE(start->txt_Directory->text(), shows.path());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        for (int i = 0; i < 10 && !holdsFocus(start->txt_ProjectName); ++i)
            press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(holdsFocus(start->txt_ProjectName));
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        QTRY_VERIFY(window.windowTitle().contains(QStringLiteral("By Keys")));
        QVERIFY(activate(&window));
        Ui::MainWindow *ui = window.form();

        // New Patch: the name field, then Return; the question is answered Yes.
        ui->actionNew_Patch->trigger();
        PatchStartWindow *newPatch = window.patchStartWindow();
        QTRY_VERIFY(newPatch->isVisible());
        QVERIFY(activate(newPatch));
        tabTo(namedChild<QLineEdit>(*newPatch, "txt_ProjectName"), "the patch name");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Stage"));
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        press(Qt::Key_Return);
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QVERIFY(activate(editor));
        QTreeWidget *tree = editor->groupsTreeWidget();
        const int groupsBefore = tree->topLevelItemCount();

        // Add Fixture by Tab; the fixture window: name, eight LEDs of three channels, Return.
        tabTo(namedChild<QPushButton>(*editor, "btn_AddFixture"), "Add Fixture");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Return);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        QVERIFY(activate(fixtures));
        tabTo(namedChild<QLineEdit>(*fixtures, "txt_FixtureName"), "the fixture name");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Strip"));
        auto *countX = namedChild<QSpinBox>(*fixtures, "sbox_CountX");
        tabTo(countX, "the LED count");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_A, Qt::ControlModifier);
        type(QString::number(kLeds));
        auto *ledChannels = namedChild<QComboBox>(*fixtures, "cbox_LedChannel");
        tabTo(ledChannels, "the channels per LED");
        if (QTest::currentTestFailed())
            return;
        chooseWithArrows(ledChannels, QStringLiteral("3"));
        if (QTest::currentTestFailed())
            return;
        // Each LED's three channels: red, green, blue.
        const QStringList colours{QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
        for (int k = 0; k < colours.size(); ++k) {
            const QByteArray name = "cbox_LightingCh" + QByteArray::number(k);
            auto *channel = namedChild<QComboBox>(*fixtures, name.constData());
            tabTo(channel, name.constData());
            if (QTest::currentTestFailed())
                return;
            chooseWithArrows(channel, colours.at(k));
            if (QTest::currentTestFailed())
                return;
        }
        press(Qt::Key_Return);
        const auto told = [this] {
            QStringList texts;
            for (const ilo::DialogSeam::Message &message : m_seam->messages())
                texts << message.text;
            return texts.join(QLatin1String(" | "));
        };
        QTRY_VERIFY2(!fixtures->isVisible(),
                     qPrintable(QStringLiteral("Return does not add the fixture; told: ") + told()));
        QTRY_COMPARE(tree->topLevelItemCount(), std::max(groupsBefore, 1));
        QTreeWidgetItem *group = tree->topLevelItem(tree->topLevelItemCount() - 1);
        QCOMPARE(group->childCount(), 1);
        QCOMPARE(group->child(0)->childCount(), 1);
        QCOMPARE(group->child(0)->child(0)->text(0).section(QLatin1Char(' '), 0, 0),
                 QStringLiteral("Strip"));

        // A second Corvane, by Tab and the Corvane window: its name, universe 5, Return.
        tabTo(namedChild<QPushButton>(*editor, "btn_AddCorvane"), "Add Corvane");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Return);
        QWidget *corvanes = nullptr;
        QTRY_VERIFY((corvanes = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->inherits("CorvaneWindow"))
                    return w;
            return static_cast<QWidget *>(nullptr);
        }()));
        QVERIFY(activate(corvanes));
        auto *corvaneName = namedChild<QLineEdit>(*corvanes, "txt_Name");
        QTRY_VERIFY2(holdsFocus(corvaneName), "the Corvane window opens elsewhere");
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Second"));
        tabTo(namedChild<QSpinBox>(*corvanes, "sbox_SnglUniverse"), "the universe");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("5"));
        press(Qt::Key_Return);
        QTRY_VERIFY2(!corvanes->isVisible(), "Return does not add the Corvane");
        QTRY_COMPARE(group->childCount(), 2);

        // Each Corvane, reached with the arrow keys in the tree, is the one its settings show.
        auto *universe = namedChild<UniverseConfigWindow>(*editor, "universeConfigWindow");
        auto *universeBox = namedChild<QSpinBox>(*universe, "sBox_Universe");
        auto *settings = namedChild<QScrollArea>(*editor, "scrArea_CorvaneSettings");
        QVERIFY(activate(editor));
        tabTo(tree, "the groups tree");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Home);
        for (int i = 0; i < 8 && tree->currentItem() != group; ++i)
            press(Qt::Key_Down);
        QCOMPARE(tree->currentItem(), group);
        if (!group->isExpanded())
            press(Qt::Key_Right);
        for (int i = 0; i < 8 && tree->currentItem() != group->child(1); ++i)
            press(Qt::Key_Down);
        QCOMPARE(tree->currentItem(), group->child(1));
        QVERIFY(settings->isEnabled());
        QVERIFY2(universeBox->value() == 5, "the Corvane chosen with the arrow keys is not current");
        for (int i = 0; i < 8 && tree->currentItem() != group->child(0); ++i)
            press(Qt::Key_Up);
        QCOMPARE(tree->currentItem(), group->child(0));
        QVERIFY2(universeBox->value() == 0, "the Corvane chosen with the arrow keys is not current");
        QComboBox *target = universe->getTargetIPCbox();
        tabTo(target, "the Corvane's target");
        if (QTest::currentTestFailed())
            return;
        // The node's address, typed as the Corvane's own target.
        chooseWithArrows(target, target->itemText(1));
        if (QTest::currentTestFailed())
            return;
        auto *address = namedChild<QLineEdit>(*universe, "txt_IP");
        tabTo(address, "the typed target");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_A, Qt::ControlModifier);
        type(nodeAddress);
        press(Qt::Key_Return);
        const int port = window.core().groups.isEmpty() ? 0 : [&] {
            for (const ilo::Group &g : window.core().groups) {
                if (!g.isAllGroups && !g.corvanes.empty() && g.corvanes[0])
                    return g.corvanes[0]->PortNo;
            }
            return 0;
        }();

        // Ctrl+S saves: the project's folder then holds the patch with the fixture.
        const auto savedWithStrip = [&shows] {
            QDirIterator files(shows.path(), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                if (file.open(QIODevice::ReadOnly) && file.readAll().contains("\"Strip\""))
                    return true;
            }
            return false;
        };
        QVERIFY(!savedWithStrip());
        QVERIFY(activate(editor));
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY2(savedWithStrip(), "Ctrl+S does not save the patch");

        // The editor closed (as its title bar's close does) hands the patch to live control.
        QVERIFY(editor->close());
        QTRY_VERIFY(!editor->isVisible());

        // Live control: the new group's tab chosen with the arrows; scene 1 and the solid colour
        // on its left side are clicked (the scene buttons and the library's tiles are not in
        // the Tab chain: the two clicks of the walk, after the patch).
        QTabWidget *tabs = ui->tabWidget;
        QTRY_COMPARE(tabs->count(), 2);
        tabTo(tabs->tabBar(), "the group tabs");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Right);
        QCOMPARE(tabs->currentIndex(), 1);
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")), true);
        if (QTest::currentTestFailed())
            return;

        // The Art-Net window: the output switched on with Space, closed with Return.
        ui->actionArt_Net_Configuration->trigger();
        ArtNetAdaptorWindow *adaptor = window.artNet()->adaptorWindow();
        QTRY_VERIFY(adaptor->isVisible());
        QVERIFY(activate(adaptor));
        auto *enable = namedChild<QCheckBox>(*adaptor, "cBox_ArtnetEnable");
        if (!enable->isChecked()) {
            tabTo(enable, "the output switch");
            if (QTest::currentTestFailed())
                return;
            press(Qt::Key_Space);
        }
        QVERIFY(enable->isChecked());
        press(Qt::Key_Return);
        QTRY_VERIFY2(!adaptor->isVisible(), "Return does not close the Art-Net window");

        // The node receives the fixture's channels.
        const auto dmx = node.next(port, kLeds * 3);
        QVERIFY2(dmx, qPrintable(node.seen));
        // Solid white on every LED of the fixture.
        QCOMPARE(dmx->data.left(kLeds * 3), QByteArray(kLeds * 3, char(255)));
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        ui->actionExit->trigger();
        QTRY_VERIFY(!window.isVisible());
    }

    // The next start: the project made above, chosen in the welcome window's recent list with
    // Tab, opens with Return.
    void theRecentProjectOpensWithReturn()
    {
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        OpenWindow &welcome = program.welcomeWindow();
        MainWindow &window = program.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        const QList<ProjetItemWindow *> rows = welcome.rows();
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first()->projectName(), QStringLiteral("By Keys"));
        tabTo(rows.first()->form()->pushButton_2, "the recent project");
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        QTRY_VERIFY(window.windowTitle().contains(QStringLiteral("By Keys")));
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        window.form()->actionExit->trigger();
        QTRY_VERIFY(!window.isVisible());
    }

private:
    QTemporaryDir m_shows; // the projects, kept for the next start
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    if (privatenetwork::enter())
        g_nodeSocket = nodenamespace::start();
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestKeyboardPatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_keyboardpatch.moc"
