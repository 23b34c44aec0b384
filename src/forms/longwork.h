#pragma once

// Work whose length grows with what the user has (a save's copies and documents, a long network
// log) runs on a thread of its own while the GUI thread goes on: windows repaint, timers run and
// the show keeps playing. Until a window shows, the user's input waits (it is delivered after),
// so nothing can change what is being written; once the work has run for a moment, one window
// says how far it got and offers Cancel. It is modal for the whole program and closes itself
// when the work is done. GUI thread only; one such work at a time is what the program runs.

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

namespace ilo::forms {

// The object name of the window, for whoever looks for it; its Cancel button is "cancelCopy" and
// the line that counts "copyCount".
inline constexpr char kLongWorkWindowName[] = "copyProgress";

// What the window says.
struct LongWorkTexts {
    QString title;                                          // the window's title
    QString where;                                          // the line above the bar
    std::function<QString(qint64 done, qint64 total)> count; // the line below it
};

// Runs work on a thread of its own; it reports how far it got (in units of total) in done and
// stops soon after cancel turns true. Returns what work returned; cancelled (when given) tells
// whether the user cancelled.
bool runLongWork(const std::function<bool(std::atomic<qint64> &done, const std::atomic<bool> &cancel)> &work,
                 qint64 total, const LongWorkTexts &texts, QWidget *parent, bool *cancelled = nullptr);

} // namespace ilo::forms
