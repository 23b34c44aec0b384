// The schedulings overview under Xvfb: 150 rows, effective start and end, renaming in the table,
// the Active switch, the playlist choice and the resets, with scripted dialog answers.

#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingsettingswindow.h"

#include "core/core.h"
#include "platform/dialogseam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QFile>

#include <memory>

namespace {

// Answers the dialogs that the window under test asks for, so that no real box opens and waits for
// a user. message() and openFileName() note what was asked and take the next scripted answer; with
// nothing scripted they answer like a user who declines.
class ScriptedSeam : public ilo::DialogSeam
{
public:
    // Answers are taken from the front, so a test appends them in the order the boxes will come,
    // and before the click that opens them. With the list empty the answer is No.
    Button message(const Message &request) override
    {
        titles.append(request.title);
        return answers.isEmpty() ? No : answers.takeFirst();
    }
    // An empty path stands for a cancelled dialog, which is what a test gets when it has put
    // nothing into files.
    QString openFileName(const FileRequest &request) override
    {
        // Caption and filter are joined so that one comparison checks both.
        captions.append(request.caption + QStringLiteral(" | ") + request.filter);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    // This and the two overrides below are not scripted: they return an empty result and leave no
    // trace in captions.
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override { return {}; }

    QStringList titles;
    QStringList captions;
    QStringList files;
    QList<Button> answers;
};

// The members are destroyed in reverse order, so core, declared first, outlives the window that
// was given its address. seam is a plain pointer to an object owned by the installed seam; it may
// be used until the destructor puts the previous seam back.
struct Fixture {
    Core core;
    ScriptedSeam *seam = nullptr;
    std::unique_ptr<SchedulingInfoWindow> window;

    // The order matters: the scripted seam is installed and the slots are filled before the window
    // is made, so the table shows numbered names and priorities without a call to populateTable().
    Fixture()
    {
        auto scripted = std::make_unique<ScriptedSeam>();
        // Taken before the move, which leaves scripted null.
        seam = scripted.get();
        previous = ilo::installDialogSeam(std::move(scripted));
        for (int i = 0; i < ilo::kSchedulingSlotCount; ++i) {
            // Names and priorities count from 1 while slots count from 0: slot 149 becomes "New
            // Scheduling 150" with priority 150. resets() expects the same numbering back from a
            // reset.
            core.schedulings[size_t(i)].name = QStringLiteral("New Scheduling %1").arg(i + 1);
            core.schedulings[size_t(i)].priority = i + 1;
        }
        window = std::make_unique<SchedulingInfoWindow>(&core);
        window->show();
    }
    ~Fixture()
    {
        // The window goes while the scripted seam and the core still exist. Putting the previous
        // seam back afterwards means that the next fixture starts from the same state.
        window.reset();
        ilo::installDialogSeam(std::move(previous));
    }
    // For cells that hold an item, such as the name, priority and date columns. item() is null for
    // a row outside the table or a cell without an item, and the result is used unchecked.
    QString text(int row, int column) const { return window->table()->item(row, column)->text(); }
    QCheckBox *activeBox(int row) const
    {
        // The check box sits inside the widget of column 0, so it is looked up as a child and not
        // taken as the cell widget itself.
        return window->table()->cellWidget(row, 0)->findChild<QCheckBox *>();
    }

private:
    std::unique_ptr<ilo::DialogSeam> previous;
};

} // namespace

// Every test makes a Fixture of its own, so no slot, selection or scripted answer passes from one
// test to the next. A function ending in _data fills the rows with which Qt Test runs the test of
// the same name.
class TestGuiSchedulingInfoWindow : public QObject
{
    Q_OBJECT
private slots:
    void tableHas150Rows();
    void startAndEndColumns();
    void renameInTheTable();
    void activeSwitch();
    void playlistChoice();
    void resets();
    void timeSettingsWindow();
    void closingTheOverviewHidesItsTimeSettings_data();
    void closingTheOverviewHidesItsTimeSettings();
    void timeSettingsLeaveTheSlotAsItWas();
    void aNameTypedInTimeSettingsKeepsItsSpaces_data();
    void aNameTypedInTimeSettingsKeepsItsSpaces();
    void showingAgainShowsWhatChangedMeanwhile();
};

// Checks the table as the constructor and show() leave it, with no refill by the test.
void TestGuiSchedulingInfoWindow::tableHas150Rows()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Scheduling Info"));
    QCOMPARE(f.window->table()->rowCount(), 150);
    QCOMPARE(f.window->table()->columnCount(), 7);
    const QStringList headers{"Active", "Time Settings", "Playlist", "Name", "Priority",
                              "Start Date", "End Date"};
    for (int c = 0; c < 7; ++c)
        QCOMPARE(f.window->table()->horizontalHeaderItem(c)->text(), headers.at(c));
    // Row 149 is the last of 150, and its name carries the one-based number.
    QCOMPARE(f.text(149, 3), QStringLiteral("New Scheduling 150"));
    QCOMPARE(f.text(149, 4), QStringLiteral("150"));
    // The fixture sets no colour, so this is the text colour of a slot nobody has coloured.
    QCOMPARE(f.window->table()->item(0, 3)->foreground().color(), QColor(225, 135, 60));
    // The priority is shown in the table but cannot be typed there.
    QVERIFY(!(f.window->table()->item(0, 4)->flags() & Qt::ItemIsEditable));
    QCOMPARE(f.window->table()->cellWidget(0, 2)->findChild<QLabel *>()->text(),
             QStringLiteral("No Playlist"));
    const QString folder = QDir::current().filePath(QStringLiteral("artefacts"));
    QDir().mkpath(folder);
    // The picture is for looking at. Nothing compares it, and its saving is not checked.
    f.window->grab().toImage().save(QDir(folder).filePath(QStringLiteral("scheduling-overview.png")));
}

// Slot 1 has both sides at fixed times and slot 2 plays forever, so the two forms of the date
// columns are seen side by side after one refill.
void TestGuiSchedulingInfoWindow::startAndEndColumns()
{
    Fixture f;
    // A reference into the core's own slot: what is written here reaches the table at the next
    // populateTable() or refreshScheduleRow(), not by itself.
    ilo::SchedulingSchedule &manual = f.core.schedulings[1].schedule;
    manual.startDate = QDate(2025, 3, 1);
    manual.endDate = QDate(2025, 3, 31);
    manual.startSolstice = ilo::SchedulingSchedule::Manual;
    // A new slot ends at sunrise, so the end has to be made manual for 13:00 to count.
    manual.endSolstice = ilo::SchedulingSchedule::Manual;
    manual.manualStartTime = QTime(12, 0);
    manual.manualEndTime = QTime(13, 0);
    // No dates are set for this slot: "Always" takes their place in both columns, and the tooltip
    // gives the reason.
    f.core.schedulings[2].schedule.playForever = true;
    f.core.schedulings[2].color = QColor(10, 200, 30);
    f.window->populateTable();
    QCOMPARE(f.text(1, 5), QStringLiteral("2025-03-01 12:00"));
    QCOMPARE(f.text(1, 6), QStringLiteral("2025-03-31 13:00"));
    QCOMPARE(f.text(2, 5), QStringLiteral("Always"));
    QCOMPARE(f.text(2, 6), QStringLiteral("Always"));
    QCOMPARE(f.window->table()->item(2, 5)->toolTip(), QStringLiteral("Play Forever is enabled."));
    QCOMPARE(f.window->table()->item(2, 6)->foreground().color(), QColor(10, 200, 30));

    // A single row follows its schedule without a refill.
    manual.manualEndTime = QTime(14, 30);
    // Reads the slot again for row 1 alone, so 14:30 appears in place of 13:00 while the other
    // rows are left alone.
    f.window->refreshScheduleRow(1);
    QCOMPARE(f.text(1, 6), QStringLiteral("2025-03-31 14:30"));
    // The rows run from 0 to 149, so 150 is the first index past the end.
    f.window->refreshScheduleRow(150); // ignored
}

// Setting an item's text raises the same change signal of the table as a finished edit in the
// cell, so no cell editor has to be opened.
void TestGuiSchedulingInfoWindow::renameInTheTable()
{
    Fixture f;
    QSignalSpy renamed(f.window.get(), &SchedulingInfoWindow::schedulingNameChanged);
    f.window->table()->item(4, 3)->setText(QStringLiteral("  Opening  "));
    QCOMPARE(f.core.schedulings[4].name, QStringLiteral("Opening"));
    QCOMPARE(f.text(4, 3), QStringLiteral("Opening"));
    // One signal, although the trimmed name also had to be written back into the cell: that second
    // change of the text must not count as another rename.
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.first().at(0).toInt(), 4);
    QCOMPARE(renamed.first().at(1).toString(), QStringLiteral("Opening"));
    f.window->table()->item(4, 3)->setText(QStringLiteral("Opening"));
    // Setting the name the slot already has announces nothing.
    QCOMPARE(renamed.count(), 1);
    // An empty name is refused: the cell shows the old one.
    f.window->table()->item(4, 3)->setText(QStringLiteral("   "));
    QCOMPARE(f.text(4, 3), QStringLiteral("Opening"));
    QCOMPARE(f.core.schedulings[4].name, QStringLiteral("Opening"));
    QCOMPARE(renamed.count(), 1);
}

// Uses a real mouse click, so the way from the check box in row 20 to the slot and the signal is
// covered as a whole.
void TestGuiSchedulingInfoWindow::activeSwitch()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QSignalSpy changed(f.window.get(), &SchedulingInfoWindow::schedulingActivateStateChanged);
    // Row 20 may lie below the visible part of the table, and a cell widget there cannot be
    // clicked. The scroll brings it in, and the wait below lets the layout follow.
    f.window->table()->scrollToItem(f.window->table()->item(20, 3));
    QCheckBox *box = f.activeBox(20);
    QTRY_VERIFY(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QVERIFY(f.core.schedulings[20].active);
    // One click is one signal, carrying the row and the new state.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toInt(), 20);
    QCOMPARE(changed.first().at(1).toBool(), true);
}

// Goes through the states of one playlist cell: none chosen, a dialog cancelled, a file chosen,
// and a chosen file that has since gone.
void TestGuiSchedulingInfoWindow::playlistChoice()
{
    Fixture f;
    auto *choose = f.window->table()->cellWidget(3, 2)->findChild<QPushButton *>();
    QCOMPARE(choose->toolTip(), QStringLiteral("Select Playlist"));
    QTest::mouseClick(choose, Qt::LeftButton); // cancelled: nothing changes
    QVERIFY(f.core.schedulings[3].playlistFilePath.isEmpty());
    // value(0) gives an empty string when no dialog was asked for, so a missing dialog fails the
    // comparison and does not end in an index error.
    QCOMPARE(f.seam->captions.value(0), QStringLiteral("Select Playlist | Halvora Playlist (*.hpn)"));

    QTemporaryDir shows;
    const QString evening = QDir(shows.path()).filePath(QStringLiteral("evening.hpn"));
    {
        // The inner block closes the file, so its content is on disk before the window looks at
        // it. An empty JSON object is enough here for the playlist to be listed as readable.
        QFile file(evening);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
    f.seam->files.append(evening);
    QTest::mouseClick(choose, Qt::LeftButton);
    QCOMPARE(f.core.schedulings[3].playlistFilePath, evening);
    // The cell is fetched anew, since the choice may have replaced its widget.
    QWidget *cell = f.window->table()->cellWidget(3, 2);
    QCOMPARE(cell->findChild<QLabel *>()->text(), QStringLiteral("evening.hpn"));
    // The label shows the bare file name, so the full path moves into the button's tooltip, where
    // "Select Playlist" stood.
    QCOMPARE(cell->findChild<QPushButton *>()->toolTip(), evening);

    // A playlist that cannot be read is said so where the slot is listed.
    QVERIFY(QFile::remove(evening));
    // The slot still holds the path; the refill looks at the file again and finds it missing.
    f.window->populateTable();
    cell = f.window->table()->cellWidget(3, 2);
    // Found by its object name, which sets this label apart from the one of a readable playlist.
    auto *told = cell->findChild<QLabel *>(QStringLiteral("unreadablePlaylist"));
    QVERIFY(told);
    QCOMPARE(told->text(), QStringLiteral("evening.hpn (cannot be read)"));
    // The path is shown in the platform's own notation, so the expected text is converted too.
    QVERIFY(told->toolTip().contains(QDir::toNativeSeparators(evening)));
}

// Walks through a reset with no selection, one refused, one confirmed, and then the reset of all
// slots. The titles list grows across these steps, so the indexes used on it depend on their
// order.
void TestGuiSchedulingInfoWindow::resets()
{
    Fixture f;
    QSignalSpy reset(f.window.get(), &SchedulingInfoWindow::schedulingReset);

    // Nothing selected: a warning, nothing else.
    QTest::mouseClick(f.window->resetSelectedButton(), Qt::LeftButton);
    QCOMPARE(f.seam->titles.value(0), QStringLiteral("No Selection"));
    QCOMPARE(reset.count(), 0);

    // The same reference is read after the reset, so it shows what the reset did to the core's
    // slot.
    ilo::Scheduling_S &slot = f.core.schedulings[7];
    slot.name = QStringLiteral("Gala");
    slot.priority = 3;
    slot.active = true;
    slot.playlistFilePath = QStringLiteral("/a.hpn");
    slot.blockColor = Qt::red;
    // The slot was changed behind the window's back; the refill brings the table in line before a
    // row is selected.
    f.window->populateTable();
    f.window->table()->selectRow(7);
    f.seam->answers.append(ilo::DialogSeam::No);
    QTest::mouseClick(f.window->resetSelectedButton(), Qt::LeftButton);
    // Index 1, because the "No Selection" warning came first.
    QCOMPARE(f.seam->titles.value(1), QStringLiteral("Confirm Reset"));
    QCOMPARE(slot.name, QStringLiteral("Gala"));

    // Selected again, so the confirmed reset does not depend on whether the refused one kept the
    // selection.
    f.window->table()->selectRow(7);
    f.seam->answers.append(ilo::DialogSeam::Yes);
    QTest::mouseClick(f.window->resetSelectedButton(), Qt::LeftButton);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(reset.first().first().toInt(), 7);
    // Slot 7 gets back number 8 in its name and in its priority.
    QCOMPARE(slot.name, QStringLiteral("New Scheduling 8"));
    QCOMPARE(slot.priority, 8);
    QVERIFY(!slot.active);
    QVERIFY(slot.playlistFilePath.isEmpty());
    QCOMPARE(slot.blockColor, QColor(60, 60, 60));
    QVERIFY(slot.schedule.timeZoneId.isEmpty()); // no city, no zone
    QCOMPARE(f.text(7, 3), QStringLiteral("New Scheduling 8"));

    // Reset All: 150 resets in index order.
    reset.clear();
    f.core.schedulings[149].name = QStringLiteral("Last");
    f.seam->answers.append(ilo::DialogSeam::Yes);
    QTest::mouseClick(f.window->resetAllButton(), Qt::LeftButton);
    QCOMPARE(f.seam->titles.last(), QStringLiteral("Confirm Reset All"));
    QCOMPARE(reset.count(), 150);
    for (int i = 0; i < 150; ++i)
        QCOMPARE(reset.at(i).first().toInt(), i);
    // The last slot was renamed above, so its numbered name shows that the run reached the end.
    QCOMPARE(f.core.schedulings[149].name, QStringLiteral("New Scheduling 150"));
    QCOMPARE(f.text(149, 3), QStringLiteral("New Scheduling 150"));

    // Close hides the window without destroying it, so it can still be asked whether it is
    // visible.
    QTest::mouseClick(f.window->closeButton(), Qt::LeftButton);
    QVERIFY(!f.window->isVisible());
}

// Follows the overview's one settings window: opened from a row, sending back a colour and a name,
// and closed by a delete.
void TestGuiSchedulingInfoWindow::timeSettingsWindow()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The settings window exists before any row opens it, and is hidden until then.
    SchedulingSettingsWindow *settings = f.window->settingsWindow();
    QVERIFY(!settings->isVisible());
    f.window->table()->scrollToItem(f.window->table()->item(7, 3));
    auto *open = f.window->table()->cellWidget(7, 1)->findChild<QPushButton *>();
    QTRY_VERIFY(open->isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    QTRY_VERIFY(settings->isVisible());
    QCOMPARE(settings->getTargetSchedulingIndex(), 7);

    // A colour chosen there shows in the row and is passed on.
    QSignalSpy recoloured(f.window.get(), &SchedulingInfoWindow::schedulingColorChanged);
    // The signal is emitted by the test in place of the settings window, which stores a chosen
    // colour in the slot before it tells others. The slot is therefore written here first.
    f.core.schedulings[7].color = QColor(0, 200, 100);
    emit settings->colorChanged(settings, QColor(0, 200, 100));
    QCOMPARE(recoloured.count(), 1);
    QCOMPARE(f.window->table()->item(7, 3)->foreground().color(), QColor(0, 200, 100));

    // A rename there shows in the table and is passed on.
    QSignalSpy renamed(f.window.get(), &SchedulingInfoWindow::schedulingNameChanged);
    emit settings->schedulingNameChanged(7, QStringLiteral("From settings"));
    // The cell takes the name sent with the signal; the test itself did not write it into the
    // slot.
    QCOMPARE(f.text(7, 3), QStringLiteral("From settings"));
    QCOMPARE(renamed.count(), 1);

    // A delete at or before its slot closes it and keeps it on the same index.
    f.window->onSchedulingDeleted(3);
    QVERIFY(!settings->isVisible());
    // Index 3 lies before the open slot 7. The window keeps number 7, but its file is dropped:
    // filePath() gives "NaN" when no file belongs to the window.
    QCOMPARE(settings->getTargetSchedulingIndex(), 7);
    QCOMPARE(settings->filePath(), QStringLiteral("NaN"));
}

// The overview hands a name typed in Time Settings back to Time Settings: that echo must not
// take a space from under the cursor, or a name of two words cannot be typed.
void TestGuiSchedulingInfoWindow::aNameTypedInTimeSettingsKeepsItsSpaces_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("two words") << QStringLiteral("Soon test") << QStringLiteral("Soon test");
    QTest::newRow("three words, two spaces")
        << QStringLiteral("Night  wash a") << QStringLiteral("Night  wash a");
    // The one row in which the two texts differ: the editor keeps the trailing space while the
    // slot and the table get the trimmed name.
    QTest::newRow("a trailing space") << QStringLiteral("Dusk ") << QStringLiteral("Dusk");
}

// Types real keys, because the echo comes back between two of them. If it brought the trimmed
// name, "Soon " would turn into "Soon" and the next letters would make "Soontest".
void TestGuiSchedulingInfoWindow::aNameTypedInTimeSettingsKeepsItsSpaces()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    SchedulingSettingsWindow *settings = f.window->settingsWindow();
    auto *open = f.window->table()->cellWidget(0, 1)->findChild<QPushButton *>();
    QTest::mouseClick(open, Qt::LeftButton);
    QTRY_VERIFY(settings->isVisible());
    // Key presses go where the focus is, and a window has to be active for its editor to have it.
    QVERIFY(QTest::qWaitForWindowActive(settings));
    auto *editor = settings->findChild<QLineEdit *>(QStringLiteral("txt_SchedulingSettingsName"));
    QVERIFY(editor);
    QTest::mouseClick(editor, Qt::LeftButton);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    // Compared before the field is left, since this is the moment at which a lost space would
    // show.
    QCOMPARE(editor->text(), typed);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(f.core.schedulings[0].name, name);
    QCOMPARE(f.text(0, 3), name);
}

void TestGuiSchedulingInfoWindow::closingTheOverviewHidesItsTimeSettings_data()
{
    QTest::addColumn<QString>("how");
    // Tells whether the settings window is still visible after the overview has gone.
    QTest::addColumn<bool>("settingsStay");
    QTest::newRow("Close button") << QStringLiteral("button") << false;
    QTest::newRow("title bar") << QStringLiteral("close") << false;
    // A render hides the editor's windows for its run and shows them again afterwards.
    QTest::newRow("hidden by the program for a while") << QStringLiteral("hide") << true;
}

void TestGuiSchedulingInfoWindow::closingTheOverviewHidesItsTimeSettings()
{
    QFETCH(QString, how);
    QFETCH(bool, settingsStay);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto *open = f.window->table()->cellWidget(2, 1)->findChild<QPushButton *>();
    QTRY_VERIFY(open->isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    SchedulingSettingsWindow *settings = f.window->settingsWindow();
    QTRY_VERIFY(settings->isVisible());

    // close() takes the way of the title bar, through the close event, and returns whether it was
    // accepted. hide() sends no close event, which lets the overview tell a user's closing from a
    // passing absence.
    if (how == QLatin1String("close"))
        QVERIFY(f.window->close());
    else if (how == QLatin1String("button"))
        QTest::mouseClick(f.window->closeButton(), Qt::LeftButton);
    else
        f.window->hide();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(settings->isVisible(), settingsStay);
    if (settingsStay)
        return;

    // Shown again, the overview comes alone; its gear opens the settings again.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QVERIFY(!settings->isVisible());
    // The same button as before: its cell has to survive the hiding and showing.
    QTRY_VERIFY(open->isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    QTRY_VERIFY(settings->isVisible());
    QCOMPARE(settings->getTargetSchedulingIndex(), 2);
}

// A slot without a place of its own, its end at sunrise: opening its Time Settings from the
// overview and closing them again changes neither the slot nor the end the overview shows; the
// window shows no city, since none is the slot's.
void TestGuiSchedulingInfoWindow::timeSettingsLeaveTheSlotAsItWas()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const ilo::Scheduling_S &slot = f.core.schedulings[4];
    // The test rests on these two properties of a new slot, so they are checked and not assumed.
    QCOMPARE(slot.schedule.endSolstice, ilo::SchedulingSchedule::Sunrise);
    QVERIFY(slot.schedule.city.isEmpty());
    // A copy, while slot is a reference that follows later changes.
    const ilo::SchedulingSchedule before = slot.schedule;
    const QString start = f.text(4, 5);
    const QString end = f.text(4, 6);

    f.window->table()->scrollToItem(f.window->table()->item(4, 3));
    auto *open = f.window->table()->cellWidget(4, 1)->findChild<QPushButton *>();
    QTRY_VERIFY(open->isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    SchedulingSettingsWindow *settings = f.window->settingsWindow();
    QTRY_VERIFY(settings->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    const auto *cities = settings->findChild<QComboBox *>(QStringLiteral("cbox_Cities"));
    QCOMPARE(cities->currentIndex(), -1);
    QCOMPARE(cities->placeholderText(), QStringLiteral("No city"));
    QCOMPARE(f.text(4, 5), start);
    QCOMPARE(f.text(4, 6), end);
    QVERIFY(settings->close());
    // Checked once before and once after a refill: the first shows that closing pushed nothing
    // into the table, the second that the slot gives the same text when read anew.
    QCOMPARE(f.text(4, 6), end);
    f.window->populateTable();
    QCOMPARE(f.text(4, 5), start);
    QCOMPARE(f.text(4, 6), end);
    const ilo::SchedulingSchedule &after = slot.schedule;
    QVERIFY(after.country.isEmpty() && after.state.isEmpty() && after.city.isEmpty());
    QCOMPARE(after.latitude, before.latitude);
    QCOMPARE(after.longitude, before.longitude);
    QCOMPARE(after.timeZoneId, before.timeZoneId);
    QCOMPARE(after.manualStartTime, before.manualStartTime);
    QCOMPARE(after.manualEndTime, before.manualEndTime);
    QCOMPARE(after.startDate, before.startDate);
    QCOMPARE(after.endDate, before.endDate);
}

QTEST_MAIN(TestGuiSchedulingInfoWindow)
// Opened again (the main window refills the overview each time it shows it), the table shows the
// slots as they are now, chosen nothing and scrolled to the top, and the rows that did not change
// keep their cells: 150 rows of switches and buttons are not made anew for each opening.
void TestGuiSchedulingInfoWindow::showingAgainShowsWhatChangedMeanwhile()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTableWidget *table = f.window->table();
    // Gives the refill a selection and a scroll position to undo, for the checks further down.
    table->selectRow(60);
    table->scrollToItem(table->item(60, 3));
    // A QPointer turns null when its widget is deleted. A plain pointer could match a new widget
    // that happened to get the same address.
    const QPointer<QWidget> unchangedSwitch = table->cellWidget(9, 0);
    const QPointer<QWidget> unchangedSettings = table->cellWidget(9, 1);
    const QPointer<QWidget> unchangedPlaylist = table->cellWidget(9, 2);

    QTemporaryDir shows;
    const QString evening = QDir(shows.path()).filePath(QStringLiteral("evening.hpn"));
    {
        QFile file(evening);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
    ilo::Scheduling_S &slot = f.core.schedulings[12];
    slot.name = QStringLiteral("Gala");
    slot.priority = 40;
    slot.active = true;
    slot.color = QColor(10, 200, 30);
    slot.playlistFilePath = evening;
    // This file is never written, so slot 13 has a playlist that cannot be read.
    f.core.schedulings[13].playlistFilePath = QDir(shows.path()).filePath(QStringLiteral("gone.hpn"));
    // Set up before the refill, because ticking a check box from code can raise its signals just
    // as a click does.
    QSignalSpy switched(f.window.get(), &SchedulingInfoWindow::schedulingActivateStateChanged);
    f.window->hide();
    f.window->populateTable();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    QCOMPARE(f.text(12, 3), QStringLiteral("Gala"));
    QCOMPARE(f.text(12, 4), QStringLiteral("40"));
    QCOMPARE(table->item(12, 3)->foreground().color(), QColor(10, 200, 30));
    QCOMPARE(table->item(12, 4)->foreground().color(), QColor(10, 200, 30));
    QVERIFY(f.activeBox(12)->isChecked());
    QCOMPARE(switched.count(), 0); // shown, not switched
    QCOMPARE(table->cellWidget(12, 2)->findChild<QLabel *>()->text(), QStringLiteral("evening.hpn"));
    QCOMPARE(table->cellWidget(12, 2)->findChild<QPushButton *>()->toolTip(), evening);
    QVERIFY(table->cellWidget(13, 2)->findChild<QLabel *>(QStringLiteral("unreadablePlaylist")));
    // Row 14 was not touched and guards against content slipping into a neighbouring row.
    QCOMPARE(table->cellWidget(14, 2)->findChild<QLabel *>()->text(), QStringLiteral("No Playlist"));
    QVERIFY(table->selectedItems().isEmpty());
    // The current cell is separate from the selection in Qt, so both are checked.
    QVERIFY(!table->currentIndex().isValid());
    QCOMPARE(table->verticalScrollBar()->value(), 0);
    // Back as it was: the cell follows again.
    slot.active = false;
    // The second refill goes the other way, from a set switch and playlist to none, so the cells
    // must also be cleared and not just filled.
    slot.playlistFilePath.clear();
    f.window->populateTable();
    QVERIFY(!f.activeBox(12)->isChecked());
    QCOMPARE(table->cellWidget(12, 2)->findChild<QLabel *>()->text(), QStringLiteral("No Playlist"));
    QCOMPARE(table->cellWidget(12, 2)->findChild<QPushButton *>()->toolTip(), QStringLiteral("Select Playlist"));

    // Slot 9 was not changed, so after two refills its three cells must still be the same widgets.
    QVERIFY(unchangedSwitch && table->cellWidget(9, 0) == unchangedSwitch);
    QVERIFY(unchangedSettings && table->cellWidget(9, 1) == unchangedSettings);
    QVERIFY(unchangedPlaylist && table->cellWidget(9, 2) == unchangedPlaylist);
}

#include "test_gui_schedulinginfowindow.moc"
