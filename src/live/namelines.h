#pragma once

// A name shown whole in a narrow place (a command tile's "Add Source" in any language): broken
// into as few lines as it needs, at most `maxLines`, each no wider than `width` as `metrics`
// measures it. Lines break where the text may break (after spaces and soft hyphens, between the
// letters of Japanese), between words rather than inside them, and as evenly as possible; a word
// wider than a line is broken between its letters only when nothing else fits. A soft hyphen
// shows as "-" where a line ends at it and not at all elsewhere. One line when the name fits;
// when it cannot fit even so, the lines that come closest.

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace ilo {

QStringList nameLines(const QString &text, const QFontMetrics &metrics, int width, int maxLines);

} // namespace ilo
