#pragma once

#include <QObject>
#include <QString>

namespace testutil {

// The child of `parent` called `name`; a missing one ends the test run at once, naming it, since
// every check after it would only dereference null.
template <typename T>
T *namedChild(const QObject &parent, const char *name)
{
    T *child = parent.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("missing widget %s", name);
    return child;
}

} // namespace testutil
