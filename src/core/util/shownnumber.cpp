/*
 * Formats through a copy of the default locale, leaving the application's own number options
 * untouched.
 */
#include "shownnumber.h"

#include <QLocale>

namespace ilo {

QString shownNumber(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

} // namespace ilo
