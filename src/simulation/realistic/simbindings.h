#pragma once

// The side panel's parameters: how a slider's integer position maps to a real value (linear, or
// along a square law for fine steps near zero), the exact-value rule that keeps a loaded value
// exact while its slider stays put, and the table of every block of the panel.

#include <QList>
#include <QString>

struct SimBindingMath
{
    bool squareLaw = false;
    double squareLawRange = 1.0; // value at the slider's maximum (square law)
    double divisor = 1.0;        // positions per unit of value (linear)

    static SimBindingMath make(bool squareLaw, double range, double divisor);

    double value(int position, int maximum) const;
    // Not clamped to the slider's range.
    int raw(double value, int maximum) const;
    // `v` itself when the slider stands at v's own position, else the position's value.
    double exact(double v, int position, int minimum, int maximum) const;
    // A view parameter along the square law, in single precision: (position / maximum)² × scale.
    static float viewSquare(int position, int maximum, float scale);
};

struct SimParamRow
{
    enum Kind { Section, Param, Direct, Combo, Check };

    Kind kind = Param;
    const char *caption = "";
    int minimum = 0;
    int maximum = 0;
    bool squareLaw = false;
    double range = 1.0;
    double divisor = 1.0;
    int decimals = 0;
    double step = 1.0;
    const char *suffix = "";
    int start = 0; // starting position of direct sliders
    const char *info = "";
};

namespace SimParamTable {

// Sections and the 43 numbered blocks, in panel order.
const QList<SimParamRow> &rows();
// The numbered block (1..43), or null.
const SimParamRow *row(int number);
// The "Grayscale Depth" item a bit depth shows: 16 above 12, 8 below 9, else 12.
int grayscaleDepthFor(int bitDepth);

} // namespace SimParamTable
