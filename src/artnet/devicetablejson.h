#pragma once

// Device rows in the project and autosave documents. The project keeps the manual rows only
// ("manualDevices", without "isAddedDev"); the autosave keeps every row ("deviceManagerDevices",
// with "isAddedDev"). Missing keys read as the values of a new row; a "ch_Lenght" below 1 reads
// as 512. The test ranges are never saved.

#include "core/model/devices.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

class Core;

namespace ilo {

// One row; "isAddedDev" is written only when withAddedFlag is set.
QJsonObject deviceRowToJson(const DeviceManagerEntry &row, bool withAddedFlag);
// One row read leniently; "isAddedDev" is read when readAddedFlag is set (default false),
// otherwise the row is manual.
DeviceManagerEntry deviceRowFromJson(const QJsonObject &object, bool readAddedFlag);

// "manualDevices": the manual rows in table order.
QJsonArray manualDevicesToJson(const QList<DeviceManagerEntry> &table);
// Replaces the manual rows of the table by the rows of the array, after the discovered rows.
void replaceManualDevices(QList<DeviceManagerEntry> &table, const QJsonArray &array);

// "deviceManagerDevices": every row in table order.
QJsonArray deviceManagerDevicesToJson(const QList<DeviceManagerEntry> &table);
// The whole table from the array.
QList<DeviceManagerEntry> deviceManagerDevicesFromJson(const QJsonArray &array);

// The same on Core::devices under Core::deviceTableMutex.
QJsonArray manualDevicesToJson(Core &core);
void replaceManualDevices(Core &core, const QJsonArray &array);
QJsonArray deviceManagerDevicesToJson(Core &core);
void replaceAllDevices(Core &core, const QJsonArray &array);

} // namespace ilo
