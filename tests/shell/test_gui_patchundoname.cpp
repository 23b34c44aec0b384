// The patch's name follows its project and is no edit: after File > Save As (or a project saved
// under another name) every undo the patch editor offers, and every redo after them, keeps the
// project's new name in the editor's title, in the patch and in the project's `.hpatch` that the
// next Create Patch and save write.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "patch/patchundo.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"

#include "../common/namedchild.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using testutil::namedChild;

namespace {

// Drives the main window and the patch editor through their real buttons, shortcuts and menu
// actions, with a scripted seam answering the dialogs. Each data row sets how many fixtures are
// added before and after the first rename, how many renames follow and whether the undone steps
// are redone. One name check runs at the start, after each rename, after undoing and after
// redoing. The last check reads the saved patch as JSON, where an unreadable file gives "(no
// file)" and a missing key or broken JSON gives an empty string.
QString storedPatchName(const QString &patchFile)
{
    QFile file(patchFile);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no file)");
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QStringLiteral("projectParams"))
        .toObject()
        .value(QStringLiteral("projectName"))
        .toString();
}

} // namespace

class TestPatchUndoName : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        // The raw pointer has to be taken before the move, which leaves `seam` null. The scope
        // then owns the object, so `m_seam` is usable only until cleanup() resets the scope.
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup() { m_scope.reset(); }

    void undoKeepsTheProjectsName_data()
    {
        QTest::addColumn<int>("editsBefore");
        QTest::addColumn<int>("editsAfter");
        QTest::addColumn<bool>("redo");
        QTest::addColumn<int>("renames");
        QTest::newRow("every step undone") << 4 << 0 << false << 1;
        QTest::newRow("an edit after Save As, every step undone") << 3 << 1 << false << 1;
        QTest::newRow("undone, then redone") << 3 << 1 << true << 1;
        QTest::newRow("two Save As between the edits") << 2 << 2 << false << 2;
        // More steps than the history keeps.
        QTest::newRow("past the history's length")
            << ilo::PatchUndoHistory::kUndoLimit + 2 << 0 << false << 1;
    }

    void undoKeepsTheProjectsName()
    {
        QFETCH(int, editsBefore);
        QFETCH(int, editsAfter);
        QFETCH(bool, redo);
        QFETCH(int, renames);
        // Declared before the window, so the folder is removed only after the window is destroyed.
        QTemporaryDir dir;
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.createNewProject(QStringLiteral("Show"), dir.filePath(QStringLiteral("Show"))));

        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        checkName(window, *editor, QStringLiteral("Show"));
        addFixtures(*editor, editsBefore);
        // A failed check inside a helper returns from that helper alone, so the caller has to ask
        // and stop by itself.
        if (QTest::currentTestFailed())
            return;

        QString name = QStringLiteral("Show");
        for (int r = 0; r < renames; ++r) {
            name = QStringLiteral("Tour %1").arg(r + 1);
            // Both answers must be queued before the action is triggered: the folder for the file
            // dialog, then the name for the text prompt.
            m_seam->fileAnswers.enqueue({dir.path()});
            m_seam->textAnswers.enqueue(name);
            window.form()->actionSave_As->trigger();
            QCOMPARE(window.projectName(), name);
            checkName(window, *editor, name);
            // Later edits follow the first rename only. With two renames the order is 2 edits,
            // "Tour 1", 2 edits, "Tour 2", so every undo starts from "Tour 2".
            if (r == 0) {
                addFixtures(*editor, editsAfter);
                if (QTest::currentTestFailed())
                    return;
            }
        }

        // Qt matches window shortcuts against the active window, so the undo keys would miss the
        // editor if the main window were still active.
        QApplication::setActiveWindow(editor);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(editor));
        QUndoStack *stack = editor->undoStack();
        // Without a recorded step the index would be 0 from the start, and the check after the
        // undo loop would prove nothing.
        QVERIFY(stack->count() > 0);
        // Ten presses more than the stack can hold; those beyond its start change nothing.
        for (int i = 0; i < ilo::PatchUndoHistory::kUndoLimit + 10; ++i)
            QTest::keySequence(editor, QKeySequence(QKeySequence::Undo));
        QCOMPARE(stack->index(), 0);
        checkName(window, *editor, name);
        if (redo) {
            // Redo moves the index but leaves the count alone, so the loop bound stays fixed.
            for (int i = 0; i < stack->count(); ++i)
                QTest::keySequence(editor, QKeySequence(QKeySequence::Redo));
            QCOMPARE(stack->index(), stack->count());
            checkName(window, *editor, name);
        }

        // Create Patch hands it to live control; the project's save writes it into its folder.
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QVERIFY(window.saveProject());
        // After one rename this is "Tour 1/Tour 1.hpatch" inside the temporary folder.
        const QString patchFile =
            QDir(dir.filePath(name)).filePath(name + QStringLiteral(".hpatch"));
        QCOMPARE(storedPatchName(patchFile), name);
    }

private:
    // One fixture of three LEDs added through the fixture window, `count` times: one undo step
    // each.
    void addFixtures(PatchWindow &editor, int count)
    {
        for (int i = 0; i < count; ++i) {
            QTest::mouseClick(namedChild<QPushButton>(editor, "btn_AddFixture"), Qt::LeftButton);
            FixtureWindow *fixtures = editor.fixtureDefinitionWindow();
            QTRY_VERIFY(fixtures->isVisible());
            auto *countX = namedChild<QSpinBox>(*fixtures, "sbox_CountX");
            // Selecting the old value lets the typed 3 replace it instead of being added to its
            // digits.
            countX->selectAll();
            QTest::keyClicks(countX, QStringLiteral("3"));
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
            fixtures->close();
        }
    }

    // The " (" after the name makes the match exact: a title with "Tour 10" does not pass for
    // "Tour 1".
    void checkName(MainWindow &window, PatchWindow &editor, const QString &name)
    {
        // "Patch Editor – <name> (<device>)", then the patch file's path.
        QVERIFY2(editor.windowTitle().startsWith(QStringLiteral("Patch Editor – %1 (").arg(name)),
                 qPrintable(editor.windowTitle()));
        QCOMPARE(window.core().currentPatchProjectParams.projectName, name);
    }

    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

QTEST_MAIN(TestPatchUndoName)
#include "test_gui_patchundoname.moc"
