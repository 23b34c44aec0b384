// Values set through every window survive the preset writer and reader.

#include "controldriver.h"
#include "paramsfields.h"

#include "presets/settingsjson.h"
#include "presets/settingsvisit.h"
#include "settingswindows/windowtables.h"

#include <QMainWindow>
#include <QMutex>
#include <QTest>

#include <memory>

using namespace ilo::settingswindows;

// Drives the controls of a settings window, copies the resulting struct into a new preset, writes
// it as JSON, reads that into a second preset and compares the result with the parameters.
// SettingsSlot finds the struct in the parameters by its C++ type, so one test body serves all the
// types in the table.
class SettingsPresetsTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesSurviveWriterAndReader_data()
    {
        QTest::addColumn<int>("type");
        for (const SettingsWindowEntry &entry : settingsWindowTable()) {
            if (entry.type != 16) // the image window keeps a path, tested on its own
                QTest::newRow(entry.className) << int(entry.type);
        }
    }

    void valuesSurviveWriterAndReader()
    {
        QFETCH(int, type);
        auto params = std::make_unique<ilo::AnimationParams>();
        QMutex lock;
        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(type, params.get(), &lock, QStringLiteral("P"), nullptr));
        window->show();
        const QList<QWidget *> controls = controldriver::boundControls(window.get());
        int driven = 0;
        // Enabled and visible are read just before a control is driven, because driving one
        // control can lock or hide another.
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            if ((*it)->isEnabled() && (*it)->isVisibleTo(window.get())) {
                controldriver::driveToBoundary(*it);
                ++driven;
            }
        }
        QVERIFY(driven > 0 || type == 75); // Pulse Reactor shows its title only

        std::unique_ptr<ilo::AnimationPreset> written = ilo::createPreset(type);
        if (type == 41) { // Ring has no preset: its fields live in memory only
            QVERIFY(!written);
            return;
        }
        QVERIFY(written);
        // The result is checked so that a type without a visited struct fails here instead of
        // writing an unfilled preset.
        QVERIFY(ilo::visitPresetSettings(written.get(), [&](auto &s) {
            using S = std::decay_t<decltype(s)>;
            s = *SettingsSlot<S>::of(params.get());
        }));
        const QJsonObject json = ilo::animationSettingsJson(written.get());
        std::unique_ptr<ilo::AnimationPreset> read = ilo::createPreset(type);
        QVERIFY(ilo::readAnimationSettings(json, read.get()));
        // Collects the names of fields that differ after the round trip, so that a failure lists
        // them all at once.
        QStringList lost;
        ilo::visitPresetSettings(read.get(), [&](auto &s) {
            using S = std::decay_t<decltype(s)>;
            lost = paramsfields::changed("read", s, *SettingsSlot<S>::of(params.get()), true);
        });
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u' ')));
    }
};

QTEST_MAIN(SettingsPresetsTest)
#include "test_gui_settingspresets.moc"
