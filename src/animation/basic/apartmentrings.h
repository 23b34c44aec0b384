#pragma once

// The per-pixel rows of Apartment's rings (rectangleanimations.cpp) and their mirroring, in a
// file of their own that is compiled for vector lanes.

#include <QRgb>

namespace ilo::basic {

// What each pixel's shade depends on besides its offset from the centre.
struct ApartmentRings
{
    double k;            // scale from pixels to ring distance
    double turnsPerUnit; // ring frequency in turns per unit of distance
    double startTurns;   // phase at the centre in turns, 0..1
    double amp;
    int sr, sg, sb; // secondary colour
    int dr, dg, db; // primary minus secondary
    int fr, fg, fb; // colour filter, each 0..255
};

// Writes count pixels of a row to out, the first at horizontal offset dx0 from the centre (the
// next ones at dx0 + 1, ...), the row at squared vertical offset dy2.
void apartmentRow(const ApartmentRings &rings, double dx0, double dy2, int count, QRgb *out);

// Copies pixels from .. to - 1 of a row to mirror - from .. mirror - to + 1 (reversed); the two
// ranges must not overlap.
void mirrorRow(QRgb *line, int from, int to, int mirror);

} // namespace ilo::basic
