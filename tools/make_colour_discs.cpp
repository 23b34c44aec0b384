// Writes the colour panel's pictures into resources/icons: the eight colour discs
// (disc_RGB.png ... disc_YUV.png, 130 x 130, transparent outside a disc of radius 65 around the
// middle) and the dice icon of the random-colour button (dice.png, 48 x 48). Run by hand after a
// change here; the pictures are committed.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 130;
// Half of kSize, so the disc touches all four edges of the picture.
constexpr double kRadius = 65.0;
constexpr int kSamples = 4; // per axis, for a smooth rim

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// sRGB gamma of a linear value.
double encode(double linear)
{
    // Colours outside the sRGB range arrive here below 0 or above 1, and are cut to the nearest
    // limit for each channel.
    linear = clamp01(linear);
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

QColor fromLinear(double r, double g, double b)
{
    return QColor::fromRgbF(float(encode(r)), float(encode(g)), float(encode(b)));
}

// Takes XYZ relative to the D65 white point to linear sRGB; fromLinear() then applies the gamma.
QColor fromXyz(double x, double y, double z)
{
    return fromLinear(3.2406 * x - 1.5372 * y - 0.4986 * z, -0.9689 * x + 1.8758 * y + 0.0415 * z,
                      0.0557 * x - 0.2040 * y + 1.0570 * z);
}

// Colour at angle a (radians) and relative radius s (0 centre, 1 rim) of each disc.
using DiscColour = std::function<QColor(double a, double s)>;

// Three cosines 120 degrees apart, blended with white towards the centre. At the rim with a = 0,
// red is 1.5 cut to 1 and the other two are 0.5 - 0.5 = 0, which gives pure red.
QColor rgbDisc(double a, double s)
{
    const double third = 2.0 * M_PI / 3.0;
    auto channel = [&](int k) { return clamp01(1.0 - s + s * (0.5 + std::cos(a - k * third))); };
    return QColor::fromRgbF(float(channel(0)), float(channel(1)), float(channel(2)));
}

// The hue must lie in 0 to 1, which is why disc() hands over angles from 0 to 2 pi and not the
// negative ones of atan2.
QColor hsvDisc(double a, double s)
{
    return QColor::fromHsvF(float(a / (2.0 * M_PI)), float(s), 1.0f);
}

// Lightness falls from 1.0 (white) in the centre to 0.5 at the rim, where the hues are purest.
QColor hslDisc(double a, double s)
{
    return QColor::fromHslF(float(a / (2.0 * M_PI)), 1.0f, float(1.0 - 0.5 * s));
}

// A slice at fixed lightness 75, with A and B reaching 110 at the rim. In the centre both are 0,
// all three terms equal the white point scaled alike, and the result is a neutral grey.
QColor labDisc(double a, double s)
{
    const double L = 75.0;
    const double A = 110.0 * s * std::cos(a);
    const double B = 110.0 * s * std::sin(a);
    const double fy = (L + 16.0) / 116.0;
    // Inverse of the CIE Lab curve: a cube above 6/29 and a straight line below it.
    auto inv = [](double t) {
        return t > 6.0 / 29.0 ? t * t * t : 3.0 * 36.0 / 841.0 * (t - 4.0 / 29.0);
    };
    return fromXyz(0.95047 * inv(fy + A / 500.0), inv(fy), 1.08883 * inv(fy - B / 200.0));
}

// The same cosines as in rgbDisc(), but as ink taken away from white. At the rim with a = 0 only
// the first ink is full, which gives cyan.
QColor cmyDisc(double a, double s)
{
    const double third = 2.0 * M_PI / 3.0;
    auto ink = [&](int k) { return clamp01(s * (0.5 + std::cos(a - k * third))); };
    return QColor::fromRgbF(float(1.0 - ink(0)), float(1.0 - ink(1)), float(1.0 - ink(2)));
}

QColor xyzDisc(double a, double s)
{
    // Chromaticity around the white point, luminance 0.6.
    const double x = 0.3127 + 0.25 * s * std::cos(a);
    // The smallest y at the rim is 0.3290 - 0.25 = 0.079, so the test below guards the division
    // only if these constants change.
    const double y = 0.3290 + 0.25 * s * std::sin(a);
    const double Y = 0.6;
    if (y <= 0.01)
        return QColor(0, 0, 0);
    return fromXyz(x * Y / y, Y, (1.0 - x - y) * Y / y);
}

// Luma stays at 0.6 while cb and cr reach 0.5 at the rim. Results outside 0 to 1 are cut for each
// channel, so the brightness is not quite even there.
QColor ycbcrDisc(double a, double s)
{
    const double y = 0.6;
    const double cb = 0.5 * s * std::cos(a);
    const double cr = 0.5 * s * std::sin(a);
    return QColor::fromRgbF(float(clamp01(y + 1.402 * cr)),
                            float(clamp01(y - 0.344136 * cb - 0.714136 * cr)),
                            float(clamp01(y + 1.772 * cb)));
}

// Built like ycbcrDisc(), but u and v have different limits, 0.436 and 0.615, matching their own
// conversion factors.
QColor yuvDisc(double a, double s)
{
    const double y = 0.6;
    const double u = 0.436 * s * std::cos(a);
    const double v = 0.615 * s * std::sin(a);
    return QColor::fromRgbF(float(clamp01(y + 1.13983 * v)),
                            float(clamp01(y - 0.39465 * u - 0.58060 * v)),
                            float(clamp01(y + 2.03211 * u)));
}

// Takes 16 samples per pixel. Colour is averaged over the samples inside the disc only, and their
// share becomes the alpha: 8 of 16 gives alpha 0.5 with the full rim colour. Averaging over all 16
// would darken the rim as well.
QImage disc(const DiscColour &colour)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            double r = 0, g = 0, b = 0;
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit in the middle of their sub-squares, so the first one of the left
                    // column lies at 0.125 - 65 = -64.875.
                    const double x = px + (sx + 0.5) / kSamples - kRadius;
                    const double y = py + (sy + 0.5) / kSamples - kRadius;
                    const double d = std::hypot(x, y);
                    if (d > kRadius)
                        continue;
                    // Rows grow downwards in the picture, so y is negated to make the angle run
                    // anticlockwise from the right.
                    double a = std::atan2(-y, x);
                    if (a < 0)
                        a += 2.0 * M_PI;
                    const QColor c = colour(a, d / kRadius);
                    r += c.redF();
                    g += c.greenF();
                    b += c.blueF();
                    ++inside;
                }
            }
            if (inside == 0) {
                image.setPixelColor(px, py, QColor(0, 0, 0, 0));
                continue;
            }
            const double alpha = double(inside) / (kSamples * kSamples);
            image.setPixelColor(px, py,
                                QColor::fromRgbF(float(r / inside), float(g / inside),
                                                 float(b / inside), float(alpha)));
        }
    }
    return image;
}

QImage dice()
{
    QImage image(48, 48, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(250, 140, 42), 2.5));
    painter.setBrush(QColor(245, 245, 245));
    // The pen reaches 1.25 beyond the rectangle on each side, from 2.75 to 45.25, and so stays
    // within the 48 pixels.
    painter.drawRoundedRect(QRectF(4, 4, 40, 40), 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    const QPointF pips[] = {{14, 14}, {34, 14}, {24, 24}, {14, 34}, {34, 34}};
    for (const QPointF &p : pips)
        painter.drawEllipse(p, 4.0, 4.0);
    return image;
}

} // namespace

int main()
{
    // The macro must be a string literal, since it is joined with the path at compile time. The
    // folder is not created here; if it is missing, the first save fails and the tool returns 1.
    const QDir out(QStringLiteral(ILO_SOURCE_DIR "/resources/icons"));
    // The name goes into the file name as it stands, so changing one changes which file is
    // written.
    const struct {
        const char *name;
        DiscColour colour;
    } discs[] = {{"RGB", rgbDisc}, {"HSV", hsvDisc}, {"HSL", hslDisc},     {"LAB", labDisc},
                 {"CMY", cmyDisc}, {"XYZ", xyzDisc}, {"YCbCr", ycbcrDisc}, {"YUV", yuvDisc}};
    for (const auto &d : discs) {
        const QString path = out.filePath(QStringLiteral("disc_%1.png").arg(QLatin1String(d.name)));
        if (!disc(d.colour).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString dicePath = out.filePath(QStringLiteral("dice.png"));
    if (!dice().save(dicePath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(dicePath));
        return 1;
    }
    return 0;
}
