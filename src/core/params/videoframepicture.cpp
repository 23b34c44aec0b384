/*
 * Turns a player's video frame into a premultiplied ARGB picture, shrunk by a whole factor to meet
 * a size bound and turned or mirrored as the frame asks. videoFramePicture drives it: layoutOf
 * describes where each colour component lies in the mapped memory, matrixOf picks the colour
 * factors, and a row converter averages k × k source pixels into each output pixel. Samples of
 * every depth meet on one 8.8 fixed-point scale, so the converters need no code per format. The
 * component pointers refer to mapped planes and hold only between map() and unmap(). Frames that
 * layoutOf declines, or that carry a handle, go through Qt's own conversion.
 */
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
// scale with eight bits of fraction (a 10-bit sample of 512 reads 128 << 8).
struct Component {
    // Null marks a component the frame lacks or whose plane is not mapped; present() tests for
    // this.
    const uchar *base = nullptr;
    // Taken from the frame rather than computed from the width, since lines may be padded.
    int stride = 0;    // bytes from one line of samples to the next
    int step = 1;      // bytes from one sample to the next on a line
    int shiftX = 0;    // horizontal subsampling: sample x is pixel x >> shiftX
    int shiftY = 0;    // vertical subsampling
    int bytes = 1;     // 1, or 2 (little endian)
    int shiftUp = 8;   // to the 8.8 scale: 8 for 8-bit, 6 for 10-bit, 0 for 16-bit samples

    bool present() const { return base != nullptr; }

    const uchar *line(int y) const { return base + qsizetype(y >> shiftY) * stride; }

    // Expects `row` from line() and a pixel column. For interleaved 8-bit chroma (step 2, shiftX
    // 1), pixel 5 is sample 2, four bytes past the row's start. The bytes are joined by hand, low
    // one first, so neither alignment nor the machine's byte order matters.
    int at(const uchar *row, int x) const
    {
        const uchar *p = row + qsizetype(x >> shiftX) * step;
        const int value = bytes == 1 ? int(p[0]) : int(p[0]) | int(p[1]) << 8;
        return value << shiftUp;
    }
};

enum class Kind { Rgb, Yuv, Gray };

// Says how to read a frame without naming its format. The kind decides the converter and whether
// c1 and c2 are read at all; Gray leaves them empty.
struct Layout {
    Kind kind = Kind::Yuv;
    Component c0; // red, or luma
    Component c1; // green, or Cb
    Component c2; // blue, or Cr
    Component alpha;
    // True when the colours are already multiplied by alpha, in which case the converters must not
    // multiply them again.
    bool premultiplied = false;
};

// Builds the reader of one component, `offset` being the byte of its first sample within the
// plane. A missing or unmapped plane yields an empty component instead of a failure, so the caller
// has to check present() before reading.
Component component(const QVideoFrame &frame, int plane, int offset, int step, int shiftX = 0,
                    int shiftY = 0, int bytes = 1, int shiftUp = 8)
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
    c.shiftUp = shiftUp;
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
    // Two-byte samples here already fill the 16-bit scale: P010 keeps its ten bits at the top of
    // the word, so a sample of 512 is stored as 32768, which is 128 << 8 without a shift.
    const int shiftUp = bytes == 2 ? 0 : 8;
    layout.c0 = component(frame, 0, 0, bytes, 0, 0, bytes, shiftUp);
    layout.c1 = component(frame, 1, crFirst ? bytes : 0, 2 * bytes, 1, 1, bytes, shiftUp);
    layout.c2 = component(frame, 1, crFirst ? 0 : bytes, 2 * bytes, 1, 1, bytes, shiftUp);
    return layout;
}

// Packed 4:2:2, two pixels in four bytes, with the offsets of the first luma, Cb and Cr.
Layout packedYuv422(const QVideoFrame &frame, int y, int cb, int cr)
{
    Layout layout;
    layout.c0 = component(frame, 0, y, 2);
    // Chroma advances four bytes per two pixels. With the offsets 1, 0, 2 of UYVY, pixel 3 has its
    // luma at byte 7, its Cb at byte 4 and its Cr at byte 6.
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
        // YV12 stores the Cr plane before the Cb plane, hence the swapped plane numbers.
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
        // Unlike P010, this format keeps its ten bits at the bottom of the word, so samples are
        // shifted up by 6: 512 << 6 is 32768.
        layout.c0 = component(frame, 0, 0, 2, 0, 0, 2, 6);
        layout.c1 = component(frame, 1, 0, 2, 1, 1, 2, 6);
        layout.c2 = component(frame, 2, 0, 2, 1, 1, 2, 6);
        return true;
    case Format::Format_Y8:
        layout = Layout();
        layout.kind = Kind::Gray;
        layout.c0 = component(frame, 0, 0, 1);
        return true;
    case Format::Format_Y16:
        layout = Layout();
        layout.kind = Kind::Gray;
        layout.c0 = component(frame, 0, 0, 2, 0, 0, 2, 0);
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

// YUV to RGB on the 8.8 scale, as FFmpeg's scaler takes a frame of this colour space and range:
// the factors with twelve bits of fraction.
struct Matrix {
    int yOffset = 16 << 8;
    int yScale = 4096;
    int cScale = 4096;
    int rCr = 0, gCb = 0, gCr = 0, bCb = 0;
};

int fixed12(double value)
{
    return int(std::lround(value * 4096.0));
}

// Derives the factors from the weights of red and blue in luma; green's weight is what remains to
// 1. Any space other than BT.709 and BT.2020, an undefined one included, takes the BT.601 weights
// set first.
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
        m.yOffset = 0;
    } else {
        // Video range spans 16 to 235 for luma and 224 steps for chroma, so both are stretched to
        // 255. Luma 235 becomes (219 * 256 * 4769) >> 12 = 65275, which toByte turns into 255.
        m.yScale = fixed12(255.0 / 219.0);
        m.cScale = fixed12(255.0 / 224.0);
    }
    // These follow from solving Y = kr R + kg G + kb B with chroma scaled to a span of one. For
    // BT.601, rCr is 1.402 * 4096, rounded to 5743.
    m.rCr = fixed12(2.0 * (1.0 - kr));
    m.bCb = fixed12(2.0 * (1.0 - kb));
    m.gCb = fixed12(2.0 * kb * (1.0 - kb) / kg);
    m.gCr = fixed12(2.0 * kr * (1.0 - kr) / kg);
    return m;
}

// A value on the 8.8 scale as a byte, rounded and kept in range.
inline int toByte(int value)
{
    // Adding 128 rounds to nearest: 383 gives 1 and 384 gives 2. The clamp is needed because YUV
    // values can lie outside the RGB cube and come out below 0 or above 255.
    return std::clamp((value + 128) >> 8, 0, 255);
}

// The pictures' rows, from the frame's rows k at a time.
struct Rows {
    // A reference, so the Layout must outlive the Rows built on it.
    const Layout &layout;
    int k = 1;
    int height = 0;
    bool bottomUp = false;
    int source(int y) const { return bottomUp ? height - 1 - y : y; }
};

// Writes picture row `oy` by averaging each k × k block per channel. The sums fit an int: at k =
// 16 they reach at most 256 * 65535.
void convertRgbRow(const Rows &rows, int oy, int outWidth, QRgb *out)
{
    const Layout &l = rows.layout;
    const int k = rows.k;
    const int area = k * k;
    // Sized for the largest k that videoFramePicture passes; raising its limit of 16 means
    // enlarging these arrays and those in convertYuvRow.
    const uchar *r[16];
    const uchar *g[16];
    const uchar *b[16];
    const uchar *a[16];
    for (int dy = 0; dy < k; ++dy) {
        const int y = rows.source(oy * k + dy);
        r[dy] = l.c0.line(y);
        g[dy] = l.c1.line(y);
        b[dy] = l.c2.line(y);
        a[dy] = l.alpha.present() ? l.alpha.line(y) : nullptr;
    }
    for (int ox = 0; ox < outWidth; ++ox) {
        int sr = 0, sg = 0, sb = 0, sa = 0;
        for (int dy = 0; dy < k; ++dy)
            for (int dx = 0, x = ox * k; dx < k; ++dx, ++x) {
                sr += l.c0.at(r[dy], x);
                sg += l.c1.at(g[dy], x);
                sb += l.c2.at(b[dy], x);
                if (a[dy])
                    sa += l.alpha.at(a[dy], x);
            }
        const int alpha = a[0] ? toByte(sa / area) : 255;
        const QRgb pixel = qRgba(toByte(sr / area), toByte(sg / area), toByte(sb / area), alpha);
        // The picture's format requires premultiplied colours. Straight red 200 at alpha 128 is
        // stored as 100; opaque pixels would not change, so they skip the step.
        out[ox] = l.premultiplied || alpha == 255 ? pixel : qPremultiply(pixel);
    }
}

// The common case on its own: opaque 8-bit YUV read in blocks of K × K pixels, without the
// general reader's branches (a 4K frame at 60 frames a second passes through here).
template<int K>
void convertYuv8Row(const Rows &rows, const Matrix &m, int oy, int outWidth, QRgb *out)
{
    const Layout &l = rows.layout;
    const uchar *luma[K];
    for (int dy = 0; dy < K; ++dy)
        luma[dy] = l.c0.line(rows.source(oy * K + dy));
    // Luma is averaged over the block, but chroma is read once, at its middle. For K = 2 with
    // 4:2:0 chroma, that one sample is the one covering the whole block.
    const int middle = rows.source(oy * K + K / 2);
    const uchar *cbRow = l.c1.line(middle);
    const uchar *crRow = l.c2.line(middle);
    const int lumaStep = l.c0.step;
    const int cbStep = l.c1.step;
    const int crStep = l.c2.step;
    const int cbShift = l.c1.shiftX;
    const int crShift = l.c2.shiftX;
    // Back to whole 8-bit units, 16 or 0; nothing is lost because yOffset is a multiple of 256.
    const int yOffset = m.yOffset >> 8;
    for (int ox = 0; ox < outWidth; ++ox) {
        const int x0 = ox * K;
        int sum = 0;
        for (int dy = 0; dy < K; ++dy)
            for (int dx = 0; dx < K; ++dx)
                sum += luma[dy][(x0 + dx) * lumaStep];
        // On the 8.8 scale, as the general reader works.
        const int y = ((sum * 256 / (K * K) - (yOffset << 8)) * m.yScale) >> 12;
        const int x = x0 + K / 2;
        const int cb = ((int(cbRow[(x >> cbShift) * cbStep]) - 128) * 256 * m.cScale) >> 12;
        const int cr = ((int(crRow[(x >> crShift) * crStep]) - 128) * 256 * m.cScale) >> 12;
        out[ox] = qRgb(toByte(y + ((m.rCr * cr) >> 12)),
                       toByte(y - ((m.gCb * cb + m.gCr * cr) >> 12)),
                       toByte(y + ((m.bCb * cb) >> 12)));
    }
}

// Writes one row for YUV and gray frames. The general loop below handles alpha, two-byte samples,
// gray and larger factors, using the same arithmetic as convertYuv8Row, so a change to the colour
// math belongs in both.
void convertYuvRow(const Rows &rows, const Matrix &m, int oy, int outWidth, QRgb *out)
{
    const Layout &l = rows.layout;
    const int k = rows.k;
    // convertYuv8Row ignores alpha and reads single bytes, so each of these conditions has to hold
    // before it is called.
    if (l.kind == Kind::Yuv && !l.alpha.present() && l.c0.bytes == 1 && l.c1.bytes == 1
        && l.c2.bytes == 1 && (k == 1 || k == 2)) {
        if (k == 1)
            convertYuv8Row<1>(rows, m, oy, outWidth, out);
        else
            convertYuv8Row<2>(rows, m, oy, outWidth, out);
        return;
    }
    const int area = k * k;
    const bool gray = l.kind == Kind::Gray;
    const uchar *luma[16];
    const uchar *a[16];
    for (int dy = 0; dy < k; ++dy) {
        const int y = rows.source(oy * k + dy);
        luma[dy] = l.c0.line(y);
        a[dy] = l.alpha.present() ? l.alpha.line(y) : nullptr;
    }
    const int middle = rows.source(oy * k + k / 2);
    // Gray frames have no chroma components, so no line may be asked of them.
    const uchar *cbRow = gray ? nullptr : l.c1.line(middle);
    const uchar *crRow = gray ? nullptr : l.c2.line(middle);
    for (int ox = 0; ox < outWidth; ++ox) {
        int sum = 0, sa = 0;
        for (int dy = 0; dy < k; ++dy)
            for (int dx = 0, x = ox * k; dx < k; ++dx, ++x) {
                sum += l.c0.at(luma[dy], x);
                if (a[dy])
                    sa += l.alpha.at(a[dy], x);
            }
        // Widened to 64 bits for the product and narrowed after the shift. Luma below the offset
        // goes negative here and is cut to 0 only in toByte, after chroma has been added.
        const int y = int((qint64(sum / area - m.yOffset) * m.yScale) >> 12);
        int red = y, green = y, blue = y;
        if (!gray) {
            const int x = ox * k + k / 2;
            const int cb = int((qint64(l.c1.at(cbRow, x) - (128 << 8)) * m.cScale) >> 12);
            const int cr = int((qint64(l.c2.at(crRow, x) - (128 << 8)) * m.cScale) >> 12);
            red = y + ((m.rCr * cr) >> 12);
            green = y - ((m.gCb * cb + m.gCr * cr) >> 12);
            blue = y + ((m.bCb * cb) >> 12);
        }
        const int alpha = a[0] ? toByte(sa / area) : 255;
        const QRgb pixel = qRgba(toByte(red), toByte(green), toByte(blue), alpha);
        out[ox] = l.premultiplied || alpha == 255 ? pixel : qPremultiply(pixel);
    }
}

} // namespace

// Divides each side by its bound, rounding up, and takes the larger result so that both sides fit.
// With a bound of 1920 × 1080, a 3840 × 2160 picture gives 2, and so does 2560 × 1440, which ends
// up at 1280 × 720. An empty size or bound means no reduction.
int videoReductionFactor(const QSize &size, const QSize &bound)
{
    if (size.isEmpty() || bound.isEmpty())
        return 1;
    const int byWidth = (size.width() + bound.width() - 1) / bound.width();
    const int byHeight = (size.height() + bound.height() - 1) / bound.height();
    return std::max({1, byWidth, byHeight});
}

// Returns a null image for an invalid frame, a failed map or missing planes. Otherwise the result
// is in Format_ARGB32_Premultiplied, whichever path made it.
QImage videoFramePicture(const QVideoFrame &source, const QSize &bound)
{
    if (!source.isValid())
        return QImage();
    // Mapping needs a non-const frame, and `source` is const.
    QVideoFrame frame(source);
    Layout layout;
    if (frame.handleType() != QVideoFrame::NoHandle || !layoutOf(frame, layout)) {
        QImage picture = frame.toImage();
        if (picture.isNull())
            return picture;
        // The limit of 16 used further down does not apply here, since Qt does the scaling and no
        // row arrays are involved.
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
        // From the successful map() on, each way out has to unmap the frame.
        frame.unmap();
        return QImage();
    }

    const QVideoFrameFormat format = frame.surfaceFormat();
    const int width = frame.width();
    const int height = frame.height();
    // At most 16 rows are read for one row of the picture (a frame more than 16 times the bound
    // gives a picture above it).
    const int k = std::min(16, videoReductionFactor(QSize(width, height), bound));
    const int outWidth = std::max(1, width / k);
    const int outHeight = std::max(1, height / k);
    // A gray frame that does not state its range is read as full range; a YUV frame must say so
    // explicitly, or it is stretched as video range.
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full
                      || (layout.kind == Kind::Gray
                          && format.colorRange() != QVideoFrameFormat::ColorRange_Video);
    const Matrix m = matrixOf(format.colorSpace(), full);
    const Rows rows{layout, k, height,
                    format.scanLineDirection() == QVideoFrameFormat::BottomToTop};

    QImage picture(outWidth, outHeight, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        frame.unmap();
        return picture;
    }
    for (int oy = 0; oy < outHeight; ++oy) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(oy));
        if (layout.kind == Kind::Rgb)
            convertRgbRow(rows, oy, outWidth, line);
        else
            convertYuvRow(rows, m, oy, outWidth, line);
    }
    // The pixels have been copied into the picture, so the planes can be released; `layout` and
    // `rows` must not be read after this.
    frame.unmap();

    // QTransform applies the step added last first, so the picture is rotated and then mirrored;
    // swapping the two calls would change the result for quarter turns. Such a turn also swaps the
    // picture's width and height.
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
