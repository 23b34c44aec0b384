#pragma once

// The values a control lets a user give a number field, in the field's own units: a closed range
// and, for a list whose items store values of their own, those values. What comes from outside
// (remote control) is brought to the nearest value a control offers, so nothing stores a value a
// user could not have set.

#include <vector>

namespace ilo {

struct ValueRange {
    double minimum = 0.0;
    double maximum = 0.0;
    // A list's stored values where they are not simply its item numbers; empty: every value of
    // the range.
    std::vector<double> choices;

    // The offered value nearest to a finite `value`.
    double clamped(double value) const;
    // The whole number nearest to `value` cut toward zero that the range holds: [ceil(minimum),
    // floor(maximum)] (a whole-number field takes a value cut toward zero, as its spin box shows).
    double clampedWhole(double value) const;
    // Takes in what `other` offers too (two controls over one field).
    void unite(const ValueRange &other);

    bool operator==(const ValueRange &other) const
    {
        return minimum == other.minimum && maximum == other.maximum && choices == other.choices;
    }
};

} // namespace ilo
