// The files behind auto start and the autosave, on real files in temporary folders: the
// per-user switch file ilosettings.json, presetParams.json as written and read, and the swap that
// puts a new autosave folder in place without ever losing the previous one first.

#include "shell/startup/autosavefolder.h"
#include "platform/writtenentries.h"
#include "shell/startup/autostartsettings.h"

#include "filesizelimit.h"

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

bool writeAll(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAutoStartFiles : public QObject
{
    Q_OBJECT

private slots:
    void settingsPathsLieInTheDocumentsFolder()
    {
        QCOMPARE(Startup::autoStartSettingsPath(QStringLiteral("/home/u/Documents")),
                 QStringLiteral("/home/u/Documents/HalvoraDoc/ilosettings.json"));
        QCOMPARE(Startup::autoSaveFolder(QStringLiteral("/home/u/Documents")),
                 QStringLiteral("/home/u/Documents/IloV2/AutoSave"));
        // The copies after failed saves lie beside the autosave, never in it.
        QCOMPARE(Startup::failedSaveCopyFolder(QStringLiteral("/home/u/Documents")),
                 QStringLiteral("/home/u/Documents/IloV2/FailedSaveCopy"));
    }

    // Each failed save's copy goes into a folder of its own, named after the project and the
    // time; a folder of that name already there (a second failure within the same second, or a
    // copy of another run) is never reused, and placing the copy never replaces one.
    void everyFailedSaveCopyGetsAFolderOfItsOwn_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("there");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first copy") << "Show 6" << QStringList() << "Show 6 2025-03-01 18-05-09";
        QTest::newRow("same second") << "Show 6" << QStringList{"Show 6 2025-03-01 18-05-09"}
                                     << "Show 6 2025-03-01 18-05-09 (2)";
        QTest::newRow("third in the same second")
            << "Show 6"
            << QStringList{"Show 6 2025-03-01 18-05-09", "Show 6 2025-03-01 18-05-09 (2)"}
            << "Show 6 2025-03-01 18-05-09 (3)";
        QTest::newRow("another project's copy beside")
            << "Show 4" << QStringList{"Show 6 2025-03-01 18-05-09"} << "Show 4 2025-03-01 18-05-09";
        QTest::newRow("a name with a folder part") << "../up" << QStringList()
                                                   << "up 2025-03-01 18-05-09";
        QTest::newRow("no name left") << ".." << QStringList() << "Project 2025-03-01 18-05-09";
    }

    void everyFailedSaveCopyGetsAFolderOfItsOwn()
    {
        QFETCH(QString, project);
        QFETCH(QStringList, there);
        QFETCH(QString, expected);
        QTemporaryDir documents;
        const QString root = Startup::failedSaveCopyFolder(documents.path());
        for (const QString &name : std::as_const(there))
            QVERIFY(writeAll(root + "/" + name + "/Show 6.hproj", "earlier"));
        const QDateTime now(QDate(2025, 3, 1), QTime(18, 5, 9));
        const QString folder = Startup::newFailedSaveCopyFolder(project, now, documents.path());
        QCOMPARE(folder, root + "/" + expected);

        // Placed there once written; an entry of that name, even an empty folder, is never
        // replaced.
        const QString prepared = root + "/.prepared";
        QVERIFY(writeAll(prepared + "/copy.hproj", "new"));
        QVERIFY(QDir().mkpath(root + "/taken"));
        QString error;
        QVERIFY(!Startup::placeNewFolder(root + "/taken", prepared, &error));
        QCOMPARE(error, QString::fromLocal8Bit(strerror(EEXIST)));
        QVERIFY(Startup::placeNewFolder(folder, prepared, &error));
        QCOMPARE(readAll(folder + "/copy.hproj"), QByteArray("new"));
        for (const QString &name : std::as_const(there))
            QCOMPARE(readAll(root + "/" + name + "/Show 6.hproj"), QByteArray("earlier"));
    }

    void firstReadCreatesTheFileSwitchedOff()
    {
        QTemporaryDir documents;
        const QString path = Startup::autoStartSettingsPath(documents.path());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!Startup::readAutoStartSetting(path));
        const QJsonDocument written = QJsonDocument::fromJson(readAll(path));
        QCOMPARE(written.object(), QJsonObject({{QStringLiteral("autoStart"), false}}));
        QVERIFY(readAll(path).contains('\n')); // indented
    }

    void readingIsLenient_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << QByteArray("{\"autoStart\": true}") << true;
        QTest::newRow("off") << QByteArray("{\"autoStart\": false}") << false;
        QTest::newRow("missing key") << QByteArray("{\"other\": true}") << false;
        QTest::newRow("text, not a bool") << QByteArray("{\"autoStart\": \"true\"}") << false;
        QTest::newRow("array") << QByteArray("[true]") << false;
        QTest::newRow("not JSON") << QByteArray("autoStart=1") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void readingIsLenient()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, on);
        QTemporaryDir documents;
        const QString path = Startup::autoStartSettingsPath(documents.path());
        QVERIFY(writeAll(path, content));
        QCOMPARE(Startup::readAutoStartSetting(path), on);
        // A file that exists is never rewritten by reading it.
        QCOMPARE(readAll(path), content);
    }

    void writingReplacesTheWholeFile()
    {
        QTemporaryDir documents;
        const QString path = Startup::autoStartSettingsPath(documents.path());
        QVERIFY(writeAll(path, "{\"autoStart\": false, \"other\": 7}"));
        QVERIFY(Startup::writeAutoStartSetting(path, true));
        QCOMPARE(QJsonDocument::fromJson(readAll(path)).object(),
                 QJsonObject({{QStringLiteral("autoStart"), true}}));
        QVERIFY(Startup::readAutoStartSetting(path));
    }

    void aFailedWriteIsReportedAndKeepsTheOldFile()
    {
        QTemporaryDir documents;
        // A folder where the settings file should be: the write cannot replace it.
        const QString path = Startup::autoStartSettingsPath(documents.path());
        QVERIFY(QDir().mkpath(path));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings file")));
        QVERIFY(!Startup::writeAutoStartSetting(path, true));
        QVERIFY(QFileInfo(path).isDir());
    }

    // The file cannot be written whole (files may not grow past one byte, as on a full disk, for
    // root too): false with the system's reason, the old file byte for byte.
    void aFullDiskKeepsTheOldFile()
    {
        QTemporaryDir documents;
        const QString path = Startup::autoStartSettingsPath(documents.path());
        QVERIFY(Startup::writeAutoStartSetting(path, true));
        const QByteArray before = readAll(path);
        QString reason;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings file")));
        {
            const testutil::FileSizeLimit limit(1);
            QVERIFY(limit.active());
            QVERIFY(!Startup::writeAutoStartSetting(path, false, &reason));
        }
        QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(readAll(path), before);
        QVERIFY(Startup::readAutoStartSetting(path));
    }

    void presetParamsRoundTrip()
    {
        QJsonArray devices{QJsonObject{{QStringLiteral("name"), QStringLiteral("A")}},
                           QJsonObject{{QStringLiteral("name"), QStringLiteral("B")}}};
        const QByteArray text = Startup::presetParamsJson(true, QStringLiteral("eth0"), devices);
        QVERIFY(text.contains('\n'));
        const QJsonObject object = QJsonDocument::fromJson(text).object();
        QCOMPARE(object.keys(), (QStringList{QStringLiteral("artnet_state"),
                                             QStringLiteral("deviceManagerDevices"),
                                             QStringLiteral("networkAdapterName")}));
        const std::optional<Startup::AutoSaveParams> params = Startup::parsePresetParams(text);
        QVERIFY(params);
        QCOMPARE(params->artnetState, std::optional<bool>(true));
        QCOMPARE(params->networkAdapterName, std::optional<QString>(QStringLiteral("eth0")));
        QVERIFY(params->deviceManagerDevices);
        QCOMPARE(*params->deviceManagerDevices, devices);
    }

    void presetParamsSkipsOtherTypes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<bool>("hasState");
        QTest::addColumn<bool>("hasAdapter");
        QTest::addColumn<bool>("hasDevices");
        QTest::newRow("empty object") << QByteArray("{}") << true << false << false << false;
        QTest::newRow("wrong types")
            << QByteArray("{\"artnet_state\": \"true\", \"networkAdapterName\": 3,"
                          " \"deviceManagerDevices\": {}}")
            << true << false << false << false;
        QTest::newRow("empty array") << QByteArray("{\"deviceManagerDevices\": []}") << true
                                     << false << false << true;
        QTest::newRow("array document") << QByteArray("[]") << false << false << false << false;
        QTest::newRow("broken") << QByteArray("{\"artnet_state\": tr") << false << false << false
                                << false;
        QTest::newRow("nothing") << QByteArray() << false << false << false << false;
    }

    void presetParamsSkipsOtherTypes()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parsed);
        QFETCH(bool, hasState);
        QFETCH(bool, hasAdapter);
        QFETCH(bool, hasDevices);
        const std::optional<Startup::AutoSaveParams> params = Startup::parsePresetParams(text);
        QCOMPARE(bool(params), parsed);
        if (!params)
            return;
        QCOMPARE(bool(params->artnetState), hasState);
        QCOMPARE(bool(params->networkAdapterName), hasAdapter);
        QCOMPARE(bool(params->deviceManagerDevices), hasDevices);
    }

    void swapReplacesThePreviousFolder()
    {
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("AutoSave"));
        const QString fresh = root.filePath(QStringLiteral("AutoSave-new"));
        QVERIFY(writeAll(target + QStringLiteral("/autosave.hproj"), "old"));
        QVERIFY(writeAll(target + QStringLiteral("/Animations/stale.hanim"), "old"));
        QVERIFY(ilo::recordWrittenTree(target));
        QVERIFY(writeAll(fresh + QStringLiteral("/autosave.hproj"), "new"));
        QVERIFY(ilo::recordWrittenTree(fresh));

        QVERIFY(Startup::replaceFolder(target, fresh));
        QCOMPARE(readAll(target + QStringLiteral("/autosave.hproj")), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("/Animations/stale.hanim")));
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("AutoSave")});
    }

    // What the program did not write itself stays through the swap, at its place in the new
    // folder, whatever its name and in whichever folder; what it wrote is the new one's.
    void swapKeepsWhatTheAutoSaveDidNotWrite_data()
    {
        QTest::addColumn<QString>("placed"); // in the previous folder
        QTest::addColumn<bool>("written");   // by the program (listed), not by the user
        QTest::addColumn<QString>("kept");   // where it is afterwards; empty: gone
        QTest::newRow("export beside the project") << "show.hpx" << false << "show.hpx";
        QTest::newRow("playlist of the project")
            << "Playlists/Encore.hpn" << false << "Playlists/Encore.hpn";
        QTest::newRow("folder of its own")
            << "Exports/Night/clip.mp4" << false << "Exports/Night/clip.mp4";
        QTest::newRow("hidden file") << ".notes" << false << ".notes";
        QTest::newRow("name the new folder has too")
            << "Schedulings/Week.hsch" << false << "Schedulings/Week (2).hsch";
        QTest::newRow("picture in the presets' folder")
            << "Animations/holiday.png" << false << "Animations/holiday.png";
        QTest::newRow("notes in the patch's folder")
            << "Patch/Originals/notes.txt" << false << "Patch/Originals/notes.txt";
        QTest::newRow("a preset of the user's of the program's name")
            << "Animations/Wave.hanim" << false << "Animations/Wave.hanim";
        QTest::newRow("project file") << "autosave.hproj" << true << "";
        QTest::newRow("patch file") << "autosave.hpatch" << true << "";
        QTest::newRow("checkpoint of the patch") << "autosave.hpatch.autosave" << true << "";
        QTest::newRow("settings file") << "presetParams.json" << true << "";
        QTest::newRow("preset file") << "Animations/Wave.hanim" << true << "";
        QTest::newRow("picture of the patch") << "Patch/Originals/plan.png" << true << "";
    }

    void swapKeepsWhatTheAutoSaveDidNotWrite()
    {
        QFETCH(QString, placed);
        QFETCH(bool, written);
        QFETCH(QString, kept);
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("AutoSave"));
        const QString fresh = root.filePath(QStringLiteral("AutoSave-new"));
        QVERIFY(writeAll(target + QStringLiteral("/autosave.hproj"), "old project"));
        QVERIFY(QDir().mkpath(target + QStringLiteral("/Animations")));
        QVERIFY(QDir().mkpath(target + QStringLiteral("/Patch")));
        if (written)
            QVERIFY(writeAll(target + QLatin1Char('/') + placed, "placed"));
        QVERIFY(ilo::recordWrittenTree(target));
        if (!written)
            QVERIFY(writeAll(target + QLatin1Char('/') + placed, "placed"));
        for (const char *file : {"autosave.hproj", "autosave.hpatch", "presetParams.json",
                                 "Schedulings/Week.hsch"})
            QVERIFY(writeAll(fresh + QLatin1Char('/') + QLatin1String(file), "new"));
        QVERIFY(QDir().mkpath(fresh + QStringLiteral("/Animations")));
        QVERIFY(QDir().mkpath(fresh + QStringLiteral("/Playlists")));
        QVERIFY(ilo::recordWrittenTree(fresh));

        QVERIFY(Startup::replaceFolder(target, fresh));
        QCOMPARE(readAll(target + QStringLiteral("/autosave.hproj")), QByteArray("new"));
        QCOMPARE(readAll(target + QStringLiteral("/Schedulings/Week.hsch")), QByteArray("new"));
        if (kept.isEmpty())
            QVERIFY(readAll(target + QLatin1Char('/') + placed) != QByteArray("placed"));
        else
            QCOMPARE(readAll(target + QLatin1Char('/') + kept), QByteArray("placed"));
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("AutoSave")});
    }

    // A file of the program's that the user changed since is the user's.
    void aChangedFileOfTheProgramIsKept()
    {
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("AutoSave"));
        const QString fresh = root.filePath(QStringLiteral("AutoSave-new"));
        QVERIFY(writeAll(target + QStringLiteral("/Animations/Wave.hanim"), "written"));
        QVERIFY(ilo::recordWrittenTree(target));
        QVERIFY(writeAll(target + QStringLiteral("/Animations/Wave.hanim"), "edited by hand"));
        QVERIFY(writeAll(fresh + QStringLiteral("/Animations/Wave.hanim"), "new"));
        QVERIFY(ilo::recordWrittenTree(fresh));
        QVERIFY(Startup::replaceFolder(target, fresh));
        QCOMPARE(readAll(target + QStringLiteral("/Animations/Wave.hanim")), QByteArray("new"));
        QCOMPARE(readAll(target + QStringLiteral("/Animations/Wave (2).hanim")),
                 QByteArray("edited by hand"));
    }

    void swapIntoAnEmptyPlace()
    {
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("AutoSave"));
        const QString fresh = root.filePath(QStringLiteral("AutoSave-new"));
        QVERIFY(writeAll(fresh + QStringLiteral("/new.txt"), "new"));
        QVERIFY(Startup::replaceFolder(target, fresh));
        QCOMPARE(readAll(target + QStringLiteral("/new.txt")), QByteArray("new"));
    }

    void aFailedSwapKeepsThePreviousFolder()
    {
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("AutoSave"));
        QVERIFY(writeAll(target + QStringLiteral("/old.txt"), "old"));
        QString error;
        QVERIFY(!Startup::replaceFolder(target, root.filePath(QStringLiteral("missing")), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(target + QStringLiteral("/old.txt")), QByteArray("old"));

        // A file in the place of the new folder is not a folder to swap in.
        QVERIFY(writeAll(root.filePath(QStringLiteral("plain")), "x"));
        QVERIFY(!Startup::replaceFolder(target, root.filePath(QStringLiteral("plain"))));
        QCOMPARE(readAll(target + QStringLiteral("/old.txt")), QByteArray("old"));
    }

    void aCopyLeftAsideIsKeptUntilASwapSucceeds()
    {
        // An interrupted earlier swap left only the copy aside.
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("AutoSave"));
        const QString aside = target + QStringLiteral(".previous");
        QVERIFY(writeAll(aside + QStringLiteral("/old.txt"), "old"));
        QVERIFY(!Startup::replaceFolder(target, root.filePath(QStringLiteral("missing"))));
        QCOMPARE(readAll(aside + QStringLiteral("/old.txt")), QByteArray("old"));

        const QString fresh = root.filePath(QStringLiteral("AutoSave-new"));
        QVERIFY(writeAll(fresh + QStringLiteral("/new.txt"), "new"));
        QVERIFY(Startup::replaceFolder(target, fresh));
        QCOMPARE(readAll(target + QStringLiteral("/new.txt")), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(aside));
        // A file the autosave did not write went on into the new folder.
        QCOMPARE(readAll(target + QStringLiteral("/old.txt")), QByteArray("old"));
    }

    void writeFileAtomicallyCreatesTheFolder()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("a/b/presetParams.json"));
        QVERIFY(Startup::writeFileAtomically(path, "{}"));
        QCOMPARE(readAll(path), QByteArray("{}"));
        QString error;
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("dir.json"))));
        QVERIFY(!Startup::writeFileAtomically(root.filePath(QStringLiteral("dir.json")), "{}",
                                              &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAutoStartFiles)
#include "test_autostartfiles.moc"
