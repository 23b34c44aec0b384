#pragma once

// One run of the program per user answers the starts that come after it. The run listens on a
// local socket in the user's own data folder; a later start finds it there and asks the user
// whether to bring the running copy in front (the answer also of a box closed without a choice)
// or to start another copy beside it. A socket left behind by a run that was killed answers
// nothing and is taken over by the next run. GUI thread only.

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace Startup {

class RunningCopy : public QObject
{
    Q_OBJECT

public:
    // Where the user's running copy listens.
    static QString socketPath();

    // Listens for later starts; `bringToFront` runs when one of them asks for the running copy.
    // A copy that cannot listen (the folder is not writable) runs on without answering.
    explicit RunningCopy(std::function<void()> bringToFront, QObject *parent = nullptr);
    ~RunningCopy() override;
    bool isListening() const;

private:
    void takeConnection();

    std::function<void()> m_bringToFront;
    QLocalServer *m_server = nullptr;
};

// A start while another copy of the user's runs: asks the user whether to show that copy or to
// start another. Returns true when this start goes on (no copy runs, or the user chose another
// copy); false when the running copy was asked to come to the front and this start ends.
bool goOnBesideRunningCopy();

} // namespace Startup
