// The loading splash never covers a question. With the program's own dialogs and its dialog rule
// installed (forms/dialogsinsight.h), every kind of dialog the seam shows finds the splash gone
// while it is open, and the splash back once it is answered; a splash its owner closed meanwhile
// stays closed. Walked from the welcome window: a new project over a folder that holds one asks
// "Replace it with a new, empty project?" with no splash on the screen.

#include "shell/mainwindow.h"
#include "shell/mainwindowprojecthost.h"
#include "shell/welcome/openwindow.h"
#include "shell/welcome/splashscreen.h"
#include "ui_openwindow.h"

#include "dialogseam_widgets.h"
#include "forms/dialogsinsight.h"
#include "platform/dialogseam.h"
#include "privatenetwork.h"
#include "ownhome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using Ask = std::function<void()>;

// The splash screens on the screen.
int shownSplashes()
{
    int shown = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        shown += qobject_cast<SplashScreen *>(widget) && widget->isVisible() ? 1 : 0;
    return shown;
}

// Calls `seen` with the next modal dialog once it is on the screen.
void whenDialogShown(QObject *context, std::function<void(QWidget *)> seen)
{
    auto *poll = new QTimer(context);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, context, [poll, seen] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        seen(dialog);
    });
    poll->start();
}

} // namespace

class TestSplashAside : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());
        ilo::forms::DialogsInSight::install();
    }

    // Every kind of dialog the program's seam shows.
    void everyDialogFindsTheSplashAside_data()
    {
        QTest::addColumn<Ask>("ask");
        ilo::DialogSeam::FileRequest file;
        file.caption = QStringLiteral("File");
        QTest::newRow("message") << Ask([] {
            ilo::DialogSeam::Message message;
            message.title = QStringLiteral("Question");
            message.text = QStringLiteral("Replace it?");
            message.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
            ilo::dialogs().message(message);
        });
        QTest::newRow("message on top") << Ask([] {
            ilo::DialogSeam::Message message;
            message.text = QStringLiteral("On top");
            message.stayOnTop = true;
            ilo::dialogs().message(message);
        });
        QTest::newRow("choice") << Ask([] {
            ilo::DialogSeam::ChoiceMessage choice;
            choice.text = QStringLiteral("Which one?");
            choice.buttonTexts = {QStringLiteral("This"), QStringLiteral("That")};
            choice.escapeIndex = 1;
            ilo::dialogs().choiceMessage(choice);
        });
        QTest::newRow("text") << Ask([] {
            ilo::DialogSeam::TextRequest text;
            text.title = QStringLiteral("Name");
            ilo::dialogs().textInput(text);
        });
        QTest::newRow("colour") << Ask([] { ilo::dialogs().colorChoice({}); });
        QTest::newRow("open a file") << Ask([file] { ilo::dialogs().openFileName(file); });
        QTest::newRow("open files") << Ask([file] { ilo::dialogs().openFileNames(file); });
        QTest::newRow("save a file") << Ask([file] { ilo::dialogs().saveFileName(file); });
        QTest::newRow("a folder") << Ask([file] { ilo::dialogs().existingDirectory(file); });
    }
    void everyDialogFindsTheSplashAside()
    {
        QFETCH(Ask, ask);
        auto splash = std::make_unique<SplashScreen>();
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
        int splashesWhileAsked = -1;
        bool dialogShown = false;
        whenDialogShown(this, [&](QWidget *dialog) {
            dialogShown = dialog->isVisible();
            splashesWhileAsked = shownSplashes();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ask();
        QVERIFY(dialogShown);
        QCOMPARE(splashesWhileAsked, 0);
        // Answered: the load goes on behind the splash.
        QTRY_VERIFY(splash->isVisible());
    }

    // A splash closed by its owner while a dialog was open stays closed; one shown while a
    // dialog is open steps aside at once.
    void aSplashClosedMeanwhileStaysClosed()
    {
        QPointer<SplashScreen> first = new SplashScreen;
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        auto second = std::make_unique<SplashScreen>();
        int splashesLater = -1;
        whenDialogShown(this, [&](QWidget *dialog) {
            first->close();
            first->deleteLater();
            second->show();
            QTest::qWait(100);
            splashesLater = shownSplashes();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ilo::showMessage(QStringLiteral("Loading"), QStringLiteral("A question"));
        QCOMPARE(splashesLater, 0);
        QTRY_VERIFY(second->isVisible());
        QTRY_VERIFY(!first);
    }

    // The walk the user took: New project, named as the project the folder holds.
    void theReplaceQuestionIsNotCovered()
    {
        const QString shows =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Kept";
        const QString folder = QDir(shows).filePath(QStringLiteral("Gala"));
        QVERIFY(QDir().mkpath(folder));
        const QString project = QDir(folder).filePath(QStringLiteral("Gala.hproj"));
        {
            QFile file(project);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{}");
        }
        MainWindow window;
        MainWindowProjectHost host(window);
        OpenWindow welcome(&host);
        welcome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        Ui::OpenWindow *ui = welcome.form();
        QTest::mouseClick(ui->pushButton, Qt::LeftButton);
        QTest::keyClicks(ui->txt_ProjectName, QStringLiteral("Gala"));
        ui->txt_Directory->setText(shows);
        QString asked;
        int splashes = -1;
        whenDialogShown(this, [&](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(box);
            asked = box->text();
            splashes = shownSplashes();
            box->button(QMessageBox::No)->click();
        });
        QTest::mouseClick(ui->btn_Create, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 10000);
        QVERIFY2(asked.contains(QStringLiteral("Replace it with a new, empty project?")),
                 qPrintable(asked));
        QCOMPARE(splashes, 0);
        // Declined: the welcome window stays, and no splash comes back over it.
        QTRY_VERIFY(welcome.isEnabled());
        QTest::qWait(200);
        QVERIFY(welcome.isVisible());
        QCOMPARE(shownSplashes(), 0);
        QFile file(project);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("{}"));
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestSplashAside test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_splashaside.moc"
