// The channel-limit question as the program shows it (its own message boxes, not a scripted
// seam), in English and in every language the program ships: adding a 200-LED strip (600
// channels) to a plain Art-Net Corvane brings the box up, and every text it shows, its three
// buttons first, is measured against the room it has (tests/e2e/textfit.h). The box keeps to
// the screen.

// The program's own seam implementation (app/, the library ilo_dialogseam_widgets).
#include "dialogseam_widgets.h"

#include "../patcheditor/editordocs.h"
#include "core/core.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/patchwindow.h"
#include "shell/language/languagemanager.h"
#include "shell/startup/programwindows.h"

#include "../common/namedchild.h"
#include "textfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using testutil::namedChild;

class TestChannelLimitDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>()); }
    void cleanup() { LanguageManager::instance()->setLanguage(QStringLiteral("en")); }

    void everyTextShowsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("option");
        for (const LanguageManager::Language &language : LanguageManager::available()) {
            const QByteArray code = language.code.toLatin1();
            // The limit of plain Art-Net, and one the option sets for a device patch.
            QTest::addRow("%s, plain Art-Net", code.constData()) << language.code << 0 << 1024;
            QTest::addRow("%s, option", code.constData()) << language.code << 3 << 300;
        }
    }
    void everyTextShowsWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, device);
        QFETCH(int, option);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        Core core;
        PatchWindow editor(&core);
        editor.corvaneChannelLimitHook = [option] { return option; };
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        ilo::PatchDocument document = editortest::stageDocument(1, 0);
        document.projectParams->device = device;
        document.groups[0].corvanes[0]->name = QStringLiteral("Strip");
        document.groups[0].corvanes[0]->fixtures.clear();
        QVERIFY(editor.loadPatchDocument(editortest::json(document)));
        QCOMPARE(core.currentPatchProjectParams.device, device);

        QTest::mouseClick(namedChild<QPushButton>(editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor.fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(200);
        namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(1);

        // Measured once it shows, then answered with its Cancel button.
        QStringList offenders;
        QStringList buttons;
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            seen = true;
            QCoreApplication::processEvents();
            textfit::Checker checker;
            checker.checkWindow(box);
            for (const textfit::Offender &offender : checker.offenders)
                offenders << offender.describe();
            const QRect screen = box->screen()->availableGeometry();
            if (!screen.contains(box->frameGeometry()))
                offenders << QStringLiteral("the box (%1, %2, %3 x %4) leaves the screen (%5 x %6)")
                                 .arg(box->frameGeometry().x())
                                 .arg(box->frameGeometry().y())
                                 .arg(box->frameGeometry().width())
                                 .arg(box->frameGeometry().height())
                                 .arg(screen.width())
                                 .arg(screen.height());
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            box->buttons().last()->click();
        });
        poll.start();
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(buttons.size(), 3);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
        // Cancel changed nothing.
        QCOMPARE(int(core.groups[0].corvanes[0]->fixtures.size()), 0);
        fixtures->close();
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestChannelLimitDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_channellimitdialog.moc"
