// A new user's first day, through the windows the program opens as its main function builds them:
// the welcome window makes a project, the patch editor gets a group with a fixture of RGB pixels
// sending to a node on another host, a solid colour on scene 1 goes out as ArtDmx in the
// fixture's channel order, a colour edit in the live window follows on the wire, and the saved
// project, opened again from the command line, brings the same groups, scenes, presets and light
// back. The node is a socket in a network namespace of its own behind a veth pair.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"
#include "ui_sceneprofilewindow.h"

#include "artdmxframe.h"
#include "artnet/adddevicewindow.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "artnet/universeconfigwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "settingswindows/panels/sceneprofilewindow.h"
#include "shell/artnetcomponents.h"

#include "../common/namedchild.h"
#include "welcomeproject.h"
#include "nodenamespace.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QUdpSocket>
#include <QTest>

using testutil::namedChild;

namespace {

int g_nodeSocket = -1;

constexpr int kLeds = 8;
constexpr int kUniverse = 3;

// What the node receives: ArtDmx of one universe, read until a frame fits.
class Node
{
public:
    explicit Node(int descriptor)
    {
        bound = descriptor >= 0 && socket.setSocketDescriptor(descriptor, QUdpSocket::BoundState);
    }
    std::optional<testutil::ArtDmx> next(const std::function<bool(const QByteArray &)> &fits)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < testutil::kWireWaitMs) {
            while (socket.hasPendingDatagrams()) {
                const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data());
                if (dmx)
                    seen = QStringLiteral("universe %1: %2").arg(dmx->universe).arg(QString::fromLatin1(dmx->data.left(24).toHex(' ')));
                if (dmx && dmx->universe == kUniverse) {
                    last = dmx->data;
                    if (fits(dmx->data))
                        return dmx;
                }
            }
            QTest::qWait(10);
        }
        return std::nullopt;
    }
    void drain()
    {
        while (socket.hasPendingDatagrams())
            socket.receiveDatagram();
    }
    QUdpSocket socket;
    QByteArray last;
    QString seen; // the last ArtDmx of any universe
    bool bound = false;
};

// Every LED's three channels carry `bytes` (the colour in the fixture's channel order).
std::function<bool(const QByteArray &)> everyLed(const QByteArray &bytes)
{
    return [bytes](const QByteArray &data) {
        if (data.size() < bytes.size() * kLeds)
            return false;
        for (int i = 0; i < kLeds; ++i) {
            if (data.mid(i * bytes.size(), bytes.size()) != bytes)
                return false;
        }
        return true;
    };
}

QByteArray channels(int a, int b, int c)
{
    QByteArray bytes;
    bytes.append(char(a)).append(char(b)).append(char(c));
    return bytes;
}

// Makes the window active, as a user does before typing into it. Other test programs share the
// X display and may take the focus in between: ask again a few times before giving up.
bool activate(QWidget *window)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 2000))
            return true;
    }
    return false;
}

// Steps a closed combo box with the arrow keys until it shows `text`.
void choose(QComboBox *box, const QString &text)
{
    // Keys go to the active window, as for a user who works in that window.
    QVERIFY(activate(box->window()));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != text; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), text);
}

void typeInto(QSpinBox *box, int value)
{
    QVERIFY(activate(box->window()));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    // Tab leaves the field with its value; Return would press the window's default button.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->value(), value);
}

void clickTab(QTabWidget *tabs, const QString &text)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == text) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
            QCOMPARE(tabs->currentIndex(), i);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no tab %1").arg(text)));
}

void clickTreeItem(QTreeWidget *tree, QTreeWidgetItem *item)
{
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

void screenshot(QWidget *widget, const QString &name)
{
    const QString folder = QDir::current().filePath(QStringLiteral("artefacts"));
    QVERIFY(QDir().mkpath(folder));
    const QImage shot = widget->grab().toImage();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(QDir(folder).filePath(name)));
}

// What a project shows of itself in live control, compared before and after a restart.
struct ShowState {
    QStringList groups;
    QList<int> sceneCounts;
    QList<QUuid> leftPresets;
    bool operator==(const ShowState &other) const
    {
        return groups == other.groups && sceneCounts == other.sceneCounts
               && leftPresets == other.leftPresets;
    }
};

ShowState showStateOf(MainWindow &window)
{
    ShowState state;
    for (const ilo::Group &group : window.core().groups) {
        if (group.isAllGroups)
            continue;
        state.groups << group.name;
        state.sceneCounts << group.scenes.size();
        state.leftPresets << (group.scenes.isEmpty() ? QUuid() : group.scenes[0].left.selectedPreset);
    }
    return state;
}

} // namespace

class TestFirstDay : public QObject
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

    void fromAnEmptyMachineToLightOnANode()
    {
        Node node(g_nodeSocket);
        if (!node.bound)
            QSKIP("needs network namespaces of its own");
        const QString nodeAddress = QString::fromLatin1(nodenamespace::kNodeAddress);
        QTemporaryDir shows;
        const QString project = QDir(shows.path()).filePath(QStringLiteral("First Day/First Day.hproj"));
        const QUuid solid = ilo::rootPresetId(QStringLiteral("Simple Color"));
        ShowState before;

        {
            // 1. The program starts without a project: the welcome window.
            ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
            OpenWindow &welcome = program.welcomeWindow();
            MainWindow &window = program.mainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&welcome));
            QVERIFY(!window.isVisible());
            screenshot(&welcome, QStringLiteral("firstday-welcome.png"));
            if (QTest::currentTestFailed())
                return;

            // 2. A new project in a folder picked with the directory dialog.
            welcomeproject::create(program, *m_seam, QStringLiteral("First Day"), shows.path());
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY(window.windowTitle().contains(QStringLiteral("First Day")));
            Ui::MainWindow *ui = window.form();

            // The node, added by hand in the device manager.
            ui->actionDevice_Manager->trigger();
            DeviceManagerWindow *manager = window.artNet()->deviceManager();
            QTRY_VERIFY(manager->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*manager, "btn_AddManualDevice"),
                              Qt::LeftButton);
            AddDeviceWindow *add = manager->addDeviceDialog();
            QTRY_VERIFY(add->isVisible());
            QTest::keyClicks(namedChild<QLineEdit>(*add, "txt_DeviceName"), QStringLiteral("Node"));
            QTest::keyClicks(namedChild<QLineEdit>(*add, "txt_IPAddress"), nodeAddress);
            QTest::mouseClick(namedChild<QPushButton>(*add, "btn_Add"), Qt::LeftButton);
            manager->close();

            // 3. A new patch with one group, a fixture of RGB pixels wired green, red, blue...
            ui->actionNew_Patch->trigger();
            PatchStartWindow *newPatch = window.patchStartWindow();
            QTRY_VERIFY(newPatch->isVisible());
            auto *patchName = namedChild<QLineEdit>(*newPatch, "txt_ProjectName");
            patchName->selectAll();
            QTest::keyClicks(patchName, QStringLiteral("Stage"));
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(namedChild<QPushButton>(*newPatch, "btn_Create"), Qt::LeftButton);
            PatchWindow *editor = window.patchWindow();
            QTRY_VERIFY(editor->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(editor));

            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
            FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
            QTRY_VERIFY(fixtures->isVisible());
            typeInto(namedChild<QSpinBox>(*fixtures, "sbox_CountX"), kLeds);
            if (QTest::currentTestFailed())
                return;
            choose(namedChild<QComboBox>(*fixtures, "cbox_LedChannel"), QStringLiteral("3"));
            if (QTest::currentTestFailed())
                return;
            choose(namedChild<QComboBox>(*fixtures, "cbox_LightingCh0"), QStringLiteral("Green"));
            if (QTest::currentTestFailed())
                return;
            choose(namedChild<QComboBox>(*fixtures, "cbox_LightingCh1"), QStringLiteral("Red"));
            if (QTest::currentTestFailed())
                return;
            choose(namedChild<QComboBox>(*fixtures, "cbox_LightingCh2"), QStringLiteral("Blue"));
            if (QTest::currentTestFailed())
                return;
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
            fixtures->close();
            QTreeWidget *tree = editor->groupsTreeWidget();
            QCOMPARE(tree->topLevelItemCount(), 1);
            QCOMPARE(tree->topLevelItem(0)->childCount(), 1);

            // ... whose Corvane sends to the node on universe 3.
            clickTreeItem(tree, tree->topLevelItem(0)->child(0));
            auto *universe = namedChild<UniverseConfigWindow>(*editor, "universeConfigWindow");
            choose(universe->getTargetIPCbox(), nodeAddress);
            if (QTest::currentTestFailed())
                return;
            QTest::mouseClick(namedChild<QRadioButton>(*universe, "rd_byUniverseNumber"),
                              Qt::LeftButton, {}, QPoint(6, 11));
            typeInto(namedChild<QSpinBox>(*universe, "sBox_Universe"), kUniverse);
            if (QTest::currentTestFailed())
                return;
            screenshot(editor, QStringLiteral("firstday-patcheditor.png"));
            if (QTest::currentTestFailed())
                return;

            // Closing the editor hands the new group over to live control.
            QVERIFY(editor->close());
            QTRY_VERIFY(!editor->isVisible());
            QTabWidget *tabs = ui->tabWidget;
            QCOMPARE(tabs->count(), 2);
            clickTab(tabs, tabs->tabText(1));
            if (QTest::currentTestFailed())
                return;
            const QString groupName = tabs->tabText(1);

            // 4. The solid colour on the left side of scene 1, then Art-Net output on.
            QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
            testutil::clickLibraryTile(window, solid, true);
            if (QTest::currentTestFailed())
                return;
            QTest::mouseClick(window.artNetButton(), Qt::LeftButton);
            ArtNetAdaptorWindow *adaptor = window.artNet()->adaptorWindow();
            QTRY_VERIFY(adaptor->isVisible());
            auto *enable = namedChild<QCheckBox>(*adaptor, "cBox_ArtnetEnable");
            if (!enable->isChecked())
                QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(8, enable->height() / 2));
            QVERIFY(enable->isChecked());
            adaptor->close();

            // 5. White reaches the node; a colour typed into the live window follows, in the
            // fixture's green, red, blue order.
            QVERIFY2(node.next(everyLed(channels(255, 255, 255))), qPrintable(node.seen));
            SceneProfileWindow *panel = window.colorPanel(true);
            typeInto(panel->form()->sbox_RedCh, 200);
            if (QTest::currentTestFailed())
                return;
            typeInto(panel->form()->sbox_GreenCh, 40);
            if (QTest::currentTestFailed())
                return;
            typeInto(panel->form()->sbox_BlueCh, 10);
            if (QTest::currentTestFailed())
                return;
            node.drain();
            QVERIFY2(node.next(everyLed(channels(40, 200, 10))), qPrintable(node.seen));
            // The preview follows the wire through queued frames: let them arrive first.
            QTest::qWait(300);
            screenshot(&window, QStringLiteral("firstday-mainwindow.png"));
            if (QTest::currentTestFailed())
                return;

            // 6. File > Save, then File > Exit, whose save question is answered No.
            ui->actionSave->trigger();
            QVERIFY(QFile::exists(project));
            before = showStateOf(window);
            QCOMPARE(before.groups, QStringList{groupName});
            // The edited solid colour was kept as a preset of the project's own.
            QCOMPARE(before.leftPresets.size(), 1);
            QVERIFY(window.core().presetLibrary.count(before.leftPresets.first()) == 1);
            QCOMPARE(window.core().presetLibrary.at(before.leftPresets.first())->type,
                     window.core().presetLibrary.at(solid)->type);
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
            ui->actionExit->trigger();
            QTRY_VERIFY(!window.isVisible());
        }

        // The next start names the project on the command line.
        node.drain();
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo"), project});
        MainWindow &window = program.mainWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        QVERIFY(!program.welcomeWindow().isVisible());
        QVERIFY(window.windowTitle().contains(QStringLiteral("First Day")));
        QVERIFY(showStateOf(window) == before);
        QVERIFY2(node.next(everyLed(channels(40, 200, 10))), qPrintable(node.seen));

        // The group's scene 1 shows the edited colour in the live window again.
        Ui::MainWindow *ui = window.form();
        clickTab(ui->tabWidget, before.groups.first());
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        SceneProfileWindow *panel = window.colorPanel(true);
        QCOMPARE(panel->form()->sbox_RedCh->value(), 200);
        QCOMPARE(panel->form()->sbox_GreenCh->value(), 40);
        QCOMPARE(panel->form()->sbox_BlueCh->value(), 10);

        // The patch editor shows the Corvane as it was left: the node, universe 3.
        ui->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        QTreeWidget *tree = editor->groupsTreeWidget();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
        clickTreeItem(tree, tree->topLevelItem(0)->child(0));
        auto *universe = namedChild<UniverseConfigWindow>(*editor, "universeConfigWindow");
        QCOMPARE(universe->getTargetIPCbox()->currentText(),
                 QString::fromLatin1(nodenamespace::kNodeAddress));
        QCOMPARE(namedChild<QSpinBox>(*universe, "sBox_Universe")->value(), kUniverse);
        QVERIFY(editor->close());
        QTRY_COMPARE(ui->tabWidget->count(), 2);
        node.drain();
        QVERIFY2(node.next(everyLed(channels(40, 200, 10))), qPrintable(node.seen));
    }

private:
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the node's, before any thread exists.
    if (privatenetwork::enter())
        g_nodeSocket = nodenamespace::start();
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestFirstDay test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_firstday.moc"
