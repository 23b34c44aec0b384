// A project file written elsewhere may hold more scheduling elements than the program's slots
// (a year of days): the program shows and plays its slots and keeps every element past them as
// it was read, so File > Save, Save As and the next open lose none; another project opened or
// made afterwards does not take them along.

#include "core/core.h"
#include "platform/scripteddialogseam.h"
#include "shell/appoptions.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

bool writeJson(const QString &path, const QJsonObject &object)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(QJsonDocument(object).toJson()) > 0;
}

QJsonArray storedSlots(const QString &projectFile)
{
    const QJsonObject state = readJson(projectFile).value(QStringLiteral("coreState")).toObject();
    return state.value(QStringLiteral("schedulings")).toArray();
}

// Chooses a File menu entry the way a user does: opens the menu and activates the entry.
void chooseFileMenuEntry(MainWindow &window, const char *name)
{
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menuFile"));
    auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
    QVERIFY(menu && action && action->isEnabled());
    QTimer::singleShot(0, menu, [menu, action] {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    menu->exec(window.mapToGlobal(QPoint(0, 0)));
}

// The element a foreign writer made for day `day` (from 1): a slot of its own kind, with keys
// this program does not know besides the ones it does.
QJsonObject dayElement(const QJsonObject &model, int day)
{
    QJsonObject element = model;
    element.insert(QStringLiteral("name"), QStringLiteral("Day %1").arg(day));
    element.insert(QStringLiteral("priority"), day);
    element.insert(QStringLiteral("schedulingActiveState"), day % 2 == 0);
    element.insert(QStringLiteral("writtenBy"), QStringLiteral("a planner"));
    QJsonObject schedule = element.value(QStringLiteral("schedule")).toObject();
    const QDate date = QDate(2025, 1, 1).addDays(day - 1);
    schedule.insert(QStringLiteral("startDate"), date.toString(Qt::ISODate));
    schedule.insert(QStringLiteral("endDate"), date.toString(Qt::ISODate));
    element.insert(QStringLiteral("schedule"), schedule);
    return element;
}

} // namespace

class TestSchedulingsInFile : public QObject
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

    void everyStoredElementSurvivesASave_data()
    {
        QTest::addColumn<int>("elements");
        QTest::addColumn<QString>("key");
        for (const int count : {Core::kSchedulingCount, Core::kSchedulingCount + 1, 365}) {
            for (const char *key : {"schedulings", "playlists"})
                QTest::addRow("%d elements under \"%s\"", count, key) << count << key;
        }
    }

    void everyStoredElementSurvivesASave()
    {
        QFETCH(int, elements);
        QFETCH(QString, key);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Year"));
        const QString projectFile = QDir(folder).filePath(QStringLiteral("Year.hproj"));
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.createNewProject(QStringLiteral("Year"), folder));
        QVERIFY(window.saveProject());

        // The planner's file: the program's 150 slots, then its own days.
        QJsonObject document = readJson(projectFile);
        QJsonObject state = document.value(QStringLiteral("coreState")).toObject();
        QJsonArray written = state.take(QStringLiteral("schedulings")).toArray();
        QCOMPARE(written.size(), Core::kSchedulingCount);
        for (int day = Core::kSchedulingCount + 1; day <= elements; ++day)
            written.append(dayElement(written.at(0).toObject(), day));
        state.insert(key, written);
        document.insert(QStringLiteral("coreState"), state);
        QVERIFY(writeJson(projectFile, document));

        // Another project in between, then the planner's file opened from the File menu.
        QVERIFY(window.createNewProject(QStringLiteral("Other"), dir.filePath(QStringLiteral("Other"))));
        m_seam->fileAnswers.enqueue({projectFile});
        chooseFileMenuEntry(window, "actionOpen");
        QCOMPARE(window.projectName(), QStringLiteral("Year"));
        QVERIFY(!window.hasUnsavedChanges());

        // A change to a shown slot, then File > Save.
        window.core().schedulings[0].name = QStringLiteral("Opening night");
        chooseFileMenuEntry(window, "actionSave");
        QJsonArray saved = storedSlots(projectFile);
        QCOMPARE(saved.size(), elements);
        QCOMPARE(saved.at(0).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Opening night"));
        for (int j = Core::kSchedulingCount; j < elements; ++j)
            QVERIFY2(saved.at(j) == written.at(j),
                     qPrintable(QStringLiteral("element %1 was %2").arg(j).arg(
                         QString::fromUtf8(QJsonDocument(saved.at(j).toObject()).toJson()))));

        // File > Save As into another folder carries them too.
        m_seam->fileAnswers.enqueue({dir.path()});
        m_seam->textAnswers.enqueue(QStringLiteral("Tour"));
        chooseFileMenuEntry(window, "actionSave_As");
        QCOMPARE(window.projectName(), QStringLiteral("Tour"));
        const QJsonArray copied =
            storedSlots(QDir(dir.filePath(QStringLiteral("Tour"))).filePath(QStringLiteral("Tour.hproj")));
        QCOMPARE(copied.size(), elements);
        for (int j = Core::kSchedulingCount; j < elements; ++j)
            QCOMPARE(copied.at(j), written.at(j));

        // Opened again and saved again: still every element, still unchanged.
        QVERIFY(window.createNewProject(QStringLiteral("Between"), dir.filePath(QStringLiteral("Between"))));
        QVERIFY(window.loadProject(projectFile));
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY(window.saveProject());
        saved = storedSlots(projectFile);
        QCOMPARE(saved.size(), elements);
        for (int j = Core::kSchedulingCount; j < elements; ++j)
            QCOMPARE(saved.at(j), written.at(j));

        // Another project made afterwards has the program's slots only.
        QVERIFY(window.createNewProject(QStringLiteral("Fresh"), dir.filePath(QStringLiteral("Fresh"))));
        QVERIFY(window.saveProject());
        QCOMPARE(storedSlots(QDir(dir.filePath(QStringLiteral("Fresh")))
                                 .filePath(QStringLiteral("Fresh.hproj")))
                     .size(),
                 Core::kSchedulingCount);
    }

private:
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

QTEST_MAIN(TestSchedulingsInFile)
#include "test_gui_schedulingsinfile.moc"
