/*
 * Renders stars flying at the viewer over a diagonal gradient, in two passes over the stars. The
 * first works out each star's depth from the time and keeps the visible ones; the second draws
 * their place, size and colour from a generator seeded by star and pass, projects them and paints
 * them. No state outlives the call, so frames can be rendered in any order.
 */
#include "colorfulstarsanimation.h"

#include "animationcolour.h"
#include "depthstars.h"

#include "animation/raster/capsulepainter.h"
#include "animation/raster/discpainter.h"
#include "animation/raster/framefills.h"
#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>
#include <optional>
#include <vector>

using namespace ilo::anim;

ColorfulStarsAnimation::ColorfulStarsAnimation(const ilo::ColorfulStarsSettings &settings)
    : m_settings(settings)
{
}

QImage ColorfulStarsAnimation::renderFrame(QSize size, double rawTime, double scale,
                                           const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;
    // The blank frame has served for its size and the null check; the gradient picture now takes
    // its place.
    image = ilo::diagonalGradientFrame(image.size(), m_settings.bgColor1, m_settings.bgColor2);
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double k = heightUnit(image.height(), 400.0);

    // The stars go straight into the pixels, one at a time as the painter would blend them;
    // QPainter takes over for stars too far out for that arithmetic, and for all of them on
    // pictures under 100 pixels a side, where a tiny disc's few edge pixels are a visible share
    // of the picture and the painter is cheap.
    ilo::CapsulePainter discs(image);
    const bool direct = image.width() >= 100 && image.height() >= 100;
    std::optional<QPainter> painter;

    // Zero or negative when the depth settings are equal or reversed. depthFlight then reports no
    // star visible, so the division by range further down is not reached.
    const double range = m_settings.maxZ - m_settings.minZ;
    const double T = m_settings.animationSpeed * t;
    const int count = objectCount(m_settings.numStars);
    // Each star's flight, then the look of the visible ones (seeded by the star and its pass).
    std::vector<quint32> seeds(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        seeds[size_t(i)] = seedOf(i, 9999u);
    std::vector<ilo::SeededRandom> starts = ilo::SeededRandom::of(seeds);
    std::vector<DepthFlight> flights;
    std::vector<int> visible;
    // The starting generators already exist, so the vector is reused for the seeds of the visible
    // stars.
    seeds.clear();
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom &start = starts[size_t(i)];
        const double factor = 2.0 * start.generateDouble() + 1.0;
        const double z0 = m_settings.minZ + start.generateDouble() * range;
        // With depths 100 to 1100, z0 = 600 and a travel of 700, the star has flown 1200: pass 1,
        // at depth 900 without treble.
        const DepthFlight flight = depthFlight(m_settings.minZ, m_settings.maxZ, z0,
                                               T * factor * m_settings.starSpeed * 50.0,
                                               audio.high);
        if (!flight.visible)
            continue;
        // flights, visible and seeds must grow together, because the second loop reads them and
        // the generators by one shared index.
        flights.push_back(flight);
        visible.push_back(i);
        // The seed holds for a whole pass, so a star keeps its look while it approaches and gets a
        // new one on re-entry. Star 3 on pass 1 has seed 3001.
        seeds.push_back(quint32(i) * 1000u + quint32(flight.pass));
    }
    std::vector<ilo::SeededRandom> looks = ilo::SeededRandom::of(seeds);

    for (size_t star = 0; star < visible.size(); ++star) {
        const DepthFlight &flight = flights[star];
        ilo::SeededRandom &look = looks[star];
        const double x = (look.generateDouble() - 0.5) * W * 1.5;
        const double y = (look.generateDouble() - 0.5) * H * 1.5;
        const int starSize = m_settings.useRandomStarSize
            ? boundedInclusive(look, m_settings.minStarSize, m_settings.maxStarSize)
            : m_settings.starSize;
        QColor colour = m_settings.useDynamicStarColor
            ? QColor::fromHsv(look.bounded(360), 200, 255, 255)
            : depthBlend(m_settings.starColor1, m_settings.starColor2,
                         (flight.z - m_settings.minZ) / range);
        applyAudioTint(colour, t, audio.mid, audio.high);
        colour.setAlphaF(unitAlpha(colour.alphaF() * scale));

        // Perspective factor: at a focal length of 400, a star at depth 200 has its offset from
        // the centre and its size doubled.
        const double p = m_settings.focalLength / flight.z;
        const double radius = starSize * p * (1.0 + 1.5 * audio.low) * k;
        // A depth of zero makes the radius infinite, which the second test drops.
        if (radius > 0.1 && std::isfinite(radius)) {
            const QPointF centre(W / 2.0 + x * p, H / 2.0 + y * p);
            if (direct && ilo::CapsulePainter::drawable(centre, centre, radius)) {
                discs.addDisc(centre, radius, ilo::DiscPainter::premultipliedOf(colour),
                              ilo::CapsulePainter::Mode::SourceOver);
                continue;
            }
            // Created at the first star that needs it and then kept. Both routes blend into the
            // same image within one loop, so the stars still overlap in index order.
            if (!painter) {
                painter.emplace(&image);
                painter->setRenderHint(QPainter::Antialiasing, true);
                painter->setPen(Qt::NoPen);
                painter->translate(W / 2.0, H / 2.0);
            }
            painter->setBrush(colour);
            painter->drawEllipse(QPointF(x * p, y * p), radius, radius);
        }
    }
    return image;
}
