#pragma once

// The target IP combos of the output universe editors: three fixed entries (broadcast, typed
// address, separator) followed by one entry per known target address.

#include <QList>
#include <QString>

class QComboBox;

namespace ilo {

// Entries below this index belong to the editor and are never touched.
constexpr int kTargetIpFixedEntries = 3;
// The entry for typing an address, chosen when the selected address is no longer listed.
constexpr int kTargetIpTypedEntry = 1;

} // namespace ilo

// Replaces the address entries of box with addresses (empty item data), keeping the fixed
// entries and, while it is still listed, the selected address. Emits no signal of the box. A null
// box is ignored.
void reconcileTargetIpCbox(QComboBox *box, const QList<QString> &addresses);
