/*
 * Reads and edits the text of a mimeapps.list in memory, and quotes arguments for desktop entries;
 * loading and storing files is left to the caller. The text is split into lines, the wanted group
 * is found by its header and its entries are searched up to the group's end. Reading returns the
 * first id found there, while writing changes or inserts one line per group and joins the lines
 * again, so comments and unknown entries survive.
 */
#include "desktopentry.h"

#include <QStringList>

namespace ilo::desktopentry {

namespace {

// The brackets belong to the constants because findGroup compares them with whole trimmed lines.
const QString kDefaultGroup = QStringLiteral("[Default Applications]");
const QString kAddedGroup = QStringLiteral("[Added Associations]");

bool isGroupHeader(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
}

// Key of a "key=value" line, or empty for comments, blanks and headers.
QString keyOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char('#')) || isGroupHeader(t))
        return QString();
    // Only the first "=" divides key and value, so "a=b=c" has the key "a" and the value "b=c".
    const int eq = t.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : t.left(eq).trimmed();
}

QString valueOf(const QString &line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1).trimmed();
}

// Empty parts are dropped, so "a.desktop;;b.desktop;" gives two ids and the closing semicolon adds
// none.
QStringList splitList(const QString &value)
{
    QStringList out;
    for (const QString &part : value.split(QLatin1Char(';'))) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

QStringList linesOf(const QByteArray &text)
{
    // "a\r\nb\n" becomes "a" and "b", and empty text becomes an empty list. The carriage returns
    // are not remembered, so edited text is written with plain line feeds.
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line break
    for (QString &l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    return lines;
}

// Index range [begin, end) of the lines belonging to a group (after its header), or -1.
int findGroup(const QStringList &lines, const QString &group)
{
    // The index returned is that of the header itself, so entries start one line later. If a group
    // occurs twice, the first one counts.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed() == group)
            return i;
    }
    return -1;
}

// The end is exclusive. With a header at 0, an entry at 1, a blank line at 2 and the next header
// at 3 the result is 2; a group without entries gives header + 1.
int groupEnd(const QStringList &lines, int header)
{
    int end = header + 1;
    while (end < lines.size() && !isGroupHeader(lines.at(end)))
        ++end;
    // Keep blank lines that separate this group from the next one after the new entry.
    while (end > header + 1 && lines.at(end - 1).trimmed().isEmpty())
        --end;
    return end;
}

// Sets key to the value built by update(old list) inside group, adding group and key as needed.
template<typename Update>
void setInGroup(QStringList &lines, const QString &group, const QString &key, Update update)
{
    int header = findGroup(lines, group);
    if (header < 0) {
        // A blank line is put before a new group unless the text is empty or already ends with
        // one.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(group);
        header = lines.size() - 1;
    }
    const int end = groupEnd(lines, header);
    for (int i = header + 1; i < end; ++i) {
        // Only the first line with the key is changed; later duplicates in the group stay as they
        // are.
        if (keyOf(lines.at(i)) == key) {
            lines[i] = key + QLatin1Char('=') + update(splitList(valueOf(lines.at(i))));
            return;
        }
    }
    lines.insert(end, key + QLatin1Char('=') + update(QStringList()));
}

} // namespace

// Works in two passes whose order matters, because the second must also double the backslashes
// added by the first: a$b becomes "a\$b" and then "a\\$b". A single backslash in the argument ends
// up as four.
QString quoteExecArgument(const QString &argument)
{
    QString quoted;
    quoted.reserve(argument.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');

    // The value escapes of a desktop entry string are undone before the quoting rule applies.
    QString escaped;
    escaped.reserve(quoted.size() + 8);
    for (const QChar c : quoted) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('%'))
            escaped += QLatin1String("%%");
        else
            escaped += c;
    }
    return escaped;
}

QString defaultApplication(const QByteArray &mimeApps, const QString &mimeType)
{
    const QStringList lines = linesOf(mimeApps);
    const int header = findGroup(lines, kDefaultGroup);
    if (header < 0)
        return QString();
    const int end = groupEnd(lines, header);
    for (int i = header + 1; i < end; ++i) {
        // The first line with the type decides, even if its list is empty; value(0) then gives an
        // empty string.
        if (keyOf(lines.at(i)) == mimeType)
            return splitList(valueOf(lines.at(i))).value(0);
    }
    return QString();
}

QByteArray withDefaultApplication(const QByteArray &mimeApps, const QString &mimeType,
                                  const QString &desktopId)
{
    QStringList lines = linesOf(mimeApps);
    const auto putFirst = [&desktopId](QStringList ids) {
        // Removing the id before putting it in front keeps it from being listed twice: making b
        // the default in "a;b;" gives "b;a;", and doing so again changes nothing.
        ids.removeAll(desktopId);
        ids.prepend(desktopId);
        return ids.join(QLatin1Char(';')) + QLatin1Char(';');
    };
    setInGroup(lines, kDefaultGroup, mimeType, putFirst);
    setInGroup(lines, kAddedGroup, mimeType, putFirst);
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace ilo::desktopentry
