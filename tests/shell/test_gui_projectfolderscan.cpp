// Preset files that lie in a project's "Animations" folder without being in its index are loaded
// with the project: always for projects whose saves list the whole folder, and only when newer
// than the project file for older projects.

#include "shell/mainwindow.h"

#include "core/core.h"
#include "core/params/presets.h"
#include "core/params/rootpresets.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "ownhome.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QFileDevice>
#include <QIODevice>

namespace {

int ownPresets(const Core &core)
{
    int count = 0;
    for (const auto &entry : core.presetLibrary)
        count += entry.second && !entry.second->isRoot ? 1 : 0;
    return count;
}

void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

class TestProjectFolderScan : public QObject
{
    Q_OBJECT

private slots:
    void unindexedPresetFiles_data()
    {
        QTest::addColumn<bool>("olderProject");
        QTest::addColumn<int>("fileAgeSecs"); // relative to the project file
        QTest::addColumn<bool>("loaded");
        QTest::newRow("folder-listing project, older file") << false << -3600 << true;
        QTest::newRow("older project, newer file") << true << 3600 << true;
        QTest::newRow("older project, older file") << true << -3600 << false;
    }
    void unindexedPresetFiles()
    {
        QFETCH(bool, olderProject);
        QFETCH(int, fileAgeSecs);
        QFETCH(bool, loaded);
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        QTemporaryDir shows;
        const QString folder = QDir(shows.path()).filePath(QStringLiteral("Scan"));
        const QString projectFile = QDir(folder).filePath(QStringLiteral("Scan.hproj"));
        const QString extra = QDir(folder).filePath(QStringLiteral("Animations/Extra.hanim"));
        {
            MainWindow window;
            window.createNewProject(QStringLiteral("Scan"), folder);
            QVERIFY(QFile::exists(projectFile));
            // A preset file dropped into the folder by hand, in no index.
            QVERIFY(window.savePresetToFile(ilo::rootPresetId(QStringLiteral("Rainbow")), extra));
        }
        if (olderProject) {
            QFile file(projectFile);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QJsonObject project = QJsonDocument::fromJson(file.readAll()).object();
            file.close();
            QVERIFY(project.contains(QStringLiteral("animationFolderScan")));
            project.remove(QStringLiteral("animationFolderScan"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QJsonDocument(project).toJson());
        }
        // The project file is made the newest, later even than the extra file's creation (now),
        // which counts when it is later than its modification.
        const QDateTime projectTime = QDateTime::currentDateTime().addSecs(3600);
        setModified(projectFile, projectTime);
        setModified(extra, projectTime.addSecs(fileAgeSecs));

        MainWindow window;
        const int before = ownPresets(window.core());
        QVERIFY(window.loadProject(projectFile));
        QCOMPARE(ownPresets(window.core()), before + (loaded ? 1 : 0));
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestProjectFolderScan test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_projectfolderscan.moc"
