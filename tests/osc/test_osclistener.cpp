// The OSC listener as a controller on the network reaches it: a real `oscsend` (liblo-tools)
// sends to 127.0.0.1:8000 inside this test's own network namespace, and the listener's signals
// are compared with what each message means. Also: unusable datagrams among pending ones, a port
// taken by another program, and a seeded fuzz loop of the decoder.

#include "osc/osc.h"
#include "osc/oscdecoder.h"

#include "privatenetwork.h"

#include <QNetworkDatagram>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUdpSocket>
#include <QTest>
#include <QVariantList>

#include <cmath>

namespace {

// runOscsend(), initTestCase() and the raw-socket case share this port, so sender and listener
// meet on it. The flood and the taken-port cases use 8002 and 8001 to stay clear of m_osc.
constexpr quint16 kPort = 8000;
// Must equal the last segment of the address that untilSentinel() sends, or the wait there runs
// into its timeout.
const QString kSentinelKey = QStringLiteral("sentinel");

// One signal as the test records it.
struct Seen {
    QString kind; // "anim", "preset" or "artnet"
    // The signal's arguments in their order, with floats already turned into text. For "anim" the
    // key is at index 4, which untilSentinel() and lastArrived rely on.
    QVariantList args;
};

// Gives for instance "anim(2, 3, 1, 29, speedFactor, 0.5)", with several signals joined by "; ".
// An empty list gives an empty string, which is how the data rows write "nothing was emitted".
QString describe(const QList<Seen> &seen)
{
    QStringList lines;
    for (const Seen &s : seen) {
        QStringList parts;
        for (const QVariant &v : s.args)
            parts << v.toString();
        lines << s.kind + QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    return lines.join(QLatin1String("; "));
}

// Blocks until oscsend has exited, without running this thread's event loop. A program that does
// not start, a timeout, a crash and a non-zero exit code all give false.
bool runOscsend(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("oscsend"),
                  QStringList{QStringLiteral("127.0.0.1"), QString::number(kPort)} + arguments);
    // The order matters: the exit status is known only once the process has finished, and the exit
    // code means something only after a normal exit.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

} // namespace

// m_osc and m_seen live through the whole run, so a case that reads m_seen must start with it
// empty. The flood, taken-port and fuzz cases create their own OSC object, whose signals never
// reach m_seen.
class TestOscListener : public QObject
{
    Q_OBJECT

    OSC *m_osc = nullptr;
    // Filled by the lambdas that record() connects, in the order of emission.
    QList<Seen> m_seen;

    void record(OSC *osc)
    {
        connect(osc, &OSC::animParamChanged, this,
                [this](int g, int s, int side, int type, const QString &key, float value) {
                    // QString::number() writes six significant digits, so a float 0.1 reads "0.1"
                    // and not 0.10000000149. The expected texts depend on that.
                    m_seen.append({QStringLiteral("anim"),
                                   {g, s, side, type, key, QString::number(double(value))}});
                });
        connect(osc, &OSC::presetSelectByName, this,
                [this](int g, int s, int side, const QString &name) {
                    m_seen.append({QStringLiteral("preset"), {g, s, side, name}});
                });
        connect(osc, &OSC::artNetUIUpdate, this,
                [this](const QString &name, float value, const QString &text) {
                    // Value and text are both recorded: a text message shows the value 0, and a
                    // number shows an empty last argument, as in "artnet(dimmer, 0.75, )".
                    m_seen.append({QStringLiteral("artnet"),
                                   {name, QString::number(double(value)), text}});
                });
    }

    // Everything recorded up to the sentinel message, which is sent after the case.
    void untilSentinel(QList<Seen> *before)
    {
        // A case that expects no signal has nothing of its own to wait for. The sentinel is sent
        // only after the case's oscsend has exited, so once it is seen the case's message has had
        // its turn. Its group, scene, side and type 9 occur in no data row, so the two cannot be
        // confused.
        QVERIFY(runOscsend({QStringLiteral("/ilo/g/9/s/9/side/9/t/9/parameters/sentinel"),
                            QStringLiteral("f"), QStringLiteral("1")}));
        // value(4) yields an invalid QVariant when there are fewer than five arguments, so the
        // three- and four-argument records are harmless.
        const auto isSentinel = [](const Seen &s) {
            return s.kind == QLatin1String("anim") && s.args.value(4).toString() == kSentinelKey;
        };
        // Runs the event loop between the checks, which is what lets the listener read. On a
        // timeout the macro returns from this helper only, not from the calling case.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_seen.cbegin(), m_seen.cend(), isSentinel), 10000);
        for (const Seen &s : std::as_const(m_seen)) {
            // Copies what came before the sentinel and stops there.
            if (isSentinel(s))
                break;
            before->append(s);
        }
        // The sentinel itself must go too, or the next wait would find it at once and end before
        // its own messages arrived.
        m_seen.clear();
    }

private slots:
    // Qt Test runs this before the other cases, and a failure here skips them all, so a missing
    // oscsend is reported once and not as a timeout per row.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("oscsend")).isEmpty(),
                 "oscsend (Debian liblo-tools, scripts/setup-deps.sh) is needed");
        m_osc = new OSC(this);
        // Connected before the socket is opened, so no signal can be emitted unrecorded.
        record(m_osc);
        m_osc->startListening(kPort);
        QVERIFY(m_osc->listening());
    }

    void oscsendMessages_data()
    {
        // The arguments of oscsend after host and port: the address, then one string of type
        // letters, then one value for each letter.
        QTest::addColumn<QStringList>("message"); // address, type letters, values
        QTest::addColumn<QString>("expected");    // the signals, as describe() writes them
        // Only the positions count, not the labels: a/2/b/3/c/1/d/29 gives group 2, scene 3, side
        // 1 and type 29, just as g, s, side and type do in other rows.
        const QString speed = QStringLiteral("/ilo/a/2/b/3/c/1/d/29/parameters/speedFactor");
        const QString colour = QStringLiteral("/ilo/a/1/b/1/c/0/d/29/color/primary");
        QTest::newRow("float parameter")
            << QStringList{speed, "f", "0.5"} << "anim(2, 3, 1, 29, speedFactor, 0.5)";
        // The signal is still emitted, but with 0 in place of the 7. Enhancement and audio keys
        // below do take an integer's value.
        QTest::newRow("integer parameter gives 0")
            << QStringList{speed, "i", "7"} << "anim(2, 3, 1, 29, speedFactor, 0)";
        QTest::newRow("parameter under a deeper path keeps the last segment")
            << QStringList{"/ilo/g/1/s/1/side/0/type/29/parameters/x/speedFactor", "f", "2"}
            << "anim(1, 1, 0, 29, speedFactor, 2)";
        // Integers are scaled by 1/255, so 255 gives 1 and 128 gives 0.501961. One message becomes
        // one signal per channel, in the order R, G, B.
        QTest::newRow("colour integers")
            << QStringList{colour, "iii", "255", "128", "0"}
            << QStringLiteral("anim(1, 1, 0, 29, color/primary/R, 1); "
                              "anim(1, 1, 0, 29, color/primary/G, %1); "
                              "anim(1, 1, 0, 29, color/primary/B, 0)")
                   .arg(QString::number(128 / 255.0));
        // Floats pass unscaled, and the channel without an argument gets no signal, so blue keeps
        // its value.
        QTest::newRow("two colour floats set R and G")
            << QStringList{colour, "ff", "0.25", "0.75"}
            << "anim(1, 1, 0, 29, color/primary/R, 0.25); anim(1, 1, 0, 29, color/primary/G, 0.75)";
        QTest::newRow("a fourth colour argument is ignored")
            << QStringList{colour, "ffff", "0.1", "0.2", "0.3", "0.4"}
            << "anim(1, 1, 0, 29, color/primary/R, 0.1); anim(1, 1, 0, 29, color/primary/G, 0.2); "
               "anim(1, 1, 0, 29, color/primary/B, 0.3)";
        // The key keeps its "enhancement/" prefix, and the integer 2 stays 2: the division by 255
        // is for colours alone.
        QTest::newRow("enhancement integer")
            << QStringList{"/ilo/a/1/b/1/c/0/d/29/enhancement/gamma", "i", "2"}
            << "anim(1, 1, 0, 29, enhancement/gamma, 2)";
        QTest::newRow("enhancement without argument")
            << QStringList{"/ilo/a/1/b/1/c/0/d/29/enhancement/gamma"} << "";
        QTest::newRow("frame") << QStringList{"/ilo/a/1/b/1/c/0/d/29/frame/zoom", "f", "2.5"}
                               << "anim(1, 1, 0, 29, frame/zoom, 2.5)";
        QTest::newRow("audio integer") << QStringList{"/ilo/a/1/b/1/c/1/d/2/audio/bassGain", "i", "3"}
                                       << "anim(1, 1, 1, 2, audio/bassGain, 3)";
        QTest::newRow("fade") << QStringList{"/ilo/a/1/b/1/c/0/d/29/fade/type", "f", "11.5"}
                              << "anim(1, 1, 0, 29, fade/type, 11.5)";
        // The name contains a space and still arrives as one argument, because QProcess hands over
        // the list without a shell.
        QTest::newRow("preset by name without a type segment")
            << QStringList{"/ilo/g/1/s/2/side/1/preset/select", "s", "Evening Glow"}
            << "preset(1, 2, 1, Evening Glow)";
        QTest::newRow("preset select without text") << QStringList{"/ilo/g/1/s/2/side/1/preset/select", "f", "1"} << "";
        QTest::newRow("ILO in capitals is ignored") << QStringList{"/ILO/a/2/b/3/c/1/d/29/parameters/speedFactor", "f", "0.5"} << "";
        // Counted after "ilo": a, 2, b, 3, c, 1 and parameters. The pair that would give the type
        // is absent.
        QTest::newRow("seven segments are ignored")
            << QStringList{"/ilo/a/2/b/3/c/1/parameters", "f", "0.5"} << "";
        QTest::newRow("a one-word address is ignored") << QStringList{"/status", "f", "1"} << "";
        QTest::newRow("art-net text") << QStringList{"/x/artnet/master", "s", "on"}
                                      << "artnet(master, 0, on)";
        QTest::newRow("art-net number") << QStringList{"/x/artnet/dimmer", "f", "0.75"}
                                        << "artnet(dimmer, 0.75, )";
        QTest::newRow("not a number drops the parameter") << QStringList{speed, "f", "nan"} << "";
        // One value that is not finite discards the whole message, so the valid red and blue are
        // not emitted either.
        QTest::newRow("infinity drops the colour")
            << QStringList{colour, "fff", "0.5", "inf", "0.5"} << "";
        QTest::newRow("infinity drops the fade")
            << QStringList{"/ilo/a/1/b/1/c/0/d/29/fade/type", "f", "-inf"} << "";
    }

    void oscsendMessages()
    {
        QFETCH(QStringList, message);
        QFETCH(QString, expected);
        // Drops what a failed row may have left behind, since untilSentinel() clears the list only
        // when it gets to its end.
        m_seen.clear();
        QVERIFY(runOscsend(message));
        QList<Seen> seen;
        untilSentinel(&seen);
        // The checks inside untilSentinel() return only from that helper, so the failure has to be
        // looked for before comparing an incomplete list.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(describe(seen), expected);
    }

    // Unusable datagrams among the pending ones: each is dropped and the next is read, whatever
    // came before (an Art-Net message included); nothing waits for another notification.
    void readingGoesOnAfterAnUnusableDatagram()
    {
        m_seen.clear();
        QUdpSocket sender;
        const QHostAddress to(QHostAddress::LocalHost);
        // The sizes are given because the texts contain NUL bytes, at which a QByteArray built
        // without a size would stop. The 16 characters of "/x/artnet/master" need four NULs, as
        // OSC strings end with at least one and fill a multiple of four bytes: 16 + 4 + 4 + 4 =
        // 28.
        const QList<QByteArray> datagrams = {
            QByteArray(),                                  // empty
            QByteArray("/ilo/a/1/b/1/c/0/d/29/p\0", 24),    // a padded address only
            QByteArray("/x/artnet/master\0\0\0\0,s\0\0on\0\0", 28),
            QByteArray("/ilo", 4), // no NUL at all
            ilo::osc::encodeMessage("/ilo/a/1/b/1/c/0/d/29/enhancement/gamma", {}),
            ilo::osc::encodeMessage("/ilo/a/1/b/1/c/0/d/29/parameters/last", {{'f', 0.25f, 0, {}}}),
        };
        // Everything is queued before the event loop serves the socket.
        for (const QByteArray &datagram : datagrams)
            QCOMPARE(sender.writeDatagram(datagram, to, kPort), qint64(datagram.size()));
        const auto lastArrived = [this] {
            return !m_seen.isEmpty() && m_seen.last().args.value(4).toString() == QLatin1String("last");
        };
        // The last datagram sent is the one waited for, so its arrival shows that reading did not
        // stop at any of the five before it.
        QTRY_VERIFY_WITH_TIMEOUT(lastArrived(), 10000);
        // Two of the six datagrams give a signal. The enhancement message is well formed but has
        // no argument, so it is silent as well.
        QCOMPARE(describe(m_seen), QStringLiteral("artnet(master, 0, on); "
                                                  "anim(1, 1, 0, 29, last, 0.25)"));
    }

    // A flood while the event loop does not read: what the socket's receive buffer cannot hold
    // the system drops, and the listener counts it, so every datagram sent is either offered to
    // the inbox or counted as dropped before it was read; the count outlives a new bind.
    void whatTheSystemDropsIsCounted()
    {
        constexpr quint16 kFloodPort = 8002;
        constexpr int kSent = 5000;
        OSC listener;
        listener.startListening(kFloodPort);
        QVERIFY(listener.listening());
        QCOMPARE(listener.systemDroppedCount(), quint64(0));
        QUdpSocket sender;
        // The event loop does not run inside this loop, so nothing is read and the receive buffer
        // has to overflow.
        for (int i = 0; i < kSent; ++i) {
            const QByteArray datagram = ilo::osc::encodeMessage(
                QStringLiteral("/ilo/g/1/s/1/side/0/t/29/parameters/k%1").arg(i).toLatin1(),
                {{'f', 1.0f, 0, {}}});
            // Success here says only that the datagram was sent; one that the receiver's full
            // buffer discards still returns its whole size.
            QCOMPARE(sender.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost),
                                          kFloodPort),
                     qint64(datagram.size()));
        }
        const auto accounted = [&listener] {
            // Offers count whether the inbox keeps, supersedes or refuses them, so each
            // one-command datagram adds one to exactly one of the two numbers.
            return listener.inboxCounts().offered + listener.systemDroppedCount();
        };
        // Waiting for "at least" lets a count that is too high end the wait, and the exact
        // comparison below then shows the number.
        QTRY_VERIFY_WITH_TIMEOUT(accounted() >= quint64(kSent), 10000);
        QCOMPARE(accounted(), quint64(kSent));
        const quint64 dropped = listener.systemDroppedCount();
        // Without an overflow the sum would be right even if drops were never counted, so the case
        // insists on some.
        QVERIFY2(dropped > 0, "the receive buffer held the whole flood");
        listener.startListening(kFloodPort);
        QVERIFY(listener.listening());
        QCOMPARE(listener.systemDroppedCount(), dropped);
    }

    // A port that another program holds exclusively: no remote control, nothing else breaks.
    void aPortTakenElsewhereLeavesTheListenerOff()
    {
        QUdpSocket holder;
        // Bound first and exclusively, so the listener's own bind must fail. The holder keeps the
        // port until the case ends.
        QVERIFY(holder.bind(QHostAddress::Any, 8001, QAbstractSocket::DontShareAddress));
        OSC other;
        other.startListening(8001);
        QVERIFY(!other.listening());
    }

    // Random and mutated datagrams never crash the decoder or read outside the payload (run this
    // under ASan/UBSan to see the latter); a valid message decoded afterwards still arrives.
    void fuzzedDatagrams()
    {
        // A fixed seed gives the same datagrams on every run, so a failure can be repeated.
        QRandomGenerator random(20261214);
        const QList<QByteArray> seeds = {
            ilo::osc::encodeMessage("/ilo/a/1/b/1/c/0/d/29/parameters/speedFactor",
                                    {{'f', 0.5f, 0, {}}}),
            ilo::osc::encodeMessage("/ilo/a/1/b/1/c/0/d/29/color/primary",
                                    {{'i', 0, 255, {}}, {'i', 0, 128, {}}, {'f', 0.5f, 0, {}}}),
            ilo::osc::encodeMessage("/ilo/g/1/s/2/side/1/preset/select", {{'s', 0, 0, "Name"}}),
            ilo::osc::encodeMessage("/x/artnet/master", {{'s', 0, 0, "on"}}),
            ilo::osc::encodeMessage("/ilo/a/1/b/1/c/0/d/29/frame/zoom", {{'i', 0, 3, {}}}),
            QByteArray("#bundle\0", 8) + QByteArray(8, '\0') + QByteArray(4, '\x10'),
        };
        // The decoder's debug lines would only flood the log here.
        QLoggingCategory::setFilterRules(QStringLiteral("ilo.osc.debug=false"));
        // Never told to listen: processDatagram() is fed directly, without a socket.
        OSC osc;
        int emitted = 0;
        connect(&osc, &OSC::animParamChanged, this, [&] { ++emitted; });
        connect(&osc, &OSC::presetSelectByName, this, [&] { ++emitted; });
        connect(&osc, &OSC::artNetUIUpdate, this, [&] { ++emitted; });
        for (int round = 0; round < 20000; ++round) {
            // A copy, so the mutations leave the seeds intact; the first one is needed unchanged
            // after the loop.
            QByteArray data = seeds.at(random.bounded(seeds.size()));
            switch (random.bounded(7)) {
            case 0: // random bytes
                data = QByteArray(random.bounded(64), '\0');
                for (char &c : data)
                    c = char(random.bounded(256));
                break;
            case 1: // cut anywhere, padding included
                // The new length runs from 0 up to the full size, so both an empty and an uncut
                // message can come out.
                data.truncate(random.bounded(data.size() + 1));
                break;
            case 2: // no NUL anywhere
                data.replace('\0', 'x');
                break;
            case 3: { // a huge type-tag text
                const int at = random.bounded(data.size() + 1);
                // A comma followed by 4000 to 7999 copies of one letter, f, i or s, put anywhere
                // from the front to the very end.
                data.insert(at, QByteArray(",") + QByteArray(4000 + random.bounded(4000), "fis"[random.bounded(3)]));
                break;
            }
            case 4: // flipped bytes
                for (int i = 0; i < 4 && !data.isEmpty(); ++i)
                    data[random.bounded(data.size())] = char(random.bounded(256));
                break;
            case 5:
                // The marker without its NUL, running straight into the message's own address.
                data = QByteArray("#bundle", 7) + data;
                break;
            default:
                data.clear();
                break;
            }
            osc.processDatagram(data);
            // Decoded a second time to look at the commands themselves: whatever the bytes were,
            // no NaN or infinity may come out as a value.
            const ilo::osc::DecodedDatagram decoded = ilo::osc::decodeDatagram(data);
            for (const ilo::osc::OscCommand &command : decoded.commands)
                QVERIFY(std::isfinite(command.value));
        }
        // Shows that some mutated messages still got through; otherwise the loop would have tried
        // rejection only.
        QVERIFY(emitted > 0);
        QSignalSpy spy(&osc, &OSC::animParamChanged);
        osc.processDatagram(seeds.at(0));
        // Checked without running the event loop, so the signal has to be emitted before
        // processDatagram() returns.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(4).toString(), QStringLiteral("speedFactor"));
        QCOMPARE(spy.at(0).at(5).toFloat(), 0.5f);
    }
};

int main(int argc, char *argv[])
{
    // Comes before the application and every socket, so the listeners, the senders and the oscsend
    // child processes all start inside the private network and find each other on 127.0.0.1.
    privatenetwork::enter();
    QCoreApplication app(argc, argv);
    // Declared after the application, so it and its child m_osc are destroyed while the
    // application still exists.
    TestOscListener test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_osclistener.moc"
