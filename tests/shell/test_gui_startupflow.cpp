// The program's start-up path as the main function builds it: the welcome window over the main
// window. A new user creates a project in the welcome window, the main window shows it; the
// program starts again with that project on the command line and shows it with its groups and
// scenes; File > Project Manager brings the welcome window back. A new project over an existing
// one that the user declines to replace leaves the welcome window up.

#include "shell/mainwindow.h"
#include "shell/mainwindowprojecthost.h"
#include "shell/welcome/openwindow.h"
#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QIODevice>

class TestStartupFlow : public QObject
{
    Q_OBJECT

private slots:
    void createThenReopenFromTheCommandLine()
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        const QString shows =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Shows";
        QVERIFY(QDir().mkpath(shows));
        const QString project = QDir(shows).filePath(QStringLiteral("Festival/Festival.hproj"));
        int groups = 0;
        {
            // As main() does without a project argument and with auto start off.
            MainWindow window;
            MainWindowProjectHost host(window);
            OpenWindow welcome(&host);
            window.setProjectManagerHook([&welcome] { welcome.showFromMainWindow(); });
            QVERIFY(!welcome.openProjectFromPath(QString()));
            QVERIFY(!welcome.tryAutoStart());
            welcome.show();
            QVERIFY(QTest::qWaitForWindowExposed(&welcome));
            QVERIFY(!window.isVisible());

            // A new project from the welcome window.
            Ui::OpenWindow *ui = welcome.form();
            QTest::mouseClick(ui->pushButton, Qt::LeftButton);
            QTest::keyClicks(ui->txt_ProjectName, QStringLiteral("Festival"));
            ui->txt_Directory->setText(shows);
            QTest::mouseClick(ui->btn_Create, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
            QTRY_VERIFY(!welcome.isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(project), 10000);
            QCOMPARE(window.projectName(), QStringLiteral("Festival"));
            QVERIFY(window.windowTitle().startsWith(QStringLiteral("Halvora ILO - ")));
            groups = window.core().groups.size();
            QVERIFY(groups > 0);

            // File > Project Manager brings the welcome window back over the project.
            QVERIFY(window.form()->actionProject_Manager->isEnabled());
            window.form()->actionProject_Manager->trigger();
            QTRY_VERIFY(welcome.isVisible());
            QVERIFY(welcome.isOpenedFromMainWindow());
            welcome.hide();
        }

        // The next start names the project on the command line.
        MainWindow window;
        MainWindowProjectHost host(window);
        OpenWindow welcome(&host);
        QVERIFY(welcome.openProjectFromPath(project));
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        QVERIFY(!welcome.isVisible());
        QCOMPARE(window.projectName(), QStringLiteral("Festival"));
        QCOMPARE(QDir::cleanPath(window.projectFolder()), QDir::cleanPath(shows + "/Festival"));
        QCOMPARE(window.core().groups.size(), groups);
    }

    void declinedReplaceStaysOnTheWelcomeWindow()
    {
        auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *seam = owned.get();
        ilo::ScopedDialogSeam scope(std::move(owned));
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
        // "Replace it?" is answered No.
        seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        QTest::mouseClick(ui->btn_Create, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!seam->messages().isEmpty(), 10000);
        QVERIFY(seam->messages().first().text.contains(QStringLiteral("Replace it")));
        QTRY_VERIFY(welcome.isEnabled());
        QTest::qWait(200);
        QVERIFY(welcome.isVisible());
        QVERIFY(!window.isVisible());
        QFile file(project);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("{}"));
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    TestStartupFlow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_startupflow.moc"
