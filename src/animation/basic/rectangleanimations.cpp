/*
 * Renders three centred animations, each computed afresh from time, frame size and audio levels,
 * with only the settings kept between frames. The first two paint shapes over a filled background.
 * The third writes pixels directly: it computes one quarter of the picture, or about half of that
 * quarter where the axes allow it, and fills the rest by copying. Its passes split the rows among
 * threads and must stay in order, because each one reads pixels that the one before it wrote.
 */
#include "rectangleanimations.h"

#include "apartmentrings.h"
#include "basiccolor.h"

#include "animation/fastmath.h"
#include "animation/raster/parallelrows.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace ilo::basic;

// ---- Hallow Rectangle ----

HollowRectangleAnimation::HollowRectangleAnimation(const ilo::HallowRectangleSettings &settings)
    : m_settings(settings)
{
}

// The rectangle grows for `grow` seconds, shrinks for as long and then pauses for timeOffset
// milliseconds. At height 600, speedFactor 1 and no audio, the speed is 300 pixels per second and
// grow is 2; with timeOffset 500 the cycle is 4.5 s, so time 7.5 has phase 3 and size 300.
QImage HollowRectangleAnimation::renderFrame(QSize size, double time, double scale,
                                             const AudioFrameData &audio)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(m_settings.bgColor);

    const int w = image.width();
    const int h = image.height();
    const double boost = 1.0 + 0.5 * audio.mid + 0.5 * audio.high;
    // Pixel sizes are given for a frame 600 rows high and scaled from there.
    const double s = h / 600.0 > 0.0 ? h / 600.0 : 1.0;
    const double speed = std::max(0.1, m_settings.speedFactor * (h / 2.0) * boost);
    const double grow = h / speed;
    const double pause = m_settings.timeOffset / 1000.0;
    const double cycle = 2.0 * grow + pause;
    // A negative timeOffset can bring the cycle to zero or below; phase and cycle number then stay
    // 0.
    const bool cycling = cycle > 0.0 && std::isfinite(cycle);
    const int cycleIndex = cycling ? floorToInt(time / cycle) : 0;
    const double phase = cycling ? safeFmod(time, cycle) : 0.0;

    QColor c = m_settings.rectColor;
    if (m_settings.changeColor)
        c = QColor::fromHsv(seededHue(cycleIndex, 999), 200, 255, 255);

    // Stays 0 during the pause, though the bass term below can still bring up a small rectangle.
    double rectSize = 0.0;
    if (grow > 0.0 && phase >= 0.0) {
        if (phase < grow)
            rectSize = h * phase / grow;
        else if (phase < 2.0 * grow)
            rectSize = h * (1.0 - (phase - grow) / grow);
    }
    rectSize += 20.0 * audio.low * s;
    if (!(rectSize > 1.0) || !std::isfinite(rectSize))
        return image;

    // rectSize is the height and the width follows the frame's proportions: size 300 in a 1200 ×
    // 600 frame gives 600 × 300.
    const int outerW = truncToInt((double(w) / h) * rectSize);
    const int outerH = truncToInt(rectSize);
    const int cx = w / 2;
    const int cy = h / 2;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(cx - outerW / 2, cy - outerH / 2, outerW, outerH), withAlphaF(c, scale));

    // The hollow is the background colour painted over the middle, with t pixels left on each
    // side. Where nothing is left inside, the rectangle stays solid.
    const double t = m_settings.thickness * s;
    const int innerW = truncToInt(outerW - 2.0 * t);
    const int innerH = truncToInt(outerH - 2.0 * t);
    if (innerW > 0 && innerH > 0)
        painter.fillRect(QRect(cx - innerW / 2, cy - innerH / 2, innerW, innerH), m_settings.bgColor);
    return image;
}

// ---- Square ----


bool SquareAnimation::outlineTouchesFrame(QPointF centre, double angle, double side, double penWidth, double w,
                         double h)
{
    constexpr double kMargin = 2.0; // antialiased edges and round caps spill a little
    const double radians = angle * M_PI / 180.0;
    const double cosA = std::cos(radians);
    const double sinA = std::sin(radians);
    const double half = side / 2.0;

    // Half the side of the hole inside the stroke. Zero or less means there is no hole for the
    // frame to fit in.
    const double inner = half - penWidth / 2.0 - kMargin;
    bool frameInside = inner > 0.0;
    // The hole is convex, so it holds the whole frame once it holds all four corners. With side
    // 3000 and pen 10 it reaches 1493 from the centre, so a centred, unturned 1920 × 1080 frame
    // lies inside and sees no outline.
    const QPointF corners[] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (const QPointF &corner : corners) {
        const double dx = corner.x() - centre.x();
        const double dy = corner.y() - centre.y();
        // The corner in the square's own (unturned) coordinates.
        const double u = dx * cosA + dy * sinA;
        const double v = -dx * sinA + dy * cosA;
        if (!(std::fabs(u) < inner && std::fabs(v) < inner))
            frameInside = false;
    }
    if (frameInside)
        return false;

    // Bounding box of the turned square with its pen.
    const double outer = half * (std::fabs(cosA) + std::fabs(sinA)) + penWidth + kMargin;
    // The box is larger than the turned square, so this may keep a square that just misses the
    // frame but does not drop one that touches it.
    return centre.x() + outer >= 0.0 && centre.x() - outer <= w && centre.y() + outer >= 0.0
        && centre.y() - outer <= h;
}

SquareAnimation::SquareAnimation(const ilo::SquareSettings &settings)
    : m_settings(settings)
{
}

// All squares share one growth clock, and square i runs i/n of a cycle ahead of square 0. Size,
// pulse, pen, colour and angle are worked out for each square before the visibility test, so a
// skipped square costs no painting.
QImage SquareAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(m_settings.bgColor);

    const ilo::SquareSettings &st = m_settings;
    const double w = image.width();
    const double h = image.height();
    const double turn = st.rotateSpeedDeg * time * std::max(0.01, 60.0 * st.speedEx);
    const QPointF centre(0.5 * w + st.posX, 0.5 * h + st.posY);
    const double diag = std::hypot(w, h);
    // A maxSize of 0 or less selects 92% of the frame's diagonal; a set value is capped at 95% of
    // it.
    const double maxR = st.maxSize > 0 ? std::min<double>(st.maxSize, 0.95 * diag) : 0.92 * diag;
    const double start = std::max(0, st.initialSize);
    const double range = std::max(1.0, maxR - start);
    // Growth cycles per second: speedEx 1 and spawnSec 2 give 0.5, so a square takes two seconds
    // to grow. The lower bounds keep the division defined and the motion going.
    const double rate = std::max(0.05, std::max(0.2, st.speedEx) / std::max(0.1, st.spawnSec));
    const double cyclePos = time * rate;
    const int n = std::clamp(st.count, 1, kMaxSquares);
    const double k = n <= 12 ? 1.4 : (n <= 30 ? 1.0 : 0.5);
    if (!std::isfinite(turn) || !std::isfinite(cyclePos) || !std::isfinite(centre.x())
        || !std::isfinite(centre.y()))
        return image;

    QPen basePen(st.color);
    basePen.setJoinStyle(Qt::RoundJoin);
    basePen.setCapStyle(Qt::RoundCap);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < n; ++i) {
        // With n = 4 and cyclePos 2.6, square 2 has u = 3.1: it is a tenth grown, and its
        // generation is 3 - 2 = 1.
        const double u = double(i) / n + cyclePos;
        double frac = std::fmod(u, 1.0);
        // fmod keeps the sign of u, so a negative time needs the shift back into 0 to 1.
        if (frac < 0.0)
            frac += 1.0;
        // Changes only when the square starts over, so a random hue lasts for one whole growth.
        // Subtracting i gives squares with the same whole part of u different seeds.
        const int generation = floorToInt(u) - i;

        QColor c = st.color;
        if (st.randomize)
            c = QColor::fromHsv(seededHue(generation, 1337), 240, 255, 255);

        // The limit of one diagonal comes before the bass factor, so a beat can still push the
        // size beyond it.
        const double squareSize =
            clampReal((frac * range * std::max(0.1, st.force) + start) * (1.0 + st.zoom * i), 1.0,
                      std::max(1.0, diag))
            * (1.0 + 0.4 * audio.low);

        const double pulse =
            0.5 + 0.5 * std::sin(2.0 * M_PI * (st.force2 * cyclePos + 0.1 * i));
        double width = std::max(1, st.penWidth) * k;
        // Later squares get thinner pens, down to 0.4 of the width for the last one. The test on n
        // also keeps n - 1 from being zero.
        if (n > 12)
            width *= std::max(0.4, 1.0 - 0.6 * i / (n - 1));
        if (st.force2 > 0.0)
            width *= 0.9 + 0.3 * pulse;
        width *= 1.0 + 0.5 * audio.low;

        if (st.colorMode == ilo::SquareColorModeHueByGrowth) {
            int hue = 0, sat = 0, val = 0, alpha = 0;
            c.getHsv(&hue, &sat, &val, &alpha);
            // Colourless pens report hue -1, hence the lower bound. A quarter of the growth adds
            // 90 degrees.
            c.setHsv((roundToInt(frac * 360.0) + std::max(0, hue)) % 360, sat, val, 255);
        }
        if (audio.mid > 0.05) {
            int hue = 0, sat = 0, val = 0, alpha = 0;
            c.getHsv(&hue, &sat, &val, &alpha);
            c.setHsv(hue, std::clamp(std::max(sat, truncToInt(200.0 * audio.mid)), 0, 255), val,
                     alpha);
        }
        if (audio.high > 0.1)
            c = lighterByLevel(c, 150.0, audio.high);

        const double a = st.force2 > 0.0 ? 0.65 + 0.35 * pulse : 1.0;
        // Replaces whatever alpha the colour had, so the line colour's own transparency has no
        // effect.
        c.setAlpha(std::clamp(roundToInt(a * scale * 255.0), 0, 255));

        const double penWidth = std::isfinite(width) ? width : 1.0;
        const double angle = i * st.rotateDeg + turn + audio.high;
        if (!outlineTouchesFrame(centre, angle, squareSize, penWidth, w, h))
            continue;

        QPen pen = basePen;
        pen.setColor(c);
        pen.setWidthF(penWidth);
        painter.setPen(pen);
        // Translation and rotation add up on the painter, so each square must restore the state
        // before the next one.
        painter.save();
        painter.translate(centre);
        painter.rotate(angle);
        painter.drawRect(QRectF(-squareSize / 2.0, -squareSize / 2.0, squareSize, squareSize));
        painter.restore();
    }
    return image;
}

// ---- Apartment ----

ApartmentAnimation::ApartmentAnimation(const ilo::ApartmentSettings &settings)
    : m_settings(settings)
{
}

// Fills the picture in three passes: the lower-right quarter, the part of it below the diagonal,
// then the left half and the upper rows.
QImage ApartmentAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    // Every pixel is written below: no fill first.
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;

    const int w = image.width();
    const int h = image.height();
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double phase =
        m_settings.timeOffset + time * (1.0 + 0.5 * audio.high) * m_settings.speedFactor * 3.0;
    const double f = (1.0 + 0.2 * audio.mid) * m_settings.frequency;
    const double shift = 0.1 * m_settings.force2;

    const QColor primary = m_settings.primaryColor;
    const QColor secondary = m_settings.secondaryColor;
    const QColor filter = m_settings.colorFilter;
    ApartmentRings rings;
    rings.k = std::exp(m_settings.zoom + 0.1 * audio.low);
    rings.turnsPerUnit = f / ilo::fastmath::kTwoPi;
    rings.startTurns = (shift - phase) / ilo::fastmath::kTwoPi;
    // Dropping whole turns leaves a periodic wave unchanged and keeps the value in 0 to 1 however
    // large the time gets; -2.3 becomes 0.7.
    rings.startTurns -= std::floor(rings.startTurns);
    rings.amp = (1.0 + 0.5 * audio.mid) * m_settings.amplitude;
    rings.sr = secondary.red();
    rings.sg = secondary.green();
    rings.sb = secondary.blue();
    rings.dr = primary.red() - rings.sr;
    rings.dg = primary.green() - rings.sg;
    rings.db = primary.blue() - rings.sb;
    rings.fr = filter.red();
    rings.fg = filter.green();
    rings.fb = filter.blue();

    // The picture is mirror-symmetric about the centre: pixel x and 2cx - x (and row y and
    // 2cy - y) have the same squared distance, so the lower-right quarter is computed and
    // mirrored, which gives exactly the values a full pass would. Column 0 and row 0 have no
    // mirror inside the frame and are computed directly.
    const int firstX = static_cast<int>(std::ceil(cx));
    const int firstY = static_cast<int>(std::ceil(cy));
    // For w = 6, firstX is 3 and mirrorX 6, so column 5 pairs with 1 and column 3 with itself. For
    // w = 5 they are 3 and 5, so column 3 pairs with 2. In both cases column 0 is left over as the
    // one direct column.
    const int mirrorX = 2 * firstX - (w % 2 ? 1 : 0); // x + mirror(x) == 2cx
    const int mirrorY = 2 * firstY - (h % 2 ? 1 : 0);
    const int directColumns = std::min(w, std::max(0, mirrorX - w + 1)); // 0 .. directColumns - 1
    const int directRows = std::max(0, mirrorY - h + 1);
    const int mirroredRows = h - firstY;

    // Row pointers are taken once: scanLine() detaches, which must not run on several threads.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto rowAt = [bits, stride](int y) { return reinterpret_cast<QRgb *>(bits + y * stride); };

    // Within the quarter, when the centre sits alike on both axes (both sides even or both odd),
    // the offsets of column firstX + i and row firstY + i are equal, so pixel (i, j) of the
    // quarter equals pixel (j, i): the part below the diagonal is copied, not computed.
    const int quarterWidth = w - firstX;
    // With unlike parities the offsets are whole on one axis and halves on the other, so they do
    // not match.
    const bool transposable = (w % 2) == (h % 2);

    ilo::parallelRows(mirroredRows, [&](int begin, int end) {
        for (int j = begin; j < end; ++j) {
            const int y = firstY + j;
            const double dy = y - cy;
            // Starts on the diagonal. In a tall frame the rows beyond the quarter's width have no
            // diagonal pixel to copy from and are computed in full.
            const int firstComputed = transposable && j < quarterWidth ? j : 0;
            const int x0 = firstX + firstComputed;
            apartmentRow(rings, x0 - cx, dy * dy, w - x0, rowAt(y) + x0);
        }
    });
    // Reads only pixels above the diagonal and writes only below it, so the threads do not disturb
    // each other. The first pass must have finished by then.
    if (transposable) {
        ilo::parallelRows(std::min(mirroredRows, quarterWidth), [&](int begin, int end) {
            for (int j = begin; j < end; ++j) {
                QRgb *line = rowAt(firstY + j);
                for (int i = 0; i < j; ++i)
                    line[firstX + i] = rowAt(firstY + i)[firstX + j];
            }
        });
    }

    // The first mirroredRows indices are the rows of the lower half, and the rest are the direct
    // rows from 0. For h = 6, rows 3, 4 and 5 are completed, 4 and 5 are copied to 2 and 1, and
    // row 0 is direct, so each row has one writer.
    ilo::parallelRows(mirroredRows + directRows, [&](int begin, int end) {
        for (int index = begin; index < end; ++index) {
            const bool mirrored = index < mirroredRows;
            const int y = mirrored ? firstY + index : index - mirroredRows;
            QRgb *line = rowAt(y);
            const double dy = y - cy;
            const double dy2 = dy * dy;
            // The quarter does not reach a direct row, so its right half is computed here before
            // it is mirrored.
            if (!mirrored)
                apartmentRow(rings, firstX - cx, dy2, w - firstX, line + firstX);
            // Columns firstX .. lastMirrored - 1 have their mirror mirrorX - x inside the frame.
            const int lastMirrored = std::min(w, mirrorX + 1);
            mirrorRow(line, firstX, lastMirrored, mirrorX);
            apartmentRow(rings, -cx, dy2, directColumns, line);
            const int my = mirrorY - y;
            // Copied last, once the whole line is filled. With an even height the centre row is
            // its own mirror and is skipped, as memcpy must not overlap.
            if (mirrored && my >= 0 && my < h && my != y)
                std::memcpy(rowAt(my), line, static_cast<size_t>(w) * sizeof(QRgb));
        }
    });
    return image;
}
