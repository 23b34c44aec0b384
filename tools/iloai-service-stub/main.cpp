// A stand-in for the local AI service. Command line: --quiet --tcp-port <port>. It listens on
// 127.0.0.1:<port> and answers one compact JSON object per line: check_models, estimate, start
// (progress and frame events for twelve slots, then "completed"), cancel, export, ping, shutdown.
// "export" writes <base>_NN_HHMM.png for slots 0..11, darker and bluer by the hour.
//
// ILOAI_STUB_MODE picks a behaviour:
//   (empty)    normal
//   old        an old service: exit code 2 with "unrecognized arguments" on standard error
//   error      "start" is answered, then an "error" event
//   stall      "start" is answered, one progress event, then silence; "cancel" is ignored
//   crash      exits with code 3 and a line on standard error right after starting
//   malformed  garbage lines and a reply with a numeric id before each reply; replies are
//              split across two writes
// ILOAI_STUB_MODELS=missing makes check_models answer "ready": false with a download text and
// "start" emit "download" events first. ILOAI_STUB_STEP_MS sets the time between events (30).

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>

namespace {

// Read afresh from the environment on each call. An unset variable gives an empty array, which
// matches none of the mode names, so an unknown name behaves like the normal mode too.
QByteArray mode()
{
    return qgetenv("ILOAI_STUB_MODE");
}

// ok stays false when the variable is unset or is not an integer, and 30 is used then. An explicit
// 0 is kept as it is.
int stepMs()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("ILOAI_STUB_STEP_MS", &ok);
    return ok ? value : 30;
}

// Slots 0 to 11 map to night 0.0 to 1.0. Slot 0 leaves the colours as they are; at slot 11 red
// keeps about 20 percent, green 30 and blue 60, and blue gains 60 on top, so a black pixel becomes
// (0, 0, 60).
QImage nightFrame(const QImage &day, int slot)
{
    // The loops below address each row as QRgb values, which needs a format of 32 bits per pixel.
    // The conversion also makes the picture opaque.
    QImage out = day.convertToFormat(QImage::Format_RGB32);
    const double night = slot / 11.0;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int r = int(qRed(p) * (1.0 - 0.8 * night));
            const int g = int(qGreen(p) * (1.0 - 0.7 * night));
            const int b = qMin(255, int(qBlue(p) * (1.0 - 0.4 * night) + 60 * night));
            line[x] = qRgb(r, g, b);
        }
    }
    return out;
}

class StubService : public QObject
{
public:
    // Only sets up the timer and the listening socket. The timer first runs when a "start" request
    // is accepted, and everything happens in callbacks of the one event loop, so the members need
    // no locking.
    explicit StubService(quint16 port)
    {
        m_timer.setInterval(stepMs());
        connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                m_client = socket;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
        // A constructor cannot return an exit code, so the process ends here. Code 4 differs from
        // the 2 of a bad command line and the 3 of crash mode.
        if (!m_server.listen(QHostAddress::LocalHost, port)) {
            std::fprintf(stderr, "IloAIService: cannot listen on port %u\n", unsigned(port));
            std::exit(4);
        }
    }

private:
    // Compact JSON holds no raw line break, so the added newline marks the end of the message
    // without doubt. The flush hands the line to the system at once. With no client yet, the
    // message is dropped.
    void write(const QJsonObject &object)
    {
        if (!m_client)
            return;
        const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
        m_client->write(line);
        m_client->flush();
    }

    // Copies the id of the request into the answer so that the client can pair the two. Outside
    // malformed mode the answer goes through write() as one line.
    void reply(const QJsonObject &request, QJsonObject fields)
    {
        fields.insert(QStringLiteral("id"), request.value(QLatin1String("id")));
        if (mode() == "malformed" && m_client) {
            // Four kinds of noise come before the real answer: text that is no JSON, a JSON array
            // where an object is expected, a line with just a carriage return, and then the
            // numeric copy built below.
            m_client->write("this is not json\n[1,2,3]\n\r\n");
            QJsonObject numeric = fields;
            // The text id "7" becomes the number 7, and an id that is not numeric text becomes 0.
            // The extra field marks this copy.
            numeric.insert(QStringLiteral("id"), request.value(QLatin1String("id")).toString().toInt());
            numeric.insert(QStringLiteral("numeric"), true);
            m_client->write(QJsonDocument(numeric).toJson(QJsonDocument::Compact) + '\n');
            const QByteArray line = QJsonDocument(fields).toJson(QJsonDocument::Compact) + "\r\n";
            // A line of 41 bytes is cut into 20 and 21. Waiting for the first part to be written
            // and sending the second 20 ms later makes it likely that the client gets them in
            // separate reads.
            const int half = line.size() / 2;
            m_client->write(line.left(half));
            m_client->flush();
            m_client->waitForBytesWritten(100);
            // The second half is captured by value because the local array is gone when the timer
            // fires.
            QTimer::singleShot(20, this, [this, rest = line.mid(half)] {
                if (m_client) {
                    m_client->write(rest);
                    m_client->flush();
                }
            });
            return;
        }
        write(fields);
    }

    // Events have no id, unlike replies; the client tells them apart by "type". Type and message
    // are inserted last, so they win over entries of the same name in fields.
    void event(const QString &type, const QString &message, QJsonObject fields = {})
    {
        fields.insert(QStringLiteral("type"), type);
        fields.insert(QStringLiteral("message"), message);
        write(fields);
    }

    // TCP keeps no message borders, so an unfinished line stays in m_buffer until its newline
    // arrives. If a request comes in two pieces, the first call handles nothing and the second
    // handles the whole line. Several lines in one piece are handled in order. A line that is no
    // JSON object, or an empty one, gets no answer.
    void read(QTcpSocket *socket)
    {
        m_buffer += socket->readAll();
        int newline;
        while ((newline = m_buffer.indexOf('\n')) >= 0) {
            const QByteArray line = m_buffer.left(newline).trimmed();
            m_buffer.remove(0, newline + 1);
            const QJsonObject request = QJsonDocument::fromJson(line).object();
            if (!request.isEmpty())
                handle(request);
        }
    }

    void handle(const QJsonObject &request)
    {
        const QString cmd = request.value(QLatin1String("cmd")).toString();
        if (cmd == QLatin1String("ping")) {
            reply(request, {{QStringLiteral("ok"), true}});
        } else if (cmd == QLatin1String("check_models")) {
            const bool missing = qgetenv("ILOAI_STUB_MODELS") == "missing" && !m_modelsLoaded;
            QJsonObject fields{{QStringLiteral("ok"), true}, {QStringLiteral("ready"), !missing}};
            if (missing)
                fields.insert(QStringLiteral("download_text"), QStringLiteral("1.4 GB"));
            reply(request, fields);
        } else if (cmd == QLatin1String("estimate")) {
            // A missing long_side also reads as 0, the value for full size, and gives the longer
            // estimate.
            const int longSide = request.value(QLatin1String("long_side")).toInt();
            reply(request, {{QStringLiteral("text"),
                             longSide == 0 ? QStringLiteral("about 6 min") : QStringLiteral("about 2 min")}});
        } else if (cmd == QLatin1String("start")) {
            const QJsonObject params = request.value(QLatin1String("params")).toObject();
            m_imagePath = request.value(QLatin1String("image")).toString();
            m_longSide = params.value(QLatin1String("long_side")).toInt();
            // The picture is loaded only to check that it can be read. The path is kept, and
            // exportFrames() loads the file again.
            if (QImage(m_imagePath).isNull()) {
                reply(request, {{QStringLiteral("ok"), false},
                                {QStringLiteral("error"), QStringLiteral("cannot read the image")}});
                return;
            }
            // The acceptance goes out before any event, so the client knows the run has begun when
            // the first event arrives.
            reply(request, {{QStringLiteral("ok"), true}});
            m_done = false;
            // Starting at -4 puts four download steps ahead of slot 0. Once they have run,
            // m_modelsLoaded makes later runs in this process start at 0.
            m_step = qgetenv("ILOAI_STUB_MODELS") == "missing" && !m_modelsLoaded ? -4 : 0;
            if (mode() == "error") {
                QTimer::singleShot(stepMs(), this, [this] {
                    event(QStringLiteral("error"), QStringLiteral("the stand-in service failed on purpose"));
                });
            } else if (mode() == "stall") {
                event(QStringLiteral("progress"), QStringLiteral("Warming up"),
                      {{QStringLiteral("slot_index"), -1}});
            } else {
                m_timer.start();
            }
        } else if (cmd == QLatin1String("cancel")) {
            if (mode() == "stall")
                return;
            // Stopping the timer first means no progress follows the "cancelled" event. That event
            // is the only response; no reply with the request's id is sent.
            m_timer.stop();
            event(QStringLiteral("state"), QStringLiteral("Cancelled"),
                  {{QStringLiteral("state"), QStringLiteral("cancelled")}});
        } else if (cmd == QLatin1String("export")) {
            exportFrames(request);
        } else if (cmd == QLatin1String("shutdown")) {
            QCoreApplication::quit();
        } else {
            reply(request, {{QStringLiteral("ok"), false},
                            {QStringLiteral("error"), QStringLiteral("unknown command")}});
        }
    }

    // One timer tick. Negative steps report the download; steps 0 to 23 give each slot two ticks,
    // an even one for "progress" and an odd one for "frame".
    void step()
    {
        if (m_step < 0) {
            // Steps -4, -3, -2 and -1 give 0, 25, 50 and 75 percent. One percent of the total is
            // 15000000 bytes, and the products stay within int.
            const int percent = (m_step + 4) * 100 / 4;
            event(QStringLiteral("download"), QString(),
                  {{QStringLiteral("file"), QStringLiteral("night-model.bin")},
                   {QStringLiteral("percent"), percent},
                   {QStringLiteral("downloaded"), percent * 15000000},
                   {QStringLiteral("total"), 1500000000}});
            if (++m_step == 0)
                m_modelsLoaded = true;
            return;
        }
        // Step 13 is slot 6 and odd, so it sends a "frame" event labelled 23:00, with (13 + 1) *
        // 100 / 24, about 58.3 percent overall.
        const int slot = m_step / 2;
        const bool finishedSlot = m_step % 2 == 1;
        const QString label = QStringLiteral("%1:00").arg((17 + slot) % 24, 2, 10, QLatin1Char('0'));
        const double overall = (m_step + 1) * 100.0 / 24.0;
        event(finishedSlot ? QStringLiteral("frame") : QStringLiteral("progress"),
              QStringLiteral("Slot %1").arg(label),
              {{QStringLiteral("slot_label"), label},
               {QStringLiteral("slot_index"), slot},
               {QStringLiteral("slot_count"), 12},
               {QStringLiteral("overall_percent"), overall}});
        // Step 23 reports 100 percent and is the last. m_done is set before "completed" goes out,
        // because exportFrames() refuses to work without it.
        if (++m_step >= 24) {
            m_timer.stop();
            m_done = true;
            event(QStringLiteral("completed"), QStringLiteral("All frames are done"));
        }
    }

    // Needs a finished run, a picture that can still be read and a destination. The folder is
    // created only after the other checks have passed. A failed save ends the export with an
    // error, and files already written stay there.
    void exportFrames(const QJsonObject &request)
    {
        const QString dest = request.value(QLatin1String("dest")).toString();
        QImage day(m_imagePath);
        if (!m_done || day.isNull() || dest.isEmpty() || !QDir().mkpath(dest)) {
            reply(request, {{QStringLiteral("ok"), false},
                            {QStringLiteral("error"), QStringLiteral("nothing to export")}});
            return;
        }
        // Only ever shrinks: with a limit of 2048, a 4000 x 3000 picture becomes 2048 x 1536. A
        // limit of 0 keeps the full size.
        if (m_longSide > 0 && qMax(day.width(), day.height()) > m_longSide)
            day = day.scaled(m_longSide, m_longSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QString base = QFileInfo(m_imagePath).completeBaseName();
        for (int slot = 0; slot < 12; ++slot) {
            // The hours start at 17 and wrap at midnight, so slot 0 ends in _00_1700.png and slot
            // 7 in _07_0000.png.
            const QString name = QStringLiteral("%1_%2_%3.png")
                                     .arg(base)
                                     .arg(slot, 2, 10, QLatin1Char('0'))
                                     .arg(((17 + slot) % 24) * 100, 4, 10, QLatin1Char('0'));
            if (!nightFrame(day, slot).save(QDir(dest).filePath(name), "PNG")) {
                reply(request, {{QStringLiteral("ok"), false},
                                {QStringLiteral("error"), QStringLiteral("cannot write ") + name}});
                return;
            }
        }
        reply(request, {{QStringLiteral("ok"), true}});
    }

    QTcpServer m_server;
    // Not owned here: the server is the parent of the sockets it hands out.
    QTcpSocket *m_client = nullptr;
    QByteArray m_buffer;
    QTimer m_timer;
    QString m_imagePath;
    int m_longSide = 2048;
    // Negative while downloading, otherwise the next of the 24 slot steps.
    int m_step = 0;
    bool m_done = false;
    bool m_modelsLoaded = false;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Old mode shares this path with a really wrong command line, so both give the same text and
    // exit code.
    if (mode() == "old" || args.size() != 3 || args.at(0) != QLatin1String("--quiet")
        || args.at(1) != QLatin1String("--tcp-port")) {
        std::fprintf(stderr, "usage: IloAIService [-h] [--port PORT]\n"
                             "IloAIService: error: unrecognized arguments: %s\n",
                     args.join(QLatin1Char(' ')).toLocal8Bit().constData());
        return 2;
    }
    bool ok = false;
    const uint port = args.at(2).toUInt(&ok);
    // The range check makes the later cast to quint16 lossless.
    if (!ok || port == 0 || port > 65535) {
        std::fprintf(stderr, "IloAIService: error: bad port\n");
        return 2;
    }
    if (mode() == "crash") {
        std::fprintf(stderr, "loading models\nfatal: the stand-in service crashed on purpose\n");
        return 3;
    }
    // Created after the application object, whose event loop drives its timer and sockets.
    StubService service(static_cast<quint16>(port));
    return app.exec();
}
