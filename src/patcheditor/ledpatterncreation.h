#pragma once

// Fills one fixture with its elements (LEDs or kinetic items) in address order: the X-Y order
// chains the cells of a Z layer, the Z order chains the layers, and DMX addresses run along the
// chain. The generator has no state besides the two pointers it was given and works in place.

#include "core/model/patch.h"

#include <QString>

class Core;

class LedPatternCreation
{
public:
    // Size bounds a fixture must keep so that its 16-bit grid, position and address fields hold.
    static constexpr int kMaxCountPerAxis = 32768;
    static constexpr int kMaxElements = 65536;
    static constexpr int kMaxSixteenBit = 65535;

    LedPatternCreation(Core *core, ilo::Fixture *fixture);

    // Replaces the element list of the fixture from its current fields.
    void generateLEDStructure();

    // The DMX channels one element occupies (the address step).
    int getNChannelValue() const;
    static int channelStep(const ilo::Fixture &fixture);

    // True when the two fixtures hold the same values in every field the elements are made
    // from (type, counts, gaps, start distance, orders, start address, channels): generating
    // would give both the same elements.
    static bool sameElementFields(const ilo::Fixture &a, const ilo::Fixture &b);

    // Empty when the fixture's counts, gaps, start distance and addresses fit the 16-bit fields
    // and the element limit; otherwise the message to show the user.
    static QString sizeProblem(const ilo::Fixture &fixture);

    void createBottomLeftToBottomRight();
    void createBottomLeftToBottomRightSerp();
    void createBottomLeftToTopLeft();
    void createBottomLeftToTopLeftSerp();
    void createBottomRightToBottomLeft();
    void createBottomRightToBottomLeftSerp();
    void createBottomRightToTopRight();
    void createBottomRightToTopRightSerp();
    void createTopLeftToBottomLeft();
    void createTopLeftToBottomLeftSerp();
    void createTopLeftToTopRight();
    void createTopLeftToTopRightSerp();
    void createTopRightToBottomRight();
    void createTopRightToBottomRightSerp();
    void createTopRightToTopLeft();
    void createTopRightToTopLeftSerp();

    void emitAt(int &address, int step, quint16 x, quint16 y, quint16 z);
    ilo::LED createLed(int x, int y, int z, int address) const;
    ilo::KineticItem createKinetic(int x, int y, int z, int address) const;

private:
    // One chain order: lines are rows or columns, run from the bottom/right or top/left, and the
    // cells of a line from the far or near end; serpentine reverses every odd line of a layer.
    struct Order {
        bool rows;            // lines are rows (else columns)
        bool linesReversed;   // rows: bottom row first; columns: right column first
        bool cellsReversed;   // rows: right to left; columns: bottom to top
        bool serpentine;
    };
    void run(const Order &order);

    [[maybe_unused]] Core *m_core; // kept with the constructor's signature; no pattern needs it yet
    ilo::Fixture *m_fixture;
};
