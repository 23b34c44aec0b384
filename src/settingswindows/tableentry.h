#pragma once

// Turning a window table into an entry of the type -> window table.

#include "settingswindow.h"
#include "windowtables.h"

namespace ilo::settingswindows {

template<class S> SettingsWindowEntry tableEntry(WindowDescription<S> desc)
{
    SettingsWindowEntry entry;
    entry.type = SettingsSlot<S>::type;
    entry.className = desc.className;
    entry.create = [desc = std::move(desc)](AnimationParams *params, QMutex *lock,
                                            const QString &title, QWidget *parent) -> QMainWindow * {
        return new SettingsWindow(bindWindow(desc, SettingsSlot<S>::of(params), lock), title,
                                  parent);
    };
    return entry;
}

// Style blocks that several tables name.
inline QStringList rulesOf(std::initializer_list<QStringList> blocks)
{
    QStringList rules;
    for (const QStringList &block : blocks)
        rules += block;
    return rules;
}

} // namespace ilo::settingswindows
