#pragma once

// The target address combos and address fields of the two Corvane editors. Entry 0 is the
// broadcast entry, entry 1 the entry for typing an address, entry 2 a disabled separator, and
// from entry 3 on the main window lists the addresses of the discovered and manual devices.

#include <QList>
#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;

namespace ilo {

constexpr int kBroadcastTargetEntry = 0;
constexpr int kTypedTargetEntry = 1;
constexpr int kTargetSeparatorEntry = 2;
constexpr int kFirstDeviceTargetEntry = 3;

QString broadcastIpText(); // "255.255.255.255"

// Makes entry 2 (the separator) unselectable for the user. Does nothing to a null combo or one
// with fewer than three entries.
void disableTargetIpSeparator(QComboBox *combo);

// Removes the device entries (every entry after the third), from the last one down, with the
// combo's signals blocked; the previous blocking state is restored afterwards.
void clearDeviceTargetEntries(QComboBox *combo);

// Four octets from a typed or listed address: exactly four dot-separated decimal numbers
// 0..255; blanks anywhere are ignored. Nothing for anything else (too few or too many parts,
// empty parts, letters, numbers above 255).
std::optional<QList<int>> parseTargetIp(const QString &text);

// Style sheets of an address field: one while the user may type, one while the address comes
// from the combo (the field is then read-only).
QString editableAddressStyle();
QString fixedAddressStyle();

// Read-only with the fixed style, or editable with the editable style.
void setAddressFieldFixed(QLineEdit *field, bool fixed);

// Replaces the device entries of combo with addresses (empty item data), keeping the fixed
// entries and, while it is still listed, the selected address; a selected address that is gone
// falls back to the typing entry. Emits no signal of the combo. A null combo is ignored.
void reconcileTargetIpCbox(QComboBox *combo, const QList<QString> &addresses);

} // namespace ilo
