// The source scan tools/find_unsafe_writes.py: the program's own sources write every file through
// the staged writer (or an allow-listed exception), and the scan really lists what bypasses it —
// planted in a tree of its own, as a developer would write it.

#include "../common/filebytes.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The source folder comes in as a string literal at compile time, so the script is found from any
// working directory.
const QString kScript = QStringLiteral(ILO_SOURCE_DIR "/tools/find_unsafe_writes.py");

struct ScanResult {
    // Stays -1 when the scan gave no exit code of its own, which matches neither the 0 for nothing
    // listed nor the 1 for something listed.
    int exitCode = -1;
    QString output;
};

// Runs the script to its end and returns its exit code and standard output. Each failure to run it
// (no python3, no start, no end within two minutes, a crash) comes back as -1, so the callers'
// checks fail and a scan that never ran is not taken for one that found nothing.
ScanResult scan(const QStringList &arguments)
{
    ScanResult result;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return result;
    QProcess process;
    // The scan needs only the standard library: -S leaves out the site packages' start-up.
    process.start(python, QStringList{QStringLiteral("-S"), kScript} + arguments);
    if (!process.waitForFinished(120000))
        return result;
    // After a crash exitCode() has no meaning, so it is read only for a normal exit.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Trimmed, so that isEmpty() means nothing was listed even if a line break was printed.
    result.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return result;
}

} // namespace

// One test runs the scan over the program's own sources, the other over small trees built for each
// row. The rows come in pairs where they can, a write that must be listed beside similar code that
// must not, so that the scan can become neither blind nor too eager unnoticed.
class TestUnsafeWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Skipping here skips the whole class. Without it each test would fail with -1 on a
        // machine that has no python3.
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
    }

    // The program's sources list nothing, and no allow-list entry is stale.
    void sourcesWriteThroughTheStagedWriter()
    {
        // Without arguments the script uses its own root and allow-list, those of the program.
        // What it lists becomes the failure's message.
        const ScanResult result = scan({});
        QVERIFY2(result.exitCode == 0 && result.output.isEmpty(), qPrintable(result.output));
    }

    // A file planted in a tree of its own: listed (with its line) or left alone.
    void plantedWrites_data()
    {
        QTest::addColumn<QString>("file"); // where the code is planted
        QTest::addColumn<QByteArray>("header"); // planted as src/planted.h unless empty
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QByteArray>("allowed");
        QTest::addColumn<int>("listedLine"); // 0: nothing listed

        // Fills the first two columns and hands the row back, so that each call goes on with code,
        // allow-list and line. The return type is spelled out because a plain lambda would return
        // a copy, and the row has to be continued in place.
        const auto row = [](const char *tag,
                            const QString &file = QStringLiteral("src/planted.cpp"),
                            const QByteArray &header = {}) -> QTestData & {
            return QTest::newRow(tag) << file << header;
        };
        const QByteArray head = "#include <QFile>\n\nbool save(const QString &path)\n{\n";
        // A plain QFile opened for writing, the open on line 6.
        const QByteArray fileWrite =
            head + "    QFile file(path);\n    return file.open(QIODevice::WriteOnly);\n}\n";
        const QByteArray noAllowList;
        row("QSaveFile")
            << head + "    QSaveFile file(path);\n    return file.open(QIODevice::WriteOnly);\n}\n"
            << noAllowList << 5;
        row("QFile WriteOnly") << fileWrite << noAllowList << 6;
        row("QFile ReadWrite over two lines")
            << head + "    QFile file(path);\n    return file.open(QIODevice::ReadOnly\n"
                      "                     | QFile::ReadWrite);\n}\n"
            << noAllowList << 7;
        row("pointer, Append")
            << head + "    auto *file = new QFile(path);\n"
                      "    return file->open(QIODeviceBase::Append);\n}\n"
            << noAllowList << 6;
        row("std::ofstream")
            << head + "    std::ofstream out(path.toStdString());\n    return out.good();\n}\n"
            << noAllowList << 5;
        row("fopen for writing")
            << head + "    FILE *out = fopen(\"x\", \"wb\");\n    return out;\n}\n"
            << noAllowList << 5;
        // The same call as in the row before; only the mode "rb" makes the difference.
        row("fopen for reading")
            << head + "    FILE *in = fopen(\"x\", \"rb\");\n    return in;\n}\n"
            << noAllowList << 0;
        // A QBuffer writes into memory, so its WriteOnly is no write to a file.
        row("QBuffer")
            << head + "    QByteArray bytes;\n    QBuffer buffer(&bytes);\n"
                      "    return buffer.open(QIODevice::WriteOnly);\n}\n"
            << noAllowList << 0;
        // The mode here belongs to the pipes of a process, even though it stands two lines below
        // the start() it is given to.
        row("process")
            << head + "    QProcess process;\n"
                      "    process.start(path, {QStringLiteral(\"-v\")},\n"
                      "                  QIODevice::ReadWrite);\n    return true;\n}\n"
            << noAllowList << 0;
        // A process or socket call before a block does not cover the writes inside the block.
        row("process started in the condition of a block")
            << head + "    QFile file(path);\n"
                      "    if (QIODevice *sound = sink->start()) {\n"
                      "        file.open(QIODevice::WriteOnly);\n    }\n    return true;\n}\n"
            << noAllowList << 7;
        // The process call is closed before the comma, so the WriteOnly after it belongs to the
        // file and must be listed.
        row("write mode outside the process call")
            << head + "    QFile file(path);\n"
                      "    return process.start(path), file.open(QIODevice::WriteOnly);\n}\n"
            << noAllowList << 6;
        // A QBuffer's name covers only that buffer, not a file of the same name elsewhere.
        row("QFile named like a QBuffer of another function")
            << QByteArray("#include <QFile>\n\nbool fill(QByteArray &bytes)\n{\n"
                          "    QBuffer buffer(&bytes);\n"
                          "    return buffer.open(QIODevice::WriteOnly);\n}\n\n"
                          "bool save(const QString &path)\n{\n    QFile buffer(path);\n"
                          "    return buffer.open(QIODevice::WriteOnly);\n}\n")
            << noAllowList << 12;
        // NewOnly creates a file, so it counts as a write without WriteOnly beside it.
        row("QIODevice::NewOnly")
            << head + "    QFile file(path);\n    return file.open(QIODevice::NewOnly);\n}\n"
            << noAllowList << 6;
        row("OpenModeFlag::WriteOnly")
            << head + "    QFile file(path);\n"
                      "    return file.open(QIODeviceBase::OpenModeFlag::WriteOnly);\n}\n"
            << noAllowList << 6;
        row("QImage saved to a path")
            << head + "    QImage image(16, 16, QImage::Format_RGB32);\n"
                      "    return image.save(path, \"PNG\");\n}\n"
            << noAllowList << 6;
        // The same save() with a buffer's address in place of a path stays in memory.
        row("QImage saved into a buffer")
            << head + "    QImage image(16, 16, QImage::Format_RGB32);\n"
                      "    QBuffer buffer;\n    return image.save(&buffer, \"PNG\");\n}\n"
            << noAllowList << 0;
        // No picture is declared here; the scan has to know that grab() gives one.
        row("QPixmap of a grab saved to a path")
            << head + "    return m_view->grab().save(path);\n}\n" << noAllowList << 5;
        row("QImageWriter for a path")
            << head + "    QImageWriter writer(path);\n    return writer.write(m_picture);\n}\n"
            << noAllowList << 5;
        row("QImageWriter into a buffer")
            << head + "    QBuffer buffer;\n    QImageWriter writer(&buffer, \"PNG\");\n"
                      "    return writer.write(m_picture);\n}\n"
            << noAllowList << 0;
        row("POSIX open for writing")
            << head + "    const int fd = ::open(QFile::encodeName(path).constData(),\n"
                      "                          O_WRONLY | O_CREAT | O_TRUNC, 0644);\n"
                      "    return fd >= 0;\n}\n"
            << noAllowList << 5;
        row("POSIX open for reading and writing")
            << head + "    return open(\"x\", O_RDWR) >= 0;\n}\n" << noAllowList << 5;
        row("POSIX open for reading")
            << head + "    return ::open(\"x\", O_RDONLY | O_CLOEXEC) >= 0;\n}\n"
            << noAllowList << 0;
        // Names in a comment are not code and must not be listed.
        row("only in a comment")
            << head + "    // Not QSaveFile, nor QIODevice::WriteOnly.\n    return true;\n}\n"
            << noAllowList << 0;
        // The system's open() with its flags in a variable, given here or elsewhere.
        row("POSIX open, its flags in a variable")
            << head + "    const int flags = O_WRONLY | O_CREAT | O_TRUNC;\n"
                      "    return ::open(\"x\", flags, 0644) >= 0;\n}\n"
            << noAllowList << 6;
        row("POSIX open, flags added to a variable")
            << head + "    int flags = O_CLOEXEC;\n    flags |= O_APPEND;\n"
                      "    return open(\"x\", flags) >= 0;\n}\n"
            << noAllowList << 7;
        // What flagsFor() returns cannot be told from this code, so the call counts as a write.
        row("POSIX open, its flags made elsewhere")
            << head + "    return ::open(QFile::encodeName(path).constData(),\n"
                      "                  flagsFor(path)) >= 0;\n}\n"
            << noAllowList << 5;
        row("POSIX openat, its flags in a variable")
            << head + "    const int flags = O_RDWR;\n"
                      "    return ::openat(AT_FDCWD, \"x\", flags) >= 0;\n}\n"
            << noAllowList << 6;
        // Here the variable's flags can be followed and are read-only, so the call is left alone,
        // unlike the one whose flags are unknown.
        row("POSIX open, read-only flags in a variable")
            << head + "    const int flags = O_RDONLY | O_CLOEXEC;\n"
                      "    return ::open(\"x\", flags) >= 0;\n}\n"
            << noAllowList << 0;
        // Neither the :: of the system's call nor an O_ flag is here, so a variable as second
        // argument is not enough to list it.
        row("a member's own open() with a variable")
            << head + "    const QString mode = path;\n    return open(path, mode);\n}\n"
            << noAllowList << 0;
        // A picture known by its declaration, not its name: a member declared in the header the
        // file includes, one of a class in the file itself, and what a getter of the header gives.
        const QByteArray saver =
            "#include \"planted.h\"\n\nbool Saver::store(const QString &path)\n{\n";
        row("picture member declared in the included header", QStringLiteral("src/planted.cpp"),
            "class Saver\n{\n    QImage m_frame;\n};\n")
            << saver + "    return m_frame.save(path, \"PNG\");\n}\n" << noAllowList << 5;
        row("picture member of a class in the same file")
            << QByteArray("struct Holder\n{\n    QPixmap shot;\n};\n\n"
                          "bool store(const Holder &holder, const QString &path)\n{\n"
                          "    return holder.shot.save(path);\n}\n")
            << noAllowList << 8;
        // m_view is declared nowhere in the two files. What makes this a picture is the return
        // type of current() in the header.
        row("picture from a getter of the included header", QStringLiteral("src/planted.cpp"),
            "class View\n{\npublic:\n    const QImage &current() const;\n};\n")
            << saver + "    return m_view->current().save(path);\n}\n" << noAllowList << 5;
        // The same member name as in the first of these rows, but a Document: its save() is not a
        // picture's, so the name alone must not decide.
        row("document member saved", QStringLiteral("src/planted.cpp"),
            "class Saver\n{\n    Document m_frame;\n};\n")
            << saver + "    return m_frame.save(path);\n}\n" << noAllowList << 0;
        // A process's output written into a file.
        row("process output into a file")
            << head + "    QProcess process;\n    process.setStandardOutputFile(path);\n"
                      "    return true;\n}\n"
            << noAllowList << 6;
        // m_process has no declaration here, so the function's name has to be enough.
        row("process errors into a file")
            << head + "    m_process->setStandardErrorFile(path, QIODevice::Append);\n"
                      "    return true;\n}\n"
            << noAllowList << 5;
        // The same kind of call, but output sent to the null device leaves no file behind.
        row("process output into the null device")
            << head + "    m_process->setStandardOutputFile(QProcess::nullDevice());\n"
                      "    return true;\n}\n"
            << noAllowList << 0;
        // Copies of a file.
        row("QFile::copy")
            << head + "    return QFile::copy(m_source, path);\n}\n" << noAllowList << 5;
        row("copy() of a QFile")
            << head + "    QFile file(m_source);\n    return file.copy(path);\n}\n"
            << noAllowList << 6;
        // The copy() of a QImage makes another picture in memory, so the type of the object
        // decides and not the name of the call.
        row("copy() of a picture")
            << head + "    const QImage image(m_source);\n"
                      "    return !image.copy(0, 0, 4, 4).isNull();\n}\n"
            << noAllowList << 0;
        // A temporary file's open() without arguments opens it for writing.
        row("QTemporaryFile::open()")
            << head + "    QTemporaryFile file(path + QStringLiteral(\".XXXXXX\"));\n"
                      "    return file.open();\n}\n"
            << noAllowList << 6;
        // The type is wrapped in a smart pointer and stands only in the header, yet the open()
        // without arguments has to be listed.
        row("QTemporaryFile member's open()", QStringLiteral("src/planted.cpp"),
            "class Saver\n{\n    std::unique_ptr<QTemporaryFile> m_scratch;\n};\n")
            << saver + "    return m_scratch->open();\n}\n" << noAllowList << 5;
        // An open() without arguments on an object of unknown type is left alone, or every window
        // that is opened would be listed.
        row("another object's open()")
            << head + "    return m_window->open();\n}\n" << noAllowList << 0;
        // Every kind of C++ source and header is read.
        row("a .hpp file", QStringLiteral("src/planted.hpp")) << fileWrite << noAllowList << 6;
        row("a .cc file", QStringLiteral("src/planted.cc")) << fileWrite << noAllowList << 6;
        row("a .cxx file", QStringLiteral("src/planted.cxx")) << fileWrite << noAllowList << 6;
        row("a .hh file", QStringLiteral("src/planted.hh")) << fileWrite << noAllowList << 6;
        row("allow-listed")
            << fileWrite
            << QByteArray("src/planted.cpp\tfile.open(QIODevice::WriteOnly)\ta scratch file\n") << 0;
        // The file is right but the piece of code is not in it, so the write stays listed and the
        // entry itself is reported as stale.
        row("allow-listed elsewhere")
            << fileWrite
            << QByteArray("src/planted.cpp\tother.open\ta scratch file\n") << 6;
    }

    void plantedWrites()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, code);
        QFETCH(QByteArray, allowed);
        QFETCH(int, listedLine);
        QTemporaryDir tree;
        // The tree starts empty and holds just what the row plants, so a listing can come from
        // nowhere else.
        QVERIFY(testutil::writeAll(tree.filePath(file), code));
        if (!header.isEmpty())
            QVERIFY(testutil::writeAll(tree.filePath(QStringLiteral("src/planted.h")), header));
        // Written even when the row has no entries, because the scan is given this file's name in
        // each case.
        QVERIFY(testutil::writeAll(tree.filePath(QStringLiteral("allowed.tsv")), allowed));

        const ScanResult result = scan({QStringLiteral("--root"), tree.path(),
                                        QStringLiteral("--allow"),
                                        tree.filePath(QStringLiteral("allowed.tsv"))});
        const QString listed = QStringLiteral("%1:%2:").arg(file).arg(listedLine);
        if (listedLine == 0) {
            // Both are required: an empty output alone would also come from a scan that could not
            // run, which gives -1.
            QVERIFY2(result.exitCode == 0 && result.output.isEmpty(), qPrintable(result.output));
        } else {
            QCOMPARE(result.exitCode, 1);
            QVERIFY2(result.output.startsWith(listed), qPrintable(result.output));
        }
        // An entry that matched nothing is listed too.
        if (!allowed.isEmpty() && listedLine != 0)
            QVERIFY2(result.output.contains(QStringLiteral("stale entry")), qPrintable(result.output));
    }
};

// Files and a child process need no GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestUnsafeWrites)

#include "test_unsafewrites.moc"
