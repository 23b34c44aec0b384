#pragma once

#include <QByteArray>
#include <QString>

namespace testutil {

// Side-by-side hex dump of two byte arrays that marks the first differing offset,
// for golden-packet comparisons.
QString hexDiff(const QByteArray &actual, const QByteArray &expected);

// Bytes from a hex string; spaces and line breaks are ignored ("41 72 74 2D").
QByteArray fromHex(const char *hex);

} // namespace testutil

// Compares two byte arrays and prints a hex diff when they differ.
#define ILO_COMPARE_BYTES(actual, expected)                                                        \
    do {                                                                                           \
        const QByteArray _a = (actual);                                                            \
        const QByteArray _e = (expected);                                                          \
        if (_a != _e)                                                                              \
            QFAIL(qPrintable(testutil::hexDiff(_a, _e)));                                          \
    } while (false)
