#pragma once

// The rectangle a corner drag gives while the aspect ratio is kept: the shorter side grows to
// the ratio of the longer, both at least 1, and the corner opposite the dragged one stays.
// Used by a single canvas item's resize and by the resize of a selection frame.

#include "leditem.h"

#include <QRectF>

// `ratio` is width / height; `corner` one of the four corner handles.
QRectF keepAspectFromCorner(const QRectF &rect, LedItem::HandlePos corner, double ratio);
