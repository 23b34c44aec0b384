#pragma once

// Text helpers for desktop entry files and the user's mimeapps.list.

#include <QByteArray>
#include <QString>

namespace ilo::desktopentry {

// One argument of an "Exec=" value: wrapped in double quotes, with the characters the quoting
// rule reserves escaped, then the value escapes applied and "%" doubled, so the launcher passes
// exactly this text as one argument.
QString quoteExecArgument(const QString &argument);

// The first desktop id listed for mimeType in the "[Default Applications]" group, or empty.
QString defaultApplication(const QByteArray &mimeApps, const QString &mimeType);

// mimeApps with desktopId made the default application for mimeType (under
// "[Default Applications]") and listed first under "[Added Associations]". Every other line is
// kept as it was; missing groups are appended.
QByteArray withDefaultApplication(const QByteArray &mimeApps, const QString &mimeType,
                                  const QString &desktopId);

} // namespace ilo::desktopentry
