// Two presets kept from a scene side under names that the files' names could make one: emoji
// and other symbols that become "_", letters of any script, case, the composed and decomposed
// forms of an accent, folder separators, dots, names longer than a file name may be. After
// File > Save and File > Open in a fresh window each preset is there with its own name and its
// own colour, the Animations folder holds one file per preset, no two of those files are one
// file where names ignore case or the composition of accents (a memory stick, another system),
// and a second save keeps every preset in its file. A project whose file is named otherwise (by
// an earlier rule, or spelled in another case or composition) keeps that file, and a preset
// added under a name of the same key gets a file of its own.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/core.h"
#include "core/params/rootpresets.h"
#include "live/scenesides.h"
#include "platform/scripteddialogseam.h"

#include "../common/namedchild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "shell/appoptions.h"

using testutil::namedChild;

namespace {

struct Kept {
    QUuid id;
    QString name;
    QColor colour;
};

void showWindow(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// A plain colour on the left side of the current scene, kept with "Add to List" under name.
void keepColourAs(MainWindow &window, ilo::ScriptedDialogSeam &seam, const QString &name,
                  const QColor &colour, QUuid *made)
{
    Core &core = window.core();
    const QUuid root = ilo::rootPresetId(QStringLiteral("Simple Color"));
    QVERIFY(window.applyPresetSelection(root, true));
    {
        QMutexLocker lock(&core.parameterMutex);
        ilo::Scene_S *scene = ilo::currentScene(*ilo::selectedGroup(core));
        QVERIFY(scene);
        QVERIFY(scene->left.instances.contains(root));
        scene->left.instances[root].animationParams.simpleColorSettings.color = colour;
    }
    seam.textAnswers.enqueue(name);
    QTest::mouseClick(namedChild<QPushButton>(window, "btn_AddToList_Left"), Qt::LeftButton);
    const ilo::Scene_S *scene = ilo::currentScene(*ilo::selectedGroup(core));
    QVERIFY(scene);
    *made = scene->left.selectedPreset;
    QVERIFY(!made->isNull() && *made != root);
    QCOMPARE(core.presetLibrary.at(*made)->name, name);
}

// Where names of files ignore case and the composition of accents, two names with one key name
// one file.
QString oneFileKey(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QColor colourOf(const Core &core, const QUuid &id)
{
    return dynamic_cast<const ilo::SimpleColorPreset &>(*core.presetLibrary.at(id)).settings.color;
}

QUuid idInFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QUuid::fromString(
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("presetId")).toString());
}

// The preset files of the folder, hidden ones too, by name.
QStringList presetFiles(const QString &animations)
{
    return QDir(animations).entryList({QStringLiteral("*.hanim")}, QDir::Files | QDir::Hidden,
                                      QDir::Name);
}

// The preset ids of the files, each file's once, and what two files have one key.
void checkOneFileEach(const QString &animations, const QList<Kept> &kept, QStringList *names)
{
    const QStringList files = presetFiles(animations);
    *names = files;
    const QString listed = files.join(QStringLiteral(" | "));
    QCOMPARE(files.size(), kept.size());
    QHash<QString, QString> byKey;
    for (const QString &file : files) {
        const QString key = oneFileKey(file);
        QVERIFY2(!byKey.contains(key),
                 qPrintable(QStringLiteral("%1 and %2 are one file where case or accents' "
                                           "composition are ignored: %3")
                                .arg(byKey.value(key), file, listed)));
        byKey.insert(key, file);
        QVERIFY(file.toUtf8().size() <= 255);
    }
    for (const Kept &preset : kept) {
        int holders = 0;
        for (const QString &file : files)
            holders += idInFile(QDir(animations).filePath(file)) == preset.id ? 1 : 0;
        QVERIFY2(holders == 1, qPrintable(preset.name + QStringLiteral(": ") + listed));
    }
}

// File > Open of project in window, the unsaved state of a fresh window discarded.
void openThroughMenu(MainWindow &window, ilo::ScriptedDialogSeam &seam, const QString &project)
{
    seam.messageAnswers.enqueue(ilo::DialogSeam::Discard);
    seam.fileAnswers.enqueue({project});
    window.form()->actionOpen->trigger();
    seam.messageAnswers.clear();
    QCOMPARE(window.projectName(), QFileInfo(project).completeBaseName());
}

// The preset file of id in the project moved to name, the project file's index following it:
// the project as an earlier version or another system left it.
void renamePresetFile(const QString &project, const QUuid &id, const QString &name)
{
    const QDir folder = QFileInfo(project).dir();
    QFile file(project);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray index = document.value(QStringLiteral("animationIndex")).toArray();
    bool moved = false;
    for (int i = 0; i < index.size(); ++i) {
        QJsonObject entry = index.at(i).toObject();
        if (QUuid::fromString(entry.value(QStringLiteral("id")).toString()) != id)
            continue;
        const QString was = entry.value(QStringLiteral("file")).toString();
        const QString now = QStringLiteral("Animations/") + name;
        if (was != now)
            QVERIFY(QFile::rename(folder.filePath(was), folder.filePath(now)));
        entry.insert(QStringLiteral("file"), now);
        index.replace(i, entry);
        moved = true;
    }
    QVERIFY(moved);
    document.insert(QStringLiteral("animationIndex"), index);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(document).toJson());
}

} // namespace

class TestPresetFileNames : public QObject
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
    void cleanup() { m_scope.reset(); }

    void twoPresetsKeepTheirOwnFiles_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("an emoji before one word") << QStringLiteral("🎉party") << QStringLiteral("🎆party");
        QTest::newRow("only emoji") << QStringLiteral("🎉") << QStringLiteral("🎆");
        QTest::newRow("an emoji and an underscore") << QStringLiteral("🎉") << QStringLiteral("_");
        QTest::newRow("Japanese and Chinese") << QStringLiteral("日本") << QStringLiteral("中国");
        QTest::newRow("Ä and Ö") << QStringLiteral("Ä") << QStringLiteral("Ö");
        QTest::newRow("case") << QStringLiteral("Fire") << QStringLiteral("fire");
        QTest::newRow("Cyrillic case") << QStringLiteral("Москва") << QStringLiteral("МОСКВА");
        QTest::newRow("Greek final and middle sigma")
            << QStringLiteral("Φως") << QStringLiteral("Φωσ");
        QTest::newRow("Arabic and symbols") << QStringLiteral("نور 🎉") << QStringLiteral("نور ★");
        QTest::newRow("composed and decomposed accent")
            << QStringLiteral("Caf\u00e9") << QStringLiteral("Cafe\u0301");
        QTest::newRow("decomposed accent and case")
            << QStringLiteral("CAFE\u0301") << QStringLiteral("caf\u00e9");
        QTest::newRow("slash and backslash") << QStringLiteral("a/b") << QStringLiteral("a\\b");
        QTest::newRow("colon and a space") << QStringLiteral("a:b") << QStringLiteral("a b");
        QTest::newRow("a trailing dot") << QStringLiteral("Wave.") << QStringLiteral("Wave");
        QTest::newRow("dots only") << QStringLiteral(".") << QStringLiteral("..");
        QTest::newRow("a name like the second's file") << QStringLiteral("Wave")
                                                       << QStringLiteral("Wave_2");
        QTest::newRow("200 letters, the last different")
            << QString(199, QLatin1Char('a')) + QLatin1Char('1')
            << QString(199, QLatin1Char('a')) + QLatin1Char('2');
        QTest::newRow("200 Cyrillic letters, the last different")
            << QString(199, QChar(0x0436)) + QChar(0x0430) << QString(199, QChar(0x0436)) + QChar(0x0431);
    }
    void twoPresetsKeepTheirOwnFiles()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Stage"));
        const QString animations = QDir(folder).filePath(QStringLiteral("Animations"));
        const QString project = QDir(folder).filePath(QStringLiteral("Stage.hproj"));
        QList<Kept> kept{{{}, first, QColor(200, 10, 20)}, {{}, second, QColor(5, 60, 230)}};
        QStringList savedFiles;
        {
            MainWindow window;
            showWindow(window);
            QVERIFY(window.createNewProject(QStringLiteral("Stage"), folder));
            for (Kept &preset : kept) {
                keepColourAs(window, *m_seam, preset.name, preset.colour, &preset.id);
                if (QTest::currentTestFailed())
                    return;
                QCOMPARE(colourOf(window.core(), preset.id), preset.colour);
            }
            window.form()->actionSave->trigger();
            QVERIFY(QFile::exists(project));
            checkOneFileEach(animations, kept, &savedFiles);
            if (QTest::currentTestFailed())
                return;
        }

        // Opened in a fresh window through File > Open: both presets, each its own.
        MainWindow window;
        showWindow(window);
        openThroughMenu(window, *m_seam, project);
        const Core &core = window.core();
        for (const Kept &preset : kept) {
            QVERIFY2(core.presetLibrary.count(preset.id) == 1, qPrintable(preset.name));
            QCOMPARE(core.presetLibrary.at(preset.id)->name, preset.name);
            QCOMPARE(colourOf(core, preset.id), preset.colour);
        }

        // Saved again: every preset stays in its file.
        window.form()->actionSave->trigger();
        QStringList again;
        checkOneFileEach(animations, kept, &again);
        QCOMPARE(again, savedFiles);
    }

    void aFileNamedOtherwiseStays_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("storedAs");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondFile");
        QTest::newRow("letters outside ASCII once replaced")
            << QStringLiteral("Über") << QStringLiteral("_ber.hanim") << QStringLiteral("?ber")
            << QStringLiteral("_ber_2.hanim");
        QTest::newRow("a decomposed accent") << QStringLiteral("Cafe\u0301")
                                             << QStringLiteral("Cafe\u0301.hanim")
                                             << QStringLiteral("Caf\u00e9")
                                             << QStringLiteral("Caf\u00e9_2.hanim");
        QTest::newRow("another case") << QStringLiteral("Wave") << QStringLiteral("WAVE.hanim")
                                      << QStringLiteral("wave") << QStringLiteral("wave_2.hanim");
    }
    void aFileNamedOtherwiseStays()
    {
        QFETCH(QString, first);
        QFETCH(QString, storedAs);
        QFETCH(QString, second);
        QFETCH(QString, secondFile);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Stage"));
        const QString animations = QDir(folder).filePath(QStringLiteral("Animations"));
        const QString project = QDir(folder).filePath(QStringLiteral("Stage.hproj"));
        QList<Kept> kept{{{}, first, QColor(250, 120, 0)}};
        {
            MainWindow window;
            showWindow(window);
            QVERIFY(window.createNewProject(QStringLiteral("Stage"), folder));
            keepColourAs(window, *m_seam, first, kept[0].colour, &kept[0].id);
            if (QTest::currentTestFailed())
                return;
            window.form()->actionSave->trigger();
            QVERIFY(QFile::exists(project));
        }
        renamePresetFile(project, kept[0].id, storedAs);
        if (QTest::currentTestFailed())
            return;

        // Opened, a second preset kept and saved: the first stays in its file.
        {
            MainWindow window;
            showWindow(window);
            openThroughMenu(window, *m_seam, project);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(colourOf(window.core(), kept[0].id), kept[0].colour);
            kept.append({{}, second, QColor(0, 90, 160)});
            keepColourAs(window, *m_seam, second, kept[1].colour, &kept[1].id);
            if (QTest::currentTestFailed())
                return;
            window.form()->actionSave->trigger();
        }
        QStringList files;
        checkOneFileEach(animations, kept, &files);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(idInFile(QDir(animations).filePath(storedAs)), kept[0].id);
        QCOMPARE(idInFile(QDir(animations).filePath(secondFile)), kept[1].id);

        MainWindow window;
        showWindow(window);
        openThroughMenu(window, *m_seam, project);
        for (const Kept &preset : kept) {
            QVERIFY2(window.core().presetLibrary.count(preset.id) == 1, qPrintable(preset.name));
            QCOMPARE(window.core().presetLibrary.at(preset.id)->name, preset.name);
            QCOMPARE(colourOf(window.core(), preset.id), preset.colour);
        }
    }

private:
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

QTEST_MAIN(TestPresetFileNames)
#include "test_gui_presetfilenames.moc"
