#pragma once

#include <QtGlobal>

namespace ilo {

// Colour filter of one scene side or playlist block. The field names are also the keys under
// which project and playlist documents store the filter.
struct FilterParams {
    qint32 red_channel = 0;   // added to red after the shared curve
    qint32 green_channel = 0; // added to green after the shared curve
    qint32 blue_channel = 0;  // added to blue after the shared curve
    qint32 brightness = 0;    // added to every channel before the gamma step
    double contrast = 1.0;    // slope of the shared curve around 128
    double gamma = 1.0;       // the curve is raised to the power 1 / gamma

    bool operator==(const FilterParams &other) const
    {
        return red_channel == other.red_channel && green_channel == other.green_channel
               && blue_channel == other.blue_channel && brightness == other.brightness
               && contrast == other.contrast && gamma == other.gamma;
    }
    bool operator!=(const FilterParams &other) const { return !(*this == other); }
};

} // namespace ilo
