// The program's own seam implementation (app/, the library ilo_dialogseam_widgets).
#include "dialogseam_widgets.h"

#include "core/core.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

// Each test arms a polling timer first and then asks for a dialog. That call blocks in the
// dialog's own event loop, where the timer still fires, reads what is shown and closes it, so the
// call can return its answer. The order matters: nothing after the call runs while the dialog is
// open. Handlers only record values or act on the dialog, and the test compares once the call has
// returned.
class TestGuiDialogSeamWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showMessageIsModalOnTop();
    void questionReturnsClickedButton_data();
    void questionReturnsClickedButton();
    void messageFromWorkerThreadShownOnGuiThread();
    void choiceMessageReturnsButtonIndex_data();
    void choiceMessageReturnsButtonIndex();
    void textInputReturnsTypedText();
    void messageIsAsWideAsItsTitle_data();
    void messageIsAsWideAsItsTitle();
    void fileAndColourDialogsAreTheProgramsOwn_data();
    void fileAndColourDialogsAreTheProgramsOwn();

private:
    // Runs handle on the message box as soon as it is shown.
    void whenBoxShown(std::function<void(QMessageBox *)> handle);
};

void TestGuiDialogSeamWidgets::initTestCase()
{
    // Ownership of the implementation passes to the seam here, once and before the first test,
    // because the tests reach it through ilo::dialogs() and Core::ShowMessage and not through an
    // object of their own.
    ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());
}

// Returns at once and must be called before the message is asked for. The handler is copied into
// the timer's connection, so whatever it captures by reference has to live until the box is
// answered; the callers' locals do, as their function is still waiting then.
void TestGuiDialogSeamWidgets::whenBoxShown(std::function<void(QMessageBox *)> handle)
{
    auto *poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [poll, handle] {
        // With no modal widget, or one of another class, the cast gives null and the next tick
        // looks again 10 ms later.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before handle runs, so that one call serves one box even if handle lets events
        // through. The timer is emitting its signal at this moment, hence deleteLater() and not
        // delete.
        poll->stop();
        poll->deleteLater();
        handle(box);
    });
    poll->start();
}

void TestGuiDialogSeamWidgets::showMessageIsModalOnTop()
{
    QString title, text;
    bool onTop = false;
    bool modal = false;
    bool hasOk = false;
    // The handler only collects. A QCOMPARE in here would return from the lambda alone, leaving
    // the box open and ShowMessage waiting.
    whenBoxShown([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        modal = box->isModal();
        hasOk = box->button(QMessageBox::Ok) != nullptr;
        // A box without an Ok button is rejected, so the test goes on to fail at QVERIFY(hasOk)
        // and does not wait for ever.
        if (hasOk)
            box->button(QMessageBox::Ok)->click();
        else
            box->reject();
    });
    Core::ShowMessage(QStringLiteral("Schedule saved."));
    QCOMPARE(title, QStringLiteral("Message"));
    QCOMPARE(text, QStringLiteral("Schedule saved."));
    QVERIFY(onTop);
    QVERIFY(modal);
    QVERIFY(hasOk);
}

void TestGuiDialogSeamWidgets::questionReturnsClickedButton_data()
{
    // Holds Qt's own button values. The answer of message() is compared with them as a number, so
    // the test also requires that the seam's Yes, No and Cancel equal those of QMessageBox.
    QTest::addColumn<unsigned>("click");
    QTest::newRow("yes") << unsigned(QMessageBox::Yes);
    QTest::newRow("no") << unsigned(QMessageBox::No);
    QTest::newRow("cancel") << unsigned(QMessageBox::Cancel);
}

void TestGuiDialogSeamWidgets::questionReturnsClickedButton()
{
    QFETCH(unsigned, click);
    whenBoxShown([click](QMessageBox *box) {
        // button() gives null for a button the box does not have; rejecting then still closes the
        // box, and message() returns.
        if (QAbstractButton *button = box->button(QMessageBox::StandardButton(click)))
            button->click();
        else
            box->reject();
    });
    ilo::DialogSeam::Message m;
    m.icon = ilo::DialogSeam::Icon::Question;
    m.title = QStringLiteral("Close");
    m.text = QStringLiteral("Do you want to save changes?");
    m.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No | ilo::DialogSeam::Cancel;
    m.defaultButton = ilo::DialogSeam::Yes;
    QCOMPARE(unsigned(ilo::dialogs().message(m)), click);
}

// The worker's call needs the GUI thread to show the box, so this thread has to keep its event
// loop turning while it waits. The handler runs on this thread too, which is why boxThread needs
// no lock.
void TestGuiDialogSeamWidgets::messageFromWorkerThreadShownOnGuiThread()
{
    QThread *boxThread = nullptr;
    whenBoxShown([&boxThread](QMessageBox *box) {
        boxThread = box->thread();
        box->accept();
    });
    // Written by the worker and read here, so it is atomic. It turns true only after ShowMessage
    // has returned in the worker.
    std::atomic<bool> answered{false};
    std::unique_ptr<QThread> worker(QThread::create([&answered] {
        Core::ShowMessage(QStringLiteral("Export finished."));
        answered = true;
    }));
    worker->start();
    // This wait processes events, which lets the poll timer fire and the box appear. A plain
    // worker->wait() at this point would block the thread that has to show the box.
    QTRY_VERIFY_WITH_TIMEOUT(answered.load(), 10000);
    // The flag is set shortly before the thread really ends, and a QThread must not be destroyed
    // while it runs, so the end is awaited before the unique_ptr deletes it.
    QVERIFY(worker->wait(10000));
    QCOMPARE(boxThread, QCoreApplication::instance()->thread());
}

void TestGuiDialogSeamWidgets::choiceMessageReturnsButtonIndex_data()
{
    QTest::addColumn<int>("click"); // -1: closed with Escape
    QTest::addColumn<int>("answer");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("second") << 1 << 1;
    // Escape clicks none of the buttons, so the answer expected is the request's escapeIndex, 2.
    QTest::newRow("escape") << -1 << 2;
}

void TestGuiDialogSeamWidgets::choiceMessageReturnsButtonIndex()
{
    QFETCH(int, click);
    QFETCH(int, answer);
    QStringList shown;
    whenBoxShown([click, &shown](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            shown.append(button->text());
        // A real key press and not reject(), so that the box's own handling of Escape decides
        // which button counts.
        if (click < 0) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            // Found by its text, because the order of buttons() need not be that of buttonTexts.
            // With click 1 the text looked for is "Option 1", and the answer must be index 1.
            if (button->text() == QStringLiteral("Option %1").arg(click))
                button->click();
        }
    });
    ilo::DialogSeam::ChoiceMessage m;
    m.title = QStringLiteral("Corvane Full");
    m.text = QStringLiteral("What now?");
    m.buttonTexts = {QStringLiteral("Option 0"), QStringLiteral("Option 1"),
                     QStringLiteral("Option 2")};
    m.escapeIndex = 2;
    QCOMPARE(ilo::dialogs().choiceMessage(m), answer);
    // The box may order its buttons by the platform's layout. Sorted, "Option 0", "Option 1",
    // "Option 2" are in the request's order again, so the comparison checks the texts and not
    // their places.
    shown.sort();
    QCOMPARE(shown, m.buttonTexts);
}

void TestGuiDialogSeamWidgets::textInputReturnsTypedText()
{
    // A poll of its own, as whenBoxShown reacts to a QMessageBox only.
    auto *poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [poll] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        // Adding to the text already there checks two things at once: "Cluster A B" comes back
        // only if the field began with the request's "Cluster A" and the edited text is what is
        // returned.
        dialog->setTextValue(dialog->textValue() + QStringLiteral(" B"));
        dialog->accept();
    });
    poll->start();
    ilo::DialogSeam::TextRequest request;
    request.title = QStringLiteral("Rename Cluster");
    request.label = QStringLiteral("Cluster Name:");
    request.text = QStringLiteral("Cluster A");
    QCOMPARE(ilo::dialogs().textInput(request),
             std::optional<QString>(QStringLiteral("Cluster A B")));
}

void TestGuiDialogSeamWidgets::messageIsAsWideAsItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("short text") << QStringLiteral("Mensaje") << QStringLiteral("Guardado.");
    // The text is far shorter than the title, so a box sized by its text alone would be too
    // narrow.
    QTest::newRow("long title") << QStringLiteral("Night Cycle - Reinstall AI Service")
                                << QStringLiteral("Done.");
}

// A message's box is at least as wide as its title needs in a title bar, whatever its text: a
// window manager shortens a title the box is narrower than ("Me…je" for "Mensaje").
void TestGuiDialogSeamWidgets::messageIsAsWideAsItsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    int width = 0;
    int needed = 0;
    whenBoxShown([&](QMessageBox *box) {
        width = box->width();
        QFont font = box->font();
        font.setBold(true);
        const int shown = QFontMetrics(font).horizontalAdvance(box->windowTitle());
        // The bold title's width, a third more and a fixed 120: a title 90 wide needs 90 + 30 +
        // 120 = 240.
        needed = shown + shown / 3 + 120;
        box->button(QMessageBox::Ok)->click();
    });
    ilo::DialogSeam::Message m;
    m.icon = ilo::DialogSeam::Icon::Information;
    m.title = title;
    m.text = text;
    m.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(m);
    // Both numbers stay 0 if the handler never ran, and 0 >= 0 would pass the next check.
    QVERIFY(needed > 0);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 wide, its title needs %2").arg(width).arg(needed)));
}

void TestGuiDialogSeamWidgets::fileAndColourDialogsAreTheProgramsOwn_data()
{
    QTest::addColumn<QString>("kind");
    // Each word is both the row's name and its data. The test chooses the seam call by it, and the
    // beginning "colour" decides which dialog class is expected.
    for (const char *kind : {"open file", "open files", "save file", "folder", "colour", "colour with alpha"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Every file and colour dialog the seam opens is a window of the program (Qt's own dialog, also
// where the platform offers a dialog of its own): only such a window is kept in sight with the
// window it stands over (forms/dialogsinsight.h), a platform's dialog is not seen by it.
void TestGuiDialogSeamWidgets::fileAndColourDialogsAreTheProgramsOwn()
{
    QFETCH(QString, kind);
    QWidget window;
    window.resize(400, 300);
    window.show();
    // The parent has to be on screen before a dialog is opened over it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString shown;
    bool own = false;
    bool over = false;
    auto *poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [&, poll] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        // The exact class name is kept, so a dialog of a derived class with its own meta-object
        // would not pass as QFileDialog or QColorDialog.
        shown = QString::fromLatin1(dialog->metaObject()->className());
        over = dialog->parentWidget() == &window;
        // own stays false for a dialog of any other class.
        if (const auto *files = qobject_cast<QFileDialog *>(dialog))
            own = files->testOption(QFileDialog::DontUseNativeDialog);
        else if (const auto *colours = qobject_cast<QColorDialog *>(dialog))
            own = colours->testOption(QColorDialog::DontUseNativeDialog);
        // Cancelled as a user would, which is why every call below is expected to give an empty
        // answer.
        static_cast<QDialog *>(dialog)->reject();
    });
    poll->start();
    ilo::DialogSeam::FileRequest file;
    file.parent = &window;
    file.caption = QStringLiteral("Open Patch File");
    file.directory = QDir::tempPath();
    ilo::DialogSeam::ColorRequest colour;
    colour.parent = &window;
    colour.title = QStringLiteral("Select a Color");
    colour.initial = Qt::red;
    colour.showAlpha = kind == QLatin1String("colour with alpha");
    // A cancelled dialog gives an empty string, an empty list or no colour. A call that opened
    // nothing could answer the same, so the checks on shown, over and own follow.
    if (kind == QLatin1String("open file"))
        QCOMPARE(ilo::dialogs().openFileName(file), QString());
    else if (kind == QLatin1String("open files"))
        QCOMPARE(ilo::dialogs().openFileNames(file), QStringList());
    else if (kind == QLatin1String("save file"))
        QCOMPARE(ilo::dialogs().saveFileName(file), QString());
    else if (kind == QLatin1String("folder"))
        QCOMPARE(ilo::dialogs().existingDirectory(file), QString());
    else
        QCOMPARE(ilo::dialogs().colorChoice(colour), std::optional<QColor>());
    QVERIFY2(!shown.isEmpty(), "no dialog of the program was shown");
    QVERIFY2(shown == QLatin1String(kind.startsWith(QLatin1String("colour")) ? "QColorDialog" : "QFileDialog"),
             qPrintable(shown));
    QVERIFY2(over, "the dialog does not stand over its window");
    QVERIFY2(own, qPrintable(shown + QStringLiteral(" may hand over to the platform's dialog")));
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestGuiDialogSeamWidgets)
#include "test_gui_dialogseam_widgets.moc"
