#include "compactjsonwriter.h"

#include <QLocale>
#include <QtNumeric>

#include <cmath>
#include <utility>

namespace ilo {

namespace {

char hexDigit(uint nibble)
{
    return char(nibble < 10 ? '0' + nibble : 'a' + nibble - 10);
}

} // namespace

CompactJsonWriter::CompactJsonWriter(qsizetype reserve)
{
    if (reserve > 0)
        m_text.reserve(reserve);
}

void CompactJsonWriter::beginObject()
{
    separate();
    m_text.append('{');
    m_needComma = false;
}

void CompactJsonWriter::endObject()
{
    m_text.append('}');
    m_needComma = true;
}

void CompactJsonWriter::beginArray()
{
    separate();
    m_text.append('[');
    m_needComma = false;
}

void CompactJsonWriter::endArray()
{
    m_text.append(']');
    m_needComma = true;
}

void CompactJsonWriter::key(QLatin1String name)
{
    separate();
    m_text.append('"');
    m_text.append(name.data(), name.size());
    m_text.append("\":", 2);
    m_needComma = false;
}

void CompactJsonWriter::value(qint64 number)
{
    separate();
    char digits[24];
    char *end = digits + sizeof(digits);
    char *cursor = end;
    // Through the unsigned magnitude, so the most negative number needs no special case.
    quint64 magnitude = number < 0 ? 0 - quint64(number) : quint64(number);
    do {
        *--cursor = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (number < 0)
        *--cursor = '-';
    m_text.append(cursor, end - cursor);
    m_needComma = true;
}

void CompactJsonWriter::value(double number)
{
    // A whole number that a double holds exactly (up to 2^53) is kept by QJsonValue as an
    // integer and written in plain digits; others in the shortest form ("1e+06" never appears
    // for a million, "1e+18" does for 10^18).
    constexpr double kExactLimit = 9007199254740992.0;
    if (number >= -kExactLimit && number <= kExactLimit && number == std::trunc(number)) {
        value(qint64(number));
        return;
    }
    separate();
    if (qIsFinite(number))
        m_text.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
    else
        m_text.append("null", 4);
    m_needComma = true;
}

void CompactJsonWriter::value(bool flag)
{
    separate();
    if (flag)
        m_text.append("true", 4);
    else
        m_text.append("false", 5);
    m_needComma = true;
}

void CompactJsonWriter::value(const QString &text)
{
    separate();
    m_text.append('"');
    appendEscaped(text);
    m_text.append('"');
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
        while (cursor != end && *cursor < 0x80 && *cursor >= 0x20 && *cursor != u'"'
               && *cursor != u'\\')
            ++cursor;
        if (cursor != run) {
            const qsizetype start = m_text.size();
            m_text.resize(start + (cursor - run));
            char *out = m_text.data() + start;
            for (const char16_t *c = run; c != cursor; ++c)
                *out++ = char(*c);
        }
        if (cursor == end)
            break;

        const char16_t u = *cursor++;
        if (u < 0x80) {
            m_text.append('\\');
            switch (u) {
            case u'"': m_text.append('"'); break;
            case u'\\': m_text.append('\\'); break;
            case 0x08: m_text.append('b'); break;
            case 0x0c: m_text.append('f'); break;
            case 0x0a: m_text.append('n'); break;
            case 0x0d: m_text.append('r'); break;
            case 0x09: m_text.append('t'); break;
            default: {
                const char escape[] = {'u', '0', '0', hexDigit(u >> 4), hexDigit(u & 0xf)};
                m_text.append(escape, sizeof(escape));
            }
            }
        } else if (u < 0x800) {
            const char bytes[] = {char(0xc0 | (u >> 6)), char(0x80 | (u & 0x3f))};
            m_text.append(bytes, sizeof(bytes));
        } else if (!QChar::isSurrogate(u)) {
            const char bytes[] = {char(0xe0 | (u >> 12)), char(0x80 | ((u >> 6) & 0x3f)),
                                  char(0x80 | (u & 0x3f))};
            m_text.append(bytes, sizeof(bytes));
        } else if (QChar::isHighSurrogate(u) && cursor != end && QChar::isLowSurrogate(*cursor)) {
            const char32_t ucs4 = QChar::surrogateToUcs4(u, *cursor++);
            const char bytes[] = {char(0xf0 | (ucs4 >> 18)), char(0x80 | ((ucs4 >> 12) & 0x3f)),
                                  char(0x80 | ((ucs4 >> 6) & 0x3f)), char(0x80 | (ucs4 & 0x3f))};
            m_text.append(bytes, sizeof(bytes));
        } else {
            // A lone surrogate has no UTF-8 form: Qt writes it as an escape.
            const char escape[] = {'\\', 'u', hexDigit((u >> 12) & 0xf), hexDigit((u >> 8) & 0xf),
                                   hexDigit((u >> 4) & 0xf), hexDigit(u & 0xf)};
            m_text.append(escape, sizeof(escape));
        }
    }
}

QByteArray CompactJsonWriter::take()
{
    m_needComma = false;
    return std::exchange(m_text, QByteArray());
}

} // namespace ilo
