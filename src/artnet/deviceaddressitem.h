#pragma once

// The "IP Address" cell of the device lists. It sorts rows by address as a number, then by the
// rest of the row, so 10.0.0.9 comes before 10.0.0.10.

#include <QTableWidgetItem>

#include "core/model/devices.h"

class Core;

// The IP order of the lists: the address as a number, then the rest of the row.
bool deviceAddressLess(const ilo::DeviceManagerEntry &a, const ilo::DeviceManagerEntry &b);

class DeviceAddressItem : public QTableWidgetItem
{
public:
    // The item shows the ip of table row coreIndex; core is read, never owned.
    DeviceAddressItem(const Core *core, int coreIndex);
    ~DeviceAddressItem() override;

    int coreIndex() const { return m_coreIndex; }
    // The table row shown, after the table changed under the list.
    void setCoreIndex(int coreIndex) { m_coreIndex = coreIndex; }

    bool operator<(const QTableWidgetItem &other) const override;

private:
    const Core *m_core = nullptr;
    int m_coreIndex = -1;
};
