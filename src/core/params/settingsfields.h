#pragma once

// Settings structs are declared from a field list, so the struct, its equality and the code
// that walks its fields (settings JSON, remote control, tests) share one declaration:
//
//   #define ILO_FIELDS_Torus(F)   (one F per line, each line ending in a backslash)
//       F(int, speed, 10, ilo::FieldStored)
//       F(QColor, color, QColor(255, 0, 0), ilo::FieldStored)
//       F(double, speedFactor, 1.0, ilo::FieldNotStored)
//   ILO_DECLARE_SETTINGS(Torus)
//
// F(type, name, default, flags): a type or default containing a top-level comma must be
// wrapped in parentheses or hidden behind an alias (ilo::ColorList, ilo::IntList, ...).

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

namespace ilo {

enum FieldFlags : unsigned {
    FieldStored = 0,          // written to and read from preset and playlist documents
    FieldNotStored = 1u << 0, // kept in memory only (speed factors, remote-control parameters)
};

using ColorList = QList<QColor>;
using IntList = QList<int>;
using DoubleList = QList<double>;
using StringList = QList<QString>;

} // namespace ilo

#define ILO_SETTINGS_FIELD_DECLARE(Type, name, def, flags) Type name = def;
#define ILO_SETTINGS_FIELD_VISIT(Type, name, def, flags) visitor(#name, name, unsigned(flags));
#define ILO_SETTINGS_FIELD_EQUAL(Type, name, def, flags) &&name == other.name

#define ILO_DECLARE_SETTINGS(Stem)                                                                 \
    struct Stem##Settings {                                                                        \
        ILO_FIELDS_##Stem(ILO_SETTINGS_FIELD_DECLARE)                                              \
                                                                                                   \
        /* Calls visitor(const char *key, member, unsigned flags) for every field in order. */     \
        template<class Visitor> void forEachField(Visitor &&visitor)                               \
        {                                                                                          \
            ILO_FIELDS_##Stem(ILO_SETTINGS_FIELD_VISIT)                                            \
        }                                                                                          \
        template<class Visitor> void forEachField(Visitor &&visitor) const                         \
        {                                                                                          \
            ILO_FIELDS_##Stem(ILO_SETTINGS_FIELD_VISIT)                                            \
        }                                                                                          \
        bool operator==(const Stem##Settings &other) const                                        \
        {                                                                                          \
            return true ILO_FIELDS_##Stem(ILO_SETTINGS_FIELD_EQUAL);                               \
        }                                                                                          \
        bool operator!=(const Stem##Settings &other) const { return !(*this == other); }           \
    };
