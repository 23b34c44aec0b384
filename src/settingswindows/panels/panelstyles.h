#pragma once

// The reset buttons of the frame adjustment panels share one look.

#include <QCoreApplication>
#include <QString>

namespace ilo::panels {

// Grey face, white bold text of `pixels` height (none: the widget's own), orange on hover and
// pressed; `extra` adds declarations to the button rule.
inline QString resetButtonStyle(int pixels, const QString &extra = QString())
{
    const QString size = pixels > 0 ? QStringLiteral(" font-size: %1px;").arg(pixels) : QString();
    return QStringLiteral("QPushButton { background-color: rgb(50,50,50); color: white; "
                          "font-weight: bold;%1 border: 1px solid rgb(120,120,120); "
                          "border-radius: 4px;%2 }"
                          "QPushButton:hover { background-color: rgba(240,130,32,150); }"
                          "QPushButton:pressed { background-color: rgba(240,130,32,220); }")
        .arg(size, extra);
}

inline QString resetToolTip()
{
    return QCoreApplication::translate("FramePanels", "Reset all parameters to defaults");
}

} // namespace ilo::panels
