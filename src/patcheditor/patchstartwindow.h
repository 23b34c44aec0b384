#pragma once

// The small "New Patch Project" window: the user names the new patch and picks its output
// device. A confirmed Create keeps the new patch's parameters as its choices and emits create();
// Cancel or closing the window emits cancelled(). Nothing is written into Core here: the patch
// that is open stays as it is until the main window has saved it, and only then applies the
// choices (applyTo). The main window creates it once and reuses it; it keeps the last values
// between showings.

#include <QMainWindow>
#include <QString>

#include <array>

class Core;

namespace Ui {
class PatchStartWindow;
}

class PatchStartWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Device code (Core::Devices) of each cbox_Device entry.
    static constexpr std::array<int, 8> kDeviceByIndex{0, 1, 2, 4, 5, 6, 7, 3};
    // The channel limit every new patch starts with.
    static constexpr int kNewPatchChannelLimit = 4096;

    // What a confirmed Create chose for the new patch.
    struct Choices {
        QString projectName;
        QString location;
        int device = -1; // a Core::Devices value; -1 keeps the open patch's device
        int protocol = 0;
        quint16 channelLimit = quint16(kNewPatchChannelLimit);
    };

    PatchStartWindow(Core *core, QWidget *parent = nullptr);
    ~PatchStartWindow() override;

    // The input checks of Create; a failing check shows its message.
    bool isProjectCreatable();
    // The folder for the new patch: the project folder when one is open, else the documents
    // folder.
    QString targetPatchLocation() const;
    // The folder the last confirmed Create chose (empty before the first one).
    QString location() const { return m_location; }
    // Core::Devices value of a device combo entry; -1 outside the list.
    static int deviceForIndex(int index);
    // The choices of the last confirmed Create.
    const Choices &choices() const { return m_choices; }
    // Writes choices into Core's current patch parameters (under its parameter lock).
    static void applyTo(Core &core, const Choices &choices);

signals:
    void create();
    void cancelled();

private slots:
    void on_btn_Create_clicked();
    void on_btn_Cancel_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::PatchStartWindow *ui = nullptr;
    Core *core = nullptr;
    int protocol = 0;
    QString m_location;
    Choices m_choices;
};
