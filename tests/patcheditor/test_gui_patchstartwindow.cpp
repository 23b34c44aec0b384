// The "New Patch Project" window driven as a user does: the name check, the folder the new patch
// goes to, the device list and its codes, the question before Create, Cancel and closing. The
// window only keeps its choices: the open patch's parameters in Core stay until they are applied.

#include "patcheditor/patchstartwindow.h"

#include "core/core.h"
#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testutil::namedChild;

namespace {

const QString kQuestion =
    QStringLiteral("The current patch will be saved and closed.\nAre you sure you want to continue?");

// Works the folder out anew on each call, because the answer depends on the HOME that main sets. A
// constant at namespace scope would be filled before main runs and would hold the real user's
// folder.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// Qt Test runs init before and cleanup after each test function and each data row, so every case
// starts from a newly opened window and no choice leaks into the next. Dialog answers are queued
// in m_seam before the click that needs them.
class TestGuiPatchStartWindow : public QObject, private testutil::EditorFixture<PatchStartWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        // A failure here makes Qt Test skip the test function, so the tests use m_window without
        // checking it again.
        QVERIFY(openEditor());
    }

    void cleanup()
    {
        closeEditor();
    }

    void formShowsItsDefaults()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("New Patch Project"));
        QCOMPARE(m_window->size(), QSize(348, 174));
        QCOMPARE(name()->text(), QStringLiteral("New Patch"));
        QComboBox *protocol = namedChild<QComboBox>(*m_window, "cbox_protocol");
        QCOMPARE(protocol->count(), 2);
        QCOMPARE(protocol->itemText(1), QStringLiteral("DVI"));
        QComboBox *devices = device();
        // The order matters as much as the names: deviceEntriesGiveTheirCodes ties each position
        // in this list to a code, so a new or moved entry has to be changed in both places.
        const QStringList expected = {"ART-NET", "TOV6S", "TOV8",  "IVRA",
                                      "CADOR",   "PELOR", "DRAVO", "BALNO"};
        // A wrong count ends the test here, before the loop compares entries the combo does not
        // have.
        QCOMPARE(devices->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(devices->itemText(i), expected.at(i));
        QCOMPARE(devices->currentIndex(), 0);
    }

    void blankNamesFail_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        // This row needs a check that ignores white space, as a plain test for an empty string
        // would accept it. The blanks matter only for that check:
        // confirmedCreateKeepsTheNewPatchUntilApplied expects a name to keep the blanks around it.
        QTest::newRow("blanks only") << QStringLiteral("   \t ");
    }
    void blankNamesFail()
    {
        QFETCH(QString, typed);
        QSignalSpy created(m_window.get(), &PatchStartWindow::create);
        name()->setText(typed);
        click("btn_Create");
        QCOMPARE(created.count(), 0);
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().text, QStringLiteral("Project name cannot be empty!"));
        QVERIFY(m_window->isVisible());
        // The open patch is "NewPatch" and the window proposes "New Patch" with a space, so the
        // two cannot be mistaken for each other.
        QCOMPARE(m_core->currentPatchProjectParams.projectName, QStringLiteral("NewPatch"));
    }

    void withoutAProjectTheDocumentsFolderIsUsed_data()
    {
        QTest::addColumn<QString>("projectFolder");
        QTest::newRow("no folder") << QString();
        // A project folder holding the text "NaN" counts as no folder, just like an empty one.
        QTest::newRow("NaN marker") << QStringLiteral("NaN");
    }
    void withoutAProjectTheDocumentsFolderIsUsed()
    {
        QFETCH(QString, projectFolder);
        m_core->projectFolder = projectFolder;
        QCOMPARE(m_window->targetPatchLocation(), documentsFolder());
        // Create refuses a folder that does not exist, so this must hold for the rest of the test
        // to mean anything.
        QVERIFY(QDir(documentsFolder()).exists());
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QSignalSpy created(m_window.get(), &PatchStartWindow::create);
        click("btn_Create");
        QCOMPARE(created.count(), 1);
        QCOMPARE(m_window->location(), documentsFolder());
    }

    void aProjectFolderHoldsTheNewPatch()
    {
        // The folder is deleted when this object goes out of scope, so it has to live past the
        // click on Create.
        QTemporaryDir project;
        m_core->projectFolder = project.path();
        QCOMPARE(m_window->targetPatchLocation(), project.path());
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        click("btn_Create");
        QCOMPARE(m_window->location(), project.path());
    }

    void aVanishedProjectFolderFails()
    {
        QString gone;
        {
            // Leaving the inner block deletes the folder, and the path kept in gone then points to
            // nothing.
            QTemporaryDir project;
            gone = project.path();
        }
        m_core->projectFolder = gone;
        QSignalSpy created(m_window.get(), &PatchStartWindow::create);
        click("btn_Create");
        QCOMPARE(created.count(), 0);
        // One message in all, and it is the path error: the folder is checked before the question,
        // which is why no answer is queued.
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().text,
                 QStringLiteral("The system cannot find the path specified"));
        QVERIFY(m_window->isVisible());
    }

    void deviceEntriesGiveTheirCodes_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("code");
        // Position and code part ways from entry 3 on: IVRA at 3 gives 4, DRAVO at 6 gives 7 and
        // BALNO at 7 gives 3. Storing the bare combo index would pass only for entries 0 to 2.
        const int codes[] = {0, 1, 2, 4, 5, 6, 7, 3};
        for (int entry = 0; entry < 8; ++entry)
            QTest::addRow("entry %d", entry) << entry << codes[entry];
    }
    void deviceEntriesGiveTheirCodes()
    {
        QFETCH(int, entry);
        QFETCH(int, code);
        // A different device first, so every entry is a change of the combo.
        m_core->currentPatchProjectParams.device = -1;
        // Entry 0 goes by way of 1, as the combo already stands at 0 and setting the same index
        // again signals no change.
        device()->setCurrentIndex(entry == 0 ? 1 : 0);
        device()->setCurrentIndex(entry);
        // The open patch keeps its device; the choice waits for Create.
        QCOMPARE(m_core->currentPatchProjectParams.device, -1);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        click("btn_Create");
        QCOMPARE(m_window->choices().device, code);
        // No entry has the code -1, so a write from any of them would show.
        QCOMPARE(m_core->currentPatchProjectParams.device, -1);
    }

    void confirmedCreateKeepsTheNewPatchUntilApplied()
    {
        QSignalSpy created(m_window.get(), &PatchStartWindow::create);
        QSignalSpy cancelled(m_window.get(), &PatchStartWindow::cancelled);
        name()->setText(QStringLiteral("  Facade  "));
        device()->setCurrentIndex(7);
        // 512 and 5 differ from the 4096 and 0 that the new patch gets, so an early write to the
        // open patch cannot go unnoticed.
        m_core->currentPatchProjectParams.selectedChLimit = 512;
        m_core->currentPatchProjectParams.protocol = 5;
        namedChild<QComboBox>(*m_window, "cbox_protocol")->setCurrentIndex(1);

        // No: nothing changes and the window stays.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        click("btn_Create");
        QCOMPARE(created.count(), 0);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_core->currentPatchProjectParams.projectName, QStringLiteral("NewPatch"));
        QCOMPARE(m_core->currentPatchProjectParams.selectedChLimit, quint16(512));
        QCOMPARE(m_core->currentPatchProjectParams.device, 0);
        const ilo::DialogSeam::Message question = m_seam->messages().first();
        QCOMPARE(question.title, QStringLiteral("Warning!"));
        QCOMPARE(question.text, kQuestion);
        QCOMPARE(question.buttons, ilo::DialogSeam::Yes | ilo::DialogSeam::No);
        QCOMPARE(question.defaultButton, ilo::DialogSeam::No);

        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        click("btn_Create");
        // The spy has counted since before the first click, so 1 also confirms that the answer No
        // emitted nothing.
        QCOMPARE(created.count(), 1);
        QCOMPARE(cancelled.count(), 0);
        QVERIFY(!m_window->isVisible());
        // The patch still open keeps its parameters: they are saved with it first.
        const ilo::CurrentPatchProjectParams &params = m_core->currentPatchProjectParams;
        QCOMPARE(params.projectName, QStringLiteral("NewPatch"));
        QCOMPARE(params.device, 0);
        QCOMPARE(params.protocol, 5);
        QCOMPARE(params.selectedChLimit, quint16(512));
        const PatchStartWindow::Choices &choices = m_window->choices();
        QCOMPARE(choices.projectName, QStringLiteral("  Facade  "));
        QCOMPARE(choices.location, m_window->location());
        // Entry 7, BALNO, has the code 3.
        QCOMPARE(choices.device, 3);
        // The protocol combo stands at entry 1, yet the choice is 0: its index is not what the
        // window passes on.
        QCOMPARE(choices.protocol, 0);
        QCOMPARE(choices.channelLimit, quint16(4096));
        // Applied, they become the new patch's.
        PatchStartWindow::applyTo(*m_core, choices);
        // params refers to Core's own object, so the same names now read what applyTo has just
        // written.
        QCOMPARE(params.projectName, QStringLiteral("  Facade  "));
        QCOMPARE(params.location, m_window->location());
        QCOMPARE(params.device, 3);
        QCOMPARE(params.protocol, 0);
        QCOMPARE(params.selectedChLimit, quint16(4096));

        // Shown again, it keeps what it showed.
        m_window->show();
        QCOMPARE(name()->text(), QStringLiteral("  Facade  "));
        QCOMPARE(device()->currentIndex(), 7);
    }

    // Sets the combo and the open patch apart, 2 against 6, so the stored code tells which of them
    // Create read.
    void createStoresTheDeviceTheComboShows()
    {
        // A patch with another device was opened meanwhile; the combo was not touched.
        device()->setCurrentIndex(2);
        m_core->currentPatchProjectParams.device = 6;
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        click("btn_Create");
        QCOMPARE(m_window->choices().device, 2);
        QCOMPARE(m_core->currentPatchProjectParams.device, 6);
    }

    void cancelAndCloseEmitCancelledOnce()
    {
        QSignalSpy cancelled(m_window.get(), &PatchStartWindow::cancelled);
        device()->setCurrentIndex(4);
        click("btn_Cancel");
        // Exactly one: hiding the window after Cancel must not emit the signal a second time. The
        // total of 2 further down adds one for closing the window directly.
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!m_window->isVisible());
        // A device chosen and then cancelled never reaches the open patch.
        QCOMPARE(m_core->currentPatchProjectParams.device, 0);

        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // close() returns true only when the window accepts the close event.
        QVERIFY(m_window->close());
        QCOMPARE(cancelled.count(), 2);
        QVERIFY(!m_window->isVisible());
    }

private:
    QLineEdit *name() const { return namedChild<QLineEdit>(*m_window, "txt_ProjectName"); }
    QComboBox *device() const { return namedChild<QComboBox>(*m_window, "cbox_Device"); }
    // The click is delivered before this returns, so the checks can follow at once without waiting
    // for the event loop.
    void click(const char *button)
    {
        QTest::mouseClick(namedChild<QPushButton>(*m_window, button), Qt::LeftButton);
    }

};

// Written out instead of QTEST_MAIN because the environment has to be set before the application
// and the tests ask for any standard folder. home is declared first and so is destroyed last,
// after the test and the application.
int main(int argc, char *argv[])
{
    // The documents folder lies in a temporary home.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    // On Linux a user-dirs.dirs file in the configuration folder can move Documents elsewhere.
    // With an empty configuration folder Qt falls back to Documents under HOME, the folder made
    // below.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    TestGuiPatchStartWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_patchstartwindow.moc"
