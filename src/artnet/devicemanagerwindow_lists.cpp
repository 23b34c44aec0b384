// The two device lists of the device manager: keeping them in line with the device table, the
// cell widgets of each row, the selection that survives updates, search, filter and sorting, and
// the detail editors of the selected row.
//
// A list's rows are places: an update writes the table's rows, in the order the list sorts them,
// into the places they go to, changing only the cells that differ, and adds or removes places at
// the end. Nothing moves, so a table of thousands of rows that a flood of replies keeps changing
// costs its texts and no new widgets. Cell widgets (state box, mode combo, length box) are the
// dear part of a row: only the places in view are given them, a few at a time as they come into
// view, and places a page or more out of view give them back. A cell widget finds the table row
// it stands for when it is used.

#include "devicemanagerwindow.h"
#include "ui_devicemanagerwindow.h"

#include "deviceaddressitem.h"
#include "draggedcolumnwidths.h"
#include "devicetableguards.h"
#include "portaddress.h"

#include "core/core.h"
#include "core/model/artnet.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QMutexLocker>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

enum Column : int {
    ColumnState = 0,
    ColumnName,
    ColumnAddress,
    ColumnPort,
    ColumnUniverse,
    ColumnDirection,
    ColumnBindIndex,
    ColumnMode,
    ColumnLength,
    ColumnCount
};

// The list's header texts, translated where the lists are set up.
const char *const kHeaders[ColumnCount] = {
    QT_TRANSLATE_NOOP("DeviceManagerWindow", "State"),
    QT_TRANSLATE_NOOP("DeviceManagerWindow", "Device Name"),
    QT_TRANSLATE_NOOP("DeviceManagerWindow", "IP Address"),
    QT_TRANSLATE_NOOP("DeviceManagerWindow", "Port"),
    QT_TRANSLATE_NOOP("DeviceManagerWindow", "Universe"),
    QT_TRANSLATE_NOOP("DeviceManagerWindow", "I/O"),
    QT_TRANSLATE_NOOP("DeviceManagerWindow", "Bind Index"),
    QT_TRANSLATE_NOOP("DeviceManagerWindow", "Channel Mode"),
    QT_TRANSLATE_NOOP("DeviceManagerWindow", "Ch Length")};

const char *const kLengthSpinStyle =
    "QSpinBox { background: rgb(0,26,30); color: white; border: 1px solid #646464; padding: 2px; }"
    " QSpinBox:disabled { background: rgb(20,20,20); color: rgb(150,150,150);"
    " border: 1px solid #333; }";

QString directionText(bool isInput)
{
    return isInput ? DeviceManagerWindow::tr("Input") : DeviceManagerWindow::tr("Output");
}

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QCheckBox *stateCheckBox(QTableWidget *list, int row)
{
    QWidget *cell = row >= 0 ? list->cellWidget(row, ColumnState) : nullptr;
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}

// A list that was never laid out still gives its first rows their widgets.
constexpr int kWidgetRowsAtLeast = 40;
// Rows a column's width is fitted to: those in view first.
constexpr int kFittedRows = 100;
// Rows given their cell widgets in one go.
constexpr int kWidgetRowsPerPass = 4;

// What the "IP Address" cell says: the address the row goes by, and an address its node's reply
// names besides.
QString addressText(const ilo::DeviceManagerEntry &entry)
{
    if (entry.reportedIp.isEmpty())
        return entry.ip;
    return DeviceManagerWindow::tr("%1 (reports %2)").arg(entry.ip, entry.reportedIp);
}

// The text of a row's cell in `column`; empty for the columns of cell widgets.
QString cellText(const ilo::DeviceManagerEntry &entry, int column)
{
    switch (column) {
    case ColumnName:
        return entry.name;
    case ColumnAddress:
        return addressText(entry);
    case ColumnPort:
        return QString::number(entry.port);
    case ColumnUniverse:
        // A port no data passes through does not seem to drive its universe like the others.
        return entry.passesData
                   ? ilo::hexListText(entry.universeNumber)
                   : DeviceManagerWindow::tr("%1 (no data)").arg(ilo::hexListText(entry.universeNumber));
    case ColumnDirection:
        return directionText(entry.isInput);
    case ColumnBindIndex:
        // What the node's reply says, not the position of the port in it.
        return ilo::hexListText(entry.isAddedDev ? entry.bindIndex : entry.replyBindIndex);
    default:
        return QString();
    }
}

// The table rows a list shows, in the order its sorting (column and direction) leaves them, the
// way the list's own sort compares them: turning sorting back on then moves no row.
QList<int> rowsInListOrder(const QTableWidget *list, const QList<ilo::DeviceManagerEntry> &rows,
                           bool manualRowsOnly, bool sorting)
{
    QList<int> order;
    for (int index = 0; index < rows.size(); ++index) {
        if (!manualRowsOnly || rows.at(index).isAddedDev)
            order.append(index);
    }
    const int column = list->horizontalHeader()->sortIndicatorSection();
    // The cell widgets' columns have no items to sort by: the list keeps their order.
    if (!sorting || column == ColumnState || column == ColumnMode || column == ColumnLength
        || column < 0 || column >= ColumnCount)
        return order;
    const auto less = [&rows, column](int a, int b) {
        if (column == ColumnAddress)
            return deviceAddressLess(rows.at(a), rows.at(b));
        return cellText(rows.at(a), column) < cellText(rows.at(b), column);
    };
    if (list->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder)
        std::stable_sort(order.begin(), order.end(), less);
    else
        std::stable_sort(order.begin(), order.end(), [&less](int a, int b) { return less(b, a); });
    return order;
}

// The table index of the row whose cell in `column` holds `widget`, -1 for none.
int coreIndexOfCellWidget(const QTableWidget *list, int column, const QWidget *widget)
{
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->cellWidget(row, column) == widget) {
            const QTableWidgetItem *name = list->item(row, ColumnName);
            return name ? name->data(Qt::UserRole).toInt() : -1;
        }
    }
    return -1;
}

void setCellText(QTableWidget *list, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = list->item(row, column); item && item->text() != text)
        item->setText(text);
}

int rowForCoreIndex(const QTableWidget *list, int coreIndex)
{
    for (int row = 0; row < list->rowCount(); ++row) {
        const QTableWidgetItem *item = list->item(row, ColumnName);
        if (item && item->data(Qt::UserRole).toInt() == coreIndex)
            return row;
    }
    return -1;
}

} // namespace

// ---- setting up and rebuilding ----

void DeviceManagerWindow::initializeDeviceTable()
{
    setUpList(ui->tW_Devices);
}

void DeviceManagerWindow::initializeAddedDeviceTable()
{
    setUpList(ui->tW_AddedDevices);
}

void DeviceManagerWindow::setUpList(QTableWidget *list)
{
    list->setColumnCount(ColumnCount);
    QStringList headers;
    for (const char *header : kHeaders)
        headers << tr(header);
    list->setHorizontalHeaderLabels(headers);

    QFont font(QStringLiteral("Arial Rounded MT"), 10);
    font.setBold(true);
    list->setFont(font);
    list->horizontalHeader()->setFont(font);

    // Widths set by fitListColumns: a column squeezed by the others would cut its texts.
    QHeaderView *header = list->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    // A width the operator drags stays through every later fitting.
    new DraggedColumnWidths(header);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAutoScroll(false);
    new DeviceTableMouseGuard(list);
    list->verticalHeader()->setVisible(false);
    // Columns are fitted to the rows in view and a few more, not to every row of a long list.
    header->setResizeContentsPrecision(kFittedRows);
    list->setShowGrid(true);
    // Rows that come into view get their widgets.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, list] { placeCellWidgets(list); });
    list->viewport()->installEventFilter(this);
}

bool DeviceManagerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        for (QTableWidget *list : {ui->tW_Devices, ui->tW_AddedDevices}) {
            if (watched == list->viewport())
                placeCellWidgets(list);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void DeviceManagerWindow::updateDevicesTableWidget()
{
    rebuildList(ui->tW_Devices, false);
}

void DeviceManagerWindow::updateAddedDevicesTableWidget()
{
    rebuildList(ui->tW_AddedDevices, true);
}

void DeviceManagerWindow::rebuildList(QTableWidget *list, bool manualRowsOnly)
{
    const bool wasRebuilding = rebuildingTables;
    rebuildingTables = true;
    const int scrollPosition = list->verticalScrollBar()->value();
    const bool sorting = list->isSortingEnabled();
    list->setSortingEnabled(false);

    // Only the GUI thread changes the table, so reading it here needs no lock; the widgets are
    // changed without holding Core::deviceTableMutex.
    const QList<ilo::DeviceManagerEntry> &rows = core->devices;
    const QList<int> order = rowsInListOrder(list, rows, manualRowsOnly, sorting);
    const int count = int(order.size());
    const int before = list->rowCount();
    if (count < before)
        list->setRowCount(count);
    {
        // The view hears of the changed texts once, not item by item: no row moves.
        const QSignalBlocker quiet(list->model());
        for (int row = 0; row < std::min(before, count); ++row)
            showEntryInRow(list, row, order.at(row), rows.at(order.at(row)));
    }
    list->viewport()->update();
    if (count > before) {
        list->setRowCount(count);
        for (int row = before; row < count; ++row)
            fillListRow(list, row, order.at(row), rows.at(order.at(row)), manualRowsOnly);
    }
    // As a list made anew: a search hides rows again only where its caller applies it.
    for (int row = 0; row < count; ++row)
        list->setRowHidden(row, false);

    list->setSortingEnabled(sorting);
    restoreSelectionAfterRebuild(manualRowsOnly);
    list->verticalScrollBar()->setValue(scrollPosition);
    placeCellWidgets(list);
    fitListColumns(list);
    rebuildingTables = wasRebuilding;
}

void DeviceManagerWindow::showEntryInRow(QTableWidget *list, int row, int coreIndex,
                                         const ilo::DeviceManagerEntry &entry)
{
    if (QTableWidgetItem *name = list->item(row, ColumnName)) {
        if (name->data(Qt::UserRole).toInt() != coreIndex)
            name->setData(Qt::UserRole, coreIndex);
    }
    if (auto *address = dynamic_cast<DeviceAddressItem *>(list->item(row, ColumnAddress)))
        address->setCoreIndex(coreIndex);
    for (int column : {int(ColumnName), int(ColumnAddress), int(ColumnPort), int(ColumnUniverse),
                       int(ColumnDirection), int(ColumnBindIndex)})
        setCellText(list, row, column, cellText(entry, column));
    showEntryInWidgets(list, row, entry);
}

void DeviceManagerWindow::showEntryInWidgets(QTableWidget *list, int row,
                                             const ilo::DeviceManagerEntry &entry)
{
    if (QCheckBox *check = stateCheckBox(list, row); check && check->isChecked() != entry.isEnabled) {
        const QSignalBlocker blocker(check);
        check->setChecked(entry.isEnabled);
    }
    const int mode = ilo::clampChannelModeIndex(entry.channelModeIndex);
    if (auto *combo = qobject_cast<QComboBox *>(list->cellWidget(row, ColumnMode));
        combo && combo->currentIndex() != mode) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(mode);
    }
    if (auto *box = qobject_cast<QSpinBox *>(list->cellWidget(row, ColumnLength))) {
        if (box->value() != ilo::effectiveChannelLength(entry)) {
            const QSignalBlocker blocker(box);
            box->setValue(ilo::effectiveChannelLength(entry));
        }
        box->setEnabled(mode == 0);
    }
}

void DeviceManagerWindow::placeCellWidgets(QTableWidget *list)
{
    const int count = list->rowCount();
    if (count == 0)
        return;
    // The rows in view, from the list's geometry as laid out (also while it is hidden).
    const int height = list->viewport()->height();
    const int rowHeight = std::max(1, list->verticalHeader()->defaultSectionSize());
    const int viewRows = height > 0 ? height / rowHeight + 1 : kWidgetRowsAtLeast;
    const int first = std::max(0, list->rowAt(0));
    const int lastInView = height > 0 ? list->rowAt(height - 1) : -1;
    const int last = lastInView >= 0 ? lastInView : std::min(count - 1, first + viewRows);
    // Rows scrolled out of view keep theirs for a while: scrolling back makes none.
    const int keep = std::max(8, viewRows);
    const bool addedList = list == ui->tW_AddedDevices;
    int made = 0;
    bool more = false;
    for (int row = 0; row < count; ++row) {
        const bool wanted = row >= first && row <= last && !list->isRowHidden(row);
        const bool has = list->cellWidget(row, ColumnState) != nullptr;
        if (wanted && !has) {
            // A few rows at a time: the rest come at the next pass of the event loop, so rows
            // that a flood keeps moving into view never hold the window up for long.
            if (made == kWidgetRowsPerPass) {
                more = true;
                continue;
            }
            const int index = coreIndexForListRow(list, row);
            if (index >= 0) {
                makeRowWidgets(list, row, core->devices.at(index), addedList);
                ++made;
            }
        } else if (!wanted && has && (row < first - keep || row > last + keep)) {
            // Far out of view: the view deletes them once control is back in the event loop.
            for (int column : {int(ColumnState), int(ColumnMode), int(ColumnLength)})
                list->removeCellWidget(row, column);
        }
    }
    // The columns fit the widgets just made too.
    if (made > 0)
        fitListColumns(list);
    bool &pending = addedList ? addedWidgetsPending : deviceWidgetsPending;
    if (more && !pending) {
        pending = true;
        QTimer::singleShot(0, this, [this, list, &pending] {
            pending = false;
            placeCellWidgets(list);
        });
    }
}

int DeviceManagerWindow::neededColumnWidth(const QTableWidget *list, int column) const
{
    const int header = list->horizontalHeader()->sectionSizeHint(column);
    const int cells = list->rowCount() > 0
                          ? static_cast<const QAbstractItemView *>(list)->sizeHintForColumn(column)
                          : 0;
    int width = std::max(header, cells);
    if (column == ColumnName) {
        // A node's short name has up to 17 characters: room for one more before any is cut.
        const QFontMetrics metrics(list->font());
        width = std::max(width, metrics.averageCharWidth() * ilo::artnet_reply_s::kShortNameSize
                                    + 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1));
    }
    return width;
}

void DeviceManagerWindow::fitListColumns(QTableWidget *list)
{
    auto *dragged = list->horizontalHeader()->findChild<DraggedColumnWidths *>();
    const auto draggedWidth = [dragged](int column) {
        return dragged && dragged->isSet(column) ? dragged->width(column) : -1;
    };
    QList<int> widths;
    int total = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        const int chosen = draggedWidth(column);
        widths << (chosen >= 0 ? chosen : neededColumnWidth(list, column));
        total += widths.last();
    }
    // The name column takes the room the others leave (unless the operator sized it); with too
    // little room every column keeps what it needs and the list scrolls sideways.
    int room = list->maximumViewportSize().width();
    if (list->verticalScrollBar()->isVisibleTo(list))
        room -= list->verticalScrollBar()->sizeHint().width();
    if (draggedWidth(ColumnName) < 0)
        widths[ColumnName] += std::max(0, room - total);
    for (int column = 0; column < ColumnCount; ++column) {
        if (dragged)
            dragged->resizeByProgram(column, widths.at(column));
        else
            list->horizontalHeader()->resizeSection(column, widths.at(column));
    }
}

int DeviceManagerWindow::typicalListWidth()
{
    // One row as a discovered port with the widest values shows it, measured and taken away.
    QTableWidget *list = ui->tW_Devices;
    const bool wasRebuilding = rebuildingTables;
    rebuildingTables = true;
    const bool sorting = list->isSortingEnabled();
    list->setSortingEnabled(false);
    ilo::DeviceManagerEntry sample;
    sample.port = 65535;
    sample.universeNumber = 255;
    sample.bindIndex = 255;
    sample.channelModeIndex = 0;
    sample.ch_Lenght = ilo::kMaxDeviceChannelLength;
    const int row = list->rowCount();
    list->insertRow(row);
    fillListRow(list, row, -1, sample, false);
    makeRowWidgets(list, row, sample, false);
    list->setItem(row, ColumnAddress, readOnlyItem(QStringLiteral("255.255.255.255")));
    // Measured as shown: fonts, paddings and borders from the style sheets.
    ensurePolished();
    for (int column = 0; column < ColumnCount; ++column) {
        if (QWidget *widget = list->cellWidget(row, column))
            widget->ensurePolished();
    }
    const QString in = directionText(true);
    const QString out = directionText(false);
    list->setItem(row, ColumnDirection,
                  readOnlyItem(list->fontMetrics().horizontalAdvance(in)
                                       > list->fontMetrics().horizontalAdvance(out)
                                   ? in
                                   : out));
    int width = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    // Each header keeps room for the sort mark once the list is sorted.
    QHeaderView *header = list->horizontalHeader();
    const bool marked = header->isSortIndicatorShown();
    header->setSortIndicatorShown(true);
    for (int column = 0; column < ColumnCount; ++column)
        width += neededColumnWidth(list, column);
    header->setSortIndicatorShown(marked);
    list->removeRow(row);
    list->setSortingEnabled(sorting);
    rebuildingTables = wasRebuilding;
    return width;
}

void DeviceManagerWindow::fillListRow(QTableWidget *list, int row, int coreIndex,
                                      const ilo::DeviceManagerEntry &entry, bool addedList)
{
    Q_UNUSED(addedList)
    QTableWidgetItem *nameItem = readOnlyItem(entry.name);
    nameItem->setData(Qt::UserRole, coreIndex);
    list->setItem(row, ColumnName, nameItem);
    auto *addressItem = new DeviceAddressItem(core, coreIndex);
    addressItem->setFlags(addressItem->flags() & ~Qt::ItemIsEditable);
    addressItem->setText(addressText(entry));
    list->setItem(row, ColumnAddress, addressItem);
    for (int column : {int(ColumnPort), int(ColumnUniverse), int(ColumnDirection), int(ColumnBindIndex)})
        list->setItem(row, column, readOnlyItem(cellText(entry, column)));
}

void DeviceManagerWindow::makeRowWidgets(QTableWidget *list, int row,
                                         const ilo::DeviceManagerEntry &entry, bool addedList)
{

    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *check = new QCheckBox(cell);
    check->setStyleSheet(checkBoxStyle);
    check->setChecked(entry.isEnabled);
    layout->addWidget(check, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    list->setCellWidget(row, ColumnState, cell);

    const int mode = ilo::clampChannelModeIndex(entry.channelModeIndex);
    auto *modeCombo = new QComboBox;
    modeCombo->setStyleSheet(comboStyle);
    for (const char *item : ilo::kChannelModeItems)
        modeCombo->addItem(QCoreApplication::translate("DeviceTable", item));
    modeCombo->setCurrentIndex(mode);
    list->setCellWidget(row, ColumnMode, modeCombo);

    auto *lengthBox = new QSpinBox;
    lengthBox->setRange(1, ilo::kMaxDeviceChannelLength);
    lengthBox->setSuffix(tr(" Ch"));
    lengthBox->setValue(ilo::effectiveChannelLength(entry));
    lengthBox->setEnabled(mode == 0);
    lengthBox->setStyleSheet(QString::fromLatin1(kLengthSpinStyle));
    list->setCellWidget(row, ColumnLength, lengthBox);

    // The table row a widget stands for is looked up when it is used: an update writes other
    // rows into its place.
    connect(check, &QCheckBox::clicked, this, [this, list, cell, addedList](bool checked) {
        const int index = coreIndexOfCellWidget(list, ColumnState, cell);
        if (addedList)
            onAddedDevicesStateClicked(index, checked);
        else
            onDevicesStateClicked(index, checked);
    });
    connect(modeCombo, &QComboBox::currentIndexChanged, this, [this, list, modeCombo](int modeIndex) {
        applyChannelModeToDevice(coreIndexOfCellWidget(list, ColumnMode, modeCombo), modeIndex);
    });
    connect(lengthBox, &QSpinBox::valueChanged, this, [this, list, lengthBox](int length) {
        applyChannelLengthToDevice(coreIndexOfCellWidget(list, ColumnLength, lengthBox), length);
    });
    installCellWheelGuard(modeCombo);
    installCellWheelGuard(lengthBox);
}

void DeviceManagerWindow::installCellWheelGuard(QWidget *widget)
{
    if (!widget)
        return;
    if (!cellWheelGuard)
        cellWheelGuard = new CellWheelGuard(this);
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(cellWheelGuard);
}

// ---- state check boxes ----

void DeviceManagerWindow::onDevicesStateClicked(int coreIndex, bool checked)
{
    if (!tableIndexValid(coreIndex))
        return;
    {
        const QMutexLocker locker(&core->deviceTableMutex);
        core->devices[coreIndex].isEnabled = checked;
    }
    setStateCheckInList(ui->tW_AddedDevices, coreIndex, checked);
    updateTestModeStatus();
}

void DeviceManagerWindow::onAddedDevicesStateClicked(int coreIndex, bool checked)
{
    if (!tableIndexValid(coreIndex))
        return;
    {
        const QMutexLocker locker(&core->deviceTableMutex);
        core->devices[coreIndex].isEnabled = checked;
    }
    setStateCheckInList(ui->tW_Devices, coreIndex, checked);
    if (!checked && ui->chBox_SelectAll->isChecked()) {
        const QSignalBlocker blocker(ui->chBox_SelectAll);
        ui->chBox_SelectAll->setChecked(false);
    }
    updateTestModeStatus();
}

void DeviceManagerWindow::setStateCheckInList(QTableWidget *list, int coreIndex, bool checked)
{
    if (QCheckBox *check = stateCheckBox(list, rowForCoreIndex(list, coreIndex))) {
        const QSignalBlocker blocker(check);
        check->setChecked(checked);
    }
}

// ---- row mapping and selection memory ----

int DeviceManagerWindow::devicesRowForCoreIndex(int coreIndex) const
{
    return rowForCoreIndex(ui->tW_Devices, coreIndex);
}

int DeviceManagerWindow::addedDevicesRowForCoreIndex(int coreIndex) const
{
    return rowForCoreIndex(ui->tW_AddedDevices, coreIndex);
}

int DeviceManagerWindow::coreIndexForDevicesRow(int row) const
{
    return coreIndexForListRow(ui->tW_Devices, row);
}

int DeviceManagerWindow::coreIndexForListRow(const QTableWidget *list, int row) const
{
    if (row < 0 || row >= list->rowCount())
        return -1;
    const QTableWidgetItem *item = list->item(row, ColumnName);
    if (!item)
        return -1;
    bool ok = false;
    const int index = item->data(Qt::UserRole).toInt(&ok);
    return ok && tableIndexValid(index) ? index : -1;
}

int DeviceManagerWindow::coreIndexForSelectedKey() const
{
    if (selectedDeviceKey.isEmpty())
        return -1;
    const QList<ilo::DeviceManagerEntry> &rows = core->devices;
    for (int index = 0; index < rows.size(); ++index) {
        if (ilo::deviceSelectionKey(rows.at(index)) == selectedDeviceKey)
            return index;
    }
    return -1;
}

void DeviceManagerWindow::rememberSelectedDeviceKey(int index)
{
    selectedDeviceKey =
        tableIndexValid(index) ? ilo::deviceSelectionKey(core->devices.at(index)) : QString();
}

void DeviceManagerWindow::restoreSelectionAfterRebuild(bool addedList)
{
    QTableWidget *list = addedList ? ui->tW_AddedDevices : ui->tW_Devices;
    const auto dropSelection = [list] {
        list->clearSelection();
        list->setCurrentCell(-1, -1);
    };
    const int index = coreIndexForSelectedKey();
    if (index < 0) {
        selectedDeviceIndex = -1;
        selectedDeviceKey.clear();
        dropSelection();
        return;
    }
    selectedDeviceIndex = index;
    if (addedList == selectionInAddedList) {
        const int row = rowForCoreIndex(list, index);
        if (row >= 0)
            list->selectRow(row);
        return;
    }
    dropSelection();
}

// ---- selecting a row and the detail editors ----

void DeviceManagerWindow::on_tW_Devices_itemSelectionChanged()
{
    selectionChangedIn(ui->tW_Devices, ui->tW_AddedDevices, false);
}

void DeviceManagerWindow::on_tW_AddedDevices_itemSelectionChanged()
{
    selectionChangedIn(ui->tW_AddedDevices, ui->tW_Devices, true);
}

void DeviceManagerWindow::selectionChangedIn(QTableWidget *list, QTableWidget *other,
                                             bool addedList)
{
    if (loadingDetails || rebuildingTables || clearingOtherSelection)
        return;
    const QList<QTableWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    const int index = coreIndexForListRow(list, selected.first()->row());
    if (index < 0)
        return;
    selectionInAddedList = addedList;
    clearingOtherSelection = true;
    other->clearSelection();
    clearingOtherSelection = false;
    loadDeviceDetails(index);
}

void DeviceManagerWindow::loadDeviceDetails(int index)
{
    if (!tableIndexValid(index))
        return;
    const int previous = selectedDeviceIndex;
    loadingDetails = true;
    selectedDeviceIndex = index;
    rememberSelectedDeviceKey(index);
    const ilo::DeviceManagerEntry row = core->devices.at(index);

    ui->txt_DeviceName->setText(row.name);
    ui->txt_IPAddress->setText(row.ip);
    ui->sbox_Port->setValue(row.port);
    // A discovered row shows its node's whole 15-bit Port-Address; manual rows keep 0..255.
    ui->sbox_UniverseNumber->setMaximum(row.isAddedDev ? 255 : 0x7FFF);
    ui->sbox_UniverseNumber->setValue(row.universeNumber);
    ui->sbox_BindIndex->setValue(row.bindIndex);

    const bool manual = row.isAddedDev;
    ui->txt_DeviceName->setReadOnly(!manual);
    ui->txt_IPAddress->setReadOnly(!manual);
    for (QSpinBox *box : {ui->sbox_Port, ui->sbox_UniverseNumber, ui->sbox_BindIndex}) {
        box->setReadOnly(!manual);
        box->setEnabled(manual);
    }

    for (QSpinBox *box : {ui->sbox_ADEnd, ui->sbox_ColorEnd}) {
        const QSignalBlocker blocker(box);
        box->setValue(ilo::effectiveChannelLength(row));
    }
    loadTestParamsFromDevice(row);
    if (index != previous)
        handleCountingDeviceSelection(index, row);
    writeTestParamsToSelectedDevice();
    loadingDetails = false;
}

bool DeviceManagerWindow::editableSelectedRow() const
{
    return !loadingDetails && tableIndexValid(selectedDeviceIndex)
        && core->devices.at(selectedDeviceIndex).isAddedDev;
}

void DeviceManagerWindow::on_txt_DeviceName_textChanged(const QString &text)
{
    if (!editableSelectedRow())
        return;
    {
        const QMutexLocker locker(&core->deviceTableMutex);
        core->devices[selectedDeviceIndex].name = text;
    }
    updateTableItems(selectedDeviceIndex);
}

void DeviceManagerWindow::on_txt_IPAddress_textChanged(const QString &text)
{
    if (!editableSelectedRow())
        return;
    {
        const QMutexLocker locker(&core->deviceTableMutex);
        core->devices[selectedDeviceIndex].ip = text;
    }
    updateTableItems(selectedDeviceIndex);
    emit manualDevicesChanged();
}

void DeviceManagerWindow::on_sbox_Port_valueChanged(int value)
{
    if (!editableSelectedRow())
        return;
    {
        const QMutexLocker locker(&core->deviceTableMutex);
        core->devices[selectedDeviceIndex].port = value;
    }
    updateTableItems(selectedDeviceIndex);
}

void DeviceManagerWindow::on_sbox_UniverseNumber_valueChanged(int value)
{
    if (!editableSelectedRow())
        return;
    {
        const QMutexLocker locker(&core->deviceTableMutex);
        core->devices[selectedDeviceIndex].universeNumber = value;
    }
    updateTableItems(selectedDeviceIndex);
}

void DeviceManagerWindow::on_sbox_BindIndex_valueChanged(int value)
{
    if (!editableSelectedRow())
        return;
    {
        const QMutexLocker locker(&core->deviceTableMutex);
        core->devices[selectedDeviceIndex].bindIndex = value;
    }
    updateTableItems(selectedDeviceIndex);
}

void DeviceManagerWindow::updateTableItems(int index)
{
    if (!tableIndexValid(index))
        return;
    const bool wasRebuilding = rebuildingTables;
    rebuildingTables = true;
    QTableWidget *lists[] = {ui->tW_Devices, ui->tW_AddedDevices};
    bool sorting[2] = {};
    for (int i = 0; i < 2; ++i) {
        sorting[i] = lists[i]->isSortingEnabled();
        lists[i]->setSortingEnabled(false);
    }
    if (index == selectedDeviceIndex)
        rememberSelectedDeviceKey(index);

    const ilo::DeviceManagerEntry entry = core->devices.at(index);
    for (QTableWidget *list : lists) {
        const int row = rowForCoreIndex(list, index);
        if (row >= 0)
            showEntryInRow(list, row, index, entry);
    }

    for (int i = 0; i < 2; ++i) {
        lists[i]->setSortingEnabled(sorting[i]);
        placeCellWidgets(lists[i]);
        fitListColumns(lists[i]);
    }
    restoreSelectionAfterRebuild(false);
    restoreSelectionAfterRebuild(true);
    rebuildingTables = wasRebuilding;
}

// ---- search, filter and sorting ----

void DeviceManagerWindow::on_txt_SearchDevices_textEdited(const QString &text)
{
    for (QTableWidget *list : {ui->tW_Devices, ui->tW_AddedDevices}) {
        for (int row = 0; row < list->rowCount(); ++row) {
            const QTableWidgetItem *name = list->item(row, ColumnName);
            const QTableWidgetItem *address = list->item(row, ColumnAddress);
            const bool match =
                (name && name->text().contains(text, Qt::CaseInsensitive))
                || (address && address->text().contains(text, Qt::CaseInsensitive));
            list->setRowHidden(row, !match);
        }
        placeCellWidgets(list);
    }
}

void DeviceManagerWindow::applyDeviceFilter(const QString &text)
{
    const QString needle = text.trimmed().toLower();
    QTableWidget *list = ui->tW_Devices;
    bool changed = false;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QTableWidgetItem *name = list->item(row, ColumnName);
        const QTableWidgetItem *address = list->item(row, ColumnAddress);
        const bool match = needle.isEmpty()
            || (name && name->text().toLower().contains(needle))
            || (address && address->text().toLower().contains(needle));
        if (list->isRowHidden(row) == match) {
            list->setRowHidden(row, !match);
            changed = true;
        }
    }
    if (changed)
        placeCellWidgets(list);
}

void DeviceManagerWindow::on_cbox_SortOrder_currentIndexChanged(int index)
{
    applySortOrder(index);
}

void DeviceManagerWindow::applySortOrder(int index)
{
    const bool wasRebuilding = rebuildingTables;
    rebuildingTables = true;
    const int column = index == 0 ? ColumnAddress : ColumnUniverse;
    for (QTableWidget *list : {ui->tW_Devices, ui->tW_AddedDevices}) {
        list->setSortingEnabled(true);
        list->sortItems(column, Qt::AscendingOrder);
        list->horizontalHeader()->setSortIndicatorShown(false);
        placeCellWidgets(list);
    }
    rebuildingTables = wasRebuilding;
}
