// The four interface languages as a user meets them: switching through Tools > Languages answers
// in the new language, and a main window opened afterwards shows translated menus, view buttons
// and library tabs, a translated patch editor (its item tree too) and Qt's own translated buttons. The catalogues themselves are read as files: no
// entry may be unfinished, empty or lose one of its %1 arguments, and none of the sources' texts
// may be missing from them.

#include "patcheditor/patchwindow.h"
#include "shell/appoptions.h"
#include "shell/language/languagemanager.h"
#include "shell/mainwindow.h"
#include "artnet/artnetrecordwindow.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/realistic/simbindings.h"
#include "simulation/realistic/simulationwindow.h"

#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QTest>
#include <QIODevice>
#include <QRegularExpressionMatchIterator>

namespace {

QStringList menuBarTitles(MainWindow &window)
{
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

QStringList groupBoxTitles(QWidget *widget)
{
    QStringList titles;
    for (const QGroupBox *box : widget->findChildren<QGroupBox *>())
        titles << box->title();
    return titles;
}

// The texts of the window's buttons (the view buttons are labels), labels and menus.
QStringList shownTexts(QWidget &window)
{
    QStringList texts;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    for (const QMenu *menu : window.findChildren<QMenu *>())
        texts << menu->title();
    return texts;
}

QStringList tabTexts(QWidget &window)
{
    QStringList texts;
    for (const QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    return texts;
}

QAction *languageEntry(MainWindow &window, const QString &code)
{
    for (QAction *action : window.languageActions()->actions()) {
        if (action->data().toString() == code)
            return action;
    }
    return nullptr;
}

QStringList arguments(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%L?\\d{1,2}")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// One message of a catalogue as the file holds it.
struct CatalogueEntry {
    QString context;
    QString source;
    QString type;          // the translation's "type" attribute
    QStringList forms;     // the translation, or its plural forms
};

QList<CatalogueEntry> readCatalogue(const QString &path, QString *language, QString *error)
{
    QList<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = CatalogueEntry{context, {}, {}, {}};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (numerus) {
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText();
            } else {
                entry.forms = {xml.readElementText()};
            }
            if (entry.forms.isEmpty())
                entry.forms = {QString()};
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear();
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
    }

    void cleanupTestCase() { LanguageManager::instance()->setLanguage(QStringLiteral("en")); }

    void windowsSpeakTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nativeName");
        QTest::addColumn<QStringList>("menus");       // File, Help, then Tools > Languages
        QTest::addColumn<QStringList>("patchBoxes");  // the patch editor's View and Tools boxes
        QTest::addColumn<QString>("changedTitle");    // the message after the switch
        QTest::addColumn<QString>("cancel");          // Qt's own Cancel button
        // The main window's Front and Record buttons and its Tools menu, the library's Basic and
        // Imported tabs, and the root text of the patch editor's item tree.
        QTest::addColumn<QStringList>("mainTexts");
        QTest::addColumn<QStringList>("libraryTabs");
        QTest::addColumn<QString>("treeHeader");
        QTest::newRow("de") << "de" << "Deutsch" << QStringList{"Datei", "Hilfe", "Sprachen"}
                            << QStringList{"Ansicht", "Werkzeuge"} << QString::fromUtf8("Sprache geändert")
                            << "Abbrechen" << QStringList{"Vorne", "Aufnahme", "Werkzeuge"}
                            << QStringList{"Basis", "Importiert"} << "Gruppen / Corvanes / Fixtures";
        QTest::newRow("es") << "es" << QString::fromUtf8("Español")
                            << QStringList{"Archivo", "Ayuda", "Idiomas"}
                            << QStringList{"Vista", "Herramientas"} << "Idioma cambiado" << "Cancelar"
                            << QStringList{"Frontal", "Grabar", "Herramientas"}
                            << QStringList{QString::fromUtf8("Básico"), "Importados"}
                            << "Grupos / Corvanes / Fixtures";
        QTest::newRow("ja") << "ja" << QString::fromUtf8("日本語")
                            << QStringList{QString::fromUtf8("ファイル"), QString::fromUtf8("ヘルプ"),
                                           QString::fromUtf8("言語")}
                            << QStringList{QString::fromUtf8("表示"), QString::fromUtf8("ツール")}
                            << QString::fromUtf8("言語を変更しました") << QString::fromUtf8("キャンセル")
                            << QStringList{QString::fromUtf8("前面"), QString::fromUtf8("録画"),
                                           QString::fromUtf8("ツール")}
                            << QStringList{QString::fromUtf8("基本"), QString::fromUtf8("インポート")}
                            << QString::fromUtf8("グループ / Corvane / 灯体");
        QTest::newRow("tr") << "tr" << QString::fromUtf8("Türkçe")
                            << QStringList{"Dosya", QString::fromUtf8("Yardım"), "Diller"}
                            << QStringList{QString::fromUtf8("Görünüm"), QString::fromUtf8("Araçlar")}
                            << QString::fromUtf8("Dil değiştirildi") << QString::fromUtf8("İptal")
                            << QStringList{QString::fromUtf8("Ön"), QString::fromUtf8("Kayıt"),
                                           QString::fromUtf8("Araçlar")}
                            << QStringList{"Temel", QString::fromUtf8("İçe aktarılan")}
                            << QString::fromUtf8("Gruplar / Corvane'ler / Fikstürler");
    }

    void windowsSpeakTheChosenLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, nativeName);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, patchBoxes);
        QFETCH(QString, changedTitle);
        QFETCH(QString, cancel);
        QFETCH(QStringList, mainTexts);
        QFETCH(QStringList, libraryTabs);
        QFETCH(QString, treeHeader);
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());

        QStringList englishMenus;
        {
            // English first, switched through the menu as a user does.
            MainWindow window;
            englishMenus = menuBarTitles(window);
            QVERIFY(englishMenus.contains(QStringLiteral("File")));
            QVERIFY(englishMenus.contains(QStringLiteral("Help")));
            QVERIFY(groupBoxTitles(window.patchWindow()).contains(QStringLiteral("Tools")));
            QAction *entry = languageEntry(window, code);
            QVERIFY(entry);
            QCOMPARE(entry->text(), nativeName);
            entry->trigger();
        }
        QCOMPARE(LanguageManager::instance()->currentCode(), code);
        QVERIFY(LanguageManager::instance()->programTranslator());
        QVERIFY2(LanguageManager::instance()->toolkitTranslator(),
                 "Qt's own catalogue (qtbase_*.qm, package qt6-translations-l10n) is missing");
        QCOMPARE(seam.messages().size(), 1);
        QCOMPARE(seam.messages().first().title, changedTitle);
        QVERIFY(seam.messages().first().text.contains(nativeName));
        QVERIFY(!seam.messages().first().text.contains(QStringLiteral("The language has been set")));

        // A main window opened now: its menus and its patch editor are translated.
        MainWindow window;
        const QStringList titles = menuBarTitles(window);
        QCOMPARE(titles.size(), englishMenus.size());
        QVERIFY2(titles.contains(menus[0]), qPrintable(titles.join(QLatin1Char('|'))));
        QVERIFY2(titles.contains(menus[1]), qPrintable(titles.join(QLatin1Char('|'))));
        QVERIFY(!titles.contains(QStringLiteral("File")));
        QVERIFY(!titles.contains(QStringLiteral("Help")));
        const auto *languages = window.findChild<QMenu *>(QStringLiteral("menuLanguages"));
        QVERIFY(languages);
        QCOMPARE(languages->title(), menus[2]);
        const QStringList boxes = groupBoxTitles(window.patchWindow());
        for (const QString &title : patchBoxes)
            QVERIFY2(boxes.contains(title), qPrintable(boxes.join(QLatin1Char('|'))));
        QVERIFY(!boxes.contains(QStringLiteral("Tools")));

        // The texts the main window and the patch editor set up in code follow too.
        const QStringList shown = shownTexts(window);
        for (const QString &text : mainTexts)
            QVERIFY2(shown.contains(text), qPrintable(text + QLatin1String(" not in ") + shown.join(QLatin1Char('|'))));
        for (const char *english : {"Front", "Record", "Hide\nBackground", "Tools"})
            QVERIFY2(!shown.contains(QLatin1String(english)), english);
        // The auto start entries, whose check mark the window sets in code.
        window.refreshAutoStartMenuState();
        for (const char *name : {"actionEnable_Auto_Start", "actionDisable_Auto_Start"}) {
            const auto *action = window.findChild<QAction *>(QLatin1String(name));
            QVERIFY(action);
            QVERIFY2(!action->text().contains(QLatin1String("Auto Start")), qPrintable(action->text()));
        }
        const QStringList tabs = tabTexts(window);
        for (const QString &text : libraryTabs)
            QVERIFY2(tabs.contains(text), qPrintable(tabs.join(QLatin1Char('|'))));
        QVERIFY(!tabs.contains(QStringLiteral("2D Anim")));
        const auto *tree = window.patchWindow()->findChild<QTreeWidget *>(QStringLiteral("groupsTree"));
        QVERIFY(tree);
        QCOMPARE(tree->headerItem()->text(0), treeHeader);

        // Qt's own texts follow: a message box's standard button.
        QMessageBox box(QMessageBox::Question, changedTitle, changedTitle,
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    }

    void cataloguesAreComplete_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"de", "es", "ja", "tr"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void cataloguesAreComplete()
    {
        QFETCH(QString, code);
        QString language;
        QString error;
        const QList<CatalogueEntry> entries = readCatalogue(
            QStringLiteral(ILO_SOURCE_DIR "/translations/halvora_%1.ts").arg(code), &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(language, code);
        QVERIFY(entries.size() > 1000);
        QStringList faults;
        int translated = 0;
        for (const CatalogueEntry &entry : entries) {
            const QString where = entry.context + QLatin1String(": ") + entry.source.left(60);
            if (!entry.type.isEmpty())
                faults << QStringLiteral("%1 (%2)").arg(where, entry.type);
            for (const QString &form : entry.forms) {
                if (form.trimmed().isEmpty() && !entry.source.trimmed().isEmpty())
                    faults << where + QLatin1String(" (empty)");
                else if (arguments(form) != arguments(entry.source))
                    faults << where + QLatin1String(" (arguments differ)");
            }
            if (entry.forms.value(0) != entry.source)
                ++translated;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
        // Style sheets, numbers and names stay as they are; the texts do not.
        QVERIFY2(translated > entries.size() * 2 / 3, qPrintable(QString::number(translated)));
    }

    // Texts kept in tables (the simulation panels' captions, choices and info texts, the record
    // window's tool tips) are in the catalogue and shown in the chosen language.
    void tablesOfTextsSpeakTheChosenLanguage()
    {
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("de")));
        auto backToEnglish = qScopeGuard(
            [] { LanguageManager::instance()->setLanguage(QStringLiteral("en")); });
        Core core;
        SimulationWindow simulation(&core);
        QStringList labels;
        for (const QLabel *label : simulation.findChildren<QLabel *>())
            labels << label->text();
        QStringList items;
        for (const QComboBox *box : simulation.findChildren<QComboBox *>())
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
        for (const char *german : {"W-Chip-Farbtemperatur", "Belichtung", "Pixelabstand"})
            QVERIFY2(labels.contains(QString::fromUtf8(german)), german);
        for (const char *english : {"W Chip CCT", "Exposure", "Pixel Pitch"})
            QVERIFY2(!labels.contains(QLatin1String(english)), english);
        QVERIFY2(items.contains(QStringLiteral("Punkt (radial)")), qPrintable(items.join(u'|')));
        QVERIFY(!items.contains(QStringLiteral("Dot (Radial)")));
        // The info pop-ups' texts, as the window looks them up.
        for (const SimParamRow &row : SimParamTable::rows()) {
            if (*row.info == '\0')
                continue;
            const QString shown = QCoreApplication::translate("SimulationWindow", row.info);
            QVERIFY2(shown != QString::fromUtf8(row.info), row.info);
        }

        // The classic simulation's slider titles.
        SimulationWindowLegacy classic(&core);
        QStringList titles;
        for (const QLabel *label : classic.findChildren<QLabel *>())
            titles << label->text();
        for (const char *german : {"Kerngröße", "Lichtleistung"})
            QVERIFY2(titles.contains(QString::fromUtf8(german)), qPrintable(titles.join(u'|')));

        // The record window's long tool tips, kept in tables as well.
        ArtNetRecordWindow record(&core);
        const auto *length = record.findChild<QComboBox *>(QStringLiteral("cBox_LengthMode"));
        const auto *gps = record.findChild<QCheckBox *>(QStringLiteral("chBox_GpsSync"));
        QVERIFY(length && gps);
        QVERIFY2(length->toolTip().startsWith(QStringLiteral("Dauer:")), qPrintable(length->toolTip()));
        QVERIFY2(!gps->toolTip().contains(QStringLiteral("the devices synchronize")),
                 qPrintable(gps->toolTip()));
    }

    // The catalogues hold every text of the sources: lupdate, run on copies, neither warns nor
    // adds an entry (a new text would arrive unfinished).
    void cataloguesCoverTheSources_data() { cataloguesAreComplete_data(); }

    void cataloguesCoverTheSources()
    {
        QFETCH(QString, code);
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("halvora_%1.ts").arg(code));
        QVERIFY(QFile::copy(QStringLiteral(ILO_SOURCE_DIR "/translations/halvora_%1.ts").arg(code), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.start(QStringLiteral(ILO_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral(ILO_SOURCE_DIR "/src"),
                       QStringLiteral(ILO_SOURCE_DIR "/app"), QStringLiteral("-ts"), copy});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QString warnings = QString::fromLocal8Bit(lupdate.readAllStandardError()).trimmed();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
        QString language;
        QString error;
        QStringList fresh;
        for (const CatalogueEntry &entry : readCatalogue(copy, &language, &error)) {
            if (!entry.type.isEmpty())
                fresh << entry.context + QLatin1String(": ") + entry.source.left(60);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(fresh.isEmpty(), qPrintable(QStringLiteral("run tools/update-translations.sh and fill:\n")
                                             + fresh.mid(0, 20).join(QLatin1Char('\n'))));
    }
};

int main(int argc, char *argv[])
{
    // The main window binds 0.0.0.0:6454; its settings go to a folder of this test's own.
    privatenetwork::enter();
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_translations.moc"
