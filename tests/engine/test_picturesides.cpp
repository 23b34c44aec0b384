// Scene sides that show a picture file: the file is decoded once per state it is in (the files'
// opens are counted by the kernel, not by the program), a file rewritten, replaced, removed or
// made again while shown reaches the LEDs on a real UDP listener within a second, and every
// kind of file (PNG, JPEG, a camera-sized JPEG, a folder named in other letters) shows its
// picture.

#include "engine/render/framerendererthread.h"
#include "engine/render/picturefilecache.h"

#include "artdmxlistener.h"
#include "core/core.h"
#include "core/params/presets_media.h"
#include "renderpatch.h"
#include "rendertestkit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace renderpatch;
using namespace rendertestkit;

namespace {

// How often the kernel saw a file opened since the watch began (inotify).
class OpenCounter
{
public:
    explicit OpenCounter(const QString &path)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            // The closes too: the kernel folds an event into the one before it when both are
            // the same and unread, so opens alone would read as one.
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(path).constData(),
                                        IN_OPEN | IN_CLOSE_NOWRITE);
    }
    ~OpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenCounter(const OpenCounter &) = delete;
    OpenCounter &operator=(const OpenCounter &) = delete;

    bool watching() const { return m_fd >= 0 && m_watch >= 0; }
    int opens()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++m_opens;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_opens;
    }

private:
    int m_fd = -1;
    int m_watch = -1;
    int m_opens = 0;
};

// A picture whose left half is `left` and right half `right`.
QImage halves(QSize size, QRgb left, QRgb right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(left);
    QPainter painter(&image);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()),
                     QColor(right));
    return image;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QUuid addImagePreset(Core &core, const QString &path)
{
    auto preset = std::make_unique<Core::ImagePreset>();
    preset->id = QUuid::createUuid();
    preset->params.imagePath = path;
    const QUuid id = preset->id;
    core.presetLibrary[id] = std::move(preset);
    return id;
}

ilo::PanelData pictureSide(const QUuid &id)
{
    ilo::PanelData side;
    side.selectedPreset = id;
    side.instances[id].animationParams.type = Core::ImagePreset::kType;
    return side;
}

// Writes `image` to `path` (the format from the name) and gives the file the modification time
// `modified` when it is valid.
bool writePicture(const QImage &image, const QString &path, const QDateTime &modified = {})
{
    if (!image.save(path))
        return false;
    if (!modified.isValid())
        return true;
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Bytes 0..5 on the wire: the LED over the left half, then the one over the right half.
QByteArray twoLeds(QRgb left, QRgb right)
{
    QByteArray bytes;
    for (QRgb c : {left, right})
        bytes.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    return bytes;
}

constexpr QRgb kRed = qRgb(230, 20, 10);
constexpr QRgb kBlue = qRgb(10, 40, 220);
constexpr QRgb kGreen = qRgb(20, 200, 30);
constexpr QRgb kYellow = qRgb(240, 220, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// One group on 127.0.77.2 universe 0 with two RGB LEDs, over the left and the right half of a
// picture side, the render thread running and a controller listening.
class PictureOnTheWire
{
public:
    explicit PictureOnTheWire(const QString &path)
        : sender(core), listener(QHostAddress(QStringLiteral("127.0.77.2")))
    {
        core.resolution = ilo::Resolution640x480;
        core.targetFPS = 33;
        core.artnetEnabled = true;
        core.crossfaderValue = 0; // the left side is shown
        const QUuid id = addImagePreset(core, path);
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 77, 2}, 0, 0, 0, rgbRow(2)));
        ilo::Scene_S scene;
        scene.left = pictureSide(id);
        scene.right = pictureSide(id);
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups.append(group);
        target = std::make_shared<RecordingTarget>(QList<QPointF>{{0.25, 0.5}, {0.75, 0.5}});
        thread = std::make_unique<FrameRendererThread>(&core);
        thread->ledTargets().setTarget(core.groups[0].id, target);
    }
    ~PictureOnTheWire()
    {
        thread->Stop();
        thread->wait(5000);
    }

    // Whether the two LEDs read `wanted` within ms.
    bool shows(const QByteArray &wanted, int ms = 1000)
    {
        listener.drain();
        return listener.nextData([&](const QByteArray &data) { return data.left(6) == wanted; },
                                 ms)
            .has_value();
    }

    Core core;
    LoopbackArtNetSocket sender;
    testutil::ArtDmxListener listener;
    std::shared_ptr<RecordingTarget> target;
    std::unique_ptr<FrameRendererThread> thread;
};

} // namespace

class TestPictureSides : public QObject
{
    Q_OBJECT

private slots:
    void aShownPictureIsDecodedOnce()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("show.png"));
        QVERIFY(writePicture(halves({1920, 1080}, kRed, kBlue), path));
        OpenCounter counter(path);
        QVERIFY(counter.watching());

        PictureOnTheWire wire(path);
        QVERIFY(wire.sender.isBound());
        QVERIFY(wire.listener.bound);
        wire.thread->start();
        QVERIFY(wire.shows(twoLeds(kRed, kBlue), 3000));
        // Two seconds of frames (about 66) on the wire, all of the picture.
        int frames = 0;
        QElapsedTimer timer;
        timer.start();
        wire.listener.drain();
        while (timer.elapsed() < 2000) {
            if (wire.listener.nextData([](const QByteArray &) { return true; }, 100)) {
                QCOMPARE(wire.listener.last.left(6), twoLeds(kRed, kBlue));
                ++frames;
            }
        }
        QVERIFY2(frames >= 10, qPrintable(QStringLiteral("%1 frames heard").arg(frames)));
        const int opens = counter.opens();
        QVERIFY2(opens <= 2,
                 qPrintable(QStringLiteral("the picture file was opened %1 times while %2 "
                                           "frames went out")
                                .arg(opens)
                                .arg(frames)));
        QVERIFY(wire.thread->pictureFiles().decodes() <= 2);
    }

    void theLedsFollowTheFileWhileItIsShown()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // BMP: a rewrite with other colours keeps the file's size to the byte.
        const QString path = dir.filePath(QStringLiteral("show.bmp"));
        const QSize size(64, 48);
        QVERIFY(writePicture(halves(size, kRed, kBlue), path));
        const qint64 bytes = QFileInfo(path).size();

        PictureOnTheWire wire(path);
        QVERIFY(wire.listener.bound);
        wire.thread->start();
        QVERIFY(wire.shows(twoLeds(kRed, kBlue), 3000));

        // Other colours, the same size.
        QVERIFY(writePicture(halves(size, kGreen, kYellow), path));
        QCOMPARE(QFileInfo(path).size(), bytes);
        QVERIFY2(wire.shows(twoLeds(kGreen, kYellow)), "a rewrite of the same size");

        // Another size within the same second of modification time.
        const QDateTime second = QDateTime::fromSecsSinceEpoch(
            QDateTime::currentSecsSinceEpoch() - 100);
        QVERIFY(writePicture(halves(size, kBlue, kRed), path, second));
        QVERIFY(wire.shows(twoLeds(kBlue, kRed)));
        QVERIFY(writePicture(halves(size * 2, kYellow, kGreen), path, second));
        QVERIFY(QFileInfo(path).size() != bytes);
        QCOMPARE(QFileInfo(path).lastModified(), second);
        QVERIFY2(wire.shows(twoLeds(kYellow, kGreen)), "another size, the same time");

        // Removed: black; made again: shown.
        QVERIFY(QFile::remove(path));
        QVERIFY2(wire.shows(twoLeds(kBlack, kBlack)), "the file removed");
        QVERIFY(writePicture(halves(size, kRed, kGreen), path));
        QVERIFY2(wire.shows(twoLeds(kRed, kGreen)), "the file made again");

        // Replaced by another file moved over it.
        const QString other = dir.filePath(QStringLiteral("other.bmp"));
        QVERIFY(writePicture(halves(size, kBlue, kYellow), other));
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData())
                == 0);
        QVERIFY2(wire.shows(twoLeds(kBlue, kYellow)), "the file replaced");

        // Unreadable: black, and shown again once it reads.
        {
            QFile broken(path);
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write("not a picture");
        }
        QVERIFY2(wire.shows(twoLeds(kBlack, kBlack)), "the file unreadable");
        QVERIFY(writePicture(halves(size, kGreen, kBlue), path));
        QVERIFY2(wire.shows(twoLeds(kGreen, kBlue)), "the file readable again");
    }

    void everyKindOfFileShows_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("tolerance");

        QTest::newRow("png") << QString() << QStringLiteral("a.png") << QSize(1920, 1080) << 0;
        QTest::newRow("jpeg") << QString() << QStringLiteral("a.jpg") << QSize(1920, 1080) << 6;
        QTest::newRow("large jpeg") << QString() << QStringLiteral("phone.jpeg")
                                    << QSize(8064, 6048) << 6;
        QTest::newRow("folder in other letters")
            << QStringLiteral("Bilder \u00e4\u00f6\u00fc \u0424\u043e\u0442\u043e \u5199\u771f")
            << QStringLiteral("\u00e9t\u00e9.png") << QSize(800, 600) << 0;
    }

    void everyKindOfFileShows()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, tolerance);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path = dir.path();
        if (!folder.isEmpty()) {
            QVERIFY(QDir(path).mkpath(folder));
            path = QDir(path).filePath(folder);
        }
        path = QDir(path).filePath(name);
        QVERIFY(writePicture(halves(size, kYellow, kBlue), path));
        OpenCounter counter(path);
        QVERIFY(counter.watching());

        Core core;
        core.resolution = ilo::Resolution640x480;
        ilo::PanelData side = pictureSide(addImagePreset(core, path));
        FrameRendererThread thread(&core);
        QList<QColor> colors;
        QImage shown;
        const auto isShown = [&] {
            if (shown.isNull())
                return false;
            const int y = shown.height() / 2;
            return near(shown.pixel(shown.width() / 4, y), kYellow, tolerance)
                && near(shown.pixel(shown.width() * 3 / 4, y), kBlue, tolerance);
        };
        // The frames a second and a half of show takes (a large file may come a few frames
        // late, black until it is decoded).
        int framesToPicture = -1;
        for (int frame = 0; frame < 50; ++frame) {
            shown = thread.renderPanelImage(side, QStringLiteral("Main_Left"), true, {}, colors);
            QCOMPARE(shown.size(), thread.renderSize());
            if (framesToPicture < 0 && isShown())
                framesToPicture = frame;
            if (framesToPicture < 0) {
                QVERIFY2(near(shown.pixel(shown.width() / 2, 0), kBlack, 0),
                         "black until the picture is decoded");
                QTest::qWait(30);
            }
        }
        for (int wait = 0; framesToPicture < 0 && wait < 200; ++wait) {
            QTest::qWait(50);
            shown = thread.renderPanelImage(side, QStringLiteral("Main_Left"), true, {}, colors);
            if (isShown())
                framesToPicture = 50 + wait;
        }
        QVERIFY2(framesToPicture >= 0, "the picture was never shown");
        QVERIFY(isShown());
        const int opens = counter.opens();
        QVERIFY2(opens <= 2,
                 qPrintable(QStringLiteral("the file was opened %1 times").arg(opens)));
    }

    void thePicturesKeptAreBounded()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ilo::PictureFileCache cache;
        for (int i = 0; i < 3 * ilo::PictureFileCache::kMaxEntries; ++i) {
            const QString path = dir.filePath(QStringLiteral("p%1.png").arg(i));
            QVERIFY(writePicture(halves({40, 30}, kRed, kGreen), path));
            const QImage shown =
                cache.picture(path, {20, 10}, ilo::PictureFileCache::Wait::Done);
            QCOMPARE(shown.size(), QSize(20, 10));
            QVERIFY(near(shown.pixel(2, 5), kRed, 0));
            QVERIFY(cache.entries() <= ilo::PictureFileCache::kMaxEntries);
        }
        QCOMPARE(cache.decodes(), 3 * ilo::PictureFileCache::kMaxEntries);
        // Another size of the same file is a picture of its own; the size asked for again is
        // not decoded again.
        const QString first = dir.filePath(QStringLiteral("p0.png"));
        const int before = cache.decodes();
        QCOMPARE(cache.picture(first, {8, 8}, ilo::PictureFileCache::Wait::Done).size(),
                 QSize(8, 8));
        QCOMPARE(cache.picture(first, {8, 8}, ilo::PictureFileCache::Wait::Done).size(),
                 QSize(8, 8));
        QCOMPARE(cache.decodes(), before + 1);
    }

    // A shown file asked for at another size (a frame edit's zoom changes the size a side is
    // drawn at) shows at once, from the picture kept for the first size, never black, while its
    // own decode runs; then that decode's picture.
    void aNewSizeOfAShownFileShowsAtOnce()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Large enough that its decode outlasts the brief wait on any machine.
        const QString path = dir.filePath(QStringLiteral("wide.png"));
        QVERIFY(writePicture(halves({6000, 4000}, kRed, kGreen), path));
        ilo::PictureFileCache cache;
        const QImage first = cache.picture(path, {64, 48}, ilo::PictureFileCache::Wait::Done);
        QCOMPARE(first.size(), QSize(64, 48));
        const QImage standIn = cache.picture(path, {128, 96});
        QVERIFY2(!standIn.isNull(), "the new size showed black while it was decoded");
        QCOMPARE(standIn.size(), QSize(128, 96));
        QVERIFY(near(standIn.pixel(10, 48), kRed, 2));
        QVERIFY(near(standIn.pixel(117, 48), kGreen, 2));
        const QImage own = cache.picture(path, {128, 96}, ilo::PictureFileCache::Wait::Done);
        QCOMPARE(own.size(), QSize(128, 96));
        QVERIFY(near(own.pixel(10, 48), kRed, 0));
        QCOMPARE(cache.decodes(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPictureSides)
#include "test_picturesides.moc"
