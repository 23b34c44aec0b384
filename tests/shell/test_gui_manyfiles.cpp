// A save holds a few descriptors whatever the project holds. With the process's descriptor limit
// at 256 (set before any window opens, as `ulimit -n 256` would), a project of 5 000 pictures
// from outside its folder is saved (the pictures copied in), saved elsewhere with File > Save As
// (every picture carried along), its copy for the next automatic start written, and saved onto a
// folder that cannot take it (the copy after a failed save written): each one completes, every
// file arrives, and the process never holds more than a few descriptors more than before.
//
// File > Save of a library of 200 presets leaves the window answering: the GUI thread's longest
// stall while it saves stays under 250 ms.
//
// The files live on a memory file system of the test's own (see main).

#include "core/core.h"
#include "core/params/presets_media.h"
#include "platform/programfolders.h"
#include "platform/scripteddialogseam.h"
#include "shell/mainwindow.h"

#include "../common/failingdisk.h"
#include "../common/filebytes.h"
#include "../common/openfiles.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

constexpr int kFiles = 5000;
constexpr rlim_t kDescriptorLimit = 256;
// What a save may hold beside what the process held before it: the file it writes, the one it
// reads, a folder it sends to the disk, and what the window's own work opens meanwhile.
constexpr int kFewDescriptors = 16;
constexpr qint64 kStallBoundMs = 250;

// A small picture that decodes, different for each n.
QByteArray picture(int n)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(QRgb(0xff000000u | quint32(n * 2654435761u))));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void chooseFileMenuEntry(MainWindow &window, const char *name)
{
    auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
    QVERIFY(action && action->isEnabled());
    action->trigger();
}

QStringList filesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files);
}

} // namespace

class TestManyFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_base;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
    std::unique_ptr<MainWindow> m_window;

    void newProject(const QString &name)
    {
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({m_base.path()});
        m_seam->textAnswers.enqueue(name);
        chooseFileMenuEntry(*m_window, "actionNew");
        QCOMPARE(m_window->projectName(), name);
        m_seam->messageAnswers.clear();
        m_seam->records.clear();
    }

    void addPictures(int count, const QString &folder)
    {
        QVERIFY(QDir().mkpath(folder));
        Core &core = m_window->core();
        for (int n = 0; n < count; ++n) {
            const QString path = QDir(folder).filePath(QStringLiteral("p%1.png").arg(n, 4, 10, QLatin1Char('0')));
            QVERIFY(testutil::writeAll(path, picture(n)));
            auto preset = std::make_unique<Core::ImagePreset>();
            preset->id = QUuid::createUuid();
            preset->name = QStringLiteral("Picture %1").arg(n, 4, 10, QLatin1Char('0'));
            preset->params.imagePath = path;
            QMutexLocker lock(&core.parameterMutex);
            core.presetLibrary.emplace(preset->id, std::move(preset));
        }
    }

    QStringList messagesTold() const
    {
        QStringList told;
        for (const ilo::DialogSeam::Message &message : m_seam->messages())
            told << message.text + QLatin1Char(' ') + message.informativeText;
        return told;
    }

private slots:
    void initTestCase()
    {
        // As `ulimit -n 256` would, before any window opens.
        rlimit limit{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        limit.rlim_cur = std::min(kDescriptorLimit, limit.rlim_max);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_scope.reset();
    }

    // The pictures come from outside the project: the first save copies each one in.
    void saveOfManyPictures()
    {
        newProject(QStringLiteral("Show"));
        addPictures(kFiles, m_base.filePath(QStringLiteral("site")));
        const int before = testutil::openDescriptors();
        testutil::DescriptorPeak peak;
        QVERIFY2(m_window->saveProject(), qPrintable(messagesTold().join('\n')));
        const int most = peak.stop();
        QCOMPARE(filesIn(m_window->projectFolder() + QStringLiteral("/Animations"), QStringLiteral("*.png")).size(),
                 kFiles);
        QVERIFY2(most <= before + kFewDescriptors,
                 qPrintable(QStringLiteral("%1 descriptors at most, %2 before").arg(most).arg(before)));
    }

    void saveAsOfManyPictures()
    {
        const QString parent = m_base.filePath(QStringLiteral("tour"));
        QVERIFY(QDir().mkpath(parent));
        m_seam->fileAnswers.enqueue({parent});
        m_seam->textAnswers.enqueue(QStringLiteral("Tour"));
        const int before = testutil::openDescriptors();
        testutil::DescriptorPeak peak;
        chooseFileMenuEntry(*m_window, "actionSave_As");
        const int most = peak.stop();
        QVERIFY2(m_seam->messages().isEmpty(), qPrintable(messagesTold().join('\n')));
        QCOMPARE(m_window->projectName(), QStringLiteral("Tour"));
        const QString animations = QDir(parent).filePath(QStringLiteral("Tour/Animations"));
        QCOMPARE(filesIn(animations, QStringLiteral("*.png")).size(), kFiles);
        QCOMPARE(filesIn(animations, QStringLiteral("*.hanim")).size(), kFiles);
        QCOMPARE(testutil::readAll(QDir(animations).filePath(QStringLiteral("p4999.png"))), picture(4999));
        QVERIFY2(most <= before + kFewDescriptors,
                 qPrintable(QStringLiteral("%1 descriptors at most, %2 before").arg(most).arg(before)));
    }

    void copyForTheNextStartOfManyPictures()
    {
        const int before = testutil::openDescriptors();
        testutil::DescriptorPeak peak;
        m_window->AutoSave();
        const int most = peak.stop();
        const QString animations = ilo::autoSaveFolder() + QStringLiteral("/Animations");
        QCOMPARE(filesIn(animations, QStringLiteral("*.png")).size(), kFiles);
        QCOMPARE(filesIn(animations, QStringLiteral("*.hanim")).size(), kFiles);
        QVERIFY2(most <= before + kFewDescriptors,
                 qPrintable(QStringLiteral("%1 descriptors at most, %2 before").arg(most).arg(before)));
    }

    // A Save As onto a folder whose project file cannot be written (a folder stands in its
    // place): the copy after a failed save holds every preset of the project.
    void copyAfterAFailedSaveOfManyPictures()
    {
        const QString taken = m_base.filePath(QStringLiteral("taken"));
        QVERIFY(QDir().mkpath(taken + QStringLiteral("/Gala/Gala.hproj")));
        m_seam->fileAnswers.enqueue({taken});
        m_seam->textAnswers.enqueue(QStringLiteral("Gala"));
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes); // replace the project there
        const int before = testutil::openDescriptors();
        testutil::DescriptorPeak peak;
        chooseFileMenuEntry(*m_window, "actionSave_As");
        const int most = peak.stop();
        const QStringList copies =
            QDir(ilo::failedSaveCopyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(copies.size(), 1);
        const QString copy = QDir(ilo::failedSaveCopyFolder()).filePath(copies.first());
        QCOMPARE(filesIn(copy + QStringLiteral("/Animations"), QStringLiteral("*.hanim")).size(), kFiles);
        QVERIFY2(messagesTold().join('\n').contains(QDir::toNativeSeparators(copy)),
                 qPrintable(messagesTold().join('\n')));
        QVERIFY2(most <= before + kFewDescriptors,
                 qPrintable(QStringLiteral("%1 descriptors at most, %2 before").arg(most).arg(before)));
    }

    // A library of 200 animations (each file carries an icon drawn from its animation):
    // File > Save leaves the window answering.
    void saveOfALibraryLeavesTheWindowAnswering()
    {
        newProject(QStringLiteral("Library"));
        QList<ilo::AnimationType> types;
        for (ilo::AnimationType t = 0; t <= 119; ++t) {
            if (ilo::hasProceduralPreset(t) && ilo::createPreset(t))
                types.append(t);
        }
        QVERIFY(!types.isEmpty());
        {
            Core &core = m_window->core();
            QMutexLocker lock(&core.parameterMutex);
            for (int n = 0; n < 200; ++n) {
                auto preset = ilo::createPreset(types.at(n % types.size()));
                preset->id = QUuid::createUuid();
                preset->name = QStringLiteral("Look %1").arg(n);
                core.presetLibrary.emplace(preset->id, std::move(preset));
            }
        }
        QVERIFY(m_window->saveProject());
        m_window->core().targetFPS.store(21);
        testutil::GuiStall stall;
        QVERIFY(m_window->saveProject());
        qInfo() << "longest stall" << stall.longestMs() << "ms";
        QVERIFY2(stall.longestMs() < kStallBoundMs,
                 qPrintable(QStringLiteral("the window did not answer for %1 ms").arg(stall.longestMs())));
    }
};

int main(int argc, char **argv)
{
    // The files live on a memory file system of the test's own (home, documents and the
    // projects), where sending a file to the disk costs nothing: what the test counts is the
    // descriptors a save holds, not the disk's speed. Without the rights for it, the disk is the
    // system's.
    failingdisk::enterPrivateMounts();
    QTemporaryDir place;
    const failingdisk::SmallDisk disk(place.filePath(QStringLiteral("disk")), qint64(4) << 30);
    if (disk.mounted()) {
        const QByteArray home = QFile::encodeName(disk.path());
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("TMPDIR", home + "/tmp");
        QDir().mkpath(disk.path() + QStringLiteral("/tmp"));
        QDir().mkpath(disk.path() + QStringLiteral("/Documents"));
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    TestManyFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_manyfiles.moc"
