// Remote control of the running program, as a controller on the network drives it: a real
// `oscsend` (liblo-tools) talks to the main window's listener on 127.0.0.1:8000 inside this test's
// own network namespace while the render thread sends ArtDmx to a listener on the loopback. A
// preset is chosen by name, its speed, a parameter and its colour change, and both the wire and
// the side's editors show it. Then the handlers' rules: type switches, root presets, other
// scenes, coalesced panel refreshes, the fade controls, and a port taken by another program.
// Last, every `oscsend` example of docs/features.md, encoded here as oscsend encodes it, works.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "core/params/presets.h"
#include "engine/render/framerendererthread.h"
#include "live/scenebuttoncontainer.h"
#include "live/speedwindow.h"
#include "osc/osc.h"
#include "patcheditor/patchwindow.h"
#include "osc/oscdecoder.h"
#include "platform/dialogseam.h"
#include "privatenetwork.h"
#include "settingswindows/panels/enhancementwindow.h"
#include "settingswindows/panels/sceneprofilewindow.h"
#include "settingswindows/settingswindow.h"
#include "okseam.h"
#include "patchedwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QNetworkDatagram>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

const QHostAddress kDevice(QStringLiteral("127.0.44.2"));
constexpr int kLeds = 4;
const QString kPresetName = QStringLiteral("Evening Glow");

// Listens where the patch's device is.
struct DmxListener : testutil::ArtDmxListener {
    DmxListener() : ArtDmxListener(kDevice) {}
};

// Every LED lit in pure red (any brightness above 0).
bool allRed(const QByteArray &data)
{
    if (data.size() < 3 * kLeds)
        return false;
    for (int i = 0; i < kLeds; ++i) {
        if (quint8(data[3 * i]) == 0 || data[3 * i + 1] != 0 || data[3 * i + 2] != 0)
            return false;
    }
    return true;
}

bool someGreen(const QByteArray &data)
{
    return data.size() >= 3 * kLeds && quint8(data[1]) > 0;
}

void patchOneGroup(MainWindow &window)
{
    testutil::patchRgbRow(window, {127, 0, 44, 2}, kLeds);
}

// The patch's group is selected and its second scene is on display.
void showSecondScene(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Core &core = window.core();
    core.artnetEnabled = true;
    core.setManualDeviceIps({kDevice.toString()});
    patchOneGroup(window);
    QTabWidget *tabs = window.form()->tabWidget;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(core.selectedGroupIndex.load(), 0);
    QPushButton *second = window.sceneButtons()->buttonAt(1);
    QVERIFY(second);
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(core.groups[0].currentScene, 1);
}

// A user preset of Fade Pulse in the library (with the root preset of the same type beside it).
QUuid addUserPreset(MainWindow &window, const QString &name)
{
    auto preset = ilo::createProceduralPreset(4);
    preset->id = QUuid::createUuid();
    preset->name = name;
    const QUuid id = preset->id;
    const RendererPauseGuard pause(window.renderThread());
    window.core().presetLibrary.emplace(id, std::move(preset));
    return id;
}

bool oscsend(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("oscsend"),
                  QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("8000")} + arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

ilo::AnimationInstanceData *sideEntry(Core &core, int group, int scene, bool left)
{
    ilo::PanelData &side = left ? core.groups[group].scenes[scene].left
                                : core.groups[group].scenes[scene].right;
    const auto it = side.instances.find(side.selectedPreset);
    return it == side.instances.end() ? nullptr : &it.value();
}

QByteArray message(const char *address, float value)
{
    return ilo::osc::encodeMessage(address, {{'f', value, 0, {}}});
}

// ---- the documented examples ----------------------------------------------------------------

// One `oscsend localhost 8000 <address> <types> <values>...` line of docs/features.md.
struct DocumentedMessage {
    QString line;
    QString address;
    QString types;
    QStringList values;
};

QList<DocumentedMessage> documentedMessages(QString *problem)
{
    QFile file(QStringLiteral(ILO_SOURCE_DIR "/docs/features.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *problem = file.errorString();
        return {};
    }
    QList<DocumentedMessage> messages;
    bool inCode = false;
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("```"))) {
            inCode = !inCode;
            continue;
        }
        if (!inCode || !line.startsWith(QLatin1String("oscsend ")))
            continue;
        const QStringList words = QProcess::splitCommand(line);
        if (words.size() < 5 || words.at(1) != QLatin1String("localhost")
            || words.at(2) != QLatin1String("8000")) {
            *problem = QStringLiteral("not of the form oscsend localhost 8000 ...: ") + line;
            return {};
        }
        messages.append({line, words.at(3), words.at(4), words.mid(5)});
    }
    return messages;
}

// The datagram oscsend makes of a message: the address and the type tags (with their leading
// comma) as NUL-terminated texts padded to four bytes, then each argument, numbers big-endian.
QByteArray oscDatagram(const DocumentedMessage &message, QString *problem)
{
    const auto padded = [](QByteArray text) {
        text.append('\0');
        while (text.size() % 4 != 0)
            text.append('\0');
        return text;
    };
    const auto word = [](quint32 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char((value >> (24 - 8 * i)) & 0xff);
        return bytes;
    };
    if (message.types.size() != message.values.size()) {
        *problem = QStringLiteral("types and values differ in number: ") + message.line;
        return {};
    }
    QByteArray datagram = padded(message.address.toUtf8()) + padded(',' + message.types.toLatin1());
    for (int i = 0; i < message.types.size(); ++i) {
        const QString &value = message.values.at(i);
        bool ok = true;
        switch (message.types.at(i).toLatin1()) {
        case 'f': {
            const float number = value.toFloat(&ok);
            quint32 bits = 0;
            std::memcpy(&bits, &number, sizeof bits);
            datagram += word(bits);
            break;
        }
        case 'i':
            datagram += word(quint32(qint32(value.toInt(&ok))));
            break;
        case 's':
            datagram += padded(value.toUtf8());
            break;
        default:
            ok = false;
        }
        if (!ok) {
            *problem = QStringLiteral("argument %1 cannot be sent: ").arg(i + 1) + message.line;
            return {};
        }
    }
    return datagram;
}

} // namespace

class TestOscRemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("oscsend")).isEmpty(),
                 "oscsend (Debian liblo-tools, scripts/setup-deps.sh) is needed");
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<testutil::OkSeam>(&m_messages));
    }

    // Chosen by name, sped up, changed and coloured from a controller; the wire and the side's
    // editors follow.
    void aControllerDrivesTheShownScene()
    {
        DmxListener listener;
        QVERIFY(listener.bound);
        MainWindow window;
        QVERIFY(window.oscListener());
        QVERIFY(window.oscListener()->listening());
        showSecondScene(window);
        Core &core = window.core();
        const QUuid preset = addUserPreset(window, kPresetName);

        QVERIFY(oscsend({"/ilo/group/1/scene/2/side/0/preset/select", "s", kPresetName}));
        ilo::Scene_S &scene = core.groups[0].scenes[1];
        QTRY_COMPARE(scene.left.selectedPreset, preset);
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY(sideEntry(core, 0, 1, true));
        // Fade Pulse starts white: green is on the wire.
        QVERIFY(listener.nextData(someGreen));

        const char *base = "/ilo/group/1/scene/2/side/0/type/4";
        QVERIFY(oscsend({QString::fromLatin1(base) + "/parameters/speedFactor", "f", "2"}));
        QVERIFY(oscsend({QString::fromLatin1(base) + "/parameters/pulseIntensity", "f", "2.5"}));
        QVERIFY(oscsend({QString::fromLatin1(base) + "/color/primary", "iii", "255", "0", "0"}));
        QTRY_COMPARE(sideEntry(core, 0, 1, true)->animationParams.brightnessPulseSettings.userColor,
                     QColor(255, 0, 0));
        const ilo::BrightnessPulseSettings &settings =
            sideEntry(core, 0, 1, true)->animationParams.brightnessPulseSettings;
        QCOMPARE(settings.speedFactor, 2.0);
        QCOMPARE(settings.pulseIntensity, 2.5);
        QCOMPARE(scene.left.selectedPreset, preset); // no type switch: the preset stays

        // The next packets carry red only.
        listener.drain();
        QVERIFY(listener.nextData(allRed));

        // The side's settings window, the speed slider and the colour panel show the new values.
        // (looked up anew each time: a refresh replaces the window)
        const auto shownIntensity = [&window] {
            auto *editor =
                qobject_cast<ilo::settingswindows::SettingsWindow *>(window.sideEditor(true));
            auto *spin = editor ? editor->control<QDoubleSpinBox>("pulseIntensity") : nullptr;
            return spin ? spin->value() : -1.0;
        };
        QTRY_COMPARE(shownIntensity(), 2.5);
        auto *speed = window.speedWindow()->findChild<QSlider *>(QStringLiteral("sld_SpeedLeft"));
        QVERIFY(speed);
        QTRY_COMPARE(speed->value(), SpeedWindow::sliderValueForFactor(2.0));
        SceneProfileWindow *colours = window.colorPanel(true);
        // Fade Pulse lists its background first and the pulse colour second.
        const auto shownPulseRed = [colours] {
            auto *targets = colours->findChild<QComboBox *>(QStringLiteral("cbox_TargetColor"));
            if (!targets || targets->count() < 2)
                return -1;
            targets->setCurrentIndex(1);
            return colours->findChild<QSpinBox *>(QStringLiteral("sbox_RedCh"))->value();
        };
        QTRY_COMPARE(shownPulseRed(), 255);
        QCOMPARE(colours->findChild<QSpinBox *>(QStringLiteral("sbox_GreenCh"))->value(), 0);
        QCOMPARE(colours->findChild<QSpinBox *>(QStringLiteral("sbox_BlueCh"))->value(), 0);

        // The remote edits count as edits in the side's editor: the next commit takes them into
        // the preset itself.
        QTRY_VERIFY(window.derivedEditPending(0));
        QVERIFY(window.commitDerivedPresetEdits(0));
        const auto *stored = dynamic_cast<const ilo::BrightnessPulsePreset *>(
            core.presetLibrary.at(preset).get());
        QVERIFY(stored);
        QCOMPARE(stored->settings.speedFactor, 2.0);
        QCOMPARE(stored->settings.pulseIntensity, 2.5);
        QCOMPARE(stored->settings.userColor, QColor(255, 0, 0));
        QVERIFY(m_messages.isEmpty());
    }

    void handlersFollowTheRules()
    {
        MainWindow window;
        showSecondScene(window);
        Core &core = window.core();
        OSC *osc = window.oscListener();
        const QUuid user = addUserPreset(window, kPresetName);

        // Root presets cannot be chosen by name.
        QString rootName;
        for (const auto &entry : core.presetLibrary) {
            if (entry.second->isRoot && entry.second->type == 4)
                rootName = entry.second->name;
        }
        QVERIFY(!rootName.isEmpty());
        osc->processDatagram(ilo::osc::encodeMessage("/ilo/g/1/s/2/side/1/preset/select",
                                                     {{'s', 0, 0, rootName.toUtf8()}}));
        QVERIFY(core.groups[0].scenes[1].right.selectedPreset.isNull());

        // A parameter for a type the side does not show puts that type's root preset there,
        // with default settings, and then stores the value.
        osc->processDatagram(message("/ilo/g/1/s/2/side/1/t/2/parameters/numb_Balls", 7.9f));
        const QUuid balls = Core::findRootIdByType(2, &core.presetLibrary); // the only type-2 preset
        QCOMPARE(core.groups[0].scenes[1].right.selectedPreset, balls);
        QCOMPARE(sideEntry(core, 0, 1, false)->animationParams.type, 2);
        QCOMPARE(sideEntry(core, 0, 1, false)->animationParams.ballSettings.numb_Balls, 7);
        QTRY_VERIFY(window.renderThread()->isRunning());
        QTRY_VERIFY(window.sideEditor(false));

        // Enhancement: rounded half away from zero; the displayed side's panel shows it.
        osc->processDatagram(message("/ilo/g/1/s/2/side/1/t/2/enhancement/red_channel", 12.5f));
        osc->processDatagram(message("/ilo/g/1/s/2/side/1/t/2/enhancement/green_channel", -12.5f));
        QCOMPARE(sideEntry(core, 0, 1, false)->filterParams.red_channel, 13);
        QCOMPARE(sideEntry(core, 0, 1, false)->filterParams.green_channel, -13);

        // A stream of values for the displayed side rebuilds its editor once, not per message.
        // The numb_Balls message above rebuilt the editor once (enhancements rebuild nothing).
        QTRY_COMPARE(window.oscEditorRebuilds(), 1);
        const int rebuilds = window.oscEditorRebuilds();
        QWidget *before = window.sideEditor(false);
        for (int i = 0; i < 100; ++i)
            osc->processDatagram(message("/ilo/g/1/s/2/side/1/t/2/parameters/ballSize", float(i)));
        QCOMPARE(sideEntry(core, 0, 1, false)->animationParams.ballSettings.ballSize, 99);
        QTRY_COMPARE(window.oscEditorRebuilds(), rebuilds + 1);
        QTest::qWait(100); // longer than the refresh interval: no second rebuild follows
        QCOMPARE(window.oscEditorRebuilds(), rebuilds + 1);
        QVERIFY(window.sideEditor(false) != before);

        // A message for a scene that is not on display changes that scene only; the displayed
        // side's editor stays as it is.
        QWidget *shown = window.sideEditor(false);
        const int shownRebuilds = window.oscEditorRebuilds();
        osc->processDatagram(message("/ilo/g/1/s/5/side/1/t/2/parameters/numb_Balls", 3.0f));
        QCOMPARE(sideEntry(core, 0, 4, false)->animationParams.ballSettings.numb_Balls, 3);
        QCOMPARE(sideEntry(core, 0, 1, false)->animationParams.ballSettings.numb_Balls, 7);
        QTest::qWait(100); // longer than the refresh interval: nothing was queued
        QCOMPARE(window.sideEditor(false), shown);
        QCOMPARE(window.oscEditorRebuilds(), shownRebuilds);

        // Group 0 and a scene beyond the last: nothing changes.
        osc->processDatagram(message("/ilo/g/0/s/2/side/1/t/2/parameters/numb_Balls", 1.0f));
        osc->processDatagram(message("/ilo/g/1/s/999/side/1/t/2/parameters/numb_Balls", 1.0f));
        QCOMPARE(sideEntry(core, 0, 1, false)->animationParams.ballSettings.numb_Balls, 7);

        // A user preset chosen by name on the left side.
        osc->processDatagram(ilo::osc::encodeMessage("/ilo/g/1/s/2/side/0/preset/select",
                                                     {{'s', 0, 0, kPresetName.toUtf8()}}));
        QCOMPARE(core.groups[0].scenes[1].left.selectedPreset, user);

        // A type without a root preset (Ring) leaves the side as it is; the key then goes by the
        // type the side shows.
        osc->processDatagram(message("/ilo/g/1/s/2/side/0/t/41/parameters/speedFactor", 3.0f));
        QCOMPARE(core.groups[0].scenes[1].left.selectedPreset, user);
        QCOMPARE(sideEntry(core, 0, 1, true)->animationParams.brightnessPulseSettings.speedFactor, 3.0);
        // A scene has sides 0 and 1 only: side 7 names none, and nothing changes.
        osc->processDatagram(message("/ilo/g/1/s/2/side/7/t/2/parameters/ballSize", 5.0f));
        QCOMPARE(sideEntry(core, 0, 1, false)->animationParams.ballSettings.ballSize, 99);
        QCOMPARE(sideEntry(core, 0, 1, true)->animationParams.type, 4);

        // The fade controls: item 11 from 11.9; a number beyond the list gives its first or last
        // item, never a list without a current item.
        osc->processDatagram(message("/ilo/g/1/s/2/side/0/t/4/fade/type", 11.9f));
        QCOMPARE(window.form()->comboBox->currentIndex(), 11);
        QCOMPARE(core.crossfadeEffect.load(), 11);
        osc->processDatagram(message("/ilo/g/1/s/2/side/0/t/4/fade/type", -3.0f));
        QCOMPARE(window.form()->comboBox->currentIndex(), 0);
        QCOMPARE(core.crossfadeEffect.load(), 0);
        osc->processDatagram(message("/ilo/g/1/s/2/side/0/t/4/fade/type", 12.0f));
        QCOMPARE(window.form()->comboBox->currentIndex(), 11);
        QCOMPARE(core.crossfadeEffect.load(), 11);
        osc->processDatagram(message("/ilo/g/1/s/2/side/0/t/4/fade/fadeState", 1.0f));
        QVERIFY(window.form()->checkBox->isChecked());
        QVERIFY(core.autoFadeRunning.load());

        // Audio: the switch is shared, the gains are the side's.
        osc->processDatagram(message("/ilo/g/1/s/2/side/0/t/4/audio/isAudioReactive", 0.51f));
        QVERIFY(core.audioReactive.load());
        osc->processDatagram(message("/ilo/g/1/s/2/side/1/t/2/audio/bassGain", 2.5f));
        QCOMPARE(core.reactionSettings.second.bassGain, 2.5);
        QCOMPARE(core.reactionSettings.first.bassGain, 1.0);

        // The switch takes the type's root preset even when a user preset of the type sorts first.
        {
            auto early = ilo::createProceduralPreset(7);
            early->id = QUuid(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
            early->name = QStringLiteral("Early Stars");
            const RendererPauseGuard pause(window.renderThread());
            QVERIFY(pause.reachedSafePoint());
            core.presetLibrary.emplace(early->id, std::move(early));
        }
        osc->processDatagram(message("/ilo/g/1/s/3/side/0/t/7/parameters/numStars", 5.0f));
        const QUuid stars = core.groups[0].scenes[2].left.selectedPreset;
        QVERIFY(core.presetLibrary.at(stars)->isRoot);
        QCOMPARE(core.presetLibrary.at(stars)->type, 7);
        QCOMPARE(sideEntry(core, 0, 2, true)->animationParams.colorfulStarsSettings.numStars, 5);

        // Frame edit: the control clamps, the panel stores into the displayed side.
        osc->processDatagram(message("/ilo/g/1/s/2/side/0/t/4/frame/zoom", 50.0f));
        QTRY_COMPARE(sideEntry(core, 0, 1, true)->frameEditParams.zoom, 10.0);
        QVERIFY(m_messages.isEmpty());
    }

    // Every example of docs/features.md, sent as the datagram oscsend makes of it to the
    // listener on 127.0.0.1:8000, does what the documentation says, one of each kind.
    void theDocumentedExamplesWork()
    {
        QString problem;
        const QList<DocumentedMessage> messages = documentedMessages(&problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        MainWindow window;
        QVERIFY(window.oscListener()->listening());
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        patchOneGroup(window);
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(core.selectedGroupIndex.load(), 0);
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        QCOMPARE(core.groups[0].currentScene, 0);

        QUdpSocket controller;
        QSet<QString> kinds;
        for (const DocumentedMessage &message : messages) {
            const QStringList parts = message.address.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            QVERIFY2(parts.size() >= 9 && parts.first() == QLatin1String("ilo"),
                     qPrintable(message.line));
            const int group = parts.at(2).toInt() - 1;
            const int scene = parts.at(4).toInt() - 1;
            const bool left = parts.at(6).toInt() == 0;
            QVERIFY2(group == 0 && scene == 0, qPrintable(message.line)); // the patch has one group
            const QString kind = message.address.endsWith(QLatin1String("/preset/select"))
                                     ? QStringLiteral("preset")
                                     : parts.at(parts.size() - 2);
            const QString name = parts.last();
            const auto number = [&message](int i) { return message.values.value(i).toDouble(); };
            const auto entry = [&] { return sideEntry(core, group, scene, left); };

            // What the message is to change, as the model or the window shows it.
            std::function<bool()> done;
            if (kind == QLatin1String("preset")) {
                // A preset of that name in the library: a Fade Pulse, the type the other
                // examples address.
                const QUuid id = addUserPreset(window, message.values.value(0));
                done = [&core, id, group, scene, left] {
                    const ilo::Scene_S &s = core.groups[group].scenes[scene];
                    return (left ? s.left : s.right).selectedPreset == id;
                };
            } else {
                QVERIFY2(parts.at(8) == QLatin1String("4"), qPrintable(message.line));
                const double value = number(0);
                if (kind == QLatin1String("parameters")) {
                    static const QMap<QString, double ilo::BrightnessPulseSettings::*> fields{
                        {QStringLiteral("speedFactor"), &ilo::BrightnessPulseSettings::speedFactor},
                        {QStringLiteral("pulseIntensity"),
                         &ilo::BrightnessPulseSettings::pulseIntensity},
                        {QStringLiteral("transitionDuration"),
                         &ilo::BrightnessPulseSettings::transitionDuration}};
                    QVERIFY2(fields.contains(name), qPrintable(message.line));
                    const auto field = fields.value(name);
                    done = [entry, field, value] {
                        return entry()
                               && entry()->animationParams.brightnessPulseSettings.*field
                                      == double(float(value));
                    };
                } else if (kind == QLatin1String("color")) {
                    QVERIFY2(name == QLatin1String("primary") || name == QLatin1String("background"),
                             qPrintable(message.line));
                    QVERIFY2(message.values.size() == 3, qPrintable(message.line));
                    // Integers are the levels; floats 0 to 1 are scaled to them.
                    const auto level = [&](int i) {
                        return message.types.at(i) == QLatin1Char('i')
                                   ? int(number(i))
                                   : int(std::lround(number(i) * 255.0));
                    };
                    const QColor wanted(level(0), level(1), level(2));
                    const bool primary = name == QLatin1String("primary");
                    done = [entry, wanted, primary] {
                        if (!entry())
                            return false;
                        const ilo::BrightnessPulseSettings &pulse =
                            entry()->animationParams.brightnessPulseSettings;
                        return (primary ? pulse.userColor : pulse.backgroundColor) == wanted;
                    };
                } else if (kind == QLatin1String("enhancement")) {
                    done = [entry, name, value] {
                        if (!entry())
                            return false;
                        const ilo::FilterParams &f = entry()->filterParams;
                        const int rounded = int(std::lround(value));
                        if (name == QLatin1String("red_channel"))
                            return f.red_channel == rounded;
                        if (name == QLatin1String("green_channel"))
                            return f.green_channel == rounded;
                        if (name == QLatin1String("blue_channel"))
                            return f.blue_channel == rounded;
                        if (name == QLatin1String("brightness"))
                            return f.brightness == rounded;
                        if (name == QLatin1String("contrast"))
                            return f.contrast == double(float(value));
                        return name == QLatin1String("gamma") && f.gamma == double(float(value));
                    };
                } else if (kind == QLatin1String("frame")) {
                    // The frame edit panel of the displayed scene takes the value.
                    static const QMap<QString, double ilo::FrameEditParams::*> fields{
                        {QStringLiteral("zoom"), &ilo::FrameEditParams::zoom},
                        {QStringLiteral("posX"), &ilo::FrameEditParams::posX},
                        {QStringLiteral("posY"), &ilo::FrameEditParams::posY},
                        {QStringLiteral("rotate"), &ilo::FrameEditParams::rotate},
                        {QStringLiteral("neonIntensity"), &ilo::FrameEditParams::neonIntensity}};
                    QVERIFY2(fields.contains(name), qPrintable(message.line));
                    const auto field = fields.value(name);
                    done = [entry, field, value] {
                        return entry() && entry()->frameEditParams.*field == value;
                    };
                } else if (kind == QLatin1String("audio")) {
                    static const QMap<QString, double ilo::ReactionSettings::*> gains{
                        {QStringLiteral("bassGain"), &ilo::ReactionSettings::bassGain},
                        {QStringLiteral("midGain"), &ilo::ReactionSettings::midGain},
                        {QStringLiteral("trebleGain"), &ilo::ReactionSettings::trebleGain}};
                    if (name == QLatin1String("isAudioReactive")) {
                        done = [&core, value] { return core.audioReactive.load() == (value > 0.5); };
                    } else {
                        QVERIFY2(gains.contains(name), qPrintable(message.line));
                        const auto gain = gains.value(name);
                        done = [&core, gain, value, left] {
                            return (left ? core.reactionSettings.first
                                         : core.reactionSettings.second).*gain
                                   == double(float(value));
                        };
                    }
                } else if (kind == QLatin1String("fade")) {
                    if (name == QLatin1String("fadeState")) {
                        done = [&window, value] {
                            return window.form()->checkBox->isChecked() == (value > 0.5);
                        };
                    } else {
                        QVERIFY2(name == QLatin1String("type"), qPrintable(message.line));
                        done = [&window, value] {
                            return window.form()->comboBox->currentIndex() == int(value);
                        };
                    }
                } else {
                    QFAIL(qPrintable(QStringLiteral("no such kind: ") + message.line));
                }
            }
            QVERIFY2(!done(), qPrintable(QStringLiteral("changes nothing: ") + message.line));
            const QByteArray datagram = oscDatagram(message, &problem);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QCOMPARE(controller.writeDatagram(datagram, QHostAddress::LocalHost, 8000),
                     qint64(datagram.size()));
            QTRY_VERIFY2(done(), qPrintable(message.line));
            kinds.insert(kind);
        }
        const QSet<QString> everyKind{"preset", "parameters", "color", "enhancement",
                                      "frame",  "audio",      "fade"};
        QCOMPARE(kinds, everyKind);
        QVERIFY(m_messages.isEmpty());
    }

    // Another program holds port 8000 alone: the program runs, without remote control.
    void aTakenPortLeavesTheProgramRunning()
    {
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress::Any, 8000, QAbstractSocket::DontShareAddress));
        MainWindow window;
        QVERIFY(!window.oscListener()->listening());
        showSecondScene(window);
        QVERIFY(window.isVisible());
    }

private:
    QStringList m_messages;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestOscRemoteControl test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_osc.moc"
