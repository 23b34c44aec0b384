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
#include "shell/unsentchannelsnotice.h"
#include "patch/channelaccounting.h"

#include "../common/namedchild.h"
#include "textfit.h"
#include "ownhome.h"

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using testutil::namedChild;

namespace {

// Shows the editor with the channel limit it gives each Corvane.
void showEditor(PatchWindow &editor, int channelLimit)
{
    editor.corvaneChannelLimitHook = [channelLimit] { return channelLimit; };
    editor.show();
}

// One group with one Corvane, "Strip", that has no fixtures yet.
ilo::PatchDocument emptyStrip()
{
    ilo::PatchDocument document = editortest::stageDocument(1, 0);
    document.groups[0].corvanes[0]->name = QStringLiteral("Strip");
    document.groups[0].corvanes[0]->fixtures.clear();
    return document;
}

// Clicks the fixture window's Add button; the channel-limit question it brings up goes to
// answer once it shows, which closes it with one of its buttons.
void addAndAnswer(FixtureWindow *fixtures, const std::function<void(QMessageBox *)> &answer)
{
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        answer(box);
    });
    poll.start();
    QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
}

} // namespace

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
        showEditor(editor, option);
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        ilo::PatchDocument document = emptyStrip();
        document.projectParams->device = device;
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
        addAndAnswer(fixtures, [&](QMessageBox *box) {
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
        QVERIFY(seen);
        QCOMPARE(buttons.size(), 3);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
        // Cancel changed nothing.
        QCOMPARE(int(core.groups[0].corvanes[0]->fixtures.size()), 0);
        fixtures->close();
    }

    // The Corvane that takes a strip's overflow is named as the program names it, stored in
    // English whatever language is shown when it is made, and shown in the language the program
    // speaks (the patch tree).
    void overflowNameIsStoredInEnglishAndShownTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Strip - overflow");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Strip - Überlauf");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("Strip - desbordamiento");
        QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("Strip - オーバーフロー");
        QTest::newRow("tr") << QStringLiteral("tr") << QStringLiteral("Strip - taşma");
    }
    void overflowNameIsStoredInEnglishAndShownTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        Core core;
        PatchWindow editor(&core);
        showEditor(editor, 1024);
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(editor.loadPatchDocument(editortest::json(emptyStrip())));
        QTest::mouseClick(namedChild<QPushButton>(editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor.fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(200); // 600 channels on plain Art-Net
        namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(1);
        addAndAnswer(fixtures, [](QMessageBox *box) {
            box->buttons().at(1)->click(); // move the overflow to a new Corvane
        });
        fixtures->close();
        QCOMPARE(int(core.groups[0].corvanes.size()), 2);
        QCOMPARE(core.groups[0].corvanes[1]->name, QStringLiteral("Strip - overflow"));
        const QString row = editor.groupsTreeWidget()->topLevelItem(0)->child(1)->text(0);
        QVERIFY2(row.startsWith(name + QStringLiteral(" (")), qPrintable(row));
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
        QCOMPARE(core.groups[0].corvanes[1]->name, QStringLiteral("Strip - overflow"));
    }

    // One text, one translation: the LED list's label of an LED's DMX address ("Ch.Add",
    // counted from 0) reads the same in the live window's notice of unsent channels, and the
    // channel unit of the question's figures reads the same in its slice preview (channels
    // counted from 1), in every language.
    void channelTextsAgreeAcrossWindows_data()
    {
        QTest::addColumn<QString>("language");
        for (const LanguageManager::Language &language : LanguageManager::available())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }
    void channelTextsAgreeAcrossWindows()
    {
        QFETCH(QString, language);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        Core core;
        PatchWindow editor(&core);
        showEditor(editor, 1024);
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        ilo::PatchDocument document = editortest::stageDocument(1, 2);
        QVERIFY(editor.loadPatchDocument(editortest::json(document)));

        // The address label as the LED list shows it: the second LED starts at address 3.
        editor.onCorvaneItemClicked(0, 0, 0);
        auto *leds = editor.findChild<QListWidget *>(QStringLiteral("ledList"));
        QVERIFY(leds && leds->count() == 2);
        const QString row = leds->item(1)->text();
        QVERIFY2(row.endsWith(QStringLiteral(":3")), qPrintable(row));
        const qsizetype start = row.lastIndexOf(QStringLiteral(" - ")) + 3;
        const QString address = row.mid(start, row.size() - 2 - start);
        QVERIFY2(!address.isEmpty() && !address.contains(QLatin1Char(' ')), qPrintable(row));

        // The live window's notice: one Corvane, then two.
        QWidget live;
        auto *notice = new UnsentChannelsNotice(&live);
        live.show();
        const ilo::UnsentChannels strip{QStringLiteral("Front"), QStringLiteral("Strip"), 512, 599};
        notice->setUnsent({strip});
        QVERIFY2(notice->text().contains(address + QStringLiteral(" 512 - 599")), qPrintable(notice->text()));
        QVERIFY2(notice->toolTip().contains(address + QStringLiteral(" 0 - 511")), qPrintable(notice->toolTip()));
        notice->setUnsent({strip, {QStringLiteral("Back"), QStringLiteral("Wall"), 512, 700}});
        QVERIFY2(notice->text().contains(address + QStringLiteral(" 511")), qPrintable(notice->text()));
        QVERIFY2(notice->toolTip().contains(address + QStringLiteral(" 512 - 700")), qPrintable(notice->toolTip()));

        // The question for 20 more RGB LEDs on 1000 used channels: the figures' unit ("ch" in
        // "1060 ch") labels the preview's channels too, which count from 1.
        document.groups[0].corvanes[0]->fixtures[0] = editortest::ledBar(QStringLiteral("Wall"), 333);
        document.groups[0].corvanes[0]->fixtures.push_back(editortest::ledBar(QStringLiteral("Dot"), 1));
        QVERIFY(editor.loadPatchDocument(editortest::json(document)));
        QCOMPARE(ilo::corvaneChannelUsage(core.groups[0].corvanes[0].get()), 1002);
        core.currentPatchProjectParams.device = 3; // a dialect: the option's 1024 holds
        QTest::mouseClick(namedChild<QPushButton>(editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor.fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(20);
        namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(1);
        QString informative;
        addAndAnswer(fixtures, [&informative](QMessageBox *box) {
            informative = box->informativeText();
            box->buttons().last()->click();
        });
        fixtures->close();
        QVERIFY(!informative.isEmpty());
        QTextDocument shown;
        shown.setHtml(informative);
        const QString plain = shown.toPlainText();
        static const QRegularExpression reach(QStringLiteral("1062\\s*([^\\s\\d]+)"));
        const QRegularExpressionMatch unit = reach.match(plain);
        QVERIFY2(unit.hasMatch(), qPrintable(plain));
        // The source keeps 7 LEDs on channels 1003 - 1023 (of 1024), the new Corvane 13 LEDs
        // on channels 1 - 39.
        for (const QString &range : {QStringLiteral("1003 - 1023"), QStringLiteral("1 - 39")}) {
            const QRegularExpression cell(QRegularExpression::escape(unit.captured(1)) + QStringLiteral("\\s*")
                                          + QRegularExpression::escape(range) + QStringLiteral("(\\s|$)"));
            QVERIFY2(plain.contains(cell), qPrintable(QStringLiteral("%1 | %2").arg(range, plain)));
        }
    }
};

int main(int argc, char *argv[])
{
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestChannelLimitDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_channellimitdialog.moc"
