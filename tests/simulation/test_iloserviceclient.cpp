/*
 * Drives IloServiceClient over loopback TCP, where requests, replies and events travel as JSON
 * objects, one to a line. The peer is either FakeService, which the test scripts by hand inside
 * the same process, or the program named by ILO_STUB_SERVICE, which the client starts itself.
 * Callbacks and signal spies collect what the client reports, and the QTRY macros keep the event
 * loop turning until it has arrived. main prepares the environment before the application object
 * exists and leaves the outcome in a flag; init reads that flag and skips the tests when it is
 * false, since they need the fixed service port to themselves.
 */
#include "nightcycletestenv.h"

#include "simulation/nightcycle/iloserviceclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Written once in main before the tests start and read by init; it stays false if the preparation
// fails.
bool g_isolated = false;

// Retries come 50 ms apart, so several attempts fit well inside the five seconds a QTRY macro
// waits by default; the other settings keep their defaults.
ilo::NightCycleTuning fastTuning()
{
    ilo::NightCycleTuning tuning;
    tuning.connectRetryMs = 50;
    return tuning;
}

QJsonObject parseLine(const QByteArray &line)
{
    // Malformed text or a line that is no JSON object gives an empty object, so a bad request
    // still counts in `requests` and then fails on its missing "cmd" or "id".
    return QJsonDocument::fromJson(line).object();
}

// Reads request lines from one accepted connection.
struct FakeService {
    QTcpServer server;
    // Null until accept() has taken a connection. The server owns the socket, so it is not deleted
    // here.
    QTcpSocket *socket = nullptr;
    // Keeps the start of a line whose newline has not arrived yet.
    QByteArray buffer;
    // Grows over the whole test and is never cleared, so tests compare its size with a running
    // total.
    QList<QJsonObject> requests;

    // The client connects to this fixed port, so listening fails if something else in the same
    // network namespace holds it.
    bool listen() { return server.listen(QHostAddress::LocalHost, IloServiceClient::kPort); }
    // Made for polling: QTRY_VERIFY calls it again and again with the event loop running in
    // between. True means that a connection exists, not that a full line has come, so callers also
    // check the number of requests.
    bool accept()
    {
        // One connection is taken per service; a later one would stay pending, as `socket` is not
        // reset.
        if (!socket && server.hasPendingConnections())
            socket = server.nextPendingConnection();
        if (!socket)
            return false;
        buffer += socket->readAll();
        int newline;
        // With "A\nB\nC" buffered, A and B become requests and C waits for the next call.
        while ((newline = buffer.indexOf('\n')) >= 0) {
            requests << parseLine(buffer.left(newline));
            // The newline goes too; left in place it would be found again at index 0 and the loop
            // would not end.
            buffer.remove(0, newline + 1);
        }
        return true;
    }
    // Needs an earlier accept() that returned true, since the socket is used unchecked. The flush
    // hands the bytes to the system without waiting for the event loop.
    void write(const QByteArray &bytes)
    {
        socket->write(bytes);
        socket->flush();
    }
};

} // namespace

class TestIloServiceClient : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row.
    void init()
    {
        if (!g_isolated)
            QSKIP("needs a network namespace of its own for port 5557");
        // Environment variables outlast a test function, so the program and stub mode set by one
        // test would otherwise carry over to the next.
        qunsetenv("ILOAI_SERVICE_EXE");
        qunsetenv("ILOAI_STUB_MODE");
    }

    void listenerUidFromProcTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("port");
        // The values need the L suffix, because a data row must hold exactly the type its column
        // was declared with.
        QTest::addColumn<long>("uid");
        const QByteArray header = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when "
                                  "retrnsmt   uid  timeout inode\n";
        QTest::newRow("loopback listener") << header + "   0: 0100007F:15B5 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1 1\n"
                                           << 5557 << 1000L;
        QTest::newRow("any-address listener") << header + "   0: 00000000:15B5 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 1 1\n"
                                              << 5557 << 0L;
        // Port and uid match, but state 01 is an established connection, so the uid 1000 must not
        // be returned.
        QTest::newRow("established is no listener") << header + "   0: 0100007F:15B5 0100007F:A000 01 00000000:00000000 00:00000000 00000000  1000        0 1 1\n"
                                                    << 5557 << -1L;
        QTest::newRow("other port") << header + "   0: 0100007F:1A0A 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1 1\n"
                                    << 5557 << -1L;
        // An IPv6 address has 32 hex digits instead of 8, so the port cannot be read at a fixed
        // offset.
        QTest::newRow("ipv6 listener") << header + "   0: 00000000000000000000000000000000:15B5 00000000000000000000000000000000:0000 0A 00000000:00000000 00:00000000 00000000    33        0 1 1\n"
                                       << 5557 << 33L;
        // The port matches, but the line ends before the state and uid columns; the parser has to
        // give -1 rather than read past the end.
        QTest::newRow("short line") << QByteArray("0: 0100007F:15B5\n") << 5557 << -1L;
    }
    void listenerUidFromProcTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(int, port);
        QFETCH(long, uid);
        QCOMPARE(IloServiceClient::listenerUid(table, quint16(port)), uid);
    }

    // Replies merged into one read or split across reads reach their callbacks once and in
    // order; a numeric id, a malformed line and an event line reach no callback; requests made
    // before the connection go out in the order they were made.
    void repliesAndQueuedRequests()
    {
        // Listening starts before the client exists, so the client finds a peer and has no need to
        // launch a program.
        FakeService service;
        QVERIFY(service.listen());
        IloServiceClient client(nullptr, fastTuning());
        QSignalSpy events(&client, &IloServiceClient::eventReceived);
        // The number tells which callback ran, so a reply handed to the wrong request shows up as
        // well as a wrong order.
        QList<QPair<int, QJsonObject>> replies;
        // The event loop has not run since the client was made, so these three requests have to
        // wait inside it for the connection.
        client.ping([&](const QJsonObject &r) { replies << qMakePair(1, r); });
        client.checkModels(true, [&](const QJsonObject &r) { replies << qMakePair(2, r); });
        client.estimate(640, 480, 2048, true, [&](const QJsonObject &r) { replies << qMakePair(3, r); });
        QTRY_VERIFY(service.accept() && service.requests.size() == 3);
        QCOMPARE(service.requests.at(0).value("cmd").toString(), QStringLiteral("ping"));
        QCOMPARE(service.requests.at(0).value("id").toString(), QStringLiteral("1"));
        QCOMPARE(service.requests.at(1).value("cmd").toString(), QStringLiteral("check_models"));
        QCOMPARE(service.requests.at(1).value("diffusion").toBool(), true);
        QCOMPARE(service.requests.at(1).value("id").toString(), QStringLiteral("2"));
        QCOMPARE(service.requests.at(2).value("cmd").toString(), QStringLiteral("estimate"));
        QCOMPARE(service.requests.at(2).value("long_side").toInt(), 2048);
        QCOMPARE(service.requests.at(2).value("width").toInt(), 640);
        QCOMPARE(service.requests.at(2).value("id").toString(), QStringLiteral("3"));

        // Two replies in one write, with garbage and a numeric id between them.
        service.write("{\"id\":\"1\",\"ok\":true}\nnot json\n[1]\n{\"id\":2,\"ok\":false}\n"
                      "{\"type\":\"state\",\"message\":\"hello\"}\r\n{\"ok\":true,\"ready\":true,\"id\":\"2\"}\n");
        // The reply with the numeric id 2 came before the one with the string "2". Had it been
        // accepted, the second entry would lack "ready".
        QTRY_COMPARE(replies.size(), 2);
        QCOMPARE(replies.at(0).first, 1);
        QCOMPARE(replies.at(1).first, 2);
        QCOMPARE(replies.at(1).second.value("ready").toBool(), true);
        // The one event is the line with a type and no id; the carriage return before its newline
        // does no harm.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).at(0).toJsonObject().value("message").toString(), QStringLiteral("hello"));

        // One reply split across two writes.
        service.write("{\"id\":\"3\",\"te");
        // Waits until the first half has left the service's socket, then lets the client read it:
        // half a line must not produce a reply.
        QTRY_VERIFY(service.socket->bytesToWrite() == 0);
        QCoreApplication::processEvents();
        QCOMPARE(replies.size(), 2);
        // Completes the split line and repeats id 3. The first reply uses up the callback, so the
        // text "again" must not appear.
        service.write("xt\":\"about 2 min\"}\n{\"id\":\"3\",\"text\":\"again\"}\n");
        QTRY_COMPARE(replies.size(), 3);
        QCOMPARE(replies.at(2).first, 3);
        QCOMPARE(replies.at(2).second.value("text").toString(), QStringLiteral("about 2 min"));
        QCOMPARE(events.size(), 1);

        // A request made while connected goes out at once with the next id.
        client.exportTo(QStringLiteral("/tmp/x"), {});
        QTRY_VERIFY(service.accept() && service.requests.size() == 4);
        QCOMPARE(service.requests.at(3).value("id").toString(), QStringLiteral("4"));
        QCOMPARE(service.requests.at(3).value("dest").toString(), QStringLiteral("/tmp/x"));

        // Losing the connection fails what is still waiting.
        QJsonObject lost;
        // Left unanswered on purpose, so that it is still waiting when the service disconnects.
        client.ping([&](const QJsonObject &r) { lost = r; });
        QTRY_VERIFY(service.accept() && service.requests.size() == 5);
        service.socket->disconnectFromHost();
        QTRY_COMPARE(lost.value("error").toString(), QStringLiteral("connection lost"));
        // The default of true makes a missing "ok" fail the check; just an explicit false passes.
        QCOMPARE(lost.value("ok").toBool(true), false);
    }

    // A line longer than the limit is dropped whole, even when it would be a valid reply.
    void overlongLineIsDropped()
    {
        FakeService service;
        QVERIFY(service.listen());
        IloServiceClient client(nullptr, fastTuning());
        QList<QJsonObject> replies;
        client.ping([&](const QJsonObject &r) { replies << r; });
        QTRY_VERIFY(service.accept() && service.requests.size() == 1);
        // The padding alone exceeds the limit by 1024 bytes, whatever the JSON around it adds.
        const QByteArray padding(IloServiceClient::kMaxLineBytes + 1024, 'a');
        // If this line got through, it would use up id 1 with ok false, and the valid reply after
        // it would find no callback.
        service.write("{\"id\":\"1\",\"ok\":false,\"pad\":\"" + padding + "\"}\n");
        service.write("{\"id\":\"1\",\"ok\":true}\n");
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 1, 20000);
        QCOMPARE(replies.at(0).value("ok").toBool(), true);
        QVERIFY(!replies.at(0).contains("pad"));
    }

    // No listener: the client starts the program named by ILOAI_SERVICE_EXE at its second tick
    // and then talks to it.
    void launchesTheServiceAndRunsAConversion()
    {
        // Set before the client is made, so the path is in place whenever the client looks for it.
        qputenv("ILOAI_SERVICE_EXE", ILO_STUB_SERVICE);
        QTemporaryDir dir;
        QImage day(64, 32, QImage::Format_RGB32);
        day.fill(QColor(200, 180, 120));
        // The extra dot checks that just the last suffix is cut: the exported names further down
        // begin with "My.Day".
        const QString dayPath = dir.filePath(QStringLiteral("My.Day.png"));
        QVERIFY(day.save(dayPath));

        IloServiceClient client(nullptr, fastTuning());
        QSignalSpy crashed(&client, &IloServiceClient::serviceCrashed);
        QJsonObject models;
        client.checkModels(true, [&](const QJsonObject &r) { models = r; });
        QVERIFY(client.findChildren<QProcess *>().isEmpty()); // not before the second tick
        QTRY_VERIFY_WITH_TIMEOUT(!models.isEmpty(), 15000);
        // The launched process is a child of the client; repeated connection attempts must not
        // have started a second one.
        QCOMPARE(client.findChildren<QProcess *>().size(), 1);
        QVERIFY(client.isConnected());
        QCOMPARE(models.value("ok").toBool(), true);
        QCOMPARE(models.value("ready").toBool(), true);

        QList<QJsonObject> events;
        // Connected before the conversion is requested, so that no early frame event is missed.
        connect(&client, &IloServiceClient::eventReceived, this,
                [&](const QJsonObject &e) { events << e; });
        QJsonObject started;
        client.startConversion(dayPath, {{"long_side", 2048}, {"diffusion", true}},
                               [&](const QJsonObject &r) { started = r; });
        QTRY_COMPARE(started.value("ok").toBool(), true);
        // Waits for "completed" as the last event; a conversion that ends in another way runs into
        // the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty()
                                     && events.last().value("type").toString() == QLatin1String("completed"),
                                 15000);
        int frames = 0;
        for (const QJsonObject &e : std::as_const(events))
            frames += e.value("type").toString() == QLatin1String("frame");
        QCOMPARE(frames, 12);
        QJsonObject exported;
        const QString dest = dir.filePath(QStringLiteral("out"));
        client.exportTo(dest, [&](const QJsonObject &r) { exported = r; });
        QTRY_COMPARE(exported.value("ok").toBool(), true);
        // The two-digit index makes order by name the order of the hours: 00 is 17:00, and 11 is
        // eleven hours later, 04:00.
        const QStringList names = QDir(dest).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(names.size(), 12);
        QCOMPARE(names.first(), QStringLiteral("My.Day_00_1700.png"));
        QCOMPARE(names.last(), QStringLiteral("My.Day_11_0400.png"));
        // Later hours are darker and bluer.
        const QImage first(QDir(dest).filePath(names.first()));
        const QImage last(QDir(dest).filePath(names.last()));
        QVERIFY(qRed(last.pixel(5, 5)) < qRed(first.pixel(5, 5)));
        // Blue is measured against red because a darker image may lose blue as well. The day
        // colour gives 120 - 200 = -80; a night pixel of 50, 50, 70 would give 20.
        QVERIFY(qBlue(last.pixel(5, 5)) - qRed(last.pixel(5, 5)) > qBlue(first.pixel(5, 5)) - qRed(first.pixel(5, 5)));

        QProcess *process = client.findChildren<QProcess *>().value(0);
        client.stopService(3000);
        QVERIFY(process == nullptr || process->state() == QProcess::NotRunning);
        // A stop that was asked for must not be reported as a crash.
        QVERIFY(crashed.isEmpty());
    }

    void malformedServiceLines()
    {
        qputenv("ILOAI_SERVICE_EXE", ILO_STUB_SERVICE);
        qputenv("ILOAI_STUB_MODE", "malformed");
        IloServiceClient client(nullptr, fastTuning());
        QSignalSpy events(&client, &IloServiceClient::eventReceived);
        int calls = 0;
        QJsonObject estimate;
        client.estimate(100, 100, 0, true, [&](const QJsonObject &r) { ++calls; estimate = r; });
        QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 15000);
        QJsonObject pong;
        // The ping serves as a barrier: once its reply is in, the lines sent before it on the same
        // connection have been read, so the counts below are final.
        client.ping([&](const QJsonObject &r) { pong = r; });
        QTRY_VERIFY(!pong.isEmpty());
        QCOMPARE(calls, 1);
        QCOMPARE(estimate.value("text").toString(), QStringLiteral("about 6 min"));
        QVERIFY(!estimate.contains("numeric"));
        QVERIFY(!pong.contains("numeric"));
        QCOMPARE(events.size(), 0);
    }

    void failuresOfTheService_data()
    {
        // An empty expectation means that the test does not check that outcome for the row.
        QTest::addColumn<QByteArray>("exe");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("crash");
        QTest::addColumn<QString>("incompatible");
        QTest::addColumn<QString>("callbackError");
        QTest::newRow("missing program")
            << QByteArray("/nonexistent/IloAIService") << QByteArray()
            << QStringLiteral("IloAIService.exe not found. Place the 'IloAIService' folder next to the application executable.")
            << QString() << QStringLiteral("service executable not found");
        QTest::newRow("old service")
            << QByteArray(ILO_STUB_SERVICE) << QByteArray("old") << QString()
            << QStringLiteral("The installed AI service is outdated and does not support this version of the application.\n\nIt will be reinstalled.")
            << QStringLiteral("incompatible service");
        QTest::newRow("crash")
            << QByteArray(ILO_STUB_SERVICE) << QByteArray("crash")
            << QStringLiteral("Service exited unexpectedly (code 3).\nfatal: the stand-in service crashed on purpose")
            << QString() << QString();
    }
    void failuresOfTheService()
    {
        QFETCH(QByteArray, exe);
        QFETCH(QByteArray, mode);
        QFETCH(QString, crash);
        QFETCH(QString, incompatible);
        QFETCH(QString, callbackError);
        qputenv("ILOAI_SERVICE_EXE", exe);
        if (!mode.isEmpty())
            qputenv("ILOAI_STUB_MODE", mode);
        ilo::NightCycleTuning tuning = fastTuning();
        tuning.connectMaxRetries = 200; // the crash case must not run out of ticks first
        IloServiceClient client(nullptr, tuning);
        QSignalSpy crashed(&client, &IloServiceClient::serviceCrashed);
        QSignalSpy incompatibleSpy(&client, &IloServiceClient::serviceIncompatible);
        QJsonObject reply;
        client.checkModels(true, [&](const QJsonObject &r) { reply = r; });
        if (!crash.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(crashed.size(), 1, 15000);
            QCOMPARE(crashed.at(0).at(0).toString(), crash);
        }
        if (!incompatible.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(incompatibleSpy.size(), 1, 15000);
            QCOMPARE(incompatibleSpy.at(0).at(0).toString(), incompatible);
            // An incompatible service is reported through its own signal and not as a crash as
            // well.
            QCOMPARE(crashed.size(), 0);
        }
        if (!callbackError.isEmpty()) {
            // The reply is waited for separately, as the signal may come before the callback.
            QTRY_VERIFY(!reply.isEmpty());
            QCOMPARE(reply.value("ok").toBool(true), false);
            QCOMPARE(reply.value("error").toString(), callbackError);
        }
    }

    void stopWithoutConnectionReturnsAtOnce()
    {
        IloServiceClient client(nullptr, fastTuning());
        QSignalSpy changed(&client, &IloServiceClient::connectedChanged);
        client.stopService(5000);
        QVERIFY(!client.isConnected());
        QCOMPARE(changed.size(), 0);
    }

    // A listener on the service port that belongs to another user is not spoken to.
    void refusesAListenerOfAnotherUser()
    {
        // Changing to another user id needs root, and the test itself stays root so that the two
        // users differ.
        if (::geteuid() != 0)
            QSKIP("needs the rights to run a listener as another user");
        // The child sends one byte through this pipe once it listens, so the client is not created
        // before there is a listener to refuse.
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(ready[0]);
            // The group goes first: after setuid the process no longer has the right to change it.
            // The child leaves through _exit, which skips the cleanup of the Qt state copied by
            // fork.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(1);
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            const int one = 1;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(IloServiceClient::kPort);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
                || ::listen(fd, 4) != 0)
                ::_exit(2);
            const char ok = 'r';
            if (::write(ready[1], &ok, 1) != 1)
                ::_exit(3);
            // Holds the port open until the parent kills the child.
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char flag = 0;
        // If the child exits early, the last write end closes and read returns 0, so the test
        // fails instead of hanging.
        const bool listening = ::read(ready[0], &flag, 1) == 1;
        ::close(ready[0]);
        // Set up before the next QVERIFY, which returns from the function on failure; the child is
        // killed and reaped on that path too.
        const auto reap = qScopeGuard([child] {
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
        });
        QVERIFY(listening);

        IloServiceClient client(nullptr, fastTuning());
        QSignalSpy crashed(&client, &IloServiceClient::serviceCrashed);
        QSignalSpy changed(&client, &IloServiceClient::connectedChanged);
        QJsonObject reply;
        client.ping([&](const QJsonObject &r) { reply = r; });
        // The refusal arrives through the crash signal, with a message that names the cause.
        QTRY_COMPARE(crashed.size(), 1);
        QVERIFY2(crashed.at(0).at(0).toString().contains(QLatin1String("another user")),
                 qPrintable(crashed.at(0).at(0).toString()));
        QCOMPARE(reply.value("error").toString(), QStringLiteral("service not reachable"));
        QVERIFY(!client.isConnected());
        // The client must not report itself connected even for a moment before it turns the
        // listener down.
        QCOMPARE(changed.size(), 0);
    }
};

int main(int argc, char *argv[])
{
    // Runs before the application object is created and before the first test asks for the flag.
    g_isolated = nightcycletest::prepare();
    QCoreApplication app(argc, argv);
    TestIloServiceClient test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_iloserviceclient.moc"
