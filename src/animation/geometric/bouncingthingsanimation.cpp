/*
 * Fills a frame with rectangles whose positions follow directly from the time, with no state kept
 * between calls. Each rectangle draws its speed and start from a generator seeded by its index,
 * and bounce folds the distance travelled into the room the frame leaves. Sizes and speeds are in
 * plain pixels, not scaled to the frame height.
 */
#include "bouncingthingsanimation.h"

#include "animationcolour.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>

using namespace ilo::anim;

namespace {

// A triangle wave between 0 and r.
double bounce(double p, double r)
{
    // With r = 100, p = 130 has turned back and gives 70, while p = 250 leaves 50 and gives 50. r
    // must be above zero, as fmod by zero is not a number.
    const double q = std::fmod(p, 2.0 * r);
    return q <= r ? q : 2.0 * r - q;
}

} // namespace

BouncingThingsAnimation::BouncingThingsAnimation(const ilo::BouncingThingsSettings &settings)
    : m_settings(settings)
{
}

QImage BouncingThingsAnimation::renderFrame(QSize size, double rawTime, double scale,
                                            const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.backgroundColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const double sizeBoost = 1.0 + 0.5 * audio.low;
    const double w = m_settings.objectWidth * sizeBoost;
    const double h = m_settings.objectHeight * sizeBoost;
    double rx = image.width() - w;
    double ry = image.height() - h;
    // A rectangle as wide as the frame or wider still needs a positive range for bounce. The
    // negated test also catches a value that is not a number.
    if (!(rx > 0.0))
        rx = 1.0;
    if (!(ry > 0.0))
        ry = 1.0;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const int count = objectCount(m_settings.objectCount);
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom random(seedOf(i, 54321u));
        // The four motion draws come before the colour draws, so switching randomize leaves the
        // paths as they are.
        const double r1 = random.generateDouble();
        const double r2 = random.generateDouble();
        const double r3 = random.generateDouble();
        const double r4 = random.generateDouble();
        const double vx = m_settings.speedFactor * (200.0 * r1 + 100.0);
        const double vy = m_settings.speedFactor * (200.0 * r2 + 100.0);
        const double x = bounce(time * vx + 10000.0 * r3, rx);
        const double y = bounce(time * vy + 10000.0 * r4, ry);

        QColor colour = m_settings.objectColor;
        if (m_settings.randomize) {
            const int saturation = random.bounded(180, 255);
            const int hue = random.bounded(360);
            colour = QColor::fromHsv(hue, saturation, 255, 255);
        }
        applyAudioTint(colour, time, audio.mid, audio.high);
        // This replaces the alpha instead of multiplying it, so the transparency of objectColor
        // does not count.
        colour.setAlphaF(unitAlpha(scale));
        if (std::isfinite(x) && std::isfinite(y))
            painter.fillRect(QRectF(x, y, w, h), colour);
    }
    return image;
}
