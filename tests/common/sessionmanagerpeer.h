#pragma once

// A desktop session manager for a test, speaking X11 session management (XSMP over ICE, libSM)
// as a desktop's does: a program started with SESSION_MANAGER set to address() registers with it
// (Qt does so on X11 while it starts); the test then asks it to save its data for the end of
// the session, without interaction (saveYourself: what Qt hands to
// QGuiApplication::commitDataRequest), and tells it to end (die: what Qt turns into a Quit of the
// whole application), or tells it that the session goes on after all (shutdownCancelled). Only
// local connections are taken, every one without authentication. Its work runs in the test's
// event loop (socket notifiers), so wait with QTest::qWait or qWaitFor.

#include <QString>

#include <memory>

namespace testutil {

class SessionManagerPeer
{
public:
    SessionManagerPeer();
    ~SessionManagerPeer();
    SessionManagerPeer(const SessionManagerPeer &) = delete;
    SessionManagerPeer &operator=(const SessionManagerPeer &) = delete;

    // Whether it listens; why not otherwise.
    bool isListening() const;
    QString error() const;
    // The value of SESSION_MANAGER for the programs that register with it.
    QString address() const;

    // Waits until a program registered (true) or ms went by.
    bool waitForClient(int ms);
    // Asks the registered program to save its data and state for the session's end (shutdown,
    // no interaction, not fast) and waits for its answer: true when it said it saved.
    bool saveYourself(int ms);
    void die();
    void shutdownCancelled();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace testutil
