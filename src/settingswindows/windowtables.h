#pragma once

// The type -> window table. Each entry builds the settings window of one animation type over
// that type's settings struct inside an AnimationParams; later sets of windows add their own
// part to the table (settingswindowtable.cpp).

#include "core/params/animationparams.h"
#include "offeredranges.h"

#include <QString>

#include <functional>
#include <vector>

class QMainWindow;
class QMutex;
class QWidget;

namespace ilo::settingswindows {

struct SettingsWindowEntry {
    AnimationType type = 0;
    const char *className = "";
    // params may be null (a window without settings); lock guards the writes (may be null).
    std::function<QMainWindow *(AnimationParams *params, QMutex *lock, const QString &title,
                                QWidget *parent)>
        create;
    // What the window's controls let a user set its fields to (offeredranges.h).
    FieldOffers offers;
};

using SettingsWindowTable = std::vector<SettingsWindowEntry>;

// The parts of the table.
SettingsWindowTable basicWindows();    // Basic tab, both groups, Color Wipe included
SettingsWindowTable shapeWindows();    // 2D and 3D tabs
SettingsWindowTable audioWindows();    // both audio groups
SettingsWindowTable kineticWindows();  // the 24 kinetic windows
SettingsWindowTable secondSetWindows(); // Drizzling to Mandala
SettingsWindowTable secondSetWindowsB(); // Metaballs to Rainbow
SettingsWindowTable secondSetWindowsC(); // Retro Wave to Wave Plane, Ring included
SettingsWindowTable secondSetWindowsD(); // Fractal, Pulse Reactor, Simple Color, Sliding Lines

// The whole table, one entry per type.
const SettingsWindowTable &settingsWindowTable();
const SettingsWindowEntry *settingsWindowEntry(AnimationType type);

// The settings window of `type` over `params` (the settings struct of that type inside it), with
// `title` shown in its title label; null for a type without a window of its own.
QMainWindow *createSettingsWindow(AnimationType type, AnimationParams *params, QMutex *lock,
                                  const QString &title, QWidget *parent);

// The settings struct of S inside params, and S's type number.
template<class S> struct SettingsSlot;
#define ILO_SETTINGS_SLOT(typeNumber, Stem, member)                                                \
    template<> struct SettingsSlot<Stem##Settings> {                                              \
        static constexpr AnimationType type = typeNumber;                                          \
        static Stem##Settings *of(AnimationParams *params)                                         \
        {                                                                                          \
            return params ? &params->member : nullptr;                                             \
        }                                                                                          \
    };
ILO_FOR_EACH_SETTINGS(ILO_SETTINGS_SLOT)
#undef ILO_SETTINGS_SLOT

} // namespace ilo::settingswindows
