#pragma once

// One copy of the program per user answers the starts that come after it.
//
// Which copy that is, the kernel decides: the copy that holds an exclusive lock (flock) on the
// user's lock file is the running copy. The kernel holds the lock for as long as the process
// lives and gives it up when it ends, however it ends (a kill, a crash), so there is nothing to
// take over and no moment at which two starts both find the place free. A later start that
// finds the lock taken asks the user whether to bring the running copy in front (the answer
// also of a box closed without a choice) or to start another copy beside it.
//
// The running copy listens on a local socket, which carries only "come to the front": it is never
// asked whether a copy runs. Its name is short whatever the home's length (a hash in the user's
// runtime folder, or the abstract namespace when even that path is too long). A start that asked
// for the running copy waits a bounded time for the socket to take its word: a running copy
// whose window is busy (or stopped) comes to the front once it runs again, and the start never
// hangs on it.
//
// A copy the user asked for holds no lock and never listens, so quitting it leaves the running
// copy as it was. Its windows say that another copy runs (the application's display name, which
// the window system shows in every title), and it looks at the lock every few seconds: when
// the running copy has ended, it takes the lock and becomes the running copy itself, so a later
// start still asks. GUI thread only.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QTimer;

namespace Startup {

// Where the user's running copy is found. The lock file is the program data folder's (the
// runtime folder's when that folder cannot hold it); the socket's name is derived from the lock
// file's path, so the copies of one data folder meet and those of other users and other homes
// never do.
struct RunningCopyPlaces {
    QString lockFile;
    QString socketName;     // a path, or a name in the abstract namespace
    bool abstract = false;  // socketName lies in the abstract namespace

    static RunningCopyPlaces forUser();
    // The places for a lock file: the socket in runtimeFolder, or in the abstract namespace when
    // the path there would not fit a local socket's address.
    static RunningCopyPlaces forLockFile(const QString &lockFile, const QString &runtimeFolder);
};

// An exclusive lock on a file, held by the kernel for the life of the process (or of this
// object). Never blocks.
class CopyLock
{
public:
    explicit CopyLock(QString path);
    ~CopyLock();
    CopyLock(const CopyLock &) = delete;
    CopyLock &operator=(const CopyLock &) = delete;

    // Takes the lock when no other process holds it; true while this object holds it.
    bool tryTake();
    bool held() const { return m_fd >= 0 && m_held; }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_held = false;
};

class RunningCopy : public QObject
{
    Q_OBJECT

public:
    enum class Role {
        First,   // this copy holds the lock and answers later starts
        Another, // the user asked for another copy beside the running one
        Leave,   // the running copy was asked to come to the front: this start ends
    };

    // Decides this start's role: takes the lock, or asks the user (through the dialog seam) and,
    // when the running copy is wanted, asks it to come to the front.
    explicit RunningCopy(RunningCopyPlaces places = RunningCopyPlaces::forUser(),
                         QObject *parent = nullptr);
    ~RunningCopy() override;

    Role role() const { return m_role; }
    // True while this copy is the user's running copy (it may become one later, see above).
    bool isFirst() const;
    bool isListening() const;

    // What runs when a later start asks for the running copy; a request that came before it
    // was set runs it at once.
    void setBringToFront(std::function<void()> bringToFront);

    // The display name of a copy beside the running one: shown after every window's title.
    static QString anotherCopyDisplayName();

    // How often a copy beside the running one looks whether it ended.
    static constexpr int kLookAgainMs = 2000;

signals:
    // This copy took the lock after the running copy ended.
    void becameFirst();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listen();
    void takeConnections();
    void lookAgain();
    void showAnotherCopy(bool another);
    void askedToComeToFront();

    RunningCopyPlaces m_places;
    std::unique_ptr<CopyLock> m_lock;
    Role m_role = Role::First;
    QLocalServer *m_server = nullptr;
    QTimer *m_lookAgain = nullptr;
    std::function<void()> m_bringToFront;
    bool m_frontRequested = false;
};

// A later start's word to the running copy at `places`: "come to the front", waited for at most
// `boundMs` in all (the running copy may still be starting, or busy). False when it could not be
// handed over.
bool askRunningCopyToComeToFront(const RunningCopyPlaces &places, int boundMs);

} // namespace Startup
