// What comes in by OSC stays within what a user can set. Every key of the remote-control key
// table is sent, as real datagrams to the main window's listener on 127.0.0.1:8000 inside this
// test's own network namespace, with NaN, +inf, -inf, 2^31, -2^31 and the ends of its range minus
// and plus one, for the scene on display. The range is read from the real controls of the key's
// own settings window (and the speed panel's sliders for a type's speed), not from the program's
// table: a key no control offers fails. After every message the side's field holds the nearest
// value the controls offer; after each type's keys a frame renders; File > Save then writes those
// values. The sub-commands (filter, audio, frame edit, fade) and the address's group, scene, side
// and type numbers are tried at their edges the same way. Last, where the listener listens, as
// the Options window sets it: nowhere (no socket at all), on one adapter's address only, or on
// every address (the default); and what the window says when the adapter is gone or another
// program holds the port.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/params/presets.h"
#include "engine/render/framerendererthread.h"
#include "live/scenebuttoncontainer.h"
#include "live/speedtarget.h"
#include "live/speedwindow.h"
#include "osc/osc.h"
#include "osc/oscdecoder.h"
#include "osc/oscparameterkeys.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "controloffers.h"
#include "privatenetwork.h"
#include "settingswindows/panels/audioreactionwindow.h"
#include "settingswindows/panels/enhancementwindow.h"
#include "settingswindows/panels/frameeditwindow.h"
#include "settingswindows/panels/panellaws.h"
#include "settingswindows/videosettingswindow.h"
#include "settingswindows/windowtables.h"
#include "shell/appoptions.h"
#include "shell/project/sideentriesstate.h"
#include "okseam.h"
#include "patchedwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

using testutil::between;
using testutil::controlRange;
using testutil::Offer;
using testutil::unite;

namespace {

constexpr int kLeds = 4;
constexpr quint16 kPort = 8000;
constexpr ilo::AnimationType kVideoType = 118;
constexpr ilo::AnimationType kRingType = 41;
const QHostAddress kLoopback(QStringLiteral("127.0.0.1"));
const QHostAddress kAdapter(QStringLiteral("10.99.0.1")); // the namespace's second address on lo

QSettings store()
{
    return QSettings(AppOptions::organizationName(), AppOptions::applicationName());
}

// The video panel's controls by the field they set.
const char *videoControlOf(const char *field)
{
    static const QHash<QByteArray, const char *> controls{
        {"volume", "volumeSlider"},     {"playPauseState", "btnPlayPause"},
        {"vid10SecFront", "btnForward"}, {"vid10SecBack", "btnRewind"},
        {"returnStart", "btnToStart"},   {"goEnd", "btnToEnd"}};
    return controls.value(field, nullptr);
}

// The fields the renderer clears once it has acted on them: a stored "on" may be gone again by
// the time it is read back.
bool isOneShot(ilo::AnimationType type, const char *field)
{
    return type == kVideoType
           && (std::strcmp(field, "vid10SecFront") == 0 || std::strcmp(field, "vid10SecBack") == 0
               || std::strcmp(field, "returnStart") == 0 || std::strcmp(field, "goEnd") == 0);
}

// What the type's own settings window and the speed panel offer for a field, read from their
// controls; nullopt when no control edits it. The window of a type is built once, over settings
// of its own, for all of the type's keys.
class ControlRanges
{
public:
    explicit ControlRanges(MainWindow &window) : m_window(window) {}

    std::optional<Offer> of(ilo::AnimationType type, const char *field)
    {
        std::optional<Offer> range;
        const char *videoControl = type == kVideoType ? videoControlOf(field) : nullptr;
        QMainWindow *settings = windowOf(type);
        if (settings && type == kVideoType) {
            if (QWidget *control = videoControl ? settings->findChild<QWidget *>(
                                                      QLatin1String(videoControl))
                                                : nullptr) {
                if (const auto offered = controlRange(control))
                    unite(range, *offered);
            }
            return range;
        }
        if (settings) {
            for (const QWidget *control : settings->findChildren<QWidget *>(QLatin1String(field))) {
                if (const auto offered = controlRange(control))
                    unite(range, *offered);
            }
        }
        const char *speed = speedFieldName(int(type));
        if (speed && std::strcmp(speed, field) == 0) {
            for (const char *name : {"sld_SpeedLeft", "sld_SpeedRight"}) {
                const auto *slider =
                    m_window.speedWindow()->findChild<QSlider *>(QLatin1String(name));
                if (slider)
                    unite(range, between(SpeedWindow::quantisedSpeedFactor(slider->minimum()),
                                         SpeedWindow::quantisedSpeedFactor(slider->maximum())));
            }
        }
        return range;
    }

private:
    QMainWindow *windowOf(ilo::AnimationType type)
    {
        if (m_type == type)
            return m_settings.get();
        m_settings.reset();
        m_type = type;
        if (type == kVideoType) {
            m_settings = std::make_unique<ilo::settingswindows::VideoSettingsWindow>(
                &m_window.core(), QUuid(), QStringLiteral("Main_Left"), QStringLiteral("Clip"));
        } else {
            m_params = ilo::AnimationParams();
            m_params.type = type;
            m_settings.reset(ilo::settingswindows::createSettingsWindow(
                type, &m_params, &m_lock, QStringLiteral("Range"), nullptr));
        }
        return m_settings.get();
    }

    MainWindow &m_window;
    ilo::AnimationType m_type = -1;
    ilo::AnimationParams m_params;
    QMutex m_lock;
    std::unique_ptr<QMainWindow> m_settings;
};

// The number field `name` of params' own settings (or video parameters), and whether preset
// files store it.
struct FieldReading {
    double value = 0.0;
    bool stored = true;
};

std::optional<FieldReading> readField(ilo::AnimationParams &params, const char *name)
{
    std::optional<FieldReading> found;
    const auto visit = [&](const char *field, auto &member, unsigned flags) {
        using T = std::decay_t<decltype(member)>;
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (!found && std::strcmp(field, name) == 0)
                found = FieldReading{double(member), (flags & ilo::FieldNotStored) == 0};
        }
    };
    if (params.type == kVideoType) {
        const ilo::VideoParams &v = params.videoParams;
        const QHash<QByteArray, double> video{{"volume", v.volume},
                                              {"playPauseState", v.playPauseState},
                                              {"vid10SecFront", v.vid10SecFront},
                                              {"vid10SecBack", v.vid10SecBack},
                                              {"returnStart", v.returnStart},
                                              {"goEnd", v.goEnd}};
        if (video.contains(name))
            found = FieldReading{video.value(name), false};
        return found;
    }
    switch (params.type) {
#define ILO_TEST_READ(typeNumber, Stem, member)                                                    \
    case typeNumber:                                                                               \
        params.member.forEachField(visit);                                                         \
        break;
        ILO_FOR_EACH_SETTINGS(ILO_TEST_READ)
#undef ILO_TEST_READ
    default:
        break;
    }
    return found;
}

bool holds(const Offer &range, double value)
{
    if (!std::isfinite(value) || value < range.minimum - 1e-6 || value > range.maximum + 1e-6)
        return false;
    if (range.choices.empty())
        return true;
    return std::find(range.choices.begin(), range.choices.end(), value) != range.choices.end();
}

// What a field of `kind` holds after it was sent the finite `value`: cut toward zero and kept to
// the range's whole numbers, or the nearest value of the range, or on above 0.5.
double expectedOf(ilo::osc::FieldKind kind, const Offer &range, float value)
{
    const auto nearest = [&range](double v) {
        double best = range.choices.empty() ? v : range.choices.front();
        for (double choice : range.choices) {
            if (std::abs(choice - v) < std::abs(best - v))
                best = choice;
        }
        return best;
    };
    switch (kind) {
    case ilo::osc::FieldKind::Bool:
        return value > 0.5f ? 1.0 : 0.0;
    case ilo::osc::FieldKind::Int:
        return nearest(std::clamp(std::trunc(double(value)), std::ceil(range.minimum),
                                  std::floor(range.maximum)));
    case ilo::osc::FieldKind::Float:
        return double(float(nearest(std::clamp(double(value), range.minimum, range.maximum))));
    case ilo::osc::FieldKind::Double:
        break;
    }
    return nearest(std::clamp(double(value), range.minimum, range.maximum));
}

// The values every key is sent, in this order; the last six are finite.
QList<float> edgeValues(double minimum, double maximum)
{
    return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
            -std::numeric_limits<float>::infinity(), 2147483648.0f, -2147483648.0f,
            float(minimum - 1), float(minimum), float(maximum), float(maximum + 1)};
}

QString numbersText(const QList<double> &numbers)
{
    QStringList texts;
    for (double number : numbers)
        texts << QString::number(number, 'g', 9);
    return texts.join(QLatin1Char(' '));
}

QByteArray message(const QByteArray &address, float value)
{
    return ilo::osc::encodeMessage(address, {{'f', value, 0, {}}});
}

class Sender
{
public:
    void send(const QByteArray &datagram, const QHostAddress &to = kLoopback)
    {
        QCOMPARE(m_socket.writeDatagram(datagram, to, kPort), qint64(datagram.size()));
    }

private:
    QUdpSocket m_socket;
};

// Runs the event loop until `done` or 10 s.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(0);
    }
    return true;
}

void patchOneGroup(MainWindow &window)
{
    testutil::patchRgbRow(window, {127, 0, 44, 2}, kLeds);
}

// The patch's group selected, its first scene on display.
void showFirstScene(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    patchOneGroup(window);
    QTabWidget *tabs = window.form()->tabWidget;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(window.core().selectedGroupIndex.load(), 0);
    QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
    QCOMPARE(window.core().groups[0].currentScene, 0);
}

ilo::AnimationInstanceData *leftEntry(Core &core)
{
    ilo::PanelData &side = core.groups[0].scenes[0].left;
    const auto it = side.instances.find(side.selectedPreset);
    return it == side.instances.end() ? nullptr : &it.value();
}

bool writeClip(const QString &path)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return false;
    QProcess process;
    process.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "color=red:s=32x24:r=25:d=2",
                           "-c:v", "mpeg4", "-pix_fmt", "yuv420p", path});
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The sockets of this network namespace bound to the OSC port, as /proc lists them (hex
// address:port of the local end, IPv4 and IPv6).
QStringList oscSockets()
{
    QStringList bound;
    for (const char *table : {"/proc/net/udp", "/proc/net/udp6"}) {
        QFile file{QLatin1String(table)};
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> columns = line.simplified().split(' ');
            if (columns.size() > 2 && columns.at(1).endsWith(":1F40"))
                bound << QString::fromLatin1(columns.at(1));
        }
    }
    return bound;
}

// Whether a datagram to `to` reaches the listener: a fade message sent there toggles the main
// window's "Fade" box.
bool reaches(MainWindow &window, Sender &sender, const QHostAddress &to)
{
    QCheckBox *fade = window.form()->checkBox;
    const bool before = fade->isChecked();
    sender.send(message("/ilo/g/1/s/1/side/0/t/29/fade/fadeState", before ? 0.0f : 1.0f), to);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 400) {
        QTest::qWait(10);
        if (fade->isChecked() != before)
            return true;
    }
    return false;
}

// File > Options, the "Remote Control (OSC)" page, and `choose` run on its list while the
// dialog is open; the dialog then closes. Returns the page's status line as it was then.
QString chooseRemoteControl(MainWindow &window, const std::function<void(QComboBox &)> &choose)
{
    QString status;
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<QDialog *>();
        QTreeWidget *tree = dialog ? dialog->findChild<QTreeWidget *>() : nullptr;
        QTreeWidgetItem *page = nullptr;
        if (tree) {
            const auto items = tree->findItems(QStringLiteral("Remote Control (OSC)"),
                                               Qt::MatchExactly | Qt::MatchRecursive);
            page = items.isEmpty() ? nullptr : items.first();
        }
        if (page) {
            tree->scrollToItem(page);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(page).center());
            if (auto *list = dialog->findChild<QComboBox *>(QStringLiteral("oscListenCombo"))) {
                list->setFocus();
                choose(*list);
            }
            if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("oscStatusLabel")))
                status = label->text();
        }
        if (dialog)
            dialog->reject();
    });
    window.optionsAction()->trigger();
    return status;
}

// Moves the list to the item whose data satisfy `wanted`, with the arrow keys.
void pickWithKeys(QComboBox &list, const std::function<bool(int index)> &wanted)
{
    int target = -1;
    for (int i = 0; i < list.count() && target < 0; ++i) {
        if (wanted(i))
            target = i;
    }
    if (target < 0)
        return;
    while (list.currentIndex() > target)
        QTest::keyClick(&list, Qt::Key_Up);
    while (list.currentIndex() < target)
        QTest::keyClick(&list, Qt::Key_Down);
}

bool itemHolds(const QComboBox &list, int index, const QString &text)
{
    return list.itemText(index).contains(text);
}

} // namespace

class TestOscRanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<testutil::OkSeam>(&m_messages));
    }

    void init()
    {
        // Every case starts with the stored choice of a fresh account.
        QSettings settings = store();
        settings.remove(QStringLiteral("osc"));
        m_messages.clear();
    }

    // Every key of the table at its edges, over the wire, for the scene on display; a frame
    // after each type; File > Save writes what the model holds.
    void everyKeyStaysInItsRange()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
        QVERIFY2(writeClip(clip), "ffmpeg (scripts/setup-deps.sh) is needed for the video keys");
        MainWindow window;
        QVERIFY(window.oscListener()->listening());
        QVERIFY(window.createNewProject(QStringLiteral("Ranges"), dir.filePath("Ranges")));
        showFirstScene(window);
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        core.targetFPS.store(100); // frames come sooner; what a frame holds is the same
        Sender sender;

        // Each handled message leaves a reading of the field it addressed.
        QList<double> readings;
        QByteArray field;
        QObject recorder;
        connect(window.oscListener(), &OSC::animParamChanged, &recorder,
                [&](int, int, int, int, const QString &, float) {
                    ilo::AnimationInstanceData *entry = leftEntry(core);
                    const auto reading = entry ? readField(entry->animationParams, field.constData())
                                               : std::nullopt;
                    readings.append(reading ? reading->value
                                            : std::numeric_limits<double>::quiet_NaN());
                });
        int frames = 0;
        bool blankFrame = false;
        connect(window.renderThread(), &FrameRendererThread::frameReady, &recorder,
                [&](const QImage &picture) {
                    ++frames;
                    blankFrame = blankFrame || picture.isNull();
                });

        // The last value each key left, to be found in the saved files.
        struct Final {
            ilo::AnimationType type;
            QByteArray field;
            double value;
            bool stored;
        };
        QList<Final> finals;
        QStringList missing;
        ControlRanges controls(window);
        int keys = 0;
        const ilo::osc::ParameterKey *table = ilo::osc::parameterKeys();
        for (std::size_t i = 0; i < ilo::osc::parameterKeyCount(); ++i) {
            const ilo::osc::ParameterKey &key = table[i];
            const QByteArray where = QByteArray::number(key.type) + ' ' + key.key;
            const bool firstOfType = i == 0 || table[i - 1].type != key.type;
            if (firstOfType && key.type == kRingType) {
                // No built-in preset shows Ring: a side holds it only as a project restores it,
                // under an id the library does not know.
                const RendererPauseGuard pause(window.renderThread());
                QVERIFY(pause.reachedSafePoint());
                QMutexLocker lock(&core.parameterMutex);
                ilo::AnimationInstanceData ring;
                ring.animationParams.type = kRingType;
                ilo::PanelData &side = core.groups[0].scenes[0].left;
                const QUuid id = QUuid::createUuid();
                side.instances.insert(id, ring);
                side.selectedPreset = id;
            } else if (firstOfType && key.type == kVideoType) {
                // Nor a video: a preset of the library, chosen by name.
                auto video = std::make_unique<ilo::VideoPreset>();
                video->name = QStringLiteral("Clip");
                video->filePath = clip;
                video->params.videoPath = clip;
                video->durationSec = 2.0;
                video->id = QUuid::createUuid();
                const QUuid id = video->id;
                {
                    const RendererPauseGuard pause(window.renderThread());
                    QVERIFY(pause.reachedSafePoint());
                    core.presetLibrary[id] = std::move(video);
                }
                sender.send(ilo::osc::encodeMessage("/ilo/group/1/scene/1/side/0/preset/select",
                                                    {{'s', 0, 0, QByteArrayLiteral("Clip")}}));
                QVERIFY(waitFor([&] { return core.groups[0].scenes[0].left.selectedPreset == id; }));
            }

            const std::optional<Offer> range = controls.of(key.type, key.fieldName());
            if (!range) {
                missing << QString::fromLatin1(where);
                continue;
            }
            field = key.fieldName();
            readings.clear();
            const QByteArray address = "/ilo/group/1/scene/1/side/0/type/"
                                       + QByteArray::number(key.type) + "/parameters/" + key.key;
            QList<double> expected;
            for (float value : edgeValues(range->minimum, range->maximum)) {
                sender.send(message(address, value));
                if (!std::isfinite(value))
                    continue;
                expected << expectedOf(key.kind, *range, value);
                // A key takes its newest value once a frame: each value waits for the one
                // before it to be applied.
                QVERIFY2(waitFor([&] { return readings.size() >= expected.size(); }),
                         where.constData());
            }
            // NaN and the infinities are dropped unread; the six finite values each leave one.
            QVERIFY2(waitFor([&] { return readings.size() >= 6; }), where.constData());
            QTest::qWait(0);
            QCOMPARE(readings.size(), 6);
            for (double reading : readings)
                QVERIFY2(holds(*range, reading),
                         qPrintable(QStringLiteral("%1 holds %2, offered %3..%4")
                                        .arg(QString::fromLatin1(where))
                                        .arg(reading)
                                        .arg(range->minimum)
                                        .arg(range->maximum)));
            if (!isOneShot(key.type, key.fieldName())) {
                if (readings != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 read %2, expected %3")
                                         .arg(QString::fromLatin1(where), numbersText(readings),
                                              numbersText(expected))));
                ilo::AnimationInstanceData *entry = leftEntry(core);
                QVERIFY(entry);
                QCOMPARE(entry->animationParams.type, key.type);
                finals.append({key.type, key.fieldName(), expected.last(),
                               readField(entry->animationParams, key.fieldName())->stored});
            }
            ++keys;

            const bool lastOfType =
                i + 1 == ilo::osc::parameterKeyCount() || table[i + 1].type != key.type;
            if (lastOfType) {
                // A frame rendered with every value of the type at its edge.
                const int before = frames;
                QVERIFY2(waitFor([&] { return frames >= before + 2; }), where.constData());
                QVERIFY2(!blankFrame, where.constData());
                QVERIFY2(window.renderThread()->isRunning(), where.constData());
            }
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("no control offers a range for: ") + missing.join(", ")));
        QCOMPARE(keys, int(ilo::osc::parameterKeyCount()));

        // File > Save: the edited built-in presets are kept as copies in Animations, each with
        // its settings; the video's volume goes with the side's entry in the project file.
        window.findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
        const QString folder = dir.filePath("Ranges");
        QHash<int, QJsonObject> savedSettings;
        QDirIterator files(QDir(folder).filePath("Animations"), {"*.hanim"}, QDir::Files);
        while (files.hasNext()) {
            const QJsonObject preset = readJson(files.next());
            savedSettings.insert(preset.value("animationType").toInt(),
                                 preset.value("settings").toObject());
        }
        int checked = 0;
        for (const Final &final : finals) {
            if (!final.stored || !savedSettings.contains(final.type))
                continue;
            const QJsonValue saved = savedSettings.value(final.type).value(QLatin1String(final.field));
            if (saved.isUndefined())
                continue; // a field preset files leave out
            const double value = saved.isBool() ? double(saved.toBool()) : saved.toDouble();
            QVERIFY2(value == final.value || std::abs(value - final.value) < 1e-6,
                     qPrintable(QStringLiteral("%1 %2 saved %3, held %4")
                                    .arg(final.type)
                                    .arg(QLatin1String(final.field))
                                    .arg(value)
                                    .arg(final.value)));
            ++checked;
        }
        // Most keys' fields are stored: the save was read, not skipped.
        QVERIFY2(checked > 300, qPrintable(QString::number(checked)));
        const QJsonObject project = readJson(QDir(folder).filePath("Ranges.hproj"));
        const QJsonObject configs = project.value("coreState").toObject().value("groups").toArray()
                                        .at(0).toObject().value("scenes").toArray().at(0)
                                        .toObject().value("leftConfigs").toObject();
        bool volumeSaved = false;
        for (const QJsonValue &config : configs) {
            const QJsonObject video = config.toObject().value("videoParams").toObject();
            if (!video.isEmpty()) {
                QCOMPARE(video.value("volume").toInt(), 100);
                volumeSaved = true;
            }
        }
        QVERIFY(volumeSaved);
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    }

    // The filter, audio, frame edit and fade messages at their edges: what the side, the
    // panels and the fade controls hold stays within what their controls offer, and File > Save
    // writes the filter that way.
    void subCommandsStayInTheirRanges()
    {
        QTemporaryDir dir;
        MainWindow window;
        QVERIFY(window.createNewProject(QStringLiteral("Panels"), dir.filePath("Panels")));
        showFirstScene(window);
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        Sender sender;
        const QByteArray base = "/ilo/group/1/scene/1/side/0/type/29/";
        // The side shows Simple Color first.
        sender.send(message(base + "parameters/gradientDir", 1.0f));
        QVERIFY(waitFor([&] { return leftEntry(core) && leftEntry(core)->animationParams.type == 29; }));

        struct Case {
            QByteArray key;
            Offer range;
            std::function<double()> read;
        };
        QList<Case> cases;
        // The filter: the panel's slider positions through the panel's laws.
        EnhancementWindow *filter = window.enhancementPanel(true);
        QVERIFY(filter);
        const struct {
            const char *key;
            const char *slider;
            qint32 ilo::FilterParams::*offset;
            double ilo::FilterParams::*factor;
        } filters[] = {{"red_channel", "sld_Red", &ilo::FilterParams::red_channel, nullptr},
                       {"green_channel", "sld_Green", &ilo::FilterParams::green_channel, nullptr},
                       {"blue_channel", "sld_Blue", &ilo::FilterParams::blue_channel, nullptr},
                       {"brightness", "sld_Brightness", &ilo::FilterParams::brightness, nullptr},
                       {"contrast", "sld_Contrast", nullptr, &ilo::FilterParams::contrast},
                       {"gamma", "sld_Gamma", nullptr, &ilo::FilterParams::gamma}};
        for (const auto &f : filters) {
            const auto *slider = filter->findChild<QSlider *>(QLatin1String(f.slider));
            QVERIFY2(slider, f.slider);
            const Offer range =
                f.offset ? between(ilo::panels::filterOffsetFromSlider(slider->minimum()),
                                   ilo::panels::filterOffsetFromSlider(slider->maximum()))
                         : between(ilo::panels::filterFactorFromSlider(slider->minimum()),
                                   ilo::panels::filterFactorFromSlider(slider->maximum()));
            const auto offset = f.offset;
            const auto factor = f.factor;
            cases.append({QByteArray("enhancement/") + f.key, range, [&core, offset, factor] {
                              const ilo::FilterParams &p = leftEntry(core)->filterParams;
                              return offset ? double(p.*offset) : p.*factor;
                          }});
        }
        // The audio gains: the panel's slider through its law, and its spin box.
        AudioReactionWindow *audio = window.audioReactionPanel(true);
        QVERIFY(audio);
        const struct {
            const char *key;
            const char *slider;
            const char *spin;
            double ilo::ReactionSettings::*gain;
        } gains[] = {{"bassGain", "sld_LowIntensity", "sBox_LowIntenstiy", &ilo::ReactionSettings::bassGain},
                     {"midGain", "sld_MidIntensity", "sBox_MidIntenstiy", &ilo::ReactionSettings::midGain},
                     {"trebleGain", "sld_HighIntensity", "sBox_HighIntensity", &ilo::ReactionSettings::trebleGain}};
        for (const auto &g : gains) {
            const auto *slider = audio->findChild<QSlider *>(QLatin1String(g.slider));
            const auto *spin = audio->findChild<QDoubleSpinBox *>(QLatin1String(g.spin));
            QVERIFY2(slider && spin, g.key);
            Offer range = between(ilo::panels::gainFromSlider(slider->minimum()),
                                            ilo::panels::gainFromSlider(slider->maximum()));
            range.unite(between(spin->minimum(), spin->maximum()));
            const auto gain = g.gain;
            cases.append({QByteArray("audio/") + g.key, range,
                          [&core, gain] { return core.reactionSettings.first.*gain; }});
        }
        cases.append({"audio/isAudioReactive", between(0, 1),
                      [&core] { return double(core.audioReactive.load()); }});
        // The frame edit: its controls' ranges, stored into the side on display.
        FrameEditWindow *frame = window.frameEditPanel(true);
        QVERIFY(frame);
        const struct {
            const char *key;
            const char *control;
            double ilo::FrameEditParams::*real;
            int ilo::FrameEditParams::*whole;
        } frames[] = {{"zoom", "spinZoom", &ilo::FrameEditParams::zoom, nullptr},
                      {"posX", "spinPosX", &ilo::FrameEditParams::posX, nullptr},
                      {"posY", "spinPosY", &ilo::FrameEditParams::posY, nullptr},
                      {"rotate", "spinRotate", &ilo::FrameEditParams::rotate, nullptr},
                      {"repX_type", "cboxRepX", nullptr, &ilo::FrameEditParams::repX_type},
                      {"repX_val", "sliderRepX", nullptr, &ilo::FrameEditParams::repX_val},
                      {"repY_type", "cboxRepY", nullptr, &ilo::FrameEditParams::repY_type},
                      {"repY_val", "sliderRepY", nullptr, &ilo::FrameEditParams::repY_val},
                      {"viewOption", "cboxView", nullptr, &ilo::FrameEditParams::viewOption},
                      {"neonIntensity", "spinNeon", &ilo::FrameEditParams::neonIntensity, nullptr}};
        for (const auto &f : frames) {
            const QWidget *control = frame->findChild<QWidget *>(QLatin1String(f.control));
            QVERIFY2(control, f.control);
            const std::optional<Offer> range = controlRange(control);
            QVERIFY2(range, f.control);
            const auto real = f.real;
            const auto whole = f.whole;
            cases.append({QByteArray("frame/") + f.key, *range, [&core, real, whole] {
                              const ilo::FrameEditParams &p = leftEntry(core)->frameEditParams;
                              return real ? p.*real : double(p.*whole);
                          }});
        }
        // The fade controls of the main window.
        QComboBox *effect = window.form()->comboBox;
        cases.append({"fade/type", between(0, effect->count() - 1),
                      [effect] { return double(effect->currentIndex()); }});
        cases.append({"fade/fadeState", between(0, 1),
                      [&window] { return double(window.form()->checkBox->isChecked()); }});
        cases.append({"fade/type", between(0, effect->count() - 1),
                      [&core] { return double(core.crossfadeEffect.load()); }});

        for (const Case &c : cases) {
            for (float value : edgeValues(c.range.minimum, c.range.maximum)) {
                sender.send(message(base + c.key, value));
                // A marker behind it: once the marker's gradient direction is stored, the
                // message before it was handled.
                const int marker = leftEntry(core)->animationParams.simpleColorSettings.gradientDir == 1 ? 2 : 1;
                sender.send(message(base + "parameters/gradientDir", float(marker)));
                QVERIFY2(waitFor([&] {
                             return leftEntry(core)->animationParams.simpleColorSettings.gradientDir
                                    == marker;
                         }),
                         c.key.constData());
                QTest::qWait(0); // a frame edit reaches the side through the panel's signal
                const double held = c.read();
                QVERIFY2(holds(c.range, held),
                         qPrintable(QStringLiteral("%1 <- %2 holds %3, offered %4..%5")
                                        .arg(QString::fromLatin1(c.key))
                                        .arg(value)
                                        .arg(held)
                                        .arg(c.range.minimum)
                                        .arg(c.range.maximum)));
            }
        }

        // What File > Save writes of the filter is in the panel's ranges too.
        window.findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
        const QJsonObject project = readJson(dir.filePath("Panels/Panels.hproj"));
        const QJsonObject configs = project.value("coreState").toObject().value("groups").toArray()
                                        .at(0).toObject().value("scenes").toArray().at(0)
                                        .toObject().value("leftConfigs").toObject();
        QVERIFY(!configs.isEmpty());
        for (const QJsonValue &config : configs) {
            const QJsonObject saved = config.toObject().value("filterParams").toObject();
            for (int i = 0; i < 6; ++i) {
                const double value = saved.value(QLatin1String(filters[i].key)).toDouble();
                QVERIFY2(holds(cases.at(i).range, value), filters[i].key);
            }
        }
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    }

    // Group, scene, side and type numbers at their edges: a number that names nothing a user
    // could choose changes nothing at all.
    void addressNumbersAtTheirEdges()
    {
        struct Row {
            const char *name;
            const char *group;
            const char *scene;
            const char *side;
            const char *type;
            bool changes;
        };
        const Row rows[] = {
            {"group 0", "0", "1", "0", "29", false},
            {"group past the list", "3", "1", "0", "29", false},
            {"group 2^31", "2147483648", "1", "0", "29", false},
            {"group -2^31", "-2147483648", "1", "0", "29", false},
            {"scene 0", "1", "0", "0", "29", false},
            {"scene past the list", "1", "21", "0", "29", false},
            {"scene 2^31", "1", "2147483648", "0", "29", false},
            {"side -1", "1", "1", "-1", "29", false},
            {"side 2", "1", "1", "2", "29", false},
            {"side 2^31-1", "1", "1", "2147483647", "29", false},
            {"type -1", "1", "1", "0", "-1", false},
            {"type 119", "1", "1", "0", "119", false},
            {"type 2^31-1", "1", "1", "0", "2147483647", false},
            {"last scene, right side", "1", "20", "1", "29", true},
            {"first scene, left side", "1", "1", "0", "29", true},
        };
        MainWindow window;
        showFirstScene(window);
        if (QTest::currentTestFailed())
            return;
        Core &core = window.core();
        QCOMPARE(core.groups[0].scenes.size(), 20);
        Sender sender;
        // Every side but the marker's (the second scene's left side).
        const auto withoutMarker = [](QJsonArray groups) {
            QJsonObject first = groups.at(0).toObject();
            QJsonArray scenes = first.value("scenes").toArray();
            QJsonObject second = scenes.at(1).toObject();
            second.remove("left");
            scenes.replace(1, second);
            first.insert("scenes", scenes);
            groups.replace(0, first);
            return groups;
        };
        float marker = 1.0f;
        for (const Row &row : rows) {
            const QJsonArray before = withoutMarker(ilo::project::sideEntriesState(core));
            const QString address =
                QStringLiteral("/ilo/group/%1/scene/%2/side/%3/type/%4/parameters/gradientDir")
                    .arg(QLatin1String(row.group), QLatin1String(row.scene),
                         QLatin1String(row.side), QLatin1String(row.type));
            sender.send(message(address.toUtf8(), 2.0f));
            // Once the marker behind it is stored, the message was handled.
            marker = marker == 1.0f ? 2.0f : 1.0f;
            sender.send(message("/ilo/group/1/scene/2/side/0/type/4/parameters/pulseIntensity",
                                marker));
            QVERIFY2(waitFor([&] {
                         const ilo::PanelData &side = core.groups[0].scenes[1].left;
                         const auto it = side.instances.find(side.selectedPreset);
                         return it != side.instances.end()
                                && it->animationParams.brightnessPulseSettings.pulseIntensity
                                       == double(marker);
                     }),
                     row.name);
            const QJsonArray after = withoutMarker(ilo::project::sideEntriesState(core));
            QVERIFY2((after != before) == row.changes, row.name);
            QCOMPARE(core.groups.size(), 2); // the group and "All Groups": no group was made
            QCOMPARE(core.groups[0].scenes.size(), 20);
        }
    }

    // By default the listener takes messages on every address of this computer.
    void theDefaultListensOnEveryAddress()
    {
        MainWindow window;
        showFirstScene(window);
        QVERIFY(window.oscListener()->listening());
        const QStringList sockets = oscSockets();
        QCOMPARE(sockets.size(), 1);
        QVERIFY2(sockets.first().startsWith(QLatin1String("00000000")), qPrintable(sockets.first()));
        Sender sender;
        QVERIFY(reaches(window, sender, kLoopback));
        QVERIFY(reaches(window, sender, kAdapter));
        // The Options window says so.
        const QString status = chooseRemoteControl(window, [](QComboBox &list) {
            QVERIFY(list.currentText().contains(QLatin1String("Every address")));
        });
        QCOMPARE(status, QStringLiteral("Listening on every address, port 8000."));
    }

    // Off: no socket at all, now and after a restart.
    void offOpensNoSocket()
    {
        {
            MainWindow window;
            showFirstScene(window);
            QCOMPARE(oscSockets().size(), 1);
            const QString status = chooseRemoteControl(window, [](QComboBox &list) {
                pickWithKeys(list, [&list](int i) { return itemHolds(list, i, QStringLiteral("Off")); });
            });
            QCOMPARE(status, QStringLiteral("Remote control is off: no port is open."));
            QVERIFY(!window.oscListener()->listening());
            QCOMPARE(oscSockets(), QStringList());
            Sender sender;
            QVERIFY(!reaches(window, sender, kLoopback));
            QVERIFY(!reaches(window, sender, kAdapter));
        }
        MainWindow restarted;
        showFirstScene(restarted);
        QCOMPARE(oscSockets(), QStringList());
        Sender sender;
        QVERIFY(!reaches(restarted, sender, kLoopback));
    }

    // One adapter: its address only; a datagram to another address of this computer is not
    // received. Back to every address afterwards.
    void oneAdapterBindsOnlyItsAddress()
    {
        Sender sender;
        {
            MainWindow window;
            showFirstScene(window);
            const QString status = chooseRemoteControl(window, [](QComboBox &list) {
                pickWithKeys(list, [&list](int i) {
                    return itemHolds(list, i, QStringLiteral("(10.99.0.1)"));
                });
                QVERIFY(list.currentText().contains(QLatin1String("10.99.0.1")));
            });
            QCOMPARE(status, QStringLiteral("Listening on 10.99.0.1 only, port 8000."));
            QCOMPARE(oscSockets().join(' '), QStringLiteral("0100630A:1F40"));
            QVERIFY(!reaches(window, sender, kLoopback));
            QVERIFY(reaches(window, sender, kAdapter));
        }
        // The choice stays for the next start.
        MainWindow restarted;
        showFirstScene(restarted);
        QCOMPARE(oscSockets().join(' '), QStringLiteral("0100630A:1F40"));
        QVERIFY(!reaches(restarted, sender, kLoopback));
        QVERIFY(reaches(restarted, sender, kAdapter));
        // Back to every address.
        chooseRemoteControl(restarted, [](QComboBox &list) {
            pickWithKeys(list, [&list](int i) {
                return itemHolds(list, i, QStringLiteral("Every address"));
            });
        });
        QCOMPARE(oscSockets().size(), 1);
        QVERIFY(reaches(restarted, sender, kLoopback));
        QVERIFY(reaches(restarted, sender, kAdapter));
    }

    // The chosen adapter is gone: no socket, and the Options window says why, with the choice
    // still shown as it was made.
    void aGoneAdapterListensNowhereAndSaysSo()
    {
        {
            QSettings settings = store();
            settings.setValue(QStringLiteral("osc/listen"), QStringLiteral("adapter"));
            settings.setValue(QStringLiteral("osc/adapterName"), QStringLiteral("eth9"));
            settings.setValue(QStringLiteral("osc/adapterAddress"), QStringLiteral("192.168.50.1"));
        }
        MainWindow window;
        showFirstScene(window);
        QCOMPARE(oscSockets(), QStringList());
        Sender sender;
        QVERIFY(!reaches(window, sender, kLoopback));
        QString shown;
        const QString status = chooseRemoteControl(window, [&shown](QComboBox &list) {
            shown = list.currentText();
        });
        QCOMPARE(shown, QStringLiteral("Only eth9 (192.168.50.1), not present now"));
        QCOMPARE(status, QStringLiteral("Not listening: the adapter eth9 is not present."));
    }

    // Another program holds the port alone: the Options window says the port could not be
    // opened, and a choice made meanwhile is tried again at once.
    void aTakenPortIsSaid()
    {
        auto holder = std::make_unique<QUdpSocket>();
        QVERIFY(holder->bind(QHostAddress::Any, kPort, QAbstractSocket::DontShareAddress));
        MainWindow window;
        showFirstScene(window);
        QVERIFY(!window.oscListener()->listening());
        const QString status = chooseRemoteControl(window, [](QComboBox &) {});
        QVERIFY2(status.startsWith(QLatin1String("Not listening: port 8000 could not be opened (")),
                 qPrintable(status));
        holder.reset();
        chooseRemoteControl(window, [](QComboBox &list) {
            pickWithKeys(list, [&list](int i) {
                return itemHolds(list, i, QStringLiteral("(127.0.0.1)"));
            });
        });
        QCOMPARE(oscSockets().join(' '), QStringLiteral("0100007F:1F40"));
        Sender sender;
        QVERIFY(reaches(window, sender, kLoopback));
        QVERIFY(!reaches(window, sender, kAdapter));
    }

private:
    QStringList m_messages;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    // The media players decode through Qt's ffmpeg backend, as in the other video tests.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestOscRanges test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_oscranges.moc"
