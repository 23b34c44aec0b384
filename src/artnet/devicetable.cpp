/*
 * Turns the Art-Net replies held by Core into rows of the device table and changes the channel
 * mode and length of those rows. A scan builds fresh rows, compares them with the discovered rows
 * by position and, on a difference, saves the operator's settings under string keys, swaps the
 * rows and puts the settings back. Manual rows are kept, but end up ahead of the discovered ones
 * after a swap. The functions on a plain list take no lock, so for Core's table the overloads
 * taking a Core lock the mutex and call them. The choice for all devices only reports a mode and
 * length; applying them is left to the caller.
 */
#include "devicetable.h"

#include "core/core.h"
#include "platform/dialogseam.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

namespace ilo {

// The position of an entry is its mode index, so the order must agree with channelModeLength. The
// macro only marks the first text for translation; channelModeName hands it out untranslated.
const std::array<const char *, kChannelModeCount> kChannelModeItems = {
    QT_TRANSLATE_NOOP("DeviceTable", "Custom Channel"), "512", "1024", "2048", "4096",
};

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The same five fields appear here, in applyUserState and in sameUserState. A field missing from
// one of them would be lost, or its change overlooked, when a rescan replaces the rows.
DeviceUserState userStateOf(const DeviceManagerEntry &row)
{
    DeviceUserState state;
    state.isEnabled = row.isEnabled;
    state.channelModeIndex = row.channelModeIndex;
    state.ch_Lenght = row.ch_Lenght;
    state.testColorStart = row.testColorStart;
    state.testCountStart = row.testCountStart;
    return state;
}

void applyUserState(DeviceManagerEntry &row, const DeviceUserState &state)
{
    row.isEnabled = state.isEnabled;
    row.channelModeIndex = state.channelModeIndex;
    row.ch_Lenght = state.ch_Lenght;
    row.testColorStart = state.testColorStart;
    row.testCountStart = state.testCountStart;
}

bool sameUserState(const DeviceUserState &a, const DeviceUserState &b)
{
    return a.isEnabled == b.isEnabled && a.channelModeIndex == b.channelModeIndex
        && a.ch_Lenght == b.ch_Lenght && a.testColorStart == b.testColorStart
        && a.testCountStart == b.testCountStart;
}

// Compares with a default state: disabled, mode 0, length 512, both test values 0. newDeviceRow
// must keep producing these values, or every fresh row would count as changed and leave keys
// behind.
bool isUntouched(const DeviceUserState &state)
{
    return sameUserState(state, DeviceUserState{});
}

// Remembers the settings of the discovered rows of `table` before they are replaced. A key is
// written as every row would write it (a later row of the same key wins), but a row as it came
// (settings untouched) adds no key that a lookup would not miss: its loose key only when that is
// known already, its exact key only when it is known already or its loose key holds another
// row's settings.
void rememberDiscoveredSettings(const QList<DeviceManagerEntry> &table,
                                DeviceUserStateMap &remembered)
{
    // Collected per scan first, so that the last row of a key decides before anything reaches
    // `remembered`.
    QHash<QString, DeviceUserState> exact;
    QHash<QString, QString> looseOfExact;
    QHash<QString, DeviceUserState> loose;
    for (const DeviceManagerEntry &row : table) {
        if (row.isAddedDev)
            continue;
        const QString key = deviceEntryKey(row);
        const QString looseKey = deviceEntryLooseKey(row);
        exact.insert(key, userStateOf(row));
        looseOfExact.insert(key, looseKey);
        loose.insert(looseKey, userStateOf(row));
    }
    // Loose keys go first because the loop below reads them back. An untouched state still
    // overwrites a known key; otherwise settings the operator has put back to default would return
    // from an older entry.
    for (auto it = loose.cbegin(); it != loose.cend(); ++it) {
        if (!isUntouched(it.value()) || remembered.contains(it.key()))
            remembered.insert(it.key(), it.value());
    }
    for (auto it = exact.cbegin(); it != exact.cend(); ++it) {
        const auto looseState = remembered.constFind(looseOfExact.value(it.key()));
        // Example: two outputs share ip and universe, with bind indexes 1 and 2. Only the second
        // was changed, to length 300, and its settings sit under the loose key. Without an exact
        // key of its own, the first row would fall back to that loose key and come back with 300.
        const bool looseHoldsSettings =
            looseState != remembered.cend() && !isUntouched(looseState.value());
        if (!isUntouched(it.value()) || remembered.contains(it.key()) || looseHoldsSettings)
            remembered.insert(it.key(), it.value());
    }
}

// `port` is the position in the reply, `sw` that port's switch value. In the standard Port-Address
// layout, Net 1, Sub-Net 2 and universe 3 give 0x123, or 291.
DeviceManagerEntry discoveredRow(const artnet_reply_s &reply, int port, bool input, quint8 sw,
                                 int udpPort)
{
    DeviceManagerEntry row = newDeviceRow();
    // The port's whole 15-bit Port-Address, so test frames reach a node on any Net.
    row.universeNumber = artnet::portAddress(reply.netSwitch(), reply.subSwitch(), sw);
    row.isInput = input;
    // The node's own BindIndex names the reply a port came in; nodes that leave it 0 count
    // their ports by position in the reply, but the row shows what the node sent.
    row.bindIndex = reply.bindIndex() != 0 ? reply.bindIndex() : port;
    // Keeps the raw field beside the derived one: for a node that sends 0, the port at position 2
    // gets bindIndex 2 and replyBindIndex 0.
    row.replyBindIndex = reply.bindIndex();
    row.passesData = input ? reply.portReceivesData(port) : reply.portOutputsData(port);
    row.port = udpPort;
    row.name = reply.shortName();
    row.ip = reply.ipText();
    return row;
}

// Zero and negative lengths become 1, and 5000 becomes 4096.
int boundedLength(int length)
{
    return std::clamp(length, 1, kMaxDeviceChannelLength);
}

} // namespace

int channelLengthForModeIndex(int modeIndex)
{
    // The fixed lengths are the patch's channel modes; "Custom Channel" has none.
    return channelModeLength(modeIndex, 0);
}

// A bad index such as -1 or 7 becomes 1, a fixed mode, and not 0, which would open the row to free
// lengths.
int clampChannelModeIndex(int modeIndex)
{
    return (modeIndex >= 0 && modeIndex < kChannelModeCount) ? modeIndex : 1;
}

QString channelModeName(int modeIndex)
{
    // Clamping comes before the cast, since a negative index would turn into a huge unsigned one
    // and read outside the array.
    return QString::fromLatin1(kChannelModeItems[size_t(clampChannelModeIndex(modeIndex))]);
}

DeviceManagerEntry newDeviceRow()
{
    DeviceManagerEntry row{};
    row.port = kDefaultDevicePort;
    row.ch_Lenght = kDefaultDeviceChannelLength;
    return row;
}

// The isAddedDev mark is what makes a rescan skip this row when comparing, remembering and
// removing. The other values are stored as given, without a range check.
DeviceManagerEntry manualDeviceRow(const QString &name, const QString &ip, int port, int universe,
                                   int bindIndex, bool isInput)
{
    DeviceManagerEntry row = newDeviceRow();
    row.ip = ip;
    row.isAddedDev = true;
    row.isInput = isInput;
    row.name = name;
    row.port = port;
    row.universeNumber = universe;
    row.bindIndex = bindIndex;
    return row;
}

void appendDevice(Core &core, const DeviceManagerEntry &row)
{
    QMutexLocker lock(&core.deviceTableMutex);
    core.devices.append(row);
}

int effectiveChannelLength(const DeviceManagerEntry &row)
{
    return row.ch_Lenght > 0 ? row.ch_Lenght : kDefaultDeviceChannelLength;
}

// Name and UDP port are left out, so a node that changes either still finds its settings.
QString deviceEntryKey(const DeviceManagerEntry &row)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(row.ip)
        .arg(row.universeNumber)
        .arg(row.bindIndex)
        .arg(flag(row.isInput));
}

// Has two bars where the exact key has three, which keeps both kinds apart in the one map as long
// as the ip text contains no bar.
QString deviceEntryLooseKey(const DeviceManagerEntry &row)
{
    return QStringLiteral("%1|%2|%3").arg(row.ip).arg(row.universeNumber).arg(flag(row.isInput));
}

// The leading flag separates a manual row from a discovered one with the same ip, universe, bind
// index and direction.
QString deviceSelectionKey(const DeviceManagerEntry &row)
{
    return QStringLiteral("%1|%2").arg(flag(row.isAddedDev), deviceEntryKey(row));
}

// Operator settings are left out on purpose: fresh rows carry defaults, so comparing them would
// rebuild the table on every scan once a setting was changed. replyBindIndex counts because a sent
// 2 and a position 2 give the same bindIndex.
bool sameDiscoveredEntry(const DeviceManagerEntry &a, const DeviceManagerEntry &b)
{
    return a.ip == b.ip && a.universeNumber == b.universeNumber && a.bindIndex == b.bindIndex
        && a.isInput == b.isInput && a.port == b.port && a.name == b.name
        && a.reportedIp == b.reportedIp && a.passesData == b.passesData
        && a.replyBindIndex == b.replyBindIndex;
}

QList<DeviceManagerEntry> deviceRowsFromReply(const ArtPollReplyPackage &node)
{
    QList<DeviceManagerEntry> rows = deviceRowsFromReply(node.reply);
    // The reply's IP field is only a claim: the rows go by where the reply came from.
    const QString address = node.addressText();
    const QString named = node.reply.ipText();
    for (DeviceManagerEntry &row : rows) {
        row.ip = address;
        // Stays empty when the named address agrees with the sender's, so a non-empty value marks
        // a mismatch.
        row.reportedIp = named != address ? named : QString();
    }
    return rows;
}

QList<DeviceManagerEntry> deviceRowsFromReply(const artnet_reply_s &reply)
{
    QList<DeviceManagerEntry> rows;
    const int storedPort = reply.port();
    // Output before input, port by port: this order must stay stable because mergeDiscoveredRows
    // compares by position. A port able to do both gives two rows.
    for (int j = 0; j < reply.numPorts(); ++j) {
        if (reply.portCanOutput(j))
            rows.append(discoveredRow(reply, j, false, reply.swOut(j), storedPort));
        if (reply.portCanInput(j))
            rows.append(discoveredRow(reply, j, true, reply.swIn(j), storedPort));
    }
    // Also covers a reply with zero ports, so each node has at least one row in the table.
    if (rows.isEmpty())
        rows.append(discoveredRow(reply, 0, false, reply.swOut(0), reply.udpPort()));
    return rows;
}

QList<DeviceManagerEntry> deviceRowsFromReplies(const QList<ArtPollReplyPackage> &replies)
{
    QList<DeviceManagerEntry> rows;
    for (const ArtPollReplyPackage &package : replies)
        rows.append(deviceRowsFromReply(package));
    return rows;
}

bool mergeDiscoveredRows(QList<DeviceManagerEntry> &table,
                         const QList<DeviceManagerEntry> &fresh, DeviceUserStateMap &remembered)
{
    // Counts discovered rows only, so manual rows standing between them do not shift the
    // comparison.
    int position = 0;
    bool same = true;
    for (const DeviceManagerEntry &row : std::as_const(table)) {
        if (row.isAddedDev)
            continue;
        // The size test must come first, as it guards fresh[position] when the new list is
        // shorter.
        if (position >= fresh.size() || !sameDiscoveredEntry(row, fresh[position])) {
            same = false;
            break;
        }
        ++position;
    }
    // Catches a longer new list: with two matching rows and three fresh ones the loop ends with
    // `same` true but position 2, and the merge goes on.
    if (same && position == fresh.size())
        return false;

    // Must run before the removal, because the old rows are the only source of their current
    // settings.
    rememberDiscoveredSettings(table, remembered);
    table.removeIf([](const DeviceManagerEntry &row) { return !row.isAddedDev; });
    for (DeviceManagerEntry row : fresh) {
        row.isAddedDev = false;
        // The exact key has priority. The loose key helps a row whose bind index went from 1 to 2;
        // several new rows sharing a loose key can all receive the same settings.
        auto it = remembered.constFind(deviceEntryKey(row));
        if (it == remembered.cend())
            it = remembered.constFind(deviceEntryLooseKey(row));
        if (it != remembered.cend())
            applyUserState(row, it.value());
        table.append(row);
    }
    return true;
}

// Rows are built before the mutex is taken, so it is held only for the merge. The caller should
// keep `remembered` between scans: it lets a node that vanished and returned get its settings
// back.
bool scanDevicesFromArtPollReply(Core &core, DeviceUserStateMap &remembered)
{
    const QList<DeviceManagerEntry> fresh = deviceRowsFromReplies(core.artPollReplies.entries());
    QMutexLocker lock(&core.deviceTableMutex);
    return mergeDiscoveredRows(core.devices, fresh, remembered);
}

// Mode 3 sets length 2048; mode 9 is stored as 1 with length 512; mode 0 leaves an existing length
// of 300 alone.
bool applyChannelModeToDevice(QList<DeviceManagerEntry> &table, int index, int modeIndex)
{
    if (index < 0 || index >= table.size())
        return false;
    DeviceManagerEntry &row = table[index];
    row.channelModeIndex = clampChannelModeIndex(modeIndex);
    const int fixed = channelLengthForModeIndex(row.channelModeIndex);
    if (fixed > 0)
        row.ch_Lenght = fixed;
    else if (row.ch_Lenght <= 0)
        row.ch_Lenght = kDefaultDeviceChannelLength;
    return true;
}

bool applyChannelLengthToDevice(QList<DeviceManagerEntry> &table, int index, int length)
{
    // The range tests stand before table[index], which must not be reached with a bad index.
    if (index < 0 || index >= table.size() || table[index].channelModeIndex != 0)
        return false;
    table[index].ch_Lenght = boundedLength(length);
    return true;
}

void applyChannelToAllDevices(QList<DeviceManagerEntry> &table, int modeIndex, int length)
{
    const int mode = clampChannelModeIndex(modeIndex);
    const int fixed = channelLengthForModeIndex(mode);
    // A fixed mode overrides the given length: mode 2 with length 300 gives every row 1024. Only
    // custom mode uses `length`, bounded.
    const int bounded = fixed > 0 ? fixed : boundedLength(length);
    for (DeviceManagerEntry &row : table) {
        row.channelModeIndex = mode;
        row.ch_Lenght = bounded;
    }
}

bool applyChannelModeToDevice(Core &core, int index, int modeIndex)
{
    // Held until return, so the index check and the write see the same table.
    QMutexLocker lock(&core.deviceTableMutex);
    return applyChannelModeToDevice(core.devices, index, modeIndex);
}

bool applyChannelLengthToDevice(Core &core, int index, int length)
{
    QMutexLocker lock(&core.deviceTableMutex);
    return applyChannelLengthToDevice(core.devices, index, length);
}

void applyChannelToAllDevices(Core &core, int modeIndex, int length)
{
    QMutexLocker lock(&core.deviceTableMutex);
    applyChannelToAllDevices(core.devices, modeIndex, length);
}

// The mode is shown clamped, so a stored -1 reads as "512" with index 1, while the length is
// printed exactly as stored.
QStringList deviceUpdateLogLines(const DeviceManagerEntry &row, int index)
{
    const int mode = clampChannelModeIndex(row.channelModeIndex);
    return {
        QStringLiteral("--- DEVICE UPDATE ---"),
        QStringLiteral("Device Index: %1 | Name: %2").arg(index).arg(row.name),
        QStringLiteral("Selected Mode: %1 (Index: %2 )").arg(channelModeName(mode)).arg(mode),
        QStringLiteral("Final CH Length: %1").arg(row.ch_Lenght),
        QStringLiteral("---------------------"),
    };
}

QStringList allDevicesLengthItems()
{
    return {QStringLiteral("Select Length"), QStringLiteral("512"), QStringLiteral("1024"),
            QStringLiteral("2048"), QStringLiteral("4096"), QStringLiteral("Custom Channel")};
}

QString allDevicesLengthQuestion(const QString &itemText, int length)
{
    return QCoreApplication::translate("DeviceTable",
                                       "Are you sure you want to set ALL devices to '%1' (%2 Ch) mode?")
        .arg(itemText)
        .arg(length);
}

AllDevicesLengthChoice chooseAllDevicesLength(int comboIndex, const QString &itemText,
                                              const CustomLengthPrompt &askCustomLength,
                                              QWidget *parent)
{
    using Result = AllDevicesLengthChoice::Result;
    AllDevicesLengthChoice choice;
    // Includes -1, which a Qt combo box reports when nothing is selected.
    if (comboIndex <= 0)
        return choice;

    // The entry's index decides; its text (translated for "Custom Channel") is only shown.
    if (comboIndex == kAllDevicesLengthCustomIndex) {
        // An empty prompt counts as cancelled; calling an empty std::function would throw.
        const std::optional<int> typed = askCustomLength ? askCustomLength() : std::nullopt;
        if (!typed) {
            choice.result = Result::Cancelled;
            return choice;
        }
        choice.length = boundedLength(*typed);
        choice.modeIndex = 0;
    } else {
        // An index above 5 has no fixed length and ends as mode 1 with 512, so the pair stays
        // consistent.
        const int fixed = channelLengthForModeIndex(comboIndex);
        choice.length = fixed > 0 ? fixed : kDefaultDeviceChannelLength;
        choice.modeIndex = clampChannelModeIndex(comboIndex);
    }

    // Asked only once the length is final, so a typed 9000 appears in the question as 4096.
    DialogSeam::Message question;
    question.parent = parent;
    question.icon = DialogSeam::Icon::Question;
    question.title = QCoreApplication::translate("DeviceTable", "Universal Update");
    question.text = allDevicesLengthQuestion(itemText, choice.length);
    question.buttons = DialogSeam::Yes | DialogSeam::No;
    question.defaultButton = DialogSeam::No;
    // Any answer other than Yes counts as declined.
    const bool yes = dialogs().message(question) == DialogSeam::Yes;
    choice.result = yes ? Result::Accepted : Result::Declined;
    return choice;
}

} // namespace ilo
