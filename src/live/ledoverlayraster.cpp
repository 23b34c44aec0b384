/*
 * Colours LEDs by writing pixels directly, after a slower preparation has used QPainter to find
 * which LED owns each pixel. prepare() keeps that result in two forms: a flat list of covered
 * pixels, which the first picture() afterwards walks in full, and runs and groups, which later
 * calls use to rewrite just the LEDs whose colour changed. Both paths blend LED over background
 * and then outline over both, and must stay in step. After prepare(), new colours show only once
 * markColorsChanged() has been called; until then picture() returns its cached image.
 */
#include "ledoverlayraster.h"

#include "animation/raster/qtblend.h"

#include <QColor>

#include <algorithm>
#include <tuple>
#include <QPainter>

namespace {

// Premultiplied source over destination.
inline std::uint32_t over(std::uint32_t src, std::uint32_t dst)
{
    // Both pixels must be premultiplied. An opaque source gives the destination the factor 255 -
    // 255 = 0, a fully transparent one 255.
    return src + ilo::qtblend::byteMul(dst, 255 - (src >> 24));
}

QImage blankArea(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // New QImage memory is uninitialised, and the passes below count on alpha 0 wherever nothing
    // gets drawn.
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
    m_groups.clear();
    m_groupOffsets.clear();
    m_over.clear();
    // Ids are index + 1 in 24 bits, with 0 for no LED, so the cap keeps the largest id at
    // 0xFFFFFE. The drawing loop stops at the same count.
    m_ledCount = std::uint32_t(std::min<qsizetype>(polygons.size(), 0xFFFFFE));
    m_prepared = true;
    m_colorsChanged = true;
    m_under = blankArea(area.size());
    // A null picture makes the next picture() draw everything; the old one belongs to another
    // layout and perhaps another size.
    m_picture = QImage();
    if (area.isEmpty())
        return;
    // Moves the area's top left corner to the image origin: with the area at (100, 50), device
    // pixel (103, 52) lands at (3, 2), which is offset 2 * w + 3.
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
            // The id serves as the brush colour: index 300 is drawn as 301, 0xFF00012D, and
            // ownerAt() masks the alpha off again. Where polygons overlap, the later LED
            // overwrites the earlier one and owns the pixel.
            ownerPainter.setBrush(QColor::fromRgb(QRgb(0xFF000000u | std::uint32_t(i + 1))));
            ownerPainter.drawPolygon(polygons.at(i), Qt::OddEvenFill);
            coverPainter.drawPolygon(polygons.at(i), Qt::OddEvenFill);
        }
    }
    const int w = area.width();
    const int h = area.height();
    const auto ownerAt = [&](int x, int y) -> std::uint32_t {
        // The neighbour lookups reach one pixel past the area's border, which counts as no LED.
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
            // Pixels are added row by row, each at most once, so offsets ascend; the joining of
            // runs below depends on that order.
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
    std::vector<std::uint32_t> overAt(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(top.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (!line[x])
                continue;
            const Over o{std::uint32_t(y * w + x), line[x]};
            m_over.push_back(o);
            overAt[o.offset] = o.premultiplied;
        }
    }
    // Rows of a 32-bit image have no padding, so y * w + x indexes the whole buffer as one array.
    const auto *underPixels = reinterpret_cast<const std::uint32_t *>(m_under.constBits());
    struct Entry {
        std::uint32_t led, coverage, under, over, offset;
    };
    std::vector<Entry> entries;
    for (const Covered &c : m_covered) {
        const std::uint32_t overPixel = overAt[c.offset];
        // Such a pixel needs nothing but its LED's colour and what lies under it, so neighbours
        // can share a run: offsets 10, 11 and 12 of LED 4 become {10, 3, 4}. Any other pixel goes
        // into a group.
        if (c.coverage == 255 && !overPixel) {
            Run *last = m_wholeRuns.empty() ? nullptr : &m_wholeRuns.back();
            if (last && last->led == c.led && last->offset + last->length == c.offset)
                ++last->length;
            else
                m_wholeRuns.push_back({c.offset, 1, c.led});
            continue;
        }
        entries.push_back({c.led, c.coverage, underPixels[c.offset], overPixel, c.offset});
    }
    const auto key = [](const Entry &e) {
        return std::tie(e.led, e.coverage, e.under, e.over, e.offset);
    };
    // Brings pixels with equal blend inputs next to each other, so one pass can cut them into
    // groups. The offset comes last in the key and keeps the writes within a group ascending in
    // memory.
    std::sort(entries.begin(), entries.end(),
              [&key](const Entry &a, const Entry &b) { return key(a) < key(b); });
    m_groupOffsets.reserve(entries.size());
    for (const Entry &e : entries) {
        Group *last = m_groups.empty() ? nullptr : &m_groups.back();
        if (!last || last->led != e.led || last->coverage != e.coverage || last->under != e.under
            || last->over != e.over)
            m_groups.push_back({e.led, e.coverage, e.under, e.over,
                                std::uint32_t(m_groupOffsets.size()), 0});
        ++m_groups.back().count;
        m_groupOffsets.push_back(e.offset);
    }
    // Set only after painting, because a QPainter on an image with a pixel ratio scales its
    // coordinates by it. The picture takes the ratio over through copy().
    m_under.setDevicePixelRatio(devicePixelRatio);
}

const QImage &LedOverlayRaster::picture(const QList<QColor> &colors)
{
    if (!m_colorsChanged && !m_picture.isNull())
        return m_picture;
    m_colorsChanged = false;
    takeColours(colors);
    if (m_picture.isNull())
        drawWhole();
    else
        redrawChanged();
    // Recorded after either path, as the next partial redraw compares against what the picture
    // really shows.
    m_shownColours = m_ledColours;
    return m_picture;
}

void LedOverlayRaster::takeColours(const QList<QColor> &colors)
{
    const std::uint32_t black = 0xFF000000u;
    // Starting from black covers a list that is too short; colours beyond the LED count are
    // ignored.
    m_ledColours.assign(m_ledCount, black);
    const auto given = std::min<std::size_t>(m_ledCount, std::size_t(colors.size()));
    for (std::size_t i = 0; i < given; ++i)
        m_ledColours[i] = qPremultiply(colors.at(qsizetype(i)).rgba());
}

void LedOverlayRaster::drawWhole()
{
    // Blending starts from a fresh copy, so m_under stays untouched for later partial redraws.
    m_picture = m_under.copy();
    if (m_picture.isNull())
        return;
    auto *pixels = reinterpret_cast<std::uint32_t *>(m_picture.bits());
    for (const Covered &c : m_covered) {
        const std::uint32_t colour = m_ledColours[c.led];
        // Scaling a premultiplied colour scales its alpha too: an opaque colour at coverage 128
        // gets alpha 128, and over() then keeps 127/255 of the background.
        const std::uint32_t shown =
            c.coverage == 255 ? colour : ilo::qtblend::byteMul(colour, c.coverage);
        pixels[c.offset] = over(shown, pixels[c.offset]);
    }
    for (const Over &o : m_over)
        pixels[o.offset] = over(o.premultiplied, pixels[o.offset]);
}

// Only the covered pixels depend on the colours, and of those only the ones of an LED whose
// colour changed since the shown picture: each is made again from what lies under it, then the
// outline over it. The rest of the picture keeps the bytes it has.
void LedOverlayRaster::redrawChanged()
{
    m_ledChanged.assign(m_ledCount, 0);
    bool anyChanged = m_shownColours.size() != m_ledColours.size();
    for (std::size_t i = 0; i < m_ledColours.size(); ++i) {
        const bool changed = i >= m_shownColours.size() || m_shownColours[i] != m_ledColours[i];
        m_ledChanged[i] = changed;
        anyChanged = anyChanged || changed;
    }
    // Leaving before bits() also avoids a deep copy of the picture when a caller still shares it.
    if (!anyChanged)
        return;
    const auto *under = reinterpret_cast<const std::uint32_t *>(m_under.constBits());
    auto *pixels = reinterpret_cast<std::uint32_t *>(m_picture.bits());
    for (const Run &run : m_wholeRuns) {
        if (!m_ledChanged[run.led])
            continue;
        // The blend reads from m_under, not from the picture, whose pixels already hold the old
        // colour; a translucent colour would otherwise pile up with each update.
        const std::uint32_t colour = m_ledColours[run.led];
        std::uint32_t *out = pixels + run.offset;
        if (colour >> 24 == 255) // an opaque colour hides what lies under it
            std::fill(out, out + run.length, colour);
        else
            for (std::uint32_t i = 0; i < run.length; ++i)
                out[i] = over(colour, under[run.offset + i]);
    }
    for (const Group &g : m_groups) {
        if (!m_ledChanged[g.led])
            continue;
        const std::uint32_t colour = m_ledColours[g.led];
        const std::uint32_t shown =
            g.coverage == 255 ? colour : ilo::qtblend::byteMul(colour, g.coverage);
        // Same order as in drawWhole(). The value is worked out once and then written to each
        // pixel of the group, so 40 equal pixels cost one blend.
        const std::uint32_t value = over(g.over, over(shown, g.under));
        const std::uint32_t *offset = m_groupOffsets.data() + g.first;
        for (std::uint32_t i = 0; i < g.count; ++i)
            pixels[offset[i]] = value;
    }
}
