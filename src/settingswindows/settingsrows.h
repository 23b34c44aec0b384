#pragma once

// A settings window is described as a table of rows over its settings struct. A row names its
// label, its control, the struct member it edits and how the control is set up and placed; the
// frame (settingswindow.h) builds, fills, connects and styles every window from such a table.

#include "core/params/settingsfields.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class QMutex;

namespace ilo::settingswindows {

class SettingsWindow;

enum class Control { SpinBox, DoubleSpinBox, CheckBox, ComboBox, Slider };

enum class Place {
    Cell,       // label over the control, next free cell of the grid
    PairFirst,  // first control of a pair cell: label over "min - max"
    PairSecond, // second control of the pair cell just opened
    FullWidth,  // the control alone on a row of its own
    Bottom,     // in a grid at the bottom of the window, below an empty stretched row
    SliderRow,  // label and value label over a horizontal slider, full width
    AxisRow,    // label over a combo box, full width
    Beside,     // a label in column 0 and the control in column 1 of a row of its own
    Grouped,    // label beside the control inside the group box `group` (placed at row, column)
};

// Runs after a control's write (also when the window has no settings) with the control's value.
using RowHook = std::function<void(SettingsWindow &window, double value)>;

// What a row looks like, apart from the struct member it edits.
struct RowLook {
    QString label;
    Control control = Control::SpinBox;
    Place place = Place::Cell;
    QByteArray key; // the member's name; also the control's object name
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::optional<double> step;
    int decimals = -1;              // -1: the toolkit's default
    std::optional<double> initial;  // value set before the fill (seen without settings)
    double scale = 1.0;             // slider: field = position / scale
    char format = 'd';              // slider value label: 'd' integer, 'f' fixed, 'g' general
    int precision = 0;              // for 'f'
    QString initialText;            // slider value label before the fill
    QStringList items;              // combo box
    std::vector<double> itemValues; // combo box: the value stored per item (empty: the index)
    QString checkText;              // a check box's own text where it differs from the label
    int row = -1, column = -1;      // fixed grid position (Cell) or bottom-grid position (Bottom)
    int span = 0;                   // FullWidth: columns spanned (0: all)
    Qt::Alignment alignment;        // a bare control's alignment in its cell
    bool bare = false;              // a control without a label above it
    bool roundShown = false;        // the fill shows the field rounded half away from zero
    bool truncateShown = false;     // an integer spin box shows the field cut toward zero
    double perUnit = 1.0;           // field value per unit of the control's value
    QString group;                  // Grouped: the group box's title
    RowHook after;
};

// How a row reads and writes its member.
template<class S> struct Binding {
    std::function<double(const S &)> read;
    std::function<void(S &, double)> write;
};

template<class S> struct Row : RowLook {
    Binding<S> field;

    Row at(int gridRow, int gridColumn) &&
    {
        row = gridRow;
        column = gridColumn;
        return std::move(*this);
    }
    Row fullWidth(int columns = 0) &&
    {
        place = Place::FullWidth;
        span = columns;
        return std::move(*this);
    }
    Row bottom(int gridRow, int gridColumn) &&
    {
        place = Place::Bottom;
        row = gridRow;
        column = gridColumn;
        return std::move(*this);
    }
    Row withoutLabel(Qt::Alignment align = {}) &&
    {
        bare = true;
        alignment = align;
        return std::move(*this);
    }
    Row startingAt(double value) &&
    {
        initial = value;
        return std::move(*this);
    }
    Row withDecimals(int count) &&
    {
        decimals = count;
        return std::move(*this);
    }
    Row as(Place where) &&
    {
        place = where;
        return std::move(*this);
    }
    // An integer spin box over a real field: shows the field cut toward zero (250.7 as 250).
    Row truncated() &&
    {
        truncateShown = true;
        return std::move(*this);
    }
    Row inGroup(const QString &title, int gridRow, int gridColumn) &&
    {
        place = Place::Grouped;
        group = title;
        row = gridRow;
        column = gridColumn;
        return std::move(*this);
    }
    // Replaces the plain write of the member, for a row whose write keeps partners in step
    // (all of it under the parameter lock).
    Row writing(std::function<void(S &, double)> write) &&
    {
        field.write = std::move(write);
        return std::move(*this);
    }
    Row then(RowHook hook) &&
    {
        after = std::move(hook);
        return std::move(*this);
    }
};

// The name of member `m` as the struct's field list gives it.
template<class S, class T> QByteArray memberKey(T S::*m)
{
    S probe;
    QByteArray key;
    const void *address = &(probe.*m);
    probe.forEachField([&](const char *name, auto &value, unsigned) {
        if (static_cast<const void *>(&value) == address)
            key = name;
    });
    return key;
}

// Reads and writes member `m` as a number: bools as 0/1, enums as their index; a write converts
// the control's value to the member's type (a float gets the nearest float).
template<class S, class T> Binding<S> memberBinding(T S::*m)
{
    Binding<S> b;
    b.read = [m](const S &s) { return double(s.*m); };
    b.write = [m](S &s, double v) {
        if constexpr (std::is_same_v<T, bool>)
            s.*m = v != 0.0;
        else if constexpr (std::is_enum_v<T>)
            s.*m = static_cast<T>(int(v));
        else if constexpr (std::is_integral_v<T>)
            s.*m = T(std::lround(v));
        else
            s.*m = T(v);
    };
    return b;
}

template<class S, class T> Row<S> makeRow(const QString &label, Control control, T S::*m)
{
    Row<S> r;
    r.label = label;
    r.control = control;
    r.key = memberKey(m);
    r.field = memberBinding(m);
    return r;
}

template<class S, class T> Row<S> spinBox(const QString &label, T S::*m, int min, int max)
{
    Row<S> r = makeRow(label, Control::SpinBox, m);
    r.minimum = min;
    r.maximum = max;
    return r;
}

// A spin box that also sets its single step explicitly.
template<class S, class T> Row<S> spinBox(const QString &label, T S::*m, int min, int max, int step)
{
    Row<S> r = spinBox(label, m, min, max);
    r.step = step;
    return r;
}

template<class S, class T>
Row<S> doubleSpinBox(const QString &label, T S::*m, double min, double max, double step)
{
    Row<S> r = makeRow(label, Control::DoubleSpinBox, m);
    r.minimum = min;
    r.maximum = max;
    r.step = step;
    return r;
}

template<class S, class T> Row<S> checkBox(const QString &label, T S::*m)
{
    Row<S> r = makeRow(label, Control::CheckBox, m);
    r.place = Place::FullWidth;
    return r;
}

template<class S, class T> Row<S> comboBox(const QString &label, T S::*m, QStringList items)
{
    Row<S> r = makeRow(label, Control::ComboBox, m);
    r.items = std::move(items);
    return r;
}

// A combo box whose items store the given values (item data) instead of their index.
template<class S, class T>
Row<S> comboBox(const QString &label, T S::*m, QStringList items, std::vector<double> values)
{
    Row<S> r = comboBox(label, m, std::move(items));
    r.itemValues = std::move(values);
    return r;
}

// A slider row: field = position / scale; the value label shows the field as `format`
// ('d' integer, 'f' with `precision` decimals, 'g' general with six significant digits).
template<class S, class T>
Row<S> slider(const QString &label, T S::*m, int min, int max, double scale, char format,
              int precision = 0, const QString &initialText = QString())
{
    Row<S> r = makeRow(label, Control::Slider, m);
    r.place = Place::SliderRow;
    r.minimum = min;
    r.maximum = max;
    r.scale = scale;
    r.format = format;
    r.precision = precision;
    r.initialText = initialText;
    r.perUnit = 1.0 / scale;
    return r;
}

enum class Layout { Cells, SliderRows };

// WindowDescription::stretchRow for a window without a stretched row.
constexpr int kNoStretch = -2;

// One window: its class name, title, layout, style sheet and rows.
template<class S> struct WindowDescription {
    const char *className = "";
    QString windowTitle;
    Layout layout = Layout::Cells;
    int columns = 3;
    QSize fixedSize;                // empty: not fixed
    QStringList style;              // the window's rules in order
    std::vector<Row<S>> rows;
    int stretchRow = -1;            // -1: the layout's own rule
    int bottomColumnStretch = -1;   // column of the bottom grid that takes the spare width
    std::function<void(S &)> fillWrite; // the one write some windows make while filling
    QByteArray handlerAfterFill;    // a row whose handler runs once after the fill
    std::function<void(SettingsWindow &)> afterFill; // widget state that follows the fill
};

// A window of cells in the given number of columns.
template<class S> WindowDescription<S> cellWindow(const char *className, const char *title,
                                                  int columns, QStringList style)
{
    WindowDescription<S> w;
    w.className = className;
    w.windowTitle = QString::fromLatin1(title);
    w.columns = columns;
    w.style = std::move(style);
    return w;
}

} // namespace ilo::settingswindows
