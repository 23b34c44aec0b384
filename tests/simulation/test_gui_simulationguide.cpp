// The realistic simulation window's "Help" → "Simulation Guide" under Xvfb: the entry is enabled,
// chosen with the mouse or F1; the guide of the window's language is copied into a temporary
// folder and handed to the opener; without a viewer the path is shown in an information box.

#include "core/core.h"
#include "platform/dialogseam.h"
#include "simulation/realistic/simulationwindow.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Records every message box and answers Ok.
class RecordingSeam : public ilo::LoggingDialogSeam
{
public:
    // Returns at once, so no modal box can block the run, and keeps the request so that tests can
    // check its text or that no box came.
    Button message(const Message &request) override
    {
        messages << request;
        return Ok;
    }
    QList<Message> messages;
};

// Gives an empty array when the file is missing or cannot be opened, so two unreadable files would
// compare equal; a test that compares contents needs a check for non-empty data too.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A time no fresh write could produce, in whole seconds so that file systems with coarse time
// stamps keep it exactly.
const QDateTime kLongAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

} // namespace

class TestGuiSimulationGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each data row too, so every language row starts with an
    // empty folder and no recorded calls.
    void init();
    void cleanup();
    void guideOfTheLanguageIsCopiedAndOpened_data();
    void guideOfTheLanguageIsCopiedAndOpened();
    void helpMenuByMouseOpensTheGuideOnce();
    void withoutViewerThePathIsShown();
    void unwritableFolderWarnsAndOpensNothing();

private:
    // Shows a window whose guide goes to m_folder through the recording opener.
    std::unique_ptr<SimulationWindow> makeWindow();
    // Neither level exists after init, so the window has to create the folders itself before it
    // can copy the guide.
    QString guideFolder() const { return m_temp->filePath(QStringLiteral("appdata/docs")); }

    Core m_core;
    std::unique_ptr<QTemporaryDir> m_temp;
    // Borrowed from the seam that m_scopedSeam took over; null between tests.
    RecordingSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scopedSeam;
    // The window's provider reads this member when it is asked, not a copy made when the window
    // was built.
    QString m_language = QStringLiteral("en");
    bool m_viewerAvailable = true;
    // Every address handed to the opener, including those for which it reported that no viewer was
    // available.
    QList<QUrl> m_opened;
};

void TestGuiSimulationGuide::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Values stored by an earlier run must not influence the windows built here.
    QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO")).clear();
}

void TestGuiSimulationGuide::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    auto seam = std::make_unique<RecordingSeam>();
    // The pointer is taken before the move, which leaves the local unique_ptr empty.
    m_seam = seam.get();
    m_scopedSeam = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    m_language = QStringLiteral("en");
    m_viewerAvailable = true;
    m_opened.clear();
}

void TestGuiSimulationGuide::cleanup()
{
    // The scope ends first, then the pointer into its seam is cleared. Windows are locals of the
    // test functions, so they are already gone when their folder is removed below.
    m_scopedSeam.reset();
    m_seam = nullptr;
    m_temp.reset();
}

std::unique_ptr<SimulationWindow> TestGuiSimulationGuide::makeWindow()
{
    auto window = std::make_unique<SimulationWindow>(&m_core);
    window->setGuideFolder(guideFolder());
    // Both callbacks capture this test object, which outlives each window because the windows are
    // local to the tests.
    window->setLanguageCodeProvider([this]() { return m_language; });
    // Records first and answers second, so a refused opening is still counted. Returning false
    // leads the window to show the path in a box.
    window->setGuideOpener([this](const QUrl &url) {
        m_opened << url;
        return m_viewerAvailable;
    });
    window->show();
    // Only a request to the window system; a test that presses F1 has to wait until the window is
    // active.
    window->activateWindow();
    return window;
}

// Only "tr" has its own guide here; "es", "de" and "ja" expect the English file under its English
// name. The Turkish name also takes non-ASCII letters through the path and the URL.
void TestGuiSimulationGuide::guideOfTheLanguageIsCopiedAndOpened_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("resource");
    const QString english = QStringLiteral("Halvora ILO Simulation Guide.pdf");
    const QString englishResource = QStringLiteral(":/docs/simulation_guide_en.pdf");
    QTest::newRow("tr") << QStringLiteral("tr") << QStringLiteral("Halvora ILO Simülasyon Kılavuzu.pdf")
                        << QStringLiteral(":/docs/simulation_guide_tr.pdf");
    QTest::newRow("en") << QStringLiteral("en") << english << englishResource;
    QTest::newRow("es") << QStringLiteral("es") << english << englishResource;
    QTest::newRow("de") << QStringLiteral("de") << english << englishResource;
    QTest::newRow("ja") << QStringLiteral("ja") << english << englishResource;
}

void TestGuiSimulationGuide::guideOfTheLanguageIsCopiedAndOpened()
{
    QFETCH(QString, code);
    QFETCH(QString, fileName);
    QFETCH(QString, resource);
    m_language = code;
    const auto window = makeWindow();
    // The display is shared with other GUI tests running at the same time: a window of theirs
    // may take the activation the F1 shortcut needs, so ask again until this one has it.
    for (int attempt = 0; attempt < 10 && !window->isActiveWindow(); ++attempt) {
        window->raise();
        window->activateWindow();
        // Each try waits up to 1000 ms, so a window that never becomes active fails the check
        // below after about ten seconds.
        if (QTest::qWaitForWindowActive(window.get(), 1000))
            break;
    }
    QVERIFY(window->isActiveWindow());
    QVERIFY(window->guideMenuAction()->isEnabled());

    QTest::keyClick(window.get(), Qt::Key_F1);
    // Polls, since the guide need not have been opened by the time the key click returns.
    QTRY_COMPARE(m_opened.size(), 1);
    const QString path = QDir(guideFolder()).filePath(fileName);
    QCOMPARE(m_opened.first(), QUrl::fromLocalFile(path));
    QCOMPARE(readAll(path), readAll(resource));
    // Rules out a match between two failed reads.
    QVERIFY(!readAll(path).isEmpty());
    // The folder holds this one file: no guide in another language and no leftover of the copying.
    QCOMPARE(QDir(guideFolder()).entryList(QDir::Files), QStringList{fileName});
    QVERIFY(m_seam->messages.isEmpty());
}

// Chooses the entry three times in one window: with no copy yet, with an identical copy and with a
// damaged one. The growing size of m_opened shows that one choice opens the guide once.
void TestGuiSimulationGuide::helpMenuByMouseOpensTheGuideOnce()
{
    // The provider selects the guide only: the menu entries are still looked up by their English
    // texts below.
    m_language = QStringLiteral("tr");
    const auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QMenuBar *bar = window->menuBar();
    QAction *helpAction = nullptr;
    for (QAction *action : bar->actions())
        if (action->text() == QStringLiteral("Help"))
            helpAction = action;
    // The pointer stays null when no entry matches, so it is checked before its menu is used.
    QVERIFY(helpAction && helpAction->menu());
    QMenu *help = helpAction->menu();
    QAction *guide = window->guideMenuAction();
    QCOMPARE(guide->text(), QStringLiteral("Simulation Guide"));

    // Waits for the menu to be exposed before clicking in it, and for it to close before
    // returning; a click on the bar while the menu is open would close it instead of opening it. A
    // failed check inside leaves only this lambda.
    auto chooseGuide = [&]() {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(helpAction).center());
        QTRY_VERIFY(help->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(guide).center());
        QTRY_VERIFY(!help->isVisible());
    };

    chooseGuide();
    QTRY_COMPARE(m_opened.size(), 1);
    const QString path = m_opened.first().toLocalFile();
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Halvora ILO Simülasyon Kılavuzu.pdf"));

    // The second time the identical copy is only opened: its modification time stays put.
    {
        QFile file(path);
        // ReadWrite keeps the contents, while WriteOnly alone would empty the file and the copy
        // would no longer be identical. The block closes the file before the next choice.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
    }
    chooseGuide();
    QTRY_COMPARE(m_opened.size(), 2);
    QCOMPARE(m_opened.at(1), m_opened.at(0));
    // A rewritten copy would carry the current time, so the old stamp shows that the file was left
    // alone.
    QCOMPARE(QFileInfo(path).fileTime(QFileDevice::FileModificationTime), kLongAgo);

    // A damaged copy is replaced before it is opened.
    {
        QFile file(path);
        // Cut to the 11 bytes written next, so the copy differs from the guide in both length and
        // content; leaving the block flushes them to disk.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write("not a guide") > 0);
    }
    chooseGuide();
    QTRY_COMPARE(m_opened.size(), 3);
    QCOMPARE(readAll(path), readAll(QStringLiteral(":/docs/simulation_guide_tr.pdf")));
    QVERIFY(m_seam->messages.isEmpty());
}

void TestGuiSimulationGuide::withoutViewerThePathIsShown()
{
    // The opener reads this flag at the moment it is called, so it only has to be set before F1 is
    // pressed.
    m_viewerAvailable = false;
    m_language = QStringLiteral("de");
    const auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), 30000));
    QTest::keyClick(window.get(), Qt::Key_F1);
    QTRY_COMPARE(m_seam->messages.size(), 1);
    const QString path = QDir(guideFolder()).filePath(QStringLiteral("Halvora ILO Simulation Guide.pdf"));
    // The opener was tried exactly once, with the saved copy, before the box appeared.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    const ilo::DialogSeam::Message &box = m_seam->messages.first();
    QCOMPARE(box.icon, ilo::DialogSeam::Icon::Information);
    QCOMPARE(box.title, QStringLiteral("Simulation Guide"));
    QCOMPARE(box.text, QStringLiteral("No PDF viewer could open the guide. It is saved here:\n")
                           + QDir::toNativeSeparators(path));
    QCOMPARE(box.buttons, ilo::DialogSeam::Buttons(ilo::DialogSeam::Ok));
    // The path shown to the operator must lead to a real file even though nothing could open it.
    QVERIFY(QFileInfo(path).isFile());
}

void TestGuiSimulationGuide::unwritableFolderWarnsAndOpensNothing()
{
    // A plain file where the docs folder should be: nothing can be written below it.
    QVERIFY(QDir(m_temp->path()).mkpath(QStringLiteral("appdata")));
    {
        // Opening creates an empty file, for which its parent folder must exist already. Unlike
        // removed write permission, a file in the folder's place also stops a user with full
        // rights.
        QFile blocker(guideFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), 30000));
    QTest::keyClick(window.get(), Qt::Key_F1);
    QTRY_COMPARE(m_seam->messages.size(), 1);
    const QString path = QDir(guideFolder()).filePath(QStringLiteral("Halvora ILO Simulation Guide.pdf"));
    const ilo::DialogSeam::Message &box = m_seam->messages.first();
    QCOMPARE(box.icon, ilo::DialogSeam::Icon::Warning);
    QCOMPARE(box.title, QStringLiteral("Simulation Guide"));
    QCOMPARE(box.text, QStringLiteral("The guide could not be written to:\n") + QDir::toNativeSeparators(path));
    // A failed copy ends with the warning; the opener is never given a path with no guide behind
    // it.
    QVERIFY(m_opened.isEmpty());
}

// Sets the 3.3 core format before the application object exists, so that the OpenGL contexts of
// the simulation windows are requested with it.
int main(int argc, char **argv)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestGuiSimulationGuide test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_simulationguide.moc"
