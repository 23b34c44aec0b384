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

namespace ilo {

class CompactJsonWriter
{
public:
    explicit CompactJsonWriter(qsizetype reserve = 0);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // An object key of plain ASCII characters, given in sorted order within its object.
    void key(QLatin1String name);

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

    const QByteArray &text() const { return m_text; }
    QByteArray take();

private:
    void separate()
    {
        if (m_needComma)
            m_text.append(',');
    }
    void appendEscaped(const QString &text);

    QByteArray m_text;
    bool m_needComma = false;
};

} // namespace ilo
