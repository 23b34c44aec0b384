#pragma once

// Patch files written before the slices of a sliced fixture got boxes of their own. A fixture cut over Corvanes
// is saved as one fixture per slice, each with its canvas box; earlier versions gave every slice
// the whole fixture's box, so each slice's LEDs were stretched over all of it and the picture
// sampled over the slices came out bunched. Such slices are recognised in a document as they
// open: two or more fixture boxes of one group lying exactly on top of each other (the same
// place, size, turn and outline), whose fixtures are of one kind and name and hold LEDs (and
// kinetic items) at distinct grid positions. Each then gets the part of that box its own LEDs
// cover (fixturePartBox over their union), which is what slicing gives them now, so every LED
// comes back where the unsliced fixture showed it.

#include "patchdocument.h"

namespace ilo {

// Gives the stretched slices of `document` their part boxes; returns how many boxes changed.
int repairStretchedSlices(PatchDocument &document);

} // namespace ilo
