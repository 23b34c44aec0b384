/*
 * Ties an animation type to a factory that opens its settings window. Two builders turn window
 * descriptions into entries whose create closure keeps the description and binds it to a settings
 * struct only when a window is opened. The entries of the window families are joined once into one
 * table, and both lookup and creation go through that table.
 */
#include "kineticsettingswindow.h"
#include "settingswindow.h"
#include "tableentry.h"
#include "windowtables.h"

#include <QMainWindow>

#include <algorithm>

namespace ilo::settingswindows {

SettingsWindowEntry tableEntry(AnimationType type, WindowTable table,
                               void *(*settingsOf)(AnimationParams *params))
{
    SettingsWindowEntry entry;
    entry.type = type;
    entry.className = table.className;
    entry.offers = offersOfRows(table.rows);
    // The offers and the class name are read before this line because the table is moved into the
    // closure here.
    entry.create = [table = std::move(table), settingsOf](AnimationParams *params, QMutex *lock,
                                                          const QString &title,
                                                          QWidget *parent) -> QMainWindow * {
        return new SettingsWindow(bindWindow(table, settingsOf(params), lock), title, parent);
    };
    return entry;
}

SettingsWindowEntry kineticEntry(AnimationType type, const char *className, const char *title,
                                 std::vector<KineticCellTable> cells,
                                 void *(*settingsOf)(AnimationParams *params))
{
    SettingsWindowEntry entry;
    entry.type = type;
    entry.className = className;
    entry.offers = offersOfCells(cells);
    // The cells are moved here, so offersOfCells has to run first. className is kept as a bare
    // pointer and must outlive the entry, as a string literal does.
    entry.create = [className, windowTitle = QString::fromLatin1(title), cells = std::move(cells),
                    settingsOf](AnimationParams *params, QMutex *lock, const QString &presetName,
                                QWidget *parent) -> QMainWindow * {
        void *settings = settingsOf(params);
        std::vector<BoundKineticCell> bound;
        bound.reserve(cells.size());
        for (const KineticCellTable &c : cells) {
            BoundKineticCell b;
            static_cast<KineticCellLook &>(b) = c;
            // Without a struct both functions stay empty, which marks the cell as having nothing
            // to edit.
            if (settings) {
                b.read = [settings, field = c.field] { return field.read(settings); };
                b.write = [settings, field = c.field](double v) { field.store(settings, v); };
            }
            bound.push_back(std::move(b));
        }
        return new KineticSettingsWindow(className, windowTitle, std::move(bound), lock,
                                         presetName, parent);
    };
    return entry;
}

// Built on the first call and constant afterwards, so pointers to its entries stay valid.
const SettingsWindowTable &settingsWindowTable()
{
    static const SettingsWindowTable table = [] {
        SettingsWindowTable all;
        // Elements of a braced list are const, so part is a copy from which the entries can be
        // moved.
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

// Null when no entry has the type; of two entries with one type, the earlier wins.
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
