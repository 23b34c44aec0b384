#pragma once

// Placement of playlist blocks inside their group's frame (picture-in-picture with keyframed
// scale, opacity and offset), composition of a block's effect with its placement, and the
// blending of all layers of a group into one frame.

#include "blockeffects.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

namespace PlaylistLayer {

// The smallest normalised width and height of a layer rectangle.
constexpr double kMinNormSize = 0.04;

struct Keyframe
{
    double t = 0.0;        // seconds of the block's local time, never negative
    double scale = 1.0;    // size factor of the rectangle about its centre
    double opacity = 1.0;  // used clamped to 0..1
    QPointF offset;        // shift of the centre in normalised frame units
};

struct Transform
{
    bool enabled = false;           // when false the block fills the frame
    QRectF rect{0.0, 0.0, 1.0, 1.0}; // normalised frame coordinates, origin top-left
    QList<Keyframe> keyframes;      // sorted by t
};

struct LayerState
{
    QRectF rect;
    double opacity = 1.0;
};

struct Composited
{
    QImage image;
    bool placed = false; // placed by an enabled transform (its own or its transition partner's)
};

QRectF clampNorm(const QRectF &rect);
LayerState stateAt(const Transform &transform, double localTime);
// The size to render a block's content at: the frame for a full-frame block, else its
// rectangle widened to whole pixels (keyframe scaling not included).
QSize contentSize(const Transform &transform, const QSize &frameSize);
// A transparent frame with the picture drawn into the state rectangle at the state opacity.
QImage place(const QImage &picture, const QSize &frameSize, const Transform &transform,
             double localTime);
// A block's finished picture for one frame: its effect job applied and its placement done.
QImage composeJob(const BlockEffects::RenderJob &job, const QImage &picture,
                  const Transform &transform, double localTime, const QImage &partnerPicture,
                  const Transform &partnerTransform, double partnerLocalTime,
                  const QSize &frameSize, bool *placed = nullptr);
// Averages the full-frame pictures additively and lays the placed ones over them in order.
void blend(QPainter &painter, const QList<Composited> &layers);

// Whether a media file is a recording of the program's own screen recorder.
bool isScreenCaptureMediaPath(const QString &path);

QJsonObject toJson(const Transform &transform);
Transform fromJson(const QJsonObject &object);

} // namespace PlaylistLayer
