/*
 * Works as a field visitor: the call operator takes each field with its flags and lets overload
 * resolution pick the change for its type. The growing step sets apart numeric fields that share a
 * default.
 */
#pragma once

#include "core/core.h"

// Changes every stored field to a value no default holds, keeping colours opaque where the
// document form drops the alpha.
struct Mutator {
    using ColorList = ilo::ColorList;
    using ColorWipeLayerList = ilo::ColorWipeLayerList;
    using FaceDirection = ilo::FaceDirection;
    bool alpha;
    int step = 0;
    void change(int &v) { v += 7 + step; }
    // The modulo keeps the result within 0 to 5 for valid input: 5 wraps to 0.
    void change(FaceDirection &v) { v = FaceDirection((int(v) + 1) % 6); }
    void change(double &v) { v = v * 1.5 + 0.375 + step; }
    void change(float &v) { v = v * 1.5f + 0.3f + float(step); }
    void change(bool &v) { v = !v; }
    void change(QString &v) { v += QStringLiteral("-x\u00e9"); }
    void change(QColor &v) { v = QColor(17 + step, 34, 51, alpha ? 128 : 255); }
    void change(ColorList &v) { v.append(QColor(1, 2, 3, alpha ? 77 : 255)); }
    void change(ColorWipeLayerList &v) { v.append({QColor(9, 8, 7), 5, true, 2.5}); }
    // Types without an overload above land here and keep their value.
    template<class T> void change(T &) {}
    template<class T> void operator()(const char *, T &value, unsigned flags)
    {
        ++step;
        if (!(flags & ilo::FieldNotStored))
            change(value);
    }
};

