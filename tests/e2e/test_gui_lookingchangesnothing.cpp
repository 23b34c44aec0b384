// Looking at a saved project changes nothing in it. A project is made through the welcome
// window, given a patch through New Patch and the patch editor and a preset on a scene side,
// saved with File > Save and opened again at the next start, in English or in German. Then the
// main window is made larger and smaller again, another language is chosen in Tools >
// Languages, every window the menus and buttons open is opened and closed (tests/e2e/windowtour.h,
// the simulation, Options), twice, and the main window is closed: the project counts as
// unchanged after each step, and closing asks nothing.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "core/core.h"
#include "core/params/rootpresets.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/language/languagemanager.h"

#include "../common/librarytiles.h"
#include "../common/namedchild.h"
#include "welcomeproject.h"
#include "windowtour.h"
#include "ownhome.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using testutil::namedChild;

namespace {

const QString kSaveQuestion = QStringLiteral("Do you want to save changes?");

// The top-level keys of the project state whose values differ.
QStringList differingKeys(const QJsonObject &before, const QJsonObject &after)
{
    QStringList keys;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.value(it.key()) != it.value())
            keys << it.key();
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            keys << it.key();
    }
    return keys;
}

// Runs `open`, which shows a modal dialog, and closes the dialog once it shows.
void closeModalOpenedBy(const std::function<void()> &open)
{
    bool seen = false;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer.stop();
        seen = true;
        modal->close();
    });
    timer.start();
    open();
    QVERIFY(seen);
}

} // namespace

class TestLookingChangesNothing : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
    }
    void cleanup()
    {
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
        m_seamScope.reset();
    }

    void openingWindowsAndSwitchingTheLanguageLeaveTheProjectSaved_data()
    {
        QTest::addColumn<QString>("language"); // of the second start
        QTest::addColumn<QString>("chosen");   // in Tools > Languages, first thing
        QTest::newRow("English, German chosen") << "en" << "de";
        QTest::newRow("German, English chosen") << "de" << "en";
    }
    void openingWindowsAndSwitchingTheLanguageLeaveTheProjectSaved()
    {
        QFETCH(QString, language);
        QFETCH(QString, chosen);
        QTemporaryDir shows;
        const QString project = QDir(shows.path()).filePath(QStringLiteral("Quiet Look/Quiet Look.hproj"));
        {
            ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
            MainWindow &window = program.mainWindow();

            // A new project ...
            welcomeproject::create(program, *m_seam, QStringLiteral("Quiet Look"), shows.path());
            if (QTest::currentTestFailed())
                return;
            Ui::MainWindow *ui = window.form();

            // ... with a patch of one fixture ...
            ui->actionNew_Patch->trigger();
            PatchStartWindow *newPatch = window.patchStartWindow();
            QTRY_VERIFY(newPatch->isVisible());
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(namedChild<QPushButton>(*newPatch, "btn_Create"), Qt::LeftButton);
            PatchWindow *editor = window.patchWindow();
            QTRY_VERIFY(editor->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
            FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
            QTRY_VERIFY(fixtures->isVisible());
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
            fixtures->close();
            QVERIFY(editor->close());
            QTRY_VERIFY(!editor->isVisible());

            // ... and a preset on the first scene's left side, saved; the program ends.
            QTRY_VERIFY(ui->tabWidget->count() >= 2);
            ui->tabWidget->setCurrentIndex(1);
            QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
            testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Circle")), true);
            if (QTest::currentTestFailed())
                return;
            ui->actionSave->trigger();
            QVERIFY(QFileInfo::exists(project));
            QVERIFY(!window.hasUnsavedChanges());
            QVERIFY(window.close());
        }

        // The next start, in `language`, opens it from the command line; once its load has
        // settled it counts as saved.
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo"), project});
        MainWindow &window = program.mainWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!window.hasUnsavedChanges(), 10000);
        windowtour::closeAllBut({&window});

        QJsonObject saved = window.captureCoreStateForProject();
        QByteArray savedPatch = window.patchWindow()->changeFingerprint();
        QStringList marked;
        const auto look = [&](const QString &step, const std::function<void()> &open) {
            open();
            QCoreApplication::processEvents();
            windowtour::closeAllBut({&window});
            QCoreApplication::processEvents();
            if (!window.hasUnsavedChanges())
                return;
            const QJsonObject now = window.captureCoreStateForProject();
            QStringList what = differingKeys(saved, now);
            if (window.patchWindow()->changeFingerprint() != savedPatch)
                what << QStringLiteral("the patch");
            if (what.isEmpty())
                what << QStringLiteral("a preset");
            marked << QStringLiteral("%1 (%2)").arg(step, what.join(QStringLiteral(", ")));
            // The next step is judged on its own.
            window.markProjectSaved();
            saved = now;
            savedPatch = window.patchWindow()->changeFingerprint();
        };

        // The window made larger and smaller again, as a window manager or the user does.
        const QSize size = window.size();
        for (const QSize &wanted : {size + QSize(300, 200), size}) {
            look(QStringLiteral("main window resized to %1 x %2").arg(wanted.width()).arg(wanted.height()),
                 [&] {
                     window.resize(wanted);
                     QTRY_COMPARE(window.size(), wanted);
                 });
        }
        look(QStringLiteral("language %1 chosen").arg(chosen), [&] {
            for (QAction *entry : window.languageActions()->actions()) {
                if (entry->data().toString() == chosen)
                    entry->trigger();
            }
        });
        for (const windowtour::Step &step : windowtour::menuSteps(window))
            look(step.name, step.open);
        look(QStringLiteral("simulation"),
             [&] { QTest::mouseClick(window.simulationButton(), Qt::LeftButton); });
        look(QStringLiteral("options"),
             [&] { closeModalOpenedBy([&] { window.optionsAction()->trigger(); }); });
        // Every window once more, as a second opening finds it.
        for (const windowtour::Step &step : windowtour::menuSteps(window))
            look(step.name + QStringLiteral(", second opening"), step.open);
        QVERIFY2(marked.isEmpty(), qPrintable(QStringLiteral("marked the project changed: ")
                                              + marked.join(QStringLiteral("; "))));

        // Closing asks nothing.
        const int messagesBefore = int(m_seam->messages().size());
        QVERIFY(window.close());
        QStringList questions;
        for (int i = messagesBefore; i < m_seam->messages().size(); ++i)
            questions << m_seam->messages().at(i).text;
        const QString asked = QCoreApplication::translate("MainWindow", "Do you want to save changes?");
        QVERIFY2(!questions.contains(kSaveQuestion) && !questions.contains(asked),
                 qPrintable(questions.join(QLatin1Char('\n'))));
    }

private:
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestLookingChangesNothing test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_lookingchangesnothing.moc"
