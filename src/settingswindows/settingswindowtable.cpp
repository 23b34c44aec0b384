#include "windowtables.h"

#include <QMainWindow>

#include <algorithm>

namespace ilo::settingswindows {

const SettingsWindowTable &settingsWindowTable()
{
    static const SettingsWindowTable table = [] {
        SettingsWindowTable all;
        for (SettingsWindowTable part : {basicWindows(), shapeWindows(), audioWindows(),
                                         kineticWindows(), secondSetWindows(),
                                         secondSetWindowsB(), secondSetWindowsC(),
                                         secondSetWindowsD()}) {
            for (SettingsWindowEntry &entry : part)
                all.push_back(std::move(entry));
        }
        return all;
    }();
    return table;
}

const SettingsWindowEntry *settingsWindowEntry(AnimationType type)
{
    const SettingsWindowTable &table = settingsWindowTable();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [type](const SettingsWindowEntry &e) { return e.type == type; });
    return it == table.end() ? nullptr : &*it;
}

QMainWindow *createSettingsWindow(AnimationType type, AnimationParams *params, QMutex *lock,
                                  const QString &title, QWidget *parent)
{
    const SettingsWindowEntry *entry = settingsWindowEntry(type);
    return entry ? entry->create(params, lock, title, parent) : nullptr;
}

} // namespace ilo::settingswindows
