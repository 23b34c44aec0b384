#include "organiccolor.h"

#include <QtMath>

#include <array>

namespace ilo::organic {

namespace {

// QColor keeps a hue as hundredths of a degree, so 36001 entries cover every hue it can hold.
constexpr int kHueSteps = 36000;

const std::array<QRgb, kHueSteps + 1> &hueTable()
{
    static const std::array<QRgb, kHueSteps + 1> table = [] {
        std::array<QRgb, kHueSteps + 1> t{};
        for (int i = 0; i <= kHueSteps; ++i)
            t[size_t(i)] = QColor::fromHsvF(float(i) / float(kHueSteps), 1.0f, 1.0f, 1.0f).rgba();
        return t;
    }();
    return table;
}

} // namespace

QRgb fullHueRgb(float hue)
{
    if (!(hue >= 0.0f && hue <= 1.0f)) {
        if (!std::isfinite(hue))
            hue = 0.0f;
        hue = std::fmod(hue, 1.0f);
        if (hue < 0.0f)
            hue += 1.0f;
        if (!(hue >= 0.0f && hue <= 1.0f))
            hue = 0.0f;
    }
    return hueTable()[size_t(qRound(hue * float(kHueSteps)))];
}

const QRgb *fullHueTable()
{
    static_assert(kFullHueSteps == kHueSteps, "one hue table");
    return hueTable().data();
}

} // namespace ilo::organic
