/*
 * Turns a fixture's counts, gaps, order and channel settings into a chain of LEDs or kinetic items
 * with grid positions and rising addresses. generateLEDStructure clears the old lists and picks a
 * create method by pattern number; each of those hands four flags to run, which walks the grid and
 * lets emitAt append one element per cell. Grid y grows downwards, so the bottom row has the
 * highest y. The static helpers judge a fixture without generating: sizeProblem tests the limits,
 * which generation itself does not check, and sameElementFields compares two fixtures' inputs.
 */
#include "ledpatterncreation.h"

#include <QCoreApplication>

#include <tuple>

// The fixture is neither owned nor tested for null, so it must stay valid for as long as the
// generator is used.
LedPatternCreation::LedPatternCreation(Core *core, ilo::Fixture *fixture)
    : m_core(core), m_fixture(fixture)
{
}

void LedPatternCreation::generateLEDStructure()
{
    ilo::Fixture &f = *m_fixture;
    // Both lists are emptied, not just the one about to be filled, so a fixture that changed type
    // keeps no elements of its former kind.
    f.leds.clear();
    f.kinetics.clear();
    // The cast comes first so that the whole product is computed in size_t rather than int.
    const size_t total = size_t(f.countX) * f.countY * f.countZ;
    if (f.fixtureType != 0)
        f.kinetics.reserve(total);
    else
        f.leds.reserve(total);

    switch (f.ledPattern) {
    case 0: createBottomLeftToBottomRight(); break;
    case 1: createBottomLeftToBottomRightSerp(); break;
    case 2: createBottomLeftToTopLeft(); break;
    case 3: createBottomLeftToTopLeftSerp(); break;
    case 4: createBottomRightToBottomLeft(); break;
    case 5: createBottomRightToBottomLeftSerp(); break;
    case 6: createBottomRightToTopRight(); break;
    case 7: createBottomRightToTopRightSerp(); break;
    case 8: createTopLeftToBottomLeft(); break;
    case 9: createTopLeftToBottomLeftSerp(); break;
    case 10: createTopLeftToTopRight(); break;
    case 11: createTopLeftToTopRightSerp(); break;
    case 12: createTopRightToBottomRight(); break;
    case 13: createTopRightToBottomRightSerp(); break;
    case 14: createTopRightToTopLeft(); break;
    case 15: createTopRightToTopLeftSerp(); break;
    // An unknown pattern number leaves the fixture with no elements, as both lists are already
    // cleared.
    default: break;
    }
}

// Rows: bottom row first, or top row first. Columns: left first, or right first. Within a row the
// base direction is left to right or right to left; within a column bottom to top or top to
// bottom.
void LedPatternCreation::createBottomLeftToBottomRight() { run({true, true, false, false}); }
// With 3 columns and 2 rows the chain is (0,1), (1,1), (2,1), then back along the top row: (2,0),
// (1,0), (0,0). These methods only append, so a direct call adds to whatever the lists already
// hold.
void LedPatternCreation::createBottomLeftToBottomRightSerp() { run({true, true, false, true}); }
void LedPatternCreation::createBottomLeftToTopLeft() { run({false, false, true, false}); }
void LedPatternCreation::createBottomLeftToTopLeftSerp() { run({false, false, true, true}); }
void LedPatternCreation::createBottomRightToBottomLeft() { run({true, true, true, false}); }
void LedPatternCreation::createBottomRightToBottomLeftSerp() { run({true, true, true, true}); }
void LedPatternCreation::createBottomRightToTopRight() { run({false, true, true, false}); }
void LedPatternCreation::createBottomRightToTopRightSerp() { run({false, true, true, true}); }
void LedPatternCreation::createTopLeftToBottomLeft() { run({false, false, false, false}); }
void LedPatternCreation::createTopLeftToBottomLeftSerp() { run({false, false, false, true}); }
void LedPatternCreation::createTopLeftToTopRight() { run({true, false, false, false}); }
void LedPatternCreation::createTopLeftToTopRightSerp() { run({true, false, false, true}); }
void LedPatternCreation::createTopRightToBottomRight() { run({false, true, false, false}); }
void LedPatternCreation::createTopRightToBottomRightSerp() { run({false, true, false, true}); }
void LedPatternCreation::createTopRightToTopLeft() { run({true, false, true, false}); }
void LedPatternCreation::createTopRightToTopLeftSerp() { run({true, false, true, true}); }

void LedPatternCreation::run(const Order &order)
{
    const ilo::Fixture &f = *m_fixture;
    // The address is set once, outside the loops, so it runs on from one layer to the next instead
    // of restarting.
    int address = f.cStartAdd;
    const int step = getNChannelValue();
    const int lines = order.rows ? f.countY : f.countX;
    const int cells = order.rows ? f.countX : f.countY;
    const int layers = f.countZ;

    for (int zi = 0; zi < layers; ++zi) {
        const int z = f.zPattern == 0 ? zi : layers - 1 - zi;
        for (int li = 0; li < lines; ++li) {
            const int line = order.linesReversed ? lines - 1 - li : li;
            // The odd test uses li, the place in the chain, not the grid line, so the first line
            // of a layer keeps the base direction even when lines start from the far side. Because
            // li restarts with each layer, so does the serpentine. On odd lines the inequality
            // flips cellsReversed, whichever way it is set.
            const bool reversed = order.cellsReversed != (order.serpentine && (li % 2 == 1));
            for (int ci = 0; ci < cells; ++ci) {
                const int cell = reversed ? cells - 1 - ci : ci;
                const int x = order.rows ? cell : line;
                const int y = order.rows ? line : cell;
                emitAt(address, step, quint16(x), quint16(y), quint16(z));
            }
        }
    }
}

int LedPatternCreation::getNChannelValue() const
{
    return channelStep(*m_fixture);
}

// LED channels count one each when assigned; kinetic channels count one at 8 bits and two
// otherwise, so one of each gives a step of 3. With nothing assigned the step is 0 and all
// elements share the start address.
int LedPatternCreation::channelStep(const ilo::Fixture &f)
{
    int step = 0;
    if (f.fixtureType == 0) {
        for (int channel : f.ledChannels)
            step += channel != ilo::ChannelNone ? 1 : 0;
    } else {
        for (const ilo::KineticStructure &s : f.kineticStructures) {
            if (s.channel != ilo::KineticNone)
                step += s.bitRes == ilo::Bits8 ? 1 : 2;
        }
    }
    return step;
}

// Advances the caller's address only after the element is built, so the first element sits exactly
// on cStartAdd.
void LedPatternCreation::emitAt(int &address, int step, quint16 x, quint16 y, quint16 z)
{
    if (m_fixture->fixtureType != 0)
        m_fixture->kinetics.push_back(createKinetic(x, y, z, address));
    else
        m_fixture->leds.push_back(createLed(x, y, z, address));
    address += step;
}

namespace {
// An offset is the number of empty positions between neighbours: with offsetX 2, columns 0, 1, 2
// land on 0, 3, 6. Only z has a start distance. The casts keep 16 bits, so the result relies on
// the bounds sizeProblem tests.
ilo::GridPosition gridPosition(const ilo::Fixture &f, int x, int y, int z)
{
    return {quint16(x * (f.offsetX + 1)), quint16(y * (f.offsetY + 1)),
            quint16(f.startDistZ + z * (f.offsetZ + 1))};
}
} // namespace

ilo::LED LedPatternCreation::createLed(int x, int y, int z, int address) const
{
    ilo::LED led;
    led.position = gridPosition(*m_fixture, x, y, z);
    led.channels = m_fixture->ledChannels;
    led.address = quint16(address);
    return led;
}

ilo::KineticItem LedPatternCreation::createKinetic(int x, int y, int z, int address) const
{
    ilo::KineticItem item;
    item.structures = m_fixture->kineticStructures;
    item.position = gridPosition(*m_fixture, x, y, z);
    item.address = quint16(address);
    return item;
}

// Must list each field the generator reads; a new input left out here would make differing
// fixtures count as equal. The type is compared as zero or non-zero, the only distinction
// generation makes, and only the channel table that type uses is compared.
bool LedPatternCreation::sameElementFields(const ilo::Fixture &a, const ilo::Fixture &b)
{
    const auto grid = [](const ilo::Fixture &f) {
        return std::make_tuple(f.fixtureType != 0, f.ledPattern, f.zPattern, f.countX, f.countY,
                               f.countZ, f.offsetX, f.offsetY, f.offsetZ, f.startDistZ,
                               f.cStartAdd);
    };
    if (grid(a) != grid(b))
        return false;
    if (a.fixtureType != 0) {
        for (size_t i = 0; i < a.kineticStructures.size(); ++i) {
            const ilo::KineticStructure &x = a.kineticStructures[i];
            const ilo::KineticStructure &y = b.kineticStructures[i];
            if (x.channel != y.channel || x.role != y.role || x.bitRes != y.bitRes)
                return false;
        }
        return true;
    }
    return a.ledChannels == b.ledChannels;
}

QString LedPatternCreation::sizeProblem(const ilo::Fixture &f)
{
    const auto text = [](const char *source) {
        return QCoreApplication::translate("LedPatternCreation", source);
    };
    // The fields are 16-bit already; the window checks its spin boxes before writing them, so
    // these checks hold for fixtures from files and from the form alike.
    for (int count : {int(f.countX), int(f.countY), int(f.countZ)}) {
        if (count < 1 || count > kMaxCountPerAxis)
            return text(QT_TRANSLATE_NOOP("LedPatternCreation", "Each count must lie between 1 and %1."))
                .arg(kMaxCountPerAxis);
    }
    // Widened to 64 bits because three counts of 32768 multiply to 2^45. The per-axis check above
    // also ensures total is at least 1, which the address formula below needs.
    const qint64 total = qint64(f.countX) * f.countY * f.countZ;
    if (total > kMaxElements)
        return text(QT_TRANSLATE_NOOP("LedPatternCreation",
                                      "A fixture can hold at most %1 elements; %2 × %3 × %4 gives %5."))
            .arg(kMaxElements)
            .arg(f.countX)
            .arg(f.countY)
            .arg(f.countZ)
            .arg(total);
    // Gives the last position on an axis by the same rule as gridPosition: 10 cells with gap 2
    // from start 5 end at 5 + 9 × 3 = 32.
    const auto reach = [](int count, int gap, int start) {
        return qint64(start) + qint64(count - 1) * (gap + 1);
    };
    if (reach(f.countX, f.offsetX, 0) > kMaxSixteenBit || reach(f.countY, f.offsetY, 0) > kMaxSixteenBit
        || reach(f.countZ, f.offsetZ, f.startDistZ) > kMaxSixteenBit)
        return text(QT_TRANSLATE_NOOP("LedPatternCreation", "The fixture's grid reaches past "
                                                            "position %1; use smaller counts or gaps."))
            .arg(kMaxSixteenBit);
    // Ten elements of 3 channels from address 1 put the last one at 1 + 9 × 3 = 28.
    const qint64 lastAddress = qint64(f.cStartAdd) + (total - 1) * channelStep(f);
    if (lastAddress > kMaxSixteenBit)
        return text(QT_TRANSLATE_NOOP("LedPatternCreation",
                                      "The fixture's addresses run past %1 (the last element would "
                                      "start at %2)."))
            .arg(kMaxSixteenBit)
            .arg(lastAddress);
    return {};
}
