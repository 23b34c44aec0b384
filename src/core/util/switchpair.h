#pragma once

// Core::changeEnableSwitchStyleSheet lives in this header because it needs Qt Widgets, which the
// core library does not link. Include it where the switch pair is used (widget code).

#include "core/core.h"

#include <QCheckBox>

inline bool Core::changeEnableSwitchStyleSheet(QObject *sender, QCheckBox *enableBox,
                                               QCheckBox *disableBox)
{
    if (!sender || !enableBox || !disableBox)
        return false;

    // The two boxes overlap; the one raised shows the current state.
    if (sender == enableBox) {
        const bool on = enableBox->isChecked();
        disableBox->setChecked(!on);
        (on ? enableBox : disableBox)->raise();
        return on;
    }
    if (sender == disableBox) {
        const bool off = disableBox->isChecked();
        enableBox->setChecked(!off);
        (off ? disableBox : enableBox)->raise();
        return !off;
    }
    return false;
}
