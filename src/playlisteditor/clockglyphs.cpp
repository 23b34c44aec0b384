/*
 * Learns from real text layouts how a font places digits and colons, then builds glyph runs from
 * small tables without laying text out again. The constructor calls learn with a text of all pairs
 * and then learnAdvances, which checks single characters against what learn stored, so their order
 * matters. m_usable becomes true only when both succeed, and compose refuses to work without it.
 */
#include "clockglyphs.h"

#include <QTextLayout>

#include <cmath>

namespace {

// A one-line layout of `text` at the origin.
struct OneLine {
    explicit OneLine(const QString &text, const QFont &font) : layout(text, font)
    {
        layout.setCacheEnabled(true);
        layout.beginLayout();
        line = layout.createLine();
        if (line.isValid())
            line.setPosition(QPointF(0, 0));
        layout.endLayout();
    }
    // The line refers into the layout, so the two are kept together for as long as the line is
    // read.
    QTextLayout layout;
    QTextLine line;
};

const QString &clockCharacters()
{
    static const QString characters = QStringLiteral("0123456789:");
    return characters;
}

// Every ordered pair of clock characters side by side.
QString everyPair()
{
    // The text has 11 * 11 * 2 = 242 characters. Neighbouring pairs also touch, as in 0001, so
    // pairs recur in different places and learn can compare them.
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
    // The numbers follow the order of clockCharacters, with the colon last.
    return c == QLatin1Char(':') ? 10 : -1;
}

ClockGlyphs::ClockGlyphs(const QFont &font) : m_font(font)
{
    m_usable = learn(everyPair()) && learnAdvances();
}

bool ClockGlyphs::learn(const QString &calibration)
{
    const OneLine laidOut(calibration, m_font);
    if (!laidOut.line.isValid())
        return false;
    const QList<QGlyphRun> runs = laidOut.layout.glyphRuns();
    // compose works with a single raw font, so a text split into several runs could not be
    // rebuilt.
    if (runs.size() != 1)
        return false;
    const QGlyphRun &run = runs.first();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // The loop below matches glyph i with character i, which needs exactly one glyph per
    // character.
    if (glyphs.size() != calibration.size() || positions.size() != glyphs.size())
        return false;
    std::array<bool, kCharacters> knownGlyph{};
    std::array<std::array<bool, kCharacters>, kCharacters> knownPair{};
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const auto s = size_t(slot(calibration.at(i)));
        if (!knownGlyph[s]) {
            knownGlyph[s] = true;
            m_glyphs[s] = glyphs.at(i);
        }
        // The same glyph for a character wherever it stands, on one baseline.
        if (m_glyphs[s] != glyphs.at(i) || positions.at(i).y() != positions.first().y())
            return false;
        if (i + 1 == glyphs.size())
            break;
        const auto next = size_t(slot(calibration.at(i + 1)));
        const qreal distance = positions.at(i + 1).x() - positions.at(i).x();
        if (!knownPair[s][next]) {
            knownPair[s][next] = true;
            m_distances[s][next] = distance;
        }
        // The same distance for a pair wherever it stands.
        if (m_distances[s][next] != distance)
            return false;
    }
    // compose puts its first glyph at x = 0, so a font that starts elsewhere would come out
    // shifted.
    if (positions.first().x() != 0.0)
        return false;
    m_rawFont = run.rawFont();
    m_baseline = positions.first().y();
    m_lineHeight = laidOut.line.height();
    return true;
}

// Each character alone: its glyph and baseline as in the pairs, and its advance where it ends a
// text (the width it adds after the last distance).
bool ClockGlyphs::learnAdvances()
{
    for (const QChar c : clockCharacters()) {
        const OneLine laidOut(QString(c), m_font);
        if (!laidOut.line.isValid() || laidOut.line.height() != m_lineHeight)
            return false;
        const QList<QGlyphRun> runs = laidOut.layout.glyphRuns();
        if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
            return false;
        const auto s = size_t(slot(c));
        if (runs.first().glyphIndexes().first() != m_glyphs[s]
            || runs.first().positions().first() != QPointF(0.0, m_baseline))
            return false;
        m_advances[s] = laidOut.line.naturalTextWidth();
    }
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
    int previous = -1;
    for (const QChar c : text) {
        const int s = slot(c);
        if (s < 0)
            return false;
        // For 1:2 the glyphs stand at 0, d(1,:) and d(1,:) + d(:,2); the width is the last of
        // these plus the advance of 2.
        if (previous >= 0)
            x += m_distances[size_t(previous)][size_t(s)];
        glyphs.append(m_glyphs[size_t(s)]);
        positions.append(QPointF(x, m_baseline));
        previous = s;
    }
    // The outputs are written only after the loop, so an unsupported character leaves both
    // untouched.
    run->setRawFont(m_rawFont);
    run->setGlyphIndexes(glyphs);
    run->setPositions(positions);
    *width = x + m_advances[size_t(previous)];
    return true;
}
