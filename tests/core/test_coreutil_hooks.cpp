/*
 * Runs Core's message, patch folder, autostart and file association helpers against a scripted
 * dialog seam and an XDG platform layer. init() points the XDG variables at a new temporary folder
 * and installs new hooks before each test, and the tests then read back the files written below
 * those variables. Programs the hooks ask to run are only recorded in m_runs, so its size tells
 * whether a registration triggered a refresh.
 */
#include "core/core.h"
#include "platform/scripteddialogseam.h"
#include "platform/xdgplatformhooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestCoreUtilHooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void showMessageGoesThroughSeam();

    void patchFolderWithoutProject_data();
    void patchFolderWithoutProject();
    void patchFolderWouldBePath();
    void patchFolderCreated();
    void patchFolderBlockedByFile();

    void autoStartOnAndOff();
    void associationWrittenOnce();
    void associationRewrittenWhenProgramMoves();

private:
    QString readText(const QString &path) const;

    // Holds the folders of every round and removes them when the test object is destroyed.
    QTemporaryDir m_home;
    // The installed runner appends here through a captured this, so the object has to outlive any
    // call into those hooks.
    QStringList m_runs;
};

void TestCoreUtilHooks::initTestCase()
{
    QVERIFY(m_home.isValid());
    // A lookup that falls back on HOME still lands in the temporary folder, not in the user's own
    // settings.
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

void TestCoreUtilHooks::init()
{
    // A fresh configuration and data folder for every test.
    static int round = 0;
    // The counter gives round1, round2 and so on. The folders are only named, not created, so the
    // code under test starts with neither of them present.
    const QString base = m_home.filePath(QStringLiteral("round%1").arg(++round));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + QStringLiteral("/data")));
    m_runs.clear();
    // Installed after the variables are set, so the hooks find this round's folders whether they
    // read the environment now or later.
    ilo::installPlatformHooks(std::make_unique<ilo::XdgPlatformHooks>(
        QStringLiteral("/opt/halvora/ilo"),
        [this](const QString &program, const QStringList &) { m_runs.append(program); }));
}

QString TestCoreUtilHooks::readText(const QString &path) const
{
    // A missing file reads as an empty string, so a contains() check on it simply fails.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void TestCoreUtilHooks::showMessageGoesThroughSeam()
{
    auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
    // Taken before the move, which leaves seam empty. The pointer is used only while scoped is
    // alive.
    ilo::ScriptedDialogSeam *fake = seam.get();
    ilo::ScopedDialogSeam scoped(std::move(seam));

    Core::ShowMessage(QStringLiteral("Preset file could not be read."));

    const QList<ilo::DialogSeam::Message> shown = fake->messages();
    // Checked first because the lines below index element 0.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Message"));
    QCOMPARE(shown[0].text, QStringLiteral("Preset file could not be read."));
    QCOMPARE(shown[0].buttons, ilo::DialogSeam::Buttons(ilo::DialogSeam::Ok));
    QVERIFY(shown[0].stayOnTop);
    QVERIFY(shown[0].parent == nullptr);
}

void TestCoreUtilHooks::patchFolderWithoutProject_data()
{
    QTest::addColumn<QString>("projectFolder");
    QTest::newRow("empty") << QString();
    // This is the text "NaN", which has to count as no project just as an empty string does.
    QTest::newRow("NaN") << QStringLiteral("NaN");
    QTest::newRow("missing") << m_home.filePath(QStringLiteral("no-such-project"));
}

void TestCoreUtilHooks::patchFolderWithoutProject()
{
    QFETCH(QString, projectFolder);
    Core core;
    core.projectFolder = projectFolder;
    QCOMPARE(core.patchFolderPath(false), QString());
    // Asking for creation must not bring a missing project into being: the result stays empty.
    QCOMPARE(core.patchFolderPath(true), QString());
}

void TestCoreUtilHooks::patchFolderWouldBePath()
{
    QTemporaryDir project;
    Core core;
    core.projectFolder = project.path();
    const QString expected = project.path() + QStringLiteral("/Patch");
    QCOMPARE(core.patchFolderPath(false), expected);
    // With false the path is only worked out, and nothing appears on disk.
    QVERIFY(!QFileInfo::exists(expected));
}

void TestCoreUtilHooks::patchFolderCreated()
{
    QTemporaryDir project;
    Core core;
    core.projectFolder = project.path();
    const QString expected = project.path() + QStringLiteral("/Patch");
    QCOMPARE(core.patchFolderPath(true), expected);
    QVERIFY(QFileInfo(expected).isDir());
    // A folder that already exists is a success too, so a repeated call returns the same path.
    QCOMPARE(core.patchFolderPath(true), expected);
}

void TestCoreUtilHooks::patchFolderBlockedByFile()
{
    QTemporaryDir project;
    QFile blocker(project.filePath(QStringLiteral("Patch")));
    // Opening for writing creates an empty file named Patch, so no folder of that name can be
    // made.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Core core;
    core.projectFolder = project.path();
    // Has to precede the call that warns. The test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("the Patch folder could not be created")));
    QCOMPARE(core.patchFolderPath(true), QString());

    // A project "folder" that is a file has no patch folder either.
    core.projectFolder = blocker.fileName();
    QCOMPARE(core.patchFolderPath(false), QString());
}

void TestCoreUtilHooks::autoStartOnAndOff()
{
    const QString entry =
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/HalvoraILO.desktop");

    Core::setOSAutoStart(true);
    const QString text = readText(entry);
    // The newlines at both ends pin the whole line: the quoted program path with no arguments
    // after it.
    QVERIFY2(text.contains(QStringLiteral("\nExec=\"/opt/halvora/ilo\"\n")), qPrintable(text));
    QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));

    Core::setOSAutoStart(false);
    QVERIFY(!QFileInfo::exists(entry));
    Core::setOSAutoStart(false); // already off: still fine
    QVERIFY(!QFileInfo::exists(entry));
}

void TestCoreUtilHooks::associationWrittenOnce()
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");

    Core::registerHprojFileAssociation();
    QVERIFY(QFileInfo::exists(data + QStringLiteral("/mime/packages/halvora-ilo-project.xml")));
    // The %f stands outside the quotes, as the desktop launcher replaces it with the opened file.
    QVERIFY(readText(data + QStringLiteral("/applications/halvora-ilo.desktop"))
                .contains(QStringLiteral("\nExec=\"/opt/halvora/ilo\" %f\n")));
    QVERIFY(readText(config + QStringLiteral("/mimeapps.list"))
                .contains(QStringLiteral("application/x-halvorailo-project=halvora-ilo.desktop;")));
    QCOMPARE(m_runs.size(), 2);

    Core::registerHprojFileAssociation();
    QCOMPARE(m_runs.size(), 2); // nothing written, nothing refreshed
}

void TestCoreUtilHooks::associationRewrittenWhenProgramMoves()
{
    Core::registerHprojFileAssociation();
    QCOMPARE(m_runs.size(), 2);

    // Same folders, new program path: the stored entry no longer matches. m_runs is not cleared,
    // so the two runs of the first registration and two more give 4.
    ilo::installPlatformHooks(std::make_unique<ilo::XdgPlatformHooks>(
        QStringLiteral("/srv/moved/ilo"),
        [this](const QString &program, const QStringList &) { m_runs.append(program); }));
    Core::registerHprojFileAssociation();
    QCOMPARE(m_runs.size(), 4);
    QVERIFY(readText(qEnvironmentVariable("XDG_DATA_HOME")
                     + QStringLiteral("/applications/halvora-ilo.desktop"))
                .contains(QStringLiteral("\nExec=\"/srv/moved/ilo\" %f\n")));
}

QTEST_GUILESS_MAIN(TestCoreUtilHooks)
#include "test_coreutil_hooks.moc"
