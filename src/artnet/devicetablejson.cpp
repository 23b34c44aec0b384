/*
 * Converts device rows to and from JSON: a single row, the manual rows, or the whole table. The
 * list functions go through deviceRowToJson and deviceRowFromJson, so the keys, the defaults and
 * the range repairs are kept in one place. The overloads that take a Core do the same on its
 * device list while holding deviceTableMutex.
 */
#include "devicetablejson.h"

#include "core/core.h"
#include "devicetable.h"

#include <QMutexLocker>

#include <algorithm>

namespace ilo {

namespace {

const QString kIsEnabled = QStringLiteral("isEnabled");
const QString kUniverseNumber = QStringLiteral("universeNumber");
const QString kIsInput = QStringLiteral("isInput");
const QString kPort = QStringLiteral("port");
const QString kChannelModeIndex = QStringLiteral("channelModeIndex");
// Written and read with exactly this spelling; with another one the lengths in existing documents
// would not be found and would read as the default.
const QString kChannelLength = QStringLiteral("ch_Lenght");
const QString kName = QStringLiteral("name");
const QString kIp = QStringLiteral("ip");
const QString kBindIndex = QStringLiteral("bindIndex");
const QString kIsAddedDev = QStringLiteral("isAddedDev");

} // namespace

QJsonObject deviceRowToJson(const DeviceManagerEntry &row, bool withAddedFlag)
{
    QJsonObject object;
    object.insert(kIsEnabled, row.isEnabled);
    object.insert(kUniverseNumber, row.universeNumber);
    object.insert(kIsInput, row.isInput);
    object.insert(kPort, row.port);
    object.insert(kChannelModeIndex, row.channelModeIndex);
    object.insert(kChannelLength, row.ch_Lenght);
    object.insert(kName, row.name);
    object.insert(kIp, row.ip);
    object.insert(kBindIndex, row.bindIndex);
    if (withAddedFlag)
        object.insert(kIsAddedDev, row.isAddedDev);
    return object;
}

DeviceManagerEntry deviceRowFromJson(const QJsonObject &object, bool readAddedFlag)
{
    // The new row supplies the fallback for each number and switch below, so a missing key or a
    // value of another type keeps the default. Name and ip have no such fallback and become empty.
    DeviceManagerEntry row = newDeviceRow();
    row.isEnabled = object.value(kIsEnabled).toBool(row.isEnabled);
    row.universeNumber = object.value(kUniverseNumber).toInt(row.universeNumber);
    row.isInput = object.value(kIsInput).toBool(row.isInput);
    row.port = object.value(kPort).toInt(row.port);
    row.channelModeIndex = object.value(kChannelModeIndex).toInt(row.channelModeIndex);
    row.ch_Lenght = object.value(kChannelLength).toInt(row.ch_Lenght);
    row.name = object.value(kName).toString();
    row.ip = object.value(kIp).toString();
    row.bindIndex = object.value(kBindIndex).toInt(row.bindIndex);
    // The manual list is written without the flag, so its rows must be marked here or the next
    // save would leave them out.
    row.isAddedDev = readAddedFlag ? object.value(kIsAddedDev).toBool(false) : true;

    if (row.ch_Lenght < 1)
        row.ch_Lenght = kDefaultDeviceChannelLength;
    // A damaged file: lengths beyond one packet are cut to it; an unknown mode reads as "512".
    row.ch_Lenght = std::min(row.ch_Lenght, kMaxDeviceChannelLength);
    // A valid mode keeps the stored length as it is. Only an index that had to be clamped also
    // replaces the length, so that the two agree.
    const int mode = clampChannelModeIndex(row.channelModeIndex);
    if (mode != row.channelModeIndex) {
        row.channelModeIndex = mode;
        row.ch_Lenght = channelLengthForModeIndex(mode);
    }
    return row;
}

QJsonArray manualDevicesToJson(const QList<DeviceManagerEntry> &table)
{
    QJsonArray array;
    for (const DeviceManagerEntry &row : table) {
        if (row.isAddedDev)
            array.append(deviceRowToJson(row, false));
    }
    return array;
}

void replaceManualDevices(QList<DeviceManagerEntry> &table, const QJsonArray &array)
{
    table.removeIf([](const DeviceManagerEntry &row) { return row.isAddedDev; });
    // An element that is not an object reads as an empty one and so still adds a row of defaults.
    // An empty array just removes the manual rows.
    for (const QJsonValue &value : array)
        table.append(deviceRowFromJson(value.toObject(), false));
}

QJsonArray deviceManagerDevicesToJson(const QList<DeviceManagerEntry> &table)
{
    QJsonArray array;
    for (const DeviceManagerEntry &row : table)
        array.append(deviceRowToJson(row, true));
    return array;
}

QList<DeviceManagerEntry> deviceManagerDevicesFromJson(const QJsonArray &array)
{
    QList<DeviceManagerEntry> table;
    table.reserve(array.size());
    for (const QJsonValue &value : array)
        table.append(deviceRowFromJson(value.toObject(), true));
    return table;
}

QJsonArray manualDevicesToJson(Core &core)
{
    // Held for the whole conversion, so the array shows the table at one moment.
    QMutexLocker lock(&core.deviceTableMutex);
    return manualDevicesToJson(core.devices);
}

void replaceManualDevices(Core &core, const QJsonArray &array)
{
    QMutexLocker lock(&core.deviceTableMutex);
    replaceManualDevices(core.devices, array);
}

QJsonArray deviceManagerDevicesToJson(Core &core)
{
    QMutexLocker lock(&core.deviceTableMutex);
    return deviceManagerDevicesToJson(core.devices);
}

void replaceAllDevices(Core &core, const QJsonArray &array)
{
    // The array is parsed before the lock is taken, so other users of the table wait only for the
    // move.
    QList<DeviceManagerEntry> table = deviceManagerDevicesFromJson(array);
    QMutexLocker lock(&core.deviceTableMutex);
    core.devices = std::move(table);
}

} // namespace ilo
