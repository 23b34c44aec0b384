/*
 * Runs one step at a time on a worker thread: clearing what a swap left of the previous copy, then
 * preparing the next one. submit() starts a step or parks the job; the thread leaves its result in
 * m_done under m_lock and queues collect() on the owner's thread, which joins, swaps the copy in,
 * starts the next step and emits finished. Apart from m_done and m_cancel, the members are touched
 * on the owner's thread only and need no lock.
 */
#include "shell/startup/autosavewriter.h"

#include "platform/writtenentries.h"

namespace Startup {

AutoSaveJob::AutoSaveJob() = default;
AutoSaveJob::AutoSaveJob(AutoSaveJob &&) noexcept = default;
AutoSaveJob &AutoSaveJob::operator=(AutoSaveJob &&) noexcept = default;
AutoSaveJob::~AutoSaveJob() = default;

AutoSaveWriter::AutoSaveWriter(QObject *parent) : QObject(parent)
{
    m_placeRetry.setSingleShot(true);
    m_placeRetry.setInterval(kPlaceRetryMs);
    connect(&m_placeRetry, &QTimer::timeout, this, [this] { collect(false); });
}

AutoSaveWriter::~AutoSaveWriter()
{
    m_waiting.reset();
    // Set before the join, which would otherwise wait for the whole copy to be prepared.
    m_cancel.store(true);
    if (m_thread.joinable())
        m_thread.join();
}

void AutoSaveWriter::submit(AutoSaveJob job)
{
    // m_running also stays true while a prepared copy waits in m_unplaced, so a second step cannot
    // start before that one is placed.
    if (m_running) {
        m_waiting = std::move(job);
        return;
    }
    start(std::make_shared<AutoSaveJob>(std::move(job)), QString());
}

void AutoSaveWriter::start(std::shared_ptr<AutoSaveJob> job, const QString &retire)
{
    m_running = true;
    m_thread = std::thread([this, job, retire] {
        if (!retire.isEmpty())
            retirePreviousAutoSave(retire);
        Step step{job, {}};
        if (job) {
            ilo::CopyWatch watch;
            watch.cancel = &m_cancel;
            step.outcome = prepareAutoSaveFolder(job->content, job->target, *job->prepared, watch);
            // A copy that could not be prepared is emptied here, not on the owner's thread.
            if (!step.outcome.prepared)
                job->prepared.reset();
        }
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_done.emplace(std::move(step));
        }
        QMetaObject::invokeMethod(this, [this] { collect(false); }, Qt::QueuedConnection);
    });
}

void AutoSaveWriter::collect(bool force)
{
    if (!m_unplaced) {
        std::optional<Step> done;
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            done.swap(m_done);
        }
        // Happens when settle() joined the thread and collected the step itself before the queued
        // call arrived.
        if (!done)
            return; // collected already
        // Assigning to a std::thread that is still joinable terminates the program, so the join
        // must come before start() is called again.
        if (m_thread.joinable())
            m_thread.join();
        m_unplaced = std::move(done);
    }
    if (m_unplaced->job && !force && m_mayPlace && !m_mayPlace()) {
        m_placeRetry.start();
        return;
    }
    m_placeRetry.stop();
    Step placed = std::move(*m_unplaced);
    m_unplaced.reset();
    if (placed.job) {
        AutoSaveJob &job = *placed.job;
        placeAutoSaveFolder(job.content, job.target, job.prepared.get(), &placed.outcome);
    }
    m_running = false;
    // What is left of the previous copy goes on the thread, then the waiting copy is prepared
    // there (settle() does both itself).
    const QString retire = placed.job && placed.outcome.written ? placed.job->target : QString();
    if (force) {
        if (!retire.isEmpty())
            retirePreviousAutoSave(retire);
    } else {
        std::shared_ptr<AutoSaveJob> next;
        if (m_waiting) {
            next = std::make_shared<AutoSaveJob>(std::move(*m_waiting));
            m_waiting.reset();
        }
        if (next || !retire.isEmpty())
            start(next, retire);
    }
    // Emitted last, so a slot may call submit(); during settle() the loop then takes up the new
    // step too.
    if (placed.job)
        emit finished(placed.job->id, placed.outcome);
}

void AutoSaveWriter::settle()
{
    m_waiting.reset();
    // A copy under way, then what its retirement left to do.
    while (m_running) {
        // Not joinable when the copy is already prepared and waits in m_unplaced; collect(true)
        // then just places it.
        if (m_thread.joinable())
            m_thread.join();
        collect(true);
    }
}

AutoSaveOutcome AutoSaveWriter::writeNow(AutoSaveJob job)
{
    settle();
    return writeAutoSaveFolder(job.content, job.target, *job.prepared);
}

} // namespace Startup

#include "moc_autosavewriter.cpp"
