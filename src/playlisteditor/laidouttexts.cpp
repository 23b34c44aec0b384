#include "laidouttexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

namespace {

// A ruler shows a few dozen labels at a time; a long scroll forgets the old ones at once.
constexpr int kMostKept = 256;

} // namespace

void LaidOutTexts::draw(QPainter &painter, const QPointF &baseline, const QString &text)
{
    if (text.isEmpty())
        return;
    const QFont &font = painter.font();
    if (font != m_font || m_texts.isEmpty()) {
        m_texts.clear();
        m_font = font;
        m_ascent = QFontMetricsF(font).ascent();
    }
    // Static text is placed by its top left; its first line's baseline lies an ascent below.
    painter.drawStaticText(QPointF(baseline.x(), baseline.y() - m_ascent), laidOut(text));
}

const QStaticText &LaidOutTexts::laidOut(const QString &text)
{
    auto kept = m_texts.find(text);
    if (kept != m_texts.end())
        return *kept;
    if (m_texts.size() >= kMostKept)
        m_texts.clear();
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), m_font);
    return *m_texts.insert(text, laid);
}
