// The welcome window's update pipeline against a local update server: the start-up check and
// its question, the "startup" log line, the manual check from the Settings menu, the background
// notice, the second confirmation, and an installation that cannot start.

#include "shell/welcome/openwindow.h"
#include "shell/welcome/projecthost.h"
#include "ui_openwindow.h"

#include "httptestserver.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/language/languagemanager.h"
#include "shell/update/releasenotes.h"
#include "shell/update/updatecheckservice.h"
#include "shell/update/updaterinstaller.h"
#include "ownhome.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QIODevice>

namespace {

// The start-up check, the manual check and the periodic check are all counted under this one path.
// init() puts it into the check setting, answerWith() sets its body and requestsFor() filters by
// it, so the three must stay the same.
const QByteArray kCheckPath = "/halvora.php";

// The project side that OpenWindow is built with. Loading, creating and closing succeed at once
// and write nothing. Only the two save calls can fail, both through saveResult, and each has its
// own counter so a test can tell which path was taken.
struct Host : ProjectHost {
    QMainWindow main;
    QMenu *help = nullptr;
    bool saveResult = true;
    int saved = 0;
    QString projectName = QStringLiteral("Show");
    // The Help menu has to hold About before OpenWindow is built: startupCheck() expects the Check
    // for Updates entry at index 0 of this menu, so ahead of an entry that was already there.
    Host()
    {
        help = main.menuBar()->addMenu(QStringLiteral("Help"));
        help->setObjectName(QStringLiteral("menuHelp"));
        QAction *about = help->addAction(QStringLiteral("About"));
        about->setObjectName(QStringLiteral("actionAbout"));
    }
    bool loadProject(const QString &) override { return true; }
    bool createNewProject(const QString &, const QString &) override { return true; }
    bool closeCurrentProject() override { return true; }
    void showMainWindow() override { main.show(); }
    void applyAutoStartState() override {}
    // The method is const, so &main is a pointer to const here while the interface hands out a
    // mutable widget. The cast is sound because main itself is not declared const and the tests
    // create no const Host.
    QWidget *mainWindowWidget() const override { return const_cast<QMainWindow *>(&main); }
    // Counts the attempt, not the success: with saveResult false the counter still goes up, which
    // is why the "save fails" row expects saved to be 1.
    bool saveProjectForUpdate() override
    {
        ++saved;
        return saveResult;
    }
    // The save made before closing for the updater. It is counted apart from
    // saveProjectForUpdate(), so quitForTheUpdaterSavesFirst() can require exactly one call of
    // this kind.
    bool prepareForUpdateQuit() override
    {
        ++prepared;
        return saveResult;
    }
    // Empty after a good save. After a failed one the text must reach the user unchanged, as the
    // informative text of the message box.
    QString failureDetails() const override
    {
        return saveResult ? QString() : QStringLiteral("Not written: /shows/Show.hproj");
    }
    int prepared = 0;
    QString currentProjectName() const override { return projectName; }
    // Together with the project name "Show" this gives the path /shows/Show.hproj that the "saved"
    // row looks for in the log.
    QString currentProjectFolder() const override { return QStringLiteral("/shows"); }
};

// Reads the log afresh on each call and returns its non-empty lines without their first 21
// characters, so an entry begins at its tag, such as "[startup]". A log that cannot be opened
// gives an empty list, so callers check for that before they use at(0).
QStringList logMessages()
{
    QFile file(UpdateCheckService::logFilePath());
    QStringList messages;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            messages << line.mid(21);
    }
    return messages;
}

} // namespace

// OpenWindow runs the start-up check inside its constructor, so each test first sets the server's
// answer, the settings and the queued dialog answers, and only then builds a Host and the window
// on it. The outcome is read from three places: the messages the dialog seam recorded, the
// requests the local server counted, and the log file. init() resets all three before each test
// and each data row, which is what allows exact counts and fixed log positions.
class TestUpdateFollowUp : public QObject
{
    Q_OBJECT

private:
    HttpTestServer m_server;
    // Not owned: it points into the seam held by m_scope, so it is valid only between init() and
    // the reset in cleanup().
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;

    // Replaces the body served from now on. It can be called again while a window is alive, so a
    // later check can get another answer than the start-up check did.
    void answerWith(const QByteArray &body)
    {
        m_server.setResource(kCheckPath, body, QByteArray());
    }

private slots:
    // One server serves the whole run. It must be listening before the first init(), which writes
    // the server's address into the settings.
    void initTestCase() { QVERIFY(m_server.listen()); }
    void init()
    {
        // The raw pointer is taken before the move, since the unique_ptr is null afterwards.
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        // The address goes into the settings before any window exists, because the constructor of
        // OpenWindow already reads it for the start-up check.
        QSettings().setValue(QLatin1String(UpdateCheckService::kCheckUrlSetting),
                             m_server.url(kCheckPath).toString());
        // With the old log gone, entry 0 is the start-up line and entry 1 the session line of the
        // window this test builds.
        QFile::remove(UpdateCheckService::logFilePath());
        m_server.requests.clear();
    }
    // Runs after a failed test too, so neither the scripted dialogs nor the server address carry
    // over. A test may have removed the setting itself; removing it twice does no harm.
    void cleanup()
    {
        m_scope.reset();
        QSettings().remove(QLatin1String(UpdateCheckService::kCheckUrlSetting));
    }

    // The installed program is 3.1.0 with revision 039. The rows cover equal, newer, older and
    // unusable answers, and only a newer one may lead to a question.
    void startupCheck_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("questionAsked");
        QTest::addColumn<QString>("error");
        // The dotted form with a leading r is the same revision: r0.3.9 equals 039.
        QTest::newRow("up to date") << QByteArray(R"({"version":"3.1.0","revision":"r0.3.9"})")
                                    << int(UpdateCheck::State::UpToDate) << false << QString();
        // The same version written another way is no update (the periodic check agrees).
        QTest::newRow("same version, shorter") << QByteArray(R"({"version":"3.1","revision":"039"})")
                                               << int(UpdateCheck::State::UpToDate) << false
                                               << QString();
        QTest::newRow("same revision, no zero") << QByteArray(R"({"version":" 3.1.0 ","revision":"39"})")
                                                << int(UpdateCheck::State::UpToDate) << false
                                                << QString();
        // The version decides before the revision: 3.2.0 is newer than 3.1.0 although revision 001
        // is below 039.
        QTest::newRow("newer published")
            << QByteArray(R"({"version":"3.2.0","revision":"001"})")
            << int(UpdateCheck::State::UpdateAvailable) << true << QString();
        // The reverse case: revision 100 is above 039, but version 3.0.9 is below 3.1.0, so
        // nothing is offered.
        QTest::newRow("installed is newer")
            << QByteArray(R"({"version":"3.0.9","revision":"100"})")
            << int(UpdateCheck::State::LocalIsNewer) << false << QString();
        QTest::newRow("html") << QByteArray("<html> busy </html>") << int(UpdateCheck::State::Failed)
                              << false << "unexpected answer: <html> busy </html>";
        // Version 3.2.0 would be newer, but without a revision the whole answer counts as failed
        // and no question is asked.
        QTest::newRow("no revision") << QByteArray(R"({"version":"3.2.0"})")
                                     << int(UpdateCheck::State::Failed) << false
                                     << R"(unexpected answer: {"version":"3.2.0"})";
        QTest::newRow("empty") << QByteArray() << int(UpdateCheck::State::Failed) << false
                               << "empty answer";
        // A body of these four zeros is handled like an empty one, down to the same error text.
        QTest::newRow("literal no answer") << QByteArray("0,0,0,0")
                                           << int(UpdateCheck::State::Failed) << false
                                           << "empty answer";
    }
    void startupCheck()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, state);
        QFETCH(bool, questionAsked);
        QFETCH(QString, error);
        answerWith(answer);
        // Queued for every row but used only where the question comes up. No keeps the update from
        // starting, and init() makes a new seam, so an unused answer cannot reach the next row.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        Host host;
        OpenWindow window(&host);
        // No event loop runs between the constructor and this line, so the check has to be
        // finished by the time the window is built.
        QCOMPARE(int(window.startupCheckState()), state);
        QCOMPARE(m_seam->messages().size(), questionAsked ? 1 : 0);
        if (questionAsked)
            QCOMPARE(m_seam->messages().at(0).text,
                     QStringLiteral("There is a new available version! Do you want to update?"));
        QCOMPARE(m_server.requestsFor(kCheckPath).size(), 1);
        const QStringList log = logMessages();
        QVERIFY(!log.isEmpty());
        // The state name and the installed version are separated by two spaces, for example
        // "[startup] UP-TO-DATE  installed=3.1.0-rv039".
        QVERIFY2(log.at(0).startsWith(QStringLiteral("[startup] %1  installed=3.1.0-rv039")
                                          .arg(UpdateCheckService::stateName(
                                              UpdateCheck::State(state)))),
                 qPrintable(log.at(0)));
        // The error is the last field of the line, so the end is compared. Rows without an error
        // skip this.
        if (!error.isEmpty())
            QVERIFY2(log.at(0).endsWith(QStringLiteral("error=\"%1\"").arg(error)),
                     qPrintable(log.at(0)));
        // The session line and the Check for Updates entries of both windows.
        QVERIFY(log.at(1).startsWith(QStringLiteral("[session] installed=3.1.0-rv039  autoStart=no")));
        // Entry 0 sits in the main window's Help menu and entry 1 in the welcome window's own
        // menu; the manual checks below rely on this order.
        QCOMPARE(window.checkForUpdatesActions().size(), 2);
        QCOMPARE(host.help->actions().indexOf(window.checkForUpdatesActions().at(0)), 0);
    }

    // The welcome window's version label speaks the interface language ("versión: …",
    // "sürüm: …"); the check and the release-notes download use the program's own version, so a
    // server that answers the installed version offers nothing in any language.
    void installedVersionInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Spanish") << "es";
        QTest::newRow("Japanese") << "ja";
        QTest::newRow("Turkish") << "tr";
    }
    void installedVersionInEveryLanguage()
    {
        QFETCH(QString, language);
        // The language is set before the window is built, so the constructor makes its label and
        // runs its check in that language.
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        // A guard rather than a last line, because a failing QCOMPARE or QVERIFY returns early and
        // would leave the next tests, which compare English texts, in another language.
        auto english = qScopeGuard([] { LanguageManager::instance()->setLanguage("en"); });
        // The folder names come from the installed version, with revision 039 written as r0.3.9. A
        // version read back from a translated label would ask for another path.
        const QByteArray notesPath = "/UpdateFiles/ilo/versions/3.1.0/r0.3.9/releaseNotes.txt";
        m_server.setResource(notesPath, "notes", "n1");
        QSettings().setValue(QLatin1String(ReleaseNotes::kDownloadServerSetting),
                             m_server.url().toString());
        auto noNotesServer = qScopeGuard([] {
            QSettings().remove(QLatin1String(ReleaseNotes::kDownloadServerSetting));
            QFile::remove(ReleaseNotes::filePath());
        });
        QFile::remove(ReleaseNotes::filePath());
        answerWith(R"({"version":"3.1.0","revision":"039"})");
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        Host host;
        OpenWindow window(&host);
        const QString label = window.form()->lbl_version->text();
        // The expected text goes through the same translation, so this would also hold if a
        // translation were absent and both sides fell back to English. The fixed Spanish and
        // Turkish texts below close that gap.
        QCOMPARE(label, QCoreApplication::translate("OpenWindow", "version: %1")
                            .arg(QStringLiteral("3.1.0-rv039")));
        if (language == QLatin1String("es"))
            QCOMPARE(label, QStringLiteral("versión: 3.1.0-rv039"));
        if (language == QLatin1String("tr"))
            QCOMPARE(label, QStringLiteral("sürüm: 3.1.0-rv039"));
        QCOMPARE(window.startupCheckState(), UpdateCheck::State::UpToDate);
        QVERIFY(m_seam->messages().isEmpty());
        QVERIFY(!window.openUpdateNotice());
        const QStringList log = logMessages();
        QVERIFY(!log.isEmpty());
        QVERIFY2(log.at(0).startsWith(QStringLiteral("[startup] UP-TO-DATE  installed=3.1.0-rv039")),
                 qPrintable(log.at(0)));
        QCOMPARE(window.updateCheckService()->installedText(), QStringLiteral("3.1.0-rv039"));
        // The notes are fetched outside the constructor's own wait, so the request may arrive only
        // once the event loop runs.
        QTRY_COMPARE(m_server.requestsFor(notesPath).size(), 1);
    }

    // Without a server setting nothing is sent at start-up; the check is recorded as failed.
    void startupWithoutServer()
    {
        // Undoes what init() has just set, and must come before the window is built.
        QSettings().remove(QLatin1String(UpdateCheckService::kCheckUrlSetting));
        Host host;
        OpenWindow window(&host);
        QCOMPARE(window.startupCheckState(), UpdateCheck::State::Failed);
        QVERIFY(window.startupCheckError().startsWith(QStringLiteral("disabled")));
        QVERIFY(m_server.requests.isEmpty());
        QVERIFY(m_seam->messages().isEmpty());
    }

    // The body alone would give "up to date", so the failure can only come from the queued stall.
    // The constructor waits for the answer, which makes this test take about five seconds.
    void silentServerGivesUpAfterFiveSeconds()
    {
        answerWith(R"({"version":"3.1.0","revision":"039"})");
        m_server.queueFault(kCheckPath, HttpTestServer::Fault::stallAfter(0));
        Host host;
        OpenWindow window(&host);
        QCOMPARE(window.startupCheckState(), UpdateCheck::State::Failed);
        QVERIFY2(window.startupCheckError().startsWith(QStringLiteral("no answer within 5")),
                 qPrintable(window.startupCheckError()));
    }

    // The manual check from the welcome window's Settings menu: one check for two clicks, then
    // the answer box.
    void manualCheckFromTheMenu()
    {
        answerWith(R"({"version":"3.1.0","revision":"039"})");
        Host host;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Drops the start-up check's request, so the count below covers the menu clicks alone.
        m_server.requests.clear();
        QAction *check = window.checkForUpdatesActions().at(1);
        // Both clicks come before the event loop runs again, so the second one meets a check that
        // is still under way and must not send another request or open another box.
        check->trigger();
        check->trigger();
        QTRY_COMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_server.requestsFor(kCheckPath).size(), 1);
        QCOMPARE(m_seam->messages().at(0).text,
                 QStringLiteral("Halvora ILO is up to date.\n\nInstalled version: 3.1.0-rv039"));
        // A null pointer here means that no busy cursor is left over once the answer box has been
        // shown.
        QVERIFY(!QApplication::overrideCursor());
    }

    // Without a server setting the manual check says so instead of a failed connection.
    void manualCheckWithoutServer()
    {
        QSettings().remove(QLatin1String(UpdateCheckService::kCheckUrlSetting));
        Host host;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.checkForUpdatesActions().at(1)->trigger();
        QTRY_COMPARE(m_seam->messages().size(), 1);
        // Covers both the start-up check and the manual one: neither may send anything.
        QVERIFY(m_server.requests.isEmpty());
        QCOMPARE(m_seam->messages().at(0).icon, ilo::DialogSeam::Icon::Information);
        QCOMPARE(m_seam->messages().at(0).text,
                 QStringLiteral("No update server is configured, so updates cannot be checked."
                                "\n\nInstalled version: 3.1.0-rv039"));
        QVERIFY(!QApplication::overrideCursor());
    }

    // A background check that finds a new version shows the non-modal notice once per version.
    void backgroundNotice()
    {
        // The start-up check must find nothing new, or the constructor would ask its modal
        // question before the background check is reached.
        answerWith(R"({"version":"3.1.0","revision":"039"})");
        Host host;
        host.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.main));
        OpenWindow window(&host);
        answerWith(R"({"version":"3.3.0","revision":"007"})");
        window.updateCheckService()->checkNow(QStringLiteral("periodic"), 20000);
        QTRY_VERIFY(window.openUpdateNotice());
        QDialog *notice = window.openUpdateNotice();
        QVERIFY(!notice->isModal());
        QVERIFY(notice->findChild<QPushButton *>(QStringLiteral("btn_Update")));
        QVERIFY(logMessages().contains(QStringLiteral("[notice] shown for 3.3.0-rv007")));
        QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("btn_Later")),
                          Qt::LeftButton);
        QTRY_VERIFY(!window.openUpdateNotice());
        // The same version again: no second notice.
        window.updateCheckService()->checkNow(QStringLiteral("periodic"), 20000);
        // Three requests in all: the start-up check and two periodic ones.
        QTRY_COMPARE(m_server.requestsFor(kCheckPath).size(), 3);
        // The server sees a request before the window has handled its reply. A notice that should
        // not appear cannot be waited for, so the reply gets a moment to arrive first.
        QTest::qWait(100);
        QVERIFY(!window.openUpdateNotice());
        QVERIFY(m_seam->messages().isEmpty());
    }

    // Choice 0 is the first button, which goes on with the update, and choice 1 the second, which
    // cancels. An empty logLine means that no line is looked for.
    void secondConfirmation_data()
    {
        QTest::addColumn<bool>("mainVisible");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("cancelled") << true << 1 << true << false
                                   << "[update] cancelled at the second confirmation";
        QTest::newRow("save fails") << true << 0 << false << false
                                    << "[update] cancelled: project could not be saved";
        QTest::newRow("saved") << true << 0 << true << true
                               << "[update] project saved: /shows/Show.hproj";
        // Without a visible main window there is no project to save, so the update is accepted
        // with no call to the host's save.
        QTest::newRow("no main window") << false << 0 << true << true << QString();
    }
    void secondConfirmation()
    {
        QFETCH(bool, mainVisible);
        QFETCH(int, choice);
        QFETCH(bool, saves);
        QFETCH(bool, accepted);
        QFETCH(QString, logLine);
        answerWith(R"({"version":"3.1.0","revision":"039"})");
        Host host;
        host.saveResult = saves;
        if (mainVisible)
            host.main.show();
        OpenWindow window(&host);
        m_seam->choiceAnswers.enqueue(choice);
        QCOMPARE(window.confirmUpdateAndSaveProject(), accepted);
        QCOMPARE(host.saved, mainVisible && choice == 0 ? 1 : 0);
        ilo::DialogSeam::ChoiceMessage choiceRecord;
        // Takes the last choice box among the recorded dialogs, as the records can hold other
        // kinds too.
        for (const auto &record : m_seam->records) {
            if (record.kind == ilo::ScriptedDialogSeam::Record::Kind::ChoiceMessage)
                choiceRecord = record.choice;
        }
        QCOMPARE(choiceRecord.buttonTexts.size(), 2);
        QCOMPARE(choiceRecord.buttonTexts.first(), mainVisible ? QStringLiteral("Save and Update")
                                                               : QStringLiteral("Close and Update"));
        if (mainVisible)
            QVERIFY(choiceRecord.informativeText.startsWith(
                QStringLiteral("The open project \"Show\" will be saved first.")));
        // The expected line holds a path, which the log shows with the platform's separators: on
        // Windows /shows/Show.hproj becomes \shows\Show.hproj. The text has no other slash that
        // the conversion could change.
        if (!logLine.isEmpty())
            QVERIFY2(logMessages().contains(QDir::toNativeSeparators(logLine)),
                     qPrintable(logMessages().join('\n')));
    }

    // An installation that cannot download (no download server) removes its overlay again and
    // tells the user.
    void installationThatCannotStart()
    {
        answerWith(R"({"version":"3.1.0","revision":"039"})");
        Host host;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setLastCheckTime(QDateTime::currentDateTime().addSecs(-30));
        m_seam->choiceAnswers.enqueue(0); // Close and Update
        // Returns while the installation is still running, so the overlay can be checked right
        // after the call and its removal has to be waited for.
        window.runUpdater();
        QVERIFY(window.isUpdaterRunning());
        QVERIFY(window.form()->pBar_processState->isVisible());
        // Ten seconds instead of the five that QTRY_VERIFY allows by default, since the attempt
        // has to fail on its own.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isUpdaterRunning(), 10000);
        QVERIFY(!window.form()->pBar_processState->isVisible());
        QVERIFY(window.form()->lblGif->isVisible());
        QTRY_COMPARE(m_seam->messages().size(), 1);
        QVERIFY(m_seam->messages().at(0).text.startsWith(QStringLiteral(
            "The update could not be started. Check the internet connection and try again.")));
        QVERIFY(logMessages().contains(QStringLiteral(
            "[update] stopped: the updater could not be downloaded or started")));
    }

    // The updater asks the program to close: the open project is saved first. A save that fails
    // keeps the program open and says so, with what the save found, in one message.
    void quitForTheUpdaterSavesFirst_data()
    {
        QTest::addColumn<bool>("saves");
        QTest::newRow("saved") << true;
        QTest::newRow("not saved") << false;
    }
    void quitForTheUpdaterSavesFirst()
    {
        QFETCH(bool, saves);
        // This test sets no server answer and init() leaves the server's resources alone. In a
        // full run the start-up check gets 3.1.0 with revision 039 from the test before, which
        // opens no box that would upset the message count below.
        Host host;
        host.saveResult = saves;
        host.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.main));
        OpenWindow window(&host);

        // Called directly in place of a running updater, so only the program's own side of the
        // request is tested.
        window.onUpdaterQuitRequested();

        QCOMPARE(host.prepared, 1);
        QVERIFY(host.main.isVisible());
        const QString stays = QStringLiteral("[update] not closing: the project could not be saved");
        QCOMPARE(logMessages().contains(stays), !saves);
        QCOMPARE(m_seam->messages().size(), saves ? 0 : 1);
        if (!saves) {
            const ilo::DialogSeam::Message message = m_seam->messages().first();
            QVERIFY(message.text.startsWith(
                QStringLiteral("The project could not be saved, so Halvora ILO stays open.")));
            QCOMPARE(message.informativeText, QStringLiteral("Not written: /shows/Show.hproj"));
            // The box belongs to the main window, where the unsaved project is open, and not to
            // the welcome window.
            QCOMPARE(message.parent, &host.main);
        }
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    // Created before the application, so paths and settings resolve inside this home from the
    // start, and destroyed after it, because locals go in reverse order.
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    // A QSettings object made without arguments finds its storage through these two names, so they
    // must be set before init() writes the server address.
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    TestUpdateFollowUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_updatefollowup.moc"
