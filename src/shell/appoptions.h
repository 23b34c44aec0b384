#pragma once

// The application options that the options dialog edits and the program obeys: whether the
// patch editor autosaves, how often, how many DMX channels one Corvane may use, and where remote
// control (OSC) listens. Every call opens the per-user settings store afresh; nothing is cached.

#include "shell/osclistenplace.h"

#include <QString>

namespace AppOptions {

QString organizationName(); // "Halvora"
QString applicationName();  // "ILO"

namespace Keys {
inline constexpr const char PatchAutosaveEnabled[] = "patch/autosaveEnabled";
inline constexpr const char PatchAutosaveMinutes[] = "patch/autosaveIntervalMinutes";
inline constexpr const char CorvaneChannelLimit[] = "patch/corvaneChannelLimit";
inline constexpr const char NetworkAdapterName[] = "artnet/adapterName";
inline constexpr const char NetworkAdapterAddress[] = "artnet/adapterAddress";
// "off", "every" or "adapter"; anything else reads as "every".
inline constexpr const char OscListen[] = "osc/listen";
inline constexpr const char OscAdapterName[] = "osc/adapterName";
inline constexpr const char OscAdapterAddress[] = "osc/adapterAddress";
} // namespace Keys

inline constexpr bool kDefaultPatchAutosaveEnabled = true;
inline constexpr int kDefaultPatchAutosaveMinutes = 5;
inline constexpr int kMinPatchAutosaveMinutes = 1;
inline constexpr int kMaxPatchAutosaveMinutes = 120;
inline constexpr int kDefaultCorvaneChannelLimit = 1024;
inline constexpr int kMinCorvaneChannelLimit = 1;
inline constexpr int kMaxCorvaneChannelLimit = 4096;

bool patchAutosaveEnabled();
// Always within 1..120; a stored text that is no number reads as 0 and so as 1.
int patchAutosaveMinutes();
// Always within 1..4096.
int corvaneChannelLimit();

void setPatchAutosaveEnabled(bool enabled);
// Clamped into the bounds before it is stored.
void setPatchAutosaveMinutes(int minutes);
void setCorvaneChannelLimit(int limit);

// The network adapter the operator last chose for Art-Net: its name and its IPv4 address then;
// empty when none was chosen yet.
QString networkAdapterName();
QString networkAdapterAddress();
void setNetworkAdapter(const QString &name, const QString &address);

// Where remote control listens: every address unless the operator chose otherwise.
ilo::OscListenChoice oscListenChoice();
void setOscListenChoice(const ilo::OscListenChoice &choice);

} // namespace AppOptions
