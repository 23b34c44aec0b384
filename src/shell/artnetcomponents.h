#pragma once

// The Art-Net side of the main window: the discovery controller, the adapter listing, and the
// adapter, device manager and record windows, created once for the whole run and connected to
// each other the way the main window needs them.

#include "live/periodcyclerecording.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ArtNetAdaptorWindow;
class ArtNetController;
class ArtNetRecordWindow;
class Core;
class DeviceManagerWindow;
class QWidget;
namespace ilo {
class OutputHold;
}

class ArtNetComponents : public QObject
{
    Q_OBJECT

public:
    // The windows are children of windowParent; nothing is opened or bound yet.
    ArtNetComponents(Core &core, QWidget *windowParent);
    ~ArtNetComponents() override;

    // Binds the Art-Net socket and starts polling (after the packet journal is set in Core).
    void start();

    // The output's hold, which test mode holds while it runs; may be null.
    void setOutputHold(ilo::OutputHold *hold);

    ArtNetController *controller() const { return m_controller; }
    ArtNetAdaptorWindow *adaptorWindow() const { return m_adaptorWindow; }
    DeviceManagerWindow *deviceManager() const { return m_deviceManager; }
    ArtNetRecordWindow *recordWindow() const { return m_recordWindow; }

    // Ticks or unticks the "Enable Art-Net" boxes of the adapter window and the device manager
    // together, with their signals blocked (a restored state, not the operator's click).
    void showOutputEnabled(bool on);

public slots:
    // The Device Manager menu action: rescan, then show the window.
    void showDeviceManager();
    void showAdaptorWindow();
    void showRecordWindow();
    // Test mode of the device manager: it holds the live output while it runs.
    void onTestModeEnabled(bool on);
    // The record window asks for a recording of whole automatic-shifting cycles: fills the
    // record target and starts shifting through the starter when a cycle can be recorded.
    void onPeriodCycleRecordRequested(int cycles);

public:
    // Automatic shifting stops while a period-cycle recording runs: the recording ends, and the
    // record window says why (`cause`, in the user's language) and how many whole cycles it
    // holds. Without a running period-cycle recording only its cycle state is cleared.
    void endPeriodCycleRecording(const QString &cause);
    // How the live window starts automatic scene shifting; without one, shifting is not started.
    void setAutoShiftStarter(std::function<void()> starter) { m_autoShiftStarter = std::move(starter); }

private:
    Core &m_core;
    ArtNetController *m_controller = nullptr;
    ArtNetAdaptorWindow *m_adaptorWindow = nullptr;
    DeviceManagerWindow *m_deviceManager = nullptr;
    ArtNetRecordWindow *m_recordWindow = nullptr;
    QPointer<ilo::OutputHold> m_outputHold;
    std::function<void()> m_autoShiftStarter;
    ilo::PeriodCycleRecording m_periodCycle; // the last period-cycle recording asked for
};
