#pragma once

// An opaque picture drawn scaled onto the screen at the output rate by copying its pixels.
//
// Qt's raster engine scales a picture without smooth filtering by picking, for each device
// pixel, one pixel of the picture: which one depends only on the geometry (the device
// transform, the target, the picture's size), never on the picture's colours. Where the picture
// is opaque, drawn at full opacity over a target whose edges lie on pixel borders, every covered
// device pixel becomes the picked picture pixel as it is, so a picture drawn there is a gather.
// For straight ARGB32 (as the render thread hands its pictures over) the engine takes its general
// route to get there: the antialiased rasterizer, a fetch and a format conversion per span, a
// blend per span.
//
// ScaledPictureCopier learns the picks of a geometry met in two paints in a row (a tile that
// moves or zooms at every paint stays with the engine) by drawing, with the same painter
// state and the same call (drawPictureInBands), a picture whose every pixel holds its own
// index onto a scratch image, and checks what it learnt: every pixel of one device rectangle
// covered in full, nothing outside it, the picks of each column and each row the same in every
// row and column. Later paints of that geometry write the picked pixels of the picture straight
// into the device image's pixels of that rectangle: the bytes the engine's own route writes
// there, without its rasterizer, per-span fetch, conversion and blend, and without an image
// between picture and device. Whatever
// it cannot prove (smooth scaling, an edge inside a pixel, a clip that cuts the target, another
// screen format, a translucent or unproven picture) it leaves to the caller. GUI thread (any
// thread that owns the painter and the copier).

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <vector>

class QPainter;

namespace ilo::live {

class ScaledPictureCopier
{
public:
    // painter->drawImage(target, picture) for a picture the caller knows to be opaque in every
    // pixel, by copying learnt picks; false when the geometry or painter state does not allow
    // it, and nothing was drawn.
    bool drawOpaque(QPainter *painter, const QRectF &target, const QImage &picture);

    // How often it learnt a geometry (a new size, place or zoom of the tile that stayed).
    int learnings() const { return m_learnings; }

private:
    struct Geometry
    {
        QTransform device;
        QRectF target;
        QSize picture;
        QImage::Format pictureFormat = QImage::Format_Invalid;
        QImage::Format deviceFormat = QImage::Format_Invalid;
        bool antialiased = false;
        bool operator==(const Geometry &other) const;
    };

    bool learn(const Geometry &geometry);

    Geometry m_candidate; // met once, to be learnt when met again
    Geometry m_geometry;
    bool m_known = false;  // m_geometry was learnt
    bool m_usable = false; // and its picks were proven
    QRect m_deviceRect;
    std::vector<int> m_columns; // picture column of each device column of m_deviceRect
    std::vector<int> m_rows;    // picture row of each device row
    int m_learnings = 0;
};

} // namespace ilo::live
