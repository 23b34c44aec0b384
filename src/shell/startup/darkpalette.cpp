/*
 * Builds the dark palette by overwriting chosen roles in a copy of the given one, and can install
 * it over the application's current palette.
 */
#include "darkpalette.h"

#include <QApplication>
#include <QPalette>

namespace Startup {

QPalette darkPalette(const QPalette &base)
{
    QPalette palette = base;
    const QColor white(255, 255, 255, 255);
    // Without a colour group, setColor covers active, inactive and disabled alike, so the disabled
    // greys must be set after this loop.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::BrightText, QPalette::ToolTipText})
        palette.setColor(role, white);
    // Partly transparent: over the Base grey of 30 it shows as about 136 (30 + 225 * 120 / 255).
    palette.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 120));
    palette.setColor(QPalette::Window, QColor(40, 40, 40, 255));
    palette.setColor(QPalette::Base, QColor(30, 30, 30, 255));
    palette.setColor(QPalette::AlternateBase, QColor(45, 45, 45, 255));
    palette.setColor(QPalette::Button, QColor(60, 60, 60, 255));
    palette.setColor(QPalette::ToolTipBase, QColor(30, 30, 30, 255));
    const QColor disabled(120, 120, 120, 255);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

void applyDefaultDarkPalette()
{
    QApplication::setPalette(darkPalette(QGuiApplication::palette()));
}

} // namespace Startup
