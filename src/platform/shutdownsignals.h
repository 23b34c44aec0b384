#pragma once

// The signals with which the system asks a program to end (SIGTERM: a shutdown, a log-out, a
// service manager stopping it; SIGINT: Ctrl+C in its terminal; SIGHUP: its terminal gone), turned
// into a Qt signal on the thread that made this object, so that the program ends through its own
// close as a user's close ends it. The handler itself only writes the signal's number into a
// socket pair (all a handler may do); a socket notifier on the other end reads it in the event
// loop. While the object lives the default action (ending at once, writing nothing) is replaced;
// its destructor puts back what was there before. One object at a time per process.

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace ilo::platform {

class ShutdownSignals : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

    explicit ShutdownSignals(QObject *parent = nullptr);
    ~ShutdownSignals() override;
    ShutdownSignals(const ShutdownSignals &) = delete;
    ShutdownSignals &operator=(const ShutdownSignals &) = delete;

    // Whether the handlers are in place (a socket pair could be made).
    bool isActive() const { return m_notifier != nullptr; }
    // The signal's name, "SIGTERM".
    static QString name(int signal);

signals:
    void received(int signal);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previous[sizeof kSignals / sizeof kSignals[0]] = {};
};

} // namespace ilo::platform
