// The live window's notice of what a plain Art-Net patch cannot send: hidden while everything
// goes out, one Corvane named with its addresses, several counted with each one listed in the
// tool tip, and the text follows a change of language while it is shown.

#include "shell/language/languagemanager.h"
#include "shell/unsentchannelsnotice.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

class TestUnsentChannelsNotice : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { LanguageManager::instance()->setLanguage(QStringLiteral("en")); }

    void namesWhatStaysBehind_data()
    {
        QTest::addColumn<int>("corvanes");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("one") << 1
                             << QStringLiteral("Not sent: Corvane \"Strip 1\" (Front): Ch.Add 512 - "
                                               "600. Plain Art-Net carries 512 channels per universe.");
        QTest::newRow("three") << 3
                               << QStringLiteral("Not sent: the channels beyond Ch.Add 511 of 3 "
                                                 "Corvanes. Plain Art-Net carries 512 channels per "
                                                 "universe.");
    }
    void namesWhatStaysBehind()
    {
        QFETCH(int, corvanes);
        QFETCH(QString, text);
        QWidget window;
        auto *notice = new UnsentChannelsNotice(&window);
        window.show();
        QList<ilo::UnsentChannels> unsent;
        for (int i = 1; i <= corvanes; ++i)
            unsent.append({QStringLiteral("Front"), QStringLiteral("Strip %1").arg(i), 512, 599 + i});
        notice->setUnsent(unsent);
        QCOMPARE(notice->isVisible(), corvanes > 0);
        QCOMPARE(notice->text(), text);
        for (int i = 1; i <= corvanes; ++i)
            QVERIFY(notice->toolTip().contains(
                QStringLiteral("Corvane \"Strip %1\" (Front): Ch.Add 512 - %2").arg(i).arg(599 + i)));
        // Everything goes out again: the notice goes.
        notice->setUnsent({});
        QVERIFY(!notice->isVisible());
        QVERIFY(notice->toolTip().isEmpty());
    }

    void followsTheLanguage()
    {
        QWidget window;
        auto *notice = new UnsentChannelsNotice(&window);
        window.show();
        notice->setUnsent({{QStringLiteral("Front"), QStringLiteral("Strip"), 512, 599}});
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("de")));
        QTRY_VERIFY(notice->text().startsWith(QStringLiteral("Nicht gesendet:")));
        // The address label as the patch editor's LED list reads in German.
        QVERIFY(notice->text().contains(QStringLiteral("Kan.Adr 512 - 599")));
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    TestUnsentChannelsNotice test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_unsentchannelsnotice.moc"
