#include "clockglyphs.h"

#include <QTextLayout>

#include <cmath>

namespace {

const QString &clockCharacters()
{
    static const QString characters = QStringLiteral("0123456789:");
    return characters;
}

// Every ordered pair of clock characters side by side.
QString everyPair()
{
    const QString &chars = clockCharacters();
    QString text;
    for (const QChar a : chars)
        for (const QChar b : chars) {
            text.append(a);
            text.append(b);
        }
    return text;
}

} // namespace

int ClockGlyphs::slot(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    return c == QLatin1Char(':') ? 10 : -1;
}

ClockGlyphs::ClockGlyphs(const QFont &font) : m_font(font)
{
    m_usable = learn(everyPair());
}

bool ClockGlyphs::learn(const QString &calibration)
{
    QTextLayout layout(calibration, m_font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid())
        return false;
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1)
        return false;
    const QGlyphRun &run = runs.first();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.size() != calibration.size() || positions.size() != glyphs.size())
        return false;
    const qreal width = line.naturalTextWidth();
    std::array<bool, kCharacters> known{};
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const int s = slot(calibration.at(i));
        const qreal next = i + 1 < positions.size() ? positions.at(i + 1).x() : width;
        const qreal advance = next - positions.at(i).x();
        if (!known[size_t(s)]) {
            known[size_t(s)] = true;
            m_glyphs[size_t(s)] = glyphs.at(i);
            m_advances[size_t(s)] = advance;
        }
        // The same glyph and advance for a character wherever it stands, on one baseline.
        if (m_glyphs[size_t(s)] != glyphs.at(i) || m_advances[size_t(s)] != advance
            || positions.at(i).y() != positions.first().y())
            return false;
    }
    // The positions must be the running sums of the advances, exactly.
    qreal x = 0.0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        if (positions.at(i).x() != x)
            return false;
        x += m_advances[size_t(slot(calibration.at(i)))];
    }
    if (x != width)
        return false;
    m_rawFont = run.rawFont();
    m_baseline = positions.first().y();
    m_lineHeight = line.height();
    return true;
}

bool ClockGlyphs::compose(const QString &text, QGlyphRun *run, qreal *width) const
{
    if (!m_usable || text.isEmpty())
        return false;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    qreal x = 0.0;
    for (const QChar c : text) {
        const int s = slot(c);
        if (s < 0)
            return false;
        glyphs.append(m_glyphs[size_t(s)]);
        positions.append(QPointF(x, m_baseline));
        x += m_advances[size_t(s)];
    }
    run->setRawFont(m_rawFont);
    run->setGlyphIndexes(glyphs);
    run->setPositions(positions);
    *width = x;
    return true;
}
