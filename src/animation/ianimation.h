#pragma once

#include "core/params/audioframedata.h"
#include "core/params/filterparams.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QVector3D>

// Interface of every procedural picture source. An animation holds its own copy of its settings,
// taken in its constructor, and turns a time in seconds into a picture; a picture is a function of
// the settings, the size, the time and the audio levels only, since callers create instances
// freely (one per live frame) and may call them with times in any order. Instances of one class
// can render on several threads at once, so static state of a class must be guarded by the class.
class IAnimation
{
public:
    IAnimation() = default;
    virtual ~IAnimation();

    IAnimation(const IAnimation &) = delete;
    IAnimation &operator=(const IAnimation &) = delete;

    // A new picture of exactly `size` in a 32-bit ARGB format (premultiplied unless the
    // animation says otherwise). `scale` is 1.0 from every caller.
    virtual QImage renderFrame(QSize size, double time, double scale,
                               const AudioFrameData &audio) = 0;

    // Colours for the given LED positions. Animations that produce per-position colours resize
    // `colors` to the number of positions and write one colour per position, in order. The
    // default gives no colours and leaves `colors` as it was.
    virtual void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                double time, const AudioFrameData &audio);

    // True when the way the last renderFrame of this instance drew its picture proves every
    // pixel opaque (an opaque fill, then only opaque colours painted over it), so a caller may
    // skip scanning it; false proves nothing. The default is false.
    virtual bool lastFrameOpaque() const { return false; }

    // The picture with the colour filter applied, always as QImage::Format_ARGB32 (a null
    // picture stays null). Any parameter values are accepted; alpha is never changed.
    static QImage applyFilter(const QImage &image, const ilo::FilterParams &params);
    // True when applyFilter maps every channel value to itself, so it only converts the format.
    static bool filterIsNeutral(const ilo::FilterParams &params);

    // The colour between lowColor (level 0) and highColor (level 255) with the given alpha
    // (only its low 8 bits count). The alpha of the two colours is ignored.
    static QRgb kineticShade(const QColor &lowColor, const QColor &highColor, int level,
                             int alpha);
    static QColor kineticShadeColor(const QColor &lowColor, const QColor &highColor, int level,
                                    int alpha);
};
