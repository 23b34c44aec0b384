#pragma once

// A number as the windows show it: in the conventions of the interface's language (the default
// locale, which the language manager sets), so a label beside a number field writes its decimal
// mark as the field does ("1,00" beside "1,00" in Spanish, "1.00" beside "1.00" in English on a
// German computer). No group separator, as the number fields show none.

#include <QString>

namespace ilo {

QString shownNumber(double value, int decimals);

} // namespace ilo
