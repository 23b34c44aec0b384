/*
 * Draws three particle pictures, each frame worked out afresh from the time, the settings and the
 * audio levels, with no particle state kept between calls. Random traits come from generators
 * seeded with an element's number, joined in the first two animations by its life cycle, so an
 * element draws the same values on each frame of one life. The order of those draws matters: a
 * draw added or moved changes the ones after it. Closed formulas of an element's age replace
 * step-by-step motion, and the current audio scales the whole path, so a louder frame shifts
 * things already in flight.
 */
#include "particleanimations.h"

#include "audiocommon.h"
#include "animation/raster/capsulepainter.h"
#include "animation/raster/discpainter.h"
#include "animation/seededrandom.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace ilo::audio;

FireworksAnimation::FireworksAnimation(const ilo::FireworksSettings &settings)
    : m_settings(settings)
{
}

QImage FireworksAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    // The launch column is drawn from 0 .. W - 1, so an empty picture ends here.
    if (image.isNull() || !std::isfinite(time))
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);

    const double H = image.height();
    // The levels are clamped because they scale speed, spark count and size below: bass runs from
    // 1 to 3.5, treble from 1 to 3 and midBoost from 1 to 2.5.
    const double l = clampReal(audio.low, 0.0, 1.0);
    const double m = clampReal(audio.mid, 0.0, 1.0);
    const double h = clampReal(audio.high, 0.0, 1.0);
    const double bass = 1.0 + 2.5 * l;
    const double treble = 1.0 + 2.0 * h;
    const double midBoost = 1.0 + 1.5 * m;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double gravity = m_settings.gravity;
    const double speed = m_settings.speedFactor;
    const double f = 60.0 * time;
    const int sparks = std::clamp(toInt(m_settings.particleCountPerExplosion * midBoost), 8, 512);

    for (int k = 0; k < 6; ++k) {
        // Six rockets share a 240-frame cycle and start 40 frames apart. At time 3, f is 180, so
        // rocket 2 has u = 260: cycle 1 and tau 20, twenty frames into that launch.
        const double u = f + 40.0 * k;
        const int cycle = floorInt(u / 240.0);
        const double tau = std::fmod(u, 240.0);
        ilo::SeededRandom rocket(seedOf(qint64(k) * 1000, cycle));
        const double x0 = rocket.bounded(image.width());
        const double y0 = H;
        const double vx = 3.0 * (rocket.generateDouble() - 0.5);
        const double vy = -speed * (8.0 + 6.0 * rocket.generateDouble()) * bass;
        // The hue is drawn last, so switching randomColors leaves the launch column and velocity
        // as they were.
        QColor colour = m_settings.fixedColor;
        if (m_settings.randomColors)
            colour = QColor::fromHsv(int(rocket.bounded(360)), 200, 255, 255);

        // Frames until the rocket stops rising: a vy of -8 and a gravity of 0.2 give 40. Zero
        // gravity gives infinity, which the cap below turns into 50, or NaN if vy is zero too.
        // std::min would pass that NaN on, so it is tested first.
        double apex = -vy / gravity;
        if (std::isnan(apex))
            apex = 50.0;
        apex = std::min(apex, 50.0);
        const auto path = [&](double s) {
            return QPointF(x0 + vx * s, y0 + vy * s + 0.5 * gravity * s * s);
        };

        if (tau < apex) {
            const QPointF head = path(tau);
            // The streak spans the last two frames of flight; the max keeps it from reaching back
            // before the launch.
            const QPointF tail = path(std::max(0.0, tau - 2.0));
            if (!finitePoint(head) || !finitePoint(tail))
                continue;
            painter.setPen(QPen(QBrush(withAlpha(colour, 100.0 / 255.0 * opacity)), 3.0,
                                Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(tail, head);
            QRadialGradient glow(head, 10.0);
            glow.setColorAt(0.0, withAlpha(Qt::white, opacity));
            glow.setColorAt(0.5, withAlpha(colour, opacity));
            glow.setColorAt(1.0, Qt::transparent);
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(head, 6.0, 6.0);
            continue;
        }

        const double age = tau - apex;
        const QPointF burst = path(apex);
        // Sum of a speed that falls by 4% a frame: 1 after one frame, 1.96 after two, never beyond
        // 25. Sparks shoot out fast and then hang, while gravity pulls them down.
        const auto travelled = [](double s) { return (1.0 - std::pow(0.96, s)) / 0.04; };
        for (int j = 0; j < sparks; ++j) {
            // The seed includes j, so a change in the number of sparks only adds or drops those
            // with the highest j; the others keep their direction, speed and decay.
            ilo::SeededRandom spark(seedOf(qint64(k) * 1000 + qint64(cycle) * 100, j));
            const double phi = 2.0 * M_PI * spark.generateDouble();
            const double v = speed * (1.0 + 4.0 * spark.generateDouble()) * bass * treble;
            const double decay = (0.01 + 0.02 * spark.generateDouble())
                / (1.0 + 0.8 * l + 0.4 * m);
            // Falls from 1 at the burst to 0. In silence decay is 0.01 to 0.03, a life of 33 to
            // 100 frames; full lows and mids stretch that 2.2 times. The negated test also drops a
            // NaN.
            const double life = 1.0 - age * decay;
            if (!(life > 0.0))
                continue;
            const auto at = [&](double s) {
                const double d = travelled(s);
                return QPointF(burst.x() + v * std::cos(phi) * d,
                               burst.y() + v * std::sin(phi) * d + 0.25 * gravity * s * s);
            };
            QColor sparkColour = colour;
            // Highs above 0.25 whiten every third spark; above 0.55 every fifth joins them, making
            // 7 of each 15 white.
            if ((h > 0.25 && j % 3 == 0) || (h > 0.55 && j % 5 == 0))
                sparkColour = Qt::white;
            sparkColour = withAlpha(sparkColour, life * opacity);
            const double width = 3.0 * life * treble;
            const QPointF position = at(age);
            if (!finitePoint(position))
                continue;
            // Odd sparks are discs with width as their radius, even ones are streaks covering the
            // last frame of motion.
            if (j % 2 == 1) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(sparkColour);
                painter.drawEllipse(position, width, width);
            } else {
                const QPointF from = at(std::max(0.0, age - 1.0));
                if (!finitePoint(from))
                    continue;
                painter.setPen(QPen(QBrush(sparkColour), width, Qt::SolidLine, Qt::SquareCap));
                painter.drawLine(from, position);
            }
        }
    }
    return image;
}

ParticlesAnimation::ParticlesAnimation(const ilo::ParticlesSettings &settings)
    : m_settings(settings)
{
}

QImage ParticlesAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const double W = image.width();
    const double H = image.height();
    const double A = 40.0 * audio.low;
    const double B = 20.0 * audio.mid;
    const double C = 20.0 * audio.high;
    // How far the swarm opens: lows of 0.5 alone give 0.03 * 20 = 0.6, and silence gives 0, which
    // puts every particle at the centre.
    const double spread = clampReal(0.03 * (A + B + C), 0.0, 1.0);
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double f = m_settings.speedFactor * time * 60.0;
    constexpr double P = 111.0;
    // Multiplied in 64 bits so that a large count cannot overflow before the clamp.
    const int n = int(std::clamp<qint64>(qint64(m_settings.count) * 30, 40, kMaxElements));
    const double limit = 0.45 * std::min(W, H) * spread;
    const int saturation = std::clamp(smallInt(3.0 * B) + 160, 60, 255);
    const int value = std::clamp(smallInt(4.0 * C) + 160, 80, 255);

    // Each particle's generator is seeded with its number and life; its words are worked out
    // for all particles at once (the same values QRandomGenerator gives, far cheaper).
    constexpr int kWordsPerParticle = 11;
    std::vector<quint32> seeds(size_t(n), 0u);
    for (int i = 0; i < n; ++i) {
        // The offset (P / n) * i spreads the births evenly over one life of P frames. The drawing
        // loop must compute u the same way, or seeds and ages would belong to different lives.
        const double u = f + (P / n) * i;
        if (std::isfinite(std::fmod(u, P)))
            seeds[size_t(i)] = seedOf(qint64(i) * 1000, floorInt(u / P));
    }
    const std::vector<quint32> words = ilo::seedWords(seeds, kWordsPerParticle);

    for (int i = 0; i < n; ++i) {
        const double u = f + (P / n) * i;
        const double tau = std::fmod(u, P);
        if (!std::isfinite(tau))
            continue;
        // Five doubles and at most one bounded integer are drawn below: at two words a double and
        // one for the integer, eleven words. A change to these draws must be matched in
        // kWordsPerParticle.
        ilo::SeededRandom generator(seeds[size_t(i)],
                                    words.data() + size_t(i) * kWordsPerParticle,
                                    kWordsPerParticle);
        const double alpha = 2.0 * M_PI * generator.generateDouble();
        const double rho = generator.generateDouble() * limit;
        const QPointF start(W / 2.0 + rho * std::cos(alpha), H / 2.0 + rho * std::sin(alpha));
        const double beta = 2.0 * M_PI * generator.generateDouble();
        const double v = 0.07 * 50.0 * generator.generateDouble();
        const double travelled = (1.0 - std::pow(0.98, tau)) / 0.02;
        const QPointF p = start + QPointF(v * std::cos(beta), v * std::sin(beta)) * travelled * spread;
        // Skipping before the remaining draws is harmless, since each particle has its own
        // generator.
        if (p.x() < -50.0 || p.x() > W + 50.0 || p.y() < -50.0 || p.y() > H + 50.0)
            continue;
        // Without lows this reaches 0 at about 111 frames, just as the life P ends. With audio.low
        // at 1, A is 40 and the particle is gone after some 24 frames.
        const double lambda = 1.0 - tau * (0.009 + 0.0008 * A);
        if (!(lambda > 0.0))
            continue;
        const double r0 = m_settings.size * (0.6 + 0.6 * generator.generateDouble());
        // The radius shrinks only to 40% over a life; the fading alpha does the rest.
        const double radius = (1.0 + 0.03 * A) * (0.4 + 0.6 * lambda) * r0;
        QColor colour = m_settings.baseColor;
        if (m_settings.randomColor) {
            // The hue drifts with time and particle number, plus a jitter of -20 to 19, so it can
            // leave 0..359 and has to be wrapped for fromHsv.
            const double g = safeFmod(20.0 * time + 5.0 * i, 360.0);
            const int hue = wrapHue(toInt(g + generator.bounded(40) - 20));
            colour = QColor::fromHsv(hue, saturation, value, 255);
        }
        if (!std::isfinite(radius))
            continue;
        painter.setBrush(withAlpha(colour, std::min(1.0, lambda) * opacity));
        painter.drawEllipse(p, radius, radius);
    }
    return image;
}

GalaxyAnimation::GalaxyAnimation(const ilo::GalaxySettings &settings)
    : m_settings(settings)
{
}

QImage GalaxyAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    // The stars are small discs added to the background: added straight into the pixels, as
    // an antialiased Plus fill of each ellipse would add them. On pictures under 100 pixels a
    // side, where many stars pile into few pixels and the painter is cheap, it adds them.
    ilo::CapsulePainter discs(image);
    const bool direct = image.width() >= 100 && image.height() >= 100;
    std::optional<QPainter> painter;

    const double W = image.width();
    const double H = image.height();
    const double A = 40.0 * audio.low;
    const double B = 30.0 * audio.mid;
    const double C = 20.0 * audio.high;
    const double u = unitScale(image.size());
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double rotation = 0.12 * m_settings.speedFactor * time + 0.005 * A;
    const double tilt = M_PI / 3.0;
    const double yaw = qDegreesToRadians(20.0 + 0.5 * B);
    // At least one arm, as the value is both a bound for the generator and a divisor.
    const int arms = std::max(1, m_settings.spiralArms);
    const int count = std::clamp(m_settings.starCount, 0, kMaxElements);

    std::vector<quint32> seeds(size_t(std::max(count, 0)));
    // No time enters the seed, so the same stars return each frame and only the angles move them.
    // A higher starCount adds stars without disturbing the earlier ones.
    for (int i = 0; i < count; ++i)
        seeds[size_t(i)] = seedOf(qint64(i) * 12345);
    std::vector<ilo::SeededRandom> draws = ilo::SeededRandom::of(seeds);
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom &generator = draws[size_t(i)];
        const double d1 = generator.generateDouble();
        // Squaring the draw crowds stars towards the centre: a draw of 0.5 lands at a quarter of
        // the greatest radius.
        const double r = 0.8 * std::min(W, H) * d1 * d1;
        double theta = 2.0 * M_PI * generator.generateDouble();
        const double z = 100.0 * (generator.generateDouble() - 0.5);
        const double starSize = 1.0 + 2.0 * generator.generateDouble();
        const double brightness = 0.5 + 0.5 * generator.generateDouble();
        const int arm = int(generator.bounded(arms));
        theta += arm * 2.0 * M_PI / arms;
        const bool coreColour = generator.bounded(2) == 0;
        QColor colour = coreColour ? m_settings.coreColor : m_settings.armColorOuter;

        // Inner stars turn faster: rotation counts tenfold at r = 0 and once at r = 900. The twist
        // term adds a fixed angle that grows with r.
        const double phi = theta + rotation * 1000.0 / (r + 100.0) + 0.001 * m_settings.twistFactor * r;
        const double x = r * std::cos(phi);
        const double y = r * std::sin(phi);
        // The disc is tilted by 60 degrees about the horizontal axis, then turned about the
        // vertical one by yaw, which the mids widen.
        const double y1 = y * std::cos(tilt) - z * std::sin(tilt);
        const double z1 = y * std::sin(tilt) + z * std::cos(tilt);
        const double x1 = x * std::cos(yaw) + z1 * std::sin(yaw);
        // Points at or behind the camera (only on very large pictures) are not drawn.
        const double depth = 1000.0 + z1 + 500.0;
        if (!(depth > 0.0))
            continue;
        // Perspective factor: 2/3 at z1 = 0 and 1 at z1 = -500. Nearer stars exceed 1, which is
        // why alpha is clamped below.
        const double p = 1000.0 / depth;
        const QPointF screen(W / 2.0 + x1 * p, H / 2.0 + y1 * p);
        if (!finitePoint(screen))
            continue;
        double radius = starSize * p * u;
        if (C > 10.0)
            radius *= 1.5;
        int alpha = toInt(brightness * 255.0 * p);
        // Stars near the centre override the drawn colour and brightness to form a solid bright
        // core.
        if (r < 50.0 * u) {
            colour = m_settings.coreColor;
            alpha = 255;
            radius *= 2.0;
        }
        const QColor fill = withAlpha(colour, std::clamp(alpha, 0, 255) / 255.0 * opacity);
        if (direct && ilo::CapsulePainter::drawable(screen, screen, radius)) {
            discs.addDisc(screen, radius, ilo::DiscPainter::premultipliedOf(fill),
                          ilo::CapsulePainter::Mode::Plus);
            continue;
        }
        // Opened only for the first star that cannot be added directly, then kept for the rest of
        // the frame.
        if (!painter) {
            painter.emplace(&image);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setCompositionMode(QPainter::CompositionMode_Plus);
            painter->setPen(Qt::NoPen);
        }
        painter->setBrush(fill);
        painter->drawEllipse(screen, radius, radius);
    }
    return image;
}
