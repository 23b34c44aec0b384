#pragma once

// Output device types and the rows of the device table.

#include <QList>
#include <QString>

namespace ilo {

// Output device type of a patch; 1, 2 and 5 send the device dialect, the others ArtDmx.
enum Devices : int {
    DeviceArtNet = 0,
    DeviceTov6S = 1,
    DeviceTov8 = 2,
    DeviceBalno = 3,
    DeviceIvra = 4,
    DeviceCador = 5,
    DevicePelor = 6,
    DeviceDravo = 7,
};

constexpr int kDeviceTypeCount = DeviceDravo + 1;

// Display text of a device type; "Unknown Device" outside 0..7.
QString deviceToString(int device);

// True for the device types that use the 30-byte dialect header.
bool deviceUsesDialect(int device);

// Channels standard Art-Net nodes take in one universe.
constexpr int kStandardUniverseChannels = 512;

// Whether the device type's packets go to standard Art-Net nodes, which keep one universe of
// kStandardUniverseChannels: plain Art-Net (device 0). Its Corvanes are sliced above that many
// channels and its output never carries more.
bool deviceHoldsStandardUniverse(int device);

// The data bytes one packet of the device carries of `available`: plain Art-Net at most the 512
// channels of one universe (a longer Corvane sends its first 512), whatever the channel mode;
// the device dialects all of them. A recording's packets follow the same rule, being the
// datagrams a node receives.
int deviceDataRoom(int device, int available);

// Index into the state object's model-name table for a dialect device, -1 for the others.
int deviceModelNameIndex(int device);

// One row of the device table: a port of a discovered node or a device added by hand.
// A row is identified by ip, universeNumber, bindIndex and isInput.
struct DeviceManagerEntry {
    bool isEnabled = false;
    int universeNumber = 0;
    bool isInput = false;
    bool isAddedDev = false;
    int port = 0;
    int channelModeIndex = 0;
    QString name;
    QString ip; // a discovered row: the address its node's reply came from
    // A discovered row whose reply names another address than the one it came from: that
    // address, shown beside ip and never sent to; empty otherwise and for manual rows.
    QString reportedIp;
    int bindIndex = 0; // the node's BindIndex (its port's position for older nodes); typed by hand
    // A discovered row: the BindIndex its node's reply carries as it came (0 from older nodes),
    // which the "Bind Index" column shows; bindIndex tells the row apart from its node's others.
    int replyBindIndex = 0;
    // A discovered port its node says no data passes through now (nothing it outputs, or
    // nothing it receives); manual rows always pass. Not stored: every reply says it anew.
    bool passesData = true;
    int ch_Lenght = 0;
    int testColorStart = 0;
    int testCountStart = 0;

    bool sameRow(const DeviceManagerEntry &other) const
    {
        return ip == other.ip && universeNumber == other.universeNumber
            && bindIndex == other.bindIndex && isInput == other.isInput;
    }
};

// "192.168.1. 10" -> [192, 168, 1, 10]: spaces removed, split at "." keeping empty parts,
// each part converted to an int (0 when it is not a number). An empty text gives [0].
QList<int> QStringIPtoInt(const QString &text);

// [192, 168, 1, 10] -> "192.168.1.10"; an empty list gives an empty text.
QString IntIPtoQString(const QList<int> &octets);

} // namespace ilo
