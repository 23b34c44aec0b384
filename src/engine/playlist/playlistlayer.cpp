/*
 * Works out where a playlist block sits in its frame at a given moment, paints it there and merges
 * the layers of a group. For a placed block without a transition, composeJob applies the effect
 * and hands the result to place, which asks stateAt for the keyframed rectangle and opacity; blend
 * then takes the finished pictures with their placed flags. Rectangles stay fractions of the frame
 * until something is drawn or contentSize picks a render size. fromJson restores what the drawing
 * code relies on: a clamped rectangle and keyframes sorted by time.
 */
#include "playlistlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace PlaylistLayer {
namespace {

// Smoothstep: the slope is zero at both ends, so a keyframed change starts and stops gently. An
// input of 0.25 gives 0.0625 × 2.5 = 0.15625, 0.5 stays 0.5, and inputs outside 0..1 are held at
// the ends.
double smooth(double u)
{
    const double v = std::clamp(u, 0.0, 1.0);
    return v * v * (3.0 - 2.0 * v);
}

// A NaN compares false with everything, so std::clamp would hand it back unchanged; infinities are
// replaced as well.
double finiteOr(double v, double fallback)
{
    return std::isfinite(v) ? v : fallback;
}

QImage transparentFrame(const QSize &size)
{
    // A new QImage of a given size has uninitialised pixels, so the fill is what makes it
    // transparent.
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    return frame;
}

// The picture at the given opacity on a transparent background.
QImage faded(const QImage &picture, double opacity)
{
    if (opacity >= 0.999)
        return picture;
    QImage out = transparentFrame(picture.size());
    QPainter painter(&out);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, picture);
    return out;
}

// One side of a transition with a placed partner, brought to the frame.
QImage prepareSide(const QImage &picture, const Transform &transform, double localTime,
                   const QSize &frameSize)
{
    // A missing picture becomes an empty frame, so the transition still gets two sides of the same
    // size.
    if (picture.isNull())
        return transparentFrame(frameSize);
    if (transform.enabled)
        return place(picture, frameSize, transform, localTime);
    QImage fitted = picture;
    if (fitted.size() != frameSize)
        fitted = fitted.scaled(frameSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return fitted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QRectF clampNorm(const QRectF &rect)
{
    const QRectF r = QRectF(finiteOr(rect.x(), 0.0), finiteOr(rect.y(), 0.0),
                            finiteOr(rect.width(), 0.0), finiteOr(rect.height(), 0.0))
                         .normalized();
    // The size is settled before the position, because the largest allowed x is 1 - w. With x 0.9
    // and width 0.5, the width stays and x moves back to 0.5. Holding w at 1 or less also keeps
    // the upper bound for x from falling below the lower one.
    const double w = std::clamp(r.width(), kMinNormSize, 1.0);
    const double h = std::clamp(r.height(), kMinNormSize, 1.0);
    const double x = std::clamp(r.x(), 0.0, 1.0 - w);
    const double y = std::clamp(r.y(), 0.0, 1.0 - h);
    return QRectF(x, y, w, h);
}

// Before the first keyframe its values hold, after the last one the last values hold, and between
// two keyframes the values are eased. The keyframes must already be sorted by t.
LayerState stateAt(const Transform &transform, double localTime)
{
    LayerState state{transform.rect, 1.0};
    if (!transform.enabled || transform.keyframes.isEmpty())
        return state;

    const double t = std::max(0.0, finiteOr(localTime, 0.0));
    const QList<Keyframe> &keys = transform.keyframes;
    Keyframe value;
    if (keys.first().t >= t) {
        value = keys.first();
    } else if (keys.last().t <= t) {
        value = keys.last();
    } else {
        // Here t lies strictly between the first and last key, so the loop ends on a pair with
        // k0.t < t <= k1.t. Two keys at the same time therefore act as a jump: the empty span
        // between them is never picked.
        int i = 0;
        while (i + 1 < keys.size() && keys[i + 1].t < t)
            ++i;
        const Keyframe &k0 = keys[i];
        const Keyframe &k1 = keys[i + 1];
        // With keys at 2 s (scale 1) and 4 s (scale 2), t = 2.5 is a quarter of the way, s is
        // 0.15625 and the scale becomes 1.15625.
        const double s = smooth((t - k0.t) / std::max(0.000001, k1.t - k0.t));
        auto mix = [s](double a, double b) { return a + (b - a) * s; };
        value.scale = mix(k0.scale, k1.scale);
        value.opacity = mix(k0.opacity, k1.opacity);
        value.offset =
            QPointF(mix(k0.offset.x(), k1.offset.x()), mix(k0.offset.y(), k1.offset.y()));
    }

    // The offset moves the centre and the scale works about that moved centre. A rectangle at
    // (0.5, 0.5) sized 0.4 × 0.4, with offset (-0.1, 0) and scale 0.5, gets centre (0.6, 0.7) and
    // size 0.2 × 0.2, so its corner is (0.5, 0.6). The result is not clamped, which lets a layer
    // slide past the frame's edge.
    const QPointF centre = transform.rect.center() + value.offset;
    const QSizeF size = transform.rect.size() * std::max(0.0, value.scale);
    state.rect = QRectF(centre.x() - size.width() / 2.0, centre.y() - size.height() / 2.0,
                        size.width(), size.height());
    state.opacity = std::clamp(value.opacity, 0.0, 1.0);
    return state;
}

QSize contentSize(const Transform &transform, const QSize &frameSize)
{
    if (!transform.enabled)
        return frameSize;
    // A tiny tolerance keeps exact pixel edges (0.5 × 100) from growing by a pixel through
    // rounding noise.
    constexpr double kEps = 1e-9;
    const QRectF &r = transform.rect;
    const double W = frameSize.width();
    const double H = frameSize.height();
    // Edges are rounded outwards, so partly covered pixels count. In a frame 101 wide, x 0.25 with
    // width 0.5 spans 25.25 to 75.75, which becomes 25 to 76: 51 pixels.
    const double left = std::floor(r.x() * W + kEps);
    const double top = std::floor(r.y() * H + kEps);
    const double right = std::ceil((r.x() + r.width()) * W - kEps);
    const double bottom = std::ceil((r.y() + r.height()) * H - kEps);
    return QSize(std::max(1, static_cast<int>(right - left)),
                 std::max(1, static_cast<int>(bottom - top)));
}

QImage place(const QImage &picture, const QSize &frameSize, const Transform &transform,
             double localTime)
{
    QImage frame = transparentFrame(frameSize);
    if (picture.isNull())
        return frame;
    const LayerState state = stateAt(transform, localTime);
    // The negated comparisons also turn away a NaN size, which a plain "<= 0" would let through.
    if (state.opacity <= 0.001 || !(state.rect.width() > 0.0) || !(state.rect.height() > 0.0))
        return frame;
    const double W = frameSize.width();
    const double H = frameSize.height();
    const QRectF target(state.rect.x() * W, state.rect.y() * H, state.rect.width() * W,
                        state.rect.height() * H);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(state.opacity);
    painter.drawImage(target, picture);
    return frame;
}

QImage composeJob(const BlockEffects::RenderJob &job, const QImage &picture,
                  const Transform &transform, double localTime, const QImage &partnerPicture,
                  const Transform &partnerTransform, double partnerLocalTime,
                  const QSize &frameSize, bool *placed)
{
    // The partner's transform counts only in a transition; for other jobs it is ignored even when
    // enabled.
    const bool isTransition = job.kind == BlockEffects::RenderJob::Transition;
    const bool placedA = transform.enabled;
    const bool placedB = isTransition && partnerTransform.enabled;
    if (placed)
        *placed = placedA || placedB;

    if (!placedA && !placedB)
        return BlockEffects::applyJob(job, picture, partnerPicture);

    // Both sides must be laid out in the full frame before they are mixed, so placement comes
    // before the effect here, the reverse of the order used for a single block below.
    if (isTransition) {
        return BlockEffects::applyJob(
            job, prepareSide(picture, transform, localTime, frameSize),
            prepareSide(partnerPicture, partnerTransform, partnerLocalTime, frameSize));
    }
    // The effect plays inside the layer rectangle.
    return place(BlockEffects::applyJob(job, picture, QImage()), frameSize, transform, localTime);
}

void blend(QPainter &painter, const QList<Composited> &layers)
{
    // Null pictures are left out of the count so that they don't darken the rest: two full-frame
    // pictures and one null give shares of 1/2, not 1/3. Placed pictures don't count either, as
    // they cover instead of adding.
    const auto n = std::count_if(layers.cbegin(), layers.cend(), [](const Composited &c) {
        return !c.image.isNull() && !c.placed;
    });
    const double share = n < 1 ? 1.0 : 1.0 / static_cast<double>(n);

    painter.setOpacity(1.0);
    for (const Composited &layer : layers) {
        if (layer.image.isNull())
            continue;
        if (layer.placed) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawImage(0, 0, layer.image);
        } else {
            // Faded on its own first: the plus mode would apply a painter opacity twice.
            painter.setCompositionMode(QPainter::CompositionMode_Plus);
            painter.drawImage(0, 0, faded(layer.image, share));
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
}

// Judges by the path alone, without opening the file: suffix, start of the name and folder must
// all match, each regardless of case.
bool isScreenCaptureMediaPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("mp4"))
        return false;
    const QString name = info.fileName();
    if (!name.startsWith(QLatin1String("ScreenRecorder"), Qt::CaseInsensitive)
        && !name.startsWith(QLatin1String("ScreenCapture"), Qt::CaseInsensitive))
        return false;
    // Only the folder directly holding the file counts, so a recording moved into a subfolder of
    // it no longer matches.
    return info.dir().dirName().compare(QLatin1String("Captures"), Qt::CaseInsensitive) == 0;
}

QJsonObject toJson(const Transform &transform)
{
    QJsonArray keyframes;
    for (const Keyframe &k : transform.keyframes) {
        keyframes.append(QJsonObject{{"t", k.t},
                                     {"scale", k.scale},
                                     {"opacity", k.opacity},
                                     {"dx", k.offset.x()},
                                     {"dy", k.offset.y()}});
    }
    const QRectF &r = transform.rect;
    return QJsonObject{{"enabled", transform.enabled},
                       {"rect", QJsonArray{r.x(), r.y(), r.width(), r.height()}},
                       {"keyframes", keyframes}};
}

Transform fromJson(const QJsonObject &object)
{
    // Starts from the defaults, so a missing or malformed part leaves the block full-frame and
    // without keyframes.
    Transform transform;
    transform.enabled = object.value(QLatin1String("enabled")).toBool(false);

    const QJsonValue rect = object.value(QLatin1String("rect"));
    if (rect.isArray() && rect.toArray().size() == 4) {
        const QJsonArray a = rect.toArray();
        // Entries that are not numbers read as 0, and clampNorm then raises a zero width or height
        // to kMinNormSize.
        transform.rect = clampNorm(
            QRectF(a[0].toDouble(0.0), a[1].toDouble(0.0), a[2].toDouble(0.0), a[3].toDouble(0.0)));
    }

    const QJsonArray keyframes = object.value(QLatin1String("keyframes")).toArray();
    for (const QJsonValue &value : keyframes) {
        const QJsonObject k = value.toObject();
        Keyframe keyframe;
        keyframe.t = std::max(0.0, k.value(QLatin1String("t")).toDouble(0.0));
        keyframe.scale = k.value(QLatin1String("scale")).toDouble(1.0);
        keyframe.opacity = k.value(QLatin1String("opacity")).toDouble(1.0);
        keyframe.offset = QPointF(k.value(QLatin1String("dx")).toDouble(0.0),
                                  k.value(QLatin1String("dy")).toDouble(0.0));
        transform.keyframes.append(keyframe);
    }
    // stateAt needs this order. The sort is stable so that keys sharing a time keep their order in
    // the file, and with it the direction of the jump between them.
    std::stable_sort(transform.keyframes.begin(), transform.keyframes.end(),
                     [](const Keyframe &a, const Keyframe &b) { return a.t < b.t; });
    return transform;
}

} // namespace PlaylistLayer
