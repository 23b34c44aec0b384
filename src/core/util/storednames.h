#pragma once

// The names the program makes itself are stored in one language, English, whatever language
// the program speaks, and translated only when shown: a document, a list or a file name written
// by a German session reads the same in a Turkish one. The names are
//
// - numbered names: "New Scheduling <n>" (a scheduling slot nobody named);
// - endings added to a name: " (Auto-saved)" (the copy of an edited root preset kept at a save,
//   which also names its preset file) and " (Auto Spill)" (the fixture made for an LED that no
//   longer fit its Corvane).
//
// shown() gives a stored name as the windows show it; stored() gives back what to store for a
// name a user typed or confirmed as shown (the shown form of a program's name is stored as the
// program's name, any other text as typed). A name that an earlier version stored translated
// is the user's name: it is shown and kept as it is.

#include <QString>

namespace ilo::storednames {

// The numbered name of slots (%1 the number from 1), as stored.
inline constexpr char kNewScheduling[] = "New Scheduling %1";
// The endings, as stored.
inline constexpr char kAutoSaved[] = " (Auto-saved)";
inline constexpr char kAutoSpill[] = " (Auto Spill)";

QString shown(const QString &stored);
QString stored(const QString &typed);

} // namespace ilo::storednames
