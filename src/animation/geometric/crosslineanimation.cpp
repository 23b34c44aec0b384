#include "crosslineanimation.h"

#include "animationcolour.h"

#include "animation/raster/capsulepainter.h"
#include "animation/raster/discpainter.h"
#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>
#include <optional>

using namespace ilo::anim;

CrossLineAnimation::CrossLineAnimation(const ilo::CrossLineSettings &settings)
    : m_settings(settings)
{
}

QImage CrossLineAnimation::renderFrame(QSize size, double rawTime, double scale,
                                       const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const double width = image.width();
    const double height = image.height();
    const double k = heightUnit(image.height(), 500.0);
    double offset = 200.0 * (m_settings.speedFactor * time) * (1.0 + 3.0 * audio.high) * k;
    if (!std::isfinite(offset))
        offset = 0.0;
    const double spacing = std::max(m_settings.distBtwLines * k, 10.0);
    const double lineWidth = std::max(m_settings.lnThickness * k * (1.0 + 1.5 * audio.low), 1.0);

    const float halfAngle = float(m_settings.lineAngle) / 2.0f;
    float tangent = std::tan(halfAngle * 3.14159265358979323846f / 180.0f);
    if (std::abs(tangent) < 0.001f)
        tangent = 0.001f;
    const float depth = float(height / 2.0) / tangent;
    const double reach = std::abs(double(depth));

    const double phase = std::fmod(offset, spacing);
    const double span = 2.0 * reach + width;
    // Very flat chevrons would need hundreds of thousands of lines; draw at most kMaxObjects.
    const int count = std::min(toInt(std::ceil(span / spacing)) + 2, kMaxObjects);
    const int firstLine = toInt(offset / spacing);

    // The round-capped lines go straight into the pixels, one at a time as the painter would
    // blend them; QPainter takes over for lines too far out for that arithmetic and for pens
    // under three pixels (only on small pictures, where it is cheap): a pen of a pixel it draws
    // as a hairline, and smaller caps' rims bend too much to be taken as straight.
    ilo::CapsulePainter lines(image);
    std::optional<QPainter> painter;
    QPen pen;
    pen.setWidthF(lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    const auto drawLine = [&](QPointF a, QPointF b, const QColor &colour) {
        if (lineWidth >= 3.0 && ilo::CapsulePainter::drawable(a, b, lineWidth / 2.0)) {
            lines.addCapsule(a, b, lineWidth / 2.0, ilo::DiscPainter::premultipliedOf(colour),
                             ilo::CapsulePainter::Mode::SourceOver);
            return;
        }
        if (!painter) {
            painter.emplace(&image);
            painter->setRenderHint(QPainter::Antialiasing, true);
        }
        pen.setColor(colour);
        painter->setPen(pen);
        painter->drawLine(a, b);
    };

    for (int i = -1; i <= count - 1; ++i) {
        const double p = i * spacing + phase;
        const int n = int(quint32(firstLine) + quint32(i));
        QColor colour = m_settings.lnColor;
        if (m_settings.changeColorState) {
            ilo::SeededRandom random(seedOf(n, 456789u));
            colour = QColor::fromHsv(random.bounded(360), 200, 255, 255);
        }
        if (audio.mid > 0.05) {
            int h, s, v, a;
            colour.getHsv(&h, &s, &v, &a);
            colour.setHsv(wrapHue((h + toInt(60.0 * audio.mid)) % 360), s, v, a);
        }
        if (audio.high > 0.1)
            colour = colour.lighter(std::clamp(toInt(150.0 * audio.high), 0, 100000) + 100);
        fadeByScale(colour, scale);

        const double x1 = p - reach;
        const QPointF leftApex(x1 + depth, height / 2.0);
        drawLine(QPointF(x1, 0.0), leftApex, colour);
        drawLine(QPointF(x1, height), leftApex, colour);
        const double x2 = width - (p - reach);
        const QPointF rightApex(x2 - depth, height / 2.0);
        drawLine(QPointF(x2, 0.0), rightApex, colour);
        drawLine(QPointF(x2, height), rightApex, colour);
    }
    return image;
}
