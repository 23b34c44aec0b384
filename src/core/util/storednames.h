#pragma once

// The names the program makes itself are stored in one language, English, whatever language
// the program speaks, and translated only when shown: a document, a list or a file name written
// by a German session reads the same in a Turkish one. The names are
//
// - numbered names: "New Scheduling <n>" (a scheduling slot nobody named);
// - whole names proposed where something is made: "New Corvane", "New Fixture";
// - endings added to a name: " (Auto-saved)" (the copy of an edited root preset kept at a save,
//   which also names its preset file), " (Auto Spill)" (the fixture made for an LED that no
//   longer fit its Corvane), " (Custom)" (the name proposed for a scene side kept as a preset)
//   and " - overflow" (a Corvane that takes what did not fit its source's channel limit).
//
// shown() gives a stored name as the windows show it; stored() gives back what to store for a
// name a user typed or confirmed as shown (the shown form of a program's name is stored as the
// program's name, any other text as typed). A name that an earlier version stored translated
// is the user's name: it is shown and kept as it is.

#include <QString>

namespace ilo::storednames {

// The numbered name of slots (%1 the number from 1), as stored.
inline constexpr char kNewScheduling[] = "New Scheduling %1";
// The whole names, as stored.
inline constexpr char kNewCorvane[] = "New Corvane";
inline constexpr char kNewFixture[] = "New Fixture";
// The endings, as stored.
inline constexpr char kAutoSaved[] = " (Auto-saved)";
inline constexpr char kAutoSpill[] = " (Auto Spill)";
inline constexpr char kCustom[] = " (Custom)";
inline constexpr char kOverflow[] = " - overflow";

QString shown(const QString &stored);
QString stored(const QString &typed);

} // namespace ilo::storednames
