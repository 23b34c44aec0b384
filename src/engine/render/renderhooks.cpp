/*
 * Supplies the plain steps a pass falls back on: two ways of mixing a pair of pictures, and
 * fillDefaults(), which puts a default into each hook still empty. sceneTransition() is the
 * default mix and hands its pictures to fadeEffectFilter(), while crossfadeTransition() does its
 * own integer arithmetic per pixel. Hooks already set are kept, so a second fillDefaults() call
 * changes nothing.
 */
#include "renderhooks.h"
#include "stoppedtime.h"

#include "animation/animationfactory.h"
#include "engine/transitions/scenetransitions.h"
#include "localdayclock.h"

#include <QDateTime>
#include <algorithm>
#include <memory>

namespace ilo {

QImage crossfadeTransition(const QImage &a, const QImage &b, double wa, double wb, int effect)
{
    Q_UNUSED(effect);
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    // Both pictures are mixed in one 32-bit format: a's own when it is one, else premultiplied.
    const bool plain = a.format() == QImage::Format_ARGB32;
    const QImage::Format format = plain ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied;
    const QImage ia = a.format() == format ? a : a.convertToFormat(format);
    QImage ib = b.format() == format ? b : b.convertToFormat(format);
    // The loop below runs over a's width and height for both pictures, so b needs that size or its
    // rows could be read past their end.
    if (ib.size() != ia.size())
        ib = ib.scaled(ia.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(ia.size(), format);
    // Fixed-point weights (16.16) keep the per-pixel work to integer multiplies.
    const qint64 fa = qint64(std::clamp(wa, 0.0, 1.0) * 65536.0 + 0.5);
    // A weight of 0.5 becomes 32768 and 1.0 becomes 65536; values outside 0 to 1 are clamped
    // first.
    const qint64 fb = qint64(std::clamp(wb, 0.0, 1.0) * 65536.0 + 0.5);
    const auto mix = [fa, fb](int x, int y) {
        // Adding 32768 rounds to nearest. The weights need not sum to one: two channels of 200 at
        // full weight give 400, capped at 255.
        return int(std::min<qint64>((x * fa + y * fb + 32768) >> 16, 255));
    };
    for (int row = 0; row < ia.height(); ++row) {
        const auto *pa = reinterpret_cast<const QRgb *>(ia.constScanLine(row));
        const auto *pb = reinterpret_cast<const QRgb *>(ib.constScanLine(row));
        auto *po = reinterpret_cast<QRgb *>(out.scanLine(row));
        for (int col = 0; col < ia.width(); ++col) {
            const int alpha = mix(qAlpha(pa[col]), qAlpha(pb[col]));
            const int limit = plain ? 255 : alpha; // premultiplied colour never exceeds alpha
            po[col] = qRgba(std::min(mix(qRed(pa[col]), qRed(pb[col])), limit),
                            std::min(mix(qGreen(pa[col]), qGreen(pb[col])), limit),
                            std::min(mix(qBlue(pa[col]), qBlue(pb[col])), limit), alpha);
        }
    }
    return out;
}

QImage sceneTransition(const QImage &a, const QImage &b, double wa, double wb, int effect)
{
    if (a.isNull() && b.isNull())
        return QImage();
    if (a.isNull()) {
        QImage nothing(b.size(), QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so the fill is what makes this side
        // transparent.
        nothing.fill(Qt::transparent);
        return fadeEffectFilter(nothing, b, wa, wb, effect);
    }
    return fadeEffectFilter(a, b, wa, wb, effect);
}

void RenderHooks::fillDefaults()
{
    if (!transition)
        transition = &sceneTransition;
    if (!sourceSize)
        sourceSize = [](QSize renderSize, const FrameEditParams &) { return renderSize; };
    if (!frameEdit) {
        frameEdit = [](const QImage &picture, QSize renderSize, const FrameEditParams &) {
            if (picture.isNull() || picture.size() == renderSize)
                return picture;
            return picture.scaled(renderSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
    }
    if (!makeAnimation) {
        makeAnimation = [](const AnimationParams &params) {
            return AnimationFactory::createAnimation(params);
        };
    }
    if (!makePresetAnimation) {
        makePresetAnimation = [](const AnimationPreset &preset) {
            return AnimationFactory::createAnimation(&preset);
        };
    }
    if (!exportEnded)
        exportEnded = [] {};
    if (!clock) {
        // The local time of day without a zone look-up per pass (see LocalDayClock).
        auto dayClock = std::make_shared<LocalDayClock>();
        // The lambda holds the clock by shared pointer, so copies of the hook use the same one.
        clock = [dayClock] { return dayClock->seconds(); };
    }
    if (!wallClockMs)
        wallClockMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    if (!passClockMs)
        passClockMs = &bootClockMs;
    // Must follow the passClockMs step: it copies that hook, so a replaced pass clock times
    // recordings too, and an earlier copy could be empty.
    if (!recordClockMs)
        recordClockMs = passClockMs;
}

} // namespace ilo
