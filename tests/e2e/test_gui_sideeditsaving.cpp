// A setting changed on a scene side, and nothing else, is a change of the project for every
// command that replaces or closes it. A project is made through the welcome window with a user
// preset of its own ("Add to List" on the first scene's left side), saved, and opened again at
// the next start. Then only the preset's "Transition (s)" is typed on the side, and File > New,
// File > Open, Project Manager > Open, closing the window and File > Exit each ask first. Cancel
// keeps the edit and the window; No writes none of the user's files (the project folder stays
// byte for byte, the preset's file included) and no AutoSave copy either; Yes writes the edit
// into the preset's file.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "core/core.h"
#include "core/params/rootpresets.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/language/languagemanager.h"

#include "../common/filebytes.h"
#include "../common/folderentries.h"
#include "../common/librarytiles.h"
#include "../common/namedchild.h"
#include "welcomeproject.h"
#include "ownhome.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using testutil::namedChild;

namespace {

using Button = ilo::DialogSeam::Button;

const QString kCloseQuestion = QStringLiteral("Do you want to save changes?");
const QString kReplaceQuestion =
    QStringLiteral("Do you want to save changes to the current project?");

QString autoSaveFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/IloV2/AutoSave");
}

// Every entry below folder with its bytes (hex), or "folder".
QStringList contentsOf(const QString &folder)
{
    return testutil::entriesBelow(folder, [](const QString &path) {
        return QFileInfo(path).isDir() ? QStringLiteral("folder")
                                       : QString::fromLatin1(testutil::readAll(path).toHex());
    });
}

// Copies folder with everything below it to target (which must not exist yet).
bool copyFolder(const QString &folder, const QString &target)
{
    if (!QDir().mkpath(target))
        return false;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString copy = QDir(target).filePath(QDir(folder).relativeFilePath(path));
        if (it.fileInfo().isDir() ? !QDir().mkpath(copy) : !QFile::copy(path, copy))
            return false;
    }
    return true;
}

// The file the project keeps the preset "Pulse" in (empty when none holds it).
QString presetFileOf(const QString &projectFolder)
{
    const QDir animations(QDir(projectFolder).filePath(QStringLiteral("Animations")));
    for (const QString &name : animations.entryList(QDir::Files)) {
        const QString path = animations.filePath(name);
        if (QJsonDocument::fromJson(testutil::readAll(path)).object().value(QStringLiteral("presetName"))
            == QStringLiteral("Pulse"))
            return path;
    }
    qWarning() << "no file holds the preset; the project folder holds" << contentsOf(projectFolder).size()
               << "entries:" << animations.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    return QString();
}

double transitionIn(const QString &presetFile)
{
    return QJsonDocument::fromJson(testutil::readAll(presetFile))
        .object()
        .value(QStringLiteral("settings"))
        .toObject()
        .value(QStringLiteral("transitionDuration"))
        .toDouble(-1);
}

// The first group's LEDs, given to the window as a patch.
void patchOneGroup(MainWindow &window)
{
    Core &core = window.core();
    QVERIFY(!core.groups.isEmpty());
    {
        QMutexLocker lock(&core.parameterMutex);
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->targetIP = {127, 0, 44, 3};
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < 2; ++i) {
            ilo::LED led;
            led.position = {quint16(i), 0, 0};
            led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
            led.address = quint16(3 * i);
            fixture->leds.push_back(led);
        }
        corvane->fixtures.push_back(std::move(fixture));
        core.groups[0].corvanes.push_back(std::move(corvane));
    }
    emit window.patchWindow()->CreatePatch({core.groups[0].name});
}

void showFirstScene(MainWindow &window)
{
    Ui::MainWindow *ui = window.form();
    QTRY_VERIFY(ui->tabWidget->count() >= 2);
    ui->tabWidget->setCurrentIndex(1);
    QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
}

} // namespace

class TestSideEditSaving : public QObject
{
    Q_OBJECT

private slots:
    // The project is made once, through the welcome window; every row starts from a copy of
    // what that first session left on disk (the project folder and the AutoSave folder).
    void initTestCase()
    {
        QVERIFY(m_shows.isValid() && m_pristine.isValid());
        m_folder = QDir(m_shows.path()).filePath(QStringLiteral("Side Show"));
        m_project = QDir(m_folder).filePath(QStringLiteral("Side Show.hproj"));
        QDir(autoSaveFolder()).removeRecursively();
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        ilo::ScopedDialogSeam scope(std::move(seam));
        makeProject();
        m_seam = nullptr;
        if (QTest::currentTestFailed())
            return;
        const QString presetFile = presetFileOf(m_folder);
        QVERIFY(!presetFile.isEmpty());
        QCOMPARE(transitionIn(presetFile), 0.15);
        QVERIFY(copyFolder(m_folder, pristineProject()));
        QVERIFY(!QFileInfo::exists(autoSaveFolder())
                || copyFolder(autoSaveFolder(), pristineAutoSave()));
    }

    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        QVERIFY(QDir(m_folder).removeRecursively());
        QVERIFY(copyFolder(pristineProject(), m_folder));
        QDir(autoSaveFolder()).removeRecursively();
        QVERIFY(!QFileInfo::exists(pristineAutoSave())
                || copyFolder(pristineAutoSave(), autoSaveFolder()));
    }
    void cleanup() { m_seamScope.reset(); }

    void everyCommandAsksAboutASideEdit_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer"); // "yes", "no" or "cancel"
        for (const char *command : {"File > New", "File > Open", "Project Manager > Open",
                                    "closing the window", "File > Exit"}) {
            for (const char *answer : {"cancel", "no", "yes"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(command, answer)))
                    << QString::fromLatin1(command) << QString::fromLatin1(answer);
        }
    }
    void everyCommandAsksAboutASideEdit()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        const QString folder = m_folder;
        const QString project = m_project;
        const QString presetFile = presetFileOf(folder);
        QVERIFY(!presetFile.isEmpty());
        QCOMPARE(transitionIn(presetFile), 0.15);

        // The next start opens it; only the pulse's transition is typed on the side.
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo"), project});
        MainWindow &window = program.mainWindow();
        OpenWindow &welcome = program.welcomeWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!window.hasUnsavedChanges(), 10000);
        showFirstScene(window);
        QTRY_VERIFY(window.derivedBinding(0).isBound());
        QWidget *editor = window.sideEditor(true);
        QVERIFY(editor);
        auto *transition = editor->findChild<QDoubleSpinBox *>(QStringLiteral("transitionDuration"));
        QVERIFY(transition);
        QTest::mouseClick(transition, Qt::LeftButton);
        transition->selectAll();
        QTest::keyClicks(transition, QStringLiteral("0.55"));
        QTest::keyClick(transition, Qt::Key_Return);
        QCOMPARE(transition->value(), 0.55);

        const QStringList before = contentsOf(folder);
        QVERIFY(!before.isEmpty());
        const QStringList autoSaveBefore = contentsOf(autoSaveFolder());
        m_seam->records.clear();

        const bool closes = command == QLatin1String("closing the window")
                            || command == QLatin1String("File > Exit");
        if (answer == QLatin1String("cancel"))
            m_seam->messageAnswers.enqueue(Button::Cancel);
        else if (answer == QLatin1String("no"))
            m_seam->messageAnswers.enqueue(closes ? Button::No : Button::Discard);
        else
            m_seam->messageAnswers.enqueue(closes ? Button::Yes : Button::Save);

        if (command == QLatin1String("File > New")) {
            // The new project's name is not given: nothing is made after the question.
            window.form()->actionNew->trigger();
        } else if (command == QLatin1String("File > Open")) {
            // The file dialog that follows the question is cancelled.
            window.form()->actionOpen->trigger();
        } else if (command == QLatin1String("Project Manager > Open")) {
            window.form()->actionProject_Manager->trigger();
            QTRY_VERIFY(welcome.isVisible());
            m_seam->fileAnswers.enqueue({project});
            QTest::mouseClick(namedChild<QPushButton>(welcome, "pushButton_2"), Qt::LeftButton);
            if (answer != QLatin1String("cancel")) {
                // The project is opened again behind the splash.
                QTRY_VERIFY_WITH_TIMEOUT(!welcome.isVisible() && window.isVisible(), 10000);
                QTRY_VERIFY_WITH_TIMEOUT(!window.hasUnsavedChanges(), 10000);
            }
        } else if (command == QLatin1String("closing the window")) {
            window.close();
        } else {
            window.form()->actionExit->trigger();
        }

        QStringList asked;
        for (const ilo::DialogSeam::Message &message : m_seam->messages()) {
            if (message.text == kCloseQuestion || message.text == kReplaceQuestion)
                asked << message.text;
        }
        QCOMPARE(asked, QStringList{closes ? kCloseQuestion : kReplaceQuestion});

        if (answer == QLatin1String("cancel")) {
            // Nothing ends, nothing is written, and the edit is still the project's change.
            QVERIFY(window.isVisible());
            QCOMPARE(transition->value(), 0.55);
            QVERIFY(window.hasUnsavedChanges());
            QCOMPARE(contentsOf(folder), before);
            QCOMPARE(contentsOf(autoSaveFolder()), autoSaveBefore);
            if (command == QLatin1String("Project Manager > Open"))
                welcome.hide();
            return;
        }
        if (closes)
            QTRY_VERIFY(!window.isVisible());
        if (answer == QLatin1String("no")) {
            // None of the user's files is written, the preset's own file included; No writes no
            // AutoSave copy either.
            QCOMPARE(contentsOf(folder), before);
            QCOMPARE(contentsOf(autoSaveFolder()), autoSaveBefore);
            return;
        }
        // Yes: the edit is in the preset's file.
        QCOMPARE(transitionIn(presetFileOf(folder)), 0.55);
    }

private:
    // A project made through the welcome window with a pulse of its own on the first scene's
    // left side, saved, and the program closed.
    void makeProject()
    {
        const QUuid pulseRoot = ilo::rootPresetId(QStringLiteral("Fade Pulse"));
        QVERIFY(!pulseRoot.isNull());
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        MainWindow &window = program.mainWindow();
        welcomeproject::create(program, *m_seam, QStringLiteral("Side Show"), m_shows.path());
        if (QTest::currentTestFailed())
            return;
        patchOneGroup(window);

        showFirstScene(window);
        testutil::clickLibraryTile(window, pulseRoot, true);
        if (QTest::currentTestFailed())
            return;
        m_seam->textAnswers.enqueue(QStringLiteral("Pulse"));
        QTest::mouseClick(namedChild<QPushButton>(window, "btn_AddToList_Left"), Qt::LeftButton);
        QVERIFY(window.derivedBinding(0).isBound());
        window.form()->actionSave->trigger();
        QVERIFY(QFileInfo::exists(m_project));
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY(window.close());
    }
    QString pristineProject() const { return m_pristine.filePath(QStringLiteral("project")); }
    QString pristineAutoSave() const { return m_pristine.filePath(QStringLiteral("AutoSave")); }

    QTemporaryDir m_shows;
    QTemporaryDir m_pristine;
    QString m_folder;
    QString m_project;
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
    TestSideEditSaving test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_sideeditsaving.moc"
