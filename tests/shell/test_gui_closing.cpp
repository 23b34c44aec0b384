// How the live control window ends, driven the way a user does under Xvfb with the answers
// chosen through the dialog seam: the close matrix (Network Log veto, the save question, Cancel
// keeping the window and the output running, No writing nothing even on a failing disk), File >
// Exit asking once, the window geometry kept between runs, the autosave folder and
// presetParams.json, the auto-start menu with its desktop entry, the auto-start restore of the
// Art-Net side and the preparation for an update. Everything lives in a temporary HOME.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/devicetablejson.h"
#include "core/core.h"
#include "engine/render/framerendererthread.h"
#include "live/livewindow.h"
#include "live/scenecarouselview.h"
#include "packetlog/packetjournal.h"
#include "packetlog/window/packetlogwindow.h"
#include "platform/writtenentries.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "shell/artnetcomponents.h"
#include "shell/language/languagemanager.h"
#include "shell/welcome/openwindow.h"

#include "../common/filebytes.h"
#include "../common/folderentries.h"
#include "failingdisk.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonValue>
#include <QMutexLocker>

#include <cstring>

// Puts the window into the project states that the project operations would leave behind.
struct MainWindowLifecycleAccess {
    static void openProject(MainWindow &window, const QString &folder, const QString &name)
    {
        window.currentProjectFolder = folder;
        window.currentProjectName = name;
    }
    static void prepareUpdateQuitFlag(MainWindow &window) { window.updateQuitPrepared = true; }
    static QString folder(const MainWindow &window) { return window.currentProjectFolder; }
    static QString name(const MainWindow &window) { return window.currentProjectName; }
};

namespace {

using testutil::readAll;
using testutil::writeAll;

using Button = ilo::DialogSeam::Button;
using Access = MainWindowLifecycleAccess;

const QByteArray kOldProject = "{\"old\": true}\n";
const QString kGeometryKey = QStringLiteral("MainWindow/geometry");

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString autoSaveFolder()
{
    return documents() + QStringLiteral("/IloV2/AutoSave");
}

QString failedSaveCopyFolder()
{
    return documents() + QStringLiteral("/IloV2/FailedSaveCopy");
}

// The folder a failure message names as holding the copy of the project; empty when none.
QString copyFolderTold(const QString &told)
{
    const QString lead = QStringLiteral("A copy of it was saved in ");
    for (const QString &line : told.split(QLatin1Char('\n'))) {
        if (line.startsWith(lead))
            return QDir::fromNativeSeparators(line.mid(lead.size()));
    }
    return QString();
}

// Every entry below folder (hidden ones too) with its bytes.
QStringList contentsOf(const QString &folder)
{
    return testutil::entriesBelow(folder, [](const QString &path) {
        return QFileInfo(path).isDir() ? QStringLiteral("folder") : QString::fromLatin1(readAll(path).toHex());
    });
}

QJsonObject readJson(const QString &path)
{
    return QJsonDocument::fromJson(readAll(path)).object();
}

bool geometryStored()
{
    return QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO")).contains(kGeometryKey);
}

void forgetGeometry()
{
    QSettings settings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"));
    settings.remove(kGeometryKey);
    settings.sync();
}

// A project folder holding "<name>.hproj" with old content, opened in the window.
struct OpenProject {
    QTemporaryDir folder;
    QString name = QStringLiteral("Stage.East");
    QString file() const { return folder.filePath(name + QStringLiteral(".hproj")); }
    bool rewritten() const
    {
        const QByteArray now = readAll(file());
        return !now.isEmpty() && now != kOldProject;
    }
    void openIn(MainWindow &window)
    {
        QVERIFY(writeAll(file(), kOldProject));
        Access::openProject(window, folder.path(), name);
    }
};

ilo::ScriptedDialogSeam &scriptedSeam()
{
    return static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
}

QList<ilo::DialogSeam::Message> saveQuestions()
{
    QList<ilo::DialogSeam::Message> questions;
    for (const ilo::DialogSeam::Message &message : scriptedSeam().messages()) {
        if (message.text == QStringLiteral("Do you want to save changes?"))
            questions.append(message);
    }
    return questions;
}

void showAndRun(MainWindow &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.renderThread()->start();
    QTRY_VERIFY(window.renderThread()->isRunning());
}

QJsonObject deviceRow(const QString &name, int universe, bool added)
{
    return QJsonObject{{QStringLiteral("isEnabled"), true},
                       {QStringLiteral("universeNumber"), universe},
                       {QStringLiteral("isInput"), false},
                       {QStringLiteral("isAddedDev"), added},
                       {QStringLiteral("port"), 6454},
                       {QStringLiteral("channelModeIndex"), 0},
                       {QStringLiteral("ch_Lenght"), 512},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("ip"), QStringLiteral("10.99.0.%1").arg(universe + 10)},
                       {QStringLiteral("bindIndex"), 0}};
}

} // namespace

class TestClosing : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(
            std::make_unique<ilo::ScriptedDialogSeam>());
        QDir(documents() + QStringLiteral("/IloV2")).removeRecursively();
        forgetGeometry();
    }

    void cleanup() { m_seam.reset(); }

    void closeMatrix_data()
    {
        QTest::addColumn<bool>("updatePrepared");
        QTest::addColumn<int>("answer"); // NoButton: the box was closed without a choice
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saves");

        QTest::newRow("Yes saves, autosaves and closes") << false << int(Button::Yes) << true << true << true;
        QTest::newRow("No closes without saving") << false << int(Button::No) << true << true << false;
        QTest::newRow("Cancel keeps the window") << false << int(Button::Cancel) << true << false << false;
        QTest::newRow("box closed keeps the window") << false << int(Button::NoButton) << true << false << false;
        QTest::newRow("update prepared: no question") << true << int(Button::Cancel) << false << true << false;
    }

    void closeMatrix()
    {
        QFETCH(bool, updatePrepared);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closes);
        QFETCH(bool, saves);

        MainWindow window;
        OpenProject project;
        project.openIn(window);
        if (updatePrepared)
            Access::prepareUpdateQuitFlag(window);
        showAndRun(window);
        if (answer != int(Button::NoButton))
            scriptedSeam().messageAnswers.enqueue(Button(answer));

        QCOMPARE(window.close(), closes);

        const QList<ilo::DialogSeam::Message> questions = saveQuestions();
        QCOMPARE(questions.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(questions.first().title, QStringLiteral("Warning"));
            QCOMPARE(questions.first().buttons,
                     ilo::DialogSeam::Buttons(Button::Yes | Button::No | Button::Cancel));
            QCOMPARE(questions.first().defaultButton, Button::Cancel);
        }
        QCOMPARE(window.isVisible(), !closes);
        // Closing stops the output and waits for it; staying open leaves it running.
        QCOMPARE(window.renderThread()->isRunning(), !closes);
        QCOMPARE(project.rewritten(), saves);
        QCOMPARE(QFileInfo::exists(autoSaveFolder() + QStringLiteral("/autosave.hproj")), saves);
        QCOMPARE(geometryStored(), closes);
        // The autosave leaves the open project as it was.
        QCOMPARE(Access::folder(window), project.folder.path());
        QCOMPARE(Access::name(window), project.name);
    }

    // The question asked on closing and on File > Exit speaks the language the user chose.
    void exitQuestionSpeaksTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("German, closing the window") << "de" << false;
        QTest::newRow("Spanish, File > Exit") << "es" << true;
        QTest::newRow("Japanese, closing the window") << "ja" << false;
        QTest::newRow("Turkish, File > Exit") << "tr" << true;
    }

    void exitQuestionSpeaksTheChosenLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, byMenu);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        auto english = qScopeGuard([] { LanguageManager::instance()->setLanguage("en"); });
        const QString title = QCoreApplication::translate("MainWindow", "Warning");
        const QString text = QCoreApplication::translate("MainWindow", "Do you want to save changes?");
        QVERIFY(title != QStringLiteral("Warning"));
        QVERIFY(text != QStringLiteral("Do you want to save changes?"));

        MainWindow window;
        OpenProject project;
        project.openIn(window);
        showAndRun(window);
        scriptedSeam().messageAnswers.enqueue(Button::Cancel);
        if (byMenu) {
            window.form()->actionExit->trigger();
        } else {
            QVERIFY(!window.close());
        }

        QCOMPARE(scriptedSeam().messages().size(), 1);
        const ilo::DialogSeam::Message question = scriptedSeam().messages().first();
        QCOMPARE(question.title, title);
        QCOMPARE(question.text, text);
        QVERIFY(window.isVisible());
        QVERIFY(!project.rewritten());
    }

    void unsavedCaptureCanVetoClosing()
    {
        MainWindow window;
        OpenProject project;
        project.openIn(window);
        showAndRun(window);
        window.showPacketLogWindow();
        PacketLog::PacketJournal *journal = window.packetJournal();
        QVERIFY(journal->start());
        const QByteArray datagram("Art-Net\0\0\x50", 10);
        journal->logSend(QHostAddress::LocalHost, 6454, datagram.constData(), datagram.size(),
                         datagram.size());
        QTRY_VERIFY(journal->hasUnsavedData());

        // Cancel in the Network Log's own question: nothing else is asked, saved or stored.
        scriptedSeam().messageAnswers.enqueue(Button::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(scriptedSeam().messages().size(), 1);
        QCOMPARE(scriptedSeam().messages().first().title, QStringLiteral("Unsaved Network Log"));
        QVERIFY(window.isVisible());
        QVERIFY(window.renderThread()->isRunning());
        QVERIFY(!project.rewritten());
        QVERIFY(!geometryStored());

        // Discarding the capture lets the close go on to the save question, where Cancel keeps
        // the window, its output and the project file as they are.
        scriptedSeam().messageAnswers.enqueue(Button::Discard);
        scriptedSeam().messageAnswers.enqueue(Button::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(saveQuestions().size(), 1);
        QVERIFY(window.isVisible());
        QVERIFY(window.renderThread()->isRunning());
        QVERIFY(!project.rewritten());
        QVERIFY(!geometryStored());

        // The capture was discarded: the next close asks only about the project; Yes saves.
        scriptedSeam().messageAnswers.enqueue(Button::Yes);
        QVERIFY(window.close());
        QCOMPARE(saveQuestions().size(), 2);
        QVERIFY(project.rewritten());
        journal->stop();
    }

    // File > Exit asks about an unsaved capture before anything is saved or stopped: Cancel
    // there leaves the project, the autosave and the output as they were.
    void unsavedCaptureCanVetoExit()
    {
        MainWindow window;
        OpenProject project;
        project.openIn(window);
        showAndRun(window);
        window.form()->actionSave->trigger();
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY(!QFileInfo::exists(autoSaveFolder() + QStringLiteral("/autosave.hproj")));
        QVERIFY(writeAll(project.file(), kOldProject));
        window.showPacketLogWindow();
        PacketLog::PacketJournal *journal = window.packetJournal();
        QVERIFY(journal->start());
        const QByteArray datagram("Art-Net\0\0\x50", 10);
        journal->logSend(QHostAddress::LocalHost, 6454, datagram.constData(), datagram.size(),
                         datagram.size());
        QTRY_VERIFY(journal->hasUnsavedData());
        scriptedSeam().records.clear();
        scriptedSeam().messageAnswers.enqueue(Button::Cancel);

        window.form()->menuFile->popup(window.mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(window.form()->menuFile->isVisible());
        window.form()->menuFile->setActiveAction(window.form()->actionExit);
        QTest::keyClick(window.form()->menuFile, Qt::Key_Return);
        QTRY_VERIFY(!window.form()->menuFile->isVisible());

        QCOMPARE(scriptedSeam().messages().size(), 1);
        QCOMPARE(scriptedSeam().messages().first().title, QStringLiteral("Unsaved Network Log"));
        QVERIFY(window.isVisible());
        QVERIFY(window.renderThread()->isRunning());
        QVERIFY(!project.rewritten());
        QVERIFY(!QFileInfo::exists(autoSaveFolder() + QStringLiteral("/autosave.hproj")));
        QVERIFY(!geometryStored());
        journal->stop();
    }

    // File > Exit asks about the capture once. What the running capture takes in while the save
    // question is up is not asked about again by the close that follows: a Cancel there would
    // keep a window whose project was saved and whose output had stopped.
    void exitAsksAboutTheCaptureOnce()
    {
        MainWindow window;
        OpenProject project;
        project.openIn(window);
        showAndRun(window);
        window.showPacketLogWindow();
        PacketLog::PacketJournal *journal = window.packetJournal();
        QVERIFY(journal->start());
        const QByteArray datagram("Art-Net\0\0\x50", 10);
        const auto capture = [&] {
            journal->logSend(QHostAddress::LocalHost, 6454, datagram.constData(),
                             datagram.size(), datagram.size());
        };
        capture();
        QTRY_VERIFY(journal->hasUnsavedData());
        scriptedSeam().records.clear();
        scriptedSeam().whileAsked = [&](const ilo::DialogSeam::Message &question) {
            if (question.text == QStringLiteral("Do you want to save changes?"))
                capture();
        };
        scriptedSeam().messageAnswers.enqueue(Button::Discard);
        scriptedSeam().messageAnswers.enqueue(Button::Yes);
        scriptedSeam().messageAnswers.enqueue(Button::Cancel); // a second capture question

        window.form()->menuFile->popup(window.mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(window.form()->menuFile->isVisible());
        window.form()->menuFile->setActiveAction(window.form()->actionExit);
        QTest::keyClick(window.form()->menuFile, Qt::Key_Return);
        QTRY_VERIFY(!window.form()->menuFile->isVisible());
        scriptedSeam().whileAsked = nullptr;

        int captureQuestions = 0;
        for (const ilo::DialogSeam::Message &message : scriptedSeam().messages())
            captureQuestions += message.title == QStringLiteral("Unsaved Network Log");
        QCOMPARE(captureQuestions, 1);
        QCOMPARE(saveQuestions().size(), 1);
        QVERIFY(project.rewritten());
        QVERIFY(!window.isVisible());
        QVERIFY(!window.renderThread()->isRunning());
        journal->stop();
    }

    // A playlist timeline that was never saved is not lost without a question: Cancel keeps
    // the window and the output, Discard goes on to the project's question, Save writes the
    // playlist into the project first; a saved timeline is not asked about. File > Exit asks
    // the same before its own question.
    void unsavedPlaylistIsAskedAbout_data()
    {
        QTest::addColumn<bool>("throughExit");
        QTest::addColumn<bool>("savedBefore");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");

        QTest::newRow("Cancel keeps the window") << false << false << int(Button::Cancel) << true << false << false;
        QTest::newRow("box closed keeps the window") << false << false << int(Button::NoButton) << true << false << false;
        QTest::newRow("Discard closes") << false << false << int(Button::Discard) << true << true << false;
        QTest::newRow("Save writes the playlist, then closes") << false << false << int(Button::Save) << true << true << true;
        QTest::newRow("saved timeline: no question") << false << true << int(Button::No) << false << true << true;
        QTest::newRow("Exit, Cancel: nothing happens") << true << false << int(Button::Cancel) << true << false << false;
        QTest::newRow("Exit, Save") << true << false << int(Button::Save) << true << true << true;
    }

    void unsavedPlaylistIsAskedAbout()
    {
        QFETCH(bool, throughExit);
        QFETCH(bool, savedBefore);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closes);
        QFETCH(bool, written);

        MainWindow window;
        OpenProject project;
        project.openIn(window);
        showAndRun(window);
        PlaylistWindow *playlist = window.playlistWindow();
        QVERIFY(playlist);
        QVERIFY(!window.core().presetLibrary.empty());
        const QUuid preset = window.core().presetLibrary.begin()->first;
        QVERIFY(!playlist->placePresetOnTimeline(preset, 0.0, 0).isNull());
        QVERIFY(playlist->hasUnsavedTimeline());
        const QString file = project.folder.filePath(QStringLiteral("Playlists/Show.hpn"));
        if (savedBefore) {
            scriptedSeam().textAnswers.enqueue(QStringLiteral("Show"));
            QVERIFY(playlist->saveCurrentProject());
            QVERIFY(!playlist->hasUnsavedTimeline());
        }
        const int before = int(scriptedSeam().messages().size());
        if (answer != int(Button::NoButton) && asked)
            scriptedSeam().messageAnswers.enqueue(Button(answer));
        if (answer == int(Button::Save))
            scriptedSeam().textAnswers.enqueue(QStringLiteral("Show"));
        // The project's own question follows when the window goes on closing: No.
        scriptedSeam().messageAnswers.enqueue(Button::No);

        if (throughExit) {
            window.form()->menuFile->popup(window.mapToGlobal(QPoint(0, 0)));
            QTRY_VERIFY(window.form()->menuFile->isVisible());
            window.form()->menuFile->setActiveAction(window.form()->actionExit);
            QTest::keyClick(window.form()->menuFile, Qt::Key_Return);
            QTRY_COMPARE(window.isVisible(), !closes);
        } else {
            QCOMPARE(window.close(), closes);
        }

        const QList<ilo::DialogSeam::Message> messages = scriptedSeam().messages().mid(before);
        const bool playlistAsked = !messages.isEmpty()
                                   && messages.first().title == QStringLiteral("Unsaved Playlist");
        QCOMPARE(playlistAsked, asked);
        if (asked)
            QCOMPARE(messages.first().buttons,
                     ilo::DialogSeam::Buttons(Button::Save | Button::Discard | Button::Cancel));
        // The project's question comes only when the playlist's answer let the close go on.
        QCOMPARE(saveQuestions().size(), closes ? 1 : 0);
        QCOMPARE(window.isVisible(), !closes);
        QCOMPARE(window.renderThread()->isRunning(), !closes);
        QCOMPARE(QFileInfo::exists(file), written);
        if (written) {
            const QJsonArray blocks = readJson(file).value(QStringLiteral("blocks")).toArray();
            QCOMPARE(blocks.size(), 1);
        }
        if (!closes)
            QVERIFY(playlist->hasUnsavedTimeline());
    }

    void exitAsksOnce_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saves");

        QTest::newRow("Cancel: nothing happens") << int(Button::Cancel) << false << false;
        QTest::newRow("box closed: nothing happens") << int(Button::NoButton) << false << false;
        QTest::newRow("No: closes without saving") << int(Button::No) << true << false;
        QTest::newRow("Yes: saves, autosaves, closes") << int(Button::Yes) << true << true;
    }

    void exitAsksOnce()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saves);

        MainWindow window;
        OpenProject project;
        project.openIn(window);
        showAndRun(window);
        if (answer != int(Button::NoButton)) {
            scriptedSeam().messageAnswers.enqueue(Button(answer));
            // A second question would be answered Cancel and keep the window open.
            scriptedSeam().messageAnswers.enqueue(Button::Cancel);
        }

        window.form()->menuFile->popup(window.mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(window.form()->menuFile->isVisible());
        window.form()->menuFile->setActiveAction(window.form()->actionExit);
        QTest::keyClick(window.form()->menuFile, Qt::Key_Return);

        QTRY_COMPARE(window.isVisible(), !closes);
        QCOMPARE(saveQuestions().size(), 1);
        QCOMPARE(window.renderThread()->isRunning(), !closes);
        QCOMPARE(project.rewritten(), saves);
        QCOMPARE(QFileInfo::exists(autoSaveFolder() + QStringLiteral("/autosave.hproj")), saves);
        QCOMPARE(geometryStored(), closes);
    }

    // File > Save leaves nothing to ask about and says so in the status bar; a real change
    // afterwards is asked about again.
    void saveLeavesNothingToAsk()
    {
        MainWindow window;
        OpenProject project;
        project.openIn(window);
        showAndRun(window);

        window.form()->actionSave->trigger();
        QVERIFY(project.rewritten());
        QVERIFY2(window.statusBar()->currentMessage().startsWith(QStringLiteral("Project saved: ")),
                 qPrintable(window.statusBar()->currentMessage()));
        QVERIFY(window.statusBar()->currentMessage().contains(
            QDir::toNativeSeparators(project.file())));
        QVERIFY(!window.hasUnsavedChanges());

        // A real change is asked about (Cancel keeps the window).
        const int fps = window.core().targetFPS.load();
        window.core().targetFPS.store(fps == 30 ? 25 : 30);
        QVERIFY(window.hasUnsavedChanges());
        scriptedSeam().messageAnswers.enqueue(Button::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(saveQuestions().size(), 1);

        // Changed back to what was saved: closing asks nothing.
        window.core().targetFPS.store(fps);
        QVERIFY(!window.hasUnsavedChanges());
        scriptedSeam().messageAnswers.enqueue(Button::Cancel);
        QVERIFY(window.close());
        QCOMPARE(saveQuestions().size(), 1);
    }

    void geometryIsKeptBetweenRuns()
    {
        const QRect placed(60, 80, 1000, 620);
        {
            MainWindow first;
            // Without a stored geometry the window keeps the size of its form.
            QCOMPARE(first.size(), QSize(MainWindow::kDesignWidth, MainWindow::kDesignHeight));
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            first.setGeometry(placed);
            QTRY_COMPARE(first.geometry().size(), placed.size());
            scriptedSeam().messageAnswers.enqueue(Button::No);
            QVERIFY(first.close());
            QVERIFY(geometryStored());
        }
        MainWindow second;
        QCOMPARE(second.size(), placed.size());
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QTRY_COMPARE(second.geometry().size(), placed.size());
    }

    void autoSaveReplacesThePreviousOne_data()
    {
        QTest::addColumn<bool>("projectOpen");
        QTest::addColumn<bool>("artnetOn");
        QTest::newRow("open project, output on") << true << true;
        QTest::newRow("no project, output off") << false << false;
    }

    void autoSaveReplacesThePreviousOne()
    {
        QFETCH(bool, projectOpen);
        QFETCH(bool, artnetOn);

        MainWindow window;
        OpenProject project;
        if (projectOpen)
            project.openIn(window);
        // A previous autosave, as the program wrote it, holding a file the new one does not have.
        const QString folder = autoSaveFolder();
        QVERIFY(writeAll(folder + QStringLiteral("/autosave.hproj"), kOldProject));
        QVERIFY(writeAll(folder + QStringLiteral("/Animations/stale.hanim"), "{}"));
        QVERIFY(ilo::recordWrittenTree(folder));
        const QJsonArray rows{deviceRow(QStringLiteral("Node A"), 1, false),
                              deviceRow(QStringLiteral("Manual"), 2, true),
                              deviceRow(QStringLiteral("Node B"), 3, false)};
        {
            Core &core = window.core();
            const QList<ilo::DeviceManagerEntry> table = ilo::deviceManagerDevicesFromJson(rows);
            QMutexLocker lock(&core.deviceTableMutex);
            core.devices = table;
        }
        QCheckBox *enable = window.artNet()->adaptorWindow()->getArtNetEnableCbox();
        enable->setChecked(artnetOn);
        const QComboBox *adapters = window.artNet()->adaptorWindow()->getNetworkAdapterCbox();

        window.AutoSave();

        // A complete project "autosave" replaced the previous folder as a whole.
        const QByteArray saved = readAll(folder + QStringLiteral("/autosave.hproj"));
        QVERIFY(!saved.isEmpty());
        QVERIFY(saved != kOldProject);
        for (const char *sub : {"Animations", "Playlists", "Schedulings"})
            QVERIFY2(QFileInfo(folder + QLatin1Char('/') + QLatin1String(sub)).isDir(), sub);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Animations/stale.hanim")));
        // Nothing is left beside it: no half-written folder, no copy of the previous one.
        QCOMPARE(QDir(documents() + QStringLiteral("/IloV2"))
                     .entryList({QStringLiteral("AutoSave*")},
                                QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("AutoSave")});

        const QJsonObject params = readJson(folder + QStringLiteral("/presetParams.json"));
        QCOMPARE(params.value(QStringLiteral("artnet_state")), QJsonValue(artnetOn));
        QCOMPARE(params.value(QStringLiteral("networkAdapterName")).toString(),
                 adapters->count() > 0 ? adapters->currentText() : QString());
        const QJsonArray written = params.value(QStringLiteral("deviceManagerDevices")).toArray();
        QCOMPARE(written.size(), 3);
        QCOMPARE(written.at(0).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Node A"));
        QCOMPARE(written.at(1).toObject().value(QStringLiteral("isAddedDev")).toBool(), true);
        QCOMPARE(written.at(2).toObject().value(QStringLiteral("universeNumber")).toInt(), 3);

        // The open project (or none) is what it was before.
        QCOMPARE(Access::folder(window), projectOpen ? project.folder.path() : QStringLiteral("NaN"));
        QCOMPARE(Access::name(window), projectOpen ? project.name : QStringLiteral("NaN"));
        if (projectOpen)
            QVERIFY(!project.rewritten());
    }

    void autoStartMenuFollowsTheSettingsFile()
    {
        const QString settingsFile = documents() + QStringLiteral("/HalvoraDoc/ilosettings.json");
        const QString entry = qEnvironmentVariable("XDG_CONFIG_HOME")
                              + QStringLiteral("/autostart/HalvoraILO.desktop");
        QFile::remove(settingsFile);
        QFile::remove(entry);

        MainWindow window;
        Ui::MainWindow *ui = window.form();
        QVERIFY(ui->actionEnable_Auto_Start->isEnabled());
        QVERIFY(ui->actionDisable_Auto_Start->isEnabled());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first show creates the settings file with the switch off and marks the menu.
        QCOMPARE(readJson(settingsFile).value(QStringLiteral("autoStart")), QJsonValue(false));
        QCOMPARE(ui->actionEnable_Auto_Start->text(), QStringLiteral("Enable Auto Start"));
        QCOMPARE(ui->actionDisable_Auto_Start->text(), QStringLiteral("✔ Disable Auto Start"));
        QVERIFY(!QFileInfo::exists(entry));

        ui->actionEnable_Auto_Start->trigger();
        QCOMPARE(readJson(settingsFile).value(QStringLiteral("autoStart")), QJsonValue(true));
        QVERIFY(QFileInfo::exists(entry));
        QCOMPARE(ui->actionEnable_Auto_Start->text(), QStringLiteral("✔ Enable Auto Start"));
        QCOMPARE(ui->actionDisable_Auto_Start->text(), QStringLiteral("Disable Auto Start"));

        // Choosing it again does nothing: the entry is not written a second time.
        QVERIFY(QFile::remove(entry));
        ui->actionEnable_Auto_Start->trigger();
        QVERIFY(!QFileInfo::exists(entry));

        // Other keys of the settings file are not kept by the next write.
        QVERIFY(writeAll(settingsFile, "{\"autoStart\": true, \"other\": 1}"));
        QVERIFY(writeAll(entry, "[Desktop Entry]\n"));
        ui->actionDisable_Auto_Start->trigger();
        QCOMPARE(readJson(settingsFile), QJsonObject({{QStringLiteral("autoStart"), false}}));
        QVERIFY(!QFileInfo::exists(entry));
        QCOMPARE(ui->actionDisable_Auto_Start->text(), QStringLiteral("✔ Disable Auto Start"));
    }

    void autoStartRestoresTheArtNetSide()
    {
        MainWindow window;
        ArtNetAdaptorWindow *adaptor = window.artNet()->adaptorWindow();
        ArtNetController *controller = window.artNet()->controller();
        QComboBox *adapters = adaptor->getNetworkAdapterCbox();
        QTRY_VERIFY(adapters->findText(QStringLiteral("lo")) >= 0);
        QVERIFY(controller->currentAdapterName().isEmpty());
        adaptor->getArtNetEnableCbox()->setChecked(true);
        QVERIFY(window.core().artnetEnabled.load());

        // No file: nothing changes.
        window.AutoStartPreset();
        QVERIFY(adaptor->getArtNetEnableCbox()->isChecked());
        QVERIFY(controller->currentAdapterName().isEmpty());

        QJsonArray rows{deviceRow(QStringLiteral("First"), 1, false),
                        deviceRow(QStringLiteral("Second"), 2, true),
                        QJsonObject{{QStringLiteral("name"), QStringLiteral("Third")},
                                    {QStringLiteral("ch_Lenght"), 0}}};
        const QJsonObject params{{QStringLiteral("artnet_state"), false},
                                 {QStringLiteral("networkAdapterName"), QStringLiteral("lo")},
                                 {QStringLiteral("deviceManagerDevices"), rows}};
        QVERIFY(writeAll(autoSaveFolder() + QStringLiteral("/presetParams.json"),
                         QJsonDocument(params).toJson()));
        QSignalSpy chosen(adaptor, &ArtNetAdaptorWindow::adapterSelectionChanged);
        QSignalSpy comboChanges(adapters, &QComboBox::currentIndexChanged);

        window.AutoStartPreset();

        QVERIFY(!adaptor->getArtNetEnableCbox()->isChecked());
        QVERIFY(!window.core().artnetEnabled.load());
        // The adapter is applied once, directly, as a restore.
        QCOMPARE(adapters->currentText(), QStringLiteral("lo"));
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("lo"));
        QVERIFY(!controller->adapterChosenByUser());
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(comboChanges.count(), 0);
        {
            Core &core = window.core();
            QMutexLocker lock(&core.deviceTableMutex);
            QCOMPARE(core.devices.size(), 3);
            QCOMPARE(core.devices.at(0).name, QStringLiteral("First"));
            QVERIFY(core.devices.at(1).isAddedDev);
            QCOMPARE(core.devices.at(2).name, QStringLiteral("Third"));
            QCOMPARE(core.devices.at(2).ch_Lenght, 512);
            QCOMPARE(core.devices.at(2).port, 6454);
        }

        // Values of another type are skipped; a missing adapter stays chosen (listed as not
        // present, waited for, and what a save keeps); an empty array empties the table.
        const QJsonObject odd{{QStringLiteral("artnet_state"), QStringLiteral("true")},
                              {QStringLiteral("networkAdapterName"), QStringLiteral("gone0")},
                              {QStringLiteral("deviceManagerDevices"), QJsonArray()}};
        QVERIFY(writeAll(autoSaveFolder() + QStringLiteral("/presetParams.json"),
                         QJsonDocument(odd).toJson()));
        window.AutoStartPreset();
        QVERIFY(!adaptor->getArtNetEnableCbox()->isChecked());
        QCOMPARE(adapters->currentText(), QStringLiteral("gone0 (not present)"));
        QCOMPARE(ArtNetController::adapterNameAt(adapters, adapters->currentIndex()),
                 QStringLiteral("gone0"));
        QCOMPARE(controller->chosenAdapterName(), QStringLiteral("gone0"));
        QCOMPARE(controller->missingAdapterName(), QStringLiteral("gone0"));
        {
            Core &core = window.core();
            QMutexLocker lock(&core.deviceTableMutex);
            QVERIFY(core.devices.isEmpty());
        }

        // Text that is not a JSON object changes nothing.
        QVERIFY(writeAll(autoSaveFolder() + QStringLiteral("/presetParams.json"), "[1, 2]"));
        adaptor->getArtNetEnableCbox()->setChecked(true);
        window.AutoStartPreset();
        QVERIFY(adaptor->getArtNetEnableCbox()->isChecked());
    }

    void updateQuitSavesAndClosesWithoutAsking()
    {
        MainWindow window;
        OpenProject project;
        project.openIn(window);
        showAndRun(window);
        QVERIFY(window.saveProjectForUpdate());
        QVERIFY(project.rewritten());

        QVERIFY(writeAll(project.file(), kOldProject));
        window.prepareForUpdateQuit();
        QVERIFY(window.isUpdateQuitPrepared());
        QVERIFY(project.rewritten());
        QVERIFY(QFileInfo::exists(autoSaveFolder() + QStringLiteral("/autosave.hproj")));
        QVERIFY(QFileInfo::exists(autoSaveFolder() + QStringLiteral("/presetParams.json")));

        QVERIFY(window.close());
        QVERIFY(scriptedSeam().messages().isEmpty());
        QVERIFY(!window.renderThread()->isRunning());
    }

    // A save that fails never ends the program: whichever way the user asked for it (closing,
    // File > Exit, the update, a "save first" before New or Open), the program stays open with
    // its project, its changes and its output, the project file as it was, and one message names
    // the file, the system's reason and the autosave copy that now holds the changes.
    void failedSaveKeepsTheProgramOpen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer"); // to the save question, where there is one
        QTest::newRow("close, Yes") << "close" << int(Button::Yes);
        QTest::newRow("File > Exit, Yes") << "exit" << int(Button::Yes);
        QTest::newRow("File > New, Save first") << "new" << int(Button::Save);
        QTest::newRow("File > Open, Save first") << "open" << int(Button::Save);
        QTest::newRow("update, saving before the download") << "update" << int(Button::NoButton);
        QTest::newRow("update, saving before the quit") << "update quit" << int(Button::NoButton);
    }

    void failedSaveKeepsTheProgramOpen()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        QTemporaryDir base;
        failingdisk::SmallDisk disk(base.filePath(QStringLiteral("disk")), 4 << 20);
        if (!disk.mounted())
            QSKIP("no private mount namespace for a read-only disk");
        const QString folder = QDir(disk.path()).filePath(QStringLiteral("Show"));
        const QString file = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        QVERIFY(writeAll(file, kOldProject));
        QVERIFY(disk.makeReadOnly());

        MainWindow window;
        Access::openProject(window, folder, QStringLiteral("Show"));
        showAndRun(window);
        const int fps = window.core().targetFPS.load();
        window.core().targetFPS.store(fps == 30 ? 25 : 30);
        QVERIFY(window.hasUnsavedChanges());

        if (answer != int(Button::NoButton))
            scriptedSeam().messageAnswers.enqueue(Button(answer));
        if (way == QLatin1String("close")) {
            QVERIFY(!window.close());
        } else if (way == QLatin1String("exit")) {
            window.form()->menuFile->popup(window.mapToGlobal(QPoint(0, 0)));
            QTRY_VERIFY(window.form()->menuFile->isVisible());
            window.form()->menuFile->setActiveAction(window.form()->actionExit);
            QTest::keyClick(window.form()->menuFile, Qt::Key_Return);
            QTRY_VERIFY(!window.form()->menuFile->isVisible());
        } else if (way == QLatin1String("new") || way == QLatin1String("open")) {
            (way == QLatin1String("new") ? window.form()->actionNew : window.form()->actionOpen)
                ->trigger();
        } else if (way == QLatin1String("update")) {
            QVERIFY(!window.saveProjectForUpdate());
        } else {
            QVERIFY(!window.prepareForUpdateQuit());
            QVERIFY(!window.isUpdateQuitPrepared());
        }

        QVERIFY(window.isVisible());
        QVERIFY(window.renderThread()->isRunning());
        QCOMPARE(Access::folder(window), folder);
        QCOMPARE(Access::name(window), QStringLiteral("Show"));
        QVERIFY(window.hasUnsavedChanges());
        QVERIFY(!window.isUpdateQuitPrepared());
        QCOMPARE(readAll(file), kOldProject);
        QVERIFY(!geometryStored());
        // The autosave, which an automatic start plays, is not written by a failed save.
        QVERIFY(!QFileInfo::exists(autoSaveFolder()));

        // Nothing further was asked: no folder question for New, no file question for Open.
        for (const ilo::ScriptedDialogSeam::Record &record : scriptedSeam().records)
            QVERIFY(record.kind == ilo::ScriptedDialogSeam::Record::Kind::Message);
        QList<ilo::DialogSeam::Message> failures;
        for (const ilo::DialogSeam::Message &message : scriptedSeam().messages()) {
            if (message.buttons == ilo::DialogSeam::Buttons(Button::Ok))
                failures.append(message);
        }
        QString told;
        if (way.startsWith(QLatin1String("update"))) {
            // The update tells it in its own message: the window only keeps what to say.
            QVERIFY(failures.isEmpty());
            told = window.lastFailureHeadline() + QLatin1Char('\n') + window.lastFailureDetails();
        } else {
            QCOMPARE(failures.size(), 1);
            QCOMPARE(failures.first().title, QStringLiteral("Save Failed"));
            told = failures.first().text + QLatin1Char('\n') + failures.first().informativeText;
        }
        QVERIFY2(told.contains(QDir::toNativeSeparators(file)), qPrintable(told));
        QVERIFY2(told.contains(QString::fromLocal8Bit(strerror(EROFS))), qPrintable(told));
        QVERIFY2(told.contains(QDir::toNativeSeparators(failedSaveCopyFolder())), qPrintable(told));
        // The changes are in a copy of their own, in the folder the message names.
        const QString copy = copyFolderTold(told) + QStringLiteral("/Show.hproj");
        QVERIFY2(QFileInfo::exists(copy), qPrintable(told));
        QCOMPARE(readJson(copy).value(QStringLiteral("coreState")).toObject()
                     .value(QStringLiteral("targetFPS")).toInt(),
                 window.core().targetFPS.load());

        // Writable again, the same close saves and ends the program.
        QVERIFY(disk.makeWritable());
        scriptedSeam().messageAnswers.enqueue(Button::Yes);
        QVERIFY(window.close());
        QVERIFY(readAll(file) != kOldProject);
    }

    // No tries no save, even where a save would fail (a read-only or full disk): closing the
    // window or File > Exit ends the program without a message, and neither the project nor the
    // autosave an automatic start plays changes. Cancel (or the box closed) keeps it open.
    void noOnAFailingDiskEndsTheProgramUntouched_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("close, No, read-only folder") << "close" << false << int(Button::No) << true;
        QTest::newRow("close, No, full folder") << "close" << true << int(Button::No) << true;
        QTest::newRow("File > Exit, No, read-only folder") << "exit" << false << int(Button::No) << true;
        QTest::newRow("File > Exit, No, full folder") << "exit" << true << int(Button::No) << true;
        QTest::newRow("close, Cancel, full folder") << "close" << true << int(Button::Cancel) << false;
        QTest::newRow("close, box closed, full folder") << "close" << true << int(Button::NoButton) << false;
        QTest::newRow("File > Exit, Cancel, full folder") << "exit" << true << int(Button::Cancel) << false;
    }

    void noOnAFailingDiskEndsTheProgramUntouched()
    {
        QFETCH(QString, way);
        QFETCH(bool, fullDisk);
        QFETCH(int, answer);
        QFETCH(bool, ends);
        QTemporaryDir base;
        failingdisk::SmallDisk disk(base.filePath(QStringLiteral("disk")), 8 << 20);
        if (!disk.mounted())
            QSKIP("no private mount namespace for a failing disk");
        const QString folder = QDir(disk.path()).filePath(QStringLiteral("Show"));
        const QString file = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        QVERIFY(writeAll(file, kOldProject));
        // What closing wrote last time.
        QVERIFY(writeAll(autoSaveFolder() + QStringLiteral("/autosave.hproj"),
                         "{\"autosave\": \"before\"}\n"));
        QVERIFY(writeAll(autoSaveFolder() + QStringLiteral("/presetParams.json"),
                         "{\"artnet_state\": false}\n"));
        const QStringList autoSaveBefore = contentsOf(autoSaveFolder());

        MainWindow window;
        Access::openProject(window, folder, QStringLiteral("Show"));
        showAndRun(window);
        const int fps = window.core().targetFPS.load() == 30 ? 25 : 30;
        window.core().targetFPS.store(fps);
        QVERIFY(window.hasUnsavedChanges());
        QVERIFY(fullDisk ? disk.fill() : disk.makeReadOnly());
        const QStringList projectBefore = contentsOf(folder);

        if (answer != int(Button::NoButton))
            scriptedSeam().messageAnswers.enqueue(Button(answer));
        if (way == QLatin1String("close")) {
            QCOMPARE(window.close(), ends);
        } else {
            window.form()->menuFile->popup(window.mapToGlobal(QPoint(0, 0)));
            QTRY_VERIFY(window.form()->menuFile->isVisible());
            window.form()->menuFile->setActiveAction(window.form()->actionExit);
            QTest::keyClick(window.form()->menuFile, Qt::Key_Return);
            QTRY_VERIFY(!window.form()->menuFile->isVisible());
        }

        // One question, and nothing after it: no save was tried, so none failed.
        QCOMPARE(saveQuestions().size(), 1);
        QCOMPARE(scriptedSeam().messages().size(), 1);
        QVERIFY(!QFileInfo::exists(failedSaveCopyFolder()));

        QTRY_COMPARE(window.isVisible(), !ends);
        QCOMPARE(window.renderThread()->isRunning(), !ends);
        QCOMPARE(geometryStored(), ends);
        // The program ends with its last window; staying open, it keeps its changes.
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        bool anyWindowShown = false;
        for (const QWidget *widget : QApplication::topLevelWidgets())
            anyWindowShown = anyWindowShown || widget->isVisible();
        QCOMPARE(anyWindowShown, !ends);
        if (!ends)
            QVERIFY(window.hasUnsavedChanges());
        QCOMPARE(contentsOf(folder), projectBefore);
        // Auto start would open the project from before: nothing in its folder changed.
        QCOMPARE(contentsOf(autoSaveFolder()), autoSaveBefore);
    }

    // A save that failed, then closing with "No": the changes are thrown away as the user chose,
    // so the project an automatic start plays is still the one from before, byte for byte. The
    // failed save's copy of the changes lies in a folder of its own, named in the message, beside
    // the copy of an earlier failure, which stays; when that copy cannot be written either, the
    // message says so and the earlier copies stay.
    void failedSaveThenNoKeepsTheAutoStartProject_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("copyFails");
        QTest::newRow("read-only disk") << false << false;
        QTest::newRow("full disk") << true << false;
        QTest::newRow("read-only disk, copy on a read-only disk") << false << true;
        QTest::newRow("full disk, copy on a full disk") << true << true;
    }

    void failedSaveThenNoKeepsTheAutoStartProject()
    {
        QFETCH(bool, fullDisk);
        QFETCH(bool, copyFails);
        QTemporaryDir base;
        failingdisk::SmallDisk disk(base.filePath(QStringLiteral("disk")), 8 << 20);
        // The program's own documents folder on a disk of its own, to fail the copy too.
        failingdisk::SmallDisk programDisk(documents() + QStringLiteral("/IloV2"), 8 << 20);
        if (!disk.mounted() || !programDisk.mounted())
            QSKIP("no private mount namespace for a failing disk");
        const QString folder = QDir(disk.path()).filePath(QStringLiteral("Show"));
        const QString file = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        QVERIFY(writeAll(file, kOldProject));
        // What closing wrote last time, and the copy of an earlier failed save.
        const QString autoStart = OpenWindow::autoStartProjectPath();
        QCOMPARE(autoStart, autoSaveFolder() + QStringLiteral("/autosave.hproj"));
        QVERIFY(writeAll(autoStart, "{\"autosave\": \"before\"}\n"));
        QVERIFY(writeAll(autoSaveFolder() + QStringLiteral("/presetParams.json"),
                         "{\"artnet_state\": false}\n"));
        const QString earlier = failedSaveCopyFolder() + QStringLiteral("/Earlier 2026-01-02 03-04-05");
        QVERIFY(writeAll(earlier + QStringLiteral("/Earlier.hproj"), "earlier"));
        const QStringList autoSaveBefore = contentsOf(autoSaveFolder());
        const QStringList copyBefore = contentsOf(failedSaveCopyFolder());

        MainWindow window;
        Access::openProject(window, folder, QStringLiteral("Show"));
        showAndRun(window);
        const int fps = window.core().targetFPS.load() == 30 ? 25 : 30;
        window.core().targetFPS.store(fps);
        QVERIFY(fullDisk ? disk.fill() : disk.makeReadOnly());
        if (copyFails)
            QVERIFY(fullDisk ? programDisk.fill() : programDisk.makeReadOnly());
        const QStringList programFolderBefore = QDir(programDisk.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        window.form()->actionSave->trigger();
        QList<ilo::DialogSeam::Message> failures;
        for (const ilo::DialogSeam::Message &message : scriptedSeam().messages()) {
            if (message.buttons == ilo::DialogSeam::Buttons(Button::Ok))
                failures.append(message);
        }
        QCOMPARE(failures.size(), 1);
        const QString told = failures.first().informativeText;
        scriptedSeam().messageAnswers.enqueue(Button::No);
        QVERIFY(window.close());
        QCOMPARE(readAll(file), kOldProject);

        // Auto start would open the project from before: nothing in its folder changed.
        QCOMPARE(contentsOf(autoSaveFolder()), autoSaveBefore);
        QCOMPARE(readAll(autoStart), QByteArray("{\"autosave\": \"before\"}\n"));
        // Nothing half-made is left beside the folders.
        QCOMPARE(QDir(programDisk.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 programFolderBefore);

        const QString copyFolder = QDir::toNativeSeparators(failedSaveCopyFolder());
        if (!copyFails) {
            QVERIFY2(told.contains(QStringLiteral("A copy of it was saved in ") + copyFolder),
                     qPrintable(told));
            // The copy holds the changes, in a folder of its own named after the project and
            // the time; the earlier copy stays as it was.
            const QString named = copyFolderTold(told);
            QCOMPARE(QFileInfo(named).absolutePath(), failedSaveCopyFolder());
            QVERIFY2(QRegularExpression(QStringLiteral(
                         "^Show \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d( \\(\\d+\\))?$"))
                         .match(QFileInfo(named).fileName())
                         .hasMatch(),
                     qPrintable(named));
            QCOMPARE(readJson(named + QStringLiteral("/Show.hproj"))
                         .value(QStringLiteral("coreState")).toObject()
                         .value(QStringLiteral("targetFPS")).toInt(),
                     fps);
            QCOMPARE(readAll(earlier + QStringLiteral("/Earlier.hproj")), QByteArray("earlier"));
        } else {
            const QString reason = QString::fromLocal8Bit(strerror(fullDisk ? ENOSPC : EROFS));
            QVERIFY2(told.contains(QStringLiteral("No copy of it could be written to ") + copyFolder
                                   + QStringLiteral("/Show ")),
                     qPrintable(told));
            QVERIFY2(told.contains(QStringLiteral(" either: ") + reason), qPrintable(told));
            QVERIFY2(!told.contains(QStringLiteral("A copy of it was saved")), qPrintable(told));
            QCOMPARE(contentsOf(failedSaveCopyFolder()), copyBefore);
        }
    }

    // The live output window is a window of its own: a close that ends the program takes it
    // along, so no window is left that keeps the program running with its output stopped. A
    // close that is cancelled leaves it as it was.
    void closingTakesTheLiveOutputWindowAlong_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("No") << int(Button::No) << true;
        QTest::newRow("Cancel") << int(Button::Cancel) << false;
    }

    void closingTakesTheLiveOutputWindowAlong()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        MainWindow window;
        OpenProject project;
        project.openIn(window);
        showAndRun(window);
        QTest::mouseClick(window.form()->btn_expandScene, Qt::LeftButton);
        QTRY_VERIFY(window.liveWindow()->isVisible());
        scriptedSeam().messageAnswers.enqueue(Button(answer));

        QCOMPARE(window.close(), closes);

        QCOMPARE(window.isLiveWindowShown(), !closes);
        QTRY_COMPARE(window.liveWindow()->isVisible(), !closes);
        bool anyWindowShown = false;
        for (const QWidget *widget : QApplication::topLevelWidgets())
            anyWindowShown = anyWindowShown || widget->isVisible();
        QCOMPARE(anyWindowShown, !closes);
    }

    void updateSaveWithoutAProjectFails()
    {
        MainWindow window;
        QVERIFY(!window.saveProjectForUpdate());
        QCOMPARE(Access::folder(window), QStringLiteral("NaN"));
    }

    void projectManagerRunsItsHook()
    {
        MainWindow window;
        QAction *action = window.form()->actionProject_Manager;
        QVERIFY(!action->isEnabled());
        int calls = 0;
        window.setProjectManagerHook([&calls] { ++calls; });
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(calls, 1);
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    // Before any thread exists: the read-only disks of the failed-save rows are this process's.
    failingdisk::enterPrivateMounts();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestClosing test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_closing.moc"
