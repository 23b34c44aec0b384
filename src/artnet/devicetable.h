#pragma once

// Rows of the device table: channel modes, the keys that recognise a row again after the table
// was rebuilt, the discovery scan that turns the node list into rows while keeping what the
// operator set on them, and the channel mode and length operations. Everything here works on a
// plain QList of rows; the functions that take a Core lock Core::deviceTableMutex themselves.

#include "core/model/artnet.h"
#include "core/model/devices.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class Core;
class QWidget;

namespace ilo {

// ---- channel modes ----

constexpr int kChannelModeCount = 5;
// "Custom Channel" (free length), then the four fixed lengths.
extern const std::array<const char *, kChannelModeCount> kChannelModeItems;
constexpr int kDefaultDeviceChannelLength = 512;
constexpr int kMaxDeviceChannelLength = 4096;
constexpr int kDefaultDevicePort = 6454;

// 512, 1024, 2048 or 4096 for the modes 1..4; 0 (no fixed length) for every other index.
int channelLengthForModeIndex(int modeIndex);
// The index when it lies in 0..4, else 1 ("512").
int clampChannelModeIndex(int modeIndex);
// Name of a mode; a damaged index shows as "512".
QString channelModeName(int modeIndex);

// ---- rows ----

// A new row: everything zero or empty, port 6454, length 512.
DeviceManagerEntry newDeviceRow();
// The row's length as used everywhere: 512 when it is 0 or less.
int effectiveChannelLength(const DeviceManagerEntry &row);

// A manual row as the add-device window describes it: a new row, disabled, custom mode, 512.
DeviceManagerEntry manualDeviceRow(const QString &name, const QString &ip, int port, int universe,
                                   int bindIndex, bool isInput);
// Appends a row to Core::devices under Core::deviceTableMutex.
void appendDevice(Core &core, const DeviceManagerEntry &row);

// "ip|universe|bindIndex|isInput" (input as 1 or 0).
QString deviceEntryKey(const DeviceManagerEntry &row);
// "ip|universe|isInput": finds a row again whose bind index changed.
QString deviceEntryLooseKey(const DeviceManagerEntry &row);
// "isAddedDev|" followed by the exact key: finds the selected row again after a list rebuild.
QString deviceSelectionKey(const DeviceManagerEntry &row);
// Same discovered port: ip, universe, bind index, direction, port, name and the address its
// reply names all equal.
bool sameDiscoveredEntry(const DeviceManagerEntry &a, const DeviceManagerEntry &b);

// ---- discovery scan ----

// What the operator can change on a discovered row; kept across rescans.
struct DeviceUserState {
    bool isEnabled = false;
    int channelModeIndex = 0;
    int ch_Lenght = kDefaultDeviceChannelLength;
    int testColorStart = 0;
    int testCountStart = 0;
};
// Remembered settings by exact key and by loose key side by side.
using DeviceUserStateMap = QHash<QString, DeviceUserState>;

// The rows of one node: per port an output row (bit 7 of its type) and then an input row
// (bit 6); one fallback output row when no port gives a row. A row's bind index is the reply's
// BindIndex, or the port's position in the reply when the node leaves that field 0. Its ip is
// the address the reply came from (ArtPollReplyPackage::addressText); an address the reply
// names besides is its reportedIp.
QList<DeviceManagerEntry> deviceRowsFromReply(const ArtPollReplyPackage &node);
// The same for a reply whose sender is not known: it goes by the address it names.
QList<DeviceManagerEntry> deviceRowsFromReply(const artnet_reply_s &reply);
// The rows of every node, in node order.
QList<DeviceManagerEntry> deviceRowsFromReplies(const QList<ArtPollReplyPackage> &replies);

// Brings the discovered rows of `table` in line with `fresh`. Returns false, touching nothing,
// when the discovered rows already match `fresh` position by position. Otherwise remembers the
// settings of the old discovered rows, removes them (manual rows stay, in order), appends
// `fresh` and gives every new row the settings remembered under its exact or loose key.
// `remembered` only grows by what an operator set: a row left as it came keeps no key of its own
// unless a lookup of it would otherwise find another row's settings under its loose key, so
// rows that strangers make up by the thousand leave nothing behind.
bool mergeDiscoveredRows(QList<DeviceManagerEntry> &table,
                         const QList<DeviceManagerEntry> &fresh, DeviceUserStateMap &remembered);

// The scan on Core: rows from Core::artPollReplies merged into Core::devices under
// Core::deviceTableMutex. Returns whether the table changed (the lists then need a rebuild).
bool scanDevicesFromArtPollReply(Core &core, DeviceUserStateMap &remembered);

// ---- channel mode and length ----

// Sets the mode of row `index` (clamped) and, for a fixed mode, its length; custom mode keeps
// the length (512 when it had none). False when the index lies outside the table.
bool applyChannelModeToDevice(QList<DeviceManagerEntry> &table, int index, int modeIndex);
// Sets the length of row `index` (bounded to 1..4096) when it is in custom mode. False when the
// index lies outside the table or the row's mode fixes its length.
bool applyChannelLengthToDevice(QList<DeviceManagerEntry> &table, int index, int length);
// Every row, discovered and manual, gets the mode and the length.
void applyChannelToAllDevices(QList<DeviceManagerEntry> &table, int modeIndex, int length);

// The same on Core::devices under Core::deviceTableMutex.
bool applyChannelModeToDevice(Core &core, int index, int modeIndex);
bool applyChannelLengthToDevice(Core &core, int index, int length);
void applyChannelToAllDevices(Core &core, int modeIndex, int length);

// Five debug lines describing a row after its mode changed.
QStringList deviceUpdateLogLines(const DeviceManagerEntry &row, int index);

// ---- "Set All Devices Length:" ----

// Items of the combo: "Select Length" (0, the resting item), "512", "1024", "2048", "4096",
// "Custom Channel" (5). Items 1..4 equal the channel-mode indexes.
QStringList allDevicesLengthItems();
constexpr int kAllDevicesLengthCustomIndex = 5;

struct AllDevicesLengthChoice {
    enum class Result {
        Nothing,   // the resting item: nothing to do, nothing to reset
        Cancelled, // the custom length dialog was cancelled
        Declined,  // the question was answered No: `length` is still known
        Accepted,  // Yes: every row takes `modeIndex` and `length`
    };
    Result result = Result::Nothing;
    int modeIndex = 0;
    int length = 0;
};

// Asks for a custom length: the value, or nothing when cancelled. The window shows an integer
// dialog titled "Custom Channel" (1..4096, initial 512).
using CustomLengthPrompt = std::function<std::optional<int>()>;

// The question of the combo: "Are you sure you want to set ALL devices to '%1' (%2 Ch) mode?".
QString allDevicesLengthQuestion(const QString &itemText, int length);

// Works out what the combo asks for: the item's mode and length (the custom length through
// `askCustomLength`), then asks "Universal Update" through the dialog seam. Changes no row.
AllDevicesLengthChoice chooseAllDevicesLength(int comboIndex, const QString &itemText,
                                              const CustomLengthPrompt &askCustomLength,
                                              QWidget *parent = nullptr);

} // namespace ilo
