/*
 * Passes the window's control changes on, either by storing them in Core or by emitting a signal.
 * The enable switch does both, and it can also be set from outside without an echo.
 */
#include "artnetadaptorwindow.h"

#include "core/core.h"
#include "ui_artnetadaptorwindow.h"
#include "forms/keyboardrules.h"

#include <QHostInfo>
#include <QSignalBlocker>

ArtNetAdaptorWindow::ArtNetAdaptorWindow(Core *core, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui_ArtNetAdaptorWindow>())
    , core(core)
{
    // Also connects the on_... slots by widget name, so renaming a widget or its slot alone breaks
    // the link. Core is already set by then.
    ui->setupUi(this);
    // Return presses the window's one action.
    ilo::forms::markDefaultButton(ui->btn_SaveAndClose);
    ui->txt_NodeName->setText(nodeNameText(QHostInfo::localHostName()));
}

ArtNetAdaptorWindow::~ArtNetAdaptorWindow() = default;

QString ArtNetAdaptorWindow::nodeNameText(const QString &hostName)
{
    return QStringLiteral("HALVORA - ") + hostName;
}

QCheckBox *ArtNetAdaptorWindow::getArtNetEnableCbox() const
{
    return ui->cBox_ArtnetEnable;
}

QComboBox *ArtNetAdaptorWindow::getNetworkAdapterCbox() const
{
    return ui->cbox_NetworkAdapterArtNetWindow;
}

QSpinBox *ArtNetAdaptorWindow::getFPSpinbox() const
{
    return ui->sBox_FPS;
}

QComboBox *ArtNetAdaptorWindow::getChannelModeCbox() const
{
    return ui->cbox_ChannelMode;
}

void ArtNetAdaptorWindow::onDeviceManagerArtnetCBoxStateChanged(bool on)
{
    // Without the blocker, setChecked would run the toggled slot and signal the change back. That
    // slot is therefore skipped, which is why Core is written here directly.
    const QSignalBlocker blocker(ui->cBox_ArtnetEnable);
    core->artnetEnabled.store(on);
    ui->cBox_ArtnetEnable->setChecked(on);
}

void ArtNetAdaptorWindow::on_btn_refresh_clicked()
{
    emit refreshClicked();
}

void ArtNetAdaptorWindow::on_btn_SaveAndClose_clicked()
{
    hide();
}

void ArtNetAdaptorWindow::on_sBox_FPS_valueChanged(int value)
{
    // Keeps the stored rate at 1 or more: 0 becomes 1.
    core->targetFPS.store(qMax(1, value));
}

void ArtNetAdaptorWindow::on_cBox_ArtnetEnable_toggled(bool on)
{
    // Stored before the signal, so a directly connected receiver reads the new state.
    core->artnetEnabled.store(on);
    emit artNetEnableChanged(on);
}

void ArtNetAdaptorWindow::on_cbox_NetworkAdapterArtNetWindow_currentIndexChanged(int index)
{
    emit adapterSelectionChanged(index);
}

void ArtNetAdaptorWindow::on_cbox_ChannelMode_currentIndexChanged(int index)
{
    // A combo box without a selection reports -1; the last mode then stays.
    if (index >= 0)
        core->artnetChannelMode.store(index);
}

#include "moc_artnetadaptorwindow.cpp"
