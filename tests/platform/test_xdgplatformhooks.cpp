/*
 * Checks the desktop integration of XdgPlatformHooks on real files: the autostart entry, and the
 * project file association made up of a MIME package, an application entry and a line in
 * mimeapps.list. init() points the XDG config and data variables at paths in a new temporary
 * folder, so the hooks of each test write there. makeHooks() hands the hooks a command runner that
 * only records what it is asked to run, and the tests read the record in m_runs. The last test
 * passes a runner that really starts update-mime-database, to see the written package accepted
 * from end to end.
 */
#include "platform/xdgplatformhooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using ilo::PlatformHooks;
using ilo::XdgPlatformHooks;

class TestXdgPlatformHooks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name before each test function and before each data row, so
    // no row sees files or recorded commands of an earlier one.
    void init();

    void followsXdgFolders();
    void autoStartEntry();
    void autoStartOff();
    void autoStartFailsWhenConfigIsAFile();

    void associationWrittenThenInPlace();
    void associationKeepsUsersOtherDefaults();
    void associationRepairsChangedEntry_data();
    void associationRepairsChangedEntry();
    void associationFailureIsReported();
    void desktopEntriesPassTheDesktopsValidator_data();
    void desktopEntriesPassTheDesktopsValidator();
    // Private slots run in the order of their declaration, so this position is what makes the test
    // run last. A new test belongs above it.
    void mimeDatabaseKnowsProjectFiles();

private:
    std::unique_ptr<XdgPlatformHooks> makeHooks(const QString &exe = QStringLiteral("/opt/ilo/ilo"));
    static QByteArray read(const QString &path);
    static void write(const QString &path, const QByteArray &data);

    // Assigning a new folder in init() destroys the previous object, which deletes the old folder
    // with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_config;
    QString m_data;
    // One list per recorded command in call order: the program first, then its arguments.
    QList<QStringList> m_runs;
};

void TestXdgPlatformHooks::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Neither folder is created here. Most tests leave that to the hooks, and two tests put a
    // plain file at one of these paths to force a failure.
    m_config = m_dir->filePath(QStringLiteral("config"));
    m_data = m_dir->filePath(QStringLiteral("data"));
    // Set before a test creates its hooks, so it makes no difference whether they read the
    // variables on construction or later.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data));
    m_runs.clear();
}

std::unique_ptr<XdgPlatformHooks> TestXdgPlatformHooks::makeHooks(const QString &exe)
{
    return std::make_unique<XdgPlatformHooks>(
        exe, [this](const QString &program, const QStringList &args) {
            // The runner captures this object and appends to its member, so hooks must not outlive
            // the test object. Nothing is started, which lets the tests run without the desktop
            // tools.
            m_runs.append(QStringList{program} + args);
        });
}

QByteArray TestXdgPlatformHooks::read(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives a marker text instead of an empty array, so a failed
    // comparison tells a missing file from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TestXdgPlatformHooks::write(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // A failed check returns from this helper only. The calling test is marked as failed but
    // carries on with its next line.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
}

void TestXdgPlatformHooks::followsXdgFolders()
{
    const auto hooks = makeHooks();
    // The two desktop entries have different file names. The one in the applications folder,
    // halvora-ilo.desktop, is the name that mimeapps.list refers to.
    QCOMPARE(hooks->autoStartFilePath(), m_config + QStringLiteral("/autostart/HalvoraILO.desktop"));
    QCOMPARE(hooks->mimeAppsFilePath(), m_config + QStringLiteral("/mimeapps.list"));
    QCOMPARE(hooks->applicationFilePath(),
             m_data + QStringLiteral("/applications/halvora-ilo.desktop"));
    QCOMPARE(hooks->mimePackageFilePath(),
             m_data + QStringLiteral("/mime/packages/halvora-ilo-project.xml"));
}

void TestXdgPlatformHooks::autoStartEntry()
{
    // The space in the path matters: without quotes, Exec would be read as the program /opt/my
    // with the argument ilo/ilo.
    const auto hooks = makeHooks(QStringLiteral("/opt/my ilo/ilo"));
    QVERIFY(!hooks->isAutoStartEnabled());
    QVERIFY(hooks->setAutoStart(true));
    QVERIFY(hooks->isAutoStartEnabled());
    // The whole file is compared, so an added key or a changed order of lines has to be repeated
    // here.
    QCOMPARE(read(hooks->autoStartFilePath()), QByteArray("[Desktop Entry]\n"
                                                          "Type=Application\n"
                                                          "Name=Halvora ILO\n"
                                                          "Exec=\"/opt/my ilo/ilo\"\n"
                                                          "Terminal=false\n"
                                                          "X-GNOME-Autostart-enabled=true\n"));
}

void TestXdgPlatformHooks::autoStartOff()
{
    const auto hooks = makeHooks();
    QVERIFY(hooks->setAutoStart(false)); // nothing to remove
    QVERIFY(hooks->setAutoStart(true));
    QVERIFY(hooks->setAutoStart(false));
    QVERIFY(!QFileInfo::exists(hooks->autoStartFilePath()));
    QVERIFY(!hooks->isAutoStartEnabled());
}

void TestXdgPlatformHooks::autoStartFailsWhenConfigIsAFile()
{
    // With a plain file at the config path no folder can be created below it, whatever rights the
    // test runs with.
    write(m_config, "not a folder");
    const auto hooks = makeHooks();
    // Expected warnings must be announced before the call that prints them. Qt Test also fails the
    // test if an announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot create folder")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written")));
    QVERIFY(!hooks->setAutoStart(true));
    QVERIFY(!hooks->isAutoStartEnabled());
}

void TestXdgPlatformHooks::associationWrittenThenInPlace()
{
    const auto hooks = makeHooks(QStringLiteral("/opt/ilo/ilo"));
    QCOMPARE(hooks->registerProjectFileAssociation(), PlatformHooks::AssociationResult::Written);

    const QByteArray package = read(hooks->mimePackageFilePath());
    QVERIFY(package.contains("<mime-type type=\"application/x-halvorailo-project\">"));
    QVERIFY(package.contains("<glob pattern=\"*.hproj\"/>"));
    const QByteArray app = read(hooks->applicationFilePath());
    QVERIFY(app.startsWith("[Desktop Entry]\n"));
    // The field code %f, which the desktop replaces with the opened file, has to stand outside the
    // quotes around the program. The newlines in the pattern tie it to one complete line.
    QVERIFY(app.contains("\nExec=\"/opt/ilo/ilo\" %f\n"));
    QVERIFY(app.contains("\nMimeType=application/x-halvorailo-project;\n"));
    QVERIFY(app.contains("\nComment=Open with Halvora ILO\n"));

    // The desktop databases are refreshed with argument lists.
    QCOMPARE(m_runs.size(), 2);
    // The tool takes the mime folder itself, not the packages folder below it in which the file
    // was written.
    QCOMPARE(m_runs[0], (QStringList{"update-mime-database", m_data + "/mime"}));
    QCOMPARE(m_runs[1], (QStringList{"update-desktop-database", m_data + "/applications"}));

    QCOMPARE(hooks->registerProjectFileAssociation(),
             PlatformHooks::AssociationResult::AlreadyInPlace);
    // The count is still two: a registration that finds its files in place starts no refresh.
    QCOMPARE(m_runs.size(), 2);
}

void TestXdgPlatformHooks::associationKeepsUsersOtherDefaults()
{
    // write() does not create folders, and init() has left this one out.
    QVERIFY(QDir().mkpath(m_config));
    write(m_config + QStringLiteral("/mimeapps.list"),
          "[Default Applications]\ntext/plain=editor.desktop\n");
    const auto hooks = makeHooks();
    QCOMPARE(hooks->registerProjectFileAssociation(), PlatformHooks::AssociationResult::Written);
    const QByteArray list = read(hooks->mimeAppsFilePath());
    // The new line joins the existing group after the user's own entry. startsWith() leaves open
    // what may follow.
    QVERIFY(list.startsWith("[Default Applications]\ntext/plain=editor.desktop\n"
                            "application/x-halvorailo-project=halvora-ilo.desktop;\n"));
}

// What the user (or another program) changed since the last registration.
void TestXdgPlatformHooks::associationRepairsChangedEntry_data()
{
    // The number selects a case in the switch of the test. A new row needs a case of its own
    // there; otherwise nothing is changed and the second registration finds all in place.
    QTest::addColumn<int>("change");
    QTest::newRow("program moved") << 0;
    QTest::newRow("desktop entry removed") << 1;
    QTest::newRow("mime package edited") << 2;
    QTest::newRow("other default chosen") << 3;
}

void TestXdgPlatformHooks::associationRepairsChangedEntry()
{
    QFETCH(int, change);
    auto hooks = makeHooks(QStringLiteral("/opt/ilo/ilo"));
    QCOMPARE(hooks->registerProjectFileAssociation(), PlatformHooks::AssociationResult::Written);

    switch (change) {
    case 0:
        // The files still name the old program path, while the new hooks expect their own. The
        // temporary folder stays the same within a row.
        hooks = makeHooks(QStringLiteral("/opt/ilo2/ilo"));
        break;
    case 1:
        QVERIFY(QFile::remove(hooks->applicationFilePath()));
        break;
    case 2:
        write(hooks->mimePackageFilePath(), "<mime-info/>\n");
        break;
    case 3:
        write(hooks->mimeAppsFilePath(),
              "[Default Applications]\napplication/x-halvorailo-project=other.desktop\n");
        break;
    }

    QCOMPARE(hooks->registerProjectFileAssociation(), PlatformHooks::AssociationResult::Written);
    QCOMPARE(read(hooks->applicationFilePath()), hooks->applicationEntry());
    QCOMPARE(read(hooks->mimePackageFilePath()), XdgPlatformHooks::mimePackage());
    // In the last row other.desktop held this line; now halvora-ilo.desktop must come first. Text
    // after the semicolon is not checked.
    QVERIFY(read(hooks->mimeAppsFilePath())
                .contains("[Default Applications]\n"
                          "application/x-halvorailo-project=halvora-ilo.desktop;"));
    // Repairing once must be enough: a further call finds nothing left to write.
    QCOMPARE(hooks->registerProjectFileAssociation(),
             PlatformHooks::AssociationResult::AlreadyInPlace);
}

void TestXdgPlatformHooks::associationFailureIsReported()
{
    write(m_data, "not a folder");
    const auto hooks = makeHooks();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot create folder")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written")));
    QCOMPARE(hooks->registerProjectFileAssociation(), PlatformHooks::AssociationResult::Failed);
    // After the failure no refresh is started, and mimeapps.list gets no default that would point
    // to an application entry that was never written.
    QVERIFY(m_runs.isEmpty());
    QVERIFY(!QFileInfo::exists(hooks->mimeAppsFilePath()));
}

// The autostart entry and the application entry as the desktop's own validator reads them,
// whatever characters the program's path holds.
void TestXdgPlatformHooks::desktopEntriesPassTheDesktopsValidator_data()
{
    QTest::addColumn<QString>("executable");
    QTest::newRow("plain") << QStringLiteral("/opt/ilo/ilo");
    QTest::newRow("space") << QStringLiteral("/opt/my ilo/ilo");
    // Inside the quotes of an Exec line the quote, dollar and backslash need escaping, and a
    // percent sign must be doubled because a single one starts a field code.
    QTest::newRow("quote, dollar, percent, backslash")
        << QStringLiteral("/home/o\"neil/$show 100%/back\\slash/ilo");
}

void TestXdgPlatformHooks::desktopEntriesPassTheDesktopsValidator()
{
    QFETCH(QString, executable);
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing: run scripts/setup-deps.sh");
    const auto hooks = makeHooks(executable);
    QVERIFY(hooks->setAutoStart(true));
    QCOMPARE(hooks->registerProjectFileAssociation(), PlatformHooks::AssociationResult::Written);
    for (const QString &entry : {hooks->autoStartFilePath(), hooks->applicationFilePath()}) {
        QProcess process;
        process.start(validator, {entry});
        QVERIFY(process.waitForFinished(30000));
        const QString said = QString::fromUtf8(process.readAllStandardOutput()
                                               + process.readAllStandardError());
        // The text is searched as well as the exit code. Messages without the word "error" do not
        // fail the row.
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
                     && !said.contains(QStringLiteral("error")),
                 qPrintable(entry + QStringLiteral(": ") + said));
    }
}

// The written package is valid shared-mime-info: the desktop's own tool compiles it and Qt's MIME
// database then recognises project files. Runs last: the MIME database is loaded once.
void TestXdgPlatformHooks::mimeDatabaseKnowsProjectFiles()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty())
        QSKIP("update-mime-database is not installed");

    XdgPlatformHooks hooks(QStringLiteral("/opt/ilo/ilo"),
                           [](const QString &program, const QStringList &args) {
                               // The refresh of the desktop database is left out, as only the MIME
                               // part is under test.
                               if (program != QLatin1String("update-mime-database"))
                                   return;
                               QProcess p;
                               p.start(QStandardPaths::findExecutable(program), args);
                               // These checks leave the lambda only, which is possible because it
                               // returns void. The registration then goes on, but the test counts
                               // as failed.
                               QVERIFY(p.waitForFinished(30000));
                               QCOMPARE(p.exitCode(), 0);
                           });
    QCOMPARE(hooks.registerProjectFileAssociation(), PlatformHooks::AssociationResult::Written);
    // The globs2 file is made by update-mime-database from the package, not by the hooks, so this
    // line shows that the tool took the pattern over.
    QVERIFY(read(m_data + QStringLiteral("/mime/globs2"))
                .contains("application/x-halvorailo-project:*.hproj"));

    // MatchExtension decides by the file name alone, so show.hproj does not have to exist.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("show.hproj"), QMimeDatabase::MatchExtension);
    QCOMPARE(type.name(), QStringLiteral("application/x-halvorailo-project"));
}

QTEST_GUILESS_MAIN(TestXdgPlatformHooks)
#include "test_xdgplatformhooks.moc"
