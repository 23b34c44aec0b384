#include "videoframepicture.h"

#include <QTransform>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cmath>

namespace ilo {

namespace {

using Format = QVideoFrameFormat::PixelFormat;

// One component of a frame: where its samples lie and how to read one as a value on the 8-bit
// scale (a 10-bit sample of 512 reads 128.0).
struct Component {
    const uchar *base = nullptr;
    int stride = 0;    // bytes from one line of samples to the next
    int step = 1;      // bytes from one sample to the next on a line
    int shiftX = 0;    // horizontal subsampling: sample x is pixel x >> shiftX
    int shiftY = 0;    // vertical subsampling
    int bytes = 1;     // 1, or 2 (little endian)
    float toEight = 1.0f;

    bool present() const { return base != nullptr; }

    float at(int x, int y) const
    {
        const uchar *p = base + qsizetype(y >> shiftY) * stride + qsizetype(x >> shiftX) * step;
        const unsigned value = bytes == 1 ? unsigned(p[0]) : unsigned(p[0]) | unsigned(p[1]) << 8;
        return float(value) * toEight;
    }
};

enum class Kind { Rgb, Yuv, Gray };

struct Layout {
    Kind kind = Kind::Yuv;
    Component c0; // red, or luma
    Component c1; // green, or Cb
    Component c2; // blue, or Cr
    Component alpha;
    bool premultiplied = false;
};

Component component(const QVideoFrame &frame, int plane, int offset, int step, int shiftX = 0,
                    int shiftY = 0, int bytes = 1, float toEight = 1.0f)
{
    Component c;
    if (plane >= frame.planeCount() || !frame.bits(plane))
        return c;
    c.base = frame.bits(plane) + offset;
    c.stride = frame.bytesPerLine(plane);
    c.step = step;
    c.shiftX = shiftX;
    c.shiftY = shiftY;
    c.bytes = bytes;
    c.toEight = toEight;
    return c;
}

// Packed 32-bit RGB with the byte offsets of red, green, blue and alpha (-1: none).
Layout packedRgb(const QVideoFrame &frame, int r, int g, int b, int a, bool premultiplied)
{
    Layout layout;
    layout.kind = Kind::Rgb;
    layout.c0 = component(frame, 0, r, 4);
    layout.c1 = component(frame, 0, g, 4);
    layout.c2 = component(frame, 0, b, 4);
    if (a >= 0)
        layout.alpha = component(frame, 0, a, 4);
    layout.premultiplied = premultiplied;
    return layout;
}

// Three planes of one byte a sample; chroma subsampled by the shifts.
Layout planarYuv(const QVideoFrame &frame, int cbPlane, int crPlane, int shiftX, int shiftY)
{
    Layout layout;
    layout.c0 = component(frame, 0, 0, 1);
    layout.c1 = component(frame, cbPlane, 0, 1, shiftX, shiftY);
    layout.c2 = component(frame, crPlane, 0, 1, shiftX, shiftY);
    return layout;
}

// Luma plane and one plane of interleaved chroma pairs (NV12, NV21, P010, P016).
Layout semiPlanarYuv(const QVideoFrame &frame, int bytes, bool crFirst)
{
    Layout layout;
    const float toEight = bytes == 2 ? 1.0f / 256.0f : 1.0f;
    layout.c0 = component(frame, 0, 0, bytes, 0, 0, bytes, toEight);
    layout.c1 = component(frame, 1, crFirst ? bytes : 0, 2 * bytes, 1, 1, bytes, toEight);
    layout.c2 = component(frame, 1, crFirst ? 0 : bytes, 2 * bytes, 1, 1, bytes, toEight);
    return layout;
}

// Packed 4:2:2, two pixels in four bytes, with the offsets of the first luma, Cb and Cr.
Layout packedYuv422(const QVideoFrame &frame, int y, int cb, int cr)
{
    Layout layout;
    layout.c0 = component(frame, 0, y, 2);
    layout.c1 = component(frame, 0, cb, 4, 1);
    layout.c2 = component(frame, 0, cr, 4, 1);
    return layout;
}

// The layout of a frame the CPU can read; false for the formats left to Qt.
bool layoutOf(const QVideoFrame &frame, Layout &layout)
{
    switch (frame.pixelFormat()) {
    case Format::Format_ARGB8888:
        layout = packedRgb(frame, 1, 2, 3, 0, false);
        return true;
    case Format::Format_ARGB8888_Premultiplied:
        layout = packedRgb(frame, 1, 2, 3, 0, true);
        return true;
    case Format::Format_XRGB8888:
        layout = packedRgb(frame, 1, 2, 3, -1, false);
        return true;
    case Format::Format_BGRA8888:
        layout = packedRgb(frame, 2, 1, 0, 3, false);
        return true;
    case Format::Format_BGRA8888_Premultiplied:
        layout = packedRgb(frame, 2, 1, 0, 3, true);
        return true;
    case Format::Format_BGRX8888:
        layout = packedRgb(frame, 2, 1, 0, -1, false);
        return true;
    case Format::Format_ABGR8888:
        layout = packedRgb(frame, 3, 2, 1, 0, false);
        return true;
    case Format::Format_XBGR8888:
        layout = packedRgb(frame, 3, 2, 1, -1, false);
        return true;
    case Format::Format_RGBA8888:
        layout = packedRgb(frame, 0, 1, 2, 3, false);
        return true;
    case Format::Format_RGBX8888:
        layout = packedRgb(frame, 0, 1, 2, -1, false);
        return true;
    case Format::Format_AYUV:
    case Format::Format_AYUV_Premultiplied:
        layout = Layout();
        layout.c0 = component(frame, 0, 1, 4);
        layout.c1 = component(frame, 0, 2, 4);
        layout.c2 = component(frame, 0, 3, 4);
        layout.alpha = component(frame, 0, 0, 4);
        layout.premultiplied = frame.pixelFormat() == Format::Format_AYUV_Premultiplied;
        return true;
    case Format::Format_YUV420P:
        layout = planarYuv(frame, 1, 2, 1, 1);
        return true;
    case Format::Format_YUV422P:
        layout = planarYuv(frame, 1, 2, 1, 0);
        return true;
    case Format::Format_YV12:
        layout = planarYuv(frame, 2, 1, 1, 1);
        return true;
    case Format::Format_UYVY:
        layout = packedYuv422(frame, 1, 0, 2);
        return true;
    case Format::Format_YUYV:
        layout = packedYuv422(frame, 0, 1, 3);
        return true;
    case Format::Format_NV12:
        layout = semiPlanarYuv(frame, 1, false);
        return true;
    case Format::Format_NV21:
        layout = semiPlanarYuv(frame, 1, true);
        return true;
    case Format::Format_P010:
    case Format::Format_P016:
        layout = semiPlanarYuv(frame, 2, false);
        return true;
    case Format::Format_YUV420P10:
        layout = Layout();
        layout.c0 = component(frame, 0, 0, 2, 0, 0, 2, 0.25f);
        layout.c1 = component(frame, 1, 0, 2, 1, 1, 2, 0.25f);
        layout.c2 = component(frame, 2, 0, 2, 1, 1, 2, 0.25f);
        return true;
    case Format::Format_Y8:
        layout = Layout();
        layout.kind = Kind::Gray;
        layout.c0 = component(frame, 0, 0, 1);
        return true;
    case Format::Format_Y16:
        layout = Layout();
        layout.kind = Kind::Gray;
        layout.c0 = component(frame, 0, 0, 2, 0, 0, 2, 1.0f / 256.0f);
        return true;
    case Format::Format_IMC1:
    case Format::Format_IMC2:
    case Format::Format_IMC3:
    case Format::Format_IMC4:
    case Format::Format_SamplerExternalOES:
    case Format::Format_Jpeg:
    case Format::Format_SamplerRect:
    case Format::Format_Invalid:
        break;
    }
    return false;
}

// YUV to RGB on the 8-bit scale, as FFmpeg's scaler takes a frame of this colour space and range.
struct Matrix {
    float yOffset = 16.0f;
    float yScale = 255.0f / 219.0f;
    float cScale = 255.0f / 224.0f;
    float rCr = 0, gCb = 0, gCr = 0, bCb = 0;
};

Matrix matrixOf(QVideoFrameFormat::ColorSpace space, bool full)
{
    double kr = 0.299;
    double kb = 0.114;
    if (space == QVideoFrameFormat::ColorSpace_BT709) {
        kr = 0.2126;
        kb = 0.0722;
    } else if (space == QVideoFrameFormat::ColorSpace_BT2020) {
        kr = 0.2627;
        kb = 0.0593;
    }
    const double kg = 1.0 - kr - kb;
    Matrix m;
    if (full) {
        m.yOffset = 0.0f;
        m.yScale = 1.0f;
        m.cScale = 1.0f;
    }
    m.rCr = float(2.0 * (1.0 - kr));
    m.bCb = float(2.0 * (1.0 - kb));
    m.gCb = float(2.0 * kb * (1.0 - kb) / kg);
    m.gCr = float(2.0 * kr * (1.0 - kr) / kg);
    return m;
}

inline int clampByte(float value)
{
    return std::clamp(int(std::lround(value)), 0, 255);
}

} // namespace

int videoReductionFactor(const QSize &size, const QSize &bound)
{
    if (size.isEmpty() || bound.isEmpty())
        return 1;
    const int byWidth = (size.width() + bound.width() - 1) / bound.width();
    const int byHeight = (size.height() + bound.height() - 1) / bound.height();
    return std::max({1, byWidth, byHeight});
}

QImage videoFramePicture(const QVideoFrame &source, const QSize &bound)
{
    if (!source.isValid())
        return QImage();
    QVideoFrame frame(source);
    Layout layout;
    if (frame.handleType() != QVideoFrame::NoHandle || !layoutOf(frame, layout)) {
        QImage picture = frame.toImage();
        if (picture.isNull())
            return picture;
        const int k = videoReductionFactor(picture.size(), bound);
        if (k > 1)
            picture = picture.scaled(picture.size() / k, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (!frame.map(QVideoFrame::ReadOnly))
        return QImage();
    // The planes are known only once mapped.
    if (!layoutOf(frame, layout) || !layout.c0.present()
        || (layout.kind != Kind::Gray && (!layout.c1.present() || !layout.c2.present()))) {
        frame.unmap();
        return QImage();
    }

    const QVideoFrameFormat format = frame.surfaceFormat();
    const int width = frame.width();
    const int height = frame.height();
    const int k = videoReductionFactor(QSize(width, height), bound);
    const int outWidth = std::max(1, width / k);
    const int outHeight = std::max(1, height / k);
    const bool bottomUp = format.scanLineDirection() == QVideoFrameFormat::BottomToTop;
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full
                      || (layout.kind == Kind::Gray
                          && format.colorRange() != QVideoFrameFormat::ColorRange_Video);
    const Matrix m = matrixOf(format.colorSpace(), full);
    const float blockArea = float(k * k);

    QImage picture(outWidth, outHeight, QImage::Format_ARGB32_Premultiplied);
    for (int oy = 0; oy < outHeight; ++oy) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(oy));
        const int y0 = oy * k;
        const int yMid = y0 + k / 2;
        for (int ox = 0; ox < outWidth; ++ox) {
            const int x0 = ox * k;
            const int xMid = x0 + k / 2;
            const auto row = [&](int y) { return bottomUp ? height - 1 - y : y; };
            float first = 0.0f;
            float second = 0.0f;
            float third = 0.0f;
            float alpha = 255.0f;
            if (layout.kind == Kind::Rgb) {
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx) {
                        first += layout.c0.at(x0 + dx, row(y0 + dy));
                        second += layout.c1.at(x0 + dx, row(y0 + dy));
                        third += layout.c2.at(x0 + dx, row(y0 + dy));
                    }
                first /= blockArea;
                second /= blockArea;
                third /= blockArea;
            } else {
                float luma = 0.0f;
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx)
                        luma += layout.c0.at(x0 + dx, row(y0 + dy));
                luma = (luma / blockArea - m.yOffset) * m.yScale;
                if (layout.kind == Kind::Gray) {
                    first = second = third = luma;
                } else {
                    const float cb = (layout.c1.at(xMid, row(yMid)) - 128.0f) * m.cScale;
                    const float cr = (layout.c2.at(xMid, row(yMid)) - 128.0f) * m.cScale;
                    first = luma + m.rCr * cr;
                    second = luma - m.gCb * cb - m.gCr * cr;
                    third = luma + m.bCb * cb;
                }
            }
            if (layout.alpha.present()) {
                alpha = 0.0f;
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx)
                        alpha += layout.alpha.at(x0 + dx, row(y0 + dy));
                alpha /= blockArea;
            }
            const int a = clampByte(alpha);
            const QRgb pixel = qRgba(clampByte(first), clampByte(second), clampByte(third), a);
            line[ox] = layout.premultiplied || a == 255 ? pixel : qPremultiply(pixel);
        }
    }
    frame.unmap();

    QTransform turn;
    if (frame.mirrored())
        turn.scale(-1, 1);
    if (const int angle = int(frame.rotationAngle()); angle != 0)
        turn.rotate(angle);
    if (!turn.isIdentity())
        picture = picture.transformed(turn);
    return picture;
}

} // namespace ilo
