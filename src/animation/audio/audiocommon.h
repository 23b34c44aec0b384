#pragma once

// Number, colour and path helpers shared by the audio-reactive animations. Every conversion from
// a real number to an integer goes through toInt(), so a NaN or an infinite value coming from a
// degenerate setting never reaches an int conversion.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRandomGenerator>
#include <QSize>

namespace ilo::audio {

// Element counts taken from the settings are bounded by this, so a mistyped huge count costs
// time in proportion to what a picture can show rather than hanging the renderer.
constexpr int kMaxElements = 20000;

// x truncated towards zero; NaN gives 0, values beyond the int range give its ends.
int toInt(double x);

// x truncated towards zero after bounding it to ±1e6: for level-driven terms that are added
// to other integers, so the sum cannot overflow.
int smallInt(double x);

// floor(x) as an int with the guards of toInt().
int floorInt(double x);

// x bounded to [lo, hi]; NaN gives lo.
double clampReal(double x, double lo, double hi);

// fmod(x, m), or 0 when the remainder is not a finite number (m = 0, infinite x).
double safeFmod(double x, double m);

// Integer remainder brought into 0..359 (also for negative sums).
int wrapHue(int hue);

// The count bounded to [lo, kMaxElements].
int boundedCount(int count, int lo);

// min(width, height) / 400, or 1.0 when that is not positive.
double unitScale(QSize size);

// A new transparent picture of exactly `size` (empty for zero or negative sides).
QImage newFrame(QSize size);

// A new picture of exactly `size` filled with the background colour, its alpha multiplied by
// `opacity` (one fill, not a transparent fill first).
QImage backgroundFrame(QSize size, const QColor &background, double opacity);

// The HSV hue of the colour, 0 for a grey.
int hueOrZero(const QColor &color);

// The colour with its own alpha multiplied by `opacity` (bounded to 0..1).
QColor alphaTimes(const QColor &color, double opacity);

// The colour with its alpha replaced by `alpha` (bounded to 0..1).
QColor withAlpha(const QColor &color, double alpha);

// The colour with its alpha replaced by an integer alpha bounded to 0..255.
QColor withAlpha255(const QColor &color, int alpha);

// QColor::fromHsv with the hue wrapped into 0..359 and the other parts bounded to 0..255.
QColor hsv(int hue, int saturation, int value, int alpha = 255);

// A seed computed in wrapping 32-bit arithmetic.
inline quint32 seedOf(qint64 a, qint64 b = 0) { return quint32(quint64(a) + quint64(b)); }

// True when every coordinate is a finite number.
bool finitePoint(const QPointF &p);

// Quadratic curves through the midpoints of the vertices, closed back to the first vertex.
QPainterPath smoothClosedOutline(const QList<QPointF> &points);

// The open form: quadratic curves through the midpoints, then a straight line to the last point.
void addSmoothOpenCurve(QPainterPath &path, const QList<QPointF> &points);
QPainterPath smoothOpenCurve(const QList<QPointF> &points);

} // namespace ilo::audio
