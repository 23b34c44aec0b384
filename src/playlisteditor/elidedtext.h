#pragma once

// A text cut to a width with an ellipsis, kept until the text, font or width changes, and laid
// out once for drawing as static text where asked. The play cursor repaints the timeline block
// under it, and the preview repaints the monitor's titles, at every tick of the preview clock.

#include <QFont>
#include <QStaticText>
#include <QString>

class ElidedText
{
public:
    const QString &of(const QString &source, const QFont &font, int width);
    const QStaticText &laidOut(const QString &source, const QFont &font, int width);
    // The advance of the text `of` gave last, and its font's line height, in pixels.
    double advance() const { return m_advance; }
    double lineHeight() const { return m_lineHeight; }

private:
    QString m_source;
    QFont m_font;
    int m_width = -1;
    QString m_text;
    double m_advance = 0.0;
    double m_lineHeight = 0.0;
    QStaticText m_laidOut;
    bool m_laidOutValid = false;
};
