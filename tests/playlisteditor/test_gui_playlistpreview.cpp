// The playlist editor's preview under Xvfb: the clock's labels and end, the composition of the
// groups' frames, audio blocks playing a WAV made here (no sound server: the silent output), and
// the displayed group's LED colours reaching a loopback Art-Net listener through the real render
// thread.

#include "playlisteditor/monitorviewport.h"
#include "engine/playlist/playlistpicture.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewoutput.h"
#include "playlisteditor/previewsceneitem.h"
#include "playlisteditor/render/playlistrenderprogresswindow.h"
#include "playlisteditor/timelineruler.h"

#include "artdmxframe.h"
#include "wavfile.h"
#include "../engine/renderpatch.h"

#include "engine/audio/audioplaybackengine.h"
#include "engine/render/framerendererthread.h"
#include "live/groupsceneitem.h"
#include "platform/scripteddialogseam.h"
#include "playlist/render/renderjob.h"
#include "animation/animationfactory.h"
#include "core/model/artnet.h"
#include "core/params/presets_convert.h"
#include "core/params/presets_media.h"
#include "foreignreaders.h"

#include <QApplication>
#include <QAudioOutput>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

#include <array>
#include <QPainter>
#include <QPaintEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTemporaryDir>
#include <QNetworkDatagram>
#include <QOpenGLWidget>
#include <QUdpSocket>
#include <QTest>

#include <algorithm>
#include <QIODevice>
#include <QMouseEvent>
#include <QtEndian>
#include <QMutexLocker>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <functional>
#include <memory>

using ilo::AnimationBlockParams;

namespace {

struct Preview {
    QTemporaryDir dir;
    Core core;
    std::unique_ptr<PlaylistWindow> window;

    // Group A and B, each with the LEDs `layout` (two by default) as a row of RGB LEDs in the
    // layout's order.
    explicit Preview(int groups = 2, QList<QPolygonF> layout = {})
    {
        const QList<QPolygonF> leds =
            layout.isEmpty() ? QList<QPolygonF>{QPolygonF(QRectF(0, 0, 10, 10)),
                                                QPolygonF(QRectF(90, 50, 10, 10))}
                             : layout;
        Core::Group all;
        all.name = QStringLiteral("All Groups");
        all.isAllGroups = true;
        core.groups.append(all);
        for (int i = 0; i < groups; ++i) {
            Core::Group group;
            group.name = i == 0 ? QStringLiteral("A") : QStringLiteral("B");
            group.corvanes.push_back(
                renderpatch::corvane({127, 0, 43, 3}, 0, 0, i + 1,
                                     renderpatch::rgbRow(int(leds.size()))));
            group.previewItem = new GroupSceneItem(leds, QSize(100, 60));
            core.groups.append(group);
        }
        window = std::make_unique<PlaylistWindow>(&core);
        window->updateUIGroupCombobox();
        window->resize(1126, 798);
    }

    ~Preview()
    {
        window.reset();
        for (Core::Group &group : core.groups)
            delete group.previewItem;
    }

    // An image preset of a picture with a red left half and a blue right half (or one colour).
    QUuid imagePreset(const QString &name, const QColor &left, const QColor &right)
    {
        QImage picture(40, 40, QImage::Format_ARGB32);
        QPainter painter(&picture);
        painter.fillRect(0, 0, 20, 40, left);
        painter.fillRect(20, 0, 20, 40, right);
        painter.end();
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        picture.save(path);
        auto preset = std::make_unique<ilo::ImagePreset>();
        preset->name = name;
        preset->filePath = path;
        preset->params.imagePath = path;
        const QUuid id = preset->id.isNull() ? QUuid::createUuid() : preset->id;
        preset->id = id;
        core.presetLibrary[id] = std::move(preset);
        return id;
    }

    QUuid audioPreset()
    {
        const QString path = dir.filePath(QStringLiteral("tone.wav"));
        wavfile::writeFloatStereo(path, 44100 * 3, [](int frame, int) {
            return 0.5f * float(std::sin(frame * 2.0 * 3.14159265 * 440.0 / 44100.0));
        });
        auto preset = std::make_unique<ilo::AudioPreset>();
        preset->name = QStringLiteral("Tone");
        preset->filePath = path;
        preset->settings.audioFilePath = path;
        preset->isAudioSource = true;
        preset->durationSec = 3.0;
        const QUuid id = QUuid::createUuid();
        preset->id = id;
        core.presetLibrary[id] = std::move(preset);
        return id;
    }

    // The blocks reach the editor through a playlist file, as a user's playlist does.
    void load(const QList<AnimationBlockParams> &blocks)
    {
        QJsonArray array;
        for (const AnimationBlockParams &block : blocks)
            array.append(window->serializeAnimationBlock(block));
        const QString path = dir.filePath(QStringLiteral("preview.hpn"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"blocks", array}}).toJson());
        file.close();
        QVERIFY(window->loadHpnPlaylist(path));
    }

    static AnimationBlockParams block(const QUuid &preset, int group, int layer, double start,
                                      double seconds)
    {
        AnimationBlockParams b;
        b.presetId = preset;
        b.groupIndex = group;
        b.layerIndex = layer;
        b.startTime = ilo::TimeCode::fromSeconds(start);
        b.duration = ilo::TimeCode::fromSeconds(seconds);
        return b;
    }

    // The editor shown with one block of a moving picture ("Rainbow") of `seconds` on group A,
    // which is the displayed group.
    bool showMovingBlock(double seconds)
    {
        std::unique_ptr<ilo::AnimationPreset> rainbow = ilo::createPreset(27);
        if (!rainbow)
            return false;
        rainbow->id = QUuid::createUuid();
        rainbow->type = 27;
        rainbow->name = QStringLiteral("Rainbow");
        const QUuid moving = rainbow->id;
        core.presetLibrary[moving] = std::move(rainbow);
        window->Show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        load({block(moving, 1, 0, 0.0, seconds)});
        window->findChild<QComboBox *>("cbox_Groups")->setCurrentText(QStringLiteral("A"));
        return !QTest::currentTestFailed();
    }

    QImage frameOf(const QString &group) const
    {
        return window->monitorItem()->frames().value(group);
    }
};

// Counts the monitor's paints and the distinct frame pictures they drew (each new picture is
// one texture upload of the OpenGL viewport).
class MonitorPaints : public QObject
{
public:
    MonitorPaints(QWidget *viewport, const PreviewSceneItem *monitor)
        : QObject(viewport), m_monitor(monitor)
    {
        viewport->installEventFilter(this);
    }
    int paints = 0;
    QSet<qint64> pictures;
    void reset()
    {
        paints = 0;
        pictures.clear();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QImage &frame : m_monitor->frames())
                pictures.insert(frame.cacheKey());
        }
        return false;
    }

private:
    const PreviewSceneItem *m_monitor;
};

// Records the rectangles a widget is asked to paint.
class PaintedRects : public QObject
{
public:
    // `scrolled`, where given, is read at each paint: how far the view had scrolled by then.
    explicit PaintedRects(QWidget *widget, std::function<int()> scrolled = {})
        : QObject(widget), m_scrolled(std::move(scrolled))
    {
        widget->installEventFilter(this);
    }
    QList<QRect> rects;
    QList<int> scrolls; // with `scrolled`: its value at each paint

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            rects.append(static_cast<QPaintEvent *>(event)->rect());
            if (m_scrolled)
                scrolls.append(m_scrolled());
        }
        return false;
    }

private:
    std::function<int()> m_scrolled;
};

// Counts the events of one type that reach an object.
class EventCount : public QObject
{
public:
    EventCount(QObject *target, QEvent::Type type) : QObject(target), m_type(type)
    {
        target->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

// What the X server shows of `widget`, against a whole repaint of it.
QImage onScreen(QWidget *widget)
{
    QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage repainted(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The ArtDmx records of a recording in file order: each is an ArtDmx packet followed by two
// bytes. Empty when a record is cut.
QList<testutil::ArtDmx> recordedPackets(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QList<testutil::ArtDmx> packets;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 18)
            return {};
        const int length = (quint8(bytes[at + 16]) << 8) | quint8(bytes[at + 17]);
        if (at + 18 + length + 2 > bytes.size())
            return {};
        const auto dmx = testutil::parseArtDmx(bytes.mid(at, 18 + length));
        if (!dmx)
            return {};
        packets.append(*dmx);
        at += 18 + length + 2;
    }
    return packets;
}

// Renders `request` as the render dialog's request does and waits for the result, which must
// be a completed render (the renderer reads its files back before it keeps them). The progress
// window stays open for the caller to close.
void renderThroughTheEditor(PlaylistWindow &window, const PlaylistRender::RenderRequest &request)
{
    window.onRenderRequested(request);
    PlaylistRenderProgressWindow *progress = window.renderProgress();
    QVERIFY(progress);
    // The window holds a quick success on the screen until five seconds after the start (its
    // own test covers that); these renders are judged by what they wrote, so its clock starts
    // past the hold and the outcome shows as soon as the render has finished.
    QElapsedTimer sinceStart;
    sinceStart.start();
    progress->setClock([sinceStart] { return 5000 + sinceStart.elapsed(); });
    QTRY_COMPARE_WITH_TIMEOUT(progress->state(), int(PlaylistRenderProgressWindow::ResultShown),
                              60000);
    QVERIFY2(progress->findChild<QLabel *>("label_Title")->text()
                 == QStringLiteral("Render completed"),
             qPrintable(progress->findChild<QLabel *>("label_Details")->text()));
}

// A still picture of a group as layers, in fractions of the group's frame: each layer is a
// picture of four quarters (one colour where all four agree) over the whole frame, or placed
// into `rect`. Full-frame layers are added at equal strength, placed ones drawn over them.
struct StillLayer {
    std::array<QColor, 4> quarters; // top left, top right, bottom left, bottom right
    QRectF rect;                    // null: the whole frame
    int animation = 0;              // 0: an image; else an animation of one colour, quarters[0]
};

constexpr int kSimpleColor = 29;
constexpr int kColorBreath = 6; // one colour whose strength pulses with the time

QList<StillLayer> stillScene(const QString &name)
{
    const QColor red(220, 20, 10), green(10, 200, 40), blue(20, 30, 230), yellow(230, 210, 0);
    if (name == QLatin1String("quarters"))
        return {{{red, green, blue, yellow}, {}, 0}};
    if (name == QLatin1String("simple colour"))
        return {{{green, green, green, green}, {}, kSimpleColor}};
    if (name == QLatin1String("pulsing colour"))
        return {{{yellow, yellow, yellow, yellow}, {}, kColorBreath}};
    if (name == QLatin1String("side by side"))
        return {{{red, red, red, red}, QRectF(0, 0, 0.5, 1), 0},
                {{blue, blue, green, green}, QRectF(0.5, 0, 0.5, 1), 0}};
    // Two full-frame layers at half strength each, a placed quarter picture over them.
    return {{{red, red, red, red}, {}, 0},
            {{blue, blue, blue, blue}, {}, 0},
            {{yellow, green, blue, red}, QRectF(0.5, 0.5, 0.5, 0.5), 0}};
}

// What the picture of `layers` holds at (x, y) of the frame; nothing where (x, y) lies within
// `margin` of an edge between two colours (there a scaled picture blends them).
std::optional<QColor> stillColourAt(const QList<StillLayer> &layers, double x, double y,
                                    double margin = 0.02)
{
    const auto quarterOf = [margin](const StillLayer &layer, double u, double v)
        -> std::optional<QColor> {
        const bool one = layer.quarters[0] == layer.quarters[1]
                         && layer.quarters[0] == layer.quarters[2]
                         && layer.quarters[0] == layer.quarters[3];
        if (!one && (std::abs(u - 0.5) < margin || std::abs(v - 0.5) < margin))
            return std::nullopt;
        return layer.quarters[(v < 0.5 ? 0 : 2) + (u < 0.5 ? 0 : 1)];
    };
    int full = 0;
    for (const StillLayer &layer : layers)
        full += layer.rect.isNull() ? 1 : 0;
    double r = 0, g = 0, b = 0;
    for (const StillLayer &layer : layers) {
        if (!layer.rect.isNull())
            continue;
        const std::optional<QColor> c = quarterOf(layer, x, y);
        if (!c)
            return std::nullopt;
        r += c->red() / double(full);
        g += c->green() / double(full);
        b += c->blue() / double(full);
    }
    QColor colour(std::clamp(qRound(r), 0, 255), std::clamp(qRound(g), 0, 255),
                  std::clamp(qRound(b), 0, 255));
    for (const StillLayer &layer : layers) {
        const QRectF &rect = layer.rect;
        if (rect.isNull())
            continue;
        const bool nearEdge = std::abs(x - rect.left()) < margin
                              || std::abs(x - rect.right()) < margin
                              || std::abs(y - rect.top()) < margin
                              || std::abs(y - rect.bottom()) < margin;
        const bool inside = rect.contains(QPointF(x, y));
        if (nearEdge && (inside || rect.adjusted(-margin, -margin, margin, margin)
                                       .contains(QPointF(x, y))))
            return std::nullopt;
        if (!inside)
            continue;
        const std::optional<QColor> c = quarterOf(layer, (x - rect.left()) / rect.width(),
                                                  (y - rect.top()) / rect.height());
        if (!c)
            return std::nullopt;
        colour = *c;
    }
    return colour;
}

// Twelve LEDs in four columns and three rows over a 100 x 60 layout, in row order.
QList<QPolygonF> twelveLeds()
{
    QList<QPolygonF> leds;
    for (double y : {10.0, 25.0, 50.0})
        for (double x : {12.5, 30.0, 70.0, 87.5})
            leds.append(QPolygonF(QRectF(x - 5, y - 5, 10, 10)));
    return leds;
}

// The user's drag on the monitor: pressed at `from`, moved there in four steps, released at
// `to` (scene coordinates).
void dragOnMonitor(QGraphicsView *view, const QPointF &from, const QPointF &to)
{
    QWidget *vp = view->viewport();
    const QPoint a = view->mapFromScene(from);
    const QPoint b = view->mapFromScene(to);
    QTest::mousePress(vp, Qt::LeftButton, {}, a);
    for (int i = 1; i <= 4; ++i) {
        const QPointF at = QPointF(a) + QPointF(b - a) * i / 4.0;
        QMouseEvent move(QEvent::MouseMove, at, vp->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, b);
}

QString colourText(const QColor &c)
{
    return QStringLiteral("(%1 %2 %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Every record of a single-file recording, read by the documented layout: an 18-byte ArtDmx
// header (universe little-endian at 14, data length high byte first at 16), the data, then the
// 2-byte little-endian time value. Empty when a record does not hold together.
struct LaidOutRecord {
    int universe = -1;
    QByteArray data;
    quint16 time = 0;
};

QList<LaidOutRecord> recordsByLayout(const QByteArray &bytes)
{
    QList<LaidOutRecord> records;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 20 || bytes.mid(at, 8) != QByteArray("Art-Net\0", 8)
            || quint8(bytes[at + 8]) != 0x00 || quint8(bytes[at + 9]) != 0x50)
            return {};
        LaidOutRecord r;
        r.universe = quint8(bytes[at + 14]) | (quint8(bytes[at + 15]) << 8);
        const int length = (quint8(bytes[at + 16]) << 8) | quint8(bytes[at + 17]);
        if (at + 18 + length + 2 > bytes.size())
            return {};
        r.data = bytes.mid(at + 18, length);
        r.time = quint16(quint8(bytes[at + 18 + length])
                         | (quint8(bytes[at + 18 + length + 1]) << 8));
        records.append(r);
        at += 18 + length + 2;
    }
    return records;
}

// The same records through the program's own packet header (the structure it sends and
// records): the universe and length it declares, the data after it, the time value behind.
QList<LaidOutRecord> recordsByProgramHeader(const QByteArray &bytes)
{
    QList<LaidOutRecord> records;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < qsizetype(sizeof(ilo::ArtDmxHeader)))
            return {};
        ilo::ArtDmxHeader header;
        std::memcpy(&header, bytes.constData() + at, sizeof header);
        if (header.id != ilo::artnet::kPacketId || header.opCode != ilo::artnet::OpDmx)
            return {};
        const qsizetype data = at + qsizetype(sizeof header);
        const int length = header.dataLength();
        if (data + length + 2 > bytes.size())
            return {};
        LaidOutRecord r;
        r.universe = header.universe;
        r.data = bytes.mid(data, length);
        r.time = qFromLittleEndian<quint16>(bytes.constData() + data + length);
        records.append(r);
        at = data + length + 2;
    }
    return records;
}

// The preview's core sends Art-Net out of a loopback socket to a device listening on
// 127.0.43.3, the node the preview's Corvanes name. Made before the render thread, so that
// the thread has stopped (its destructor waits) before the sockets it sends through go.
struct PreviewWire {
    explicit PreviewWire(Core &core)
        : m_core(core)
    {
        core.resolution = ilo::Resolution640x480;
        senderBound = sender.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        core.artnetSocket = &sender;
        deviceBound = device.bind(QHostAddress(QStringLiteral("127.0.43.3")), 6454);
        core.artnetEnabled = true;
    }
    ~PreviewWire() { m_core.artnetSocket = nullptr; }
    PreviewWire(const PreviewWire &) = delete;
    PreviewWire &operator=(const PreviewWire &) = delete;

    QUdpSocket sender;
    QUdpSocket device;
    bool senderBound = false;
    bool deviceBound = false;

private:
    Core &m_core;
};

} // namespace

class TestPlaylistPreview : public QObject
{
    Q_OBJECT

private slots:
    void clockLabels();
    void emptyPlaylistStopsAtFiveSeconds();
    void composition();
    void audioBlockPlaysAWav();
    void displayedGroupReachesTheWire();
    void gapIsSentAsTheExportRecordsIt_data();
    void gapIsSentAsTheExportRecordsIt();
    void stillPictureAgreesAtEveryLed_data();
    void stillPictureAgreesAtEveryLed();
    void hiddenEditorLeavesNoFrameBehind_data();
    void hiddenEditorLeavesNoFrameBehind();
    void allGroupsShownHandsOverNothing_data();
    void allGroupsShownHandsOverNothing();
    void stillPictureIsPaintedOnce_data();
    void stillPictureIsPaintedOnce();
    void hiddenMonitorIsNotPainted();
    void playingRepaintsOnlyWhatChanged();
    void lateTicksLeaveNoCursorBehind();
    void playingRepaintsTheWindowOncePerTick();
    void stillVideoIsRetriedMuted();
    void aFileThatHoldsNoVideoIsNamed();

private:
    // Waits until the preview clock ticked `count` more times (deadline 30 s).
    static bool waitForTicks(PlaylistWindow &window, int count)
    {
        auto *timer = window.findChild<QTimer *>(QStringLiteral("playbackTimer"));
        if (!timer)
            return false;
        QSignalSpy ticks(timer, &QTimer::timeout);
        return QTest::qWaitFor([&] { return ticks.count() >= count; }, 30000);
    }
};

void TestPlaylistPreview::clockLabels()
{
    QCOMPARE(PlaylistWindow::scrubberText(75.456), QStringLiteral("01:15:45"));
    QCOMPARE(PlaylistWindow::scrubberText(0.0), QStringLiteral("00:00:00"));
    QCOMPARE(PlaylistWindow::scrubberText(3725.0), QStringLiteral("62:05:00"));
    Preview p;
    p.window->ruler()->setCursorPos(75.456);
    QCOMPARE(p.window->findChild<QLabel *>("lbl_CurrentTime")->text(),
             QStringLiteral("00:01:15:456"));
}

void TestPlaylistPreview::emptyPlaylistStopsAtFiveSeconds()
{
    Preview p;
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    p.window->ruler()->setCursorPos(4.9);
    auto *play = p.window->findChild<QPushButton *>("btn_StartStop");
    QVERIFY(play->isEnabled());
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(p.window->isPlaying());
    QTRY_VERIFY(!p.window->isPlaying());
    QVERIFY(!play->isChecked());
    QCOMPARE(p.window->ruler()->getCursorPos(), 5.0);
    QCOMPARE(p.window->findChild<QLabel *>("lbl_CurrentTime")->text(),
             QStringLiteral("00:00:05:000"));
}

void TestPlaylistPreview::composition()
{
    Preview p;
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    const QUuid red = p.imagePreset("red", Qt::red, Qt::red);
    const QUuid blue = p.imagePreset("blue", Qt::blue, Qt::blue);
    const QUuid green = p.imagePreset("green", Qt::green, Qt::green);
    AnimationBlockParams placed = Preview::block(green, 1, 2, 0.0, 4.0);
    placed.layerTransform.enabled = true;
    placed.layerTransform.rect = QRectF(0.5, 0.5, 0.5, 0.5);
    p.load({Preview::block(red, 1, 0, 0.0, 4.0), Preview::block(blue, 1, 1, 0.0, 4.0), placed,
            Preview::block(red, 2, 0, 10.0, 4.0)});
    p.window->ruler()->setCursorPos(2.0);
    // Group A: the two full-frame layers added at half strength each, the placed one over them.
    // Every group's frame has the one size of a playlist group's picture.
    const QImage a = p.frameOf(QStringLiteral("A"));
    QCOMPARE(a.size(), ilo::playlistpicture::groupPictureSize(p.core.resolution.load()));
    const int w = a.width();
    const int h = a.height();
    QVERIFY2(near(a.pixelColor(w / 4, h / 4), QColor(128, 0, 128)),
             qPrintable(a.pixelColor(w / 4, h / 4).name()));
    QVERIFY(near(a.pixelColor(3 * w / 4, 3 * h / 4), QColor(Qt::green)));
    // Group B has no block at 2 s: black.
    QCOMPARE(p.frameOf(QStringLiteral("B")).pixelColor(w / 2, h / 2), QColor(Qt::black));
    QCOMPARE(p.window->monitorItem()->visibleCellNames(),
             (QList<QString>{QStringLiteral("A"), QStringLiteral("B")}));
}

void TestPlaylistPreview::audioBlockPlaysAWav()
{
    Preview p;
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    const QUuid tone = p.audioPreset();
    AnimationBlockParams audio = Preview::block(tone, -1, 0, 0.5, 3.0);
    p.load({audio});
    const QUuid blockId = p.window->settings().blocks.first().blockId;
    AudioPlaybackEngine *engine = p.window->audioEngineForBlock(blockId);
    QVERIFY(engine);
    QVERIFY(engine->getDurationSeconds() > 2.9);
    p.window->ruler()->setCursorPos(0.0);
    QTest::mouseClick(p.window->findChild<QPushButton *>("btn_StartStop"), Qt::LeftButton);
    QVERIFY(!engine->isPlaying()); // the block starts at 0.5 s
    QTRY_VERIFY(engine->isPlaying());
    QTRY_VERIFY(engine->positionSeconds() > 0.1);
    QTest::mouseClick(p.window->findChild<QPushButton *>("btn_StartStop"), Qt::LeftButton);
    QVERIFY(!p.window->isPlaying());
    QVERIFY(!engine->isPlaying());
}

void TestPlaylistPreview::displayedGroupReachesTheWire()
{
    Preview p;
    PreviewWire wire(p.core);
    QVERIFY(wire.senderBound);
    QVERIFY(wire.deviceBound);
    QUdpSocket &device = wire.device;

    FrameRendererThread thread(&p.core);
    QObject::connect(p.window.get(), &PlaylistWindow::sendPlaylistArtNetData, &thread,
                     &FrameRendererThread::onPlaylistArtNetDataReceived, Qt::QueuedConnection);
    thread.start();

    const QUuid halves = p.imagePreset("halves", QColor(200, 10, 20), QColor(30, 40, 220));
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    p.load({Preview::block(halves, 2, 0, 0.0, 5.0)});
    // Group B shown alone; its layout item covers the whole picture.
    p.window->findChild<QComboBox *>("cbox_Groups")->setCurrentText(QStringLiteral("B"));
    auto *item = static_cast<GroupSceneItem *>(p.core.groups.at(2).previewItem);
    QVERIFY(item->isVisible());
    const QRectF frame = p.window->gsiFrameRectForGroup(QStringLiteral("B"));
    item->setGeometry(QRectF(0, 0, frame.width(), frame.height()));
    item->setPos(frame.topLeft());
    while (device.hasPendingDatagrams())
        device.receiveDatagram();
    p.window->ruler()->setCursorPos(1.0);

    const QList<QColor> colors = item->getLedColors();
    QCOMPARE(colors.size(), 2);
    QVERIFY2(near(colors.at(0), QColor(200, 10, 20)), qPrintable(colors.at(0).name()));
    QVERIFY2(near(colors.at(1), QColor(30, 40, 220)), qPrintable(colors.at(1).name()));
    std::optional<testutil::ArtDmx> dmx;
    for (int i = 0; i < 100 && !dmx; ++i) {
        if (!device.hasPendingDatagrams())
            device.waitForReadyRead(50);
        while (device.hasPendingDatagrams()) {
            const auto candidate = testutil::parseArtDmx(device.receiveDatagram().data());
            if (candidate && candidate->universe == 2)
                dmx = candidate;
        }
        QCoreApplication::processEvents();
    }
    QVERIFY(dmx);
    QByteArray expected;
    for (const QColor &c : colors)
        expected.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    QCOMPARE(dmx->data, expected);

    // The thread stops before the socket it sends through goes.
    thread.Stop();
    QVERIFY(thread.wait(5000));
}

void TestPlaylistPreview::gapIsSentAsTheExportRecordsIt_data()
{
    QTest::addColumn<bool>("fixedWhite");
    QTest::newRow("RGB LEDs") << false;
    QTest::newRow("RGBW LEDs, the project's white at a fixed level") << true;
}

void TestPlaylistPreview::gapIsSentAsTheExportRecordsIt()
{
    // Group B, the displayed group, plays a block, then nothing for 5.5 s, then a block again.
    // While the preview plays through the gap the node receives what the export of the same
    // playlist records for that time, not the last picture of the block before it.
    QFETCH(bool, fixedWhite);
    auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScopedDialogSeam seam(std::move(scripted));
    Preview p;
    int ledBytes = 6;
    if (fixedWhite) {
        p.core.whiteChannel.isAutoWhite = false;
        p.core.whiteChannel.whiteValue = 77;
        Core::Group &b = p.core.groups[2];
        b.corvanes.clear();
        b.corvanes.push_back(renderpatch::corvane(
            {127, 0, 43, 3}, 0, 0, 2,
            {renderpatch::led(0, renderpatch::kRgbw, 0, 0),
             renderpatch::led(4, renderpatch::kRgbw, 1, 0)}));
        ledBytes = 8;
    }
    PreviewWire wire(p.core);
    QVERIFY(wire.senderBound);
    QVERIFY(wire.deviceBound);
    QUdpSocket &device = wire.device;
    FrameRendererThread thread(&p.core);
    ilo::connectPreviewOutput(p.window.get(), &thread);
    thread.start();

    const QUuid halves = p.imagePreset("halves", QColor(200, 10, 20), QColor(30, 40, 220));
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    p.load({Preview::block(halves, 2, 0, 0.0, 2.0), Preview::block(halves, 2, 0, 7.5, 2.0)});
    p.window->findChild<QComboBox *>("cbox_Groups")->setCurrentText(QStringLiteral("B"));
    auto *item = static_cast<GroupSceneItem *>(p.core.groups.at(2).previewItem);
    QVERIFY(item->isVisible());
    const QRectF frame = p.window->gsiFrameRectForGroup(QStringLiteral("B"));
    item->setGeometry(QRectF(0, 0, frame.width(), frame.height()));
    item->setPos(frame.topLeft());

    // Group B's packets from now on, while `until` is false (at most `rounds` waits of 50 ms).
    QList<QByteArray> heard;
    const auto listen = [&](const std::function<bool()> &until, int rounds) {
        for (int i = 0; i < rounds && !(until && until()); ++i) {
            if (!device.hasPendingDatagrams())
                device.waitForReadyRead(50);
            while (device.hasPendingDatagrams())
                if (const auto dmx = testutil::parseArtDmx(device.receiveDatagram().data()))
                    if (dmx->universe == 2)
                        heard.append(dmx->data);
            QCoreApplication::processEvents();
        }
    };

    // The first block's picture reaches the node.
    p.window->ruler()->setCursorPos(1.0);
    QByteArray block;
    for (const QColor &c : item->getLedColors())
        block.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    QCOMPARE(block.size(), 6);
    QVERIFY(block != QByteArray(6, '\0'));
    const auto isBlock = [&](const QByteArray &data) {
        return data.size() >= ledBytes && data.left(3) == block.left(3)
               && data.mid(ledBytes / 2, 3) == block.mid(3, 3);
    };
    const auto showsBlock = [&] { return std::any_of(heard.cbegin(), heard.cend(), isBlock); };
    listen(showsBlock, 200);
    QVERIFY2(showsBlock(), qPrintable(QString::number(heard.size())));
    heard.clear();

    // Into the gap. Frames handed over while the cursor was still on the block may yet be on
    // their way (each hand-over goes out at the render thread's next pass, later on a busy
    // machine): the gap begins on the wire with the first frame that is not the block's, and
    // from there on every frame the node hears is the gap's.
    p.window->ruler()->setCursorPos(2.5);
    const auto gapBegins = [&] { return std::find_if_not(heard.begin(), heard.end(), isBlock); };
    listen([&] { return gapBegins() != heard.end(); }, 200);
    QVERIFY2(gapBegins() != heard.end(), "the node heard no frame of the gap");
    heard.erase(heard.begin(), gapBegins());
    // Played on through the gap for a while.
    auto *play = p.window->findChild<QPushButton *>("btn_StartStop");
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(p.window->isPlaying());
    listen([&] { return p.window->ruler()->getCursorPos() >= 4.0; }, 600);
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!p.window->isPlaying());
    QVERIFY2(p.window->ruler()->getCursorPos() < 7.5,
             qPrintable(QString::number(p.window->ruler()->getCursorPos())));
    listen({}, 10); // what the last frames handed over
    QVERIFY2(!heard.isEmpty(), "the node heard nothing in the gap: it holds the block's picture");

    // The export of the same playlist, recorded for the same stretch.
    QTemporaryDir dir;
    PlaylistRender::RenderRequest request;
    request.directory = dir.path();
    request.baseName = QStringLiteral("gap");
    request.lengthMode = 1; // seconds
    request.value = 5;
    PlaylistRender::Job job;
    QString error;
    QVERIFY2(p.window->buildRenderJob(request, job, error), qPrintable(error));
    renderThroughTheEditor(*p.window, request);
    if (QTest::currentTestFailed())
        return;
    PlaylistRenderProgressWindow *progress = p.window->renderProgress();
    QList<QByteArray> recorded;
    for (const testutil::ArtDmx &dmx : recordedPackets(dir.filePath(QStringLiteral("gap.hpx"))))
        if (dmx.universe == 2)
            recorded.append(dmx.data.left(ledBytes));
    QCOMPARE(recorded.size(), qsizetype(5 * job.fps));
    for (int n = int(2.5 * job.fps); n <= 4 * job.fps; ++n) {
        const QByteArray &gap = recorded.at(n);
        for (const QByteArray &sent : std::as_const(heard))
            QVERIFY2(sent.left(ledBytes) == gap, qPrintable(QStringLiteral("at %1 s the export records %2, "
                                                                    "the node heard %3")
                                                         .arg(double(n) / job.fps)
                                                         .arg(QString::fromLatin1(gap.toHex(' ')))
                                                         .arg(QString::fromLatin1(
                                                             sent.toHex(' ')))));
    }
    QTest::mouseClick(progress->findChild<QPushButton *>("btn_Close"), Qt::LeftButton);

    thread.Stop();
    QVERIFY(thread.wait(5000));
}

void TestPlaylistPreview::stillPictureAgreesAtEveryLed_data()
{
    // The layout item as the user leaves it (fractions of its frame: where its top left corner
    // goes, and its size; a null part is left as it is) and the still picture under it.
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QPointF>("moveTo");
    QTest::addColumn<QSizeF>("resizeTo");
    const QPointF unmoved;
    const QSizeF unresized;
    QTest::newRow("quarters, layout unmoved") << QStringLiteral("quarters") << unmoved << unresized;
    QTest::newRow("quarters, layout moved")
        << QStringLiteral("quarters") << QPointF(0.45, 0.42) << unresized;
    QTest::newRow("quarters, layout resized")
        << QStringLiteral("quarters") << unmoved << QSizeF(0.8, 0.75);
    QTest::newRow("quarters, layout moved and resized")
        << QStringLiteral("quarters") << QPointF(0.3, 0.1) << QSizeF(0.6, 0.7);
    QTest::newRow("Simple Color, layout moved and resized")
        << QStringLiteral("simple colour") << QPointF(0.3, 0.1) << QSizeF(0.6, 0.7);
    QTest::newRow("pulsing Color Breath at the playhead, layout moved and resized")
        << QStringLiteral("pulsing colour") << QPointF(0.3, 0.1) << QSizeF(0.6, 0.7);
    QTest::newRow("two blocks side by side, layout moved and resized")
        << QStringLiteral("side by side") << QPointF(0.1, 0.15) << QSizeF(0.8, 0.7);
    QTest::newRow("overlapping layers, layout moved and resized")
        << QStringLiteral("layers") << QPointF(0.1, 0.15) << QSizeF(0.8, 0.7);
}

void TestPlaylistPreview::stillPictureAgreesAtEveryLed()
{
    // Group B, the displayed group, shows a still picture at the playhead; the user moves and
    // resizes its layout item on the monitor. At every LED the node receives what the picture
    // holds at the LED's place, and the export of the same playlist records the same at that
    // time.
    QFETCH(QString, scene);
    QFETCH(QPointF, moveTo);
    QFETCH(QSizeF, resizeTo);
    auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScopedDialogSeam seam(std::move(scripted));
    const QList<QPolygonF> leds = twelveLeds();
    Preview p(2, leds);
    PreviewWire wire(p.core);
    QVERIFY(wire.senderBound);
    QVERIFY(wire.deviceBound);
    QUdpSocket &device = wire.device;
    FrameRendererThread thread(&p.core);
    ilo::connectPreviewOutput(p.window.get(), &thread);
    thread.start();

    // The blocks of the picture, on group B from 0 s to 4 s, each layer on its own.
    QList<StillLayer> layers = stillScene(scene);
    QList<AnimationBlockParams> blocks;
    for (int i = 0; i < layers.size(); ++i) {
        StillLayer &layer = layers[i];
        QUuid preset;
        if (layer.animation) {
            std::unique_ptr<ilo::AnimationPreset> colour =
                ilo::createPreset(ilo::AnimationType(layer.animation));
            QVERIFY(colour);
            colour->id = QUuid::createUuid();
            colour->name = QStringLiteral("Colour");
            ilo::AnimationParams params;
            params.type = layer.animation;
            params.simpleColorSettings.color = layer.quarters[0];
            params.colorBreathSettings.color = layer.quarters[0];
            QVERIFY(ilo::copyParamsToPresetSettings(params, colour.get()));
            // What the animation shows at the playhead, 1 s into the block.
            const std::unique_ptr<IAnimation> shows =
                AnimationFactory::createAnimation(colour.get());
            QVERIFY(shows);
            const QColor atPlayhead =
                shows->renderFrame(QSize(16, 16), 1.0, 1.0, AudioFrameData{}).pixelColor(8, 8);
            layer.quarters.fill(atPlayhead);
            preset = colour->id;
            p.core.presetLibrary[preset] = std::move(colour);
        } else {
            QImage picture(200, 200, QImage::Format_ARGB32);
            QPainter painter(&picture);
            painter.fillRect(0, 0, 100, 100, layer.quarters[0]);
            painter.fillRect(100, 0, 100, 100, layer.quarters[1]);
            painter.fillRect(0, 100, 100, 100, layer.quarters[2]);
            painter.fillRect(100, 100, 100, 100, layer.quarters[3]);
            painter.end();
            const QString name = QStringLiteral("layer%1").arg(i);
            const QString path = p.dir.filePath(name + QStringLiteral(".png"));
            QVERIFY(picture.save(path));
            auto image = std::make_unique<ilo::ImagePreset>();
            image->name = name;
            image->filePath = path;
            image->params.imagePath = path;
            image->id = QUuid::createUuid();
            preset = image->id;
            p.core.presetLibrary[preset] = std::move(image);
        }
        AnimationBlockParams block = Preview::block(preset, 2, i, 0.0, 4.0);
        if (!layer.rect.isNull()) {
            block.layerTransform.enabled = true;
            block.layerTransform.rect = layer.rect;
        }
        blocks.append(block);
    }
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    p.load(blocks);
    p.window->findChild<QComboBox *>("cbox_Groups")->setCurrentText(QStringLiteral("B"));
    auto *item = static_cast<GroupSceneItem *>(p.core.groups.at(2).previewItem);
    QVERIFY(item->isVisible());
    QTest::qWait(400); // the editor has placed the layout items after it was shown
    p.window->ruler()->setCursorPos(1.0);
    QVERIFY(!p.window->isPlaying());

    // The user resizes the layout by its bottom right handle, then moves it by its middle.
    const QRectF frame = p.window->gsiFrameRectForGroup(QStringLiteral("B"));
    QVERIFY(frame.width() > 100 && frame.height() > 100);
    QGraphicsView *view = p.window->monitorView();
    const auto placement = [&] {
        return QRectF((item->pos().x() - frame.left()) / frame.width(),
                      (item->pos().y() - frame.top()) / frame.height(),
                      item->getGeometry().width() / frame.width(),
                      item->getGeometry().height() / frame.height());
    };
    const QRectF before = placement();
    if (resizeTo.isValid()) {
        const QRectF g = item->getGeometry();
        // Inside the handle's ring, outside its middle (which turns the layout instead).
        const QPointF grip = g.bottomRight() - QPointF(5, 5) / item->getCombinedScale();
        const QPointF from = item->mapToScene(grip);
        const QPointF to = from + QPointF(frame.width() * (resizeTo.width() - before.width()),
                                          frame.height() * (resizeTo.height() - before.height()));
        dragOnMonitor(view, from, to);
        QTRY_VERIFY2(std::abs(placement().width() - resizeTo.width()) < 0.02
                         && std::abs(placement().height() - resizeTo.height()) < 0.02,
                     qPrintable(QStringLiteral("%1 x %2").arg(placement().width())
                                    .arg(placement().height())));
    }
    if (!moveTo.isNull()) {
        const QPointF from = item->mapToScene(item->getGeometry().center());
        const QRectF now = placement();
        const QPointF to = from + QPointF(frame.width() * (moveTo.x() - now.x()),
                                          frame.height() * (moveTo.y() - now.y()));
        dragOnMonitor(view, from, to);
        QTRY_VERIFY2(std::abs(placement().x() - moveTo.x()) < 0.02
                         && std::abs(placement().y() - moveTo.y()) < 0.02,
                     qPrintable(QStringLiteral("%1, %2").arg(placement().x())
                                    .arg(placement().y())));
    }
    // The user's placement is the one the editor keeps (recorded once the release is handled).
    const QRectF placed = placement();
    const auto keeps = [&] {
        const QRectF kept = p.window->previewPlacements().value(p.core.groups.at(2).id);
        return std::abs(kept.x() - placed.x()) < 1e-6 && std::abs(kept.y() - placed.y()) < 1e-6
               && std::abs(kept.width() - placed.width()) < 1e-6
               && std::abs(kept.height() - placed.height()) < 1e-6;
    };
    QTRY_VERIFY(keeps());

    // (c) What the picture holds at each LED's place: the LEDs' bounds stretched onto the
    // layout's rectangle, in fractions of the frame.
    QRectF ledBounds;
    for (const QPolygonF &led : leds)
        ledBounds = ledBounds.united(led.boundingRect());
    QList<QColor> pictured;
    for (const QPolygonF &led : leds) {
        const QPointF c = led.boundingRect().center();
        const double x = placed.x() + (c.x() - ledBounds.left()) / ledBounds.width() * placed.width();
        const double y =
            placed.y() + (c.y() - ledBounds.top()) / ledBounds.height() * placed.height();
        const std::optional<QColor> colour = stillColourAt(layers, x, y);
        QVERIFY2(colour, qPrintable(QStringLiteral("the row puts an LED on an edge of the "
                                                   "picture, at %1, %2").arg(x).arg(y)));
        pictured.append(*colour);
    }
    QByteArray picturedBytes;
    for (const QColor &c : std::as_const(pictured))
        picturedBytes.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    const auto likePicture = [&](const QByteArray &data) {
        if (data.size() < picturedBytes.size())
            return false;
        for (qsizetype i = 0; i < picturedBytes.size(); ++i)
            if (std::abs(quint8(data[i]) - quint8(picturedBytes[i])) > 3)
                return false;
        return true;
    };

    // (a) What reaches the node for group B while the preview stands still.
    QByteArray sent;
    for (int i = 0; i < 200 && !(i > 10 && likePicture(sent)); ++i) {
        if (!device.hasPendingDatagrams())
            device.waitForReadyRead(50);
        while (device.hasPendingDatagrams())
            if (const auto dmx = testutil::parseArtDmx(device.receiveDatagram().data()))
                if (dmx->universe == 2)
                    sent = dmx->data;
        QCoreApplication::processEvents();
    }
    QCOMPARE(sent.size(), qsizetype(3 * leds.size()));
    QByteArray shown;
    for (const QColor &c : item->getLedColors())
        shown.append(char(c.red())).append(char(c.green())).append(char(c.blue()));

    // (b) The export of the same playlist, up to the frame at the playhead.
    QTemporaryDir dir;
    PlaylistRender::RenderRequest request;
    request.directory = dir.path();
    request.baseName = QStringLiteral("still");
    request.lengthMode = 3; // frames
    PlaylistRender::Job job;
    QString error;
    request.value = 1;
    QVERIFY2(p.window->buildRenderJob(request, job, error), qPrintable(error));
    const int atPlayhead = job.fps; // the frame of 1 s
    request.value = atPlayhead + 1;
    // The renderer reads the file back itself before it keeps it.
    renderThroughTheEditor(*p.window, request);
    if (QTest::currentTestFailed())
        return;
    PlaylistRenderProgressWindow *progress = p.window->renderProgress();
    QFile file(dir.filePath(QStringLiteral("still.hpx")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QTest::mouseClick(progress->findChild<QPushButton *>("btn_Close"), Qt::LeftButton);
    const QList<LaidOutRecord> byLayout = recordsByLayout(bytes);
    const QList<LaidOutRecord> byProgram = recordsByProgramHeader(bytes);
    QCOMPARE(byLayout.size(), qsizetype(2 * (atPlayhead + 1))); // groups A and B, every frame
    QCOMPARE(byProgram.size(), byLayout.size());
    const foreignreaders::Reading walked = foreignreaders::walkHpx(file.fileName());
    QVERIFY2(walked.ok, qPrintable(walked.problem));
    const QJsonArray walkedRecords = walked.json.object().value(QStringLiteral("records")).toArray();
    QCOMPARE(walkedRecords.size(), byLayout.size());
    QByteArray recorded;
    for (qsizetype i = 0; i < byLayout.size(); ++i) {
        const LaidOutRecord &r = byLayout.at(i);
        QCOMPARE(byProgram.at(i).universe, r.universe);
        QCOMPARE(byProgram.at(i).data, r.data);
        QCOMPARE(byProgram.at(i).time, r.time);
        const QJsonObject w = walkedRecords.at(i).toObject();
        QCOMPARE(w.value(QStringLiteral("universe")).toInt(), r.universe);
        QCOMPARE(w.value(QStringLiteral("length")).toInt(), int(r.data.size()));
        QCOMPARE(w.value(QStringLiteral("time")).toInt(), int(r.time));
        if (r.universe == 2 && i / 2 == atPlayhead)
            recorded = r.data;
    }
    QCOMPARE(recorded.size(), qsizetype(3 * leds.size()));

    // Every LED: the node, the monitor's LED, the recording and the picture agree.
    for (qsizetype led = 0; led < leds.size(); ++led) {
        const auto at = [led](const QByteArray &data) {
            return QColor(quint8(data[3 * led]), quint8(data[3 * led + 1]),
                          quint8(data[3 * led + 2]));
        };
        const QString report =
            QStringLiteral("LED %1: the picture holds %2, the monitor shows %3, the node "
                           "received %4, the export recorded %5")
                .arg(led)
                .arg(colourText(pictured.at(led)), colourText(at(shown)), colourText(at(sent)),
                     colourText(at(recorded)));
        QVERIFY2(at(sent) == at(recorded), qPrintable(report));
        QVERIFY2(at(shown) == at(sent), qPrintable(report));
        QVERIFY2(near(at(recorded), pictured.at(led)), qPrintable(report));
    }

    thread.Stop();
    QVERIFY(thread.wait(5000));
}

void TestPlaylistPreview::hiddenEditorLeavesNoFrameBehind_data()
{
    QTest::addColumn<QString>("course");
    QTest::newRow("handed over as it hid") << QStringLiteral("as it hid");
    QTest::newRow("handed over while hidden") << QStringLiteral("while hidden");
    QTest::newRow("hidden and shown again at once") << QStringLiteral("at once");
}

void TestPlaylistPreview::hiddenEditorLeavesNoFrameBehind()
{
    // Group B goes out while the editor shows it. The editor hides with a frame of B on its way
    // to the output, "All Groups" is chosen and the editor shows again: no frame of B with its
    // old colours reaches the device (with every group shown nothing is handed over), while the
    // group chosen next goes out.
    QFETCH(QString, course);
    Preview p;
    PreviewWire wire(p.core);
    QVERIFY(wire.senderBound);
    QVERIFY(wire.deviceBound);
    QUdpSocket &device = wire.device;
    FrameRendererThread thread(&p.core);
    ilo::connectPreviewOutput(p.window.get(), &thread);
    thread.start();

    // What reaches the device, until `done` says so or `rounds` waits of 50 ms have passed.
    QList<testutil::ArtDmx> heard;
    const auto listen = [&](const std::function<bool(const testutil::ArtDmx &)> &done,
                            int rounds = 100) {
        for (int i = 0; i < rounds; ++i) {
            if (!device.hasPendingDatagrams())
                device.waitForReadyRead(50);
            bool finished = false;
            while (device.hasPendingDatagrams()) {
                if (const auto dmx = testutil::parseArtDmx(device.receiveDatagram().data())) {
                    heard.append(*dmx);
                    finished = finished || (done && done(*dmx));
                }
            }
            QCoreApplication::processEvents();
            if (finished)
                return true;
        }
        return false;
    };
    const auto bytesOf = [](const QList<QColor> &colors) {
        QByteArray bytes;
        for (const QColor &c : colors)
            bytes.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
        return bytes;
    };

    const QUuid halves = p.imagePreset("halves", QColor(200, 10, 20), QColor(30, 40, 220));
    const QUuid green = p.imagePreset("green", QColor(10, 210, 30), QColor(10, 210, 30));
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    p.load({Preview::block(green, 1, 0, 0.0, 5.0), Preview::block(halves, 2, 0, 0.0, 5.0)});
    auto *displayed = p.window->findChild<QComboBox *>("cbox_Groups");
    displayed->setCurrentText(QStringLiteral("B"));
    auto *item = static_cast<GroupSceneItem *>(p.core.groups.at(2).previewItem);
    const QRectF frame = p.window->gsiFrameRectForGroup(QStringLiteral("B"));
    item->setGeometry(QRectF(0, 0, frame.width(), frame.height()));
    item->setPos(frame.topLeft());
    p.window->ruler()->setCursorPos(1.0);
    const QList<QColor> old = item->getLedColors();
    QVERIFY2(near(old.value(0), QColor(200, 10, 20)), qPrintable(old.value(0).name()));
    QVERIFY2(near(old.value(1), QColor(30, 40, 220)), qPrintable(old.value(1).name()));
    const QByteArray oldBytes = bytesOf(old);
    QVERIFY(listen([&](const testutil::ArtDmx &dmx) {
        return dmx.universe == 2 && dmx.data == oldBytes;
    }));

    QSignalSpy handedOver(p.window.get(), &PlaylistWindow::sendPlaylistArtNetData);
    if (course == QLatin1String("while hidden")) {
        p.window->closeEditor();
        QTest::qWait(100);
        p.window->ruler()->setCursorPos(2.0);
    } else {
        p.window->ruler()->setCursorPos(2.0);
        p.window->closeEditor();
    }
    QCOMPARE(handedOver.count(), 1); // a frame of B was on its way
    QCOMPARE(handedOver.first().at(0).toInt(), 2);
    const QByteArray onItsWay = bytesOf(handedOver.first().at(1).value<QList<QColor>>());
    if (course != QLatin1String("at once"))
        QTest::qWait(200); // the render thread runs its passes without the editor
    displayed->setCurrentIndex(0);
    QCOMPARE(p.window->shownGroupName(), QStringLiteral("All Groups"));
    // Whatever was sent while the editor was hidden is not counted.
    if (course != QLatin1String("at once")) {
        while (device.hasPendingDatagrams())
            device.receiveDatagram();
    }
    heard.clear();
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    QTest::qWait(200);

    // Group A chosen: its colours go out (the passes after the show have run).
    displayed->setCurrentText(QStringLiteral("A"));
    p.window->ruler()->setCursorPos(2.5);
    QVERIFY(listen([](const testutil::ArtDmx &dmx) { return dmx.universe == 1; }));
    listen({}, 10); // anything sent in the same pass
    for (const testutil::ArtDmx &dmx : std::as_const(heard)) {
        QVERIFY2(!(dmx.universe == 2 && (dmx.data == oldBytes || dmx.data == onItsWay)),
                 qPrintable(dmx.data.toHex(' ')));
    }
    // Since the hide, the editor handed over B's frame on its way, then A's only.
    for (qsizetype i = 1; i < handedOver.size(); ++i)
        QCOMPARE(handedOver.at(i).at(0).toInt(), 1);
}

void TestPlaylistPreview::allGroupsShownHandsOverNothing_data()
{
    QTest::addColumn<int>("groups");
    QTest::newRow("two groups in a grid") << 2;
    QTest::newRow("one group filling the monitor") << 1;
}

void TestPlaylistPreview::allGroupsShownHandsOverNothing()
{
    // With "All Groups" displayed the preview drives no output, also while it plays and when
    // the one group fills the monitor alone; choosing the group hands its colours over.
    QFETCH(int, groups);
    Preview p(groups);
    p.core.artnetEnabled = true;
    const QUuid red = p.imagePreset("red", QColor(220, 0, 0), QColor(220, 0, 0));
    const QUuid blue = p.imagePreset("blue", QColor(0, 0, 220), QColor(0, 0, 220));
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    QList<AnimationBlockParams> blocks{Preview::block(red, 1, 0, 0.0, 5.0)};
    if (groups > 1)
        blocks.append(Preview::block(blue, 2, 0, 0.0, 5.0));
    p.load(blocks);
    auto *shown = p.window->findChild<QComboBox *>("cbox_Groups");
    QCOMPARE(shown->currentText(), QStringLiteral("All Groups"));
    QTest::qWait(300); // the layout items settle into their cells

    QSignalSpy spy(p.window.get(), &PlaylistWindow::sendPlaylistArtNetData);
    p.window->ruler()->setCursorPos(1.0);
    auto *play = p.window->findChild<QPushButton *>("btn_StartStop");
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(p.window->isPlaying());
    QTRY_VERIFY(p.window->ruler()->getCursorPos() > 1.5); // a few ticks went by
    QCOMPARE(spy.count(), 0);
    if (groups > 1) { // the grid's layout items still show their cells' pictures
        auto *item = static_cast<GroupSceneItem *>(p.core.groups.at(1).previewItem);
        QVERIFY(item->isVisible());
        QVERIFY2(near(item->getLedColors().value(0), QColor(220, 0, 0), 30),
                 qPrintable(item->getLedColors().value(0).name()));
    }

    shown->setCurrentText(QStringLiteral("A"));
    QTRY_VERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).toInt(), 1);
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!p.window->isPlaying());
}

void TestPlaylistPreview::stillPictureIsPaintedOnce_data()
{
    QTest::addColumn<QString>("displayed");
    QTest::addColumn<bool>("openGL");
    QTest::newRow("one group shown, raster") << QStringLiteral("A") << false;
    QTest::newRow("all groups in a grid, raster") << QStringLiteral("All Groups") << false;
    QTest::newRow("one group shown, OpenGL") << QStringLiteral("A") << true;
    QTest::newRow("all groups in a grid, OpenGL") << QStringLiteral("All Groups") << true;
}

void TestPlaylistPreview::stillPictureIsPaintedOnce()
{
    // A still picture playing: the clock ticks, the layout items and (for a shown group) the
    // wire take its colours at every tick, but the monitor is painted and its pictures uploaded
    // only when something new is to be seen.
    QFETCH(QString, displayed);
    QFETCH(bool, openGL);
    // Both routes of the monitor: Qt's raster engine, and an OpenGL viewport (here Mesa's
    // software rasteriser, where each new picture is a texture upload).
    struct Rule {
        explicit Rule(bool openGL)
        {
            ilo::monitor::setViewportRule(openGL ? ilo::monitor::Viewport::OpenGL
                                                 : ilo::monitor::Viewport::Raster);
        }
        ~Rule() { ilo::monitor::setViewportRule(ilo::monitor::Viewport::Automatic); }
    } rule(openGL);
    Preview p;
    p.core.artnetEnabled = true;
    const QUuid red = p.imagePreset("red", QColor(220, 0, 0), QColor(220, 0, 0));
    const QUuid blue = p.imagePreset("blue", QColor(0, 0, 220), QColor(0, 0, 220));
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    p.load({Preview::block(red, 1, 0, 0.0, 20.0), Preview::block(blue, 2, 0, 0.0, 20.0)});
    p.window->findChild<QComboBox *>("cbox_Groups")->setCurrentText(displayed);
    auto *view = p.window->findChild<QGraphicsView *>("previewView");
    QVERIFY(view);
    QCOMPARE(qobject_cast<QOpenGLWidget *>(view->viewport()) != nullptr, openGL);
    MonitorPaints counted(view->viewport(), p.window->monitorItem());
    p.window->ruler()->setCursorPos(1.0); // a scrub paints at once
    QTRY_VERIFY(counted.paints > 0);
    QTest::qWait(200);
    const QImage shown = p.frameOf(QStringLiteral("A"));
    const QSet<qint64> before{shown.cacheKey(), p.frameOf(QStringLiteral("B")).cacheKey()};
    counted.reset();

    QSignalSpy handedOver(p.window.get(), &PlaylistWindow::sendPlaylistArtNetData);
    auto *play = p.window->findChild<QPushButton *>("btn_StartStop");
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(p.window->isPlaying());
    QVERIFY(waitForTicks(*p.window, 30));
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!p.window->isPlaying());
    QVERIFY2(counted.paints <= 1, qPrintable(QString::number(counted.paints)));
    QVERIFY2((counted.pictures - before).isEmpty(),
             qPrintable(QString::number((counted.pictures - before).size())));
    QCOMPARE(p.frameOf(QStringLiteral("A")).cacheKey(), shown.cacheKey());
    // The shown group still goes out at every tick; with every group shown nothing does.
    if (displayed == QLatin1String("A"))
        QVERIFY(handedOver.count() >= 30);
    else
        QCOMPARE(handedOver.count(), 0);
}

void TestPlaylistPreview::hiddenMonitorIsNotPainted()
{
    // A moving picture repaints the monitor while it can be seen; closed or minimised, the
    // preview plays on unpainted, and shown again the monitor is painted once more.
    Preview p;
    QVERIFY(p.showMovingBlock(60.0));
    auto *view = p.window->findChild<QGraphicsView *>("previewView");
    MonitorPaints counted(view->viewport(), p.window->monitorItem());
    p.window->ruler()->setCursorPos(0.0);
    auto *play = p.window->findChild<QPushButton *>("btn_StartStop");
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(p.window->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(counted.paints >= 5, 30000);

    // Closed while it plays.
    // A few ticks first, so that a paint asked for before the window went (delivered late on a
    // busy machine) is not counted as one of the hidden monitor's.
    p.window->closeEditor();
    QVERIFY(!p.window->monitorShown());
    QVERIFY(waitForTicks(*p.window, 5));
    counted.reset();
    QVERIFY(waitForTicks(*p.window, 15));
    QVERIFY(p.window->isPlaying());
    QCOMPARE(counted.paints, 0);
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(counted.paints > 0, 30000);

    // Minimised while it plays. Without a window manager the window stays mapped, and Qt
    // repaints it once for the change of state.
    p.window->showMinimized();
    QVERIFY(!p.window->monitorShown());
    QVERIFY(waitForTicks(*p.window, 5));
    counted.reset();
    QVERIFY(waitForTicks(*p.window, 15));
    QVERIFY2(counted.paints <= 1, qPrintable(QString::number(counted.paints)));
    p.window->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(counted.paints > 0, 30000);
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!p.window->isPlaying());
}

void TestPlaylistPreview::playingRepaintsTheWindowOncePerTick()
{
    // The monitor, the timeline's cursor, the ruler and the time label all change at every tick
    // of the clock; they are updated in the same pass, so the window is painted and sent to the
    // X server once per tick (one update request), each of them painted once.
    Preview p;
    QVERIFY(p.showMovingBlock(600.0));
    auto *monitor = p.window->findChild<QGraphicsView *>("previewView");
    auto *timeline = p.window->findChild<QGraphicsView *>("timelineView");
    auto *label = p.window->findChild<QLabel *>("lbl_CurrentTime");
    QVERIFY(monitor && timeline && label);
    auto *play = p.window->findChild<QPushButton *>("btn_StartStop");
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(p.window->isPlaying());
    QVERIFY(waitForTicks(*p.window, 3));

    auto *timer = p.window->findChild<QTimer *>(QStringLiteral("playbackTimer"));
    QVERIFY(timer);
    QSignalSpy ticks(timer, &QTimer::timeout);
    EventCount requests(p.window->window(), QEvent::UpdateRequest);
    EventCount monitorPaints(monitor->viewport(), QEvent::Paint);
    EventCount timelinePaints(timeline->viewport(), QEvent::Paint);
    EventCount rulerPaints(p.window->ruler(), QEvent::Paint);
    EventCount labelPaints(label, QEvent::Paint);
    QVERIFY(QTest::qWaitFor([&] { return ticks.count() >= 30; }, 30000));
    const int n = int(ticks.count());
    const std::array<int, 5> seen{requests.count, monitorPaints.count, timelinePaints.count,
                                  rulerPaints.count, labelPaints.count};
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!p.window->isPlaying());

    // One more where the tick before the count began was painted inside it, one for any other
    // repaint on the way (a stray hover); two passes per tick would give twice the ticks.
    const auto atMostOncePerTick = [n](int count) { return count >= n / 2 && count <= n + 2; };
    const auto counts = QStringLiteral("%1 ticks: %2 requests, paints monitor %3, timeline %4, "
                                       "ruler %5, label %6")
                            .arg(n)
                            .arg(seen[0])
                            .arg(seen[1])
                            .arg(seen[2])
                            .arg(seen[3])
                            .arg(seen[4]);
    for (const int count : seen)
        QVERIFY2(atMostOncePerTick(count), qPrintable(counts));
}

void TestPlaylistPreview::playingRepaintsOnlyWhatChanged()
{
    // A moving picture far into a long block: the timeline follows the play cursor a pixel or
    // two at every tick. The monitor is repainted without the group box behind it, the timeline
    // and its ruler only where the cursor and the scrolled-in edge are, and afterwards the screen
    // shows what a whole repaint of the same widgets gives.
    Preview p;
    QVERIFY(p.showMovingBlock(600.0));
    auto *monitor = p.window->findChild<QGraphicsView *>("previewView");
    auto *timeline = p.window->findChild<QGraphicsView *>("timelineView");
    auto *box = p.window->findChild<QWidget *>("grpBox_Scenes");
    QVERIFY(monitor && timeline && box);
    TimelineRuler *ruler = p.window->ruler();
    // 40 s is far right of the view: the view scrolls so that the cursor is in sight.
    ruler->setCursorPos(40.0);
    auto *play = p.window->findChild<QPushButton *>("btn_StartStop");
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(p.window->isPlaying());
    QVERIFY(waitForTicks(*p.window, 5));

    const auto scrolled = [timeline] { return timeline->horizontalScrollBar()->value(); };
    PaintedRects boxPaints(box);
    PaintedRects monitorPaints(monitor->viewport());
    PaintedRects timelinePaints(timeline->viewport(), scrolled);
    PaintedRects rulerPaints(ruler, scrolled);
    const int scrolledFrom = timeline->horizontalScrollBar()->value();
    QVERIFY(waitForTicks(*p.window, 30));
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!p.window->isPlaying());
    QVERIFY(timeline->horizontalScrollBar()->value() > scrolledFrom);

    QVERIFY2(monitorPaints.rects.size() >= 10,
             qPrintable(QString::number(monitorPaints.rects.size())));
    QVERIFY2(boxPaints.rects.isEmpty(), qPrintable(QString::number(boxPaints.rects.size())));
    // A tick moves the view a pixel or two. Only after a stall (a loaded machine: the clock
    // follows the wall clock) may it have scrolled far, and then the part scrolled in is new.
    auto narrow = [scrolledFrom](const PaintedRects &paints, const QWidget *widget) {
        int before = scrolledFrom;
        for (int i = 0; i < paints.rects.size(); ++i) {
            const int jump = std::abs(paints.scrolls.at(i) - before);
            before = paints.scrolls.at(i);
            if (paints.rects.at(i).width() >= widget->width() / 2 && jump < widget->width() / 4)
                return QStringLiteral("%1 of %2 after a scroll of %3")
                    .arg(paints.rects.at(i).width())
                    .arg(widget->width())
                    .arg(jump);
        }
        return paints.rects.isEmpty() ? QStringLiteral("not painted") : QString();
    };
    QCOMPARE(narrow(timelinePaints, timeline->viewport()), QString());
    QCOMPARE(narrow(rulerPaints, ruler), QString());

    // The last updates reach the screen as soon as the event loop gets to them (later on a busy
    // machine); a stale part would stay.
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(ruler), repainted(ruler), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(timeline->viewport()), repainted(timeline->viewport()), 5000);

    // Scrubbed from the left part of the view to a little beyond its right part: the view
    // scrolls less than its width, so the old cursor's marks move along and are still in sight.
    timeline->horizontalScrollBar()->setValue(0);
    ruler->setCursorPos(5.0);
    QTest::qWait(100);
    ruler->setCursorPos(0.8 * ruler->width() / ruler->getScale() + 2.0);
    QVERIFY(timeline->horizontalScrollBar()->value() > 0);
    QVERIFY(timeline->horizontalScrollBar()->value() < ruler->width() - 5.0 * ruler->getScale());
    // The last updates reach the screen as soon as the event loop gets to them (later on a busy
    // machine); a stale part would stay.
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(ruler), repainted(ruler), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(timeline->viewport()), repainted(timeline->viewport()), 5000);
}

void TestPlaylistPreview::lateTicksLeaveNoCursorBehind()
{
    // The timeline follows the play cursor. When the clock's ticks come late (the GUI thread was
    // held up, as on a loaded machine) the cursor moves far in one step and the view scrolls as
    // far: the cursor's old marks, carried along by the scroll, do not stay on screen.
    Preview p;
    QVERIFY(p.showMovingBlock(600.0));
    auto *timeline = p.window->findChild<QGraphicsView *>("timelineView");
    QVERIFY(timeline);
    p.window->ruler()->setCursorPos(40.0);
    auto *play = p.window->findChild<QPushButton *>("btn_StartStop");
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(p.window->isPlaying());
    QVERIFY(waitForTicks(*p.window, 5));
    const int scrolledFrom = timeline->horizontalScrollBar()->value();
    auto *timer = p.window->findChild<QTimer *>(QStringLiteral("playbackTimer"));
    QVERIFY(timer);
    // Late ticks, each found waiting when the scene has handed the view what changed in the
    // tick before but the window was not painted yet.
    for (int i = 0; i < 6; ++i) {
        QThread::msleep(300);
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
        QCoreApplication::sendPostedEvents(timeline->scene(), QEvent::MetaCall);
        QThread::msleep(300);
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
        QVERIFY(waitForTicks(*p.window, 2));
    }
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!p.window->isPlaying());
    QVERIFY(timeline->horizontalScrollBar()->value() > scrolledFrom);
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(p.window->ruler()), repainted(p.window->ruler()), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(timeline->viewport()), repainted(timeline->viewport()), 5000);
}

void TestPlaylistPreview::stillVideoIsRetriedMuted()
{
    Preview p;
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    // A video whose pictures never come: a real clip whose frames the player does not hand over
    // as they are (4:4:4), decoded apart by an ffmpeg that never writes a frame (a stand-in put
    // first on the PATH). The still preview asks again every 80 ms, at most 40 times, through
    // its own muted player context.
    const QString clip = p.dir.filePath(QStringLiteral("nothing.mp4"));
    QProcess make;
    make.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
               {"-v", "error", "-f", "lavfi", "-i", "color=c=red:s=64x48:r=10:d=3", "-c:v",
                "libx264", "-pix_fmt", "yuv444p", clip});
    if (!make.waitForFinished(30000) || make.exitCode() != 0)
        QSKIP("ffmpeg with libx264 is needed to make the clip");
    const QString tools = p.dir.filePath(QStringLiteral("tools"));
    QVERIFY(QDir().mkpath(tools));
    {
        QFile silent(QDir(tools).filePath(QStringLiteral("ffmpeg")));
        QVERIFY(silent.open(QIODevice::WriteOnly));
        silent.write("#!/bin/sh\nexec sleep 60\n");
        silent.close();
        QVERIFY(silent.setPermissions(silent.permissions() | QFileDevice::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools) + ':' + path);
    const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });

    auto video = std::make_unique<ilo::VideoPreset>();
    video->name = QStringLiteral("nothing");
    video->filePath = clip;
    video->params.videoPath = video->filePath;
    video->durationSec = 3.0;
    const QUuid id = QUuid::createUuid();
    video->id = id;
    ilo::VideoPreset *preset = video.get();
    p.core.presetLibrary[id] = std::move(video);
    p.load({Preview::block(id, 1, 0, 0.0, 3.0)});
    const QUuid blockId = p.window->settings().blocks.first().blockId;
    p.window->ruler()->setCursorPos(1.0);
    QTRY_COMPARE_WITH_TIMEOUT(p.window->previewRetryCount(), 40, 15000);
    const QString context = QStringLiteral("PLPV_") + blockId.toString(QUuid::WithoutBraces);
    const std::shared_ptr<ilo::VideoInstance> instance = preset->getInstance(context);
    QVERIFY(instance);
    {
        QMutexLocker lock(&instance->playersMutex);
        QVERIFY(instance->audioOutput);
        QVERIFY(instance->audioOutput->isMuted());
        QVERIFY(instance->feed);
        QCOMPARE(instance->feed->route(), ilo::VideoFrameFeed::Route::OwnDecoder);
    }
    QTest::qWait(300);
    QCOMPARE(p.window->previewRetryCount(), 40);
    // The frame of group A stays black where the video would be.
    QCOMPARE(p.frameOf(QStringLiteral("A")).pixelColor(200, 200), QColor(Qt::black));
    p.window.reset();
    p.core.presetLibrary.clear();
    QTest::qWait(200);
}

void TestPlaylistPreview::aFileThatHoldsNoVideoIsNamed()
{
    Preview p;
    p.window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    // A file named as a video that holds none: the block is named on the monitor, with the
    // reason, and draws nothing; it is not asked for again and again.
    auto video = std::make_unique<ilo::VideoPreset>();
    video->name = QStringLiteral("nothing");
    video->filePath = p.dir.filePath(QStringLiteral("nothing.mp4"));
    {
        QFile file(video->filePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    video->params.videoPath = video->filePath;
    video->durationSec = 3.0;
    const QUuid id = QUuid::createUuid();
    video->id = id;
    p.core.presetLibrary[id] = std::move(video);
    p.load({Preview::block(id, 1, 0, 0.0, 3.0)});
    p.window->ruler()->setCursorPos(1.0);
    const auto notice = [&p] {
        return p.window->findChild<QLabel *>(QStringLiteral("previewMediaNotice"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(notice() && notice()->isVisible()
                                 && notice()->text().contains(QStringLiteral("nothing.mp4")),
                             15000);
    QVERIFY2(notice()->text().contains(QStringLiteral("cannot be decoded")),
             qPrintable(notice()->text()));
    const int retries = p.window->previewRetryCount();
    QTest::qWait(1500);
    QVERIFY2(p.window->previewRetryCount() <= retries,
             qPrintable(QString::number(p.window->previewRetryCount())));
    QCOMPARE(p.frameOf(QStringLiteral("A")).pixelColor(200, 200), QColor(Qt::black));
    p.window.reset();
    p.core.presetLibrary.clear();
    QTest::qWait(200);
}

// The program decodes with Qt's FFmpeg media backend; the test uses the same one.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestPlaylistPreview test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_playlistpreview.moc"
