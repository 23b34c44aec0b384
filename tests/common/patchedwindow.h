#pragma once

// The main window with a patch, set up as the patch editor's Create Patch leaves it: the first
// group gets a Corvane of RGB LEDs for one controller (tests/common/ledrows.h).

#include "ledrows.h"

#include "core/core.h"
#include "patcheditor/patchwindow.h"
#include "shell/mainwindow.h"

#include <QTest>

namespace testutil {

// Gives the first group `corvane` and creates the patch. A window without groups fails the test.
inline void patchFirstGroup(MainWindow &window, std::unique_ptr<ilo::Corvane> corvane)
{
    Core &core = window.core();
    QVERIFY(!core.groups.isEmpty());
    ilo::Group &group = core.groups[0];
    group.corvanes.push_back(std::move(corvane));
    emit window.patchWindow()->CreatePatch({group.name});
}

// The first group gets a row of `leds` RGB LEDs on universe 0 of the controller at `target`.
inline void patchRgbRow(MainWindow &window, const QList<int> &target, int leds)
{
    patchFirstGroup(window, rgbRow(target, leds));
}

} // namespace testutil
