/*
 * Draws waves of crossed bars that travel from the centre to the edges, fade out and start again.
 * Each wave gets its radius and opacity from time alone, so no state carries over between frames.
 * One horizontal and one vertical bar are laid out for a single quadrant and repeated through four
 * mirrored painter transforms, either as flat fills or as glows clipped to meet at a corner.
 */
#include "mirrorcrossanimation.h"

#include "animationcolour.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

using namespace ilo::anim;

MirrorCrossAnimation::MirrorCrossAnimation(const ilo::MirrorCrossSettings &settings)
    : m_settings(settings)
{
}

QImage MirrorCrossAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &rawAudio)
{
    const AudioFrameData audio = saneLevels(rawAudio);
    QImage image = newFrame(size);
    QColor background = m_settings.bgColor;
    background.setAlphaF(unitAlpha(background.alphaF() * scale));
    image.fill(background);
    // Checked before the painter is created, since painting cannot begin on a null image.
    if (image.isNull())
        return image;

    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    // Longer than either half side, so the ends of the bars stay outside the picture.
    const double reach = 100.0 + std::max(cx, cy);
    // Bars thicker than the picture look the same as bars just as thick; bounding them keeps
    // the clip polygons in a range the rasterizer handles quickly.
    const double t = bounded((1.0 + 0.5 * audio.low) * m_settings.thickness, -4.0 * reach,
                             4.0 * reach);
    const double half = t / 2.0;
    const double largest = (0.9 + 0.1 * audio.mid) * std::max(cx, cy);
    // The lower bound of 1 also protects the division by n below.
    const int n = std::clamp(m_settings.waveCount, 1, kMaxWaves);
    const double speed = (1.0 + 0.5 * audio.high) * m_settings.speedFactor;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.translate(cx, cy);

    static constexpr int kMirrors[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < n; ++i) {
        // Spreads the waves evenly over one cycle: 4 waves start at 0, 0.25, 0.5 and 0.75.
        const double phase = std::fmod(0.45 * time * speed + double(i) / n, 1.0);
        if (!std::isfinite(phase))
            continue;
        // fmod keeps the sign of a negative time, and a negative base would give not-a-number
        // here, so such a wave stays at the centre. The exponent makes waves speed up outward:
        // phase 0.5 reaches about 0.44 of the way.
        const double r = std::pow(std::max(0.0, phase), 1.2) * largest;
        // Full strength up to phase 0.65, then a linear drop (0.5 at 0.825), so the jump back to
        // the centre is not seen.
        const double fade = bounded(phase <= 0.65 ? 1.0 : (1.0 - phase) / 0.35, 0.0, 1.0);

        QColor bar = m_settings.lineColor;
        bar.setAlphaF(unitAlpha(fade * m_settings.lineColor.alphaF() * scale
                                * (1.0 + 0.4 * audio.low)));
        QColor clear = m_settings.lineColor;
        clear.setAlpha(0);

        const QRectF horizontal(-reach, r - half, 2.0 * reach, t);
        const QRectF vertical(r - half, -reach, t, 2.0 * reach);

        for (const auto &mirror : kMirrors) {
            // Restored after each mirror so the scales do not multiply together.
            painter.save();
            painter.scale(mirror[0], mirror[1]);
            if (m_settings.useGlow) {
                // The inner corner of the L. Both clips share the diagonal running outward from
                // it, so the glows meet in a mitre instead of adding up: with r 100 and half 10,
                // point (105, 95) belongs to the horizontal bar only.
                const QPointF corner(r - half, r - half);
                painter.save();
                painter.setClipPath([&] {
                    QPainterPath path;
                    path.addPolygon(QPolygonF({corner, {reach, reach}, {reach, -reach},
                                               {-reach, -reach}, {-reach, r - half}}));
                    path.closeSubpath();
                    return path;
                }());
                // Runs across the bar's thickness, strongest at r and clear at both edges.
                QLinearGradient across(0.0, r - half, 0.0, r + half);
                across.setColorAt(0.0, clear);
                across.setColorAt(0.5, bar);
                across.setColorAt(1.0, clear);
                painter.fillRect(horizontal, across);
                painter.restore();

                painter.save();
                painter.setClipPath([&] {
                    QPainterPath path;
                    path.addPolygon(QPolygonF({corner, {reach, reach}, {-reach, reach},
                                               {-reach, -reach}, {r - half, -reach}}));
                    path.closeSubpath();
                    return path;
                }());
                QLinearGradient along(r - half, 0.0, r + half, 0.0);
                along.setColorAt(0.0, clear);
                along.setColorAt(0.5, bar);
                along.setColorAt(1.0, clear);
                painter.fillRect(vertical, along);
                painter.restore();
            } else {
                // Unclipped bars span the whole picture, so two mirrors cover the same bar and a
                // translucent colour builds up.
                painter.fillRect(horizontal, bar);
                painter.fillRect(vertical, bar);
            }
            painter.restore();
        }
    }
    return image;
}
