/*
 * Appends JSON tokens to one growing byte buffer through a raw write pointer. Each write asks
 * room() for space, puts a comma first when m_needComma is set, and then stores the advanced
 * m_cursor. A finished value or closing bracket sets the flag; a key or opening bracket clears it.
 * Nesting isn't checked, so the caller must pair brackets and put a key before each object member.
 * Pointers got from room() hold only until the next call that may grow the buffer, and take()
 * hands the text out and resets the writer.
 */
#include "compactjsonwriter.h"

#include <QLocale>
#include <QtNumeric>

#include <algorithm>
#include <cmath>

namespace ilo {

namespace {

// Expects 0 to 15 and gives lowercase letters, so 10 becomes 'a'; callers mask or shift the value
// into that range first.
char hexDigit(uint nibble)
{
    return char(nibble < 10 ? '0' + nibble : 'a' + nibble - 10);
}

} // namespace

CompactJsonWriter::CompactJsonWriter(qsizetype reserve)
{
    // Without a positive reserve nothing is allocated until the first write.
    if (reserve > 0)
        grow(reserve);
}

void CompactJsonWriter::grow(qsizetype count)
{
    // Taken before the resize, because size() is a difference of pointers into the old buffer.
    const qsizetype used = size();
    // At least doubling keeps the number of reallocations low. With 4090 of 4096 bytes used,
    // room(10) asks for 11 more: 4101 would do, but the buffer becomes 8192.
    const qsizetype capacity = std::max({used + count, 2 * m_text.size(), qsizetype(4096)});
    m_text.resize(capacity);
    // The resize may move the bytes, so all three pointers are set again from the new start.
    m_begin = m_text.data();
    m_cursor = m_begin + used;
    m_end = m_begin + capacity;
}

void CompactJsonWriter::value(qint64 number)
{
    // The digits are made from the last to the first, filling the array from its end. The longest
    // result is 20 characters: 19 digits and a minus sign.
    char digits[24];
    char *const end = digits + sizeof(digits);
    char *first = end;
    // Through the unsigned magnitude, so the most negative number needs no special case.
    quint64 magnitude = number < 0 ? 0 - quint64(number) : quint64(number);
    // The body runs at least once, so zero comes out as "0" and not as nothing.
    do {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (number < 0)
        *--first = '-';
    // The comma isn't counted here, since room() adds a byte for it.
    char *out = room(end - first);
    if (m_needComma)
        *out++ = ',';
    std::memcpy(out, first, size_t(end - first));
    m_cursor = out + (end - first);
    m_needComma = true;
}

void CompactJsonWriter::value(double number)
{
    // A whole number that a double holds exactly (up to 2^53) is kept by QJsonValue as an
    // integer and written in plain digits; others in the shortest form ("1e+06" never appears
    // for a million, "1e+18" does for 10^18).
    constexpr double kExactLimit = 9007199254740992.0;
    // NaN fails these comparisons and infinities fall outside the limits, so the cast below is
    // always in range. Negative zero passes and is written as "0".
    if (number >= -kExactLimit && number <= kExactLimit && number == std::trunc(number)) {
        // Called before anything is written, so the integer overload places the only comma.
        value(qint64(number));
        return;
    }
    const QByteArray text = qIsFinite(number)
                                ? QByteArray::number(number, 'g', QLocale::FloatingPointShortest)
                                : QByteArray("null");
    char *out = room(text.size());
    if (m_needComma)
        *out++ = ',';
    std::memcpy(out, text.constData(), size_t(text.size()));
    m_cursor = out + text.size();
    m_needComma = true;
}

void CompactJsonWriter::value(bool flag)
{
    // Five bytes fit the longer word, "false".
    char *out = room(5);
    if (m_needComma)
        *out++ = ',';
    if (flag) {
        std::memcpy(out, "true", 4);
        out += 4;
    } else {
        std::memcpy(out, "false", 5);
        out += 5;
    }
    m_cursor = out;
    m_needComma = true;
}

void CompactJsonWriter::value(const QString &text)
{
    char *out = room(1);
    if (m_needComma)
        *out++ = ',';
    *out++ = '"';
    // appendEscaped() writes at m_cursor, so the comma and quote must be counted in before the
    // call.
    m_cursor = out;
    appendEscaped(text);
    // Fetched again because escaping may have moved the buffer.
    out = room(1);
    *out++ = '"';
    m_cursor = out;
    m_needComma = true;
}

void CompactJsonWriter::value(QLatin1String text)
{
    value(QString(text));
}

void CompactJsonWriter::appendEscaped(const QString &text)
{
    const auto *cursor = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *const end = cursor + text.size();
    while (cursor != end) {
        // The run of characters that need no escape goes in as it is.
        const char16_t *run = cursor;
        // Each unit in the run is one byte of output, so the length of the run is exactly the
        // space to ask for. For ab"c the run "ab" is copied, the quote is escaped, and "c" starts
        // the next run.
        while (cursor != end && *cursor < 0x80 && *cursor >= 0x20 && *cursor != u'"'
               && *cursor != u'\\')
            ++cursor;
        if (cursor != run) {
            char *out = room(cursor - run);
            for (const char16_t *c = run; c != cursor; ++c)
                *out++ = char(*c);
            m_cursor = out;
        }
        if (cursor == end)
            break;

        // At most six bytes for one character (an escape of a lone surrogate).
        char *out = room(6);
        // From here cursor points at the following unit, which the surrogate branch looks at.
        const char16_t u = *cursor++;
        if (u < 0x80) {
            *out++ = '\\';
            switch (u) {
            case u'"': *out++ = '"'; break;
            case u'\\': *out++ = '\\'; break;
            case 0x08: *out++ = 'b'; break;
            case 0x0c: *out++ = 'f'; break;
            case 0x0a: *out++ = 'n'; break;
            case 0x0d: *out++ = 'r'; break;
            case 0x09: *out++ = 't'; break;
            default:
                *out++ = 'u';
                *out++ = '0';
                *out++ = '0';
                *out++ = hexDigit(u >> 4);
                *out++ = hexDigit(u & 0xf);
            }
        } else if (u < 0x800) {
            *out++ = char(0xc0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3f));
        } else if (!QChar::isSurrogate(u)) {
            *out++ = char(0xe0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3f));
            *out++ = char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && cursor != end && QChar::isLowSurrogate(*cursor)) {
            // The pair uses up two units and gives four bytes: D83D DE00 is U+1F600, written as F0
            // 9F 98 80.
            const char32_t ucs4 = QChar::surrogateToUcs4(u, *cursor++);
            *out++ = char(0xf0 | (ucs4 >> 18));
            *out++ = char(0x80 | ((ucs4 >> 12) & 0x3f));
            *out++ = char(0x80 | ((ucs4 >> 6) & 0x3f));
            *out++ = char(0x80 | (ucs4 & 0x3f));
        } else {
            // A lone surrogate has no UTF-8 form: Qt writes it as an escape.
            *out++ = '\\';
            *out++ = 'u';
            *out++ = hexDigit((u >> 12) & 0xf);
            *out++ = hexDigit((u >> 8) & 0xf);
            *out++ = hexDigit((u >> 4) & 0xf);
            *out++ = hexDigit(u & 0xf);
        }
        m_cursor = out;
    }
}

QByteArray CompactJsonWriter::take()
{
    // Cuts off the unused tail of the buffer; this must come before the pointers are cleared, as
    // size() needs them.
    m_text.resize(size());
    QByteArray text = std::move(m_text);
    m_text = QByteArray();
    // The old buffer now belongs to the result. With null pointers the next room() finds no space
    // and grows a new one.
    m_begin = m_cursor = m_end = nullptr;
    m_needComma = false;
    return text;
}

} // namespace ilo
