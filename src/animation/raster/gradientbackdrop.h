#pragma once

// Frames that start from the same linear gradient every time (wire-frame types over a diagonal
// two-colour backdrop): the gradient is filled with QPainter once per size, ends and colours and
// kept for the few combinations used most recently, shared by every thread. A frame starts as a
// copy of it, which costs a fraction of filling the gradient again.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

namespace ilo {

// A Format_ARGB32_Premultiplied picture of `size`: transparent, then the linear gradient from
// `start` (colour `from`) to `end` (colour `to`) filled over it with QPainter.
QImage linearGradientBackdrop(QSize size, const QPointF &start, const QPointF &end,
                              const QColor &from, const QColor &to);

} // namespace ilo
