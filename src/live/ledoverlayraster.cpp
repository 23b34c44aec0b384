#include "ledoverlayraster.h"

#include "animation/raster/qtblend.h"

#include <QColor>

#include <algorithm>
#include <QPainter>

namespace {

// Premultiplied source over destination.
inline std::uint32_t over(std::uint32_t src, std::uint32_t dst)
{
    return src + ilo::qtblend::byteMul(dst, 255 - (src >> 24));
}

QImage blankArea(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

void LedOverlayRaster::prepare(const QList<QPolygonF> &polygons, const QTransform &ledToDevice,
                               const QRect &area, double devicePixelRatio, bool antialias,
                               const LayerPainter &under, const LayerPainter &overLayer)
{
    m_area = area;
    m_covered.clear();
    m_wholeRuns.clear();
    m_partial.clear();
    m_over.clear();
    m_overCovered.clear();
    m_prepared = true;
    m_colorsChanged = true;
    m_under = blankArea(area.size());
    m_picture = QImage();
    if (area.isEmpty())
        return;
    const QTransform toArea = QTransform::fromTranslate(-area.left(), -area.top());
    {
        QPainter p(&m_under);
        p.setRenderHint(QPainter::Antialiasing, antialias);
        p.setTransform(toArea);
        if (under)
            under(p);
    }

    // Which LED owns each pixel (its index + 1 in the low 24 bits, drawn without smoothing, so
    // every pixel holds exactly one LED), and how much of the pixel the LEDs cover together.
    QImage owners(area.size(), QImage::Format_RGB32);
    owners.fill(0);
    QImage coverage = blankArea(area.size());
    {
        const QTransform t = ledToDevice * toArea;
        QPainter ownerPainter(&owners);
        ownerPainter.setRenderHint(QPainter::Antialiasing, false);
        ownerPainter.setPen(Qt::NoPen);
        ownerPainter.setTransform(t);
        QPainter coverPainter(&coverage);
        coverPainter.setRenderHint(QPainter::Antialiasing, antialias);
        coverPainter.setPen(Qt::NoPen);
        coverPainter.setBrush(Qt::white);
        coverPainter.setTransform(t);
        for (qsizetype i = 0; i < polygons.size() && i < 0xFFFFFE; ++i) {
            ownerPainter.setBrush(QColor::fromRgb(QRgb(0xFF000000u | std::uint32_t(i + 1))));
            ownerPainter.drawPolygon(polygons.at(i), Qt::OddEvenFill);
            coverPainter.drawPolygon(polygons.at(i), Qt::OddEvenFill);
        }
    }
    const int w = area.width();
    const int h = area.height();
    const auto ownerAt = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0;
        return reinterpret_cast<const QRgb *>(owners.constScanLine(y))[x] & 0xFFFFFFu;
    };
    for (int y = 0; y < h; ++y) {
        const auto *cover = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = qAlpha(cover[x]);
            if (!a)
                continue;
            // A smoothed edge pixel whose centre lies outside every LED takes its neighbour's.
            std::uint32_t id = ownerAt(x, y);
            if (!id)
                id = ownerAt(x - 1, y);
            if (!id)
                id = ownerAt(x + 1, y);
            if (!id)
                id = ownerAt(x, y - 1);
            if (!id)
                id = ownerAt(x, y + 1);
            if (!id)
                continue;
            m_covered.push_back({std::uint32_t(y * w + x), id - 1, a});
        }
    }

    QImage top = blankArea(area.size());
    {
        QPainter p(&top);
        p.setRenderHint(QPainter::Antialiasing, antialias);
        p.setTransform(toArea);
        if (overLayer)
            overLayer(p);
    }
    std::vector<bool> covered(size_t(w) * size_t(h), false);
    for (const Covered &c : m_covered) {
        covered[c.offset] = true;
        if (c.coverage != 255) {
            m_partial.push_back(c);
            continue;
        }
        Run *last = m_wholeRuns.empty() ? nullptr : &m_wholeRuns.back();
        if (last && last->led == c.led && last->offset + last->length == c.offset)
            ++last->length;
        else
            m_wholeRuns.push_back({c.offset, 1, c.led});
    }
    m_overCovered.clear();
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(top.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (!line[x])
                continue;
            const Over o{std::uint32_t(y * w + x), line[x]};
            m_over.push_back(o);
            if (covered[o.offset])
                m_overCovered.push_back(o);
        }
    }
    m_under.setDevicePixelRatio(devicePixelRatio);
}

const QImage &LedOverlayRaster::picture(const QList<QColor> &colors)
{
    if (!m_colorsChanged && !m_picture.isNull())
        return m_picture;
    m_colorsChanged = false;
    const std::uint32_t black = 0xFF000000u;
    m_ledColours.resize(size_t(colors.size()));
    for (qsizetype i = 0; i < colors.size(); ++i)
        m_ledColours[size_t(i)] = qPremultiply(colors.at(i).rgba());
    const auto ledColour = [this, black](const Covered &c) {
        const std::uint32_t colour = c.led < m_ledColours.size() ? m_ledColours[c.led] : black;
        return c.coverage == 255 ? colour : ilo::qtblend::byteMul(colour, c.coverage);
    };

    if (m_picture.isNull()) {
        m_picture = m_under.copy();
        if (m_picture.isNull())
            return m_picture;
        auto *pixels = reinterpret_cast<std::uint32_t *>(m_picture.bits());
        for (const Covered &c : m_covered)
            pixels[c.offset] = over(ledColour(c), pixels[c.offset]);
        for (const Over &o : m_over)
            pixels[o.offset] = over(o.premultiplied, pixels[o.offset]);
        return m_picture;
    }
    // Only the covered pixels depend on the colours: each is made again from what lies under
    // it, then the outlines over it. The rest of the picture stays as the first update made it.
    const auto *under = reinterpret_cast<const std::uint32_t *>(m_under.constBits());
    auto *pixels = reinterpret_cast<std::uint32_t *>(m_picture.bits());
    for (const Run &run : m_wholeRuns) {
        const std::uint32_t colour =
            run.led < m_ledColours.size() ? m_ledColours[run.led] : black;
        std::uint32_t *out = pixels + run.offset;
        if (colour >> 24 == 255) // an opaque colour hides what lies under it
            std::fill(out, out + run.length, colour);
        else
            for (std::uint32_t i = 0; i < run.length; ++i)
                out[i] = over(colour, under[run.offset + i]);
    }
    for (const Covered &c : m_partial)
        pixels[c.offset] = over(ledColour(c), under[c.offset]);
    for (const Over &o : m_overCovered)
        pixels[o.offset] = over(o.premultiplied, pixels[o.offset]);
    return m_picture;
}
