// A live recording holds one frame rate, walked through the main window as an operator does it:
// the FPS box of the Art-Net window typed into, the Record window clicked, the render thread
// sending to a node on loopback. A take at 40 FPS, then "Add to the End" at 33 FPS: refused with
// the window's own refusal, the file untouched; at 40 again the added take's time values go on
// from the first take's. Typing another rate during a recording ends it with its reason, in the
// message and in the window, and the file holds the frames of the first rate; the wire runs on
// through the typing without a gap. The files are read twice, by the Python walk of the file
// format and by a reader here that follows the byte offsets of docs/file-formats.md, and their
// frames are compared with what the node heard.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetrecordwindow.h"
#include "core/core.h"
#include "core/model/devices.h"
#include "core/model/recording.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"

#include "../common/foreignreaders.h"
#include "../common/namedchild.h"
#include "../engine/renderpatch.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using testutil::namedChild;

namespace {

constexpr quint8 kNode[4] = {127, 0, 45, 2};
constexpr int kLeds = 4;

// The node: a thread that takes every ArtDmx sent to 127.0.45.2:6454 with the time it came, so
// a gap on the wire is measured where it happens, not when the GUI thread gets round to it.
class Node
{
public:
    struct Heard {
        qint64 ns = 0;
        QByteArray data; // the DMX channels
    };

    Node()
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        const int on = 1;
        ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        timeval wait{0, 50000};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(6454);
        address.sin_addr.s_addr = htonl(0x7F002D02);
        bound = ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (bound)
            m_thread = std::thread([this] { listen(); });
    }
    ~Node()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_socket);
    }
    QList<Heard> heard() const
    {
        QMutexLocker lock(&m_mutex);
        return m_heard;
    }
    static qint64 nowNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    bool bound = false;

private:
    void listen()
    {
        char buffer[2048];
        while (!m_stop) {
            const ssize_t size = ::recv(m_socket, buffer, sizeof buffer, 0);
            if (size < 18 || QByteArray(buffer, 8) != QByteArray("Art-Net\0", 8)
                || quint8(buffer[9]) != 0x50)
                continue;
            const int length = (quint8(buffer[16]) << 8) | quint8(buffer[17]);
            if (size != 18 + length)
                continue;
            QMutexLocker lock(&m_mutex);
            m_heard.append({nowNs(), QByteArray(buffer + 18, length)});
        }
    }

    int m_socket = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable QMutex m_mutex;
    QList<Heard> m_heard;
};

// A frame of a whole-output file as docs/file-formats.md lays it out: its records' channels and
// the time value they carry.
struct FileFrame {
    QList<QByteArray> data;
    quint16 time = 0;
};

// Reads an .hpx by the offsets of the file format: a record is the 18-byte ArtDmx header
// (universe at 14, low byte first; length at 16, high byte first), the channels and two bytes of
// time value (low byte first); a frame ends where its first universe comes round again. A
// per-group file starts with its 143-byte header, whose frame count (4 bytes at 8) and bytes a
// frame (8 bytes at 0) must say what follows and whose rate (2 bytes at 141) is 40 here. False
// when the bytes do not end with a whole record or a frame's records disagree on the time.
bool readFrames(const QByteArray &bytes, bool perGroup, QList<FileFrame> *frames)
{
    frames->clear();
    qsizetype at = 0;
    if (perGroup) {
        if (bytes.size() < 143)
            return false;
        const auto *header = reinterpret_cast<const uchar *>(bytes.constData());
        const qint64 frameBytes = qFromLittleEndian<qint64>(header);
        const quint32 count = qFromLittleEndian<quint32>(header + 8);
        if (qFromLittleEndian<quint16>(header + 141) != 40 || frameBytes <= 0
            || bytes.size() != 143 + qint64(count) * frameBytes)
            return false;
        at = 143;
    }
    int firstUniverse = -1;
    while (at < bytes.size()) {
        if (bytes.size() - at < 18 || !bytes.mid(at, 8).startsWith(QByteArray("Art-Net\0", 8)))
            return false;
        const int universe = quint8(bytes[at + 14]) | quint8(bytes[at + 15]) << 8;
        const int length = quint8(bytes[at + 16]) * 256 + quint8(bytes[at + 17]);
        if (bytes.size() - at < 18 + length + 2)
            return false;
        const quint16 time = quint16(quint8(bytes[at + 18 + length]) | quint8(bytes[at + 19 + length]) << 8);
        if (firstUniverse < 0)
            firstUniverse = universe;
        if (universe == firstUniverse)
            frames->append({{}, time});
        else if (frames->last().time != time)
            return false;
        frames->last().data.append(bytes.mid(at + 18, length));
        at += 18 + length + 2;
    }
    return true;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestGuiRecordFrameRate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_shows.isValid());
        m_node = std::make_unique<Node>();
        QVERIFY(m_node->bound);
    }

    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup() { m_scope.reset(); }

    // Record at 40 FPS, set 33, record under the same name and Add to the End: refused, as the
    // window's refusal says ("another patch, frame rate or channel mode"), and the file is as it
    // was. Back at 40 the take is added, and the file's time values are one run at 40 FPS.
    void addToTheEndAtAnotherRateIsRefused_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("one file") << false;
        QTest::newRow("one file per group") << true;
    }
    void addToTheEndAtAnotherRateIsRefused()
    {
        QFETCH(bool, perGroup);
        const QString name = QStringLiteral("Rates%1").arg(int(perGroup));
        MainWindow window;
        QVERIFY(showAndPlay(window, name));
        if (perGroup) {
            // Group files with the synchronisation header belong to this device type.
            QMutexLocker lock(&window.core().parameterMutex);
            window.core().currentPatchProjectParams.device = ilo::DeviceBalno;
        }
        typeFps(window, 40);
        ArtNetRecordWindow *record = openRecordWindow(window, name);
        namedChild<QComboBox>(*record, "cBox_LengthMode")->setCurrentIndex(3); // Frame Count
        namedChild<QSpinBox>(*record, "sBox_Count")->setValue(70);
        if (perGroup) {
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            namedChild<QCheckBox>(*record, "chBox_GpsSync")->click();
            QVERIFY(namedChild<QCheckBox>(*record, "chBox_GpsSync")->isChecked());
        }
        const QString path =
            perGroup ? ilo::recordGroupFilePath(m_shows.filePath(name + QStringLiteral(".hpx")),
                                                window.core().groups[0].name)
                     : m_shows.filePath(name + QStringLiteral(".hpx"));
        const qint64 wireFrom = Node::nowNs();
        recordUntilItEnds(window, *record);
        QVERIFY2(stops().isEmpty(), qPrintable(stops().value(0).text));
        const QByteArray first = bytesOf(path);
        QList<FileFrame> frames;
        QVERIFY(readFrames(first, perGroup, &frames));
        QCOMPARE(frames.size(), 70);
        checkTimes(frames, 0, 40);
        checkWalk(path, perGroup, frames);
        checkOnTheWire(frames, wireFrom);

        typeFps(window, 33);
        m_seam->choiceAnswers.enqueue(0); // Add to the End
        recordUntilItEnds(window, *record);
        QTRY_COMPARE(stops().size(), 1);
        const QString refusal = QStringLiteral(
            "The recording was not added to the end of the earlier take: that take has another "
            "layout (another patch, frame rate or channel mode), so the file would play "
            "misaligned. Nothing was written; record under another file name.");
        QCOMPARE(stops().first().text, refusal);
        QVERIFY2(stops().first().informativeText.contains(QStringLiteral("at 40 frames per second"))
                     && stops().first().informativeText.contains(
                         QStringLiteral("at 33 frames per second")),
                 qPrintable(stops().first().informativeText));
        auto *reason = namedChild<QLabel>(*record, "lbl_EndReason");
        QVERIFY(reason->isVisible());
        QVERIFY2(reason->text().startsWith(refusal), qPrintable(reason->text()));
        QCOMPARE(bytesOf(path), first);
        if (perGroup)
            QVERIFY(namedChild<QCheckBox>(*record, "chBox_GpsSync")->isChecked());

        typeFps(window, 40);
        m_seam->choiceAnswers.enqueue(0); // Add to the End
        const qint64 secondFrom = Node::nowNs();
        recordUntilItEnds(window, *record);
        QCOMPARE(stops().size(), 1);
        QVERIFY(reason->isHidden()); // a new start clears what the last one said
        const QByteArray both = bytesOf(path);
        // The first take as it was (a group file's header counts both takes now).
        const qsizetype header = perGroup ? 143 : 0;
        QCOMPARE(both.mid(header, first.size() - header), first.mid(header));
        QVERIFY(readFrames(both, perGroup, &frames));
        QCOMPARE(frames.size(), 140);
        checkTimes(frames, 0, 40); // frame 70 carries 70 x 40 / 1000 = 2, not 0
        checkWalk(path, perGroup, frames);
        checkOnTheWire(frames.mid(70), secondFrom);
    }

    // Typing another rate into the FPS box while a recording runs ends the recording with its
    // reason, in the message and in the Record window; the file holds the whole frames of the
    // first rate, one run of time values at 40 FPS; the wire runs on through the typing, without
    // a gap, at 33 FPS after it.
    void aRateChangeEndsTheTake()
    {
        MainWindow window;
        QVERIFY(showAndPlay(window, QStringLiteral("Change")));
        typeFps(window, 40);
        ArtNetRecordWindow *record = openRecordWindow(window, QStringLiteral("Change"));
        auto *start = namedChild<QPushButton>(*record, "btn_Record");
        const qint64 wireFrom = Node::nowNs();
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(start->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(window.core().recordedFrames.load() >= 60, 60000);

        const qint64 typedAt = Node::nowNs();
        typeFps(window, 33);
        const qint64 enteredAt = Node::nowNs();
        QTRY_VERIFY_WITH_TIMEOUT(!start->isChecked(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!record->isFinishingFiles(), 30000);
        QTest::qWait(1500); // the wire at the new rate
        const qint64 typedEnd = Node::nowNs();

        QTRY_COMPARE(stops().size(), 1);
        const qint64 kept = window.core().recordedFrames.load();
        const QString said = QStringLiteral(
            "The recording stopped because the output frame rate changed while it ran; a record "
            "file holds one frame rate only, or every player would play a part of it at the wrong "
            "speed. The %1 whole frames recorded before are kept.")
                                 .arg(kept);
        QCOMPARE(stops().first().text, said);
        QVERIFY2(stops().first().informativeText.contains(QStringLiteral(
                     "The recording began at 40 frames per second; the output now runs at 33.")),
                 qPrintable(stops().first().informativeText));
        auto *reason = namedChild<QLabel>(*record, "lbl_EndReason");
        QVERIFY(reason->isVisible());
        QVERIFY2(reason->text().startsWith(said), qPrintable(reason->text()));

        const QString path = m_shows.filePath(QStringLiteral("Change.hpx"));
        QList<FileFrame> frames;
        QVERIFY(readFrames(bytesOf(path), false, &frames));
        QCOMPARE(qint64(frames.size()), kept);
        checkTimes(frames, 0, 40);
        checkWalk(path, false, frames);
        checkOnTheWire(frames, wireFrom);

        // The wire from the typing on: no gap longer than a few frames, and 33 frames a second
        // once the rate is set.
        QList<qint64> times;
        for (const Node::Heard &heard : m_node->heard()) {
            if (heard.ns >= typedAt - 500'000'000 && heard.ns <= typedEnd)
                times.append(heard.ns);
        }
        QVERIFY(times.size() > 40);
        // While the digits are typed the output keeps its rate: a typed "3" on the way to "33"
        // that counted at once ran the wire at 3 frames a second, a frame or two in the typing's
        // second and more. A busy machine may delay a pass or two, never by that much.
        const qsizetype whileTyping = std::count_if(times.cbegin(), times.cend(), [&](qint64 ns) {
            return ns >= typedAt && ns <= enteredAt;
        });
        const qint64 typingMs = (enteredAt - typedAt) / 1'000'000;
        QVERIFY2(whileTyping * 1000 >= typingMs * 40 / 3,
                 qPrintable(QStringLiteral("%1 frames on the wire in the %2 ms of typing")
                                .arg(whileTyping)
                                .arg(typingMs)));
        // The usual interval in the last second, which a delayed pass does not move: 1000 / 33 ms.
        QList<qint64> intervals;
        for (qsizetype i = 1; i < times.size(); ++i) {
            if (times[i - 1] > typedEnd - 1'000'000'000)
                intervals.append(times[i] - times[i - 1]);
        }
        QVERIFY(intervals.size() > 10);
        std::sort(intervals.begin(), intervals.end());
        const qint64 median = intervals[intervals.size() / 2];
        QVERIFY2(median > 27'500'000 && median < 34'000'000,
                 qPrintable(QStringLiteral("a frame every %1 us").arg(median / 1000)));
    }

private:
    bool showAndPlay(MainWindow &window, const QString &project)
    {
        window.resize(1280, 736);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        auto *enable = namedChild<QCheckBox>(*window.artNet()->adaptorWindow(), "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
        newProject(window, project);
        Core &core = window.core();
        core.groups[0].corvanes.push_back(renderpatch::corvane(
            {kNode[0], kNode[1], kNode[2], kNode[3]}, 0, 0, 0, renderpatch::rgbRow(kLeds)));
        emit window.patchWindow()->CreatePatch({core.groups[0].name});
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Rainbow")));
        return QTest::qWaitFor([&window] { return window.renderThread()->isRunning(); }, 30000);
    }

    // The Art-Net window's FPS box, as an operator types a rate: everything selected, the digits
    // one by one as a slow hand types them, then Enter.
    static void typeFps(MainWindow &window, int fps)
    {
        ArtNetAdaptorWindow *adaptor = window.artNet()->adaptorWindow();
        adaptor->show();
        QVERIFY(QTest::qWaitForWindowExposed(adaptor));
        QSpinBox *box = adaptor->getFPSpinbox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        for (const QChar digit : QString::number(fps)) {
            QTest::keyClick(box, digit.toLatin1());
            QTest::qWait(600);
        }
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(window.core().targetFPS.load(), fps);
    }

    void newProject(MainWindow &window, const QString &name)
    {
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

    // Start Record, and wait until the recording has ended by itself and its files are finished.
    static void recordUntilItEnds(MainWindow &window, ArtNetRecordWindow &record)
    {
        Q_UNUSED(window);
        auto *start = namedChild<QPushButton>(record, "btn_Record");
        record.raise();
        record.activateWindow();
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!start->isChecked(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!record.isFinishingFiles(), 30000);
    }

    // Frame n of the file carries (from + n) x fps / 1000.
    static void checkTimes(const QList<FileFrame> &frames, qint64 from, int fps)
    {
        for (qsizetype n = 0; n < frames.size(); ++n) {
            const auto wanted = quint16((from + n) * fps / 1000);
            if (frames[n].time != wanted)
                QFAIL(qPrintable(QStringLiteral("frame %1 carries %2 instead of %3")
                                     .arg(n)
                                     .arg(frames[n].time)
                                     .arg(wanted)));
        }
    }

    // The Python walk of the file format reads the same records and time values.
    static void checkWalk(const QString &path, bool perGroup, const QList<FileFrame> &frames)
    {
        const foreignreaders::Reading walk = foreignreaders::walkHpx(path, perGroup);
        QVERIFY2(walk.ok, qPrintable(walk.problem));
        const QJsonArray records = walk.json.object().value(QStringLiteral("records")).toArray();
        qsizetype at = 0;
        for (const FileFrame &frame : frames) {
            for (const QByteArray &data : frame.data) {
                QVERIFY(at < records.size());
                const QJsonObject record = records[at++].toObject();
                QCOMPARE(record.value(QStringLiteral("length")).toInt(), int(data.size()));
                QCOMPARE(record.value(QStringLiteral("time")).toInt(), int(frame.time));
            }
        }
        QCOMPARE(at, records.size());
        if (perGroup) {
            const QJsonObject header = walk.json.object().value(QStringLiteral("header")).toObject();
            QCOMPARE(header.value(QStringLiteral("fps")).toInt(), 40);
            QCOMPARE(header.value(QStringLiteral("frameCount")).toInt(), int(frames.size()));
        }
    }

    // Every frame of the file, in order, is one the node heard since `fromNs`.
    void checkOnTheWire(const QList<FileFrame> &frames, qint64 fromNs)
    {
        const QList<Node::Heard> heard = m_node->heard();
        qsizetype at = 0;
        for (qsizetype n = 0; n < frames.size(); ++n) {
            while (at < heard.size() && (heard[at].ns < fromNs || heard[at].data != frames[n].data.first()))
                ++at;
            if (at == heard.size())
                QFAIL(qPrintable(QStringLiteral("frame %1 of the file never reached the node").arg(n)));
            ++at;
        }
    }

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
    std::unique_ptr<Node> m_node;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestGuiRecordFrameRate test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_recordframerate.moc"
