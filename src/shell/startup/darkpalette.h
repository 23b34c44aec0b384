#pragma once

// The program's dark palette: white texts on dark greys, grey texts when disabled. Every other
// role keeps the value it had.

class QPalette;

namespace Startup {

// The palette with the dark colours set on top of base.
QPalette darkPalette(const QPalette &base);
// Installs the dark palette over the application's current one.
void applyDefaultDarkPalette();

} // namespace Startup
