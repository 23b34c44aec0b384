#pragma once

// Opening a web address in the desktop's default browser goes through this seam, so tests can
// check the address asked for without starting a browser. GUI thread only.

#include <QUrl>

#include <functional>

namespace ilo {

using UrlOpener = std::function<bool(const QUrl &)>;

// Asks the installed opener (by default QDesktopServices::openUrl) to open the address.
bool openUrl(const QUrl &url);
// Installs an opener and returns the previous one (empty when the default was in use); an empty
// opener puts the default back.
UrlOpener installUrlOpener(UrlOpener opener);

} // namespace ilo
