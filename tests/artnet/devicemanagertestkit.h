/*
 * Supplies the device manager tests with input and reads the result back from the window's tables.
 * Replies are assembled as raw bytes and manual rows as plain structs, which setRows() puts into
 * Core under its mutex. The cell helpers answer a missing cell or row with null, an empty string
 * or -1, so a test fails on a comparison. Fixture ties these together: its window works on its own
 * Core, and the dialog seam is in place before the window is built.
 */
#pragma once

// Shared helpers of the device manager window tests: ArtPollReply nodes, list cells and a
// window with a scripted dialog seam.

#include "artnet/devicemanagerwindow.h"
#include "core/core.h"
#include "namedchild.h"
#include "platform/scripteddialogseam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMutexLocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace devkit {

struct NodePort {
    quint8 type = 0x80; // bit 7 output, bit 6 input
    quint8 swIn = 0;
    quint8 swOut = 0;
};

inline ilo::ArtPollReplyPackage node(const QString &ip, const QString &name, quint8 subSwitch,
                                     const QList<NodePort> &ports)
{
    ilo::ArtPollReplyPackage package;
    auto &b = package.reply.bytes;
    const char id[] = "Art-Net";
    std::copy(id, id + 8, b.begin());
    b[8] = 0x00;
    b[9] = 0x21;
    const QStringList octets = ip.split(QLatin1Char('.'));
    // A missing octet reads as an empty string and becomes 0, so "10.0.5" gives 10.0.5.0.
    for (int i = 0; i < 4; ++i)
        b[10 + i] = quint8(octets.value(i).toInt());
    b[14] = 0x36; // 6454 little-endian
    b[15] = 0x19;
    b[19] = subSwitch;
    // The short name field has 18 bytes; cutting at 17 leaves its last byte for the terminator.
    const QByteArray latin = name.toLatin1().left(17);
    std::copy(latin.begin(), latin.end(), b.begin() + 26);
    b[173] = quint8(ports.size());
    // Each per-port array of the reply has four bytes, so a fifth port would run into the next
    // array.
    for (int j = 0; j < ports.size() && j < 4; ++j) {
        b[174 + j] = ports[j].type;
        b[186 + j] = ports[j].swIn;
        b[190 + j] = ports[j].swOut;
        b[178 + j] = 0x80; // data is received (GoodInput) and output (GoodOutputA)
        b[182 + j] = 0x80;
    }
    package.lastSeen = QDateTime::currentDateTime();
    return package;
}

inline ilo::DeviceManagerEntry manualRow(const QString &name, const QString &ip, int universe)
{
    ilo::DeviceManagerEntry row;
    row.isAddedDev = true;
    row.port = 6454;
    row.ch_Lenght = 512;
    row.name = name;
    row.ip = ip;
    row.universeNumber = universe;
    return row;
}

inline void setRows(Core &core, const QList<ilo::DeviceManagerEntry> &rows)
{
    // Held until the function returns, so no holder of the mutex sees a half-replaced table.
    const QMutexLocker locker(&core.deviceTableMutex);
    core.devices = rows;
}

template <typename T>
T *child(QObject *parent, const char *name)
{
    return testutil::namedChild<T>(*parent, name);
}

inline QTableWidget *deviceList(QObject *w) { return child<QTableWidget>(w, "tW_Devices"); }
inline QTableWidget *addedList(QObject *w) { return child<QTableWidget>(w, "tW_AddedDevices"); }

inline QCheckBox *stateBox(QTableWidget *list, int row)
{
    // The check box sits inside a container widget, unlike the combo and the spin box, which are
    // the cell widget themselves.
    QWidget *cell = list->cellWidget(row, 0);
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}
inline QComboBox *modeCombo(QTableWidget *list, int row)
{
    return qobject_cast<QComboBox *>(list->cellWidget(row, 7));
}
inline QSpinBox *lengthBox(QTableWidget *list, int row)
{
    return qobject_cast<QSpinBox *>(list->cellWidget(row, 8));
}
inline QString cell(QTableWidget *list, int row, int column)
{
    const QTableWidgetItem *item = list->item(row, column);
    return item ? item->text() : QString();
}
// The list row showing the given IP, -1 when none.
inline int rowOfIp(QTableWidget *list, const QString &ip, int from = 0)
{
    // Passing the last hit plus one as from finds the next row with the same IP.
    for (int row = from; row < list->rowCount(); ++row) {
        if (cell(list, row, 2) == ip)
            return row;
    }
    return -1;
}
// The selected row of a list, -1 when nothing is selected.
inline int selectedRow(QTableWidget *list)
{
    const QList<QTableWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}
inline QStringList column(QTableWidget *list, int c)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << cell(list, row, c);
    return texts;
}

// A window on a fresh Core with a scripted dialog seam; shown, so clicks and focus work.
struct Fixture {
    Core core;
    ilo::ScriptedDialogSeam *dialogs = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> seamScope;
    std::unique_ptr<DeviceManagerWindow> window;

    Fixture()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        // Kept before the move, which leaves seam null; the scope owns the object from then on.
        dialogs = seam.get();
        seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        window = std::make_unique<DeviceManagerWindow>(&core);
        window->show();
    }
    ~Fixture()
    {
        // The window goes with testMode off, whatever a test left it at, and while the seam and
        // Core still exist.
        core.testMode = false;
        window.reset();
    }
    template <typename T>
    T *w(const char *name) { return child<T>(window.get(), name); }
};

} // namespace devkit
