#pragma once

// The fonts the windows are drawn with, the same on every desktop: Liberation Sans (built in
// under ":/fonts", metric-compatible with Arial) is the application font and stands in for the
// Windows families the forms and style sheets name (Arial, Arial Rounded MT, Segoe UI, Tahoma,
// Microsoft Tai Le, ...); Consolas and Courier New fall back to DejaVu Sans Mono. Layouts were
// measured with these fonts (tests/e2e/test_gui_clippedtext).

#include <QStringList>

namespace Startup {

// The family every form font is mapped to.
inline constexpr char kProgramFontFamily[] = "Liberation Sans";
// The application font's size in points.
inline constexpr int kProgramFontPointSize = 9;

// The Windows families mapped to kProgramFontFamily.
QStringList substitutedSansFamilies();

// Loads the built-in fonts (once) and maps the form families to them. True when they loaded.
bool registerProgramFonts();
// registerProgramFonts(), then the program family becomes the application font. Runs before
// any window exists.
bool installProgramFonts();

} // namespace Startup
