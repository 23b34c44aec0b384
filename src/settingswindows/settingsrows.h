#pragma once

// A settings window is described as a table of rows over its settings struct. A row names its
// label, its control, the struct member it edits and how the control is set up and placed; the
// frame (settingswindow.h) builds, fills, connects and styles every window from such a table.

#include "core/params/settingsfields.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstddef>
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

    // Defined in settingsrows.cpp: a row's many members are copied and destroyed by one function
    // each instead of inline in every table's code.
    RowLook();
    RowLook(const RowLook &other);
    RowLook(RowLook &&other) noexcept;
    RowLook &operator=(const RowLook &other);
    RowLook &operator=(RowLook &&other) noexcept;
    ~RowLook();
};

// Where a number member lies in its struct and how it is stored. Reading and writing through it
// is one function for every struct (settingsrows.cpp); only the offset and the kind depend on S.
struct FieldSlot {
    enum class Kind : unsigned char { Bool, Enum, Integer, Float, Double };
    std::ptrdiff_t offset = 0;
    Kind kind = Kind::Double;
    unsigned char size = 0;
    bool isSigned = true;

    double read(const void *object) const;
    void write(void *object, double value) const;
};

// How a row reads and writes its member, the same type for every struct: the member's slot, and
// a write of the row's own where it keeps partners in step. So a table's code per struct is only
// the small functions that name its members; everything else is compiled once.
struct Binding {
    FieldSlot slot;
    std::function<double(const void *object)> reader;     // empty: the slot's plain read
    std::function<void(void *object, double value)> write; // empty: the slot's plain write

    double read(const void *object) const;
    void store(void *object, double value) const;
};

// A row of any struct's table; copied and destroyed by the functions of settingsrows.cpp.
struct TableRow : RowLook {
    Binding field;

    TableRow();
    TableRow(const TableRow &other);
    TableRow(TableRow &&other) noexcept;
    TableRow &operator=(const TableRow &other);
    TableRow &operator=(TableRow &&other) noexcept;
    ~TableRow();
};

// A row over a member of S: what a table names, with the setters that shape it. It adds no data
// to TableRow; the type only keeps a row in the table of its own struct.
template<class S> struct Row : TableRow {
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
    // (all of it under the parameter lock). `write` is called as write(S &, double).
    template<class Write> Row writing(Write write) &&
    {
        field.write = [write](void *object, double value) { write(*static_cast<S *>(object), value); };
        return std::move(*this);
    }
    // Replaces the plain read of the member, called as read(const S &).
    template<class Read> Row reading(Read read) &&
    {
        field.reader = [read](const void *object) { return double(read(*static_cast<const S *>(object))); };
        return std::move(*this);
    }
    Row then(RowHook hook) &&
    {
        after = std::move(hook);
        return std::move(*this);
    }
};

// The rows of S's window: a list of TableRow that takes only rows over members of S.
template<class S> struct RowList : std::vector<TableRow> {
    void push_back(Row<S> row) { std::vector<TableRow>::push_back(std::move(row)); }
};

template<class T> constexpr FieldSlot::Kind fieldKind()
{
    if constexpr (std::is_same_v<T, bool>)
        return FieldSlot::Kind::Bool;
    else if constexpr (std::is_enum_v<T>)
        return FieldSlot::Kind::Enum;
    else if constexpr (std::is_integral_v<T>)
        return FieldSlot::Kind::Integer;
    else if constexpr (std::is_same_v<T, float>)
        return FieldSlot::Kind::Float;
    else {
        static_assert(std::is_same_v<T, double>, "a row edits a number member");
        return FieldSlot::Kind::Double;
    }
}

template<class T> constexpr bool fieldSigned()
{
    if constexpr (std::is_enum_v<T>)
        return std::is_signed_v<std::underlying_type_t<T>>;
    else
        return std::is_signed_v<T>;
}

// One default-made S, made once, to find where its members lie and what they are called.
template<class S> const S &probeOf()
{
    static const S probe{};
    return probe;
}

// The name of the field at `offset` inside S, as the struct's field list gives it.
template<class S> QByteArray fieldNameAt(std::ptrdiff_t offset)
{
    const S &object = probeOf<S>();
    const char *base = reinterpret_cast<const char *>(&object);
    QByteArray key;
    object.forEachField([&](const char *name, const auto &value, unsigned) {
        if (reinterpret_cast<const char *>(&value) - base == offset)
            key = name;
    });
    return key;
}

template<class S, class T> FieldSlot fieldSlot(T S::*m)
{
    const S &probe = probeOf<S>();
    FieldSlot slot;
    slot.offset = reinterpret_cast<const char *>(&(probe.*m)) - reinterpret_cast<const char *>(&probe);
    slot.kind = fieldKind<T>();
    slot.size = static_cast<unsigned char>(sizeof(T));
    slot.isSigned = fieldSigned<T>();
    return slot;
}

// The name of member `m` as the struct's field list gives it.
template<class S, class T> QByteArray memberKey(T S::*m)
{
    return fieldNameAt<S>(fieldSlot(m).offset);
}

// Reads and writes member `m` as a number: bools as 0/1, enums as their index; a write converts
// the control's value to the member's type (a float gets the nearest float).
template<class S, class T> Binding memberBinding(T S::*m)
{
    Binding b;
    b.slot = fieldSlot(m);
    return b;
}

template<class S, class T> Row<S> makeRow(const QString &label, Control control, T S::*m)
{
    Row<S> r;
    r.label = label;
    r.control = control;
    r.field.slot = fieldSlot(m);
    r.key = fieldNameAt<S>(r.field.slot.offset);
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

// What a window looks like, apart from its rows and the struct they edit. Copied and destroyed
// by the functions of settingsrows.cpp.
struct WindowLook {
    const char *className = "";
    QString windowTitle;
    Layout layout = Layout::Cells;
    int columns = 3;
    QSize fixedSize;                // empty: not fixed
    QStringList style;              // the window's rules in order
    int stretchRow = -1;            // -1: the layout's own rule
    int bottomColumnStretch = -1;   // column of the bottom grid that takes the spare width
    QByteArray handlerAfterFill;    // a row whose handler runs once after the fill
    std::function<void(SettingsWindow &)> afterFill; // widget state that follows the fill

    WindowLook();
    WindowLook(const WindowLook &other);
    WindowLook(WindowLook &&other) noexcept;
    WindowLook &operator=(const WindowLook &other);
    WindowLook &operator=(WindowLook &&other) noexcept;
    ~WindowLook();
};

// The one write some windows make while filling, as a table names it: write(S &). Kept as a
// write on the struct's address, so that nothing of it is compiled per struct.
template<class S> struct FillWrite {
    std::function<void(void *object)> write;

    template<class Write> FillWrite &operator=(Write fill)
    {
        write = [fill](void *object) { fill(*static_cast<S *>(object)); };
        return *this;
    }
};

// One window over S: its class name, title, layout, style sheet and rows.
template<class S> struct WindowDescription : WindowLook {
    RowList<S> rows;
    FillWrite<S> fillWrite;
};

// A window table of any struct; copied and destroyed by the functions of settingsrows.cpp.
struct WindowTable : WindowLook {
    std::vector<TableRow> rows;
    std::function<void(void *object)> fillWrite; // empty: no write while filling

    WindowTable();
    WindowTable(const WindowTable &other);
    WindowTable(WindowTable &&other) noexcept;
    WindowTable &operator=(const WindowTable &other);
    WindowTable &operator=(WindowTable &&other) noexcept;
    ~WindowTable();
};

// The table of a window over S, which no longer needs to know S.
template<class S> WindowTable tableOf(WindowDescription<S> &&desc)
{
    WindowTable table;
    static_cast<WindowLook &>(table) = std::move(desc);
    table.rows = std::move(desc.rows);
    table.fillWrite = std::move(desc.fillWrite.write);
    return table;
}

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

// A window of slider rows, one under the other.
template<class S> WindowDescription<S> sliderWindow(const char *className, const char *title,
                                                    QStringList style)
{
    WindowDescription<S> w;
    w.className = className;
    w.windowTitle = QString::fromLatin1(title);
    w.layout = Layout::SliderRows;
    w.style = std::move(style);
    return w;
}

} // namespace ilo::settingswindows
