/*
 * Orders table cells by the whole device row behind them, not by the text they show. An item keeps
 * only a pointer to the core and a row index and looks the row up at each comparison, so the index
 * has to be renewed through setCoreIndex when rows move.
 */
#include "deviceaddressitem.h"

#include "core/core.h"

#include <QHostAddress>

#include <tuple>

namespace {

// The IPv4 address as a number, 0 when the text is not an IPv4 address.
quint32 addressNumber(const QString &ip)
{
    QHostAddress address;
    if (!address.setAddress(ip) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return 0;
    return address.toIPv4Address();
}

auto sortKey(const Core::DeviceManagerEntry &row)
{
    // The ip text follows its number so that texts that are not IPv4, which all count as 0 and
    // sort first, still have an order among themselves.
    return std::make_tuple(addressNumber(row.ip), row.ip, row.universeNumber, row.bindIndex,
                           row.isInput, row.port, row.isAddedDev, row.name);
}

} // namespace

bool deviceAddressLess(const ilo::DeviceManagerEntry &a, const ilo::DeviceManagerEntry &b)
{
    return sortKey(a) < sortKey(b);
}

DeviceAddressItem::DeviceAddressItem(const Core *core, int coreIndex)
    : m_core(core), m_coreIndex(coreIndex)
{
    if (m_core && coreIndex >= 0 && coreIndex < m_core->devices.size())
        setText(m_core->devices.at(coreIndex).ip);
}

DeviceAddressItem::~DeviceAddressItem() = default;

bool DeviceAddressItem::operator<(const QTableWidgetItem &other) const
{
    const auto *otherAddress = dynamic_cast<const DeviceAddressItem *>(&other);
    // Indexes into different cores cannot be compared, so such items fall back to the base class
    // order.
    if (!otherAddress || !m_core || m_core != otherAddress->m_core)
        return QTableWidgetItem::operator<(other);
    // Rows are read on the GUI thread, the only thread that writes the table.
    const auto &rows = m_core->devices;
    const int a = m_coreIndex;
    const int b = otherAddress->m_coreIndex;
    if (a < 0 || a >= rows.size() || b < 0 || b >= rows.size())
        return QTableWidgetItem::operator<(other);
    return deviceAddressLess(rows.at(a), rows.at(b));
}
