#pragma once

// What the editor's preview keeps from one frame to the next, so that a picture that did not
// change costs neither a second edit nor a repaint of the monitor:
// - `EditedPictureMemo` keeps each block's filtered and frame-edited picture together with the
//   source picture it came from (by cache key) and the settings it was edited with;
// - `keepShownFrames` hands the monitor the pictures it already shows for every group whose new
//   frame has the same pixels, so the monitor's texture of it stays, and tells whether anything
//   is new to show.

#include "core/params/filterparams.h"
#include "core/params/frameeditparams.h"

#include <QHash>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QUuid>

#include <functional>

namespace PlaylistLayer {
struct Composited;
}

namespace ilo::preview {

class EditedPictureMemo
{
public:
    using Edit = std::function<QImage(const QImage &source)>;

    // The edited picture of `source` for `block`: the kept one when the source is the same
    // picture (its cache key) edited with equal settings at the same size; otherwise
    // `edit(source)`, kept for the next frame. A null source gives a null picture.
    QImage edited(const QUuid &block, const QImage &source, const FilterParams &filter,
                  const FrameEditParams &frameEdit, const QSize &size, const Edit &edit);

    // A frame of the preview begins; `endFrame` forgets the blocks it did not show.
    void beginFrame();
    void endFrame();
    void clear();
    int size() const { return int(m_kept.size()); }

private:
    struct Kept {
        qint64 sourceKey = 0;
        FilterParams filter;
        FrameEditParams frameEdit;
        QSize size;
        QImage picture;
    };
    QHash<QUuid, Kept> m_kept;
    QSet<QUuid> m_used;
};

// For every group of `next` whose frame has the same size, format and pixels as the one in
// `shown`, `next` takes the shown picture. True when `next` differs from `shown` in anything
// (a group added or gone, a frame with other pixels).
bool keepShownFrames(const QMap<QString, QImage> &shown, QMap<QString, QImage> &next);

// `source` as a neutral filter and an edit that leaves the picture as is hand it on: converted
// to straight ARGB32, then to ARGB32_Premultiplied, as the render passes do. A premultiplied
// picture whose pixels are all opaque comes out of that unchanged, so it is handed on as it is,
// without the two conversions (and the pool threads Qt wakes for them) at every tick.
QImage premultipliedAsRendered(const QImage &source);

// Blends a group's `layers` onto `canvas`, an opaque black premultiplied frame, as
// PlaylistLayer::blend does. A sole full-frame layer of opaque premultiplied pixels at the
// canvas's size comes out of the plus mode unchanged (it is added to black), so the canvas
// becomes that picture itself, without the painter and the pool threads it wakes for a
// picture this size.
void blendOverBlack(QImage &canvas, const QList<PlaylistLayer::Composited> &layers);

// An opaque black premultiplied frame of `size`: a group's frame where no block plays.
QImage blackFrame(const QSize &size);

// A group's frame of `size`: `layers` blended onto black as blendOverBlack does. The black
// canvas is made only where it shows, not for the sole opaque layer that becomes the frame.
QImage frameOverBlack(const QList<PlaylistLayer::Composited> &layers, const QSize &size);

} // namespace ilo::preview
