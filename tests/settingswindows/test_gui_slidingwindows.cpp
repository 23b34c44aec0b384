// Sliding Text's own controls (text per keystroke, the inverted colour box, the font box) and the
// two sliding windows writing while a render thread copies the side's parameters.

#include "namedchild.h"
#include "../engine/rendertestkit.h"

#include "settingswindows/settingswindow.h"
#include "settingswindows/windowtables.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMutex>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>

using namespace ilo::settingswindows;
using testutil::namedChild;

// Drives the settings windows of types 30 and 31 through their own widgets, looked up by name, and
// checks what arrives in the AnimationParams they were given. Each test builds its own parameters,
// mutex and window, so the slots share no state and can run in any order. The last test adds a
// live render thread: the window edits the parameters inside a Core under that Core's mutex, while
// a hook on the renderer's side reads them and counts passes and torn reads in atomics. Its
// verdict is read only after the thread has been joined.
class SlidingWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void textReachesTheFieldAtEachKeystroke()
    {
        auto params = std::make_unique<ilo::AnimationParams>();
        QMutex lock;
        // The window gets raw pointers to the parameters and the mutex. It is declared after both
        // so that it is destroyed first, while they still exist.
        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(31, params.get(), &lock, QStringLiteral("T"), nullptr));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *edit = namedChild<QLineEdit>(*window, "text");
        QCOMPARE(edit->text(), QStringLiteral("Halvora ILOv2.0"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(params->slidingTextSettings.text, QString()); // an empty text is stored too
        // Key_H without a modifier types a lower-case letter, hence "h" in the stored text.
        QTest::keyClick(edit, Qt::Key_H);
        QCOMPARE(params->slidingTextSettings.text, QStringLiteral("h"));
        QTest::keyClicks(edit, QStringLiteral("ey"));
        QCOMPARE(params->slidingTextSettings.text, QStringLiteral("hey"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(params->slidingTextSettings.text, QStringLiteral("he"));
    }

    void colourBoxIsInverted()
    {
        auto params = std::make_unique<ilo::AnimationParams>();
        QMutex lock;
        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(31, params.get(), &lock, QStringLiteral("T"), nullptr));
        window->show();
        auto *cycle = namedChild<QCheckBox>(*window, "useFixedColor");
        QCOMPARE(cycle->text(), QStringLiteral("Enable Dynamic Color Change"));
        // The box shows the negation of the field: false reads as checked, so the first click
        // unchecks it and stores true, and the second restores false.
        QVERIFY(cycle->isChecked()); // useFixedColor false
        cycle->click();
        QVERIFY(params->slidingTextSettings.useFixedColor);
        cycle->click();
        QVERIFY(!params->slidingTextSettings.useFixedColor);
        auto *pause = namedChild<QCheckBox>(*window, "paused");
        pause->click();
        QVERIFY(params->slidingTextSettings.paused);
    }

    void emptyFontFamilyIsTheApplicationFont()
    {
        auto params = std::make_unique<ilo::AnimationParams>();
        QMutex lock;
        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(31, params.get(), &lock, QStringLiteral("T"), nullptr));
        auto *font = namedChild<QFontComboBox>(*window, "fontFamily");
        QFontComboBox probe;
        probe.setCurrentFont(QFont()); // the application's font, as the box resolves it
        QCOMPARE(font->currentFont().family(), probe.currentFont().family());
        QCOMPARE(params->slidingTextSettings.fontFamily, QString()); // kept until a pick
        if (font->count() > 1) {
            // The pick must differ from the current entry, because setting the same index again
            // signals no change and nothing would be stored. Index 0 moves to 1, any other index
            // moves to 0; with a single font there is nothing to pick.
            const int other = font->currentIndex() == 0 ? 1 : 0;
            font->setCurrentIndex(other);
            QCOMPARE(params->slidingTextSettings.fontFamily, font->currentFont().family());
            QVERIFY(!params->slidingTextSettings.fontFamily.isEmpty());
        }
    }

    void withoutSettingsTheSizeLabelFollows()
    {
        // Null parameters and a null mutex are accepted here: the slider must still update its
        // label with nothing to write to.
        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(31, nullptr, nullptr, QStringLiteral("T"), nullptr));
        auto *size = namedChild<QSlider>(*window, "size");
        size->setValue(300);
        QCOMPARE(namedChild<QLabel>(*window, "sizeValue")->text(), QStringLiteral("300"));
    }

    void renderThreadReadsWhileCountAndTextChange_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("sliding lines") << 30;
        QTest::newRow("sliding text") << 31;
    }

    void renderThreadReadsWhileCountAndTextChange()
    {
        QFETCH(int, type);
        Core core;
        core.targetFPS = 200;
        core.resolution = ilo::Resolution640x480;
        const QUuid id = rendertestkit::addPreset(core, type);
        ilo::Group group;
        group.scenes.append(rendertestkit::sceneWith(id, type, id, type));
        group.currentScene = 0;
        core.groups.append(group);
        // Taken from core after the append, which stores a copy; a pointer into the local group
        // would edit parameters the renderer does not read.
        ilo::AnimationParams *params = &core.groups[0].scenes[0].left.instances[id].animationParams;

        // The counters are declared before the thread because the hook captures them by reference
        // and must not outlive them.
        std::atomic<int> passes{0};
        std::atomic<int> mismatches{0};
        FrameRendererThread thread(&core);
        ilo::RenderHooks hooks = rendertestkit::gradientHooks();
        hooks.makeAnimation = [&](const ilo::AnimationParams &p) -> std::unique_ptr<IAnimation> {
            // Reads what the animations read when they are built: every line colour, the text.
            const ilo::SlidingLineSettings &lines = p.slidingLineSettings;
            int red = 0;
            for (const QColor &c : lines.linesColor)
                red += c.red();
            // The count and the list are two separate fields, so a copy taken between their two
            // writes would show, say, 5 lines with 4 colours.
            if (type == 30 && lines.linesColor.size() != lines.numberOfPatternedLines)
                ++mismatches;
            const int length = int(p.slidingTextSettings.text.size());
            ++passes;
            // The sum and the length feed the result, so both reads are really used.
            return std::make_unique<rendertestkit::GradientAnimation>((red + length) % 2 ? 10 : 20);
        };
        thread.setHooks(hooks);
        thread.start();
        // Waits for at least three passes, so the renderer is known to be running before the first
        // edit.
        QTRY_VERIFY(passes.load() > 2);

        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(type, params, &core.parameterMutex, QStringLiteral("P"), nullptr));
        window->show();
        if (type == 30) {
            auto *count = namedChild<QSpinBox>(*window, "numberOfPatternedLines");
            for (int round = 0; round < 5; ++round) {
                for (int n = 1; n <= 20; ++n)
                    count->setValue(n);
                // Counting back down shrinks the list as well, and every round ends at 1.
                for (int n = 20; n >= 1; --n)
                    count->setValue(n);
            }
        } else {
            auto *edit = namedChild<QLineEdit>(*window, "text");
            edit->setFocus();
            for (int round = 0; round < 5; ++round) {
                // Each round types 22 characters and deletes 10, so the string both grows and
                // shrinks under the reader.
                QTest::keyClicks(edit, QStringLiteral("a moving line of text "));
                for (int i = 0; i < 10; ++i)
                    QTest::keyClick(edit, Qt::Key_Backspace);
            }
        }
        const int seen = passes.load();
        // At least three further passes must follow the edits, which shows the renderer was not
        // left blocked by them.
        QTRY_VERIFY(passes.load() > seen + 2);
        thread.Stop();
        // Joining first lets the checks below read the parameters without the mutex.
        QVERIFY(thread.wait(5000));
        QCOMPARE(mismatches.load(), 0); // count and list always seen together
        // The last value set was 1, so one colour must remain.
        if (type == 30)
            QCOMPARE(params->slidingLineSettings.linesColor.size(), 1);
    }
};

QTEST_MAIN(SlidingWindowsTest)
#include "test_gui_slidingwindows.moc"
