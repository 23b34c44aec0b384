#pragma once

// The rule blocks the settings windows build their style sheets from. A window's sheet is a list
// of rules joined by composeStyleSheet; each block below returns its rules in their fixed order.

#include <QString>
#include <QStringList>

namespace ilo::settingswindows {

QStringList baseRules();       // background, scroll bar, title label, labels (6 rules)
QStringList spinBoxRules();    // spin boxes with their arrow icons (8 rules)
QStringList checkBoxRules();   // check boxes and their indicators (4 rules)
QStringList buttonRules();     // push buttons (3 rules)
QStringList sliderRules();     // horizontal sliders with the handle icon (6 rules)
QStringList comboBoxRules();   // combo boxes (5 rules)
QStringList tealButtonRules(); // the teal push-button variant (3 rules)

// One sheet: a line break, then one rule per line indented by eight spaces, then a line break and
// four spaces.
QString composeStyleSheet(const QStringList &rules);

} // namespace ilo::settingswindows
