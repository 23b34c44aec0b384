// Makers of the swing, strip, wipe, rectangle, circle, string and whole-frame colour animations.

#include "animation/animationmakers.h"

namespace ilo {

// Types whose class is not written yet render as PendingAnimation.
#define ILO_PENDING_MAKER(Stem)                                                                    \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &)                               \
    {                                                                                              \
        return std::make_unique<PendingAnimation>();                                               \
    }

ILO_PENDING_MAKER(BrightnessPulse) // 4
ILO_PENDING_MAKER(ColorBreath) // 6
ILO_PENDING_MAKER(SimpleColor) // 29
ILO_PENDING_MAKER(Flash2) // 43
ILO_PENDING_MAKER(HorizontalSwing) // 11
ILO_PENDING_MAKER(VerticalSwing) // 12
ILO_PENDING_MAKER(TwoSwings) // 47
ILO_PENDING_MAKER(HorizontalStrip) // 56
ILO_PENDING_MAKER(ColorWipe) // 51
ILO_PENDING_MAKER(HallowRectangle) // 40
ILO_PENDING_MAKER(Square) // 46
ILO_PENDING_MAKER(Apartment) // 52
ILO_PENDING_MAKER(Circle) // 42
ILO_PENDING_MAKER(Pie) // 44
ILO_PENDING_MAKER(RotatingLine) // 48
ILO_PENDING_MAKER(Strings) // 34
ILO_PENDING_MAKER(Snake) // 45

#undef ILO_PENDING_MAKER

} // namespace ilo
