/*
 * Maps device type numbers to their text, packet room and dialect, and converts dotted addresses
 * to and from lists of numbers. The dialect test rests on the model-name index: a type given an
 * index in deviceModelNameIndex also gets the dialect header. No function here keeps state.
 */
#include "devices.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace ilo {

namespace {

const char *const kDeviceTexts[] = {
    "Art-Net", "Tov 6S", "Tov 8", "Balno", "Ivra", "Cador", "Pelor", "Dravo",
};
// Catches a missing text, not a wrong order: the entries must follow the Devices values, since the
// number is the index.
static_assert(std::size(kDeviceTexts) == kDeviceTypeCount);

} // namespace

QString deviceToString(int device)
{
    if (device < 0 || device >= kDeviceTypeCount)
        return QStringLiteral("Unknown Device");
    return QString::fromLatin1(kDeviceTexts[device]);
}

int deviceModelNameIndex(int device)
{
    switch (device) {
    case DeviceTov6S:
        return 0;
    case DeviceTov8:
        return 1;
    case DeviceCador:
        return 2;
    default:
        return -1;
    }
}

bool deviceHoldsStandardUniverse(int device)
{
    return device == DeviceArtNet;
}

int deviceDataRoom(int device, int available)
{
    // With 600 bytes available, plain Art-Net gets 512 and the other types 600; a negative amount
    // counts as 0.
    available = std::max(0, available);
    return deviceHoldsStandardUniverse(device) ? std::min(available, kStandardUniverseChannels)
                                               : available;
}

bool deviceUsesDialect(int device)
{
    return deviceModelNameIndex(device) >= 0;
}

QList<int> QStringIPtoInt(const QString &text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const QStringList parts = compact.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    QList<int> octets;
    octets.reserve(parts.size());
    // Neither range nor count is checked: "10.x.300" gives [10, 0, 300].
    for (const QString &part : parts)
        octets.append(part.toInt()); // 0 when the part is not a number
    return octets;
}

QString IntIPtoQString(const QList<int> &octets)
{
    QStringList parts;
    parts.reserve(octets.size());
    for (int octet : octets)
        parts.append(QString::number(octet));
    return parts.join(QLatin1Char('.'));
}

} // namespace ilo
