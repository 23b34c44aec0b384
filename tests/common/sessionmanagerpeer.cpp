/*
 * Plays the session manager's side of the X session management protocol inside a test, so a client
 * program can connect, register and be told to save, end or carry on. Socket notifiers on the
 * listening and accepted ICE connections feed the library from the Qt event loop; the library then
 * calls the static callbacks, which record the client and its answers in the shared State. The
 * waiting methods spin that event loop until the State shows the answer, so nothing advances while
 * the loop is idle. A save comes after a client has registered, and die() or shutdownCancelled()
 * settles the shutdown it announced.
 */
#include "sessionmanagerpeer.h"

#include <QElapsedTimer>
#include <QList>
#include <QSocketNotifier>
#include <QStringList>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <vector>

// Last: the session management headers define Bool, Status, True and False as macros.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

namespace testutil {

namespace {

// Serves both the ICE connection setup and the session protocol setup, so a client that brings no
// authentication data is accepted at either step.
Bool takeEveryHost(char *)
{
    return 1;
}

// A program that ends closes its connection: the connection is closed here, the test goes on
// (ICE's own handler would end the process).
void ignoreIoError(IceConn) {}

} // namespace

// The callbacks reach this object through the raw pointer given to SmsInitialize, so it lives on
// the heap at a fixed address.
struct SessionManagerPeer::State {
    QString error;
    QString address;
    int listenCount = 0;
    IceListenObj *listening = nullptr;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
    SmsConn client = nullptr;
    bool registered = false;
    bool saveDone = false;
    bool saveSucceeded = false;

    // Accepting a connection does not finish its handshake: that too arrives as messages,
    // processed here as the descriptor becomes readable. The captured raw pointer stays good when
    // the vector grows, because only the owning pointers move.
    void watch(IceConn connection)
    {
        auto notifier = std::make_unique<QSocketNotifier>(IceConnectionNumber(connection),
                                                          QSocketNotifier::Read);
        QSocketNotifier *raw = notifier.get();
        QObject::connect(raw, &QSocketNotifier::activated, [this, connection, raw] {
            const IceProcessMessagesStatus status = IceProcessMessages(connection, nullptr, nullptr);
            if (status == IceProcessMessagesSuccess)
                return;
            // Disabled before the descriptor goes away, and not deleted, since this code runs
            // inside the notifier's own signal.
            raw->setEnabled(false);
            // Closed already by the library; after an error it is closed here.
            if (status == IceProcessMessagesIOError) {
                // With negotiation off, the close does not wait for an agreement that the vanished
                // peer can no longer give.
                IceSetShutdownNegotiation(connection, 0);
                IceCloseConnection(connection);
            }
        });
        notifiers.push_back(std::move(notifier));
    }

    // The client counts as registered only if the reply with its new id was accepted. Both id
    // strings are owned here; previousId may be null, which free() allows.
    static Status registerClient(SmsConn connection, SmPointer data, char *previousId)
    {
        auto *state = static_cast<State *>(data);
        char *id = SmsGenerateClientID(connection);
        const Status replied = SmsRegisterClientReply(connection, id);
        std::free(id);
        std::free(previousId);
        state->registered = replied != 0;
        return replied;
    }
    static void interactRequest(SmsConn connection, SmPointer, int)
    {
        SmsInteract(connection);
    }
    static void interactDone(SmsConn, SmPointer, Bool) {}
    // A save the client requests itself gets no answer; saves start from saveYourself().
    static void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
    static void saveYourselfPhase2Request(SmsConn connection, SmPointer)
    {
        SmsSaveYourselfPhase2(connection);
    }
    static void saveYourselfDone(SmsConn, SmPointer data, Bool success)
    {
        auto *state = static_cast<State *>(data);
        state->saveDone = true;
        state->saveSucceeded = success != 0;
    }
    // Forgets the client before its connection object is freed, so later calls find null instead
    // of a dangling pointer.
    static void closeConnection(SmsConn connection, SmPointer data, int count, char **reasons)
    {
        auto *state = static_cast<State *>(data);
        SmFreeReasons(count, reasons);
        if (state->client == connection)
            state->client = nullptr;
        SmsCleanUp(connection);
    }
    // The callback owns the array and each property in it. Nothing is kept, which is why
    // getProperties answers with an empty list.
    static void setProperties(SmsConn, SmPointer, int count, SmProp **properties)
    {
        for (int i = 0; i < count; ++i)
            SmFreeProperty(properties[i]);
        std::free(properties);
    }
    static void deleteProperties(SmsConn, SmPointer, int count, char **names)
    {
        for (int i = 0; i < count; ++i)
            std::free(names[i]);
        std::free(names);
    }
    static void getProperties(SmsConn connection, SmPointer)
    {
        SmsReturnProperties(connection, 0, nullptr);
    }
    // Runs when a client opens the session protocol, before it registers. The mask has to name
    // each callback filled in below, and returning 1 accepts the client.
    static Status newClient(SmsConn connection, SmPointer data, unsigned long *mask,
                            SmsCallbacks *callbacks, char **)
    {
        auto *state = static_cast<State *>(data);
        state->client = connection;
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
                | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask
                | SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask
                | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
                | SmsGetPropertiesProcMask;
        callbacks->register_client = {registerClient, data};
        callbacks->interact_request = {interactRequest, data};
        callbacks->interact_done = {interactDone, data};
        callbacks->save_yourself_request = {saveYourselfRequest, data};
        callbacks->save_yourself_phase2_request = {saveYourselfPhase2Request, data};
        callbacks->save_yourself_done = {saveYourselfDone, data};
        callbacks->close_connection = {closeConnection, data};
        callbacks->set_properties = {setProperties, data};
        callbacks->delete_properties = {deleteProperties, data};
        callbacks->get_properties = {getProperties, data};
        return 1;
    }
};

SessionManagerPeer::SessionManagerPeer() : d(std::make_unique<State>())
{
    IceSetIOErrorHandler(ignoreIoError);
    char error[256] = {};
    // Registers the session protocol with ICE, so it has to come before any connection is
    // accepted.
    if (!SmsInitialize("ilo-test", "1.0", State::newClient, d.get(), takeEveryHost,
                       sizeof error, error)) {
        d->error = QString::fromLocal8Bit(error);
        return;
    }
    if (!IceListenForConnections(&d->listenCount, &d->listening, sizeof error, error)) {
        d->error = QString::fromLocal8Bit(error);
        return;
    }
    QStringList local;
    for (int i = 0; i < d->listenCount; ++i) {
        IceListenObj listening = d->listening[i];
        IceSetHostBasedAuthProc(listening, takeEveryHost);
        char *id = IceGetListenConnectionString(listening);
        const QString address = QString::fromLocal8Bit(id);
        std::free(id);
        // Only same-machine transports are published, though every listener is watched. Entries
        // "local/a", "tcp/b" and "unix/c" give the address "local/a,unix/c".
        if (address.startsWith(QLatin1String("local/")) || address.startsWith(QLatin1String("unix/")))
            local << address;
        auto notifier = std::make_unique<QSocketNotifier>(
            IceGetListenConnectionNumber(listening), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this, listening] {
            IceAcceptStatus status = IceAcceptSuccess;
            IceConn connection = IceAcceptConnection(listening, &status);
            if (connection && status == IceAcceptSuccess)
                d->watch(connection);
        });
        d->notifiers.push_back(std::move(notifier));
    }
    d->address = local.join(QLatin1Char(','));
    if (d->address.isEmpty())
        d->error = QStringLiteral("no local ICE transport");
}

SessionManagerPeer::~SessionManagerPeer()
{
    // The notifiers go first: they watch descriptors that freeing the listeners closes.
    d->notifiers.clear();
    if (d->listening)
        IceFreeListenObjs(d->listenCount, d->listening);
}

bool SessionManagerPeer::isListening() const
{
    return d->error.isEmpty();
}

QString SessionManagerPeer::error() const
{
    return d->error;
}

QString SessionManagerPeer::address() const
{
    return d->address;
}

// Both conditions are needed: client is set when the protocol opens, registered only once the id
// reply has gone out.
bool SessionManagerPeer::waitForClient(int ms)
{
    return QTest::qWaitFor([this] { return d->registered && d->client; }, ms);
}

// Returns false without a client, on a timeout, or when the client reports that its save failed.
bool SessionManagerPeer::saveYourself(int ms)
{
    if (!d->client)
        return false;
    // Cleared before the request, so the answer to an earlier save cannot end this wait.
    d->saveDone = false;
    // As a desktop's log-out asks: the program's data and its state, for a shutdown.
    SmsSaveYourself(d->client, SmSaveBoth, 1, SmInteractStyleNone, 0);
    return QTest::qWaitFor([this] { return d->saveDone; }, ms) && d->saveSucceeded;
}

// Only sends the message; the client's closing is seen later, when the event loop runs again.
void SessionManagerPeer::die()
{
    if (d->client)
        SmsDie(d->client);
}

void SessionManagerPeer::shutdownCancelled()
{
    if (d->client)
        SmsShutdownCancelled(d->client);
}

} // namespace testutil
