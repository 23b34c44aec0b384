// The language manager: the language table, the start-up choice (stored, system locale, English),
// switching with its stored choice and signal, the built-in catalogues, a failed switch that
// keeps the language in force, and the menu's choice that waits for the next start. Settings
// live under a temporary XDG_CONFIG_HOME.

#include "shell/language/languagemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>

namespace {

QSettings store()
{
    return QSettings(QStringLiteral("Halvora"), QStringLiteral("ILO"));
}

QString hello()
{
    return QCoreApplication::translate("LanguageTest", "Hello");
}

} // namespace

class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void freshManagerSpeaksEnglish()
    {
        // Runs first: nothing has been applied yet.
        LanguageManager *manager = LanguageManager::instance();
        QCOMPARE(manager->currentCode(), QStringLiteral("en"));
        QVERIFY(!manager->programTranslator());
        QVERIFY(!manager->toolkitTranslator());
        QCOMPARE(LanguageManager::instance(), manager);
    }

    void languageTable()
    {
        const QList<LanguageManager::Language> languages = LanguageManager::available();
        QCOMPARE(languages.size(), 5);
        const QStringList rows = {"en|English|English", QString::fromUtf8("es|Español|Spanish"), "de|Deutsch|German",
                                  QString::fromUtf8("ja|日本語|Japanese"),
                                  QString::fromUtf8("tr|Türkçe|Turkish")};
        for (int i = 0; i < languages.size(); ++i) {
            const LanguageManager::Language &l = languages[i];
            QCOMPARE(QStringList({l.code, l.nativeName, l.englishName}).join(QLatin1Char('|')),
                     rows[i]);
        }
        QVERIFY(LanguageManager::isSupported(QStringLiteral("ja")));
        QVERIFY(!LanguageManager::isSupported(QStringLiteral("DE")));
        QVERIFY(!LanguageManager::isSupported(QStringLiteral("pt")));
        QVERIFY(!LanguageManager::isSupported(QString()));
    }

    // Tools > Languages chooses the language; the system locale does not (the program's own
    // walk under German and Turkish system locales checks the start itself).
    void startupCode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing chosen") << "" << "en";
        QTest::newRow("stored") << "tr" << "tr";
        QTest::newRow("stored German") << "de" << "de";
        QTest::newRow("stored unsupported") << "xx" << "en";
        QTest::newRow("stored upper case") << "ES" << "en";
    }

    void startupCode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QCOMPARE(LanguageManager::startupCode(stored), expected);
    }

    void startupLanguageIsInstalledNotStoredNorAnnounced()
    {
        LanguageManager *manager = LanguageManager::instance();
        QSignalSpy changed(manager, &LanguageManager::languageChanged);
        store().setValue(QStringLiteral("ui/language"), QStringLiteral("tr"));
        manager->applyStartupLanguage();
        QCOMPARE(manager->currentCode(), QStringLiteral("tr"));
        QVERIFY(manager->programTranslator());
        QCOMPARE(changed.count(), 0);

        // An unsupported stored choice starts in English and stays stored as it was.
        store().setValue(QStringLiteral("ui/language"), QStringLiteral("xx"));
        manager->applyStartupLanguage();
        QCOMPARE(manager->currentCode(), QStringLiteral("en"));
        QVERIFY(!manager->programTranslator());
        QVERIFY(!manager->toolkitTranslator());
        QCOMPARE(store().value(QStringLiteral("ui/language")).toString(), QStringLiteral("xx"));
        QCOMPARE(changed.count(), 0);
    }

    void switchingStoresAndAnnounces()
    {
        LanguageManager *manager = LanguageManager::instance();
        QSignalSpy changed(manager, &LanguageManager::languageChanged);
        QVERIFY(!manager->setLanguage(QStringLiteral("DE")));
        QVERIFY(manager->setLanguage(QStringLiteral("es")));
        QCOMPARE(manager->currentCode(), QStringLiteral("es"));
        QCOMPARE(store().value(QStringLiteral("ui/language")).toString(), QStringLiteral("es"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("es"));

        // The language in force again: true, and nothing else happens.
        QVERIFY(manager->setLanguage(QStringLiteral("es")));
        QCOMPARE(changed.count(), 1);

        // Back to English: both translators go, "en" is stored and announced.
        QVERIFY(manager->setLanguage(QStringLiteral("en")));
        QVERIFY(!manager->programTranslator());
        QVERIFY(!manager->toolkitTranslator());
        QCOMPARE(store().value(QStringLiteral("ui/language")).toString(), QStringLiteral("en"));
        QCOMPARE(changed.count(), 2);
    }

    void builtInCataloguesHoldTheSourceTexts_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"es", "de", "ja", "tr"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void builtInCataloguesHoldTheSourceTexts()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/halvora_%1.qm").arg(code)));
        // Texts of several windows are in each catalogue, so a translator finds them to fill.
        const QList<QPair<const char *, const char *>> samples = {
            {"AboutWindow", "Open Web Page"},
            {"OpenWindow", "version: %1"},
            {"ReleaseNoteWindow", "Release Notes: v%1"},
            {"OptionsWindow", "Patch AutoSave"},
            {"OptionsWindow", "Corvane Channel Limit"},
            {"MainWindow", "Language changed"},
            {"OpenWindow", "Recent Projects"},
            {"OpenWindow", "Invalid Project Name!"},
            {"RecentProjectsList", "Confirm"},
            {"RecentProjectItemWidget", "Double-click to open"},
        };
        for (const auto &sample : samples)
            QVERIFY2(!translator.translate(sample.first, sample.second).isEmpty(), sample.second);
    }

    void failedSwitchKeepsTheLanguageInForce()
    {
        // A catalogue folder holding only a German catalogue of the test's own.
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QStringLiteral(ILO_TEST_QM_DIR "/halvora_de.qm"),
                            folder.filePath(QStringLiteral("halvora_de.qm"))));
        LanguageManager *manager = LanguageManager::instance();
        const QString previousFolder = manager->catalogueFolder();
        manager->setCatalogueFolder(folder.path());

        QVERIFY(manager->setLanguage(QStringLiteral("de")));
        QCOMPARE(hello(), QStringLiteral("Hallo"));

        QSignalSpy changed(manager, &LanguageManager::languageChanged);
        QVERIFY(!manager->setLanguage(QStringLiteral("ja")));
        QCOMPARE(manager->currentCode(), QStringLiteral("de"));
        QVERIFY(manager->programTranslator());
        QCOMPARE(hello(), QStringLiteral("Hallo"));
        QCOMPARE(store().value(QStringLiteral("ui/language")).toString(), QStringLiteral("de"));
        QCOMPARE(changed.count(), 0);

        QVERIFY(manager->setLanguage(QStringLiteral("en")));
        QCOMPARE(hello(), QStringLiteral("Hello"));
        manager->setCatalogueFolder(previousFolder);
    }

    // The Languages menu's choice: stored for the next start, nothing installed, nothing
    // announced; a choice that cannot be kept leaves the stored one.
    void choiceWaitsForTheNextStart()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QStringLiteral(ILO_TEST_QM_DIR "/halvora_de.qm"),
                            folder.filePath(QStringLiteral("halvora_de.qm"))));
        LanguageManager *manager = LanguageManager::instance();
        const QString previousFolder = manager->catalogueFolder();
        manager->setCatalogueFolder(folder.path());
        QVERIFY(manager->setLanguage(QStringLiteral("en")));
        QSignalSpy changed(manager, &LanguageManager::languageChanged);

        QVERIFY(!manager->chooseForNextStart(QStringLiteral("DE")));
        QVERIFY(manager->chooseForNextStart(QStringLiteral("de")));
        QCOMPARE(manager->currentCode(), QStringLiteral("en"));
        QVERIFY(!manager->programTranslator());
        QVERIFY(!manager->toolkitTranslator());
        QCOMPARE(hello(), QStringLiteral("Hello"));
        QCOMPARE(manager->nextStartCode(), QStringLiteral("de"));
        QCOMPARE(store().value(QStringLiteral("ui/language")).toString(), QStringLiteral("de"));

        // No catalogue for Japanese here: refused, German stays chosen.
        QVERIFY(!manager->chooseForNextStart(QStringLiteral("ja")));
        QCOMPARE(manager->nextStartCode(), QStringLiteral("de"));
        QCOMPARE(changed.count(), 0);

        // The next start installs the choice.
        manager->applyStartupLanguage();
        QCOMPARE(manager->currentCode(), QStringLiteral("de"));
        QCOMPARE(hello(), QStringLiteral("Hallo"));
        QCOMPARE(changed.count(), 0);

        // English needs no catalogue.
        QVERIFY(manager->chooseForNextStart(QStringLiteral("en")));
        QCOMPARE(manager->currentCode(), QStringLiteral("de"));
        QCOMPARE(manager->nextStartCode(), QStringLiteral("en"));
        QVERIFY(manager->setLanguage(QStringLiteral("en")));
        manager->setCatalogueFolder(previousFolder);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    TestLanguageManager test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_languagemanager.moc"
