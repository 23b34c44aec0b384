#include "storednames.h"

#include <QCoreApplication>

namespace ilo::storednames {

namespace {

// Each name the program makes, as stored, with its translation in the context "StoredNames".
constexpr const char *kNumbered[] = {
    QT_TRANSLATE_NOOP("StoredNames", "New Scheduling %1"),
};
constexpr const char *kEndings[] = {
    QT_TRANSLATE_NOOP("StoredNames", " (Auto-saved)"),
    QT_TRANSLATE_NOOP("StoredNames", " (Auto Spill)"),
};

QString translated(const char *source)
{
    return QCoreApplication::translate("StoredNames", source);
}

// The number n when the name reads as the pattern with %1 standing for n (digits, from 1);
// 0 when it does not.
int numberIn(const QString &name, const QString &pattern)
{
    const qsizetype at = pattern.indexOf(QLatin1String("%1"));
    if (at < 0)
        return 0;
    const QString before = pattern.left(at);
    const QString after = pattern.mid(at + 2);
    if (name.size() <= before.size() + after.size() || !name.startsWith(before)
        || !name.endsWith(after))
        return 0;
    const QString digits = name.mid(before.size(), name.size() - before.size() - after.size());
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok && number > 0 && QString::number(number) == digits ? number : 0;
}

// The name with one form of a program's name replaced by the other (from stored to shown, or
// back); the name itself when it holds none.
QString swapped(const QString &name, bool toShown)
{
    for (const char *source : kNumbered) {
        const QString english = QString::fromLatin1(source);
        const QString local = translated(source);
        const int number = numberIn(name, toShown ? english : local);
        if (number > 0)
            return (toShown ? local : english).arg(number);
    }
    for (const char *source : kEndings) {
        const QString english = QString::fromLatin1(source);
        const QString local = translated(source);
        const QString &from = toShown ? english : local;
        if (name.size() > from.size() && name.endsWith(from))
            return name.left(name.size() - from.size()) + (toShown ? local : english);
    }
    return name;
}

} // namespace

QString shown(const QString &stored)
{
    return swapped(stored, true);
}

QString stored(const QString &typed)
{
    return swapped(typed, false);
}

} // namespace ilo::storednames
