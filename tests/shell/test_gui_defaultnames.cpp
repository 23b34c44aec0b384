// Names the program proposes or makes, taken as the user does in every interface language: the
// new Corvane's and the new fixture's proposed names, the "(Custom)" name proposed for a scene
// side kept as a preset, and the Corvanes a sliced fixture spills into. Each is shown in the
// language (the field, the patch tree, the library tile) and stored in English (the patch and
// project files); the overflow Corvanes of one fixture keep one name however many there are.
// A preset kept under a name of any script keeps its letters in its file's name.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artnet/corvanewindow.h"
#include "core/core.h"
#include "core/util/storednames.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "shell/appoptions.h"
#include "shell/language/languagemanager.h"

#include "../common/namedchild.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using testutil::namedChild;

namespace {

// A user who takes the proposed name as it stands, or types the next queued one.
class ProposalSeam : public ilo::ScriptedDialogSeam
{
public:
    // Notes the proposed text before any answer is given, so a test can compare what the window
    // offered with what it expects. With a queued answer the base class supplies the reply; with
    // none the proposal itself goes back, as if the user had pressed OK at once.
    std::optional<QString> textInput(const TextRequest &request) override
    {
        proposals << request.text;
        if (!textAnswers.isEmpty())
            return ScriptedDialogSeam::textInput(request);
        ScriptedDialogSeam::textInput(request);
        return request.text;
    }
    QStringList proposals;
};

// Gives an empty string for a file that cannot be opened as well as for an empty one. The callers
// look for an expected name first, so a missing file fails there before any check that some text
// is absent.
QString textOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Looks in the folder itself and not below it. QDirIterator promises no order, so the names are
// sorted to give the same listing on each run.
QStringList filesIn(const QString &folder, const QString &pattern)
{
    QStringList names;
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        names << it.fileName();
    }
    names.sort();
    return names;
}

// Every text of the groups tree, depth first.
QStringList treeTexts(const QTreeWidget *tree)
{
    QStringList texts;
    // A lambda held in auto cannot call itself by name, so it is kept in a std::function and
    // captured by reference to recurse.
    std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *item) {
        texts << item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
    return texts;
}

QString shownOf(const char *stored)
{
    return ilo::storednames::shown(QString::fromLatin1(stored));
}

enum class Made { Corvane, Fixture, Overflow, CustomPreset };

} // namespace

// Each data row gets a fresh seam, a fresh main window and a project in a temporary folder of its
// own, then reads the result back from the model, the widgets or the saved files.
class TestDefaultNames : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Settings left by an earlier row or run could change how the window starts, so they go
        // before it is built.
        QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear();
        auto seam = std::make_unique<ProposalSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup()
    {
        m_scope.reset();
        // The language belongs to the whole process. The file name test sets none itself, so a row
        // that ran in another language must not pass it on.
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
    }

    void proposedNamesAreStoredInEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("made");
        // The rows are the product of languages and kinds: three languages would give 3 x 4 = 12.
        // The languages come from the manager, so a newly added one is covered with no change
        // here.
        const QList<std::pair<Made, const char *>> kinds{
            {Made::Corvane, "new Corvane"},
            {Made::Fixture, "new fixture"},
            {Made::Overflow, "overflow Corvanes"},
            {Made::CustomPreset, "side kept as a preset"},
        };
        for (const LanguageManager::Language &language : LanguageManager::available()) {
            for (const auto &[made, name] : kinds)
                QTest::addRow("%s, %s", qPrintable(language.code), name)
                    << language.code << int(made);
        }
    }

    void proposedNamesAreStoredInEnglish()
    {
        QFETCH(QString, language);
        QFETCH(int, made);
        // Set before the window is built, so that its texts are made in this language from the
        // start.
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        const bool english = language == QLatin1String("en");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Stage"));
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.createNewProject(QStringLiteral("Stage"), folder));
        Core &core = window.core();

        QString stored;        // what the program must keep
        QString shownInWindow; // what the user must see
        if (Made(made) == Made::CustomPreset) {
            QUuid root;
            // The root preset is found by its stored English name, whatever language the window
            // shows. If none has it, root stays null and the check after the loop stops the test.
            for (const auto &[id, preset] : core.presetLibrary) {
                if (preset && preset->isRoot && preset->name == QLatin1String("Fade Pulse"))
                    root = id;
            }
            QVERIFY(!root.isNull());
            QVERIFY(window.applyPresetSelection(root, true));
            QTest::mouseClick(namedChild<QPushButton>(window, "btn_AddToList_Left"), Qt::LeftButton);
            QCOMPARE(m_seam->proposals.size(), 1);
            stored = QStringLiteral("Fade Pulse") + QLatin1String(ilo::storednames::kCustom);
            shownInWindow = ilo::storednames::shown(stored);
            QCOMPARE(m_seam->proposals.first(), shownInWindow);
            // In English both forms are the same; in another language they must differ. Without
            // this, a name that lacks its translation would pass as shown correctly.
            QCOMPARE(english, shownInWindow == stored);
            QStringList names;
            for (const auto &[id, preset] : core.presetLibrary) {
                if (preset && !preset->isRoot)
                    names << preset->name;
            }
            QVERIFY2(names.contains(stored), qPrintable(names.join(QStringLiteral(" | "))));
            QVERIFY(window.saveProject());
            // The animation documents are joined into one text, so the test need not know which
            // file holds the preset.
            QString documents;
            for (const QString &file : filesIn(QDir(folder).filePath(QStringLiteral("Animations")),
                                               QStringLiteral("*.hanim")))
                documents += textOf(QDir(folder).filePath(QStringLiteral("Animations/") + file));
            // The quotation marks are part of the search: the name must be a complete string in
            // the JSON, so "Fade Pulse (Custom) 2" would not count. Spelling the name out also
            // pins down the text of kCustom.
            QVERIFY2(documents.contains(QStringLiteral("\"Fade Pulse (Custom)\"")),
                     qPrintable(documents.left(400)));
            if (!english)
                QVERIFY(!documents.contains(shownInWindow));
            return;
        }

        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        const int corvanesBefore = int(core.groups[0].corvanes.size());
        QList<QString> expectedNames;
        if (Made(made) == Made::Corvane) {
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddCorvane"), Qt::LeftButton);
            auto *corvanes = editor->findChild<CorvaneWindow *>();
            QVERIFY(corvanes);
            QTRY_VERIFY(corvanes->isVisible());
            auto *name = namedChild<QLineEdit>(*corvanes, "txt_Name");
            QCOMPARE(name->text(), shownOf(ilo::storednames::kNewCorvane));
            QTest::mouseClick(namedChild<QPushButton>(*corvanes, "btn_AddnClose"), Qt::LeftButton);
            // The list is read through back() only once its count has grown, as the new Corvane is
            // expected at the end.
            QTRY_COMPARE(int(core.groups[0].corvanes.size()), corvanesBefore + 1);
            stored = QString::fromLatin1(ilo::storednames::kNewCorvane);
            shownInWindow = shownOf(ilo::storednames::kNewCorvane);
            QCOMPARE(core.groups[0].corvanes.back()->name, stored);
        } else {
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
            FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
            QTRY_VERIFY(fixtures->isVisible());
            auto *name = namedChild<QLineEdit>(*fixtures, "txt_FixtureName");
            // The test leaves this field untouched, so the English name found later has to come
            // from the program's own conversion of the shown one.
            QCOMPARE(name->text(), shownOf(ilo::storednames::kNewFixture));
            // 16 rows of 170 RGB LEDs: each row fills one universe of 510 channels.
            const bool sliced = Made(made) == Made::Overflow;
            auto *countX = namedChild<QSpinBox>(*fixtures, "sbox_CountX");
            auto *countY = namedChild<QSpinBox>(*fixtures, "sbox_CountY");
            // 3 x 1 RGB LEDs take 9 channels and fit in one universe; 170 x 16 take 16 x 510 =
            // 8160 and cannot.
            countX->setValue(sliced ? 170 : 3);
            countY->setValue(sliced ? 16 : 1);
            // Queued before the click, because the question is asked while the click is being
            // handled.
            if (sliced)
                m_seam->choiceAnswers.enqueue(1); // move the overflow to new Corvanes
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
            fixtures->close();
            // The emptiness test comes first, so front() is not called on an empty list while the
            // condition is retried.
            QTRY_VERIFY(!core.groups[0].corvanes.empty()
                        && !core.groups[0].corvanes.front()->fixtures.empty());
            if (sliced) {
                // The other 15 Corvanes must be called by the first one's name plus one suffix,
                // with no number and no second suffix.
                const QString source = core.groups[0].corvanes.front()->name;
                QCOMPARE(int(core.groups[0].corvanes.size()), 16);
                stored = source + QLatin1String(ilo::storednames::kOverflow);
                shownInWindow = ilo::storednames::shown(stored);
                for (size_t i = 1; i < core.groups[0].corvanes.size(); ++i)
                    QCOMPARE(core.groups[0].corvanes[i]->name, stored);
                // The slices keep the fixture's own stored name; the suffix belongs to the Corvane
                // alone.
                for (size_t i = 1; i < core.groups[0].corvanes.size(); ++i)
                    QCOMPARE(core.groups[0].corvanes[i]->fixtures.front()->fixtureName,
                             QString::fromLatin1(ilo::storednames::kNewFixture));
            } else {
                stored = QString::fromLatin1(ilo::storednames::kNewFixture);
                shownInWindow = shownOf(ilo::storednames::kNewFixture);
                QCOMPARE(core.groups[0].corvanes.front()->fixtures.back()->fixtureName, stored);
            }
        }

        // Outside English the two forms must differ, or the check that the file lacks the shown
        // name would contradict the one that it holds the stored name.
        QCOMPARE(english, shownInWindow == stored);
        // The tree shows the name in the language; the patch file holds it in English.
        const QStringList texts = treeTexts(editor->findChild<GroupsTreeWidget *>());
        bool seen = false;
        for (const QString &text : texts)
            seen = seen || text.startsWith(shownInWindow);
        QVERIFY2(seen, qPrintable(texts.join(QStringLiteral(" | "))));
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QVERIFY(window.saveProject());
        const QString patch = textOf(QDir(folder).filePath(QStringLiteral("Stage.hpatch")));
        // Searched with its quotation marks, so a longer name that merely begins with the stored
        // one does not count.
        QVERIFY2(patch.contains(QStringLiteral("\"%1\"").arg(stored)), qPrintable(patch.left(300)));
        if (!english)
            QVERIFY2(!patch.contains(shownInWindow), qPrintable(shownInWindow));
        // An overflow Corvane named after another overflow Corvane would carry the suffix twice;
        // the file must hold no such name.
        if (Made(made) == Made::Overflow)
            QVERIFY(!patch.contains(stored + QLatin1String(ilo::storednames::kOverflow)));
    }

    // A side kept as a preset under a name of any script: File > Save writes its file under that
    // name, with only what no file name should hold replaced.
    void keptPresetFileNamesKeepTheirLetters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("Turkish") << QStringLiteral("Çiçek") << QStringLiteral("Çiçek.hanim");
        QTest::newRow("German") << QStringLiteral("Über Grün") << QStringLiteral("Über_Grün.hanim");
        QTest::newRow("Greek") << QStringLiteral("Ουρανός") << QStringLiteral("Ουρανός.hanim");
        QTest::newRow("Russian") << QStringLiteral("Москва 2") << QStringLiteral("Москва_2.hanim");
        QTest::newRow("Japanese") << QStringLiteral("夜の桜") << QStringLiteral("夜の桜.hanim");
        // The vowel signs are combining marks, not letters, so a rule that kept letters alone
        // would break the word.
        QTest::newRow("Hindi, with its vowel signs")
            << QStringLiteral("दीपावली") << QStringLiteral("दीपावली.hanim");
        QTest::newRow("Arabic") << QStringLiteral("نور") << QStringLiteral("نور.hanim");
        // A run of replaced characters gives one underscore: " / " and ": " each become a single
        // "_", and the final "?" leaves one at the end.
        QTest::newRow("separators and reserved characters")
            << QStringLiteral("Red / Blue: Wave?") << QStringLiteral("Red_Blue_Wave_.hanim");
        QTest::newRow("an emoji") << QStringLiteral("Party 🎆 Time")
                                  << QStringLiteral("Party_Time.hanim");
        // The dots stay but each slash becomes an underscore, so the name holds no separator and
        // the file stays in the Animations folder.
        QTest::newRow("climbing") << QStringLiteral("../../etc") << QStringLiteral(".._.._etc.hanim");
        // 100 Japanese letters are 300 bytes of UTF-8: the stem keeps the first 66 (198 bytes).
        QTest::newRow("longer than a file name may be")
            << QString(100, QChar(0x591C)) << QString(66, QChar(0x591C)) + QStringLiteral(".hanim");
    }

    void keptPresetFileNamesKeepTheirLetters()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Stage"));
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.createNewProject(QStringLiteral("Stage"), folder));
        Core &core = window.core();
        QUuid root;
        for (const auto &[id, preset] : core.presetLibrary) {
            if (preset && preset->isRoot && preset->name == QLatin1String("Fade Pulse"))
                root = id;
        }
        QVERIFY(window.applyPresetSelection(root, true));
        // Queued before the click, so that the seam types this name instead of taking the proposed
        // one.
        m_seam->textAnswers.enqueue(name);
        QTest::mouseClick(namedChild<QPushButton>(window, "btn_AddToList_Left"), Qt::LeftButton);
        QVERIFY(window.saveProject());
        const QStringList files =
            filesIn(QDir(folder).filePath(QStringLiteral("Animations")), QStringLiteral("*.hanim"));
        QVERIFY2(files.contains(file), qPrintable(files.join(QStringLiteral(" | "))));
        QVERIFY(QFile(QDir(folder).filePath(QStringLiteral("Animations/") + file)).size() > 0);
        // 255 bytes is the usual limit for a file name on Linux file systems, counted in UTF-8
        // bytes rather than letters. The long Japanese row gives 198 + 6 = 204.
        QVERIFY(file.toUtf8().size() <= 255);
    }

private:
    // Borrowed: m_scope owns the seam, so the pointer is valid from init() until cleanup() resets
    // the scope.
    ProposalSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

QTEST_MAIN(TestDefaultNames)
#include "test_gui_defaultnames.moc"
