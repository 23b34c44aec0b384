#include "renderhooks.h"

#include "animation/animationfactory.h"

#include <QTime>

#include <algorithm>

namespace ilo {

QImage crossfadeTransition(const QImage &a, const QImage &b, double wa, double wb, int effect)
{
    Q_UNUSED(effect);
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    const QImage ia = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage ib = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (ib.size() != ia.size())
        ib = ib.scaled(ia.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(ia.size(), QImage::Format_ARGB32_Premultiplied);
    const auto mix = [wa, wb](int x, int y) {
        return std::clamp(int(x * wa + y * wb + 0.5), 0, 255);
    };
    for (int row = 0; row < ia.height(); ++row) {
        const auto *pa = reinterpret_cast<const QRgb *>(ia.constScanLine(row));
        const auto *pb = reinterpret_cast<const QRgb *>(ib.constScanLine(row));
        auto *po = reinterpret_cast<QRgb *>(out.scanLine(row));
        for (int col = 0; col < ia.width(); ++col) {
            const int alpha = mix(qAlpha(pa[col]), qAlpha(pb[col]));
            po[col] = qRgba(std::min(mix(qRed(pa[col]), qRed(pb[col])), alpha),
                            std::min(mix(qGreen(pa[col]), qGreen(pb[col])), alpha),
                            std::min(mix(qBlue(pa[col]), qBlue(pb[col])), alpha), alpha);
        }
    }
    return out;
}

void RenderHooks::fillDefaults()
{
    if (!transition)
        transition = &crossfadeTransition;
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
    if (!clock)
        clock = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; };
}

} // namespace ilo
