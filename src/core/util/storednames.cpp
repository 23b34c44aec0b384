#include "storednames.h"

#include <QCoreApplication>

namespace ilo::storednames {

namespace {

// Each name the program makes, as stored, with its translation in the context "StoredNames".
constexpr const char *kNumbered[] = {
    QT_TRANSLATE_NOOP("StoredNames", "New Scheduling %1"),
};
constexpr const char *kWhole[] = {
    QT_TRANSLATE_NOOP("StoredNames", "New Corvane"),
    QT_TRANSLATE_NOOP("StoredNames", "New Fixture"),
};
constexpr const char *kEndings[] = {
    QT_TRANSLATE_NOOP("StoredNames", " (Auto-saved)"),
    QT_TRANSLATE_NOOP("StoredNames", " (Auto Spill)"),
    QT_TRANSLATE_NOOP("StoredNames", " (Custom)"),
    QT_TRANSLATE_NOOP("StoredNames", " - overflow"),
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

// The name with every form of a program's name replaced by the other (from stored to shown, or
// back): the endings from the last one inwards ("Circle (Custom) (Auto-saved)"), then what is
// left when it is a numbered or a whole name; the name itself when it holds none.
QString swapped(const QString &name, bool toShown)
{
    QString rest = name;
    QString endings;
    for (bool found = true; found;) {
        found = false;
        for (const char *source : kEndings) {
            const QString english = QString::fromLatin1(source);
            const QString local = translated(source);
            const QString &from = toShown ? english : local;
            if (rest.size() > from.size() && rest.endsWith(from)) {
                rest.chop(from.size());
                endings.prepend(toShown ? local : english);
                found = true;
                break;
            }
        }
    }
    for (const char *source : kNumbered) {
        const QString english = QString::fromLatin1(source);
        const QString local = translated(source);
        const int number = numberIn(rest, toShown ? english : local);
        if (number > 0)
            return (toShown ? local : english).arg(number) + endings;
    }
    for (const char *source : kWhole) {
        const QString english = QString::fromLatin1(source);
        const QString local = translated(source);
        if (rest == (toShown ? english : local))
            return (toShown ? local : english) + endings;
    }
    return rest + endings;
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
