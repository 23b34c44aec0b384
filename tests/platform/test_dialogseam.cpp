/*
 * Exercises the replaceable object through which the program asks its questions, reached by
 * ilo::dialogs(). Some tests run against the seam that is in place by default, which must decline
 * everything; others install a ScriptedDialogSeam through ScopedDialogSeam, queue answers on it,
 * ask, and then inspect what it recorded. The current seam is shared by the whole process, so each
 * replacement lives only as long as its scope object. The last part checks the start path of file
 * dialogs, which depends on a folder set beforehand.
 */
#include "platform/dialogseam.h"
#include "platform/dialogstartfolder.h"
#include "platform/scripteddialogseam.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using ilo::DialogSeam;
using ilo::ScriptedDialogSeam;

class TestDialogSeam : public QObject
{
    Q_OBJECT

private slots:
    void dismissAnswer_data();
    void dismissAnswer();
    void defaultSeamNeverAgrees();
    void scopedSeamRestoresPrevious();
    void scriptedAnswersInOrder();
    void askYesNo();
    void fileDialogs();
    void dialogStartPath_data();
    void dialogStartPath();
    void textColourAndChoiceQuestions();
};

void TestDialogSeam::dismissAnswer_data()
{
    // The rows fix which button stands for closing the dialog. The declining button wins over the
    // agreeing one, and Cancel wins over No when both are offered.
    QTest::addColumn<DialogSeam::Buttons>("buttons");
    QTest::addColumn<DialogSeam::Button>("answer");

    // The explicit Buttons is needed because a lone enumerator has type Button, which does not
    // match the column's type.
    QTest::newRow("ok") << DialogSeam::Buttons(DialogSeam::Ok) << DialogSeam::Ok;
    QTest::newRow("yes no") << (DialogSeam::Yes | DialogSeam::No) << DialogSeam::No;
    QTest::newRow("yes no cancel") << (DialogSeam::Yes | DialogSeam::No | DialogSeam::Cancel)
                                   << DialogSeam::Cancel;
    QTest::newRow("ok close") << (DialogSeam::Ok | DialogSeam::Close) << DialogSeam::Close;
    QTest::newRow("retry abort") << (DialogSeam::Retry | DialogSeam::Abort) << DialogSeam::Abort;
    // Neither button is a way out, so the result is NoButton rather than a guess between saving
    // and losing the changes.
    QTest::newRow("save discard") << (DialogSeam::Save | DialogSeam::Discard)
                                  << DialogSeam::NoButton;
    QTest::newRow("none") << DialogSeam::Buttons() << DialogSeam::NoButton;
}

void TestDialogSeam::dismissAnswer()
{
    QFETCH(DialogSeam::Buttons, buttons);
    QFETCH(DialogSeam::Button, answer);
    QCOMPARE(DialogSeam::dismissAnswer(buttons), answer);
}

void TestDialogSeam::defaultSeamNeverAgrees()
{
    // No scope is installed here, so the default seam answers. Yes is made the default button on
    // purpose: the answer must still be No, which shows that the default button is not what gets
    // returned.
    DialogSeam::Message question;
    question.title = QStringLiteral("Delete");
    question.text = QStringLiteral("Delete everything?");
    question.buttons = DialogSeam::Yes | DialogSeam::No;
    question.defaultButton = DialogSeam::Yes;
    QCOMPARE(ilo::dialogs().message(question), DialogSeam::No);
    QVERIFY(!ilo::askYesNo(QStringLiteral("Delete"), QStringLiteral("Delete everything?")));
    // A declined file dialog gives an empty name, or an empty list where several files may be
    // chosen.
    QCOMPARE(ilo::dialogs().openFileName({}), QString());
    QCOMPARE(ilo::dialogs().saveFileName({}), QString());
    QCOMPARE(ilo::dialogs().existingDirectory({}), QString());
    QVERIFY(ilo::dialogs().openFileNames({}).isEmpty());
}

void TestDialogSeam::scopedSeamRestoresPrevious()
{
    // Seams are told apart by address. The inner scope ends first and must bring back the outer
    // seam, not the one from before both; the outer scope then brings back the original.
    DialogSeam *const before = &ilo::dialogs();
    {
        auto outer = std::make_unique<ScriptedDialogSeam>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
        ScriptedDialogSeam *outerPtr = outer.get();
        ilo::ScopedDialogSeam outerScope(std::move(outer));
        QCOMPARE(&ilo::dialogs(), static_cast<DialogSeam *>(outerPtr));
        {
            auto inner = std::make_unique<ScriptedDialogSeam>();
            ScriptedDialogSeam *innerPtr = inner.get();
            ilo::ScopedDialogSeam innerScope(std::move(inner));
            QCOMPARE(&ilo::dialogs(), static_cast<DialogSeam *>(innerPtr));
        }
        QCOMPARE(&ilo::dialogs(), static_cast<DialogSeam *>(outerPtr));
    }
    QCOMPARE(&ilo::dialogs(), before);
}

void TestDialogSeam::scriptedAnswersInOrder()
{
    auto seam = std::make_unique<ScriptedDialogSeam>();
    ScriptedDialogSeam *fake = seam.get();
    ilo::ScopedDialogSeam scope(std::move(seam));
    // Two answers for three questions: the third falls back to the way out of its own button set,
    // here Cancel.
    fake->messageAnswers << DialogSeam::Save << DialogSeam::Discard;

    DialogSeam::Message m;
    m.buttons = DialogSeam::Save | DialogSeam::Discard | DialogSeam::Cancel;
    m.text = QStringLiteral("Do you want to save changes?");
    QCOMPARE(ilo::dialogs().message(m), DialogSeam::Save);
    QCOMPARE(ilo::dialogs().message(m), DialogSeam::Discard);
    QCOMPARE(ilo::dialogs().message(m), DialogSeam::Cancel); // queue empty: dismissed
    // Questions are recorded whether or not an answer was queued, so the unanswered third one
    // counts as well.
    QCOMPARE(fake->messages().size(), 3);
    QCOMPARE(fake->messages().at(2).text, QStringLiteral("Do you want to save changes?"));
}

void TestDialogSeam::askYesNo()
{
    auto seam = std::make_unique<ScriptedDialogSeam>();
    ScriptedDialogSeam *fake = seam.get();
    ilo::ScopedDialogSeam scope(std::move(seam));
    fake->messageAnswers << DialogSeam::Yes << DialogSeam::No;

    QVERIFY(ilo::askYesNo(QStringLiteral("Overwrite"), QStringLiteral("Overwrite the file?")));
    QVERIFY(!ilo::askYesNo(QStringLiteral("Overwrite"), QStringLiteral("Overwrite the file?")));
    // The helper builds the message itself, so its fields are read from the record. No as the
    // default button means that a hasty Enter does not agree.
    const DialogSeam::Message asked = fake->messages().at(0);
    QCOMPARE(asked.icon, DialogSeam::Icon::Question);
    QCOMPARE(asked.buttons, DialogSeam::Yes | DialogSeam::No);
    QCOMPARE(asked.defaultButton, DialogSeam::No);
}

void TestDialogSeam::fileDialogs()
{
    auto seam = std::make_unique<ScriptedDialogSeam>();
    ScriptedDialogSeam *fake = seam.get();
    ilo::ScopedDialogSeam scope(std::move(seam));
    // Each queued entry is a list that answers one dialog, however many names it holds. The first
    // call uses up the single name, the second takes both images, and the save dialog finds the
    // queue empty and counts as cancelled.
    fake->fileAnswers << QStringList{"/tmp/a.hproj"} << QStringList{"/tmp/x.png", "/tmp/y.png"};

    DialogSeam::FileRequest request;
    request.caption = QStringLiteral("Open project");
    request.filter = QStringLiteral("Projects (*.hproj)");
    QCOMPARE(ilo::dialogs().openFileName(request), QStringLiteral("/tmp/a.hproj"));
    QCOMPARE(ilo::dialogs().openFileNames(request), (QStringList{"/tmp/x.png", "/tmp/y.png"}));
    QCOMPARE(ilo::dialogs().saveFileName(request), QString());
    QCOMPARE(fake->records.size(), 3);
    // Records keep the order of the calls across all kinds of file dialog, so index 2 is the save
    // request.
    QCOMPARE(fake->records.at(0).kind, ScriptedDialogSeam::Record::Kind::OpenFile);
    QCOMPARE(fake->records.at(0).file.filter, QStringLiteral("Projects (*.hproj)"));
    QCOMPARE(fake->records.at(2).kind, ScriptedDialogSeam::Record::Kind::SaveFile);
}

void TestDialogSeam::textColourAndChoiceQuestions()
{
    DialogSeam::ChoiceMessage choice;
    choice.title = QStringLiteral("Corvane Full");
    choice.buttonTexts = QStringList{QStringLiteral("Create New Corvane"),
                                     QStringLiteral("Add Anyway"), QStringLiteral("Cancel")};
    // Index into buttonTexts of the button that closing the dialog stands for, here "Cancel".
    choice.escapeIndex = 2;
    // The logging default cancels every question.
    QCOMPARE(ilo::dialogs().textInput({}), std::optional<QString>());
    QCOMPARE(ilo::dialogs().colorChoice({}), std::optional<QColor>());
    QCOMPARE(ilo::dialogs().choiceMessage(choice), 2);

    auto seam = std::make_unique<ScriptedDialogSeam>();
    ScriptedDialogSeam *fake = seam.get();
    ilo::ScopedDialogSeam scope(std::move(seam));
    // The nullopt scripts a cancelled input explicitly. It looks to the caller just like the empty
    // queue that the third question meets.
    fake->textAnswers << QStringLiteral("Left wall") << std::nullopt;
    fake->colorAnswers << QColor(10, 20, 30);
    fake->choiceAnswers << 1;

    DialogSeam::TextRequest text;
    text.title = QStringLiteral("Rename Cluster");
    text.label = QStringLiteral("Cluster Name:");
    text.text = QStringLiteral("Cluster 1");
    // The scripted answer is returned as it is; the request's own text is only the initial value
    // and does not come back on a cancel.
    QCOMPARE(ilo::dialogs().textInput(text), std::optional<QString>(QStringLiteral("Left wall")));
    QCOMPARE(ilo::dialogs().textInput(text), std::optional<QString>());
    QCOMPARE(ilo::dialogs().textInput(text), std::optional<QString>()); // queue empty
    DialogSeam::ColorRequest color;
    color.title = QStringLiteral("Change Cluster Color");
    color.initial = QColor(240, 130, 32);
    QCOMPARE(ilo::dialogs().colorChoice(color), std::optional<QColor>(QColor(10, 20, 30)));
    QCOMPARE(ilo::dialogs().colorChoice(color), std::optional<QColor>());
    // Choice answers are button indexes: 1 is "Add Anyway", and once the queue is empty the
    // escapeIndex of 2 is returned.
    QCOMPARE(ilo::dialogs().choiceMessage(choice), 1);
    QCOMPARE(ilo::dialogs().choiceMessage(choice), 2); // queue empty: closed

    // Three text, two colour and two choice questions make seven records, so the kinds begin at
    // indexes 0, 3 and 5.
    QCOMPARE(fake->records.size(), 7);
    QCOMPARE(fake->records.at(0).kind, ScriptedDialogSeam::Record::Kind::TextInput);
    QCOMPARE(fake->records.at(0).text.label, QStringLiteral("Cluster Name:"));
    QCOMPARE(fake->records.at(0).text.text, QStringLiteral("Cluster 1"));
    QCOMPARE(fake->records.at(3).kind, ScriptedDialogSeam::Record::Kind::ColorChoice);
    QCOMPARE(fake->records.at(3).color.initial, QColor(240, 130, 32));
    QCOMPARE(fake->records.at(5).kind, ScriptedDialogSeam::Record::Kind::ChoiceMessage);
    QCOMPARE(fake->records.at(5).choice.buttonTexts.at(0), QStringLiteral("Create New Corvane"));
    // Choice questions go into records but not into messages(), which therefore stays empty here.
    QVERIFY(fake->messages().isEmpty());
}

// File dialogs start in the open project's folder (Documents without one), never in the
// working folder; an absolute folder or file of the request is kept.
void TestDialogSeam::dialogStartPath_data()
{
    QTest::addColumn<bool>("projectOpen");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("expected"); // "<project>" and "<documents>" stand for the folders

    QTest::newRow("nothing, project open") << true << QString() << "<project>";
    QTest::newRow("bare file name, project open") << true << "show.hpatch" << "<project>/show.hpatch";
    // The path need not exist: it is kept because it is absolute, even with a project open.
    QTest::newRow("absolute folder kept") << true << "/srv/shows" << "/srv/shows";
    QTest::newRow("nothing, no project") << false << QString() << "<documents>";
    QTest::newRow("bare file name, no project") << false << "a.hpn" << "<documents>/a.hpn";
}

void TestDialogSeam::dialogStartPath()
{
    QFETCH(bool, projectOpen);
    QFETCH(QString, requested);
    QFETCH(QString, expected);
    // The folder gets a new name on each run, which is why the table holds placeholders that are
    // replaced below.
    QTemporaryDir project;
    QVERIFY(project.isValid());
    // An empty folder stands for no open project. It is set before the path is asked for, because
    // dialogStartPath takes only the request and reads the folder from shared state.
    ilo::setDialogStartFolder(projectOpen ? project.path() : QString());
    expected.replace(QStringLiteral("<project>"), project.path());
    expected.replace(QStringLiteral("<documents>"),
                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    DialogSeam::FileRequest request;
    request.directory = requested;
    QCOMPARE(ilo::dialogStartPath(request), expected);
    // The start folder outlives this call, and the temporary project is deleted on return, so it
    // is cleared again.
    ilo::setDialogStartFolder(QString());
}

// No dialog is ever shown, and QColor is a plain value, so the tests run without a display.
QTEST_GUILESS_MAIN(TestDialogSeam)
#include "test_dialogseam.moc"
