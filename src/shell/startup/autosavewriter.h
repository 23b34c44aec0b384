#pragma once

// Writes the copies for the next automatic start off the GUI thread: each copy composed on the
// GUI thread (autosavecontent.h) is prepared on a thread of its own while the show goes on, one
// at a time, then swapped in on the owner's thread, where every other writer into the copy in
// place writes (a save of the project an automatic start opened, its playlists and patch), at a
// moment the owner allows (`mayPlace`: no save is writing), and what is left of the previous
// copy is taken away on the thread again. A copy handed over while another is on its way waits
// for it; a later one takes the waiting one's place, since it holds what the show is now. At the
// end of a run the last copy is written on the calling thread, once the one under way is done
// (writeNow). The owner hears of every copy written off its thread through `finished`, on its
// thread.

#include "shell/startup/autosavecontent.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace ilo {
class ScratchFolder;
}

namespace Startup {

// One copy to write: its content, the folder it is written into, the copy it replaces.
struct AutoSaveJob {
    quint64 id = 0;
    QString target;
    std::unique_ptr<ilo::ScratchFolder> prepared;
    AutoSaveContent content;

    AutoSaveJob();
    AutoSaveJob(AutoSaveJob &&) noexcept;
    AutoSaveJob &operator=(AutoSaveJob &&) noexcept;
    ~AutoSaveJob();
};

class AutoSaveWriter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPlaceRetryMs = 50;

    explicit AutoSaveWriter(QObject *parent = nullptr);
    // Stops the copy under way at its next piece and waits for the thread; a copy not yet in
    // place is not written.
    ~AutoSaveWriter() override;

    // Whether a prepared copy may take the copy's place now; empty: always.
    void setMayPlace(std::function<bool()> mayPlace) { m_mayPlace = std::move(mayPlace); }

    void submit(AutoSaveJob job);
    // Writes the job here and now, after the copy under way (whose `finished` comes first); a
    // waiting copy is dropped.
    AutoSaveOutcome writeNow(AutoSaveJob job);
    // The copy under way is written here and now (its `finished` comes before this returns); a
    // waiting one is dropped.
    void settle();
    // A copy is on its way or waits.
    bool busy() const { return m_running || m_waiting.has_value(); }

signals:
    void finished(quint64 id, const Startup::AutoSaveOutcome &outcome);

private:
    struct Step {
        std::shared_ptr<AutoSaveJob> job; // null: only the previous copy was taken away
        AutoSaveOutcome outcome;
    };
    // On the thread: what is left of the previous copy at `retire` goes, then the job (if any)
    // is prepared.
    void start(std::shared_ptr<AutoSaveJob> job, const QString &retire);
    // The thread's step is done: its copy is put in place and told, and the next step starts.
    // `force` places it whatever mayPlace says.
    void collect(bool force);

    std::function<bool()> m_mayPlace;
    std::thread m_thread;
    std::optional<AutoSaveJob> m_waiting;
    std::mutex m_lock;
    std::optional<Step> m_done;   // set by the thread
    std::optional<Step> m_unplaced; // prepared, waiting for a moment to be put in place
    std::atomic<bool> m_cancel{false};
    QTimer m_placeRetry;
    bool m_running = false;
};

} // namespace Startup
