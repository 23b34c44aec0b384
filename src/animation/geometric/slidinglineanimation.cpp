/*
 * Draws parallel bars that slide in one of four directions, each made of a body between two edge
 * strips. The distance travelled is split into whole pitches and a remainder: the remainder places
 * the bars, and the whole pitches number them for the choice of colours. Just enough slots to
 * cover the picture are visited, so the work per frame does not grow with time.
 */
#include "slidinglineanimation.h"

#include "animationcolour.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>

using namespace ilo::anim;

SlidingLineAnimation::SlidingLineAnimation(const ilo::SlidingLineSettings &settings)
    : m_settings(settings)
{
}

QImage SlidingLineAnimation::renderFrame(QSize size, double rawTime, double scale,
                                         const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.backColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();

    double travel = 100.0 * (m_settings.speedFactor * t) * (1.0 + 4.0 * audio.high);
    if (!std::isfinite(travel))
        travel = 0.0;
    const double swell = 1.0 + 1.2 * audio.low;
    const double k = heightUnit(std::min(image.width(), image.height()), 500.0);
    const int direction = m_settings.direction;
    const bool vertical = direction == ilo::SlideLeft || direction == ilo::SlideRight;
    const double span = vertical ? W : H;

    // Also turns NaN into 1; the pitch divides below and sets the number of slots.
    const double pitch = m_settings.distBtwLines * k >= 1.0 ? m_settings.distBtwLines * k : 1.0;
    const double body = m_settings.lineSize * swell * k;
    double edge = m_settings.edgeSize * swell * k;
    // Edges that would overlap share the bar equally, leaving a body of width zero instead of a
    // negative one.
    if (2.0 * edge > body)
        edge = body / 2.0;

    const int count = toInt(std::ceil(span / pitch)) + 2;
    const double phase = std::fmod(travel, pitch);
    // A travel of 250 at pitch 100 gives shift 2 and phase 50.
    const qint64 shift = toInt(travel / pitch);
    const bool forward = direction == ilo::SlideDown || direction == ilo::SlideRight;
    const bool indexFollows = direction == ilo::SlideUp || direction == ilo::SlideLeft;

    QPainter painter(&image);
    for (int i = -1; i <= count - 1; ++i) {
        // p is the top or left side of the bar in every direction; up and left count their slots
        // back from the far side.
        const double p = forward ? i * pitch + phase : span - (i * pitch + phase);
        if (p > span || p + body < 0.0)
            continue;
        // Sliding down or right, a bar moves from slot i to i + 1 just as shift grows by one, so
        // its number stays put: 0 - 2 and 1 - 3 are both -2.
        const qint64 j = indexFollows ? i + shift : i - shift;

        QColor lowEdge = m_settings.edgeColorLeft;
        QColor highEdge = m_settings.edgeColorRight;
        QColor bodyColour(Qt::white);
        if (m_settings.randomColors) {
            // Seeding by bar number ties the colours to the number, not to the screen position.
            ilo::SeededRandom random(seedOf(j, 55555u));
            const double u1 = random.generateDouble();
            const double u2 = random.generateDouble();
            const double u3 = random.generateDouble();
            bodyColour = QColor::fromHsvF(float(u1), 1.0f, 1.0f, 1.0f);
            lowEdge = QColor::fromHsvF(float(u2), 1.0f, 1.0f, 1.0f);
            highEdge = QColor::fromHsvF(float(u3), 1.0f, 1.0f, 1.0f);
        } else if (!m_settings.linesColor.isEmpty()) {
            const qint64 n = m_settings.linesColor.size();
            // The remainder of a negative number would be negative, so the sign is dropped first:
            // -5 with three colours picks index 2.
            bodyColour = m_settings.linesColor.at(qsizetype((j < 0 ? -j : j) % n));
        }
        // The audio tints the body alone; the edges only fade with scale.
        applyAudioTint(bodyColour, t, audio.mid, audio.high);
        fadeByScale(bodyColour, scale);
        fadeByScale(lowEdge, scale);
        fadeByScale(highEdge, scale);

        auto band = [&](double from, double extent, const QColor &colour) {
            if (vertical)
                painter.fillRect(QRectF(from, 0.0, extent, H), colour);
            else
                painter.fillRect(QRectF(0.0, from, W, extent), colour);
        };
        if (edge > 0.0)
            band(p, edge, lowEdge);
        // The strips meet without overlapping, so translucent colours do not add up: a body of 20
        // with edges of 5 is filled as 5, 10 and 5.
        band(p + edge, body - 2.0 * edge, bodyColour);
        if (edge > 0.0)
            band(p + body - edge, edge, highEdge);
    }
    return image;
}
