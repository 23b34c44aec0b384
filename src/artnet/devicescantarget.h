#pragma once

// What the Art-Net discovery code needs of the device manager window, so the two can be built
// and tested apart: a rescan of the discovered device rows and whether the window is on screen.

namespace ilo {

class DeviceScanTarget
{
public:
    virtual ~DeviceScanTarget() = default;

    // Brings the discovered rows of the device table in line with Core::artPollReplies and
    // the lists that show them in line with the table.
    virtual void scanDevicesFromArtPollReply() = 0;
    // True while the window is shown to the user.
    virtual bool isDeviceListVisible() const = 0;
};

} // namespace ilo
