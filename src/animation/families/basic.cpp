// Makers of the swing, strip, wipe, rectangle, circle, string and whole-frame colour animations.

#include "animation/animationmakers.h"

#include "animation/basic/circleanimations.h"
#include "animation/basic/colorwipeanimation.h"
#include "animation/basic/horizontalstripanimation.h"
#include "animation/basic/rectangleanimations.h"
#include "animation/basic/snakeanimation.h"
#include "animation/basic/stringsanimation.h"
#include "animation/basic/swinganimations.h"
#include "animation/basic/wholeframeanimations.h"

namespace ilo {

// Builds the basic animations from their settings, one makeAnimation() overload per macro line.
// Overload resolution on the settings type selects the class, and the result is handed over as an
// owning IAnimation pointer. The functions share no state and do not depend on each other, so the
// order of the lines does not matter.
#define ILO_BASIC_MAKER(Stem, Class)                                                               \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &settings)                       \
    {                                                                                              \
        return std::make_unique<Class>(settings);                                                  \
    }

// The first argument must spell the settings type without its ending, the second the full class
// name. HallowRectangle therefore has to stay as it is: it pastes to HallowRectangleSettings,
// while the class built from it is HollowRectangleAnimation.
ILO_BASIC_MAKER(BrightnessPulse, BrightnessPulseAnimation) // 4
ILO_BASIC_MAKER(ColorBreath, ColorBreathAnimation) // 6
ILO_BASIC_MAKER(SimpleColor, SimpleColorAnimation) // 29
ILO_BASIC_MAKER(Flash2, Flash2Animation) // 43
ILO_BASIC_MAKER(HorizontalSwing, HorizontalSwingAnimation) // 11
ILO_BASIC_MAKER(VerticalSwing, VerticalSwingAnimation) // 12
ILO_BASIC_MAKER(TwoSwings, TwoSwingsAnimation) // 47
ILO_BASIC_MAKER(HorizontalStrip, HorizontalStripAnimation) // 56
ILO_BASIC_MAKER(ColorWipe, ColorWipeAnimation) // 51
ILO_BASIC_MAKER(HallowRectangle, HollowRectangleAnimation) // 40
ILO_BASIC_MAKER(Square, SquareAnimation) // 46
ILO_BASIC_MAKER(Apartment, ApartmentAnimation) // 52
ILO_BASIC_MAKER(Circle, CircleAnimation) // 42
ILO_BASIC_MAKER(Pie, PieAnimation) // 44
ILO_BASIC_MAKER(RotatingLine, RotatingLineAnimation) // 48
ILO_BASIC_MAKER(Strings, StringsAnimation) // 34
ILO_BASIC_MAKER(Snake, SnakeAnimation) // 45

#undef ILO_BASIC_MAKER

} // namespace ilo
