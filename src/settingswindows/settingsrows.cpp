/*
 * Moves numbers between a settings struct and the rows of a window's table without knowing the
 * struct's type. Binding uses a row's own reader or write where one is set and otherwise passes
 * the call to its FieldSlot, which picks the member's type from kind, size and sign and copies the
 * bytes at the offset. Values travel as doubles, whatever the member holds. The object must be of
 * the struct the offset was taken from, since nothing here can check it.
 */
#include "settingsrows.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace ilo::settingswindows {

RowLook::RowLook() = default;
RowLook::RowLook(const RowLook &other) = default;
RowLook::RowLook(RowLook &&other) noexcept = default;
RowLook &RowLook::operator=(const RowLook &other) = default;
RowLook &RowLook::operator=(RowLook &&other) noexcept = default;
RowLook::~RowLook() = default;

WindowLook::WindowLook() = default;
WindowLook::WindowLook(const WindowLook &other) = default;
WindowLook::WindowLook(WindowLook &&other) noexcept = default;
WindowLook &WindowLook::operator=(const WindowLook &other) = default;
// tableOf assigns through this base, which moves the look alone and leaves the description's rows
// and fillWrite in place for their own moves.
WindowLook &WindowLook::operator=(WindowLook &&other) noexcept = default;
WindowLook::~WindowLook() = default;

TableRow::TableRow() = default;
TableRow::TableRow(const TableRow &other) = default;
// Being noexcept, this lets a std::vector of rows move them when it grows; otherwise it would copy
// each row's strings, lists and functions.
TableRow::TableRow(TableRow &&other) noexcept = default;
TableRow &TableRow::operator=(const TableRow &other) = default;
TableRow &TableRow::operator=(TableRow &&other) noexcept = default;
TableRow::~TableRow() = default;

WindowTable::WindowTable() = default;
WindowTable::WindowTable(const WindowTable &other) = default;
WindowTable::WindowTable(WindowTable &&other) noexcept = default;
WindowTable &WindowTable::operator=(const WindowTable &other) = default;
WindowTable &WindowTable::operator=(WindowTable &&other) noexcept = default;
WindowTable::~WindowTable() = default;

double Binding::read(const void *object) const
{
    return reader ? reader(object) : slot.read(object);
}

void Binding::store(void *object, double value) const
{
    // A row's own write replaces the slot's write entirely, so it has to store the member itself.
    if (write)
        write(object, value);
    else
        slot.write(object, value);
}

namespace {

template<class T> T loadAt(const void *object, std::ptrdiff_t offset)
{
    // Copying bytes instead of casting the pointer keeps this valid where T is not the member's
    // declared type, as when an enum is read as a plain integer.
    T value;
    std::memcpy(&value, static_cast<const char *>(object) + offset, sizeof(T));
    return value;
}

template<class T> void storeAt(void *object, std::ptrdiff_t offset, T value)
{
    std::memcpy(static_cast<char *>(object) + offset, &value, sizeof(T));
}

// The integer of `size` bytes and the given signedness at `offset`, widened.
double loadInteger(const void *object, std::ptrdiff_t offset, unsigned size, bool isSigned)
{
    switch (size) {
    case 1:
        return isSigned ? double(loadAt<std::int8_t>(object, offset)) : double(loadAt<std::uint8_t>(object, offset));
    case 2:
        return isSigned ? double(loadAt<std::int16_t>(object, offset)) : double(loadAt<std::uint16_t>(object, offset));
    case 4:
        return isSigned ? double(loadAt<std::int32_t>(object, offset)) : double(loadAt<std::uint32_t>(object, offset));
    // Sizes other than 1, 2 and 4 are taken as 8 bytes.
    default:
        return isSigned ? double(loadAt<std::int64_t>(object, offset)) : double(loadAt<std::uint64_t>(object, offset));
    }
}

// Stores `value` converted to the integer of `size` bytes and the given signedness.
template<class Wide> void storeInteger(void *object, std::ptrdiff_t offset, unsigned size, bool isSigned, Wide value)
{
    switch (size) {
    case 1:
        return isSigned ? storeAt(object, offset, std::int8_t(value)) : storeAt(object, offset, std::uint8_t(value));
    case 2:
        return isSigned ? storeAt(object, offset, std::int16_t(value)) : storeAt(object, offset, std::uint16_t(value));
    case 4:
        return isSigned ? storeAt(object, offset, std::int32_t(value)) : storeAt(object, offset, std::uint32_t(value));
    default:
        return isSigned ? storeAt(object, offset, std::int64_t(value)) : storeAt(object, offset, std::uint64_t(value));
    }
}

} // namespace

double FieldSlot::read(const void *object) const
{
    switch (kind) {
    case Kind::Bool:
        return loadAt<bool>(object, offset) ? 1.0 : 0.0;
    case Kind::Enum:
    case Kind::Integer:
        return loadInteger(object, offset, size, isSigned);
    case Kind::Float:
        return double(loadAt<float>(object, offset));
    case Kind::Double:
        break;
    }
    return loadAt<double>(object, offset);
}

void FieldSlot::write(void *object, double value) const
{
    switch (kind) {
    case Kind::Bool:
        // A nonzero value counts as true, so 0.5 stores true.
        storeAt(object, offset, value != 0.0);
        return;
    case Kind::Enum:
        // An enum takes the control's value cut toward zero, as its index.
        storeInteger(object, offset, size, isSigned, int(value));
        return;
    case Kind::Integer:
        // Rounds to the nearest integer with halves away from zero: 2.5 is stored as 3 and -2.5 as
        // -3, where a plain cast would give 2 and -2.
        storeInteger(object, offset, size, isSigned, std::lround(value));
        return;
    case Kind::Float:
        storeAt(object, offset, float(value));
        return;
    case Kind::Double:
        break;
    }
    storeAt(object, offset, value);
}

} // namespace ilo::settingswindows
