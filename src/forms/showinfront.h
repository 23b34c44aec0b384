#pragma once

// A command that shows a window ("Network Log", "Simulation", "Patch Editor", the device
// windows, the schedule overview ...) brings it to the user whatever state it was left in: a
// minimised window comes back in its earlier state (normal or maximised), and the window is
// shown, raised and activated. show() alone leaves a minimised window where the user cannot see
// it, so the command seems to do nothing. GUI thread only.

class QWidget;

namespace ilo::forms {

void showInFront(QWidget *window);

} // namespace ilo::forms
