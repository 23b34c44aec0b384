#pragma once

#include <QtGlobal>

// A render pass tells how far it has come (each side it starts), so that a wait for the loop's
// safe point can tell a slow pass from a loop that stands still.
namespace ilo::render {

void notePassProgress();
quint64 passProgress();

} // namespace ilo::render
