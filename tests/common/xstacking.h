#pragma once

// The X server's own view of the program's windows, read as another client reads it: the
// window manager's stacking order (xprop). For tests that run under a window manager
// (tests/common/with-openbox.sh).

#include <QList>
#include <QProcess>
#include <QString>
#include <QWidget>

namespace xstacking {

// The managed windows, bottom first (empty without xprop or a window manager).
inline QList<WId> stackingOrder()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return {};
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> order;
    const int hash = out.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return {};
    for (const QString &part : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const WId id = WId(part.trimmed().toULongLong(&ok, 16));
        if (ok)
            order.append(id);
    }
    return order;
}

// Whether upper lies above lower, both being managed.
inline bool above(const QWidget *upper, const QWidget *lower)
{
    const QList<WId> order = stackingOrder();
    const qsizetype up = order.indexOf(upper->winId());
    const qsizetype low = order.indexOf(lower->winId());
    return up >= 0 && low >= 0 && up > low;
}

} // namespace xstacking
