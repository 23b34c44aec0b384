#pragma once

// Tool window for Art-Net output: the on/off switch, the network adapter, the frame rate and the
// channel mode. Every control writes Core at once or signals the code that applies it; closing
// only hides the window. A frame rate typed into the FPS box applies when the typing ends (Enter,
// the focus leaving the box) and a step of its arrows at once: typing "33" over "40" never runs
// the output at 3 frames a second on the way, which would leave a gap of a third of a second on
// the wire (and end a running recording for a rate nobody asked for).

#include <QMainWindow>

#include <memory>

class Core;
class QCheckBox;
class QComboBox;
class QSpinBox;
class Ui_ArtNetAdaptorWindow;

class ArtNetAdaptorWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ArtNetAdaptorWindow(Core *core, QWidget *parent = nullptr);
    ~ArtNetAdaptorWindow() override;

    QCheckBox *getArtNetEnableCbox() const;
    QComboBox *getNetworkAdapterCbox() const;
    QSpinBox *getFPSpinbox() const;
    QComboBox *getChannelModeCbox() const;

    // "HALVORA - " and the host name, as the node name field shows it.
    static QString nodeNameText(const QString &hostName);

signals:
    void adapterSelectionChanged(int index);
    void artNetEnableChanged(bool on);
    void refreshClicked();

public slots:
    // Mirrors the device manager's "Enable Art-Net" box without signalling it back.
    void onDeviceManagerArtnetCBoxStateChanged(bool on);

private slots:
    void on_btn_refresh_clicked();
    void on_btn_SaveAndClose_clicked();
    void on_sBox_FPS_valueChanged(int value);
    void on_cBox_ArtnetEnable_toggled(bool on);
    void on_cbox_NetworkAdapterArtNetWindow_currentIndexChanged(int index);
    void on_cbox_ChannelMode_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui_ArtNetAdaptorWindow> ui;
    Core *core; // not owned
};
