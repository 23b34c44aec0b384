/*
 * Checks the entered name and address, then hands the form's values to whoever is connected to
 * addDevice. A failed check shows a message and returns with the window still open, so the entries
 * can be corrected.
 */
#include "adddevicewindow.h"

#include "core/core.h"
#include "forms/roomfortexts.h"
#include "forms/keyboardrules.h"
#include "ui_adddevicewindow.h"

namespace {

// Has to match the position of the input entry in the form's direction box.
constexpr int kInputItem = 0;
constexpr int kIpPartCount = 4;

} // namespace

AddDeviceWindow::AddDeviceWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::AddDeviceWindow>())
{
    ui->setupUi(this);
    // Return presses the window's one action, Escape its Cancel.
    ilo::forms::markDefaultButton(ui->btn_Add);
    ilo::forms::markCancelButton(ui->btn_Cancel);
    // Changes only the display: 16 appears as 0x10, while value() still returns 16.
    ui->sbox_BindIndex->setDisplayIntegerBase(16);
    ui->sbox_BindIndex->setPrefix(QStringLiteral("0x"));
    ui->sbox_BindIndex->setRange(0, 255);
    // The narrow form has room for its fields, not for every language's title.
    ilo::forms::keepTitleWhole(this);
}

// Defined here because unique_ptr needs the complete form class to delete it, and the header only
// declares that class.
AddDeviceWindow::~AddDeviceWindow() = default;

void AddDeviceWindow::on_btn_Add_clicked()
{
    const QString name = ui->txt_DeviceName->text();
    if (name.isEmpty()) {
        Core::ShowMessage(tr("Device Name is empty!"));
        return;
    }
    const QString ip = ui->txt_IPAddress->text();
    if (ip.split(QLatin1Char('.'), Qt::KeepEmptyParts).size() != kIpPartCount) {
        Core::ShowMessage(tr("Invalid IP format!"));
        return;
    }
    const bool isInput = ui->cbox_IO->currentIndex() == kInputItem;
    emit addDevice(name, ip, ui->sbox_Port->value(), ui->sbox_UniverseNumber->value(),
                   ui->sbox_BindIndex->value(), isInput);
    close();
}

void AddDeviceWindow::on_btn_Cancel_clicked()
{
    close();
}

#include "moc_adddevicewindow.cpp"
