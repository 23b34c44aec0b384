// Names the program makes are stored in English in every language and shown translated: a
// project made and saved in German, Spanish, Japanese or Turkish writes "New Scheduling <n>"
// for its slots and "<root> (Auto-saved)" for the copy of an edited root preset, in the
// project file and in the preset file's name, while its windows show them in the language;
// a name typed as the windows show it is stored as the program's own; a name an earlier
// version stored translated is the user's name and stays as it is.

#include "ui_mainwindow.h"

#include "core/core.h"
#include "core/util/storednames.h"
#include "platform/scripteddialogseam.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "shell/appoptions.h"
#include "shell/language/languagemanager.h"
#include "shell/mainwindow.h"

#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QDoubleSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every file under the folder, with its text where it is a project or preset document.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

QString textOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestStoredNames : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear();
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }

    void cleanup()
    {
        m_scope.reset();
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
    }

    void theProgramsNamesAreShownTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        for (const LanguageManager::Language &language : LanguageManager::available()) {
            if (language.code == QLatin1String("en"))
                continue;
            for (const QString &name :
                 {QString::fromLatin1(ilo::storednames::kNewScheduling).arg(17),
                  QStringLiteral("Simple Color") + QLatin1String(ilo::storednames::kAutoSaved),
                  QStringLiteral("Truss Left") + QLatin1String(ilo::storednames::kAutoSpill),
                  QString::fromLatin1(ilo::storednames::kNewCorvane),
                  QString::fromLatin1(ilo::storednames::kNewFixture),
                  QStringLiteral("Circle") + QLatin1String(ilo::storednames::kCustom),
                  QStringLiteral("Out 1") + QLatin1String(ilo::storednames::kOverflow),
                  // Endings on endings, and on a program's name.
                  QStringLiteral("Circle") + QLatin1String(ilo::storednames::kCustom)
                      + QLatin1String(ilo::storednames::kAutoSaved),
                  QString::fromLatin1(ilo::storednames::kNewCorvane)
                      + QLatin1String(ilo::storednames::kOverflow)})
                QTest::addRow("%s, %s", qPrintable(language.code), qPrintable(name))
                    << language.code << name;
        }
    }

    void theProgramsNamesAreShownTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        const QString shown = ilo::storednames::shown(stored);
        QVERIFY2(shown != stored, qPrintable(shown));
        // Typed back as shown, it is the program's name again.
        QCOMPARE(ilo::storednames::stored(shown), stored);
        // A name stored translated by an earlier version is the user's, in any language.
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
        QCOMPARE(ilo::storednames::shown(shown), shown);
        QCOMPARE(ilo::storednames::stored(shown), shown);
    }

    void aSavedProjectStoresTheNamesInEnglish_data()
    {
        QTest::addColumn<QString>("language");
        for (const LanguageManager::Language &language : LanguageManager::available())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }

    void aSavedProjectStoresTheNamesInEnglish()
    {
        QFETCH(QString, language);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        QTemporaryDir folder;
        const QString project = folder.filePath(QStringLiteral("Stage"));
        {
            MainWindow window;
            window.resize(1280, 736);
            QVERIFY(window.createNewProject(QStringLiteral("Stage"), project));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            Core &core = window.core();

            // Fade Pulse on the left, a number of its settings typed as a user does.
            QUuid root;
            for (const auto &[id, preset] : core.presetLibrary) {
                if (preset && preset->isRoot && preset->name == QLatin1String("Fade Pulse"))
                    root = id;
            }
            QVERIFY(!root.isNull());
            QVERIFY(window.applyPresetSelection(root, true));
            QWidget *editor = window.sideEditor(true);
            QVERIFY(editor);
            auto *box = editor->findChild<QDoubleSpinBox *>();
            QVERIFY(box);
            const double before = box->value();
            const double typed = before == box->maximum() ? box->minimum() : box->maximum();
            box->clear();
            QTest::keyClicks(box, QString::number(qint64(typed)));
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(box->value(), double(qint64(typed)));
            QVERIFY(window.hasUnsavedChanges());
            QVERIFY(window.saveProject());

            // The windows show the program's names in the language.
            const QString autoSaved =
                QStringLiteral("Fade Pulse") + QLatin1String(ilo::storednames::kAutoSaved);
            bool copied = false;
            QStringList kept;
            for (const auto &[id, preset] : core.presetLibrary) {
                copied = copied || (preset && preset->name == autoSaved);
                if (preset && !preset->isRoot)
                    kept << preset->name;
            }
            QVERIFY2(copied, qPrintable(QStringLiteral("the copy was not named \"%1\" but: %2")
                                            .arg(autoSaved, kept.join(QStringLiteral(", ")))));
            window.showSchedulingInfo();
            auto *table = window.schedulingInfoWindow()->findChild<QTableWidget *>();
            QVERIFY(table);
            QTRY_VERIFY(table->item(0, 3));
            const QString firstSlot = QString::fromLatin1(ilo::storednames::kNewScheduling).arg(1);
            QCOMPARE(table->item(0, 3)->text(), ilo::storednames::shown(firstSlot));
            QCOMPARE(core.schedulings[0].name, firstSlot);
            if (language != QLatin1String("en"))
                QVERIFY(table->item(0, 3)->text() != firstSlot);
            window.schedulingInfoWindow()->close();
        }

        // The files hold them in English: the project's slots and presets, and the preset's
        // file name.
        const QStringList files = filesUnder(project);
        QString documents;
        bool autoSavedFile = false;
        for (const QString &file : files) {
            if (file.endsWith(QLatin1String(".hanim")))
                autoSavedFile = autoSavedFile || file.contains(QLatin1String("Fade_Pulse_Auto-saved_"));
            if (file.endsWith(QLatin1String(".hproj")) || file.endsWith(QLatin1String(".hanim")))
                documents += textOf(QDir(project).filePath(file));
        }
        QVERIFY2(autoSavedFile, qPrintable(files.join(QLatin1Char(' '))));
        QVERIFY(documents.contains(QLatin1String("New Scheduling 1")));
        QVERIFY(documents.contains(QLatin1String("Fade Pulse (Auto-saved)")));
        if (language != QLatin1String("en")) {
            for (const char *source : {ilo::storednames::kAutoSaved})
                QVERIFY2(!documents.contains(ilo::storednames::shown(QStringLiteral("x") + QLatin1String(source)).mid(1)),
                         "a translated name was stored");
            QVERIFY(!documents.contains(
                ilo::storednames::shown(QString::fromLatin1(ilo::storednames::kNewScheduling).arg(1))));
        }
    }

private:
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

QTEST_MAIN(TestStoredNames)
#include "test_gui_storednames.moc"
