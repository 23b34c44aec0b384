#pragma once

// One maker per settings struct: builds the animation class of that type from a copy of its
// settings. Each animation family defines the makers of its types in its own file under
// families/; the factory dispatches to them.

#include "ianimation.h"

#include "core/params/animationparams.h"
#include "core/params/settingslist.h"

#include <memory>

namespace ilo {

#define ILO_DECLARE_ANIMATION_MAKER(type, Stem, member)                                            \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &settings);
ILO_FOR_EACH_SETTINGS(ILO_DECLARE_ANIMATION_MAKER)
#undef ILO_DECLARE_ANIMATION_MAKER

// Stand-in for a type whose class has not been written yet: a transparent picture and no
// per-position colours.
class PendingAnimation final : public IAnimation
{
public:
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;
};

} // namespace ilo
