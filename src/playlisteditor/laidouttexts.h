#pragma once

// Short texts drawn again and again in one font, each laid out once. The timeline ruler's tick
// labels are repainted under the play cursor at every tick of the preview clock, and laying a
// text out (shaping it) costs more than the rest of that repaint. A kept text is drawn as
// static text from its baseline, which gives the pixels QPainter::drawText gives there.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

class QPainter;
class QPointF;

class LaidOutTexts
{
public:
    // Draws `text` in the painter's font and pen with its baseline starting at `baseline`.
    void draw(QPainter &painter, const QPointF &baseline, const QString &text);
    int size() const { return int(m_texts.size()); }

private:
    const QStaticText &laidOut(const QString &text);

    QFont m_font;
    double m_ascent = 0.0;
    QHash<QString, QStaticText> m_texts;
};
