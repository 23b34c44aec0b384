#pragma once

// When the copy an automatic start opens (Documents/IloV2/AutoSave) is written while the program
// runs, so that a start after a power cut or a killed process plays what played before: while
// auto start is on and a project is open, the copy is written
// - when auto start is turned on (whatever the copy held before),
// - when a project is opened or made,
// - at every tick of the periodic autosave the Options window sets (on or off, its interval in
//   minutes: the patch editor's checkpoint follows the same two settings),
// each time only when what the copy would hold differs from what it was last written with. A
// moment when no copy can be taken (a patch or project still loading, scenes still being placed)
// is tried again shortly after. Closing and Exit write the copy as before (MainWindow::AutoSave),
// through closing() here, which ends the timers.
//
// The copy itself is written by one writer (MainWindow::writeAutoSave: a whole folder beside the
// previous one, swapped in one step), handed in as a hook. Every copy that could not be written,
// whenever it was due, is logged here with its reason and handed to the `failed` hook, which
// tells the user (the status line while the show runs, a message at closing). A closing that
// writes no copy (the save question answered No) still tells a copy that could not be written
// earlier in the run and was not written since: the next automatic start opens an earlier one.

#include <QByteArray>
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
    enum class Moment { Opened, TurnedOn, Tick, Closing };
    static constexpr Moment kMoments[] = {Moment::Opened, Moment::TurnedOn, Moment::Tick,
                                          Moment::Closing};

    struct Hooks {
        std::function<bool()> autoStartOn; // the stored auto-start switch
        std::function<bool()> ready;       // a copy may be taken now
        std::function<QByteArray()> state; // what a copy taken now would hold, as a fingerprint
        // Writes the copy (for Closing: once the output has stopped); false with the reason
        // when it could not be written.
        std::function<bool(Moment, QString *reason)> write;
        // A copy due at that moment could not be written, for that reason (logged already).
        std::function<void(Moment, const QString &reason)> failed;
    };

    static constexpr int kRetryMs = 250;

    explicit AutoStartCopy(Hooks hooks, QObject *parent = nullptr);

    // Follows the periodic autosave's two settings (AppOptions); the first tick comes one
    // interval from now.
    void applySettings();
    // A project was opened or made (the copy itself too, at an automatic start): it is the open
    // project from now on.
    void projectOpened();
    // Auto start was switched on.
    void autoStartTurnedOn();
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
    // Why the last copy could not be written; empty once a copy was written after it.
    QString failure() const { return m_failure; }

signals:
    // A copy was written (true) or could not be written (false).
    void copyWritten(bool written);

private:
    void keepCurrent(Moment moment, bool force);
    bool write(Moment moment);

    Hooks m_hooks;
    QTimer m_period{this};
    QTimer m_retry{this};
    QByteArray m_written; // the state the copy was last written with; empty: not this run
    bool m_projectOpen = false;
    bool m_forced = false; // the waiting copy is written whatever it held
    Moment m_waiting = Moment::Tick; // what the waiting copy was due for
    QString m_failure;
};

} // namespace Startup
