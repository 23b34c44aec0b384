/*
 * Passes an address to the installed callback, or to the desktop when none is set; installing one
 * hands back its predecessor for later restoring.
 */
#include "urlopener.h"

#include <QDesktopServices>

namespace ilo {

namespace {

UrlOpener &installed()
{
    static UrlOpener opener;
    return opener;
}

} // namespace

bool openUrl(const QUrl &url)
{
    if (installed())
        return installed()(url);
    return QDesktopServices::openUrl(url);
}

UrlOpener installUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(installed());
    installed() = std::move(opener);
    return previous;
}

} // namespace ilo
