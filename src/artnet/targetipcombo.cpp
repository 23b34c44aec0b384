/*
 * Maintains the target address combos and address fields: it rebuilds the device entries, parses
 * address text and switches a field between typed and fixed. The combo's first three entries are
 * fixed, so the functions that remove entries touch only those from kFirstDeviceTargetEntry on.
 * They block the combo's signals meanwhile, so a rebuild does not look like a choice by the user.
 */
#include "artnet/targetipcombo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ilo {

namespace {

QString addressStyle(const char *textColor)
{
    return QStringLiteral("QLineEdit { background-color: rgb(0, 26, 30); color: %1; "
                          "font-weight: bold; border: 1px solid rgb(100, 100, 100); "
                          "border-radius: 3px; padding: 3px; }")
        .arg(QLatin1String(textColor));
}

} // namespace

QString broadcastIpText()
{
    return QStringLiteral("255.255.255.255");
}

void disableTargetIpSeparator(QComboBox *combo)
{
    if (!combo || combo->count() <= kTargetSeparatorEntry)
        return;
    // Item flags live under this role in the combo's standard item model; no flags means the
    // entry can be neither selected nor enabled.
    combo->setItemData(kTargetSeparatorEntry, 0, Qt::UserRole - 1);
}

void clearDeviceTargetEntries(QComboBox *combo)
{
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    // Going from the last entry down keeps the indices still to be removed valid.
    for (int i = combo->count() - 1; i >= kFirstDeviceTargetEntry; --i)
        combo->removeItem(i);
}

std::optional<QList<int>> parseTargetIp(const QString &text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const QStringList parts = compact.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    QList<int> octets;
    octets.reserve(4);
    for (const QString &part : parts) {
        // At most three digits also keeps toInt from overflowing. Leading zeros are accepted and
        // read as decimal, so "010" is 10.
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        for (const QChar c : part) {
            // Compared with the ASCII digits because QChar::isDigit would also accept the digits
            // of other scripts.
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        const int value = part.toInt();
        if (value > 255)
            return std::nullopt;
        octets.append(value);
    }
    return octets;
}

QString editableAddressStyle()
{
    return addressStyle("rgb(250, 140, 42)");
}

QString fixedAddressStyle()
{
    return addressStyle("rgb(130, 70, 21)");
}

void setAddressFieldFixed(QLineEdit *field, bool fixed)
{
    field->setStyleSheet(fixed ? fixedAddressStyle() : editableAddressStyle());
    field->setReadOnly(fixed);
}

void reconcileTargetIpCbox(QComboBox *combo, const QList<QString> &addresses)
{
    if (!combo)
        return;
    const bool wasBlocked = combo->blockSignals(true);
    // Text and index are read before any entry goes, because removing the current entry changes
    // both.
    const QString oldText = combo->currentText();
    const int oldIndex = combo->currentIndex();

    for (int i = combo->count() - 1; i >= kFirstDeviceTargetEntry; --i)
        combo->removeItem(i);
    for (const QString &address : addresses)
        combo->addItem(address);

    int index = oldIndex;
    // A device entry is found again by its text, since its position may have moved: an address
    // selected at 4 may now be at 3. The fixed entries keep their index.
    if (oldIndex >= kFirstDeviceTargetEntry) {
        index = combo->findText(oldText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            index = kTypedTargetEntry;
    }
    // Covers a combo with fewer entries than expected. An index of -1, nothing selected, is left
    // alone.
    if (index >= combo->count())
        index = combo->count() - 1;
    if (index >= 0)
        combo->setCurrentIndex(index);

    // Restores the state found at the start, so a block set by the caller stays in force.
    combo->blockSignals(wasBlocked);
}

} // namespace ilo
