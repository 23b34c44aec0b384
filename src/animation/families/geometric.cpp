// Makers of the starburst, tunnel, moving-point, line, ball, star, space and sliding animations.

#include "animation/animationmakers.h"

#include "animation/geometric/ballanimation.h"
#include "animation/geometric/bouncingthingsanimation.h"
#include "animation/geometric/bubblesanimation.h"
#include "animation/geometric/colorfulstarsanimation.h"
#include "animation/geometric/crosslineanimation.h"
#include "animation/geometric/drizzlinganimation.h"
#include "animation/geometric/enhancedspaceanimation.h"
#include "animation/geometric/illusionanimation.h"
#include "animation/geometric/mandalaanimation.h"
#include "animation/geometric/mirrorcrossanimation.h"
#include "animation/geometric/movingpointsanimation.h"
#include "animation/geometric/nightskyanimation.h"
#include "animation/geometric/psychedelicpolygonwaveanimation.h"
#include "animation/geometric/pulsatingcrystalsanimation.h"
#include "animation/geometric/rainanimation.h"
#include "animation/geometric/slidinglineanimation.h"
#include "animation/geometric/slidingtextanimation.h"
#include "animation/geometric/spacebeamsanimation.h"
#include "animation/geometric/spiderwebanimation.h"
#include "animation/geometric/spiralswirlanimation.h"
#include "animation/geometric/starburstanimation.h"
#include "animation/geometric/starfieldstunnelanimation.h"
#include "animation/geometric/tunnelanimation.h"
#include "animation/geometric/vibrantcloudspaceanimation.h"

namespace ilo {

// Creates the geometric animations, with one written-out makeAnimation() overload for each
// settings type. A call is resolved at compile time by the type of its argument, and the matching
// animation is built on the heap and returned as an owning pointer to IAnimation. The overloads
// keep no state, so two calls with the same settings give two separate objects. Settings and class
// share their stem except here, where StarbustSettings belongs to StarburstAnimation; both
// spellings are type names and must match their declarations.
std::unique_ptr<IAnimation> makeAnimation(const StarbustSettings &settings) // 49
{
    // The pointer to the concrete class converts to unique_ptr<IAnimation> on return, which
    // compiles only while the class derives publicly from IAnimation. If the constructor throws,
    // make_unique frees the storage and the exception reaches the caller, so a null pointer is
    // never returned.
    return std::make_unique<StarburstAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const MirrorCrossSettings &settings) // 54
{
    return std::make_unique<MirrorCrossAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const TunnelSettings &settings) // 55
{
    return std::make_unique<TunnelAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const IllusionSettings &settings) // 57
{
    return std::make_unique<IllusionAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const SpiralSwirlSettings &settings) // 58
{
    return std::make_unique<SpiralSwirlAnimation>(settings);
}

// The settings type alone tells the overloads apart; the return type plays no part in the choice.
// The functions can therefore stand in any order, and the trailing numbers need not rise.
std::unique_ptr<IAnimation> makeAnimation(const BouncingThingsSettings &settings) // 50
{
    return std::make_unique<BouncingThingsAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const MovingPointsSettings &settings) // 59
{
    return std::make_unique<MovingPointsAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const SpiderWebSettings &settings) // 60
{
    return std::make_unique<SpiderWebAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const CrossLineSettings &settings) // 8
{
    return std::make_unique<CrossLineAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const MandalaSettings &settings) // 18
{
    return std::make_unique<MandalaAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const PsychedelicPolygonWaveSettings &settings) // 23
{
    return std::make_unique<PsychedelicPolygonWaveAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const PulsatingCrystalsSettings &settings) // 24
{
    return std::make_unique<PulsatingCrystalsAnimation>(settings);
}

// The argument needs its concrete static type at the call. Code that holds one of several settings
// types must first get at the actual one, for example by visiting a variant, before it can call
// makeAnimation().
std::unique_ptr<IAnimation> makeAnimation(const BallSettings &settings) // 2
{
    return std::make_unique<BallAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const BubblesSettings &settings) // 3
{
    return std::make_unique<BubblesAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const DrizzlingSettings &settings) // 9
{
    return std::make_unique<DrizzlingAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const RainSettings &settings) // 26
{
    return std::make_unique<RainAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const ColorfulStarsSettings &settings) // 7
{
    return std::make_unique<ColorfulStarsAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const NightSkySettings &settings) // 20
{
    return std::make_unique<NightSkyAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const SpaceBeamsSettings &settings) // 32
{
    return std::make_unique<SpaceBeamsAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const StarfieldsTunnelSettings &settings) // 33
{
    return std::make_unique<StarfieldsTunnelAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const EnhancedSpaceSettings &settings) // 10
{
    return std::make_unique<EnhancedSpaceAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const VibrantCloudSpaceSettings &settings) // 38
{
    return std::make_unique<VibrantCloudSpaceAnimation>(settings);
}

std::unique_ptr<IAnimation> makeAnimation(const SlidingLineSettings &settings) // 30
{
    return std::make_unique<SlidingLineAnimation>(settings);
}

// A second maker for the same settings type would be a redefinition here and a duplicate symbol at
// link time if it stood in another source file, so each settings type gets a single maker.
std::unique_ptr<IAnimation> makeAnimation(const SlidingTextSettings &settings) // 31
{
    // The constructor receives a reference to the caller's object, not a copy made here. An
    // animation that reads its settings after construction has to keep its own copy, or the
    // caller's object must outlive it.
    return std::make_unique<SlidingTextAnimation>(settings);
}

} // namespace ilo
