// A question stands over another window than the main one (the playlist editor asks before File
// > New) and that window is minimised while the question waits, on a desktop with a window
// manager (openbox) as users have it: the window comes back with the question in front, so the
// question can be answered and the main window, which it blocks meanwhile, is usable again.

#include "dialogseam_widgets.h"
#include "forms/dialogsinsight.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

bool underWindowManager()
{
    return !qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER");
}

// Notes whether the watched window was ever minimised.
class MinimiseWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange
            && static_cast<QWidget *>(watched)->isMinimized())
            minimised = true;
        return false;
    }
    bool minimised = false;
};

} // namespace

class TestGuiQuestionInSight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());
        // As the program installs it at its start.
        ilo::forms::DialogsInSight::install();
    }

    void questionComesBackWithItsMinimisedWindow_data()
    {
        QTest::addColumn<bool>("choice"); // a question of the program's own buttons
        QTest::newRow("Yes, No, Cancel") << false;
        QTest::newRow("own buttons") << true;
    }
    void questionComesBackWithItsMinimisedWindow()
    {
        if (!underWindowManager())
            QSKIP("minimising needs a window manager (see platform_test_gui_questioninsight_openbox)");
        QFETCH(bool, choice);
        QMainWindow main;
        main.setWindowTitle(QStringLiteral("Main"));
        main.resize(640, 400);
        QWidget editor(&main, Qt::Window);
        editor.setWindowTitle(QStringLiteral("Playlist Editor"));
        editor.resize(500, 300);
        main.show();
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        MinimiseWatch watch;
        editor.installEventFilter(&watch);

        bool shownAgain = false;
        bool boxSeen = false;
        auto *poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            poll->stop();
            poll->deleteLater();
            boxSeen = true;
            // The user minimises the editor while its question waits.
            editor.showMinimized();
            // Checked once the question is answered (watch.minimised); the wait below needs it too.
            (void)QTest::qWaitFor([&] { return watch.minimised; }, 10000);
            shownAgain = QTest::qWaitFor(
                [&] {
                    return watch.minimised && !editor.isMinimized() && box->isVisible()
                           && !box->isMinimized() && box->windowHandle()->isExposed();
                },
                10000);
            // Answered as a user does: the question's last button.
            const QList<QAbstractButton *> buttons = box->buttons();
            QAbstractButton *cancel = choice ? buttons.value(buttons.size() - 1)
                                             : box->button(QMessageBox::Cancel);
            if (shownAgain && cancel)
                QTest::mouseClick(cancel, Qt::LeftButton);
            else
                box->reject();
        });
        poll->start();

        if (choice) {
            ilo::DialogSeam::ChoiceMessage question;
            question.parent = &editor;
            question.title = QStringLiteral("Unsaved Playlist");
            question.text = QStringLiteral("Save the playlist first?");
            question.buttonTexts = {QStringLiteral("Save"), QStringLiteral("Keep")};
            question.escapeIndex = 1;
            QCOMPARE(ilo::dialogs().choiceMessage(question), 1);
        } else {
            ilo::DialogSeam::Message question;
            question.parent = &editor;
            question.title = QStringLiteral("Warning");
            question.text = QStringLiteral("Do you want to save changes?");
            question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No | ilo::DialogSeam::Cancel;
            question.defaultButton = ilo::DialogSeam::Cancel;
            QCOMPARE(ilo::dialogs().message(question), ilo::DialogSeam::Cancel);
        }
        QVERIFY(boxSeen);
        QVERIFY(watch.minimised);
        QVERIFY2(shownAgain, "the question stayed away with its minimised window");
        // Once answered, the main window takes input again.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestGuiQuestionInSight)
#include "test_gui_questioninsight.moc"
