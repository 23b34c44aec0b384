#pragma once

// The small window in which the operator describes a device that discovery does not find:
// name, IP address, port, universe, bind index and direction. "Add" hands the values on through
// addDevice and closes the window; it keeps the values last entered between showings.

#include <QMainWindow>

#include <memory>

namespace Ui {
class AddDeviceWindow;
}

class AddDeviceWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit AddDeviceWindow(QWidget *parent = nullptr);
    ~AddDeviceWindow() override;

signals:
    void addDevice(QString name, QString ip, int port, int universe, int bindIndex, bool isInput);

private slots:
    void on_btn_Add_clicked();
    void on_btn_Cancel_clicked();

private:
    std::unique_ptr<Ui::AddDeviceWindow> ui;
};
