/*
 * Drives a real packet log window over a real packet journal and checks what the table, the status
 * line, the detail view and the saved files show. Records enter through the journal's log calls or
 * straight into the table model, and the tests wait until the table has taken them in, because
 * rows arrive after the call returns. Dialogs are answered from queues in a scripted seam, so the
 * answers must be queued before the click that opens the dialog. Saved files are read back with
 * the program's own importer, with tshark or with a separate CSV reader. The network namespace is
 * made in main before the application object exists; tests that need it skip when it could not be
 * made.
 */
#include "analyser.h"
#include "core/core.h"
#include "engine/render/artdmxoutput.h"
#include "foreignreaders.h"
#include "packetlog/capturescratch.h"
#include "packetlog/logfiles.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/pcapcapture.h"
#include "packetlog/window/packetlogwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "rawcapability.h"
#include "recordfactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QTest>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QJsonArray>
#include <QIODevice>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>
#include <functional>

#include <sched.h>
#include <sys/mount.h>

using namespace PacketLog;
using ilo::DialogSeam;

namespace {

// Written once, in main, before any test runs. While it is false, init leaves the adapter choice
// alone and the tests that send through ilp0 skip themselves instead of failing.
bool g_network = false; // own namespace with the veth pair ilp0 (10.99.0.1/24) and ilp1

// lo up; ilp0 10.99.0.1/24 with a fixed neighbour 10.99.0.2, so datagrams to it leave through
// ilp0 at once; ilp1, its peer, up without an address.
bool makeNetwork()
{
    using privatenetwork::run;
    // The order matters: unshare comes first so that the links are made in the new namespace and
    // not in the machine's own. The chain stops at the first step that fails and gives false, even
    // if the process has by then already moved into the new namespace. The fixed neighbour entry
    // spares the kernel an ARP request that no host on ilp1 would answer.
    return ::unshare(CLONE_NEWNET) == 0 && run({"ip", "link", "set", "lo", "up"})
           && run({"ip", "link", "add", "ilp0", "type", "veth", "peer", "name", "ilp1"})
           && run({"ip", "addr", "add", "10.99.0.1/24", "dev", "ilp0"})
           && run({"ip", "link", "set", "ilp0", "up"}) && run({"ip", "link", "set", "ilp1", "up"})
           && run({"ip", "neigh", "add", "10.99.0.2", "lladdr", "02:00:00:00:00:02", "dev",
                   "ilp0"});
}

// Builds the bytes of a native log file in memory, so that tests can cut or damage them before
// writing them out. It does not go through the program's own export, so an error shared by the
// writer and the reader cannot hide here.
QByteArray hlog(const QList<PacketRecord> &records)
{
    // Three 32-bit little-endian numbers make up the header: the magic, then 1, then the record
    // size. The first record therefore starts at byte 12, and record i at 12 + i * 296, which is
    // how other tests find the place to cut or overwrite.
    QByteArray bytes(12, '\0');
    qToLittleEndian(kHlogMagic, bytes.data());
    qToLittleEndian(quint32(1), bytes.data() + 4);
    qToLittleEndian(quint32(296), bytes.data() + 8);
    // The records are copied as they lie in memory, so this matches the header only while
    // sizeof(PacketRecord) is the 296 written above. A change to the struct's size has to be
    // followed here and in the tests that compute offsets with 296.
    bytes.append(reinterpret_cast<const char *>(records.constData()),
                 int(records.size() * sizeof(PacketRecord)));
    return bytes;
}

// A scripted seam that lets the program go on sending while a message box is up.
class SendingDuringMessages : public ilo::ScriptedDialogSeam
{
public:
    // Called with the message about to be answered. It may be left empty, and then the seam
    // behaves like its base class.
    std::function<void(const DialogSeam::Message &)> whileShown;
    Button message(const Message &request) override
    {
        // The hook runs before the scripted answer is given, so whatever it logs reaches the
        // journal while the code that raised the box is still waiting for its return, in the
        // middle of a save for instance.
        if (whileShown)
            whileShown(request);
        return ScriptedDialogSeam::message(request);
    }
};

// Searches the whole tree, nested items included, for an exact match in the label column and
// returns the first one found. The null result is used on purpose: several tests assert with it
// that a field is absent for a given packet.
QTreeWidgetItem *findItem(QTreeWidget *tree, const QString &label)
{
    const auto found = tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

// Each test gets its own seam, journal and window from init, while the temporary folder is shared
// by the whole run. Files from earlier tests are therefore still there, and a test that reuses a
// name such as opened.hlog has to write the file anew before reading it.
class TestGuiPacketLogWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString tinyRun; // a temporary-files folder on a 64 KiB file system, empty when none was made
    // The window is given a plain pointer to this journal, so the journal has to outlive it.
    // Declaring it before the window also makes the members' destruction, which runs in reverse,
    // follow that rule.
    std::unique_ptr<PacketJournal> journal;
    std::unique_ptr<PacketLogWindow> window;
    // Does not own the seam: ownership moves into seamScope, and this pointer is kept to queue
    // answers and read the messages shown. It must be set again whenever the scope is replaced.
    ilo::ScriptedDialogSeam *seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> seamScope;

    // Looks a widget up by object name and type. A missing one ends the whole run through qFatal,
    // so callers may use the result without a null check. It searches the current window, so it
    // must not be called between a reset of the window and its replacement.
    template<typename T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    PacketLogModel *model() const { return window->model(); }
    // Picks the first entry whose item data is the given IPv4 address in host byte order. An
    // adapter without an address carries 0, so selectAdapter(0) picks such an entry.
    void selectAdapter(quint32 address)
    {
        auto *box = child<QComboBox>("cmbAdapter");
        for (int i = 0; i < box->count(); ++i)
            if (box->itemData(i).value<quint32>() == address) {
                box->setCurrentIndex(i);
                return;
            }
        // Marks the test as failed but by default returns from this helper alone, so the calling
        // test goes on with whatever adapter was selected before.
        QFAIL("adapter not listed");
    }
    // Selecting a row is what fills the detail tree and the byte view, and it also switches
    // following off.
    void selectRow(int row)
    {
        auto *table = child<QTableView>("tblPackets");
        table->selectRow(row);
    }
    // Makes the labelled field current, upon which the window writes that field's page into the
    // byte view. If the field is missing, the check returns before the null item is used, but the
    // calling test carries on after the recorded failure.
    void chooseField(const QString &label)
    {
        auto *tree = child<QTreeWidget>("treeDetail");
        QTreeWidgetItem *item = findItem(tree, label);
        QVERIFY2(item, qPrintable(label));
        tree->setCurrentItem(item);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // Takes a full path, unlike path() above, which takes a bare name. A file that cannot be
    // opened reads as an empty string, so a test that looks for text in it fails at that check.
    QString read(const QString &name) const
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QList<DialogSeam::Message> messages() const { return seam->messages(); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Set before the first journal or window exists, so that whatever looks up the runtime
        // folder during the tests finds one inside the temporary folder and not the user's own.
        qputenv("XDG_RUNTIME_DIR", dir.filePath(QStringLiteral("run")).toLocal8Bit());
        QDir().mkpath(dir.filePath(QStringLiteral("run")));
        // Qt expects a runtime folder that its owner alone can enter, and mkpath leaves the
        // permissions to the umask. Setting 0700 here keeps the result the same on every machine.
        QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        // A private mount namespace with a tiny tmpfs: a real full folder for the scratch files.
        const QString folder = dir.filePath(QStringLiteral("tinyrun"));
        QDir().mkpath(folder);
        // The steps depend on one another. A new mount namespace can still share mount events with
        // the one it was copied from, so the tree is first made private; otherwise the tmpfs could
        // appear on the machine itself. If any step is refused, for example without the needed
        // rights, tinyRun stays empty and the test that needs a full folder skips.
        if (::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                       "size=64k,mode=0700")
                   == 0)
            tinyRun = folder;
    }
    void cleanupTestCase()
    {
        // The unmount has to come before the temporary folder's destructor, which cannot remove a
        // directory that still has something mounted on it. A non-empty tinyRun means that the
        // mount succeeded.
        if (!tinyRun.isEmpty())
            ::umount(QFile::encodeName(tinyRun).constData());
    }
    void init()
    {
        // The seam is installed before the journal and the window are made, so a dialog raised as
        // early as the window's construction would already meet the script and could not block the
        // run.
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        // Taken before the move below, after which the unique pointer is empty.
        seam = scripted.get();
        seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(scripted));
        journal = std::make_unique<PacketJournal>();
        window = std::make_unique<PacketLogWindow>(journal.get());
        window->show();
        // Waits until the window is really on screen, since the tests click, type, scroll and
        // check visibility, which need a shown and laid out window.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (g_network)
            selectAdapter(0); // ilp1: no address, so no adapter capture unless a test picks one
    }
    void cleanup()
    {
        // The order is the reverse of init: the window goes first because it uses the journal, and
        // the seam goes last so that a box raised while the other two are torn down would still be
        // answered by the script.
        window.reset();
        journal.reset();
        seamScope.reset();
    }

    // The state of a fresh window: stopped, following on, the switch for every data packet off,
    // and no packets.
    void startsStopped()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Network Log"));
        QVERIFY(window->windowFlags().testFlag(Qt::Window));
        QVERIFY(button("btnStart")->isEnabled());
        QVERIFY(!button("btnStop")->isEnabled());
        QVERIFY(child<QCheckBox>("chkFollow")->isChecked());
        QVERIFY(!child<QCheckBox>("chkLogEvery")->isChecked());
        QVERIFY(window->statusText().startsWith(QString::fromUtf8("\u25CB Stopped    |    0 packets")));
        auto *box = child<QComboBox>("cmbAdapter");
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // The loopback device is left out of the adapter list even though it exists and is up in
        // the test's own namespace.
        QVERIFY(!items.contains(QStringLiteral("lo")));
        if (g_network) {
            // An adapter with an address is listed as its name, two spaces and the address in
            // brackets; one without an address, such as ilp1, by its name alone.
            QVERIFY2(items.contains(QStringLiteral("ilp0  (10.99.0.1)")), qPrintable(items.join('|')));
            QVERIFY(items.contains(QStringLiteral("ilp1")));
        }
        journal->logSend(QHostAddress("10.99.0.2"), 6454, "x", 1, 1); // not started: nothing
        QVERIFY(!journal->hasUnsavedData());
    }

    // One skipped packet, a stop, a second start and one received packet. The switch for every
    // data packet stays off here, and both records still get a row.
    void startShowsRowsAndStopKeepsThem()
    {
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        QVERIFY(journal->isCapturing());
        QVERIFY(!button("btnStart")->isEnabled());
        QVERIFY(button("btnStop")->isEnabled());
        QVERIFY(window->statusText().startsWith(QString::fromUtf8("\u25CF Capturing (ILO only)")));
        const QByteArray dmx = recordfactory::artDmx(530, 1);
        journal->logSkip(QHostAddress("10.99.0.2"), 6454, dmx.constData(), 530,
                         SkipReason::DeviceOffline);
        QTRY_COMPARE(model()->rowCount(), 1);
        // Column 6 is the description. It gives the full 530 bytes, the 18 byte header plus 512
        // channels, although the packet never left, and adds the reason for which it was withheld.
        QCOMPARE(model()->data(model()->index(0, 6)).toString(),
                 QStringLiteral("ArtDmx  Universe 1  (530 bytes)  -  NOT SENT: device offline (no "
                                "ArtPollReply within the liveness window)"));
        QTest::mouseClick(button("btnStop"), Qt::LeftButton);
        QVERIFY(!journal->isCapturing());
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        // The length passed is 20, so just the first 20 bytes of the 530 byte buffer count as
        // received. A row count of 2 after this shows that a new Start adds to the earlier run and
        // does not clear it.
        journal->logReceive(QHostAddress("10.99.0.2"), 6454, dmx.constData(), 20);
        QTRY_COMPARE(model()->rowCount(), 2); // the earlier run stays
    }

    // Checks the counts with known numbers: records 0 to 19 are incoming and 100 to 102 failed, so
    // the two groups do not overlap. With the filter on incoming packets 20 rows are shown, yet
    // the line still says 3 failed, which shows that failures are counted over the whole table and
    // not over the filtered rows.
    void statusLineExample()
    {
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        QList<PacketRecord> batch;
        for (int i = 0; i < 120; ++i) {
            PacketRecord r = recordfactory::record(recordfactory::artDmx(40, 1));
            if (i < 20)
                r.direction = Direction::In;
            if (i >= 100 && i < 103)
                r.outcome = Outcome::Failed;
            batch.append(r);
        }
        // Goes straight into the model and past the journal, so the 120 records are in the table
        // when the call returns. Start was still clicked, because the expected status text begins
        // with the capturing state.
        model()->appendRecords(batch);
        auto *filter = child<QLineEdit>("edtFilter");
        QTest::keyClicks(filter, QStringLiteral("ilo.dir == in"));
        // The filter takes effect a moment after the last key, so the row count has to be waited
        // for and cannot be compared at once.
        QTRY_COMPARE(model()->rowCount(), 20);
        QTRY_COMPARE(child<QLabel>("lblStatus")->text(),
                     QString::fromUtf8("\u25CF Capturing (ILO only)    |    120 packets  (20 "
                                       "shown)    |    3 failed / not sent"));
        QCOMPARE(child<QLabel>("lblStatus")->styleSheet(), QStringLiteral("color: rgb(255,140,120);"));
    }

    // With "Log every data packet" and adapter capture, a datagram of the program shows twice:
    // its own record and the frame captured at the adapter, which reaches the log later although
    // it is older. The rows stand in time order, each says which kind it is, and the status line
    // says what it counts.
    void ownRecordsAndCapturedFramesSayWhichIsWhich()
    {
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        // Without this switch the journal is not asked to log every data packet, and the test
        // needs the row for its own ArtDmx.
        child<QCheckBox>("chkLogEvery")->setChecked(true);
        const QByteArray dmx = recordfactory::artDmx(48, 1);
        journal->logSend(QHostAddress(QStringLiteral("10.99.0.2")), 6454, dmx.constData(), 48, 48);
        QTRY_COMPARE(model()->rowCount(), 1);
        // The journal stamps the record itself, so the time is read back from the table and the
        // captured frame is dated relative to it, not to a clock read in the test.
        const qint64 sent = model()->recordAt(0)->timestamp;
        PacketRecord frame = recordfactory::record(dmx);
        frame.byCapture = 1;
        frame.srcIp = recordfactory::ip("10.99.0.1");
        // A captured frame counts its headers: 14 bytes of Ethernet, 20 of IPv4 and 8 of UDP
        // around the 48 bytes of payload give 90. The program's own record of the same datagram
        // shows 48.
        frame.wireLength = 14 + 20 + 8 + 48;
        // Three milliseconds before the program's own record, though handed over after it. The
        // frame therefore has to be inserted above a row that is already shown.
        frame.timestamp = sent - 3;
        journal->appendCaptured(frame);
        QTRY_COMPARE(model()->rowCount(), 2);
        const auto cell = [this](int row, int column) {
            return model()->data(model()->index(row, column)).toString();
        };
        // The number column follows the position and not the arrival: the own record was row 1
        // when it came in and is number 2 once the older frame stands above it.
        QCOMPARE(QStringList({cell(0, 0), cell(0, 2), cell(0, 5)}), QStringList({"1", "ILO (adapter)", "90"}));
        QCOMPARE(QStringList({cell(1, 0), cell(1, 2), cell(1, 5)}), QStringList({"2", "ILO", "48"}));
        // The state still reads as the program's own log only, because the frame was handed to the
        // journal directly and no adapter capture is running.
        QTRY_COMPARE(child<QLabel>("lblStatus")->text(),
                     QString::fromUtf8("\u25CF Capturing (ILO only)    |    2 rows: 1 logged by ILO + 1 "
                                       "captured at the adapter"));
        // The detail view says the same.
        selectRow(0);
        QTreeWidgetItem *recordedBy = findItem(child<QTreeWidget>("treeDetail"), QStringLiteral("Recorded by"));
        QVERIFY(recordedBy);
        QCOMPARE(recordedBy->text(1), QStringLiteral("libpcap capture"));
    }

    // An invalid filter is judged once typing has paused, not after each key, and then leaves the
    // rows visible. The completed expression filters again and clears the mark.
    void badFilterIsMarkedOnceAfterTyping()
    {
        model()->appendRecords({recordfactory::record(), recordfactory::record()});
        auto *filter = child<QLineEdit>("edtFilter");
        // Counts how often the model rebuilds its rows. Fourteen keys are typed, and exactly one
        // rebuild may follow once the pause is over.
        QSignalSpy resets(model(), &QAbstractItemModel::modelReset);
        QTest::keyClicks(filter, QStringLiteral("(ilo.dir == in"));
        QVERIFY(filter->styleSheet().isEmpty()); // not yet: 250 ms after the last key
        QCOMPARE(resets.size(), 0);
        QTRY_COMPARE(filter->styleSheet(),
                     QStringLiteral("QLineEdit { border: 1px solid rgb(220,70,70); }"));
        QCOMPARE(filter->toolTip(), QStringLiteral("Missing ')'."));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model()->rowCount(), 2); // a broken filter shows everything
        QTest::keyClick(filter, Qt::Key_ParenRight);
        QTRY_VERIFY(filter->styleSheet().isEmpty());
        QVERIFY(filter->toolTip().isEmpty());
        // Both records were made without setting a direction and are not incoming, so the repaired
        // filter hides them. Zero rows therefore show that it is really applied and not just
        // accepted.
        QCOMPARE(model()->rowCount(), 0);
    }

    void followTurnsOffOnScrollAndOnSelection()
    {
        // A fixed, small height makes sure that 300 rows do not fit, so the scroll bar has a range
        // to move in.
        window->resize(900, 500);
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        for (int i = 0; i < 300; ++i)
            journal->logReceive(QHostAddress("10.99.0.2"), 6454, "abc", 3);
        QTRY_COMPARE(model()->rowCount(), 300);
        QScrollBar *bar = child<QTableView>("tblPackets")->verticalScrollBar();
        // The view catches up with new rows and its layout a little later, so the test waits until
        // the bar has a range and stands at its end, which is what following means.
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
        auto *follow = child<QCheckBox>("chkFollow");
        // Moving the bar away from the end counts as the user taking over, and following switches
        // off in the same call, as the next line checks without waiting.
        bar->setValue(0);
        QVERIFY(!follow->isChecked());
        for (int i = 0; i < 50; ++i)
            journal->logReceive(QHostAddress("10.99.0.2"), 6454, "abc", 3);
        QTRY_COMPARE(model()->rowCount(), 350);
        QCOMPARE(bar->value(), 0); // the view stays where the user put it
        QTest::mouseClick(follow, Qt::LeftButton);
        QVERIFY(follow->isChecked());
        // Switching following on again jumps to the last row immediately, not with the next packet
        // to arrive.
        QCOMPARE(bar->value(), bar->maximum());
        selectRow(3);
        QVERIFY(!follow->isChecked());
    }

    // Looks at four packets that bring out different sets of fields: a complete ArtDmx header, one
    // cut short, one withheld before it was built, and a failed one that is not Art-Net.
    void detailTreeOfAnArtDmx()
    {
        // Header only, with no channel data. The port address 0x0102 is stored low byte first, 2
        // at offset 14 and 1 at offset 15, so the view has to show 2 + 1 * 256 = 258.
        QByteArray payload = recordfactory::artDmx(18, 0x0102, 77);
        payload[13] = 4;
        PacketRecord r = recordfactory::record(payload);
        // Thirteen bytes hold offsets 0 to 12: the opcode is complete and the byte at offset 12 is
        // there, but the one at offset 13 is not. The view is expected to show the opcode and to
        // leave out both Sequence and Physical.
        PacketRecord short13 = recordfactory::record(payload.left(13));
        short13.artnetOpcode = kOpArtDmx;
        PacketRecord withheld;
        withheld.timestamp = r.timestamp; // the rows stand in time order
        withheld.outcome = Outcome::NotSent;
        withheld.skipReason = SkipReason::DeviceOffline;
        withheld.artnetOpcode = kOpArtDmx;
        withheld.wireLength = 530;
        PacketRecord failed = recordfactory::record(QByteArray(20, 'A'));
        failed.outcome = Outcome::Failed;
        // A code for which the detail view has no explanation: further down the test expects the
        // Error code row without a Meaning row beside it.
        failed.errorCode = 10047;
        // With no destination port, the UDP port row is expected to show the source port, 5000.
        failed.dstPort = 0;
        failed.srcPort = 5000;
        // The four records share one timestamp and keep the order in which they are passed, which
        // the row numbers used below rely on.
        model()->appendRecords({r, short13, withheld, failed});
        auto *tree = child<QTreeWidget>("treeDetail");
        auto *bytes = child<QPlainTextEdit>("txtBytes");

        selectRow(0);
        QStringList top;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            top << tree->topLevelItem(i)->text(0);
        QCOMPARE(top, (QStringList{"Frame", "Addresses", "Art-Net", "Result", "Data"}));
        // A newly selected packet starts with its first group current, so the byte view has a page
        // to show before the user picks a field.
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        QCOMPARE(findItem(tree, "Opcode")->text(1), QStringLiteral("0x5000  (ArtDmx)"));
        QCOMPARE(findItem(tree, "Port address (universe)")->text(1), QStringLiteral("258"));
        QCOMPARE(findItem(tree, "Sequence")->text(1), QStringLiteral("77"));
        QCOMPARE(findItem(tree, "Physical")->text(1), QStringLiteral("4"));
        QCOMPARE(findItem(tree, "Destination")->text(1), QStringLiteral("10.99.0.2"));
        QCOMPARE(findItem(tree, "Source")->text(1), QStringLiteral("Halvora ILO"));
        chooseField(QStringLiteral("Sequence"));
        const QString text = bytes->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Sequence\n========\n\n77\n\nOffset 12, 1 byte\n\n")),
                 qPrintable(text));
        const QString firstLine = text.section(u'\n', 7, 7);
        QCOMPARE(firstLine.count(u'>'), 1);
        // The address and its gap take 6 characters and each byte a cell of 4, with one extra
        // space after the eighth byte. The cell at offset 12 thus begins at 6 + 48 + 1 = 55, and
        // its first character is the mark.
        QCOMPARE(firstLine.indexOf(u'>'), 6 + 12 * 4 + 1); // the cell at offset 12
        chooseField(QStringLiteral("Time"));
        // The time is not read from the packet's bytes, so no cell of the dump may be marked for
        // it.
        QVERIFY(!bytes->toPlainText().contains(u'>'));
        chooseField(QStringLiteral("Data"));
        QVERIFY(bytes->toPlainText().contains(QStringLiteral("Offset 0, 18 bytes")));

        selectRow(1);
        QVERIFY(findItem(tree, "Opcode"));
        QVERIFY(!findItem(tree, "Sequence"));
        QVERIFY(!findItem(tree, "Physical"));

        selectRow(2);
        // Nothing was captured of a packet that was never built, so there is no Data group, and
        // the page of another field says why in place of a dump.
        QVERIFY(!findItem(tree, "Data"));
        chooseField(QStringLiteral("Reason"));
        QVERIFY(bytes->toPlainText().endsWith(
            QStringLiteral("No bytes were captured: the packet was abandoned before it was built.\n")));

        selectRow(3);
        QVERIFY(findItem(tree, "Error code"));
        QVERIFY(!findItem(tree, "Meaning"));
        // Twenty letters do not start with the Art-Net identifier, so the whole group is missing.
        QVERIFY(!findItem(tree, "Art-Net"));
        QCOMPARE(findItem(tree, "UDP port")->text(1), QStringLiteral("5000"));
        chooseField(QStringLiteral("Data"));
        const QStringList lines = bytes->toPlainText().split(u'\n');
        // The search finds the first line of the dump by its address. The check that follows also
        // rules out -1, without which first + 1 would quietly point at the title.
        const int first = lines.indexOf(QRegularExpression(QStringLiteral("^0000  .*")));
        QVERIFY(first > 0);
        // Twenty bytes leave four for the second line. Its 12 missing cells are filled with 4
        // spaces each, plus the gap in the middle and the one before the text column, and the text
        // column itself is padded to 16, so the bars stay aligned.
        QCOMPARE(lines.at(first + 1),
                 QStringLiteral("0010  >41 >41 >41 >41 ") + QString(4 * 12 + 2, u' ') + "|AAAA"
                     + QString(12, u' ') + "|");
        QVERIFY(lines.at(first + 2).isEmpty());

        child<QTableView>("tblPackets")->clearSelection();
        // Without a selection both the tree and the byte view are emptied, so no stale packet
        // stays on display.
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(bytes->toPlainText().isEmpty());
    }

    // Checks the dump function by itself, with no window involved: 16 bytes to a line, a wider gap
    // after the eighth, and the marked range.
    void hexDumpLayout()
    {
        QByteArray bytes(20, '\0');
        for (int i = 0; i < 20; ++i)
            bytes[i] = char(0x30 + i);
        // The last two arguments mark one byte from offset 12. The bytes count up from 0x30, so
        // the marked cell has to read 3c.
        const QString dump = hexDump(reinterpret_cast<const uchar *>(bytes.constData()), 20, 12, 1);
        const QStringList lines = dump.split(u'\n');
        // Two lines of dump and an empty third entry, because the text ends with a line break.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("0000   30  31  32  33  34  35  36  37   38  39  3a  3b >3c  3d  3e  3f  |0123456789:;<=>?|"));
        // A short last line is as wide as a full one: 4 for the address, 2 spaces, 16 cells of 4,
        // the middle gap, one space, and 18 for 16 characters between two bars, 90 in all.
        QCOMPARE(lines.at(1).size(), 4 + 2 + 16 * 4 + 1 + 1 + 18);
    }

    // One long session, in which each step builds on the state left by the one before: an empty
    // log, a live save, a save by typed suffix, a failed save, a native save, opening it, and a
    // file that cannot be read.
    void saveAndOpenFlows()
    {
        // Nothing to save.
        QTest::mouseClick(button("btnSave"), Qt::LeftButton); // runs Save As
        // A file name is ready, so the refusal that follows comes from the empty log and not from
        // a cancelled dialog. Answers are handed out in the order they were queued, so one left
        // over here would go to the next dialog.
        seam->fileAnswers.enqueue({path("empty.hlog")});
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        QCOMPARE(messages().last().title, QStringLiteral("Save Network Log"));
        QCOMPARE(messages().last().text, QStringLiteral("There is nothing to save."));
        QVERIFY(!QFile::exists(path("empty.hlog")));

        // Live: Stop and a new Start, then Save As without a suffix and the CSV filter.
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        journal->logReceive(QHostAddress("10.99.0.7"), 6454, "first", 5);
        QTRY_COMPARE(model()->rowCount(), 1);
        // The stop and the new start put the two packets into separate runs. The CSV must hold
        // both, as the table does.
        QTest::mouseClick(button("btnStop"), Qt::LeftButton);
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        journal->logReceive(QHostAddress("10.99.0.8"), 6454, "second", 6);
        QTRY_COMPARE(model()->rowCount(), 2);
        QVERIFY(journal->hasUnsavedData());
        // The name has no suffix, so the chosen filter supplies it and live becomes live.csv. The
        // next save shows the opposite case, in which a typed suffix wins over the filter.
        seam->fileAnswers.enqueue({path("live"), QStringLiteral("Comma separated values (*.csv)")});
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        const QString csv = read(path("live.csv"));
        QVERIFY2(csv.contains(QStringLiteral(",IN,10.99.0.7,ILO,")), qPrintable(csv));
        QVERIFY(csv.contains(QStringLiteral(",IN,10.99.0.8,ILO,")));
        QCOMPARE(messages().last().title, QStringLiteral("Log Saved"));
        QVERIFY(messages().last().informativeText.contains(QStringLiteral("live.csv")));
        QVERIFY(!journal->hasUnsavedData());
        QCOMPARE(window->currentFilePath(), path("live.csv"));
        QVERIFY(window->statusText().endsWith(QStringLiteral("    |    live.csv")));
        QVERIFY(window->confirmDiscardIfNeeded()); // saved: no question
        // Counted before the save so that exactly one more box, the confirmation, can be checked
        // for afterwards.
        const int asked = messages().size();
        // The suffix typed decides, whatever filter was picked.
        seam->fileAnswers.enqueue({path("typed.txt"), QStringLiteral("Wireshark capture (*.pcapng)")});
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        QVERIFY(read(path("typed.txt")).startsWith(QStringLiteral("Halvora ILO - network log\n")));
        QCOMPARE(messages().size(), asked + 1);

        // A failed save says so and leaves the log unsaved.
        journal->logReceive(QHostAddress("10.99.0.9"), 6454, "third", 5);
        QTRY_COMPARE(model()->rowCount(), 3);
        QVERIFY(journal->hasUnsavedData());
        // A plain file is used where the path needs a folder. Creating x.hlog below it fails for
        // any user, root included, whereas a folder without write permission would not stop root.
        QFile plain(path("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        seam->fileAnswers.enqueue({path("plain") + "/x.hlog"});
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        QCOMPARE(messages().last().title, QStringLiteral("Save Network Log"));
        QCOMPARE(messages().last().text, QStringLiteral("The network log could not be saved."));
        QVERIFY(messages().last().informativeText.contains(
            QDir::toNativeSeparators(path("plain") + "/x.hlog")));
        // A failed save must not touch the state: the log still counts as unsaved and the current
        // file stays the one saved before.
        QVERIFY(journal->hasUnsavedData());
        QCOMPARE(window->currentFilePath(), path("typed.txt"));

        // Save As pcapng, then open the native file saved next.
        seam->fileAnswers.enqueue({path("saved"), QStringLiteral("Halvora Network Log (*.hlog)")});
        // The filter makes this saved.hlog, in the native format, which the importer can read back
        // below.
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        QList<PacketRecord> saved;
        QVERIFY(importHlog(path("saved.hlog"), &saved));
        // The third packet was logged after the earlier saves. The new file holds it together with
        // the first two, so a save writes the whole log and not just what came since the last one.
        QCOMPARE(saved.size(), 3);
        QTest::mouseClick(button("btnStop"), Qt::LeftButton);
        seam->fileAnswers.enqueue({path("saved.hlog")});
        QTest::mouseClick(button("btnOpen"), Qt::LeftButton);
        // Opening replaces the rows. Had they been added to those on display, there would be 6.
        QCOMPARE(model()->rowCount(), 3);
        QCOMPARE(window->currentFilePath(), path("saved.hlog"));
        QCOMPARE(model()->data(model()->index(2, 2)).toString(), QStringLiteral("10.99.0.9"));

        // An unreadable file changes nothing.
        QFile bad(path("bad.hlog"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Five bytes are less than the 12 byte header, so the file is refused before any record is
        // looked at.
        bad.write("short");
        bad.close();
        seam->fileAnswers.enqueue({path("bad.hlog")});
        QTest::mouseClick(button("btnOpen"), Qt::LeftButton);
        QCOMPARE(messages().last().title, QStringLiteral("Open Network Log"));
        QCOMPARE(messages().last().text, QStringLiteral("The network log could not be opened."));
        QCOMPARE(messages().last().informativeText,
                 "File: " + QDir::toNativeSeparators(path("bad.hlog"))
                     + "\nReason: File is too short to be a Halvora network log.");
        QCOMPARE(model()->rowCount(), 3);
        QCOMPARE(window->currentFilePath(), path("saved.hlog"));

        // Save right after Open rewrites the opened file with what was read.
        QTest::mouseClick(button("btnSave"), Qt::LeftButton);
        // The records on display came from the file and not from a capture, and Save has to write
        // all three back to it.
        QList<PacketRecord> again;
        QVERIFY(importHlog(path("saved.hlog"), &again));
        QCOMPARE(again.size(), 3);
    }

    // Each row gives a number of whole records, the bytes of one more that follow them, and the
    // sentences expected. The extra bytes run from 0 to 295, one short of a record, so they never
    // make a whole one.
    void openingACutLogShowsItsWholeRecords_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("extra");
        // What the warning says after its first sentence: singular and plural as each count needs.
        QTest::addColumn<QString>("counted");
        QTest::newRow("whole file") << 3 << 0 << QString();
        QTest::newRow("three and 100 bytes")
            << 3 << 100
            << QStringLiteral("Its 3 whole records were opened. The last 100 bytes of the file were left out.");
        QTest::newRow("two and 295 bytes")
            << 2 << 295
            << QStringLiteral("Its 2 whole records were opened. The last 295 bytes of the file were left out.");
        QTest::newRow("one and one byte")
            << 1 << 1
            << QStringLiteral("Its one whole record was opened. The last byte of the file was left out.");
        QTest::newRow("one and two bytes")
            << 1 << 2
            << QStringLiteral("Its one whole record was opened. The last 2 bytes of the file were left out.");
        QTest::newRow("two and one byte")
            << 2 << 1
            << QStringLiteral("Its 2 whole records were opened. The last byte of the file was left out.");
        // No whole record at all is still a log that opens: the table is empty, the file becomes
        // the current one and the warning counts 0.
        QTest::newRow("header and 7 bytes")
            << 0 << 7
            << QStringLiteral("Its 0 whole records were opened. The last 7 bytes of the file were left out.");
    }
    void openingACutLogShowsItsWholeRecords()
    {
        QFETCH(int, records);
        QFETCH(int, extra);
        QFETCH(QString, counted);
        QList<PacketRecord> held;
        // Makes one record more than the file shall hold whole, so that there is something to cut.
        // Two records and 295 bytes give 12 + 592 + 295 = 899 of the 900 bytes built. The records
        // differ in universe and lie a millisecond apart, so a wrong order or a lost record shows
        // in the table.
        for (int i = 0; i < records + 1; ++i) {
            PacketRecord r = recordfactory::record(recordfactory::artDmx(530, i + 1));
            r.timestamp += i;
            held.append(r);
        }
        // The next record, cut after `extra` of its bytes.
        const QByteArray bytes = hlog(held).left(12 + records * 296 + extra);
        QFile file(path("cut.hlog"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length of the file is what the test is about, so a short write must fail here and
        // not be taken for the intended cut.
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        seam->fileAnswers.enqueue({path("cut.hlog")});
        QTest::mouseClick(button("btnOpen"), Qt::LeftButton);
        QCOMPARE(model()->rowCount(), records);
        for (int row = 0; row < records; ++row)
            QCOMPARE(model()->data(model()->index(row, 6)).toString(),
                     QStringLiteral("ArtDmx  Universe %1  (530 bytes)").arg(row + 1));
        QCOMPARE(window->currentFilePath(), path("cut.hlog"));
        // The status line counts the opened records in the singular or plural.
        const QString packets = records == 1 ? QStringLiteral("1 packet")
                                              : QStringLiteral("%1 packets").arg(records);
        // The separators on both sides are part of the text looked for, so that a count such as 1
        // packet cannot be found inside a longer number or in the plural.
        QVERIFY2(window->statusText().contains("    |    " + packets + "    |    cut.hlog"),
                 qPrintable(window->statusText()));
        if (extra == 0) {
            // A file that ends exactly after a record raises no warning.
            QVERIFY(messages().isEmpty());
            return;
        }
        QCOMPARE(messages().size(), 1);
        const DialogSeam::Message notice = messages().first();
        QCOMPARE(notice.title, QStringLiteral("Open Network Log"));
        QCOMPARE(notice.icon, DialogSeam::Icon::Warning);
        QCOMPARE(notice.text,
                 QStringLiteral("The network log ends inside a record: it was cut short while it "
                                "was written or copied. ")
                     + counted);
        QCOMPARE(notice.informativeText, "File: " + QDir::toNativeSeparators(path("cut.hlog")));
    }

    // Goes through the three answers to the question about unsaved records, and checks that it is
    // not put again when there is nothing new to lose.
    void discardQuestion()
    {
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        journal->logReceive(QHostAddress("10.99.0.7"), 6454, "x", 1);
        QTRY_COMPARE(model()->rowCount(), 1);

        seam->messageAnswers.enqueue(DialogSeam::Cancel);
        QTest::mouseClick(button("btnNew"), Qt::LeftButton);
        QCOMPARE(messages().last().title, QStringLiteral("Unsaved Network Log"));
        QCOMPARE(messages().last().text, QStringLiteral("The captured network log has not been saved."));
        QCOMPARE(model()->rowCount(), 1);

        // "Save..." and then no file chosen: not discarded.
        seam->messageAnswers.enqueue(DialogSeam::Save);
        // Save is answered but no file name is queued, so the file dialog ends without a choice.
        // The result must be false, or the caller would throw away a capture that was never
        // written.
        QVERIFY(!window->confirmDiscardIfNeeded());
        QVERIFY(journal->hasUnsavedData());

        seam->messageAnswers.enqueue(DialogSeam::Discard);
        QTest::mouseClick(button("btnNew"), Qt::LeftButton);
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY(journal->isCapturing()); // New leaves the capture running
        const int asked = messages().size();
        QVERIFY(window->confirmDiscardIfNeeded());
        // Discard emptied the log, so there is nothing unsaved until the next record arrives and
        // the call agrees without showing a box.
        QCOMPARE(messages().size(), asked); // not asked again until a new record

        journal->logReceive(QHostAddress("10.99.0.7"), 6454, "y", 1);
        QTRY_COMPARE(model()->rowCount(), 1);
        seam->messageAnswers.enqueue(DialogSeam::Save);
        seam->fileAnswers.enqueue({path("kept.hlog")});
        // Here the save goes through, which is the way to a true result that also leaves a file
        // behind.
        QVERIFY(window->confirmDiscardIfNeeded());
        QVERIFY(QFile::exists(path("kept.hlog")));
    }

    // Open after "Discard": the capture is given up only once another log has taken its place.
    // A cancelled file dialog or a file that cannot be read leaves the capture shown and still
    // unsaved, so closing still asks about it.
    void openGivesTheCaptureUpOnlyWhenAnotherLogIsShown_data()
    {
        QTest::addColumn<QString>("choice");
        // The empty choice stands for a dialog closed without picking a file.
        QTest::newRow("file dialog cancelled") << QString();
        QTest::newRow("unreadable file") << QStringLiteral("bad.hlog");
        QTest::newRow("another log opened") << QStringLiteral("other.hlog");
    }
    void openGivesTheCaptureUpOnlyWhenAnotherLogIsShown()
    {
        QFETCH(QString, choice);
        QFile bad(path(QStringLiteral("bad.hlog")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("short");
        bad.close();
        QFile other(path(QStringLiteral("other.hlog")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        // A valid log with a single record, so that its row count differs from the two captured
        // packets and shows which of the two logs is on display.
        other.write(hlog({recordfactory::record(recordfactory::artDmx(530, 7))}));
        other.close();

        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        journal->logReceive(QHostAddress("10.99.0.7"), 6454, "x", 1);
        journal->logReceive(QHostAddress("10.99.0.8"), 6454, "y", 1);
        QTRY_COMPARE(model()->rowCount(), 2);
        // Stopped before Open, so no further record can make the journal unsaved again and blur
        // what the checks below see.
        QTest::mouseClick(button("btnStop"), Qt::LeftButton);
        QVERIFY(journal->hasUnsavedData());

        // The question about the capture comes before the file dialog, so its answer is needed in
        // all three cases.
        seam->messageAnswers.enqueue(DialogSeam::Discard);
        seam->fileAnswers.enqueue(choice.isEmpty() ? QStringList() : QStringList{path(choice)});
        QTest::mouseClick(button("btnOpen"), Qt::LeftButton);
        QCOMPARE(messages().first().title, QStringLiteral("Unsaved Network Log"));
        if (choice == QLatin1String("other.hlog")) {
            QCOMPARE(model()->rowCount(), 1);
            QCOMPARE(window->currentFilePath(), path(choice));
            // Once the other log is shown, the earlier answer takes effect and the capture no
            // longer counts as unsaved.
            QVERIFY(!journal->hasUnsavedData());
            const int asked = messages().size();
            QVERIFY(window->confirmDiscardIfNeeded());
            QCOMPARE(messages().size(), asked);
            return;
        }
        // The capture is still shown and still unsaved: the next close asks about it.
        QCOMPARE(model()->rowCount(), 2);
        // The capture was never saved and nothing was opened, so the window still has no file.
        QVERIFY(window->currentFilePath().isEmpty());
        QVERIFY(journal->hasUnsavedData());
        const int asked = messages().size();
        seam->messageAnswers.enqueue(DialogSeam::Cancel);
        QVERIFY(!window->confirmDiscardIfNeeded());
        QCOMPARE(messages().size(), asked + 1);
        QCOMPARE(messages().last().title, QStringLiteral("Unsaved Network Log"));
    }

    // The program keeps sending while the user answers: a packet goes out while the "Log Saved"
    // box is up, as the live output's does. A save the user chose and that succeeded lets New,
    // Open and the program's close go ahead all the same; what came after the save is not what
    // the question was about.
    void savingFromTheQuestionGoesAheadWhileCapturing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << QStringLiteral("new");
        QTest::newRow("Open") << QStringLiteral("open");
        QTest::newRow("closing the program") << QStringLiteral("close");
    }
    void savingFromTheQuestionGoesAheadWhileCapturing()
    {
        QFETCH(QString, command);
        auto sending = std::make_unique<SendingDuringMessages>();
        SendingDuringMessages *sender = sending.get();
        // The old scope is destroyed before the new one is made. A plain assignment would
        // construct the new scope first and destroy the old one after it, with both alive for a
        // moment.
        seamScope.reset();
        // The seam made in init is gone with its scope, so the pointer used for answers and
        // messages has to follow to the new one.
        seam = sending.get();
        seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(sending));
        PacketJournal *live = journal.get();
        sender->whileShown = [live](const DialogSeam::Message &message) {
            // Sends just while the confirmation is up, which is after the file was written. A
            // packet sent during the question itself would belong to the save and would not test
            // anything.
            if (message.title == QLatin1String("Log Saved"))
                live->logSend(QHostAddress("10.99.0.2"), 6454, "later", 5, 5);
        };

        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        journal->logSend(QHostAddress("10.99.0.2"), 6454, "first", 5, 5);
        QTRY_COMPARE(model()->rowCount(), 1);
        const QString saved = path(QStringLiteral("before-%1.csv").arg(command));
        // The answers are queued in the order they are asked for: Save to the question, then the
        // name for the capture. For Open, the file to be opened is queued after that one, because
        // its dialog comes second.
        seam->messageAnswers.enqueue(DialogSeam::Save);
        seam->fileAnswers.enqueue({saved});

        bool wentAhead = false;
        if (command == QLatin1String("new")) {
            QTest::mouseClick(button("btnNew"), Qt::LeftButton);
            wentAhead = window->currentFilePath().isEmpty(); // New forgets the saved file
        } else if (command == QLatin1String("open")) {
            const QString other = path(QStringLiteral("other.hlog"));
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(hlog({recordfactory::record(recordfactory::artDmx(40, 3))}));
            file.close();
            seam->fileAnswers.enqueue({other});
            QTest::mouseClick(button("btnOpen"), Qt::LeftButton);
            // The window takes over the path of the opened log just when Open really went through.
            // A command that stopped at the question would leave the CSV saved a moment earlier as
            // the current file.
            wentAhead = window->currentFilePath() == other;
        } else {
            wentAhead = window->confirmDiscardIfNeeded();
        }
        QCOMPARE(messages().first().title, QStringLiteral("Unsaved Network Log"));
        QCOMPARE(messages().last().title, QStringLiteral("Log Saved"));
        const QString csv = read(saved);
        QVERIFY2(csv.contains(QStringLiteral(",OUT,ILO,10.99.0.2,")), qPrintable(csv));
        QVERIFY(wentAhead);
        // None of the three commands stops the running capture by itself.
        QVERIFY(journal->isCapturing());
    }

    // A log opened while the journal captures: the table shows the file's records and, below
    // them, what the capture takes in since. Save writes the opened file as it was read and
    // leaves that capture unsaved; the question about the capture saves the capture itself, and
    // the window goes on showing the opened file.
    void theCaptureBelowAnOpenedLogIsWhatTheQuestionSaves()
    {
        // Reads raw bytes and not text, since the files compared here are binary.
        const auto bytesOf = [](const QString &name) {
            QFile in(name);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        };
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        journal->logReceive(QHostAddress("10.99.0.7"), 6454, "before", 6);
        QTRY_COMPARE(model()->rowCount(), 1);
        // Saves the first packet, so that Open finds nothing unsaved and asks no question. It also
        // puts that packet out of reach of the later save, as a check further down makes sure.
        seam->fileAnswers.enqueue({path("earlier.csv")});
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        QVERIFY(!journal->hasUnsavedData());

        const QString opened = path(QStringLiteral("opened.hlog"));
        // Kept so that the file can be compared byte for byte after each Save. The record's time
        // lies far before the present, so captured packets are placed below it.
        const QByteArray openedBytes = hlog({recordfactory::record(recordfactory::artDmx(40, 3))});
        QFile file(opened);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(openedBytes);
        file.close();
        seam->fileAnswers.enqueue({opened});
        QTest::mouseClick(button("btnOpen"), Qt::LeftButton);
        QCOMPARE(window->currentFilePath(), opened);
        journal->logReceive(QHostAddress("10.99.0.8"), 6454, "after", 5);
        QTRY_COMPARE(model()->rowCount(), 2);
        QVERIFY(journal->hasUnsavedData());

        // Save: the opened file as it was read; the capture below it is still unsaved.
        QTest::mouseClick(button("btnSave"), Qt::LeftButton);
        QCOMPARE(bytesOf(opened), openedBytes);
        // Saving the opened log must not settle the capture, or the packet taken in since would be
        // lost on closing without a question.
        QVERIFY(journal->hasUnsavedData());
        const int asked = messages().size();
        seam->messageAnswers.enqueue(DialogSeam::Cancel);
        QVERIFY(!window->confirmDiscardIfNeeded());
        QCOMPARE(messages().size(), asked + 1);
        QCOMPARE(messages().last().title, QStringLiteral("Unsaved Network Log"));

        // The question's Save writes the capture taken in since the file was opened.
        seam->messageAnswers.enqueue(DialogSeam::Save);
        seam->fileAnswers.enqueue({path("capture.csv")});
        QVERIFY(window->confirmDiscardIfNeeded());
        const QString csv = read(path("capture.csv"));
        QVERIFY2(csv.contains(QStringLiteral(",IN,10.99.0.8,ILO,")), qPrintable(csv));
        // The packet from before the file was opened belongs to the earlier save and must not turn
        // up a second time.
        QVERIFY2(!csv.contains(QStringLiteral("10.99.0.7")), qPrintable(csv));
        QCOMPARE(csv.count(QLatin1Char('\n')), 2); // the header and the one record
        QVERIFY(!journal->hasUnsavedData());
        // Saving the capture does not make its file the current one, so the next Save still goes
        // to the opened log, which the last comparison confirms.
        QCOMPARE(window->currentFilePath(), opened);
        QTest::mouseClick(button("btnSave"), Qt::LeftButton);
        QCOMPARE(bytesOf(opened), openedBytes);
    }

    // The table drops its oldest rows at its cap and merges late records in by time; what the
    // question saves below an opened log is still exactly what the capture took in since.
    void theSavedCaptureHoldsExactlyItsRecords_data()
    {
        QTest::addColumn<qint64>("openedTimeOffset"); // of the opened records, from now, in ms
        QTest::addColumn<int>("cap");
        // The opened records are an hour old and stay above the capture. Thirty of them and 50
        // captured make 80, twice the cap of 40, so rows are dropped from the table while the
        // capture runs.
        QTest::newRow("past the table's cap") << qint64(-3600000) << 40;
        // The opened records lie an hour ahead, so each captured packet is merged in above them.
        // The cap of 1000 is never reached, which keeps this case apart from the dropping of rows.
        QTest::newRow("older than the opened log") << qint64(3600000) << 1000;
        QTest::newRow("both") << qint64(3600000) << 40;
    }
    void theSavedCaptureHoldsExactlyItsRecords()
    {
        QFETCH(qint64, openedTimeOffset);
        QFETCH(int, cap);
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        QList<PacketRecord> openedRecords;
        for (int i = 0; i < 30; ++i) {
            PacketRecord r = recordfactory::record(recordfactory::artDmx(40, quint16(100 + i)));
            r.timestamp = QDateTime::currentMSecsSinceEpoch() + openedTimeOffset + i;
            openedRecords.append(r);
        }
        const QString opened = path(QStringLiteral("opened.hlog"));
        QFile file(opened);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(hlog(openedRecords));
        file.close();
        seam->fileAnswers.enqueue({opened});
        QTest::mouseClick(button("btnOpen"), Qt::LeftButton);
        QCOMPARE(window->currentFilePath(), opened);
        // Set after the file is open, so the opened records are in the table before the small cap
        // starts to apply.
        model()->setRecordCap(cap, cap / 2);

        const int captured = 50;
        for (int i = 0; i < captured; ++i) {
            const QByteArray payload = QByteArray("capture ") + QByteArray::number(i);
            journal->logReceive(QHostAddress("10.99.0.8"), 6454, payload.constData(),
                                int(payload.size()));
            // The first row's number less one is how many rows have been dropped, so adding the
            // rows held gives the total ever taken in, whatever the cap. After ten packets that is
            // 30 + 10, which is 31 + 9.
            if (i % 10 == 9) // in several batches, so the table trims between them
                QTRY_COMPARE(model()->firstNumber() - 1 + model()->totalCount(), qint64(31 + i));
        }
        QVERIFY(journal->hasUnsavedData());

        seam->messageAnswers.enqueue(DialogSeam::Save);
        seam->fileAnswers.enqueue({path("capture.hlog")});
        QVERIFY(window->confirmDiscardIfNeeded());
        QVERIFY(!journal->hasUnsavedData());
        QList<PacketRecord> saved;
        QString error;
        QVERIFY2(importHlog(path("capture.hlog"), &saved, &error), qPrintable(error));
        // The exact count rules out opened records in the file as well as captured ones lost from
        // the table. The loop then checks source, content and order.
        QCOMPARE(saved.size(), captured);
        for (int i = 0; i < captured; ++i) {
            QCOMPARE(saved.at(i).srcIp, recordfactory::ip("10.99.0.8"));
            const QByteArray payload(reinterpret_cast<const char *>(saved.at(i).data),
                                     saved.at(i).capturedLength);
            QCOMPARE(payload, QByteArray("capture ") + QByteArray::number(i));
        }
        QCOMPARE(window->currentFilePath(), opened);
    }

    // A live capture that went past the table's cap: the table holds the latest rows only, the
    // saved file every packet of the capture, so the capture is rightly saved.
    void liveSavePastTheTablesCapHoldsEveryPacket_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("native") << QStringLiteral("live.hlog");
        QTest::newRow("pcapng") << QStringLiteral("live.pcapng");
        QTest::newRow("CSV") << QStringLiteral("live.csv");
    }
    void liveSavePastTheTablesCapHoldsEveryPacket()
    {
        QFETCH(QString, name);
        // A cap of 40 against 100 packets, so more than half of the capture is no longer in the
        // table when it is saved.
        model()->setRecordCap(40, 20);
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        const int captured = 100;
        for (int i = 0; i < captured; ++i) {
            // The universe doubles as a serial number, so the list read back from a file shows
            // missing, repeated and misplaced packets at once.
            const QByteArray dmx = recordfactory::artDmx(60, quint16(i));
            journal->logReceive(QHostAddress("10.99.0.8"), 6454, dmx.constData(),
                                int(dmx.size()));
            if (i % 10 == 9) // in several batches, so the table trims between them
                QTRY_COMPARE(model()->firstNumber() - 1 + model()->totalCount(), qint64(i + 1));
        }
        QVERIFY(model()->totalCount() <= 40);
        QVERIFY(model()->firstNumber() > 1); // the earliest rows are gone from the table
        QTest::mouseClick(button("btnStop"), Qt::LeftButton);
        QVERIFY(journal->hasUnsavedData());

        seam->fileAnswers.enqueue({path(name)});
        QTest::mouseClick(button("btnSave"), Qt::LeftButton); // no file yet: Save As
        QCOMPARE(messages().last().title, QStringLiteral("Log Saved"));
        QCOMPARE(window->currentFilePath(), path(name));
        QList<int> universes; // of the packets in the file, in its order
        if (name.endsWith(QLatin1String(".hlog"))) {
            QList<PacketRecord> saved;
            QString error;
            QVERIFY2(importHlog(path(name), &saved, &error), qPrintable(error));
            for (const PacketRecord &r : std::as_const(saved)) {
                QCOMPARE(r.srcIp, recordfactory::ip("10.99.0.8"));
                universes.append(r.universe);
            }
        } else if (name.endsWith(QLatin1String(".pcapng"))) {
            // An empty answer also comes from a tshark that could not run, so it is the packets
            // listed below that show the file was really read.
            QCOMPARE(analyser::complaints(path(name)), QString());
            const QStringList lines =
                analyser::fields(path(name), {QStringLiteral("ip.src"),
                                              QStringLiteral("udp.length"),
                                              QStringLiteral("artnet.output.universe")});
            for (const QString &line : lines) {
                const QStringList f = line.split(u'|');
                QCOMPARE(f.size(), 3);
                QCOMPARE(f.at(0), QStringLiteral("10.99.0.8"));
                // The UDP length covers its own 8 byte header and the 60 bytes of payload.
                QCOMPARE(f.at(1), QStringLiteral("68"));
                universes.append(f.at(2).toInt());
            }
        } else {
            const foreignreaders::Reading csv = foreignreaders::readCsv(path(name));
            QVERIFY2(csv.ok, qPrintable(csv.problem));
            const QJsonArray rows = csv.json.array();
            for (int i = 1; i < rows.size(); ++i) // after the header
                universes.append(rows.at(i).toArray().at(5).toString().toInt());
        }
        QList<int> expected;
        for (int i = 0; i < captured; ++i)
            expected.append(i);
        // The same list, 0 to 99 in order, is expected from each format, whichever reader produced
        // it.
        QCOMPARE(universes, expected);
        QVERIFY(!journal->hasUnsavedData());
        const int shown = int(messages().size());
        QVERIFY(window->confirmDiscardIfNeeded()); // saved in full: nothing to ask
        QCOMPARE(int(messages().size()), shown);
    }

    // The program's own records and the frames adapter capture takes reach the window by
    // different paths, the frames a few hundred milliseconds later although they are older.
    // The saved capture stands in time order in every format, whether saved while it still runs
    // (its newest records still waiting) or after Stop; and past the table's cap the status line
    // says how many the capture holds, not only the rows the table keeps.
    void theSavedCaptureIsInTimeOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whileCapturing");
        // Three formats after Stop, and two of them again while packets may still be waiting for
        // their place in time.
        QTest::newRow("native, stopped") << QStringLiteral("order.hlog") << false;
        QTest::newRow("pcapng, stopped") << QStringLiteral("order.pcapng") << false;
        QTest::newRow("CSV, stopped") << QStringLiteral("order.csv") << false;
        QTest::newRow("native, while capturing") << QStringLiteral("order.hlog") << true;
        QTest::newRow("pcapng, while capturing") << QStringLiteral("order.pcapng") << true;
    }
    void theSavedCaptureIsInTimeOrder()
    {
        QFETCH(QString, name);
        QFETCH(bool, whileCapturing);
        // The small cap makes the table drop rows here too, so the order in the file has to come
        // from the capture and not from what is on display.
        model()->setRecordCap(40, 20);
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        child<QCheckBox>("chkLogEvery")->setChecked(true);
        constexpr int kOwn = 90;
        int captured = 0;
        for (int i = 0; i < kOwn; ++i) {
            const QByteArray dmx = recordfactory::artDmx(48, quint16(i));
            journal->logSend(QHostAddress(QStringLiteral("10.99.0.2")), 6454, dmx.constData(), 48, 48);
            // Every third datagram gets a captured twin, so 90 own records and 30 frames make 120
            // in the end.
            if (i % 3 == 2) {
                // The same datagram seen on the wire, as the adapter's delay delivers it.
                PacketRecord frame = recordfactory::record(dmx);
                frame.byCapture = 1;
                frame.srcIp = recordfactory::ip("10.99.0.1");
                frame.wireLength = 14 + 20 + 8 + 48;
                // Dated 300 ms back. With at least 10 ms between sends, such a frame belongs up to
                // about 30 own records before the one just logged, far enough to be noticed if it
                // were merely appended.
                frame.timestamp = QDateTime::currentMSecsSinceEpoch() - 300;
                journal->appendCaptured(frame);
                ++captured;
            }
            // Spreads the times, as records with equal stamps would be in order however they were
            // sorted. It also lets the event loop move records into the table.
            QTest::qWait(10);
        }
        const qint64 all = kOwn + captured;
        QTRY_COMPARE(model()->firstNumber() - 1 + model()->totalCount(), all);
        QVERIFY(model()->totalCount() <= 40);
        // The table holds 40 rows at most, while the status line has to name all 120 of the
        // capture.
        QTRY_VERIFY2(window->statusText().contains(
                         QStringLiteral("%1 captured in all").arg(all)),
                     qPrintable(window->statusText()));
        if (!whileCapturing)
            QTest::mouseClick(button("btnStop"), Qt::LeftButton);

        seam->fileAnswers.enqueue({path(name)});
        QTest::mouseClick(button("btnSave"), Qt::LeftButton);
        QCOMPARE(messages().last().title, QStringLiteral("Log Saved"));
        QList<qint64> times; // ms, in the file's order
        if (name.endsWith(QLatin1String(".hlog"))) {
            QList<PacketRecord> saved;
            QString error;
            QVERIFY2(importHlog(path(name), &saved, &error), qPrintable(error));
            for (const PacketRecord &r : std::as_const(saved))
                times.append(r.timestamp);
        } else if (name.endsWith(QLatin1String(".pcapng"))) {
            QCOMPARE(analyser::complaints(path(name)), QString());
            // The analyser prints seconds with a fraction. The product with 1000 can fall just
            // below the whole number as a double, so it is rounded and not cut off, which might
            // otherwise take a millisecond away.
            for (const QString &line : analyser::fields(path(name), {QStringLiteral("frame.time_epoch")}))
                times.append(qint64(std::llround(line.toDouble() * 1000.0)));
        } else {
            const foreignreaders::Reading csv = foreignreaders::readCsv(path(name));
            QVERIFY2(csv.ok, qPrintable(csv.problem));
            const QJsonArray rows = csv.json.array();
            for (int i = 1; i < rows.size(); ++i)
                times.append(QDateTime::fromString(rows.at(i).toArray().at(0).toString(),
                                                   QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                 .toMSecsSinceEpoch());
        }
        // Checked before the order, since a file that lost records could still be sorted
        // correctly.
        QCOMPARE(times.size(), all);
        // Equal neighbours are allowed, because several packets can carry the same millisecond.
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times.at(i) >= times.at(i - 1),
                     qPrintable(QStringLiteral("packet %1 at %2 ms after packet %3 at %4 ms")
                                    .arg(i + 1).arg(times.at(i)).arg(i).arg(times.at(i - 1))));
        if (whileCapturing)
            QTest::mouseClick(button("btnStop"), Qt::LeftButton);
    }

    // The capture cannot be kept apart in full (its folder filled up): a live save past the
    // table's cap writes the rows the table holds, says plainly what the file lacks, and leaves
    // the capture unsaved, so closing still asks about it.
    void liveSaveThatCannotHoldEveryPacketSaysWhatItLacks()
    {
        if (tinyRun.isEmpty())
            QSKIP("no private mount namespace for a full folder");
        // The temporary folder's setting is changed just for as long as it takes to build a
        // journal and a window, then put back, so that other temporary files of the run do not
        // land on the tiny file system.
        const QByteArray temporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tinyRun));
        // The window goes before the assignment below, which destroys the journal it points to.
        window.reset();
        journal = std::make_unique<PacketJournal>();
        window = std::make_unique<PacketLogWindow>(journal.get());
        qputenv("TMPDIR", temporary); // the scratch files are made by now
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        model()->setRecordCap(40, 20);
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        // More than the folder holds (400 records are 118 KiB) once the newest records, which
        // wait in memory for their place in time, are past.
        const int captured = CaptureScratch::kReorderRecords + 400;
        for (int i = 0; i < captured; ++i) {
            const QByteArray dmx = recordfactory::artDmx(60, quint16(i));
            journal->logReceive(QHostAddress("10.99.0.8"), 6454, dmx.constData(),
                                int(dmx.size()));
            // Waits after each batch of ten and once more after the last packet, as the total need
            // not be a multiple of ten.
            if (i % 10 == 9 || i == captured - 1)
                QTRY_COMPARE(model()->firstNumber() - 1 + model()->totalCount(), qint64(i + 1));
        }
        QTest::mouseClick(button("btnStop"), Qt::LeftButton);
        // Taken from the table after the capture has stopped, because both the warning and the
        // file are measured against exactly these rows.
        const int held = int(model()->totalCount());
        QVERIFY(held < captured);

        seam->fileAnswers.enqueue({path("partial.hlog")});
        QTest::mouseClick(button("btnSave"), Qt::LeftButton);
        const DialogSeam::Message told = messages().last();
        QCOMPARE(told.title, QStringLiteral("Save Network Log"));
        QCOMPARE(told.icon, DialogSeam::Icon::Warning);
        QCOMPARE(told.text, QStringLiteral("The network log was saved without the earliest %1 "
                                           "packets of the capture.")
                                .arg(captured - held));
        // The reason is the system's own.
        QVERIFY2(told.informativeText.contains(
                     QStringLiteral("The capture could not be kept in full for saving: No space "
                                    "left on device")),
                 qPrintable(told.informativeText));
        QVERIFY(told.informativeText.contains(
            QStringLiteral("The file holds the latest %1 packets, those the table still shows. "
                           "The capture is not marked as saved, so closing still asks about it.")
                .arg(held)));
        QList<PacketRecord> saved;
        QString error;
        QVERIFY2(importHlog(path("partial.hlog"), &saved, &error), qPrintable(error));
        QCOMPARE(int(saved.size()), held);
        // The file has to start where the table starts: with held rows left, the first packet kept
        // is number captured - held, counted from zero, and the rest follow without a gap.
        for (int i = 0; i < held; ++i)
            QCOMPARE(int(saved.at(i).universe), captured - held + i);
        // A partial save does not settle the question, so leaving still brings it up.
        QVERIFY(journal->hasUnsavedData());
        seam->messageAnswers.enqueue(DialogSeam::Cancel);
        QVERIFY(!window->confirmDiscardIfNeeded());
        QCOMPARE(messages().last().title, QStringLiteral("Unsaved Network Log"));
    }

    // ArtDmx that the program sends through its output: the saved pcapng names the address and
    // port each datagram left from (the socket's own, or the route's when the socket is bound to
    // every address), as the receiver saw them, and the datagram's true lengths.
    void ownSentPacketsLeaveFromTheirTrueSource_data()
    {
        QTest::addColumn<QString>("bound"); // the sending socket's address
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("source"); // where the datagrams leave from
        QTest::newRow("loopback, socket on every address")
            << QStringLiteral("0.0.0.0") << QStringLiteral("127.0.40.2")
            << QStringLiteral("127.0.0.1");
        QTest::newRow("loopback, socket on 127.0.0.1")
            << QStringLiteral("127.0.0.1") << QStringLiteral("127.0.40.2")
            << QStringLiteral("127.0.0.1");
        QTest::newRow("adapter subnet, socket on every address")
            << QStringLiteral("0.0.0.0") << QStringLiteral("10.99.0.2")
            << QStringLiteral("10.99.0.1");
        QTest::newRow("adapter subnet, socket on the adapter's address")
            << QStringLiteral("10.99.0.1") << QStringLiteral("10.99.0.2")
            << QStringLiteral("10.99.0.1");
    }
    // Sends through the real output and a real socket, then compares the saved file with what
    // left. On loopback a second socket receives the datagrams and confirms the source from the
    // other side.
    void ownSentPacketsLeaveFromTheirTrueSource()
    {
        QFETCH(QString, bound);
        QFETCH(QString, target);
        QFETCH(QString, source);
        const bool loopback = target.startsWith(QLatin1String("127."));
        if (!loopback && !g_network)
            QSKIP("no private network namespace with a veth pair");
        QUdpSocket sender;
        // Port 0 lets the system choose a free port, so the expected source port is asked of the
        // socket later and not fixed here.
        QVERIFY(sender.bind(QHostAddress(bound), 0));
        QUdpSocket receiver; // only on loopback: the veth neighbour is no host
        if (loopback)
            QVERIFY(receiver.bind(QHostAddress(target), 6454));
        Core core;
        // The core gets a plain pointer to a socket that lives on this function's stack. It is
        // taken back further down, once the datagrams are out.
        core.artnetSocket = &sender;
        core.packetJournal = journal.get();
        core.artnetEnabled = true;
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);

        // A very short packet, one in between and a full universe, so a fixed length written to
        // the file by mistake could match one of them at most.
        const QList<int> channels{2, 100, 512};
        ilo::UniverseMap map;
        for (int i = 0; i < channels.size(); ++i) {
            ilo::GlobalUniverseData u;
            // The buffer has its full size each time, and maxChannel alone decides how much of it
            // is sent.
            u.data = QByteArray(ilo::kUniverseBufferSize, '\x11');
            u.maxChannel = quint16(channels.at(i));
            u.target = QHostAddress(target);
            u.universe = quint8(3 + i);
            // The keys follow the order of the list. The checks below take datagrams and file
            // lines by index, so they rely on the universes being sent in that order.
            map.insert(quint64(i), u);
        }
        ilo::ArtDmxOutput output(&core);
        output.flush(map);
        QTRY_COMPARE(model()->totalCount(), qint64(channels.size()));
        core.artnetSocket = nullptr;
        if (loopback) {
            for (int i = 0; i < channels.size(); ++i) {
                QTRY_VERIFY(receiver.hasPendingDatagrams());
                const QNetworkDatagram got = receiver.receiveDatagram();
                QCOMPARE(got.senderAddress(), QHostAddress(source));
                QCOMPARE(got.senderPort(), int(sender.localPort()));
                QCOMPARE(int(got.data().size()), 18 + channels.at(i));
            }
        }
        QTest::mouseClick(button("btnStop"), Qt::LeftButton);

        seam->fileAnswers.enqueue({path("sent"), QStringLiteral("Wireshark capture (*.pcapng)")});
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        QCOMPARE(messages().last().title, QStringLiteral("Log Saved"));
        const QString file = path("sent.pcapng");
        QCOMPARE(analyser::complaints(file), QString());
        const QStringList lines = analyser::fields(
            file, {QStringLiteral("ip.src"), QStringLiteral("ip.dst"),
                   QStringLiteral("udp.srcport"), QStringLiteral("udp.dstport"),
                   QStringLiteral("ip.len"), QStringLiteral("udp.length"),
                   QStringLiteral("artnet.output.universe"),
                   QStringLiteral("artnet.output.length")});
        QCOMPARE(lines.size(), channels.size());
        for (int i = 0; i < channels.size(); ++i) {
            // For 512 channels the datagram has 530 bytes, the UDP length is 538 and the IP length
            // 558; for 2 channels they are 20, 28 and 48.
            const int datagram = 18 + channels.at(i);
            QCOMPARE(lines.at(i), QStringLiteral("%1|%2|%3|6454|%4|%5|%6|%7")
                                      .arg(source, target)
                                      .arg(sender.localPort())
                                      .arg(20 + 8 + datagram)
                                      .arg(8 + datagram)
                                      .arg(3 + i)
                                      .arg(channels.at(i)));
        }
    }

    void closingOnlyHides()
    {
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        // Becomes null if closing deletes the window, which turns a deleted object into a failed
        // check and not into a crash on the next line.
        QPointer<PacketLogWindow> alive(window.get());
        window->close();
        QVERIFY(alive);
        QVERIFY(!window->isVisible());
        QVERIFY(journal->isCapturing());
        journal->logReceive(QHostAddress("10.99.0.7"), 6454, "x", 1);
        QTRY_COMPARE(model()->rowCount(), 1); // logging goes on while hidden
        window->show();
        // The row taken in while the window was hidden is still the only one, so showing it again
        // neither reloads nor clears the table.
        QCOMPARE(model()->rowCount(), 1);
    }

    void filterHelpAndLogEverySwitch()
    {
        QTest::mouseClick(child<QToolButton>("btnFilterHelp"), Qt::LeftButton);
        QCOMPARE(messages().last().title, QStringLiteral("Display filter syntax"));
        QVERIFY(messages().last().informativeText.contains(QStringLiteral("ilo.outcome == failed        (ok, failed, notsent, partial)")));
        // The help is shown as markup, in which a plain ampersand has a meaning of its own, so the
        // operator has to appear in escaped form.
        QVERIFY(messages().last().informativeText.contains(QStringLiteral("&amp;&amp;")));
        auto *every = child<QCheckBox>("chkLogEvery");
        QTest::mouseClick(every, Qt::LeftButton);
        // The check box acts on the journal at once, with no capture running and no Start needed.
        QVERIFY(journal->logEveryPacket());
        QTest::mouseClick(every, Qt::LeftButton);
        QVERIFY(!journal->logEveryPacket());
    }

    // Opens a file whose fields hold values the program would not write, and walks through the
    // display and the four save formats with it.
    void crafted_fileStaysInsideItsRecords()
    {
        QList<PacketRecord> records;
        for (int i = 0; i < 4; ++i) {
            PacketRecord r = recordfactory::record(recordfactory::artDmx(300, 1));
            // Gives outcomes of 0, 60, 120 and 180, so the code that puts an outcome into words
            // meets numbers it has no name for.
            r.outcome = Outcome(i * 60);
            records.append(r);
        }
        QByteArray bytes = hlog(records);
        // Overwrites two bytes at offset 26 of each record with 65535 down to 65532. This is done
        // in the finished bytes, because record() itself limits the length it stores. The byte
        // view must still report 256 bytes captured, however large the number in the file.
        for (int i = 0; i < 4; ++i)
            qToLittleEndian<quint16>(quint16(0xFFFF - i), bytes.data() + 12 + i * 296 + 26);
        QFile file(path("crafted.hlog"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        seam->fileAnswers.enqueue({path("crafted.hlog")});
        QTest::mouseClick(button("btnOpen"), Qt::LeftButton);
        QCOMPARE(model()->rowCount(), 4);
        auto *tree = child<QTreeWidget>("treeDetail");
        for (int row = 0; row < 4; ++row) {
            selectRow(row);
            // Makes each item of the tree current in turn, groups and fields alike, so that the
            // page of each one is built from the altered record.
            QTreeWidgetItemIterator it(tree);
            for (; *it; ++it)
                tree->setCurrentItem(*it);
        }
        QVERIFY(child<QPlainTextEdit>("txtBytes")->toPlainText().contains(QStringLiteral("256 bytes captured")));
        // Each format has a writer that turns the same records into a file, and each of them has
        // to finish with the confirmation.
        for (const char *name : {"x.pcapng", "x.csv", "x.txt", "x.hlog"}) {
            seam->fileAnswers.enqueue({path(QLatin1String(name))});
            QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
            QCOMPARE(messages().last().title, QStringLiteral("Log Saved"));
        }
    }

    void adapterCaptureOnTheVethPair()
    {
        if (!g_network)
            QSKIP("no private network namespace with a veth pair");
        QVERIFY2(PcapCapture::isAvailable(), qPrintable(PcapCapture::availabilityMessage()));
        selectAdapter(recordfactory::ip("10.99.0.1"));
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        QVERIFY2(window->capture()->isRunning(), qPrintable(window->statusText()));
        QVERIFY(window->statusText().startsWith(QString::fromUtf8("\u25CF Capturing (ILO + adapter)")));
        QUdpSocket socket;
        QVERIFY(socket.bind(QHostAddress(QStringLiteral("10.99.0.1")), 0));
        const QByteArray dmx = recordfactory::artDmx(60, 0x0007);
        // Looks for the frame as seen at the adapter: marked as captured, with the right universe
        // and destination, so another frame on the link is not mistaken for it.
        const auto captured = [&] {
            for (const PacketRecord &r : model()->allRecords())
                if (r.byCapture == 1 && r.artnetOpcode == kOpArtDmx && r.universe == 7
                    && r.dstIp == recordfactory::ip("10.99.0.2"))
                    return true;
            return false;
        };
        // The comma sends the datagram again before each look. A capture that has just started may
        // miss the first one, and a single send would then wait in vain.
        QTRY_VERIFY((socket.writeDatagram(dmx, QHostAddress(QStringLiteral("10.99.0.2")), 6454),
                     captured()));
        // Points into the model's own list, so it is good until the table next changes. Nothing
        // between here and the last check on it runs the event loop.
        const PacketRecord *seen = nullptr;
        for (const PacketRecord &r : model()->allRecords())
            if (r.byCapture == 1 && r.universe == 7)
                seen = &r;
        QVERIFY(seen);
        QCOMPARE(seen->direction, Direction::Out);
        // The whole frame is counted: 14 bytes of Ethernet, 20 of IPv4, 8 of UDP and 60 of
        // payload, 102 in all.
        QCOMPARE(int(seen->wireLength), 14 + 20 + 8 + 60);
        // Another adapter while capturing: the capture follows; one without address stops it.
        selectAdapter(0);
        // Choosing an adapter without an address ends the adapter capture while the journal goes
        // on with the program's own records.
        QVERIFY(!window->capture()->isRunning());
        QVERIFY(journal->isCapturing());
        QTest::mouseClick(button("btnStop"), Qt::LeftButton);
        QVERIFY(window->statusText().startsWith(QString::fromUtf8("\u25CB Stopped")));
    }

    void missingCaptureRightsShowHowToGrantThem()
    {
        if (!g_network)
            QSKIP("no private network namespace with a veth pair");
        selectAdapter(recordfactory::ip("10.99.0.1"));
        {
            // The right is missing just inside these braces, for the click that tries to open the
            // capture. The destructor gives it back, so later tests can capture again.
            WithoutRawCapability unprivileged;
            // If the right could not be taken away, the capture would simply start and the checks
            // below would fail for a misleading reason.
            QVERIFY(unprivileged.active());
            QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        }
        QVERIFY(journal->isCapturing()); // the journal runs without adapter capture
        QVERIFY(!window->capture()->isRunning());
        QVERIFY(window->statusText().startsWith(QString::fromUtf8("\u25CF Capturing (ILO only)")));
        QCOMPARE(messages().size(), 1);
        const DialogSeam::Message offer = messages().first();
        QCOMPARE(offer.title, QStringLiteral("Capture rights required"));
        // The command has to name the running program's own file, because file capabilities are
        // attached to an executable and not to a user.
        QVERIFY2(offer.informativeText.contains(QStringLiteral("setcap cap_net_raw,cap_net_admin=eip ")
                                                + QCoreApplication::applicationFilePath()),
                 qPrintable(offer.informativeText));
        QVERIFY(offer.informativeText.contains(QStringLiteral("libpcap")));
    }

    void adapterWithoutCaptureDeviceSaysSo()
    {
        if (!g_network)
            QSKIP("no private network namespace with a veth pair");
        // An address no capture device has: the combo's item data is what the window reads.
        auto *box = child<QComboBox>("cmbAdapter");
        // No interface in the namespace has this address, so the lookup of a capture device fails
        // for a reason that has nothing to do with rights.
        box->addItem(QStringLiteral("gone  (10.99.0.77)"),
                     QVariant::fromValue<quint32>(recordfactory::ip("10.99.0.77")));
        box->setCurrentIndex(box->count() - 1);
        QTest::mouseClick(button("btnStart"), Qt::LeftButton);
        QVERIFY(journal->isCapturing());
        QVERIFY(window->statusText().contains(
            QStringLiteral("Adapter capture unavailable: libpcap does not expose an interface "
                           "with this address. Halvora ILO's own packet log is running.")));
        // The reason stands in the status line and no box interrupts the user; the box with the
        // setcap command is for missing rights.
        QVERIFY(messages().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Comes before the application object because unshare moves the calling thread alone. Threads
    // started later inherit the new namespace, while those already running would stay in the old
    // one.
    g_network = makeNetwork();
    QApplication app(argc, argv);
    TestGuiPacketLogWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_packetlogwindow.moc"
