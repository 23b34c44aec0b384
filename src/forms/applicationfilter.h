#pragma once

// The program's rules that hold for every window (dialogs kept in sight, keyboard rules, the focus
// ring, the room of texts and lists, placement on a screen) are event filters on the application,
// each installed once and owned by the application object.

#include <QApplication>
#include <QPointer>

namespace ilo::forms {

// Installs a filter of this type on the application unless one is installed already. Returns
// the new filter, or null when one was there before (or there is no application yet).
template <typename Filter>
Filter *installApplicationFilter()
{
    static QPointer<Filter> installed;
    if (installed || !qApp)
        return nullptr;
    auto *filter = new Filter(qApp);
    installed = filter;
    qApp->installEventFilter(filter);
    return filter;
}

} // namespace ilo::forms
