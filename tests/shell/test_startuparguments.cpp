// The command line at start-up: the updater hand-over is accepted only for the two folders the
// update pipeline uses (anything else exits 1 and touches nothing), and the project argument walk.

#include "shell/startup/startuparguments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QIODevice>

using Startup::UpdateHandOver;

// Tests how the command line is read at start-up and which pair of folders an update hand-over may
// name. Parsing and permission are separate steps: findUpdateHandOver() only extracts two folders,
// and runUpdateHandOver() then compares them with the documents and program folders and calls the
// applier if they fit. The applier is a lambda here, so no files are copied. The folders are real
// ones below m_root, made once in initTestCase() and shared by the tests, with a "victim" folder
// beside them that no hand-over may reach.
class TestStartupArguments : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString documents() const { return m_root.filePath(QStringLiteral("Documents")); }
    QString program() const { return m_root.filePath(QStringLiteral("program")); }

private slots:
    void initTestCase()
    {
        // The folders have to exist on disk, because the rows below are also meant to cover paths
        // that are resolved and not just compared as text.
        QVERIFY(QDir().mkpath(documents() + QStringLiteral("/IloV2/UpdateTemp")));
        QVERIFY(QDir().mkpath(program() + QStringLiteral("/HalvoraIloUpdater/updater")));
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("victim"))));
        QFile keep(m_root.filePath(QStringLiteral("victim/keep.txt")));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("precious");
    }

    void handOverSwitch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::newRow("two folders") << QStringList{"ilo", "--apply-update", "a", "b"} << true << "a" << "b";
        QTest::newRow("more after") << QStringList{"ilo", "--apply-update", "a", "b", "c"} << true << "a" << "b";
        // Both folders must follow the switch; with one missing, the result is an empty optional
        // and not a half-filled hand-over.
        QTest::newRow("one folder") << QStringList{"ilo", "--apply-update", "a"} << false << "" << "";
        QTest::newRow("no folder") << QStringList{"ilo", "--apply-update"} << false << "" << "";
        QTest::newRow("capitals") << QStringList{"ilo", "--APPLY-UPDATE", "a", "b"} << false << "" << "";
        // The walk stops at the first complete switch, so "c" and "d" are ignored.
        QTest::newRow("first counts") << QStringList{"ilo", "--apply-update", "a", "b", "--apply-update", "c", "d"}
                                      << true << "a" << "b";
        QTest::newRow("none") << QStringList{"ilo", "x.hproj"} << false << "" << "";
    }

    void handOverSwitch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, found);
        QFETCH(QString, source);
        QFETCH(QString, target);
        const auto handOver = Startup::findUpdateHandOver(arguments);
        QCOMPARE(handOver.has_value(), found);
        // The optional may be read only when it holds a value, so the empty texts in the other
        // rows are never compared.
        if (found) {
            QCOMPARE(handOver->source, source);
            QCOMPARE(handOver->target, target);
        }
    }

    void handOverFolders_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("exitCode");
        const QString src = documents() + QStringLiteral("/IloV2/UpdateTemp");
        const QString dst = program() + QStringLiteral("/HalvoraIloUpdater");
        QTest::newRow("the two folders") << src << dst << 0;
        // Paths are normalized before the comparison: "program/./HalvoraIloUpdater" means the same
        // folder as "program/HalvoraIloUpdater", and a trailing slash does not matter.
        QTest::newRow("with trailing slash and dots") << src + QStringLiteral("/")
                                                      << program() + QStringLiteral("/./HalvoraIloUpdater") << 0;
        // Both folders are known ones, but each is accepted only in its own role.
        QTest::newRow("swapped") << dst << src << 1;
        QTest::newRow("target elsewhere") << src << m_root.filePath(QStringLiteral("victim")) << 1;
        // This text begins with the permitted folder, yet the two ".." steps lead from
        // program/HalvoraIloUpdater up to the root and into "victim". A check of the beginning
        // alone would let it pass.
        QTest::newRow("target escapes") << src << dst + QStringLiteral("/../../victim") << 1;
        QTest::newRow("target root") << src << QStringLiteral("/") << 1;
        QTest::newRow("source elsewhere") << m_root.filePath(QStringLiteral("victim")) << dst << 1;
        QTest::newRow("empty") << QString() << QString() << 1;
        QTest::newRow("relative target") << src << QStringLiteral("HalvoraIloUpdater") << 1;
    }

    void handOverFolders()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(int, exitCode);
        QStringList applied;
        // Records the call and reports success, so an exit code of 1 in these rows can come only
        // from the folder check.
        const Startup::UpdateApplier applier = [&applied](const QString &s, const QString &t) {
            applied << s << t;
            return true;
        };
        QCOMPARE(Startup::runUpdateHandOver({source, target}, documents(), program(), applier), exitCode);
        // The applier must have run exactly when the exit code is 0.
        QCOMPARE(applied.isEmpty(), exitCode != 0);
        // A refused hand-over touches nothing.
        QVERIFY(QFile::exists(m_root.filePath(QStringLiteral("victim/keep.txt"))));
    }

    void handOverNeedsAnApplierAndItsSuccess()
    {
        const UpdateHandOver good{documents() + QStringLiteral("/IloV2/UpdateTemp"),
                                  program() + QStringLiteral("/HalvoraIloUpdater")};
        // The folders are the permitted ones in both calls, so the 1 comes from the empty applier
        // here and from the applier's false below.
        QCOMPARE(Startup::runUpdateHandOver(good, documents(), program(), {}), 1);
        QCOMPARE(Startup::runUpdateHandOver(good, documents(), program(),
                                            [](const QString &, const QString &) { return false; }),
                 1);
    }

    void symlinkedTargetIsRefused()
    {
        // A program folder of its own keeps the link out of m_root, where the real
        // HalvoraIloUpdater folder already has that name.
        QTemporaryDir other;
        const QString programFolder = other.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programFolder));
        QVERIFY(QFile::link(m_root.filePath(QStringLiteral("victim")),
                            programFolder + QStringLiteral("/HalvoraIloUpdater")));
        // As text, the target is exactly the permitted path; only following the link shows that it
        // ends in "victim".
        QVERIFY(!Startup::isAllowedUpdateHandOver(
            {documents() + QStringLiteral("/IloV2/UpdateTemp"), programFolder + QStringLiteral("/HalvoraIloUpdater")},
            documents(), programFolder));
    }

    void projectArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("project");
        QTest::newRow("plain") << QStringList{"ilo", "/p/show.hproj"} << "/p/show.hproj";
        // The suffix is matched without regard to case, and the path is returned in its own
        // spelling.
        QTest::newRow("capital suffix") << QStringList{"ilo", "/p/SHOW.HPROJ"} << "/p/SHOW.HPROJ";
        QTest::newRow("backup suffix") << QStringList{"ilo", "/p/show.hproj.bak"} << "";
        QTest::newRow("leading dash") << QStringList{"ilo", "-show.hproj"} << "";
        QTest::newRow("first of two") << QStringList{"ilo", "a.hproj", "b.hproj"} << "a.hproj";
        // The first argument is the program itself and is skipped, even with a project's suffix.
        QTest::newRow("program path") << QStringList{"tool.hproj"} << "";
        // With a single folder this is no hand-over, so the walk passes over the switch, as over
        // other arguments with a leading dash, and takes the project after it.
        QTest::newRow("switch with one folder") << QStringList{"ilo", "--apply-update", "x.hproj"} << "x.hproj";
        QTest::newRow("other files skipped") << QStringList{"ilo", "notes.txt", "c.hproj"} << "c.hproj";
    }

    void projectArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, project);
        QCOMPARE(Startup::findProjectArgument(arguments), project);
    }
};

QTEST_GUILESS_MAIN(TestStartupArguments)
#include "test_startuparguments.moc"
