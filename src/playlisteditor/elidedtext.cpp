/*
 * Keeps one elided string with its metrics and, on demand, its static text. Only of() notices
 * changed input and marks the static text stale, so laidOut() has to call it first.
 */
#include "elidedtext.h"

#include <QFontMetrics>
#include <QTransform>

const QString &ElidedText::of(const QString &source, const QFont &font, int width)
{
    if (width != m_width || source != m_source || font != m_font) {
        m_source = source;
        m_font = font;
        m_width = width;
        m_text = QFontMetrics(font).elidedText(source, Qt::ElideRight, width);
        const QFontMetricsF metrics(font);
        m_advance = metrics.horizontalAdvance(m_text);
        m_lineHeight = metrics.height();
        m_laidOutValid = false;
    }
    return m_text;
}

const QStaticText &ElidedText::laidOut(const QString &source, const QFont &font, int width)
{
    const QString &text = of(source, font, width);
    if (!m_laidOutValid) {
        m_laidOut = QStaticText(text);
        // Otherwise Qt would guess the format and could read markup in the text.
        m_laidOut.setTextFormat(Qt::PlainText);
        m_laidOut.prepare(QTransform(), font);
        m_laidOutValid = true;
    }
    return m_laidOut;
}
