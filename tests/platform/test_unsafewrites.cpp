// The source scan tools/find_unsafe_writes.py: the program's own sources write every file through
// the staged writer (or an allow-listed exception), and the scan really lists what bypasses it —
// planted in a tree of its own, as a developer would write it.

#include "../common/filebytes.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kScript = QStringLiteral(ILO_SOURCE_DIR "/tools/find_unsafe_writes.py");

struct ScanResult {
    int exitCode = -1;
    QString output;
};

ScanResult scan(const QStringList &arguments)
{
    ScanResult result;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return result;
    QProcess process;
    process.start(python, QStringList{kScript} + arguments);
    if (!process.waitForFinished(120000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return result;
}

} // namespace

class TestUnsafeWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
    }

    // The program's sources list nothing, and no allow-list entry is stale.
    void sourcesWriteThroughTheStagedWriter()
    {
        const ScanResult result = scan({});
        QVERIFY2(result.exitCode == 0 && result.output.isEmpty(), qPrintable(result.output));
    }

    // A file planted in a tree of its own: listed (with its line) or left alone.
    void plantedWrites_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QByteArray>("allowed");
        QTest::addColumn<int>("listedLine"); // 0: nothing listed

        const QByteArray head = "#include <QFile>\n\nbool save(const QString &path)\n{\n";
        // A plain QFile opened for writing, the open on line 6.
        const QByteArray fileWrite =
            head + "    QFile file(path);\n    return file.open(QIODevice::WriteOnly);\n}\n";
        const QByteArray noAllowList;
        QTest::newRow("QSaveFile")
            << head + "    QSaveFile file(path);\n    return file.open(QIODevice::WriteOnly);\n}\n"
            << noAllowList << 5;
        QTest::newRow("QFile WriteOnly") << fileWrite << noAllowList << 6;
        QTest::newRow("QFile ReadWrite over two lines")
            << head + "    QFile file(path);\n    return file.open(QIODevice::ReadOnly\n"
                      "                     | QFile::ReadWrite);\n}\n"
            << noAllowList << 7;
        QTest::newRow("pointer, Append")
            << head + "    auto *file = new QFile(path);\n"
                      "    return file->open(QIODeviceBase::Append);\n}\n"
            << noAllowList << 6;
        QTest::newRow("std::ofstream")
            << head + "    std::ofstream out(path.toStdString());\n    return out.good();\n}\n"
            << noAllowList << 5;
        QTest::newRow("fopen for writing")
            << head + "    FILE *out = fopen(\"x\", \"wb\");\n    return out;\n}\n"
            << noAllowList << 5;
        QTest::newRow("fopen for reading")
            << head + "    FILE *in = fopen(\"x\", \"rb\");\n    return in;\n}\n"
            << noAllowList << 0;
        QTest::newRow("QBuffer")
            << head + "    QByteArray bytes;\n    QBuffer buffer(&bytes);\n"
                      "    return buffer.open(QIODevice::WriteOnly);\n}\n"
            << noAllowList << 0;
        QTest::newRow("process")
            << head + "    QProcess process;\n"
                      "    process.start(path, {QStringLiteral(\"-v\")},\n"
                      "                  QIODevice::ReadWrite);\n    return true;\n}\n"
            << noAllowList << 0;
        // A process or socket call before a block does not cover the writes inside the block.
        QTest::newRow("process started in the condition of a block")
            << head + "    QFile file(path);\n"
                      "    if (QIODevice *sound = sink->start()) {\n"
                      "        file.open(QIODevice::WriteOnly);\n    }\n    return true;\n}\n"
            << noAllowList << 7;
        QTest::newRow("write mode outside the process call")
            << head + "    QFile file(path);\n"
                      "    return process.start(path), file.open(QIODevice::WriteOnly);\n}\n"
            << noAllowList << 6;
        // A QBuffer's name covers only that buffer, not a file of the same name elsewhere.
        QTest::newRow("QFile named like a QBuffer of another function")
            << QByteArray("#include <QFile>\n\nbool fill(QByteArray &bytes)\n{\n"
                          "    QBuffer buffer(&bytes);\n"
                          "    return buffer.open(QIODevice::WriteOnly);\n}\n\n"
                          "bool save(const QString &path)\n{\n    QFile buffer(path);\n"
                          "    return buffer.open(QIODevice::WriteOnly);\n}\n")
            << noAllowList << 12;
        QTest::newRow("QIODevice::NewOnly")
            << head + "    QFile file(path);\n    return file.open(QIODevice::NewOnly);\n}\n"
            << noAllowList << 6;
        QTest::newRow("OpenModeFlag::WriteOnly")
            << head + "    QFile file(path);\n"
                      "    return file.open(QIODeviceBase::OpenModeFlag::WriteOnly);\n}\n"
            << noAllowList << 6;
        QTest::newRow("QImage saved to a path")
            << head + "    QImage image(16, 16, QImage::Format_RGB32);\n"
                      "    return image.save(path, \"PNG\");\n}\n"
            << noAllowList << 6;
        QTest::newRow("QImage saved into a buffer")
            << head + "    QImage image(16, 16, QImage::Format_RGB32);\n"
                      "    QBuffer buffer;\n    return image.save(&buffer, \"PNG\");\n}\n"
            << noAllowList << 0;
        QTest::newRow("QPixmap of a grab saved to a path")
            << head + "    return m_view->grab().save(path);\n}\n" << noAllowList << 5;
        QTest::newRow("QImageWriter for a path")
            << head + "    QImageWriter writer(path);\n    return writer.write(m_picture);\n}\n"
            << noAllowList << 5;
        QTest::newRow("QImageWriter into a buffer")
            << head + "    QBuffer buffer;\n    QImageWriter writer(&buffer, \"PNG\");\n"
                      "    return writer.write(m_picture);\n}\n"
            << noAllowList << 0;
        QTest::newRow("POSIX open for writing")
            << head + "    const int fd = ::open(QFile::encodeName(path).constData(),\n"
                      "                          O_WRONLY | O_CREAT | O_TRUNC, 0644);\n"
                      "    return fd >= 0;\n}\n"
            << noAllowList << 5;
        QTest::newRow("POSIX open for reading and writing")
            << head + "    return open(\"x\", O_RDWR) >= 0;\n}\n" << noAllowList << 5;
        QTest::newRow("POSIX open for reading")
            << head + "    return ::open(\"x\", O_RDONLY | O_CLOEXEC) >= 0;\n}\n"
            << noAllowList << 0;
        QTest::newRow("only in a comment")
            << head + "    // Not QSaveFile, nor QIODevice::WriteOnly.\n    return true;\n}\n"
            << noAllowList << 0;
        QTest::newRow("allow-listed")
            << fileWrite
            << QByteArray("src/planted.cpp\tfile.open(QIODevice::WriteOnly)\ta scratch file\n") << 0;
        QTest::newRow("allow-listed elsewhere")
            << fileWrite
            << QByteArray("src/planted.cpp\tother.open\ta scratch file\n") << 6;
    }

    void plantedWrites()
    {
        QFETCH(QByteArray, code);
        QFETCH(QByteArray, allowed);
        QFETCH(int, listedLine);
        QTemporaryDir tree;
        QVERIFY(testutil::writeAll(tree.filePath(QStringLiteral("src/planted.cpp")), code));
        QVERIFY(testutil::writeAll(tree.filePath(QStringLiteral("allowed.tsv")), allowed));

        const ScanResult result = scan({QStringLiteral("--root"), tree.path(),
                                        QStringLiteral("--allow"),
                                        tree.filePath(QStringLiteral("allowed.tsv"))});
        const QString listed = QStringLiteral("src/planted.cpp:%1:").arg(listedLine);
        if (listedLine == 0) {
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

QTEST_GUILESS_MAIN(TestUnsafeWrites)

#include "test_unsafewrites.moc"
