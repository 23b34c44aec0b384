// The scheduling page under Xvfb: the strip of blocks, adding and deleting schedules through the
// "+" button and the block menu, editing name and priority, and the once-a-second evaluation that
// hands the winner's playlist over (real playlist files in a temporary folder).

#include "scheduling/window/schedulingblocklabel.h"
#include "scheduling/window/schedulingwindow.h"

#include "core/core.h"
#include "platform/dialogseam.h"
#include "playlisteditor/playlistwindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using ilo::scheduling::HpnPlaylistData;

namespace {

// Stands in for the real dialogs so no test blocks on a modal window. Each question is recorded,
// then answered from the front of a queue the test fills beforehand.
class ScriptedSeam : public ilo::DialogSeam
{
public:
    // An empty queue answers No, so a question the test did not expect cannot delete or swap
    // anything. The request is recorded either way, which lets tests count questions through
    // titles.size().
    Button message(const Message &request) override
    {
        titles.append(request.title);
        texts.append(request.text);
        return answers.isEmpty() ? No : answers.takeFirst();
    }
    // The file dialogs return empty results, as Qt's own do when the user cancels.
    QString openFileName(const FileRequest &) override { return {}; }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override { return {}; }

    QStringList titles;
    QStringList texts;
    QList<Button> answers;
};

// Holds one window with its own Core, a clock the test sets and a sink that collects each playlist
// handed over. The window keeps a pointer to core and callbacks that capture this, so it must not
// outlive the fixture.
struct Fixture {
    Core core;
    // Not owned: the unique_ptr moves into installDialogSeam, and this pointer is kept only to
    // queue answers and read the recorded questions.
    ScriptedSeam *seam = nullptr;
    std::unique_ptr<SchedulingWindow> window;
    QList<HpnPlaylistData> handedOver;
    // The clock callback reads this on each call, so assigning f.now moves the window's time
    // without waiting.
    QDateTime now{QDate(2025, 6, 4), QTime(20, 0)};

    Fixture()
    {
        auto scripted = std::make_unique<ScriptedSeam>();
        seam = scripted.get();
        // The seam is installed before the window is built, so a question asked at any point in
        // the window's life reaches the script.
        previous = ilo::installDialogSeam(std::move(scripted));
        window = std::make_unique<SchedulingWindow>(&core, nullptr);
        window->setClock([this] { return now; });
        window->setPlaylistSink([this](const HpnPlaylistData &data) { handedOver.append(data); });
        window->show();
    }
    ~Fixture()
    {
        // The window goes first, while core, the callbacks' data and the scripted seam still
        // exist. Left to member destruction, it would outlive the scripted seam, since the line
        // below puts the previous one back.
        window.reset();
        ilo::installDialogSeam(std::move(previous));
    }
    template<class T> T *child(const char *name) const
    {
        // Searches the whole widget tree by object name and returns null when name or type does
        // not match. Callers use the result unchecked, so renaming a widget in the form crashes
        // these tests instead of failing a comparison.
        return window->findChild<T *>(QLatin1String(name));
    }
    int shownBlocks() const
    {
        int n = 0;
        // isVisibleTo asks whether a block would show once the window does, so the count also
        // holds before the window is exposed.
        for (SchedulingBlockLabel *block : window->blocks())
            n += block->isVisibleTo(window.get()) ? 1 : 0;
        return n;
    }
    int selectedBlock() const
    {
        // Returns the lowest selected index, or -1 for none. A second block selected by mistake
        // further along would not be noticed here.
        for (int i = 0; i < window->blocks().size(); ++i) {
            if (window->blocks().at(i)->isSelectedState())
                return i;
        }
        return -1;
    }
    void deleteThroughMenu(int index)
    {
        // The answer has to be queued before the trigger, because the question is asked and
        // answered inside it. On a disabled entry trigger() does nothing, and the unused Yes would
        // go to the next question.
        seam->answers.append(ilo::DialogSeam::Yes);
        std::unique_ptr<QMenu> menu(window->createBlockMenu(index, window.get()));
        // A failed comparison leaves only this helper, not the calling test, which then carries on
        // with nothing deleted.
        QCOMPARE(menu->actions().size(), 1);
        menu->actions().first()->trigger();
    }

private:
    std::unique_ptr<ilo::DialogSeam> previous;
};

// Writes a picture to "artefacts" under the working directory. The results of mkpath and save are
// ignored, so an unwritable folder does not fail a test.
void saveShot(QWidget *widget, const QString &name)
{
    const QString folder = QDir::current().filePath(QStringLiteral("artefacts"));
    QDir().mkpath(folder);
    widget->grab().toImage().save(QDir(folder).filePath(name));
}

} // namespace

// Qt Test runs the private slots in the order declared. Those that need a window build their own
// Fixture, so no schedules, answers or clock carry over from one test to the next.
class TestGuiSchedulingWindow : public QObject
{
    Q_OBJECT
private slots:
    void startsWithThreeNumberedBlocks();
    void addUpTo150AndDeleteEnablesAgain();
    void deleteExampleThroughTheMenu();
    void deleteKeepsTheSelectedSchedule();
    void nameEditsWriteThrough();
    void setPriorityAsksAboutHiddenSlot();
    void blockLooks();
    void evaluationHandsOverOnChanges();
};

void TestGuiSchedulingWindow::startsWithThreeNumberedBlocks()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // All 150 blocks exist from the start; adding and deleting change how many are shown, not how
    // many there are.
    QCOMPARE(f.window->blocks().size(), 150);
    QCOMPARE(f.shownBlocks(), 3);
    QCOMPARE(f.window->visibleSchedulingCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.window->blocks().at(i)->text(), QStringLiteral("Sched %1").arg(i + 1));
    QCOMPARE(f.selectedBlock(), 0);
    // The hidden slots are filled as well. Priorities 1 to 150 are each used once, which the
    // priority test relies on when it finds a clash in slot 119.
    for (int i = 0; i < 150; ++i) {
        QCOMPARE(f.core.schedulings[size_t(i)].name, QStringLiteral("New Scheduling %1").arg(i + 1));
        QCOMPARE(f.core.schedulings[size_t(i)].priority, i + 1);
    }
    QCOMPARE(f.child<QLineEdit>("txt_SchedulingName")->text(), QStringLiteral("New Scheduling 1"));
    QCOMPARE(f.child<QSpinBox>("sbox_Priority")->minimum(), 1);
    QCOMPARE(f.child<QSpinBox>("sbox_Priority")->maximum(), 99999);
    QVERIFY(!f.child<QCheckBox>("cbox_PlayFromScheduling")->isChecked());
    QCOMPARE(f.window->playlistButton()->text(), QStringLiteral("Playlist"));
    saveShot(f.window.get(), QStringLiteral("scheduling-window.png"));

    // A click on a block selects it and shows its slot.
    QTest::mouseClick(f.window->blocks().at(2), Qt::LeftButton);
    QCOMPARE(f.selectedBlock(), 2);
    QCOMPARE(f.core.selectedSchedulingIndex, 2);
    QCOMPARE(f.child<QLineEdit>("txt_SchedulingName")->text(), QStringLiteral("New Scheduling 3"));
    QCOMPARE(f.child<QSpinBox>("sbox_Priority")->value(), 3);
    // A right click selects too.
    QTest::mouseClick(f.window->blocks().at(1), Qt::RightButton);
    QCOMPARE(f.selectedBlock(), 1);
}

void TestGuiSchedulingWindow::addUpTo150AndDeleteEnablesAgain()
{
    Fixture f;
    QPushButton *add = f.window->addSchedulingButton();
    QCOMPARE(add->toolTip(), QStringLiteral("Add scheduling"));
    // Three blocks are shown at the start, so 147 clicks reach exactly 150.
    for (int i = 0; i < 147; ++i)
        QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(f.shownBlocks(), 150);
    QCOMPARE(f.window->visibleSchedulingCount(), 150);
    QVERIFY(!add->isEnabled());
    QCOMPARE(add->toolTip(), QStringLiteral("Maximum 150 scheduling items"));
    // Each added block becomes the selected one, so the last index, 149, is selected at the end.
    QCOMPARE(f.selectedBlock(), 149);
    saveShot(f.window.get(), QStringLiteral("scheduling-window-full.png"));

    f.deleteThroughMenu(10);
    // value(0) gives an empty string if no question was asked, so the comparison fails cleanly
    // where at(0) would assert.
    QCOMPARE(f.seam->titles.value(0), QStringLiteral("Confirm Delete"));
    QCOMPARE(f.seam->texts.value(0),
             QStringLiteral("Are you sure you want to delete scheduling 'New Scheduling 11' (Sched 11)?"));
    QCOMPARE(f.shownBlocks(), 149);
    QVERIFY(add->isEnabled());
    QCOMPARE(add->toolTip(), QStringLiteral("Add scheduling"));
}

void TestGuiSchedulingWindow::deleteExampleThroughTheMenu()
{
    Fixture f;
    QSignalSpy deleted(f.window.get(), &SchedulingWindow::schedulingDeleted);
    QTest::mouseClick(f.window->addSchedulingButton(), Qt::LeftButton);
    QTest::mouseClick(f.window->addSchedulingButton(), Qt::LeftButton);
    QCOMPARE(f.shownBlocks(), 5);
    f.core.schedulings[4].name = QStringLiteral("Typed");
    f.core.schedulings[3].blockColor = QColor(200, 0, 0);
    f.core.schedulings[3].active = true;
    // The slots were written directly in core, which tells the window nothing, so each changed
    // slot is announced by hand.
    f.window->updateAfterReset(3);
    f.window->updateAfterReset(4);

    // "No" keeps everything.
    f.seam->answers.append(ilo::DialogSeam::No);
    {
        // The menu lives in its own scope, so it is gone before the next one is built for the same
        // block.
        std::unique_ptr<QMenu> menu(f.window->createBlockMenu(2, f.window.get()));
        menu->actions().first()->trigger();
    }
    QCOMPARE(f.shownBlocks(), 5);
    QCOMPARE(deleted.count(), 0);

    f.deleteThroughMenu(2);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().first().toInt(), 2);
    QCOMPARE(f.shownBlocks(), 4);
    // Slot 3 moved down to 2 with its colour and active flag. Its name was still the default "New
    // Scheduling 4", so it is renumbered to suit the new place.
    QCOMPARE(f.core.schedulings[2].name, QStringLiteral("New Scheduling 3"));
    QCOMPARE(f.core.schedulings[2].blockColor, QColor(200, 0, 0));
    // A typed name moves along unchanged; only default names are renumbered.
    QCOMPARE(f.core.schedulings[3].name, QStringLiteral("Typed"));
    // The shift leaves the last slot free, and it is refilled with defaults. Priority 150 is
    // unused by then, because the priorities above the deleted 3 each dropped by one.
    QCOMPARE(f.core.schedulings[149].name, QStringLiteral("New Scheduling 150"));
    QCOMPARE(f.core.schedulings[149].priority, 150);
    QCOMPARE(f.core.schedulings[2].priority, 3); // 4 dropped by one
    // The blocks follow their slots.
    QVERIFY(f.window->blocks().at(2)->isActiveState());
    QVERIFY(!f.window->blocks().at(3)->isActiveState());
    QCOMPARE(f.window->blocks().at(3)->toolTip(), QStringLiteral("Typed"));

    // Down to one block: the menu entry is disabled.
    f.deleteThroughMenu(0);
    f.deleteThroughMenu(0);
    f.deleteThroughMenu(0);
    // Four blocks less three deletions leave one, and the last schedule cannot be deleted.
    QCOMPARE(f.shownBlocks(), 1);
    std::unique_ptr<QMenu> menu(f.window->createBlockMenu(0, f.window.get()));
    QVERIFY(!menu->actions().first()->isEnabled());
}

void TestGuiSchedulingWindow::deleteKeepsTheSelectedSchedule()
{
    Fixture f;
    QTest::mouseClick(f.window->addSchedulingButton(), Qt::LeftButton);
    QTest::mouseClick(f.window->addSchedulingButton(), Qt::LeftButton); // 5 shown, 4 selected
    QCOMPARE(f.selectedBlock(), 4);
    f.deleteThroughMenu(4); // the selected last one: the new last one is selected
    QCOMPARE(f.selectedBlock(), 3);
    QCOMPARE(f.core.selectedSchedulingIndex, 3);
    // Written past the window, so the name field can show "Mine" only if the window reads the slot
    // again after the delete.
    f.core.schedulings[3].name = QStringLiteral("Mine");
    f.deleteThroughMenu(1); // before the selected one: the same schedule stays selected
    // Removing slot 1 moves the selected schedule from 3 to 2, and the selection index has to move
    // with it.
    QCOMPARE(f.selectedBlock(), 2);
    QCOMPARE(f.child<QLineEdit>("txt_SchedulingName")->text(), QStringLiteral("Mine"));
}

void TestGuiSchedulingWindow::nameEditsWriteThrough()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QSignalSpy renamed(f.window.get(), &SchedulingWindow::schedulingNameChanged);
    auto *name = f.child<QLineEdit>("txt_SchedulingName");
    name->setFocus();
    // With everything selected, the first key replaces the old name instead of adding to it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Gala"));
    // No Return was pressed: typing alone writes to the slot.
    QCOMPARE(f.core.schedulings[0].name, QStringLiteral("Gala"));
    QCOMPARE(f.window->blocks().at(0)->toolTip(), QStringLiteral("Gala"));
    QCOMPARE(renamed.last().at(1).toString(), QStringLiteral("Gala"));

    // Only spaces: the slot keeps its name; leaving the field puts it back.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("   "));
    QCOMPARE(f.core.schedulings[0].name, QStringLiteral("Gala"));
    // Return ends the editing, which is when the field falls back to the stored name.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(name->text(), QStringLiteral("Gala"));

    // Renamed elsewhere: the field follows without emitting.
    const int before = int(renamed.count());
    f.core.schedulings[0].name = QStringLiteral("From overview");
    f.window->applySchedulingName(0, QStringLiteral("From overview"));
    QCOMPARE(name->text(), QStringLiteral("From overview"));
    QCOMPARE(renamed.count(), before);
    // One past the last valid index, 149. Nothing is compared afterwards; the call just has to
    // return.
    f.window->applySchedulingName(150, QStringLiteral("ignored"));
}

void TestGuiSchedulingWindow::setPriorityAsksAboutHiddenSlot()
{
    Fixture f;
    QSignalSpy updated(f.window.get(), &SchedulingWindow::aSchedulingWasUpdated);
    auto *priority = f.child<QSpinBox>("sbox_Priority");
    auto *set = f.child<QPushButton>("btn_SetPriority");

    // 120 belongs to hidden slot 119: the question names it; No puts the old value back.
    priority->setValue(120);
    // No answer is queued, so the seam replies No.
    QTest::mouseClick(set, Qt::LeftButton);
    QCOMPARE(f.seam->titles.value(0), QStringLiteral("Priority Conflict"));
    QVERIFY(f.seam->texts.value(0).contains(QStringLiteral("'New Scheduling 120'")));
    QCOMPARE(priority->value(), 1);
    QCOMPARE(f.core.schedulings[0].priority, 1);
    // The signal comes even though the change was refused.
    QCOMPARE(updated.count(), 1);

    // Yes swaps the two.
    priority->setValue(120);
    f.seam->answers.append(ilo::DialogSeam::Yes);
    QTest::mouseClick(set, Qt::LeftButton);
    QCOMPARE(f.core.schedulings[0].priority, 120);
    // A swap keeps priorities unique: slot 0 held 1 and slot 119 held 120, and each now has the
    // other's.
    QCOMPARE(f.core.schedulings[119].priority, 1);
    QCOMPARE(updated.count(), 2);

    // A free value is taken without a question.
    priority->setValue(99999);
    QTest::mouseClick(set, Qt::LeftButton);
    QCOMPARE(f.core.schedulings[0].priority, 99999);
    // Still the two questions from the earlier clicks, so 99999 raised none.
    QCOMPARE(f.seam->titles.size(), 2);
}

void TestGuiSchedulingWindow::blockLooks()
{
    QColor black(0, 0, 0);
    QColor white(255, 255, 255);
    QColor grey(60, 60, 60);
    // The border is the colour made 20% brighter: 60 * 1.2 = 72, which is hex 48. The background
    // keeps 60, hex 3c, behind an alpha of hex 66, or 102 of 255, about 40%.
    QVERIFY(SchedulingBlockLabel::generateColoredStyleSheet(grey).contains("border: 2px solid #484848"));
    QVERIFY(SchedulingBlockLabel::generateColoredStyleSheet(grey).contains("background: #663c3c3c"));
    // Black has no brightness to scale, so border and background both stay black.
    QVERIFY(SchedulingBlockLabel::generateColoredStyleSheet(black).contains("border: 2px solid #000000"));
    QVERIFY(SchedulingBlockLabel::generateColoredStyleSheet(black).contains("background: #66000000"));
    QVERIFY(SchedulingBlockLabel::generateColoredStyleSheet(white).contains("border: 2px solid #ffffff"));
    // White cannot get brighter, so its background is darkened instead to keep the border
    // distinct. mid(1) drops the "#" so the alpha can go in front.
    QVERIFY(SchedulingBlockLabel::generateColoredStyleSheet(white).contains(
        QStringLiteral("background: #66%1").arg(white.darker(120).name().mid(1))));

    QColor slotColor(10, 20, 200);
    // The block keeps a pointer to the colour, not a copy, so slotColor has to be declared first
    // and outlive it.
    SchedulingBlockLabel block(&slotColor);
    QCOMPARE(block.size(), QSize(34, 30));
    QCOMPARE(block.activeMark()->geometry(), QRect(2, 2, 10, 10));
    QCOMPARE(block.activeMark()->styleSheet(), SchedulingBlockLabel::deactivedLabelStyleSheet);
    block.setAvtivateState(true);
    QCOMPARE(block.activeMark()->styleSheet(), SchedulingBlockLabel::activedLabelStyleSheet);
    block.setSelectedState(true);
    QCOMPARE(block.styleSheet(), SchedulingBlockLabel::selectedStyleSheet);
    slotColor = QColor(0, 0, 0); // the slot changed meanwhile: read afresh
    block.setSelectedState(false);
    // Deselecting builds the sheet from black, not from the colour the block was created with.
    QCOMPARE(block.styleSheet(), SchedulingBlockLabel::generateColoredStyleSheet(QColor(0, 0, 0)));
    QSignalSpy pressed(&block, &SchedulingBlockLabel::mousePressed);
    block.show();
    // The signal is not tied to the left or right button.
    QTest::mouseClick(&block, Qt::MiddleButton);
    QCOMPARE(pressed.count(), 1);
}


void TestGuiSchedulingWindow::evaluationHandsOverOnChanges()
{
    Fixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("show.hpn"));
    {
        // The inner scope closes the file, so its content is on disk before the window reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QJsonArray groups{QJsonObject{
            {"groupName", "Front"},
            {"previewGSI", QJsonObject{{"absX", 39}, {"absY", 78}, {"absW", 195}, {"absH", 97.5}}}}};
        file.write(QJsonDocument(QJsonObject{{"groups", groups}, {"blocks", QJsonArray()}}).toJson());
    }
    // Slot 5 is not among the three shown blocks: evaluation considers hidden slots too.
    ilo::Scheduling_S &slot = f.core.schedulings[5];
    slot.active = true;
    slot.playlistFilePath = path;
    slot.schedule.startDate = QDate(2025, 6, 1);
    slot.schedule.endDate = QDate(2025, 6, 30);
    slot.schedule.manualStartTime = QTime(19, 0);
    // An end earlier than the start runs into the next day, so the evening of 4 June lasts until
    // 01:00 on 5 June.
    slot.schedule.manualEndTime = QTime(1, 0); // over midnight
    slot.schedule.activeDays.fill(true);

    // Off: nothing plays; the first evaluation hands the empty playlist over once.
    f.window->evaluateActiveScheduling();
    f.window->evaluateActiveScheduling();
    QCOMPARE(f.handedOver.size(), 1);
    QVERIFY(!f.handedOver.last().valid);

    auto *box = f.child<QCheckBox>("cbox_PlayFromScheduling");
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(f.core.playFromScheduling.load());
    // The click hands over at once, without waiting for the timer.
    QCOMPARE(f.handedOver.size(), 2);
    QVERIFY(f.handedOver.last().valid);
    QCOMPARE(f.handedOver.last().groups.size(), 1);
    QCOMPARE(f.handedOver.last().groups.first().groupName, QStringLiteral("Front"));
    QCOMPARE(f.window->lastActiveIndex(), 5);

    // The timer's evaluations (once a second) with the same winner hand nothing over.
    auto *timer = f.window->findChild<QTimer *>(QStringLiteral("evaluationTimer"),
                                                Qt::FindDirectChildrenOnly);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
    QSignalSpy ticks(timer, &QTimer::timeout);
    // Waits for two real ticks, so the unchanged count below covers evaluations the timer itself
    // started.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 5000);
    QCOMPARE(f.handedOver.size(), 2);

    // After midnight the previous evening's schedule still plays.
    f.now = QDateTime(QDate(2025, 6, 5), QTime(0, 30));
    f.window->evaluateActiveScheduling();
    // 00:30 on 5 June falls in the window opened at 19:00 the day before, so the winner is still
    // slot 5 and nothing is sent.
    QCOMPARE(f.handedOver.size(), 2);

    // Outside the window: the empty playlist, which returns the live scenes.
    f.now = QDateTime(QDate(2025, 6, 5), QTime(12, 0));
    f.window->evaluateActiveScheduling();
    QCOMPARE(f.handedOver.size(), 3);
    QVERIFY(!f.handedOver.last().valid);
    // -1 stands for no winner.
    QCOMPARE(f.window->lastActiveIndex(), -1);

    // A click on the box always hands over; switching off hands the empty playlist over.
    f.now = QDateTime(QDate(2025, 6, 5), QTime(20, 0));
    QTest::mouseClick(box, Qt::LeftButton); // off
    QVERIFY(!f.core.playFromScheduling.load());
    QVERIFY(!f.handedOver.last().valid);
    // Later checks count from here, so they do not depend on how many handovers switching off
    // caused.
    const int afterOff = int(f.handedOver.size());
    QTest::mouseClick(box, Qt::LeftButton); // on
    QCOMPARE(f.handedOver.size(), afterOff + 1);
    QVERIFY(f.handedOver.last().valid);

    // A restored project hands its winner over anew.
    f.window->restartEvaluation();
    f.window->evaluateActiveScheduling();
    // The winner is still slot 5, which would normally send nothing; restartEvaluation makes the
    // next evaluation treat it as new.
    QCOMPARE(f.handedOver.size(), afterOff + 2);
}

// Supplies main() with a QApplication. The moc include below is needed because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(TestGuiSchedulingWindow)
#include "test_gui_schedulingwindow.moc"
