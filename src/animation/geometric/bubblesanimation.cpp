#include "bubblesanimation.h"

#include "animationcolour.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace ilo::anim;

BubblesAnimation::BubblesAnimation(const ilo::BubblesSettings &settings)
    : m_settings(settings)
{
}

namespace {

// One bubble. A bubble far larger than the frame (settings allow radii of billions of pixels)
// costs QPainter the flattening of its whole outline, so it is drawn by what it leaves in the
// frame: nothing when its disc lies wholly outside, a disc just round the frame when it covers
// all of it. Either way every pixel gets the coverage the full outline gives it (none or all);
// the margins hold the outline's curve approximation (well under a thousandth of the radius)
// and the antialiasing of the edge pixels.
void drawBubble(QPainter &painter, QSize frame, const QPointF &centre, double radius)
{
    const double r = std::abs(radius);
    if (std::isfinite(r) && std::isfinite(centre.x()) && std::isfinite(centre.y())) {
        const double w = frame.width();
        const double h = frame.height();
        const double dx = std::max({0.0, -centre.x(), centre.x() - w});
        const double dy = std::max({0.0, -centre.y(), centre.y() - h});
        if (std::hypot(dx, dy) > 1.001 * r + 2.0)
            return;
        const double fx = std::max(std::abs(centre.x()), std::abs(centre.x() - w));
        const double fy = std::max(std::abs(centre.y()), std::abs(centre.y() - h));
        const double around = 0.5 * std::hypot(w, h) + 2.0;
        if (r > 4.0 * around && std::hypot(fx, fy) < 0.999 * r - 2.0) {
            painter.drawEllipse(QPointF(w / 2.0, h / 2.0), around, around);
            return;
        }
    }
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

QImage BubblesAnimation::renderFrame(QSize size, double rawTime, double scale,
                                     const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.backColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double H = image.height();
    const double k = heightUnit(image.height(), 500.0);

    const double up = std::abs(double(m_settings.upVelocity));
    const double down = std::abs(double(m_settings.downVelocity));
    const double vLo = std::min(up, down) * k;
    const double vHi = std::max(up, down) * k;
    const double rLo = std::min(m_settings.upRadius, m_settings.downRadius) * k;
    const double rHi = std::max(m_settings.upRadius, m_settings.downRadius) * k;
    const double period = H + 2.0 * rHi;
    // Radii below minus half the height leave no path to rise along.
    if (!(period > 0.0))
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const int count = objectCount(m_settings.numBubbles);
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom motion(seedOf(i, 13579u));
        double speed = 20.0 * (vLo + motion.generateDouble() * (vHi - vLo));
        if (speed < 10.0 * k)
            speed = 10.0 * k;
        const double offset = motion.generateDouble() * period;
        const double travel = t * speed + offset + 50.0 * audio.high * k;
        const int cycle = toInt(travel / period);
        const double y = H + rHi - std::fmod(travel, period);

        ilo::SeededRandom look(quint32(i) * 100u + quint32(cycle) * 999u);
        const int x = look.bounded(image.width());
        const double r = rLo + look.generateDouble() * (rHi - rLo);
        QColor colour = m_settings.bubbleColor;
        if (m_settings.randomColor) {
            const int value = 200 + look.bounded(55);
            const int saturation = 200 + look.bounded(55);
            const int hue = look.bounded(360);
            colour = QColor::fromHsv(hue, saturation, value, 255);
        }

        if (audio.mid > 0.05) {
            int h, s, v, a;
            colour.getHsv(&h, &s, &v, &a);
            colour.setHsv(wrapHue((h + toInt(120.0 * audio.mid)) % 360),
                          std::clamp(s - toInt(50.0 * audio.low), 0, 255), v, a);
        }
        lightenByHigh(colour, audio.high, 180.0);
        fadeByScale(colour, scale);
        painter.setBrush(colour);
        const double radius = r * (1.0 + 1.2 * audio.low);
        drawBubble(painter, image.size(), QPointF(x, y), radius);
    }
    return image;
}
