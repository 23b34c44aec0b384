// What File > Save As costs for a project with large media. It makes a project through the main
// window's File > New (the dialog seam answers the folder and the name), puts a video of N MiB of
// pseudo-random data into the project's "Animations" folder with a video preset that plays it,
// saves, and then runs File > Save As into a new folder through the File menu, as a user does.
// It reports:
//   - "peak memory growth X MiB": how far the process's peak resident memory (VmHWM, reset
//     through /proc/self/clear_refs just before) rose above what it held when Save As began;
//   - "longest GUI stall Y ms": the longest time a 5 ms timer of the GUI thread had to wait
//     while Save As ran (a click waits as long);
//   - "peak open descriptors X": the most descriptors the process held while Save As ran (a
//     thread counts /proc/self/fd every millisecond), with what it held before beside it;
//   - how long Save As took, and whether the copy is byte for byte the video (cmp) and every
//     picture arrived whole.
// Options: --megabytes N (1024, or 0 with --files), --files N (0: pictures of 16 KiB in the
// project's "Animations" folder, each shown by an image preset), --keep (keep the folder and say
// where). It fails (status 1) when Save As did not write every file.
// Run it under Xvfb inside a private network namespace:
//   unshare -n sh -c 'ip link set lo up; xvfb-run -a -s "-screen 0 1920x1080x24"
//     build/bench/bench_project_copy --megabytes 1024'   (one line)

#include "core/core.h"
#include "core/params/presets_media.h"
#include "platform/scripteddialogseam.h"
#include "shell/mainwindow.h"
#include "shell/startup/programwindows.h"

#include "../tests/common/openfiles.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMutexLocker>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kMiB = qint64(1) << 20;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

qint64 statusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// N MiB of pseudo-random data, a megabyte at a time.
bool writeMedia(const QString &path, qint64 megabytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::vector<quint64> piece(size_t(kMiB / sizeof(quint64)));
    quint64 state = 0x9E3779B97F4A7C15ull;
    bool ok = true;
    for (qint64 i = 0; i < megabytes && ok; ++i) {
        for (quint64 &word : piece) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            word = state;
        }
        ok = ::write(fd, piece.data(), size_t(kMiB)) == kMiB;
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// A picture's bytes: 16 KiB of pseudo-random data after a small bitmap header, different for
// each n.
QByteArray pictureBytes(int n)
{
    QByteArray bytes(16 * 1024, '\0');
    quint64 state = 0x9E3779B97F4A7C15ull * quint64(n + 1);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        bytes[i] = char(state);
    }
    bytes[0] = 'B';
    bytes[1] = 'M';
    return bytes;
}

// Opens the File menu and chooses the entry, as a user does.
void chooseFileMenuEntry(QMainWindow &window, const char *name)
{
    auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menuFile"));
    if (!action || !menu)
        return;
    QTimer::singleShot(0, menu, [menu, action] {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    menu->exec(window.mapToGlobal(QPoint(0, 0)));
}

} // namespace

int main(int argc, char **argv)
{
    // A private home: nothing of the user's settings or projects is read or written.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral(".local/share")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QDir().mkpath(QDir(home.path()).filePath(QStringLiteral("Documents")));

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption megabytesOption(QStringLiteral("megabytes"),
                                             QStringLiteral("MiB of media in the project."),
                                             QStringLiteral("N"), QStringLiteral("1024"));
    const QCommandLineOption filesOption(QStringLiteral("files"),
                                         QStringLiteral("Pictures in the project."),
                                         QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption keepOption(QStringLiteral("keep"),
                                        QStringLiteral("Keep the folder of the projects."));
    parser.addOptions({megabytesOption, filesOption, keepOption});
    parser.process(app);
    const int files = std::max(0, parser.value(filesOption).toInt());
    const qint64 megabytes =
        files > 0 && !parser.isSet(megabytesOption)
            ? 0
            : std::max<qint64>(files > 0 ? 0 : 1, parser.value(megabytesOption).toLongLong());
    home.setAutoRemove(!parser.isSet(keepOption));
    ProgramWindows::prepareApplication();

    auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam &seam = *owned;
    ilo::installDialogSeam(std::move(owned));
    const QString projects = QDir(home.path()).filePath(QStringLiteral("Projects"));
    const QString tour = QDir(home.path()).filePath(QStringLiteral("Tour"));
    QDir().mkpath(projects);
    QDir().mkpath(tour);

    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        out() << "the main window did not show" << Qt::endl;
        return 1;
    }
    seam.messageAnswers.enqueue(ilo::DialogSeam::Discard);
    seam.fileAnswers.enqueue({projects});
    seam.textAnswers.enqueue(QStringLiteral("Show"));
    chooseFileMenuEntry(window, "actionNew");
    if (window.projectName() != QLatin1String("Show")) {
        out() << "File > New did not make the project" << Qt::endl;
        return 1;
    }
    const QString video =
        QDir(window.projectFolder()).filePath(QStringLiteral("Animations/clip.mp4"));
    if (megabytes > 0 && !writeMedia(video, megabytes)) {
        out() << "the media could not be written: " << video << Qt::endl;
        return 1;
    }
    if (megabytes > 0) {
        auto preset = std::make_unique<Core::VideoPreset>();
        preset->id = QUuid::createUuid();
        preset->name = QStringLiteral("Clip");
        preset->params.videoPath = video;
        QMutexLocker lock(&window.core().parameterMutex);
        window.core().presetLibrary.emplace(preset->id, std::move(preset));
    }
    const auto pictureName = [](int n) {
        return QStringLiteral("Animations/picture%1.bmp").arg(n, 5, 10, QLatin1Char('0'));
    };
    for (int n = 0; n < files; ++n) {
        const QString path = QDir(window.projectFolder()).filePath(pictureName(n));
        QFile picture(path);
        if (!picture.open(QIODevice::WriteOnly) || picture.write(pictureBytes(n)) != 16 * 1024) {
            out() << "the pictures could not be written: " << path << Qt::endl;
            return 1;
        }
        auto preset = std::make_unique<Core::ImagePreset>();
        preset->id = QUuid::createUuid();
        preset->name = QStringLiteral("Picture %1").arg(n);
        preset->params.imagePath = path;
        QMutexLocker lock(&window.core().parameterMutex);
        window.core().presetLibrary.emplace(preset->id, std::move(preset));
    }
    chooseFileMenuEntry(window, "actionSave");
    QTest::qWait(200);
    seam.messageAnswers.clear();
    seam.records.clear();

    // Save As with a 5 ms timer on the GUI thread: the longest wait between two of its ticks.
    qint64 longestStall = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.restart());
    });
    seam.fileAnswers.enqueue({tour});
    seam.textAnswers.enqueue(QStringLiteral("Tour"));
    const bool peakReset = resetPeak();
    const qint64 before = statusKiB("VmRSS");
    QElapsedTimer took;
    const int descriptorsBefore = testutil::openDescriptors();
    auto descriptors = std::make_unique<testutil::DescriptorPeak>();
    sinceTick.start();
    ticks.start();
    took.start();
    chooseFileMenuEntry(window, "actionSave_As");
    const qint64 saveMs = took.elapsed();
    const int descriptorsPeak = descriptors->stop();
    QTest::qWait(20);
    ticks.stop();
    const qint64 peak = statusKiB("VmHWM");

    bool same = true;
    if (megabytes > 0) {
        const QString copy = QDir(tour).filePath(QStringLiteral("Tour/Animations/clip.mp4"));
        QProcess cmp;
        cmp.start(QStringLiteral("cmp"), {QStringLiteral("-s"), video, copy});
        same = cmp.waitForFinished(600000) && cmp.exitCode() == 0;
    }
    int picturesArrived = 0;
    for (int n = 0; n < files; ++n) {
        QFile copy(QDir(tour).filePath(QStringLiteral("Tour/") + pictureName(n)));
        if (copy.open(QIODevice::ReadOnly) && copy.readAll() == pictureBytes(n))
            ++picturesArrived;
    }
    same = same && picturesArrived == files;
    out() << "project media " << megabytes << " MiB" << Qt::endl;
    out() << "project files " << files << " pictures, " << picturesArrived << " arrived whole"
          << Qt::endl;
    out() << "save as " << saveMs << " ms" << Qt::endl;
    out() << "peak open descriptors " << descriptorsPeak << Qt::endl;
    out() << "# open descriptors before Save As " << descriptorsBefore << Qt::endl;
    if (peakReset && before >= 0 && peak >= 0)
        out() << "peak memory growth " << std::max<qint64>(0, peak - before) / 1024 << " MiB"
              << Qt::endl;
    else
        out() << "# this system does not tell a process's peak memory" << Qt::endl;
    out() << "longest GUI stall " << longestStall << " ms" << Qt::endl;
    out() << "copy identical " << (same ? "yes" : "no") << Qt::endl;
    for (const ilo::ScriptedDialogSeam::Record &record : std::as_const(seam.records)) {
        if (record.kind == ilo::ScriptedDialogSeam::Record::Kind::Message)
            out() << "# asked: " << record.message.text << Qt::endl;
    }
    if (parser.isSet(keepOption))
        out() << "# kept: " << home.path() << Qt::endl;
    window.hide();
    return same && window.projectName() == QLatin1String("Tour") ? 0 : 1;
}
