#pragma once

// One colour the colour panel edits, as a pair of calls instead of an address: each call finds
// the colour again (under the parameter lock where the colour lives in shared state), so a
// target never writes through an address that a copy or a resized list has moved.

#include <QColor>

#include <functional>
#include <optional>

class QMutex;

namespace ilo::settingswindows {

struct ColorTarget {
    std::function<std::optional<QColor>()> read;
    std::function<bool(const QColor &)> write;

    bool isBound() const { return bool(read) && bool(write); }
};

// A target over a colour that stays where it is (a panel's own test colour, a struct that
// outlives the panel); lock guards each access when given.
ColorTarget colorTargetAt(QColor *color, QMutex *lock = nullptr);

} // namespace ilo::settingswindows
