/*
 * Splits port numbers into their bit fields and formats numbers as hexadecimal text; 0x1234 splits
 * into net 18, subNet 3 and universe 4.
 */
#include "artnet/portaddress.h"

namespace ilo {

PortAddressParts splitPortNumber(int portNumber)
{
    return {(portNumber >> 8) & 0x7F, (portNumber >> 4) & 0xF, portNumber & 0xF};
}

QString hexListText(int value)
{
    return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace ilo
