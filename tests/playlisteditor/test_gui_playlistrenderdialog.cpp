// The render dialog under Xvfb, driven with clicks and keys: its lists and defaults, the frame
// preview of the length modes, the file name and location checks, the overwrite question
// answered both ways (per-group files named as the render job names them), the synchronised
// recording boxes by output device, and the values that reach the request.

#include "playlisteditor/render/playlistrenderdialog.h"

#include "platform/scripteddialogseam.h"

#include "core/core.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using ilo::DialogSeam;
using PlaylistRender::RenderRequest;

namespace {

// A patch of named groups (each with one RGB LED, so the patch drives channels) and the
// "All Groups" entry first, as a patch lists it.
void addGroups(Core &core, const QStringList &names)
{
    // The "All Groups" entry takes index 0, so the named groups start at index 1. Several tests
    // below use these indexes as plain numbers: with the default names, Stage is 1 and Bar is 2.
    Core::Group all;
    all.name = QStringLiteral("All Groups");
    all.isAllGroups = true;
    core.groups.append(all);
    for (const QString &name : names) {
        Core::Group group;
        group.name = name;
        auto corvane = std::make_unique<Core::Corvane>();
        corvane->targetIP = {10, 0, 0, 5};
        auto fixture = std::make_unique<Core::Fixture>();
        ilo::LED led;
        // Channels 1 to 3 give the patch something to drive. The test of the TOV6S question needs
        // this to get a recommended rate above zero.
        led.channels = {1, 2, 3, 0, 0, 0};
        fixture->leds.push_back(led);
        corvane->fixtures.push_back(std::move(fixture));
        group.corvanes.push_back(std::move(corvane));
        core.groups.append(group);
    }
}

// Everything one test needs, built fresh for each test or data row so that no choice, file or
// queued answer carries over. Members are destroyed in reverse order of declaration: the dialog
// goes first, while the core it points to and the dialog seam still exist.
struct DialogFixture {
    // This raw pointer is kept for queueing answers and reading messages. It must be declared
    // before the scoped seam, whose initializer hands the same object over to a unique_ptr, so
    // nothing here may delete it.
    ilo::ScriptedDialogSeam *seam = new ilo::ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    QTemporaryDir dir;
    Core core;
    std::unique_ptr<PlaylistRenderDialog> dialog;

    // The device, the rate and the groups are put into the core before the dialog is constructed,
    // so the dialog never sees a half-filled core.
    explicit DialogFixture(int device = 0, const QStringList &groups = {"Stage", "Bar"})
    {
        // The expected lengths follow from this rate: the default timeline of 10 s gives 10 * 33 =
        // 330 frames, and the TOV6S question quotes 33 as the current setting.
        core.targetFPS = 33;
        core.currentPatchProjectParams.device = device;
        addGroups(core, groups);
        dialog = std::make_unique<PlaylistRenderDialog>(&core);
    }

    // Prepares and shows the dialog as the editor does, with the location set to the
    // temporary folder through the folder chooser.
    void open(PlaylistRender::Format format = PlaylistRender::Hpx, double seconds = 10.0,
              const QString &name = QStringLiteral("show"))
    {
        // Each pair holds the group's index in core.groups, not its place in this list. Stage is
        // the first pair here but carries 1, because the "All Groups" entry is skipped.
        QList<std::pair<int, QString>> list;
        for (int i = 0; i < core.groups.size(); ++i)
            if (!core.groups.at(i).isAllGroups) {
                const QString &stored = core.groups.at(i).name;
                // A blank name is replaced by its index plus one, so a nameless group at index 1
                // is listed as "Group 2".
                list.append({i, stored.trimmed().isEmpty() ? QStringLiteral("Group %1").arg(i + 1)
                                                           : stored});
            }
        dialog->prepare(format, seconds, list, name);
        dialog->show();
        // A failed check in a helper returns from the helper only. The calling test goes on, with
        // the failure already recorded.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The answer has to be queued before the click, because the folder chooser is answered
        // while the click is being handled.
        seam->fileAnswers.enqueue({dir.path()});
        QTest::mouseClick(child<QToolButton>("btn_Browse"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>("lineEdit_Location")->text(), dir.path());
    }

    template <typename T>
    T *child(const char *name) const
    {
        // Widgets are found by object name, so renaming one in the dialog breaks the tests at run
        // time, not at build time. The fatal message names the missing widget instead of letting a
        // null pointer crash later.
        T *widget = dialog->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    // Picks an item of a list with the keyboard, as a user does without opening it.
    void choose(const char *list, int index)
    {
        // Home goes to the first item and each Down moves one further, so index 2 takes Home,
        // Down, Down. The list must be enabled, as a disabled widget takes no keys; the closing
        // comparison catches a selection that did not arrive.
        auto *combo = child<QComboBox>(list);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), index);
    }

    void typeValue(int value)
    {
        auto *spin = child<QSpinBox>("spin_LengthValue");
        spin->setFocus();
        // Selecting everything first makes the digits replace the old number. Without it, typing 2
        // into a field showing 10 would add to that number.
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::number(value));
        QCOMPARE(spin->value(), value);
    }

    void typeName(const QString &name)
    {
        auto *edit = child<QLineEdit>("lineEdit_FileName");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // The field is emptied before typing, so the suggested name from open() leaves nothing
        // behind whatever text follows.
        QTest::keyClick(edit, Qt::Key_Delete);
        // Key clicks know ASCII only; other letters arrive as the text of a key event, as an
        // input method sends them.
        for (const QChar c : name) {
            if (c.unicode() < 128)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
        // The field must hold the text exactly as typed, outer spaces included. Trimming is
        // checked later, on the base name in the request.
        QCOMPARE(edit->text(), name);
    }

    // The click is handled before this returns, so callers can check the signal count, the
    // messages and the visibility straight away. Answers to any expected question must be queued
    // beforehand.
    void start() { QTest::mouseClick(child<QPushButton>("btn_StartRender"), Qt::LeftButton); }

    QString text(const char *label) const { return child<QLabel>(label)->text(); }

    void touch(const QString &fileName)
    {
        QFile file(dir.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These five bytes let a test tell by size that the file was left alone. The file is
        // flushed and closed when the local object goes out of scope.
        file.write("older");
    }
};

RenderRequest requestOf(const QSignalSpy &spy)
{
    // Gives the first recorded request. With no signal it returns a default request, so a test
    // fails on a comparison instead of reading past the end of an empty list.
    return spy.isEmpty() ? RenderRequest() : spy.first().first().value<RenderRequest>();
}

} // namespace

// Each test function with a matching _data function runs once per row and reads its columns with
// QFETCH, whose names and types must match those of addColumn.
class TestPlaylistRenderDialog : public QObject
{
    Q_OBJECT

private slots:
    // The request type is registered with the meta-object system before any test runs, so that
    // QSignalSpy can store it as a signal argument.
    void initTestCase() { qRegisterMetaType<RenderRequest>(); }

    void lookAndDefaults()
    {
        DialogFixture f;
        // The value is set after the fixture has built its own dialog, so only the second dialog
        // below reads it. With five modes the valid indexes run from 0 to 4, and 9 ends up as 4.
        f.core.recordChannelMode = 9; // out of range: the last mode
        // This dialog is neither prepared nor shown, so the checks see what the constructor alone
        // sets up.
        PlaylistRenderDialog dialog(&f.core);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Render Playlist"));
        QCOMPARE(dialog.size(), QSize(400, 620));
        QVERIFY(!dialog.isModal());
        auto *format = dialog.findChild<QComboBox *>("cbox_Format");
        QCOMPARE(format->count(), 2);
        QCOMPARE(format->itemText(0), QStringLiteral("HPX (Art-Net Record)"));
        QCOMPARE(format->itemData(1).toInt(), 1);
        QCOMPARE(dialog.findChild<QLineEdit *>("lineEdit_FileName")->text(),
                 QStringLiteral("playlist_render"));
        auto *location = dialog.findChild<QLineEdit *>("lineEdit_Location");
        QVERIFY(location->isReadOnly());
        QCOMPARE(location->text(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        auto *length = dialog.findChild<QComboBox *>("cbox_LengthMode");
        QCOMPARE(length->itemText(3), QStringLiteral("Frame Count"));
        auto *value = dialog.findChild<QSpinBox *>("spin_LengthValue");
        QCOMPARE(value->value(), 10);
        // The length value is locked because the list starts on the full timeline, which takes its
        // length from the playlist.
        QVERIFY(!value->isEnabled());
        QCOMPARE(value->maximum(), 100000);
        auto *channels = dialog.findChild<QComboBox *>("cbox_ChannelMode");
        QCOMPARE(channels->count(), 5);
        QCOMPARE(channels->currentIndex(), 4);
        // The video list stays empty until prepare() supplies the groups.
        QCOMPARE(dialog.findChild<QComboBox *>("cbox_VideoContent")->count(), 0);
        QVERIFY(channels->toolTip().contains(QStringLiteral("\n  own selector")));
        QCOMPARE(dialog.findChild<QCheckBox *>("chk_GpsSync")->text(),
                 QStringLiteral("GPS Sync Compatible Record (BALNO)"));
        QCOMPARE(dialog.findChild<QCheckBox *>("chk_TovSync")->text(),
                 QStringLiteral("TOV6S Sync Compatible Record (Wired)"));
    }

    void videoContentList()
    {
        DialogFixture f(0, {"Stage", "Bar"});
        f.open(PlaylistRender::Mp4);
        // A picture of the dialog beside the test, for a look by eye.
        f.dialog->grab().save(
            QDir(QCoreApplication::applicationDirPath()).filePath("playlist-render-dialog.png"));
        auto *content = f.child<QComboBox>("cbox_VideoContent");
        // Two groups give three entries, as the "All Groups" choice is added in front. Its data is
        // -1, while the others carry their index in the patch.
        QCOMPARE(content->count(), 3);
        QCOMPARE(content->itemText(0), QStringLiteral("All Groups (Monitor)"));
        QCOMPARE(content->itemData(0).toInt(), -1);
        QCOMPARE(content->itemData(2).toInt(), 2);
        QVERIFY(content->isEnabled());
        QCOMPARE(f.child<QPushButton>("btn_StartRender")->text(),
                 QStringLiteral("Start Render (MP4)"));
        // The choice survives a later opening that offers the same group again.
        f.choose("cbox_VideoContent", 2);
        // The group list is built anew here, and the earlier choice is found again by its group
        // index, 2.
        f.dialog->prepare(PlaylistRender::Mp4, 10.0, {{1, "Stage"}, {2, "Bar"}}, "show");
        QCOMPARE(content->currentData().toInt(), 2);
        // One group only: no "All Groups" entry; the lost choice falls back to the first item.
        f.dialog->prepare(PlaylistRender::Mp4, 10.0, {{1, "Stage"}}, "show");
        // Group 2 is no longer offered, so the selection moves to the one entry left, whose data
        // is 1.
        QCOMPARE(content->count(), 1);
        QCOMPARE(content->currentData().toInt(), 1);
        // The recording format leaves the list unused.
        f.dialog->prepare(PlaylistRender::Hpx, 10.0, {{1, "Stage"}}, "show");
        QVERIFY(!content->isEnabled());
        QCOMPARE(f.child<QPushButton>("btn_StartRender")->text(),
                 QStringLiteral("Start Render (HPX)"));
    }

    void typedNameIsKept()
    {
        DialogFixture f;
        // The suggested name is trimmed on both sides, but the part after the dot stays: it is not
        // taken for a file extension.
        f.open(PlaylistRender::Hpx, 10.0, QStringLiteral("  night.final "));
        QCOMPARE(f.child<QLineEdit>("lineEdit_FileName")->text(), QStringLiteral("night.final"));
        f.typeName(QStringLiteral("mine"));
        // Once the user has typed a name, a later prepare() must not put its own suggestion over
        // it.
        f.dialog->prepare(PlaylistRender::Hpx, 10.0, {}, QStringLiteral("other"));
        QCOMPARE(f.child<QLineEdit>("lineEdit_FileName")->text(), QStringLiteral("mine"));
    }

    void lengthPreview_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("value");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("duration");
        // In this mode the value column is not typed in, and the frames come from the timeline: 10
        // s * 33 = 330.
        QTest::newRow("full timeline ignores its value")
            << 0 << 10 << qint64(330) << "" << "Duration: 00:00:10.000";
        // Seconds are multiplied by the rate: 2 * 33 = 66 frames.
        QTest::newRow("duration 2 s") << 1 << 2 << qint64(66) << " s" << "Duration: 00:00:02.000";
        // One period is the whole timeline, so three make 3 * 330 = 990 frames, or 30 s.
        QTest::newRow("3 periods") << 2 << 3 << qint64(990) << " period(s)"
                                   << "Duration: 00:00:30.000";
        // A single frame lasts 1/33 s, about 0.0303 s, which is shown as 30 milliseconds.
        QTest::newRow("1 frame") << 3 << 1 << qint64(1) << " frame(s)" << "Duration: 00:00:00.030";
    }

    void lengthPreview()
    {
        QFETCH(int, mode);
        QFETCH(int, value);
        QFETCH(qint64, frames);
        QFETCH(QString, suffix);
        QFETCH(QString, duration);
        DialogFixture f;
        f.open();
        f.choose("cbox_LengthMode", mode);
        auto *spin = f.child<QSpinBox>("spin_LengthValue");
        QCOMPARE(spin->isEnabled(), mode != 0);
        QCOMPARE(spin->suffix(), suffix);
        if (mode != 0)
            f.typeValue(value);
        QCOMPARE(f.dialog->targetFrames(), frames);
        QCOMPARE(f.text("label_Duration"), duration);
        QCOMPARE(f.text("label_Rate"), QStringLiteral("Rate: 33 FPS"));
        // Only the frame count changes with the mode. The timeline in brackets stays at 10 s in
        // every row.
        QCOMPARE(f.text("label_Target"),
                 QStringLiteral("Target: %1 frames  (timeline 00:00:10.000)").arg(frames));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("missingFolder");
        QTest::addColumn<double>("timeline");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral(
            "The file name contains characters that are not allowed: \\/:*?\"<>|");
        QTest::newRow("spaces only") << "   " << false << 10.0
                                     << "Please check file name and location.";
        // One row for each forbidden character, placed between two letters so that trimming cannot
        // remove it. The backslash gives the name "a\b".
        for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
            QTest::newRow(qPrintable(QStringLiteral("character %1").arg(c)))
                << QStringLiteral("a%1b").arg(c) << false << 10.0 << invalid;
        // The expected message contains the temporary path, which is known only at run time, so
        // the test fills it in itself.
        QTest::newRow("folder gone") << "show" << true << 10.0 << "";
        // Name and folder are valid here, which leaves the zero length as the sole reason to
        // refuse.
        QTest::newRow("empty timeline")
            << "show" << false << 0.0
            << "The timeline is empty. Add at least one animation before rendering.";
    }

    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, missingFolder);
        QFETCH(double, timeline);
        QFETCH(QString, message);
        DialogFixture f;
        f.open(PlaylistRender::Hpx, timeline);
        const QString gone = f.dir.filePath(QStringLiteral("gone"));
        if (missingFolder) {
            // The location field is read-only, so a missing folder can only be reached by choosing
            // one that exists and deleting it afterwards.
            QVERIFY(QDir().mkpath(gone));
            f.seam->fileAnswers.enqueue({gone});
            QTest::mouseClick(f.child<QToolButton>("btn_Browse"), Qt::LeftButton);
            QVERIFY(QDir(gone).removeRecursively());
            message = QStringLiteral("The save location does not exist:\n%1").arg(gone);
        }
        f.typeName(name);
        QSignalSpy requested(f.dialog.get(), &PlaylistRenderDialog::renderRequested);
        f.start();
        QCOMPARE(requested.count(), 0);
        QVERIFY(f.dialog->isVisible());
        const QList<DialogSeam::Message> shown = f.seam->messages();
        // A refusal shows exactly one message, emits no request and keeps the dialog open so that
        // the user can correct the entry.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().title, QStringLiteral("Error"));
        QCOMPARE(shown.first().text, message);
        QCOMPARE(shown.first().icon, DialogSeam::Icon::Warning);
    }

    void acceptedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("baseName");
        // Dots, brackets, quotes and percent signs are outside the forbidden set and must reach
        // the request unchanged.
        QTest::newRow("punctuation") << "a.b-c_(d)[e]{f}!@#$%^&+=,;'~`"
                                     << "a.b-c_(d)[e]{f}!@#$%^&+=,;'~`";
        QTest::newRow("inner spaces trimmed outside") << "  my show  " << "my show";
        // The letters beyond ASCII go through the key event branch of typeName().
        QTest::newRow("non-Latin") << "gece gösterisi ışık 夜" << "gece gösterisi ışık 夜";
    }

    void acceptedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, baseName);
        DialogFixture f;
        f.open();
        f.typeName(typed);
        QSignalSpy requested(f.dialog.get(), &PlaylistRenderDialog::renderRequested);
        f.start();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requestOf(requested).baseName, baseName);
        QVERIFY(f.seam->messages().isEmpty());
    }

    void overwriteQuestion()
    {
        DialogFixture f;
        f.open();
        // open() suggested "show" and the format is HPX, so this is the very file the render would
        // write.
        f.touch(QStringLiteral("show.hpx"));
        QSignalSpy requested(f.dialog.get(), &PlaylistRenderDialog::renderRequested);

        f.seam->messageAnswers.enqueue(DialogSeam::No);
        f.start();
        QCOMPARE(requested.count(), 0);
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.seam->messages().size(), 1);
        const DialogSeam::Message question = f.seam->messages().first();
        QCOMPARE(question.title, QStringLiteral("Confirmation"));
        QCOMPARE(question.buttons, DialogSeam::Buttons(DialogSeam::Yes | DialogSeam::No));
        // No is the default button, so simply pressing Enter does not agree to replacing a file.
        QCOMPARE(question.defaultButton, DialogSeam::No);
        QCOMPARE(question.text,
                 QStringLiteral("The following file(s) already exist and will be replaced when "
                                "the render completes successfully:\n\n%1\n\nDo you want to "
                                "continue?")
                     .arg(f.dir.filePath(QStringLiteral("show.hpx"))));
        QCOMPARE(f.child<QLineEdit>("lineEdit_FileName")->text(), QStringLiteral("show"));

        // Yes: the dialog hides itself before the request goes out.
        bool visibleWhenEmitted = true;
        // The dialog and this object live in the same thread, so the slot runs during the emission
        // and records the visibility at that moment. The flag starts as true, so the check below
        // also fails if the slot never runs.
        connect(f.dialog.get(), &PlaylistRenderDialog::renderRequested, this,
                [&] { visibleWhenEmitted = f.dialog->isVisible(); });
        f.seam->messageAnswers.enqueue(DialogSeam::Yes);
        f.start();
        QCOMPARE(requested.count(), 1);
        QVERIFY(!visibleWhenEmitted);
        QVERIFY(!f.dialog->isVisible());
        // The file still has its five bytes after Yes: the dialog only asks and passes the request
        // on, without deleting or emptying anything.
        QCOMPARE(QFile(f.dir.filePath(QStringLiteral("show.hpx"))).size(), qint64(5));

        // No file in the way: no question.
        f.dialog->show();
        f.typeName(QStringLiteral("fresh"));
        f.start();
        QCOMPARE(requested.count(), 2);
        // The two messages are the questions answered No and Yes above. The third start added
        // none.
        QCOMPARE(f.seam->messages().size(), 2);
    }

    void perGroupOverwriteFollowsTheJobsNames()
    {
        // Patch: "All Groups" at 0, a blank name at 1 (listed as "Group 2"), "Stage/Left" at 2.
        // The render names their files "show_Group 1.hpx" and "show_StageLeft.hpx".
        DialogFixture f(ilo::DeviceTov6S, {QStringLiteral("  "), QStringLiteral("Stage/Left")});
        f.open();
        QCOMPARE(f.child<QComboBox>("cbox_VideoContent")->itemText(1), QStringLiteral("Group 2"));
        // This answer is for the approval asked when the sync box is clicked. The No queued
        // further down is for the overwrite question, so the order of the queue matters.
        f.seam->messageAnswers.enqueue(DialogSeam::Yes);
        QTest::mouseClick(f.child<QCheckBox>("chk_TovSync"), Qt::LeftButton);
        QVERIFY(f.child<QCheckBox>("chk_TovSync")->isChecked());
        f.touch(QStringLiteral("show_Group 1.hpx"));
        f.touch(QStringLiteral("show_Group 2.hpx")); // not a file of this render
        f.touch(QStringLiteral("show_StageLeft.hpx"));
        f.touch(QStringLiteral("show.hpx")); // nor this one
        f.seam->messageAnswers.enqueue(DialogSeam::No);
        f.start();
        QCOMPARE(f.seam->messages().size(), 2);
        const QString text = f.seam->messages().last().text;
        // The blank lines on both sides of the pair make this an exact check: a third path, such
        // as "show_Group 2.hpx" or "show.hpx", would break the match, and so would another order.
        QVERIFY2(text.contains(QStringLiteral("\n\n%1\n%2\n\n")
                                   .arg(f.dir.filePath(QStringLiteral("show_Group 1.hpx")),
                                        f.dir.filePath(QStringLiteral("show_StageLeft.hpx")))),
                 qPrintable(text));
    }

    void syncBoxesByDevice_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("gps");
        QTest::addColumn<bool>("tov");
        // At most one of the two boxes is usable for a device, and the first and third rows expect
        // neither.
        QTest::newRow("ArtDmx device") << 0 << false << false;
        QTest::newRow("TOV6S") << int(ilo::DeviceTov6S) << false << true;
        QTest::newRow("TOV8") << int(ilo::DeviceTov8) << false << false;
        QTest::newRow("BALNO") << int(ilo::DeviceBalno) << true << false;
    }

    void syncBoxesByDevice()
    {
        QFETCH(int, device);
        QFETCH(bool, gps);
        QFETCH(bool, tov);
        DialogFixture f(device);
        f.open();
        auto *gpsBox = f.child<QCheckBox>("chk_GpsSync");
        auto *tovBox = f.child<QCheckBox>("chk_TovSync");
        QCOMPARE(gpsBox->isEnabled(), gps);
        QCOMPARE(tovBox->isEnabled(), tov);
        QVERIFY(!gpsBox->isChecked() && !tovBox->isChecked());
        // Selects the one box this device can use. Devices without one end here, after the enabled
        // and unchecked states have been verified.
        QCheckBox *usable = gps ? gpsBox : tov ? tovBox : nullptr;
        if (!usable)
            return;

        // No (or a dismissed question) leaves the box unchecked.
        QTest::mouseClick(usable, Qt::LeftButton);
        // No answer was queued for this click, which counts as a dismissed question.
        QVERIFY(!usable->isChecked());
        QCOMPARE(f.seam->messages().size(), 1);
        QCOMPARE(f.seam->messages().first().title, QStringLiteral("Confirmation"));
        QCOMPARE(f.seam->messages().first().defaultButton, DialogSeam::No);
        // Yes checks it; unchecking asks nothing.
        f.seam->messageAnswers.enqueue(DialogSeam::Yes);
        QTest::mouseClick(usable, Qt::LeftButton);
        QVERIFY(usable->isChecked());
        QSignalSpy requested(f.dialog.get(), &PlaylistRenderDialog::renderRequested);
        f.start();
        // A checked sync box reaches the request as splitPerGroup, meaning one file per group.
        QVERIFY(requestOf(requested).splitPerGroup);

        // MP4: both boxes are out of use; the check mark stays but is not requested.
        f.dialog->show();
        // Starting the render hid the dialog, so it had to be shown again before it could take
        // keys. Nothing was written to the folder, so the repeated starts meet no overwrite
        // question.
        f.choose("cbox_Format", 1);
        QVERIFY(!gpsBox->isEnabled() && !tovBox->isEnabled());
        QVERIFY(usable->isChecked());
        QVERIFY(!f.child<QComboBox>("cbox_ChannelMode")->isEnabled());
        f.start();
        QCOMPARE(requested.count(), 2);
        // The spy keeps both requests, so the second one is read by its index; requestOf() would
        // return the first again.
        QVERIFY(!requested.at(1).first().value<RenderRequest>().splitPerGroup);
        f.dialog->show();
        f.choose("cbox_Format", 0);
        QVERIFY(usable->isEnabled() && usable->isChecked());

        // Earlier questions are still in the list, so the count is noted first and must be the
        // same after unchecking.
        const int asked = int(f.seam->messages().size());
        QTest::mouseClick(usable, Qt::LeftButton);
        QVERIFY(!usable->isChecked());
        QCOMPARE(f.seam->messages().size(), asked);

        // Another device later: the check mark goes at the next refresh.
        f.seam->messageAnswers.enqueue(DialogSeam::Yes);
        QTest::mouseClick(usable, Qt::LeftButton);
        // Changing the device in the core does not notify the dialog. Hiding and showing it brings
        // the refresh that reads the device again.
        f.core.currentPatchProjectParams.device = 0;
        f.dialog->hide();
        f.dialog->show();
        QVERIFY(!usable->isChecked() && !usable->isEnabled());
    }

    void tovQuestionNamesTheRates()
    {
        DialogFixture driven(ilo::DeviceTov6S);
        driven.open();
        driven.seam->messageAnswers.enqueue(DialogSeam::Yes);
        QTest::mouseClick(driven.child<QCheckBox>("chk_TovSync"), Qt::LeftButton);
        // The expected rate comes from the core itself, so the test checks that the question
        // quotes that figure without fixing a number here. It must be above zero, or the other
        // wording would apply.
        const int recommended = driven.core.recommendedRecordFpsForPatch();
        QVERIFY(recommended > 0);
        QVERIFY2(driven.seam->messages().first().text.contains(
                     QStringLiteral("The target FPS written into the recording will be %1 "
                                    "(recommended for the heaviest universe of the patch), not "
                                    "your current 33 FPS setting.")
                         .arg(recommended)),
                 qPrintable(driven.seam->messages().first().text));

        // Without named groups the patch holds only the "All Groups" entry, which has no fixtures,
        // so no channel is driven. This fixture's seam is installed while the first one is still
        // alive, and the two are taken down in reverse order at the end.
        DialogFixture idle(ilo::DeviceTov6S, {});
        idle.open();
        QTest::mouseClick(idle.child<QCheckBox>("chk_TovSync"), Qt::LeftButton);
        QVERIFY(idle.seam->messages().first().text.contains(
            QStringLiteral("\n\nNo driven channel was found in the patch, so the recording "
                           "will keep your current 33 FPS setting.\n\nDo you approve?")));
    }

    void requestValues_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("channelMode");
        QTest::addColumn<int>("content");
        QTest::addColumn<int>("videoGroup");
        // The content column is a position in the video list, while videoGroup is the group index
        // expected in the request. Position 0 is "All Groups" and gives -1.
        QTest::newRow("recording, 7 frames, 2048") << 0 << 3 << 7 << 3 << 0 << -1;
        // A recording still carries the selected video group, here 2, although its format does not
        // use the list.
        QTest::newRow("recording, 4 s, dynamic") << 0 << 1 << 4 << 0 << 2 << 2;
        QTest::newRow("video of all groups, 2 periods") << 1 << 2 << 2 << 0 << 0 << -1;
        // The channel mode of 1 is not applied in this row, since that list is disabled for video.
        // The request is expected to hold 0.
        QTest::newRow("video of Stage, full") << 1 << 0 << 10 << 1 << 1 << 1;
    }

    void requestValues()
    {
        QFETCH(int, format);
        QFETCH(int, mode);
        QFETCH(int, value);
        QFETCH(int, channelMode);
        QFETCH(int, content);
        QFETCH(int, videoGroup);
        DialogFixture f;
        // Opening as MP4 keeps the video list enabled so that it can take keys. The content must
        // therefore be chosen before the format is switched, which may disable the list.
        f.open(PlaylistRender::Mp4);
        f.choose("cbox_VideoContent", content);
        f.choose("cbox_Format", format);
        f.choose("cbox_LengthMode", mode);
        if (mode != 0)
            f.typeValue(value);
        if (format == 0)
            f.choose("cbox_ChannelMode", channelMode);
        f.typeName(QStringLiteral("out"));
        QSignalSpy requested(f.dialog.get(), &PlaylistRenderDialog::renderRequested);
        f.start();
        QCOMPARE(requested.count(), 1);
        const RenderRequest r = requestOf(requested);
        QCOMPARE(r.format, format);
        QCOMPARE(r.directory, f.dir.path());
        QCOMPARE(r.baseName, QStringLiteral("out"));
        QCOMPARE(r.lengthMode, mode);
        // In full timeline mode the field is left untouched, so the request carries its initial
        // 10.
        QCOMPARE(r.value, mode != 0 ? value : 10);
        QCOMPARE(r.channelMode, format == 0 ? channelMode : 0);
        QCOMPARE(r.videoGroup, videoGroup);
        QVERIFY(!r.splitPerGroup);
    }

    void browseCancelled()
    {
        DialogFixture f;
        f.open();
        QTest::mouseClick(f.child<QToolButton>("btn_Browse"), Qt::LeftButton); // cancelled
        QCOMPARE(f.child<QLineEdit>("lineEdit_Location")->text(), f.dir.path());
        // open() already browsed once, so the last record belongs to the cancelled chooser. It was
        // started in the folder chosen before, and cancelling left that folder in the field.
        const ilo::ScriptedDialogSeam::Record asked = f.seam->records.last();
        QCOMPARE(asked.file.caption, QStringLiteral("Select Directory"));
        QCOMPARE(asked.file.directory, f.dir.path());
    }
};

QTEST_MAIN(TestPlaylistRenderDialog)
#include "test_gui_playlistrenderdialog.moc"
