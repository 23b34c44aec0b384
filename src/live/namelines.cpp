#include "live/namelines.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <functional>
#include <tuple>

namespace ilo {

namespace {

const QChar kSoftHyphen(0x00AD);

// Where a line may end, and how much a break there costs: 0 between words, 1 where the text
// allows a break inside a word (a soft hyphen, between Japanese letters), 2 between any two
// letters.
struct Break {
    int position;
    int cost;
};

QList<Break> breaksOf(const QString &text)
{
    QList<Break> breaks;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype p = letters.toNextBoundary(); p > 0 && p < text.size(); p = letters.toNextBoundary()) {
        lines.setPosition(p);
        words.setPosition(p);
        int cost = 2;
        if (lines.isAtBoundary())
            cost = words.isAtBoundary() || text.at(p - 1).isSpace() ? 0 : 1;
        breaks.append({int(p), cost});
    }
    return breaks;
}

QString lineOf(const QString &text, int from, int to, bool last)
{
    QString line = text.mid(from, to - from);
    const bool hyphen = !last && line.endsWith(kSoftHyphen);
    line.remove(kSoftHyphen);
    line = line.trimmed();
    if (hyphen)
        line += QLatin1Char('-');
    return line;
}

struct Split {
    QStringList lines;
    int breakCost = 0;
    int widest = 0;
    qint64 squares = 0; // sum of the squared line widths: smaller is more even
    bool fits = false;

    // A split that fits beats one that does not; among those that fit, breaks between words
    // come first, then the evenest lines; among those that do not, the narrowest.
    std::tuple<int, int, int, qint64> rank() const
    {
        return fits ? std::make_tuple(0, breakCost, widest, squares)
                    : std::make_tuple(1, widest, breakCost, squares);
    }
};

} // namespace

QStringList nameLines(const QString &text, const QFontMetrics &metrics, int width, int maxLines)
{
    const QString plain = QString(text).remove(kSoftHyphen).trimmed();
    if (metrics.horizontalAdvance(plain) <= width || maxLines <= 1)
        return {plain};
    const QList<Break> breaks = breaksOf(text);
    Split best;
    best.lines = QStringList{plain};
    best.widest = metrics.horizontalAdvance(plain);
    best.breakCost = 0;
    bool found = false;
    for (int count = 2; count <= maxLines && !found; ++count) {
        // Every choice of count - 1 breaks, in order.
        QList<int> chosen;
        const std::function<void(int)> choose = [&](int from) {
            if (chosen.size() == count - 1) {
                Split split;
                int start = 0;
                for (int i = 0; i <= chosen.size(); ++i) {
                    const bool last = i == chosen.size();
                    const int end = last ? int(text.size()) : breaks.at(chosen.at(i)).position;
                    const QString line = lineOf(text, start, end, last);
                    if (line.isEmpty())
                        return;
                    const int lineWidth = metrics.horizontalAdvance(line);
                    split.lines << line;
                    split.widest = std::max(split.widest, lineWidth);
                    split.squares += qint64(lineWidth) * lineWidth;
                    if (!last)
                        split.breakCost += breaks.at(chosen.at(i)).cost;
                    start = end;
                }
                split.fits = split.widest <= width;
                if (split.rank() < best.rank())
                    best = split;
                return;
            }
            for (int i = from; i < breaks.size(); ++i) {
                chosen.append(i);
                choose(i + 1);
                chosen.removeLast();
            }
        };
        choose(0);
        found = best.fits;
    }
    return best.lines;
}

} // namespace ilo
