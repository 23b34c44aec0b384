#pragma once

// When the copy an automatic start opens (Documents/IloV2/AutoSave) is written while the program
// runs, so that a start after a power cut, a shutdown or a killed process plays what played
// before: while auto start is on and a project is open, the copy is written
// - when auto start is turned on (whatever the copy held before),
// - when a project is opened or made,
// - when the open project is saved (File > Save, Save As, every save of it),
// - at every tick of the periodic autosave the Options window sets (on or off, its interval in
//   minutes: the patch editor's checkpoint follows the same two settings),
// - when the desktop session ends (the session manager asks the program to keep its data),
// the periodic ones only when what the copy would hold differs from what it was last written
// with. A moment when no copy can be taken (a patch or project still loading, scenes still being
// placed) is tried again shortly after. Closing and Exit write the copy as before
// (MainWindow::AutoSave), and so does a shutdown, which closes the program without a question:
// through closing() here, which ends the timers.
//
// The copy is composed by one hook (MainWindow::composeAutoSaveCopy: the show as the copy would
// hold it, in memory) and written by one writer (autosavewriter.h, autosavecontent.h: a whole
// folder beside the previous one, swapped in one step, pictures the previous copy holds
// unchanged taken over rather than copied again), on a thread of its own while the show goes on;
// at the session's end and at closing it is written before the program goes on. Every copy that
// could not be written, whenever it was due, is logged here with its reason and handed to the
// `failed` hook, which tells the user (the status line while the show runs, a message at
// closing). A closing that writes no copy (the save question answered No) still tells a copy
// that could not be written earlier in the run and was not written since: the next automatic
// start opens an earlier one.

#include "shell/startup/autosavewriter.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace Startup {

class AutoStartCopy : public QObject
{
    Q_OBJECT

public:
    // When a copy is due.
    enum class Moment { Opened, TurnedOn, Tick, Saved, SessionEnd, Closing };
    static constexpr Moment kMoments[] = {Moment::Opened,     Moment::TurnedOn, Moment::Tick,
                                          Moment::Saved,      Moment::SessionEnd,
                                          Moment::Closing};

    struct Hooks {
        std::function<bool()> autoStartOn; // the stored auto-start switch
        std::function<bool()> ready;       // a copy may be taken now
        // A save writes into the project now: a copy prepared meanwhile waits to be swapped in
        // (the project an automatic start opened is the copy itself).
        std::function<bool()> saving;
        std::function<bool()> openIsTheCopy; // the open project is the copy itself
        std::function<QByteArray()> state; // what a copy taken now would hold, as a fingerprint
        // The copy of the show as it is now (for Closing: once the output has stopped), to be
        // written into job.target; a show that cannot be composed gives no documents and the
        // reason.
        std::function<AutoSaveJob(Moment)> compose;
        // A copy due at that moment could not be written, for that reason (logged already).
        std::function<void(Moment, const QString &reason)> failed;
    };

    static constexpr int kRetryMs = 250;

    explicit AutoStartCopy(Hooks hooks, QObject *parent = nullptr);

    // Follows the periodic autosave's two settings (AppOptions); the first tick comes one
    // interval from now.
    void applySettings();
    // A project was opened or made: it is the open project from now on. The copy itself (an
    // automatic start opens it: `openIsTheCopy`) is not written again: once the opening has
    // settled, what it holds is what plays, and a start with nothing changed writes nothing.
    void projectOpened();
    // Auto start was switched on.
    void autoStartTurnedOn();
    // The open project was saved (whatever was written of it before).
    void projectSaved();
    // The desktop session ends: the copy is written now unless the one in place holds the show
    // as it is. False when it could not be written.
    bool sessionEnds();
    // The program ends: the timers stop, the copy is written when `write` (whether auto start
    // is on or not); without, a copy that could not be written earlier is told once more.
    // True unless a copy could not be written.
    bool closing(bool write);
    // A close that was refused after closing(): the copy is kept current again.
    void closingCancelled();

    bool periodic() const { return m_period.isActive(); }
    int intervalMs() const { return m_period.interval(); }
    // A copy waits for a moment when it can be taken.
    bool pending() const { return m_retry.isActive(); }
    // A copy is on its way to the disk.
    bool writing() const { return m_writer.busy(); }
    // Why the last copy could not be written; empty once a copy was written after it.
    QString failure() const { return m_failure; }

signals:
    // A copy was written (true) or could not be written (false).
    void copyWritten(bool written);

private:
    void keepCurrent(Moment moment, bool force);
    // Composes the copy and writes it: on the writer's thread, or for the end of the program or
    // the session here and now. False when it was not written (or, for the writer's thread, is
    // known already not to be).
    bool write(Moment moment);
    bool finish(Moment moment, const AutoSaveOutcome &outcome);
    void written(quint64 id, const AutoSaveOutcome &outcome);

    Hooks m_hooks;
    AutoSaveWriter m_writer{this};
    quint64 m_lastJob = 0;
    QHash<quint64, Moment> m_jobs; // the copies on the writer's thread, by what they were due for
    QTimer m_period{this};
    QTimer m_retry{this};
    QByteArray m_written; // the state the copy was last written with; empty: not this run
    bool m_projectOpen = false;
    bool m_forced = false; // the waiting copy is written whatever it held
    bool m_openedTheCopy = false; // the opening that waits opened the copy itself
    Moment m_waiting = Moment::Tick; // what the waiting copy was due for
    QString m_failure;
};

} // namespace Startup
