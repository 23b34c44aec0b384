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
// is tried again shortly after. Closing and Exit write the copy as before (MainWindow::AutoSave).
//
// The copy itself is written by one writer (MainWindow::writeAutoSave: a whole folder beside the
// previous one, swapped in one step), handed in as a hook; this class asks and shows nothing.

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

namespace Startup {

class AutoStartCopy : public QObject
{
    Q_OBJECT

public:
    struct Hooks {
        std::function<bool()> autoStartOn; // the stored auto-start switch
        std::function<bool()> ready;       // a copy may be taken now
        std::function<QByteArray()> state; // what a copy taken now would hold, as a fingerprint
        std::function<bool()> write;       // writes the copy; false when it could not be written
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

    bool periodic() const { return m_period.isActive(); }
    int intervalMs() const { return m_period.interval(); }
    // A copy waits for a moment when it can be taken.
    bool pending() const { return m_retry.isActive(); }

signals:
    // A copy was written (true) or could not be written (false).
    void copyWritten(bool written);

private:
    void keepCurrent(bool force);

    Hooks m_hooks;
    QTimer m_period{this};
    QTimer m_retry{this};
    QByteArray m_written; // the state the copy was last written with; empty: not this run
    bool m_projectOpen = false;
    bool m_forced = false; // the waiting copy is written whatever it held
};

} // namespace Startup
