// SimulationWindow: the "Help" menu's simulation guide.

#include "simulationwindow.h"

#include "platform/dialogseam.h"
#include "platform/filemessages.h"
#include "simulationguide.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

// Installs a copy of the simulation guide in a folder and opens that copy, reporting any failure
// in a message box. The language provider and the opener are optional callbacks; both must be set
// before the guide is opened to have an effect on it.
void SimulationWindow::setLanguageCodeProvider(LanguageCodeProvider provider)
{
    m_languageCode = std::move(provider);
}

void SimulationWindow::setGuideOpener(FileOpener opener)
{
    m_guideOpener = std::move(opener);
}

void SimulationWindow::onOpenSimulationGuide()
{
    // Without a provider the English guide is requested.
    const QString code = m_languageCode ? m_languageCode() : QStringLiteral("en");
    const QString folder = m_guideFolder.isEmpty() ? SimulationGuide::defaultFolder() : m_guideFolder;
    const SimulationGuide::Copy copy = SimulationGuide::install(code, folder);

    auto showBox = [this](ilo::DialogSeam::Icon icon, const QString &text,
                          const QString &details = QString()) {
        ilo::DialogSeam::Message box;
        box.parent = this;
        box.icon = icon;
        box.title = tr("Simulation Guide");
        box.text = text;
        box.informativeText = details;
        box.buttons = ilo::DialogSeam::Ok;
        ilo::dialogs().message(box);
    };
    // Used only for display; the URL below is built from the unconverted path.
    const QString nativePath = QDir::toNativeSeparators(copy.path);
    switch (copy.status) {
    case SimulationGuide::Copy::Missing:
        showBox(ilo::DialogSeam::Icon::Warning, tr("The simulation guide is missing from this build."));
        return;
    case SimulationGuide::Copy::Failed:
        showBox(ilo::DialogSeam::Icon::Warning,
                tr("The guide could not be written to:\n%1").arg(nativePath),
                ilo::fileReasonLine(copy.reason));
        return;
    // In all three cases there is a file to open, even if it is an older copy.
    case SimulationGuide::Copy::Written:
    case SimulationGuide::Copy::Unchanged:
    case SimulationGuide::Copy::OlderCopy:
        break;
    }

    const QUrl url = QUrl::fromLocalFile(copy.path);
    // A set opener replaces the desktop service completely; its false result is not followed by a
    // second try.
    const bool opened = m_guideOpener ? m_guideOpener(url) : QDesktopServices::openUrl(url);
    if (!opened)
        showBox(ilo::DialogSeam::Icon::Information,
                tr("No PDF viewer could open the guide. It is saved here:\n%1").arg(nativePath));
}
