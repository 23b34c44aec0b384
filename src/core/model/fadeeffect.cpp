/*
 * Looks up a transition's label in a table indexed by the FadeEffect value, so the order of the
 * entries matters as well as their number, which is checked at compile time.
 */
#include "fadeeffect.h"

#include <iterator>

namespace ilo {

namespace {

const char *const kFadeEffectLabels[] = {
    "Blur",     "Checkerboard", "Circle Expand", "Crossfade", "Diamond Wipe", "Dissolve",
    "Horizontal Strips", "Page Curl", "Pixelate", "Slide", "Spin", "Swirl", "",
};
static_assert(std::size(kFadeEffectLabels) == kFadeEffectCount);

} // namespace

QString fadeEffectLabel(int effect)
{
    if (effect < 0 || effect >= kFadeEffectCount)
        return QString();
    return QString::fromLatin1(kFadeEffectLabels[effect]);
}

} // namespace ilo
