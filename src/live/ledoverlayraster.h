#pragma once

// The picture of a group overlay in device pixels, prepared once per layout and coloured per
// update without a painter: which LED covers each pixel (and by how much, for smooth edges) is
// worked out when the layout or its transform changes, together with what lies under the LEDs
// (frame and handles) and over them (the LED outlines). A colour update then only writes the
// covered pixels, instead of filling and stroking one polygon per LED.

#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <vector>

class QColor;
class QPainter;

class LedOverlayRaster
{
public:
    // Draws one layer into a painter whose transform maps device pixels onto the area.
    using LayerPainter = std::function<void(QPainter &)>;

    // Lays `polygons` (LED space) out through `ledToDevice` over `area` (device pixels); the
    // pictures carry the device's pixel ratio.
    void prepare(const QList<QPolygonF> &polygons, const QTransform &ledToDevice,
                 const QRect &area, double devicePixelRatio, bool antialias,
                 const LayerPainter &under, const LayerPainter &over);
    void invalidate() { m_prepared = false; }
    bool isPrepared() const { return m_prepared; }

    // The area's picture with these colours (missing ones black); rebuilt only after
    // markColorsChanged() or prepare(), and then only where LEDs whose colour changed cover it.
    const QImage &picture(const QList<QColor> &colors);
    void markColorsChanged() { m_colorsChanged = true; }
    QPoint origin() const { return m_area.topLeft(); }

private:
    struct Covered {
        std::uint32_t offset; // pixel index in the area
        std::uint32_t led;
        std::uint32_t coverage; // 1..255
    };
    // Neighbouring pixels of one LED that it covers whole.
    struct Run {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t led;
    };
    struct Over {
        std::uint32_t offset;
        std::uint32_t premultiplied;
    };
    // The covered pixels that end alike whatever the colours: one LED, one coverage, the same
    // pixel under it and the same outline pixel over it (0: none). Their offsets are
    // m_groupOffsets[first, first + count).
    struct Group {
        std::uint32_t led;
        std::uint32_t coverage;
        std::uint32_t under;
        std::uint32_t over;
        std::uint32_t first;
        std::uint32_t count;
    };

    void takeColours(const QList<QColor> &colors);
    void drawWhole();
    void redrawChanged();

    QRect m_area;
    QImage m_under;
    QImage m_picture;
    std::vector<Covered> m_covered;
    std::vector<Over> m_over;
    // m_covered again, for a colour update: runs of whole coverage without an outline over
    // them, and the other pixels in groups, so that each group's value is worked out once (an
    // LED a fraction of a pixel wide stretched over many rows covers each of its columns alike).
    std::vector<Run> m_wholeRuns;
    std::vector<Group> m_groups;
    std::vector<std::uint32_t> m_groupOffsets;
    std::uint32_t m_ledCount = 0;
    // Premultiplied colour per LED (black where none was given): the new one, and the one
    // m_picture shows. Every covered pixel belongs to exactly one LED, so a pixel whose LED
    // kept its colour already holds its final value.
    std::vector<std::uint32_t> m_ledColours;
    std::vector<std::uint32_t> m_shownColours;
    std::vector<char> m_ledChanged;
    bool m_prepared = false;
    bool m_colorsChanged = true;
};
