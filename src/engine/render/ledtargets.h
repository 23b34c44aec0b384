#pragma once

// What the render thread needs of a group's display item, without depending on widgets: a
// snapshot of where the item's LEDs lie over the picture, and a sink for the sampled colours
// that hands them on to the GUI thread. Display items register one target per group id.

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPointF>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

namespace ilo {

// LED centres relative to the frame rectangle in which the picture is shown: (0, 0) is its
// top-left and (1, 1) its bottom-right corner; one entry per LED (and kinetic item) in LED order.
struct LedSampleGeometry {
    QList<QPointF> framePositions;
};

class IGroupLedTarget
{
public:
    virtual ~IGroupLedTarget() = default;
    // A consistent copy of the current geometry; callable from any thread.
    virtual LedSampleGeometry sampleGeometry() const = 0;
    // Number of LED entries of the item; callable from any thread.
    virtual int ledCount() const = 0;
    // The colours that go out for this group; callable from any thread. The item stores them
    // and repaints on its own thread.
    virtual void publishColors(const QList<QColor> &colors) = 0;
    // False for a target that shows nothing: the live pass then builds no colour list for it.
    virtual bool showsColors() const { return true; }
};

// Group id -> display target. Registration happens on the GUI thread, lookups on the render
// thread; a looked-up target stays alive for as long as the caller holds it.
class LedTargetRegistry
{
public:
    void setTarget(const QUuid &groupId, std::shared_ptr<IGroupLedTarget> target);
    void removeTarget(const QUuid &groupId);
    void clear();
    std::shared_ptr<IGroupLedTarget> target(const QUuid &groupId) const;

private:
    mutable QMutex m_mutex;
    QHash<QUuid, std::shared_ptr<IGroupLedTarget>> m_targets;
};

// One pixel per LED: the nearest pixel to the LED's frame position (halves upwards), bounded to
// the picture; opaque black for LEDs outside the frame rectangle (edges count as inside).
// An empty list for a null picture.
QList<QColor> sampleLedColors(const QImage &picture, const LedSampleGeometry &geometry);
// The same colours as three bytes each (red, green, blue) into `rgb`, resized with its storage
// reused, and, when `colors` is given, as sampleLedColors gives them; both empty for a null
// picture.
void sampleLedRgb(const QImage &picture, const LedSampleGeometry &geometry, QByteArray &rgb,
                  QList<QColor> *colors = nullptr);

// sampleLedRgb for one group frame after frame: which pixel each LED reads is worked out once
// per geometry and picture layout (size and row length) and kept. A geometry counts as the same
// while its position list shares the kept one's data (the sampler holds a reference to it, so a
// changed or new list always has other data). Pictures of other formats than 32-bit (A)RGB take
// sampleLedRgb itself.
class LedSampler
{
public:
    void sample(const QImage &picture, const LedSampleGeometry &geometry, QByteArray &rgb,
                QList<QColor> *colors = nullptr);
    // The same for the straight-ARGB picture whose pixel at each place is mix(a's pixel, b's
    // pixel), without making that picture; false (nothing written) unless a and b are
    // Format_ARGB32 pictures of one layout.
    bool sampleMixed(const QImage &a, const QImage &b, const std::function<QRgb(QRgb, QRgb)> &mix,
                     const LedSampleGeometry &geometry, QByteArray &rgb,
                     QList<QColor> *colors = nullptr);
    // How often the pixel table was worked out (for tests).
    int tableBuilds() const { return m_builds; }

private:
    // Makes the table current for the picture's layout; false for pictures it cannot serve.
    bool keepsTableFor(const QImage &picture, const LedSampleGeometry &geometry);
    void rebuild(const QImage &picture, const QList<QPointF> &positions);
    template <typename PixelAt>
    void fill(QImage::Format format, PixelAt pixelAt, QByteArray &rgb,
              QList<QColor> *colors) const;

    QList<QPointF> m_positions;
    int m_width = -1;
    int m_height = -1;
    qsizetype m_rowPixels = -1;
    std::vector<quint32> m_pixel; // offset from the first pixel, kOutside for LEDs outside
    int m_builds = 0;
};

} // namespace ilo
