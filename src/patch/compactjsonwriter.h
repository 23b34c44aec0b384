#pragma once

// Compact JSON text written straight into one buffer, byte for byte what
// QJsonDocument::toJson(QJsonDocument::Compact) gives for the same tree, without building the
// tree. QJsonObject keeps its keys sorted by code unit; the caller writes each object's keys in
// that order (the writer does not sort). Numbers and strings come out as Qt's writer puts them:
// whole doubles up to 2^53 in plain digits, other doubles in their shortest round-trip form
// ("null" when not finite), strings as UTF-8 with the same escapes.

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <cstring>

namespace ilo {

class CompactJsonWriter
{
public:
    // reserve: the bytes expected (for instance the size of the last text of the same kind).
    explicit CompactJsonWriter(qsizetype reserve = 0);

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // An object key of plain ASCII characters, given in sorted order within its object.
    void key(QLatin1String name)
    {
        char *out = room(name.size() + 4);
        if (m_needComma)
            *out++ = ',';
        *out++ = '"';
        std::memcpy(out, name.data(), size_t(name.size()));
        out += name.size();
        *out++ = '"';
        *out++ = ':';
        m_cursor = out;
        m_needComma = false;
    }

    void value(int number) { value(qint64(number)); }
    void value(qint64 number);
    void value(double number);
    void value(bool flag);
    void value(const QString &text);
    void value(QLatin1String text);

    template <typename T>
    void member(QLatin1String name, const T &v)
    {
        key(name);
        value(v);
    }

    // The bytes written so far.
    qsizetype size() const { return m_cursor - m_begin; }
    // The text; the writer starts empty again.
    QByteArray take();

private:
    // Room for count more bytes (one more for a separating comma); returns where they go.
    char *room(qsizetype count)
    {
        if (m_end - m_cursor < count + 1)
            grow(count + 1);
        return m_cursor;
    }
    void grow(qsizetype count);
    void open(char bracket)
    {
        char *out = room(1);
        if (m_needComma)
            *out++ = ',';
        *out++ = bracket;
        m_cursor = out;
        m_needComma = false;
    }
    void close(char bracket)
    {
        char *out = room(1);
        *out++ = bracket;
        m_cursor = out;
        m_needComma = true;
    }
    void appendEscaped(const QString &text);

    QByteArray m_text; // its whole size is the buffer; the text ends at m_cursor
    char *m_begin = nullptr;
    char *m_cursor = nullptr;
    char *m_end = nullptr;
    bool m_needComma = false;
};

} // namespace ilo
