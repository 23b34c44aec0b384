#include "artnet/portaddress.h"

namespace ilo {

int portNumberFromParts(int net, int subNet, int universe)
{
    return (net & 0x7F) * 256 + (subNet & 0xF) * 16 + (universe & 0xF);
}

PortAddressParts splitPortNumber(int portNumber)
{
    return {(portNumber >> 8) & 0x7F, (portNumber >> 4) & 0xF, portNumber & 0xF};
}

QString hexListText(int value)
{
    return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace ilo
