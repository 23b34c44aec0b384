/*
 * Turns byte arrays into readable hex dumps and hex text back into bytes, so that a failed packet
 * comparison shows where the two sides part.
 */
#include "testutil.h"

namespace testutil {

QString hexDiff(const QByteArray &actual, const QByteArray &expected)
{
    QString out = QStringLiteral("byte arrays differ (actual %1 bytes, expected %2 bytes)\n")
                      .arg(actual.size())
                      .arg(expected.size());
    const qsizetype n = std::max(actual.size(), expected.size());
    // Stays -1 when both arrays are equal; a missing byte counts as a difference, so 3 bytes
    // against the same 3 plus one more give 3.
    qsizetype first = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const bool inA = i < actual.size();
        const bool inE = i < expected.size();
        if (!inA || !inE || actual[i] != expected[i]) {
            first = i;
            break;
        }
    }
    out += QStringLiteral("first difference at offset %1\n").arg(first);
    for (qsizetype row = 0; row < n; row += 16) {
        QString a, e;
        for (qsizetype i = row; i < row + 16 && i < n; ++i) {
            a += i < actual.size() ? QStringLiteral("%1 ").arg(quint8(actual[i]), 2, 16, QLatin1Char('0'))
                                   : QStringLiteral("-- ");
            e += i < expected.size()
                     ? QStringLiteral("%1 ").arg(quint8(expected[i]), 2, 16, QLatin1Char('0'))
                     : QStringLiteral("-- ");
        }
        // mid() past the end is empty, so a row that only one side has is marked too.
        const bool same = actual.mid(row, 16) == expected.mid(row, 16);
        // Row offsets are hex, while the first difference above is decimal: offset 18 lies in row
        // 0010.
        out += QStringLiteral("%1 %2| %3%4\n")
                   .arg(row, 4, 16, QLatin1Char('0'))
                   .arg(a, -48)
                   .arg(e, -48)
                   .arg(same ? QString() : QStringLiteral(" <"));
    }
    return out;
}

QByteArray fromHex(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', "").replace('\n', ""));
}

} // namespace testutil
