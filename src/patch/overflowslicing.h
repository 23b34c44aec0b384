#pragma once

// Spreading a fixture whose LED channels do not fit under the Corvane channel limit over its
// target Corvane and new overflow Corvanes. One plan serves both the preview the user is shown
// and the cutting that follows the answer, so what is created is what was previewed.

#include "core/core.h"

#include <QList>
#include <QSet>
#include <QString>

namespace ilo {

// One Corvane's share of the fixture.
struct SlicePiece {
    // The Corvane's name; a new one takes the source's name with the overflow ending, once
    // (overflowCorvaneName).
    QString name;
    int net = 0;
    int subNet = 0;
    int universe = 0;
    int firstLed = 0;   // position of the piece's first LED in the fixture
    int ledCount = 0;
    // The DMX channels the piece's LEDs take in the receiving Corvane, counted from 1 as a node
    // shows them (the LED list's "Ch.Add" counts byte offsets from 0: channel = offset + 1).
    int firstChannel = 0;
    int lastChannel = 0;
    bool isNew = false;   // a Corvane the cut creates
};

struct SlicePlan {
    QList<SlicePiece> pieces;
    // More than one Corvane takes part: the fixture is cut.
    bool isCut() const { return pieces.size() > 1; }
};

// The name of an overflow Corvane made from `source`: the source's name with the ending
// " - overflow" (stored in English, shown translated: storednames.h), which a name that has it
// already does not take again, so the overflow Corvanes of one fixture share one name however
// many there are (the tree tells them apart by their port). It is an ordinary name from then
// on, renamed by the user like any other.
QString overflowCorvaneName(const QString &source);

// The plan for adding fixture to Corvane target of group (whose Corvanes are corvanes) when the
// Corvane uses `used` channels and the limit is `limit`. LEDs are taken in order while their
// used slots fit; an LED that alone exceeds the limit still takes one Corvane of its own. New
// Corvanes take the next free addresses one after another, passing over the group's Corvanes and
// the port-address keys in `reserved` (see addressesOfOtherGroups). Kinetic items stay with the
// first piece and are not counted (a fixture without LEDs is one piece: the target, or a new
// Corvane when the target is in use). An invalid target gives an empty plan.
SlicePlan planFixtureSlices(const DeepCopyList<Corvane> &corvanes, int target,
                            const Fixture &fixture, int used, int limit,
                            const QSet<int> &reserved = {});

// The fixture's share of one piece. The first piece keeps every kinetic item, the others none.
// A piece that stays in the source Corvane keeps its addresses; a piece in a new Corvane is
// readdressed (16-bit arithmetic) so that its lowest address becomes 0 and its spacing stays:
// the new universe carries it from channel 1, as the preview says. Its channel start address
// becomes 0 with it.
Fixture slicePieceFixture(const Fixture &fixture, const SlicePiece &piece, bool firstPiece);

// The rich text of the preview shown with the limit question; empty when the fixture is not cut.
// At most maxRows rows are listed.
QString slicePreviewMarkup(const SlicePlan &plan, int maxRows = 64);
// Where the limit of the question comes from: the user's option, or the one universe of 512
// channels that plain Art-Net carries whatever the option says.
enum class SliceLimitSource { Option, StandardUniverse };
// The source for a patch's output device and the option's value: plain Art-Net stops at one
// universe once the option reaches it (raising the option changes nothing then); below it, and
// for the device dialects, the option is the limit.
SliceLimitSource sliceLimitSource(int device, int option);
// The question's header, which says what the limit is and where it comes from, and its figures.
QString sliceQuestionHeader(int limit, SliceLimitSource source = SliceLimitSource::Option);
QString sliceQuestionFigures(const QString &corvaneName, int used, int fixtureChannels);

} // namespace ilo
