#pragma once

// The glyphs of a clock's text ("01:07:93"): digits and colons in one font. The play cursor's
// time changes at every tick of the preview clock and shaping it anew (itemising, the shaper,
// the layout's allocations) costs more than drawing it. Where the font gives each of these
// characters one glyph, and the distance from one glyph to the next depends on that pair alone
// (its advance and the pair's kerning), the glyph run a text layout would give is put together
// from the glyph of each character and the distance of each pair instead.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>

#include <array>

class ClockGlyphs
{
public:
    ClockGlyphs() = default;
    // Lays every pair of clock characters out once in `font` to learn the glyphs and the pairs'
    // distances, and whether they depend on nothing else.
    explicit ClockGlyphs(const QFont &font);

    const QFont &font() const { return m_font; }
    bool usable() const { return m_usable; }
    // The glyph run a one-line text layout of `text` at the origin gives, and its natural
    // width; false (and nothing set) when the font cannot be used this way or `text` is empty or
    // holds another character.
    bool compose(const QString &text, QGlyphRun *run, qreal *width) const;
    // The height of the text layout's line.
    qreal lineHeight() const { return m_lineHeight; }

    static constexpr int kCharacters = 11;
    // Index of `c` among the clock characters, or -1.
    static int slot(QChar c);

private:
    bool learn(const QString &calibration);
    bool learnAdvances();

    QFont m_font;
    QRawFont m_rawFont;
    std::array<quint32, kCharacters> m_glyphs{};
    // A character's advance where it ends the text, and the distance from each character to
    // the next one.
    std::array<qreal, kCharacters> m_advances{};
    std::array<std::array<qreal, kCharacters>, kCharacters> m_distances{};
    qreal m_baseline = 0.0;
    qreal m_lineHeight = 0.0;
    bool m_usable = false;
};
