// The main window's small shell windows and entries: the about box (kept for the whole run) with
// the feedback window beside it, Help > Website, Help > Release Notes, the Options dialog and the
// Languages menu.

#include "shell/mainwindow.h"

#include "forms/showinfront.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "platform/urlopener.h"
#include "shell/language/languagemanager.h"
#include "shell/startup/autostartcopy.h"
#include "shell/windows/aboutwindow.h"
#include "shell/windows/feedbackwindow.h"
#include "shell/windows/optionswindow.h"
#include "shell/windows/releasenotewindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTimer>

namespace {

constexpr char kWebsite[] = "https://www.halvora.example";

} // namespace

void MainWindow::initializeShellWindows(QMenu *languages)
{
    m_aboutWindow = std::make_unique<AboutWindow>(nullptr);
    m_feedBackWindow = std::make_unique<FeedBackWindow>(nullptr);
    connect(m_optionsAction, &QAction::triggered, this, &MainWindow::openOptionsWindow);
    // Help > Release Notes: a window of the main window's own, reading the notes on disk.
    m_releaseNoteWindow = new ReleaseNoteWindow(this);
    connect(ui->actionRelease_Notes, &QAction::triggered, m_releaseNoteWindow,
            &ReleaseNoteWindow::showReleaseNotes);

    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    // The check mark shows the language of the next start: the one in force until another is
    // chosen.
    const QString chosen = LanguageManager::instance()->nextStartCode();
    for (const LanguageManager::Language &language : LanguageManager::available()) {
        QAction *action = languages->addAction(language.nativeName);
        action->setCheckable(true);
        action->setData(language.code);
        action->setChecked(language.code == chosen);
        m_languageGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { changeLanguage(action); });
    }
}

void MainWindow::changeLanguage(QAction *action)
{
    LanguageManager *manager = LanguageManager::instance();
    const QString previous = manager->nextStartCode();
    const QString code = action->data().toString();
    ilo::DialogSeam::Message message;
    message.parent = this;
    message.buttons = ilo::DialogSeam::Ok;
    if (!manager->chooseForNextStart(code)) {
        // The check mark goes back to the language chosen before.
        for (QAction *entry : m_languageGroup->actions())
            entry->setChecked(entry->data().toString() == previous);
        message.icon = ilo::DialogSeam::Icon::Warning;
        message.title = tr("Languages");
        message.text = tr("The language files for %1 are missing from this build.")
                           .arg(LanguageManager::menuNameInCurrentLanguage(code));
        ilo::dialogs().message(message);
        return;
    }
    // Choosing again what is already chosen says nothing new.
    if (code == previous)
        return;
    // Both languages are named in the language the message speaks ("die Sprache Englisch").
    const QString running = LanguageManager::nameInCurrentLanguage(manager->currentCode());
    message.icon = ilo::DialogSeam::Icon::Information;
    message.title = tr("Language changed");
    // The windows that exist keep their language, and so does everything they show later: a
    // window never mixes two languages.
    message.text = code == manager->currentCode()
                       ? tr("Halvora ILO goes on in %1, at the next start as well.").arg(running)
                       : tr("From its next start, Halvora ILO speaks %1.\n\nUntil it is "
                            "restarted, every window, message and question stays in %2, so that "
                            "no window mixes two languages.")
                             .arg(LanguageManager::menuNameInCurrentLanguage(code), running);
    ilo::dialogs().message(message);
}

void MainWindow::openOptionsWindow()
{
    OptionsWindow dialog(this);
    if (m_patchWindow && m_patchWindow->hasAutosaveCheckpoint())
        dialog.setPatchAutosaveCheckpointInfo(m_patchWindow->autosaveCheckpointPath(),
                                              m_patchWindow->autosaveCheckpointTime());
    // The periodic autosave keeps the patch editor's checkpoint and the copy auto start opens.
    connect(&dialog, &OptionsWindow::patchAutosaveSettingsChanged, this, [this] {
        if (m_patchWindow)
            m_patchWindow->applyAutosaveSettings();
        if (m_autoStartCopy)
            m_autoStartCopy->applySettings();
    });
    // Remote control listens where the operator chose at once, and the page says where.
    dialog.setOscStatus(oscListenStatus());
    connect(&dialog, &OptionsWindow::oscListenChoiceChanged, this, [this, &dialog] {
        applyOscListenChoice();
        dialog.setOscStatus(oscListenStatus());
    });
    // The question comes over the dialog, which stays open for No; after Yes the dialog goes
    // and the patch editor opens with the autosaved patch once it has gone.
    bool loadConfirmed = false;
    connect(&dialog, &OptionsWindow::loadAutosavedPatchRequested, &dialog,
            [this, &dialog, &loadConfirmed] {
                if (!confirmLoadingAutosavedPatch(&dialog))
                    return;
                loadConfirmed = true;
                dialog.close();
            });
    dialog.exec();
    if (loadConfirmed)
        loadConfirmedAutosavedPatch();
}

void MainWindow::on_actionWebsite_triggered()
{
    ilo::openUrl(QUrl(QString::fromLatin1(kWebsite), QUrl::TolerantMode));
}

void MainWindow::on_actionAbout_triggered()
{
    ilo::forms::showInFront(m_aboutWindow.get());
}
