/*
 * Builds the Art-Net windows and their controller and routes signals between them. The two windows
 * with an adapter list report selections and refreshes to the same controller slots and mirror
 * each other's enable box. Test mode is turned into a hold on the output, if one has been set. A
 * request for a period-cycle recording leaves its result in m_periodCycle, which
 * endPeriodCycleRecording later needs to work out how many whole cycles were recorded.
 * Construction only prepares and starts the adapter listing; the protocol itself begins with
 * start().
 */
#include "shell/artnetcomponents.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/artnetrecordrequest.h"
#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "core/core.h"
#include "engine/render/outputhold.h"
#include "forms/showinfront.h"
#include "live/periodcyclerecording.h"
#include "shell/appoptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>

ArtNetComponents::ArtNetComponents(Core &core, QWidget *windowParent)
    : QObject(windowParent), m_core(core)
{
    // The windows come before the controller because it is given the device manager as scan target
    // and both windows' adapter combo boxes.
    m_adaptorWindow = new ArtNetAdaptorWindow(&core, windowParent);
    m_recordWindow = new ArtNetRecordWindow(&core, windowParent);
    m_deviceManager = new DeviceManagerWindow(&core, windowParent);
    m_controller = new ArtNetController(core, this);
    m_controller->setDeviceScanTarget(m_deviceManager);
    m_controller->setAdapterCombos(m_adaptorWindow->getNetworkAdapterCbox(),
                                   m_deviceManager->getNetworkAdapterCbox());

    // The enable boxes are linked in both directions, so a change made in either window reaches
    // the other.
    connect(m_adaptorWindow, &ArtNetAdaptorWindow::artNetEnableChanged, m_deviceManager,
            &DeviceManagerWindow::onArtNetAdapterWindowArtnetCBoxStateChanged);
    connect(m_deviceManager, &DeviceManagerWindow::artNetEnableChanged, m_adaptorWindow,
            &ArtNetAdaptorWindow::onDeviceManagerArtnetCBoxStateChanged);
    connect(m_adaptorWindow, &ArtNetAdaptorWindow::adapterSelectionChanged, m_controller,
            &ArtNetController::onAdapterChanged);
    connect(m_deviceManager, &DeviceManagerWindow::adapterSelectionChanged, m_controller,
            &ArtNetController::onAdapterChanged);
    connect(m_adaptorWindow, &ArtNetAdaptorWindow::refreshClicked, m_controller,
            &ArtNetController::onRefreshClicked);
    connect(m_deviceManager, &DeviceManagerWindow::refreshClicked, m_controller,
            &ArtNetController::onRefreshClicked);
    connect(m_deviceManager, &DeviceManagerWindow::manualDevicesChanged, m_controller,
            &ArtNetController::refreshManualDeviceTargetIps);
    connect(m_deviceManager, &DeviceManagerWindow::testModeEnabled, this,
            &ArtNetComponents::onTestModeEnabled);
    // Direct: the record target must be set before the window publishes the request.
    connect(m_recordWindow, &ArtNetRecordWindow::periodCycleRecordRequested, this,
            &ArtNetComponents::onPeriodCycleRecordRequested, Qt::DirectConnection);
    // The operator's adapter is kept for the next run, by name and address.
    m_controller->setRememberedAdapter(
        {AppOptions::networkAdapterName(), AppOptions::networkAdapterAddress()});
    // Passing this as context ends the connection when this object is destroyed. The choice is
    // written to the settings at once, not at exit.
    connect(m_controller, &ArtNetController::adapterChosenByOperator, this,
            [](const QString &name, const QString &address) {
                AppOptions::setNetworkAdapter(name, address);
            });
    // Listing starts last, so the combo boxes, the connections and the remembered adapter are in
    // place before any adapter is reported.
    m_controller->startAdapterListing();
}

ArtNetComponents::~ArtNetComponents() = default;

void ArtNetComponents::start()
{
    m_controller->initialArtNetProtocol();
}

// The hold is kept in a QPointer, which does not own it and turns null when it is destroyed
// elsewhere; onTestModeEnabled then does nothing.
void ArtNetComponents::setOutputHold(ilo::OutputHold *hold)
{
    m_outputHold = hold;
}

void ArtNetComponents::showOutputEnabled(bool on)
{
    {
        QCheckBox *adaptorBox = m_adaptorWindow->getArtNetEnableCbox();
        // The blocker lives only to the end of this inner block, so the box emits again before the
        // device manager is updated.
        const QSignalBlocker blocker(adaptorBox);
        adaptorBox->setChecked(on);
    }
    // The blocked box cannot pass its new state on through its signals, so the device manager is
    // told directly.
    m_deviceManager->onArtNetAdapterWindowArtnetCBoxStateChanged(on);
}

void ArtNetComponents::showDeviceManager()
{
    m_deviceManager->scanDevicesFromArtPollReply();
    ilo::forms::showInFront(m_deviceManager);
}

void ArtNetComponents::showAdaptorWindow()
{
    ilo::forms::showInFront(m_adaptorWindow);
}

void ArtNetComponents::showRecordWindow()
{
    ilo::forms::showInFront(m_recordWindow);
}

void ArtNetComponents::onTestModeEnabled(bool on)
{
    if (!m_outputHold)
        return;
    // The test frames take the wire's place: a running recording ends first and says so (the
    // check box's own text names what holds the output). The hold does not depend on whether
    // the live output runs now: one that starts meanwhile stays held.
    if (on)
        m_outputHold->hold(ilo::OutputHold::Reason::TestMode,
                           QCoreApplication::translate("DeviceManagerWindow", "Enable Test Mode"));
    else
        m_outputHold->release(ilo::OutputHold::Reason::TestMode);
}

// The returned state replaces that of any earlier request. The starter is passed along even when
// none was set and it is empty.
void ArtNetComponents::onPeriodCycleRecordRequested(int cycles)
{
    m_periodCycle = ilo::requestPeriodCycleRecording(m_core, cycles, m_autoShiftStarter);
}

void ArtNetComponents::endPeriodCycleRecording(const QString &cause)
{
    // An ordinary recording does not set this flag, so it is left running when shifting stops.
    if (!m_core.periodCycleRecording.load())
        return;
    // A period cycle is marked but no recording runs: there is nothing to stop or report, so the
    // flag and the shift count are reset to keep them from carrying over into a later recording.
    if (!m_core.recording.load()) {
        m_core.periodCycleRecording.store(false);
        m_core.periodCycleShifts.store(0);
        return;
    }
    // The whole cycles are worked out from the shift and frame counters before the recording is
    // told to stop.
    const int held = ilo::wholeCyclesRecorded(m_periodCycle, m_core.periodCycleShifts.load(),
                                              m_core.recordedFrames.load());
    // The message takes the cycles asked for, the cause and the cycles held, in that order: with 4
    // asked for and 2 held it speaks of 4 cycles cut short and 2 held. A request below 1 is shown
    // as 1.
    ilo::artnetrecord::stopRecordingWithReason(
        m_core, tr("The recording of %1 whole shifting cycle(s) was cut short: %2. It holds %3 "
                   "whole cycle(s).")
                    .arg(std::max(1, m_periodCycle.cycles))
                    .arg(cause)
                    .arg(held));
}

#include "moc_artnetcomponents.cpp"
