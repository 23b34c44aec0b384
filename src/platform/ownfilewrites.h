#pragma once

// The files the program keeps for itself, beside the user's documents: the list of recent
// projects, the settings, the patch editor's recovery checkpoint and the AutoSave copy. A write
// of one that fails is never a silence: it is logged every time (a warning with the file and the
// system's reason) and told to the user once, until a write of that file works again, through
// the teller the windows install (the status line of the window in front while the program runs;
// one message as it closes). Without a teller it is logged only. GUI thread only.

#include <QString>
#include <QStringList>

#include <functional>

class QSettings;

namespace ilo::ownfiles {

enum class Kind { RecentProjects, Settings, PatchCheckpoint, AutoSaveCopy };

// A write of `path` failed for `reason`.
void failed(Kind kind, const QString &path, const QString &reason);
// A write of that kind worked: its next failure is told again.
void succeeded(Kind kind);
// A new run of the windows (the main window made): every file is told again at its next failure.
void forgetTold();
// Writes the settings out now and reports the outcome as above; false when they stay old.
bool keepSettings(QSettings &settings);

// What the user is told: which file, where, and why.
QString toldText(Kind kind, const QString &path, const QString &reason);

using Teller = std::function<void(const QString &text)>;
// Installs the teller and returns the one before.
Teller setTeller(Teller teller);

// Collects what is told while it lives (the program closes, no status line to show it on) and
// hands it back, the teller before put back.
class Collected
{
public:
    Collected();
    ~Collected();
    Collected(const Collected &) = delete;
    Collected &operator=(const Collected &) = delete;
    QStringList texts() const { return m_texts; }

private:
    QStringList m_texts;
    Teller m_previous;
};

} // namespace ilo::ownfiles
