#pragma once

// What the controls of a window let a user set their fields to, read off the widgets themselves
// (a spin box's or slider's range times the control's "fieldPerUnit", a list's items or stored
// values, a check box's or button's two states): the independent side that tests compare the
// program's own tables of ranges with.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <optional>
#include <vector>

namespace testutil {

// A range, and a list's stored values where it has them.
struct Offer {
    double minimum = 0.0;
    double maximum = 0.0;
    std::vector<double> choices;

    void unite(const Offer &more)
    {
        minimum = std::min(minimum, more.minimum);
        maximum = std::max(maximum, more.maximum);
        if (choices.empty() || more.choices.empty()) {
            choices.clear();
        } else {
            choices.insert(choices.end(), more.choices.begin(), more.choices.end());
            std::sort(choices.begin(), choices.end());
        }
    }
};

inline Offer between(double minimum, double maximum)
{
    Offer range;
    range.minimum = std::min(minimum, maximum);
    range.maximum = std::max(minimum, maximum);
    return range;
}

inline void unite(std::optional<Offer> &range, const Offer &more)
{
    if (range)
        range->unite(more);
    else
        range = more;
}

// What one control lets a user set its field to, in the field's units.
inline std::optional<Offer> controlRange(const QWidget *control)
{
    const QVariant perUnitProperty = control->property("fieldPerUnit");
    const double perUnit = perUnitProperty.isValid() ? perUnitProperty.toDouble() : 1.0;
    if (const auto *spin = qobject_cast<const QSpinBox *>(control))
        return between(spin->minimum() * perUnit, spin->maximum() * perUnit);
    if (const auto *spin = qobject_cast<const QDoubleSpinBox *>(control))
        return between(spin->minimum() * perUnit, spin->maximum() * perUnit);
    if (const auto *slider = qobject_cast<const QSlider *>(control))
        return between(slider->minimum() * perUnit, slider->maximum() * perUnit);
    if (const auto *list = qobject_cast<const QComboBox *>(control)) {
        if (list->count() == 0)
            return std::nullopt;
        if (!list->itemData(0).isValid())
            return between(0, list->count() - 1);
        Offer range = between(list->itemData(0).toDouble(), list->itemData(0).toDouble());
        for (int i = 0; i < list->count(); ++i) {
            const double value = list->itemData(i).toDouble();
            range.choices.push_back(value);
            range.minimum = std::min(range.minimum, value);
            range.maximum = std::max(range.maximum, value);
        }
        std::sort(range.choices.begin(), range.choices.end());
        return range;
    }
    if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QPushButton *>(control))
        return between(0, 1);
    return std::nullopt;
}

} // namespace testutil
