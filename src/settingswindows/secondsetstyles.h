#pragma once

// Style sheets that several windows of the second set share, composed from the rule blocks.

#include "stylesheet.h"
#include "tableentry.h"

namespace ilo::settingswindows {

// Frame, spin-box, check-box and push-button rules.
inline QStringList standardRules()
{
    return rulesOf({baseRules(), spinBoxRules(), checkBoxRules(), buttonRules()});
}

// The wide slider rules: a larger handle over the slider rules' groove.
inline QStringList wideSliderRules()
{
    return {QStringLiteral("QSlider { background-color:rgba(0,0,0,0); }"), sliderRules().at(1),
            QStringLiteral("QSlider::sub-page:horizontal { background: rgb(240, 130, 32); }"),
            QStringLiteral("QSlider::handle:horizontal { width: 48px; height: 24px; margin: -10px 0; border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch; }")};
}

// Frame, spin-box, check-box and wide slider rules, the outlined push button and its hover and
// pressed rules.
inline QStringList outlinedWideSliderRules()
{
    QString outlined = buttonRules().at(0);
    outlined.replace(QStringLiteral("1px solid rgb(100, 100, 100)"),
                     QStringLiteral("1px solid rgb(240, 130, 32)"));
    return rulesOf({baseRules(), spinBoxRules(), checkBoxRules(), wideSliderRules(),
                    {outlined, buttonRules().at(1), buttonRules().at(2)}});
}

// Frame and combo-box rules, then the slider rules with a flatter handle margin.
inline QStringList swingRules()
{
    QStringList sliders = sliderRules();
    for (QString &rule : sliders)
        rule.replace(QStringLiteral("margin-top: -6px; margin-bottom: -6px;"),
                     QStringLiteral("margin-top: -4px; margin-bottom: -4px;"));
    return rulesOf({baseRules(), comboBoxRules(), sliders});
}

// Frame and check-box rules, the first three combo-box rules, slider and teal button rules.
inline QStringList volumeRules()
{
    return rulesOf({baseRules(), checkBoxRules(), comboBoxRules().mid(0, 3), sliderRules(),
                    tealButtonRules()});
}

// The six axes a 3D animation can point along, in the order their index is stored.
inline QStringList axisItems()
{
    return {QStringLiteral("X+"), QStringLiteral("X-"), QStringLiteral("Y+"),
            QStringLiteral("Y-"), QStringLiteral("Z+"), QStringLiteral("Z-")};
}

} // namespace ilo::settingswindows
