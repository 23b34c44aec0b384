#pragma once

// Art-Net port addresses of output universes and how the device windows show them.

#include <QString>

namespace ilo {

// Net 0..127, SubNet 0..15, Universe 0..15 of one 15-bit port number.
struct PortAddressParts {
    int net = 0;
    int subNet = 0;
    int universe = 0;
};

// The parts of a port number; artnet::portAddress (core/model/artnet.h) joins them again.
PortAddressParts splitPortNumber(int portNumber);

// "0x" and at least two hexadecimal digits, the whole text upper-cased ("0X0A").
QString hexListText(int value);

} // namespace ilo
