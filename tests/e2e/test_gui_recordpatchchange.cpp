// A live recording while Patch > Open Patch replaces the patch, walked as an operator does it. A
// node in a network namespace of its own hears the ArtDmx. A project with a 9-universe patch shows
// Fade Pulse on scene 1 of its group, its settings changed over OSC, the crossfader half way and
// the automatic fade off; Record > Start Record; then Open Patch with the two-group patch of
// another project (or the same patch again), Open, Create Patch. The output holds while the editor
// shows the opened patch, so the recording ends at Open, before anything is held, with a message
// that says why, the window and the file counting the same whole frames. Create Patch sends the
// opened patch, and the output follows the scenes as it does without a recording: it goes on where
// a scene animates.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetrecordwindow.h"
#include "core/core.h"
#include "core/model/devices.h"
#include "core/model/recording.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "osc/oscdecoder.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"

#include "../common/namedchild.h"
#include "nodenamespace.h"
#include "ledrows.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUdpSocket>
#include <QtEndian>

using testutil::namedChild;

namespace {

int g_nodeSocket = -1;
constexpr int kUniverses = 9;
constexpr int kLedsPerUniverse = 170;

// The node: every ArtDmx as it arrives.
class Node : public testutil::ArtDmxListener
{
public:
    using ArtDmxListener::ArtDmxListener;
    // Whether an ArtDmx carrying `length` channels arrives within ms.
    bool hears(int length, int ms)
    {
        return ArtDmxListener::hears(
            [length](const testutil::ArtDmx &dmx) { return dmx.data.size() == length; }, ms);
    }
};

// A row of RGB LEDs on one universe of the node.
void addRow(ilo::Group &group, int universe, int leds)
{
    auto corvane = testutil::rgbRow({10, 88, 0, 2}, leds, universe, universe);
    corvane->name = QStringLiteral("U%1").arg(universe);
    group.corvanes.push_back(std::move(corvane));
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The frames a per-group file holds when its header counts exactly what follows it; -1 otherwise.
qint64 groupFileFrames(const QByteArray &bytes)
{
    if (bytes.size() < ilo::RecordGroupHeader::Size)
        return -1;
    const auto *header = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 frameBytes = qFromLittleEndian<qint64>(header);
    const qint64 count = qFromLittleEndian<quint32>(header + ilo::RecordGroupHeader::OffsetFrameCount);
    return frameBytes > 0 && bytes.size() == ilo::RecordGroupHeader::Size + count * frameBytes ? count
                                                                                              : -1;
}

} // namespace

class TestRecordPatchChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_node = std::make_unique<Node>(g_nodeSocket);
        if (!m_node->bound)
            QSKIP("needs network namespaces of its own");
        QVERIFY(m_shows.isValid());
    }

    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup() { m_scope.reset(); }

    // The opened patch: another project's, whose scenes show nothing (its groups are new to this
    // project); the same one, whose first group this project knows (its scenes come back with
    // it, Fade Pulse included); or this project's own patch again.
    void openPatchDuringARecording_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<bool>("samePatch");
        QTest::addColumn<bool>("knownGroup");
        QTest::newRow("one file, another patch") << false << false << false;
        QTest::newRow("one file per group, another patch") << true << false << false;
        QTest::newRow("one file, another patch that animates") << false << false << true;
        QTest::newRow("one file, the same patch again") << false << true << false;
        QTest::newRow("one file per group, the same patch again") << true << true << false;
    }
    void openPatchDuringARecording()
    {
        QFETCH(bool, perGroup);
        QFETCH(bool, samePatch);
        QFETCH(bool, knownGroup);
        const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                .remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *enable = namedChild<QCheckBox>(*window.artNet()->adaptorWindow(), "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
        Core &core = window.core();

        // Another project's patch: two groups, a universe each.
        newProject(window, QStringLiteral("Six") + tag);
        ilo::Group second;
        second.name = QStringLiteral("Group 2");
        core.groups.append(second);
        addRow(core.groups[0], 0, 6);
        addRow(core.groups[1], 1, 6);
        emit window.patchWindow()->CreatePatch({QStringLiteral("Group 1"), QStringLiteral("Group 2")});
        window.form()->actionSave->trigger();
        const QString sixPatch = QDir(window.projectFolder()).filePath(QStringLiteral("Six") + tag + ".hpatch");
        QVERIFY(QFileInfo::exists(sixPatch));
        const QUuid sixFirstGroup = core.groups[0].id;

        // The show: nine universes, Fade Pulse on scene 1, its settings changed over OSC.
        newProject(window, QStringLiteral("Four") + tag);
        if (knownGroup) // as when the patch had been opened here before and given the preset
            core.groups[0].id = sixFirstGroup;
        for (int u = 0; u < kUniverses; ++u)
            addRow(core.groups[0], u, kLedsPerUniverse);
        emit window.patchWindow()->CreatePatch({QStringLiteral("Group 1")});
        if (perGroup) {
            // Group files with the synchronisation header belong to this device type.
            QMutexLocker lock(&core.parameterMutex);
            core.currentPatchProjectParams.device = ilo::DeviceBalno;
        }
        window.form()->actionSave->trigger();
        const QString fourPatch = QDir(window.projectFolder()).filePath(QStringLiteral("Four") + tag + ".hpatch");
        QVERIFY(QFileInfo::exists(fourPatch));
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Fade Pulse")));
        QTRY_VERIFY(window.renderThread()->isRunning());
        QUdpSocket remote;
        for (const QByteArray &datagram :
             {ilo::osc::encodeMessage("/ilo/group/1/scene/1/side/0/type/4/parameters/speedFactor",
                                      {{'f', 2.5f, 0, {}}}),
              ilo::osc::encodeMessage("/ilo/group/1/scene/1/side/0/type/4/color/primary",
                                      {{'i', 0, 255, {}}, {'i', 0, 128, {}}, {'i', 0, 0, {}}})})
            QCOMPARE(remote.writeDatagram(datagram, QHostAddress::LocalHost, 8000), datagram.size());
        window.form()->horizontalSlider->setValue(50);
        if (window.form()->checkBox->isChecked())
            window.form()->checkBox->click();
        QVERIFY(m_node->countFor(1000) > 0);

        // Record > Start Record: a name, "..." for the folder, manual length.
        QTest::mouseClick(window.recordButton(), Qt::LeftButton);
        ArtNetRecordWindow *record = window.artNet()->recordWindow();
        QVERIFY(QTest::qWaitForWindowExposed(record));
        if (perGroup) {
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(namedChild<QCheckBox>(*record, "chBox_GpsSync"), Qt::LeftButton);
            QVERIFY(namedChild<QCheckBox>(*record, "chBox_GpsSync")->isChecked());
        }
        auto *name = namedChild<QLineEdit>(*record, "lEdit_FileName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Take") + tag);
        m_seam->fileAnswers.enqueue({m_shows.path()});
        QTest::mouseClick(namedChild<QToolButton>(*record, "tBtn_Location"), Qt::LeftButton);
        auto *start = namedChild<QPushButton>(*record, "btn_Record");
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(start->isChecked());
        const QString file = QDir(m_shows.path()).filePath(
            QStringLiteral("Take") + tag + (perGroup ? QStringLiteral("_Group 1.hpx") : QStringLiteral(".hpx")));
        QTRY_VERIFY_WITH_TIMEOUT(core.recordedFrames.load() >= 10, 60000);
        QVERIFY(QFileInfo::exists(file));
        const qsizetype messagesBefore = m_seam->messages().size();

        // Patch > Open Patch, the file, Open: the recording ends first, and nothing is sent
        // while the editor shows the opened patch.
        m_seam->fileAnswers.enqueue({samePatch ? fourPatch : sixPatch});
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Open);
        window.form()->actionOpen_Patch->trigger();
        QTRY_VERIFY(window.patchWindow()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!start->isChecked(), 60000);
        QVERIFY(!core.recording.load());
        QTest::qWait(200);
        m_node->drain();
        QCOMPARE(m_node->countFor(800), 0);
        // The editor's Create Patch.
        QTest::mouseClick(namedChild<QPushButton>(*window.patchWindow(), "btn_CreateFixture"),
                          Qt::LeftButton);
        QTRY_VERIFY(!window.patchWindow()->isVisible());
        QCOMPARE(core.groups.size() - 1, samePatch ? 1 : 2); // and the all-groups entry

        QList<ilo::DialogSeam::Message> told;
        const auto stops = [&] {
            told.clear();
            const QList<ilo::DialogSeam::Message> all = m_seam->messages();
            for (qsizetype i = messagesBefore; i < all.size(); ++i) {
                if (all.at(i).title == QStringLiteral("Recording Stopped"))
                    told.append(all.at(i));
            }
            return told.size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!record->isFinishingFiles(), 60000);
        const qint64 frames = core.recordedFrames.load();
        QCOMPARE(namedChild<QLabel>(*record, "lbl_Frames")->text(),
                 QStringLiteral("Frames: %1").arg(frames));
        const QByteArray bytes = bytesOf(file);
        if (perGroup) {
            QCOMPARE(groupFileFrames(bytes), frames);
        } else {
            QCOMPARE(testutil::wholeArtDmxRecords(bytes), frames * kUniverses);
        }
        QCOMPARE(stops(), 1);
        const ilo::DialogSeam::Message &message = told.first();
        QVERIFY2(message.text.startsWith(
                     QStringLiteral("The recording stopped because \"Open Patch\" holds the output.")),
                 qPrintable(message.text));
        QVERIFY2(message.text.contains(
                     QStringLiteral("The %1 whole frames recorded before are kept.").arg(frames)),
                 qPrintable(message.text));
        // Once the recording is over the output follows the scenes again: it goes on where one
        // animates, with the opened patch (a universe of 18 channels, six LEDs, instead of 510).
        if (samePatch || knownGroup)
            QVERIFY(m_node->hears(samePatch ? 3 * kLedsPerUniverse : 18, testutil::kWireWaitMs));
        m_seam->fileAnswers.clear();
        m_seam->messageAnswers.clear();
    }

    // Start Record on a show where no scene animates: the output starts for the recording, which
    // holds what the node hears (black), frame for frame.
    void aRecordingRunsTheOutputWhereNothingAnimates()
    {
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *enable = namedChild<QCheckBox>(*window.artNet()->adaptorWindow(), "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
        Core &core = window.core();
        newProject(window, QStringLiteral("Still"));
        addRow(core.groups[0], 0, 6);
        emit window.patchWindow()->CreatePatch({QStringLiteral("Group 1")});
        QVERIFY(!window.renderThread()->isRunning());
        m_node->drain();
        QCOMPARE(m_node->countFor(500), 0);

        QTest::mouseClick(window.recordButton(), Qt::LeftButton);
        ArtNetRecordWindow *record = window.artNet()->recordWindow();
        QVERIFY(QTest::qWaitForWindowExposed(record));
        auto *name = namedChild<QLineEdit>(*record, "lEdit_FileName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Still"));
        m_seam->fileAnswers.enqueue({m_shows.path()});
        QTest::mouseClick(namedChild<QToolButton>(*record, "tBtn_Location"), Qt::LeftButton);
        auto *start = namedChild<QPushButton>(*record, "btn_Record");
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(start->isChecked());
        QVERIFY(m_node->hears(18, testutil::kWireWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(core.recordedFrames.load() >= 10, 60000);
        QTest::mouseClick(start, Qt::LeftButton); // Stop Recording
        QTRY_VERIFY_WITH_TIMEOUT(!record->isFinishingFiles(), 60000);
        const qint64 frames = core.recordedFrames.load();
        QCOMPARE(namedChild<QLabel>(*record, "lbl_Frames")->text(),
                 QStringLiteral("Frames: %1").arg(frames));
        const QByteArray bytes = bytesOf(QDir(m_shows.path()).filePath(QStringLiteral("Still.hpx")));
        QCOMPARE(testutil::wholeArtDmxRecords(bytes), frames);
        // Black: every channel of the first record is 0.
        QCOMPARE(bytes.mid(18, 18), QByteArray(18, '\0'));
    }

private:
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

    QTemporaryDir m_shows;
    std::unique_ptr<Node> m_node;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the node's, before any thread exists.
    if (privatenetwork::enter())
        g_nodeSocket = nodenamespace::start();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestRecordPatchChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_recordpatchchange.moc"
