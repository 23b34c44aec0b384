// The shell's small windows as a user meets them: the Options dialog writing through the options
// store at once, the about box and its web page, the feedback and release-notes forms checked by
// introspection, and the main window's Help, Options and Languages entries that reach them.

#include "patcheditor/patchwindow.h"
#include "shell/appoptions.h"
#include "shell/language/languagemanager.h"
#include "shell/mainwindow.h"
#include "shell/shellversion.h"
#include "shell/startup/darkpalette.h"
#include "shell/windows/aboutwindow.h"
#include "shell/windows/feedbackwindow.h"
#include "shell/windows/optionswindow.h"
#include "shell/windows/releasenotewindow.h"

#include "namedchild.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "platform/urlopener.h"
#include "privatenetwork.h"
#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QTest>

#include <functional>

using testutil::namedChild;

namespace {

// Opens the same organisation and application entry that AppOptions names, so a test can plant and
// read raw values beside the program. QSettings cannot be copied or moved, and returning it by
// value works because the temporary is built directly in the caller. Most tests use it for a
// single statement, as in store().setValue(...).
QSettings store()
{
    return QSettings(AppOptions::organizationName(), AppOptions::applicationName());
}

// Records the addresses asked for instead of starting a browser.
struct UrlRecorder {
    // Addresses in the order they were asked for; a test reads the count as well as the content,
    // so a page opened twice would show.
    QList<QUrl> urls;
    // The installed function captures this recorder, which therefore has to stay where it was
    // built until its destructor has run.
    UrlRecorder()
    {
        ilo::installUrlOpener([this](const QUrl &url) {
            urls.append(url);
            // Returning true tells the caller that the address was opened.
            return true;
        });
    }
    // Replaces the function that captured this object with an empty one, so that no later request
    // reaches a recorder that no longer exists.
    ~UrlRecorder() { ilo::installUrlOpener({}); }
};

// The search has to be recursive because the option pages are children of the category rows, and a
// plain findItems looks at the top level alone. Returns null when no row has exactly this title,
// and the first match when there are several.
QTreeWidgetItem *pageItem(QTreeWidget *tree, const QString &title)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// visualItemRect answers in viewport coordinates, so the click goes to the viewport and not to the
// tree widget itself. The item has to be scrolled into view and its parent expanded, or the
// rectangle gives no usable point.
void clickItem(QTreeWidget *tree, QTreeWidgetItem *item)
{
    const QRect rect = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

// Finds the submenu by its object name, which stays the same when the visible title is translated.
// Null when the Tools menu has no such child.
QMenu *languagesMenu(MainWindow &window)
{
    return window.toolsMenu()->findChild<QMenu *>(QStringLiteral("menuLanguages"));
}

// Matches the language code kept in the action's data instead of its text, because the entries
// show names such as Deutsch while the tests speak of "de". Returns null for an unknown code, and
// the tests use the result directly, so pass only codes that the menu offers.
QAction *languageEntry(MainWindow &window, const QString &code)
{
    for (QAction *action : window.languageActions()->actions()) {
        if (action->data().toString() == code)
            return action;
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test and takes a slot ending in _data as the source of rows
// for the one it is named after. The tests share two things that outlive a single function: the
// settings behind store(), emptied in init(), and the LanguageManager instance, which the language
// tests have to put back to English themselves.
class TestShellWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each data row, so that every one starts from the defaults
    // and a value saved by an earlier one cannot make a later one pass.
    void init() { store().clear(); }

    void darkPalette_data()
    {
        // The group and role travel as int, because int is known to the test data table without
        // registering the palette's enums; darkPalette() turns them back with a cast.
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        const QColor white(255, 255, 255, 255), grey(120, 120, 120, 255);
        // The group number becomes part of the row name to keep the names apart: Active is 0 and
        // Inactive is 2, which gives "WindowText 0" and "WindowText 2".
        for (int group : {int(QPalette::Active), int(QPalette::Inactive)}) {
            const QByteArray g = QByteArray::number(group);
            QTest::newRow("WindowText " + g) << group << int(QPalette::WindowText) << white;
            QTest::newRow("ButtonText " + g) << group << int(QPalette::ButtonText) << white;
        }
        QTest::newRow("disabled WindowText") << int(QPalette::Disabled) << int(QPalette::WindowText) << grey;
        QTest::newRow("disabled Text") << int(QPalette::Disabled) << int(QPalette::Text) << grey;
        QTest::newRow("disabled ButtonText") << int(QPalette::Disabled) << int(QPalette::ButtonText) << grey;
        // BrightText stays white when disabled, unlike the three grey roles above, so it needs a
        // row of its own.
        QTest::newRow("disabled BrightText") << int(QPalette::Disabled) << int(QPalette::BrightText) << white;
        // The placeholder colour is white with an alpha of 120 out of 255, a little under half
        // opaque. The fourth component matters here, since comparing two QColor values includes
        // alpha.
        QTest::newRow("PlaceholderText") << int(QPalette::Active) << int(QPalette::PlaceholderText)
                                         << QColor(255, 255, 255, 120);
        // Each background role is sampled in one colour group, and the group varies from row to
        // row.
        QTest::newRow("Window") << int(QPalette::Disabled) << int(QPalette::Window) << QColor(40, 40, 40);
        QTest::newRow("Base") << int(QPalette::Active) << int(QPalette::Base) << QColor(30, 30, 30);
        QTest::newRow("AlternateBase") << int(QPalette::Active) << int(QPalette::AlternateBase) << QColor(45, 45, 45);
        QTest::newRow("Button") << int(QPalette::Inactive) << int(QPalette::Button) << QColor(60, 60, 60);
        QTest::newRow("ToolTipBase") << int(QPalette::Active) << int(QPalette::ToolTipBase) << QColor(30, 30, 30);
        QTest::newRow("ToolTipText") << int(QPalette::Active) << int(QPalette::ToolTipText) << white;
    }

    void darkPalette()
    {
        QFETCH(int, group);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        QPalette base;
        // An unlikely colour serves as a marker: if darkPalette() started from a fresh palette
        // instead of from its argument, Highlight would not come back as 1, 2, 3.
        base.setColor(QPalette::Highlight, QColor(1, 2, 3));
        const QPalette dark = Startup::darkPalette(base);
        QCOMPARE(dark.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), colour);
        // Roles outside the table keep their value.
        QCOMPARE(dark.color(QPalette::Highlight), QColor(1, 2, 3));
    }

    void optionsOpenOnPatchAutoSave()
    {
        OptionsWindow dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.minimumSize(), QSize(560, 320));
        QTreeWidget *tree = dialog.categories();
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Network"));
        QCOMPARE(tree->topLevelItem(1)->childCount(), 1);
        QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("Remote Control (OSC)"));
        QTreeWidgetItem *patch = tree->topLevelItem(0);
        QCOMPARE(patch->text(0), QStringLiteral("Patch"));
        QVERIFY(patch->isExpanded());
        // The category row cannot be selected, which is why clicking it further down has to leave
        // both the selection and the page alone.
        QVERIFY(!(patch->flags() & Qt::ItemIsSelectable));
        QCOMPARE(patch->childCount(), 2);
        QCOMPARE(patch->child(0)->text(0), QStringLiteral("Patch AutoSave"));
        QCOMPARE(patch->child(1)->text(0), QStringLiteral("Corvane Channel Limit"));
        // The first page is chosen without any click, so the tree and the stacked widget have to
        // agree as soon as the dialog is open.
        QCOMPARE(tree->currentItem(), patch->child(0));
        QCOMPARE(dialog.pages()->currentWidget()->objectName(), QStringLiteral("patchAutosavePage"));

        // The category changes nothing; the second page shows its own.
        clickItem(tree, patch);
        QCOMPARE(dialog.pages()->currentWidget()->objectName(), QStringLiteral("patchAutosavePage"));
        // The tree title and the object name of the page are checked together, because the link
        // between a row and its page is what a reordering of either would break.
        clickItem(tree, pageItem(tree, QStringLiteral("Corvane Channel Limit")));
        QCOMPARE(dialog.pages()->currentWidget()->objectName(),
                 QStringLiteral("corvaneChannelLimitPage"));
        auto *group = dialog.pages()->currentWidget()->findChild<QGroupBox *>();
        QCOMPARE(group->title(), QStringLiteral("Corvane Channel Limit"));
    }

    void storedValuesAreShownClamped_data()
    {
        // An invalid QVariant stands for a key that is not stored at all, which is a different
        // case from a stored 0. The ranges show in the rows: 500 minutes becomes 120 and 0 becomes
        // 1, while 9000 channels become 4096 and 0 becomes 1. The last row lies inside both ranges
        // and passes unchanged.
        QTest::addColumn<QVariant>("interval");
        QTest::addColumn<QVariant>("limit");
        QTest::addColumn<int>("shownInterval");
        QTest::addColumn<int>("shownLimit");
        QTest::newRow("defaults") << QVariant() << QVariant() << 5 << 1024;
        QTest::newRow("500 and 9000") << QVariant(500) << QVariant(9000) << 120 << 4096;
        QTest::newRow("0 and 0") << QVariant(0) << QVariant(0) << 1 << 1;
        QTest::newRow("45 and 512") << QVariant(45) << QVariant(512) << 45 << 512;
    }

    void storedValuesAreShownClamped()
    {
        QFETCH(QVariant, interval);
        QFETCH(QVariant, limit);
        QFETCH(int, shownInterval);
        QFETCH(int, shownLimit);
        // The key is written only when the row has a value, so that the "defaults" row really
        // finds the store without it.
        if (interval.isValid())
            store().setValue(QLatin1String(AppOptions::Keys::PatchAutosaveMinutes), interval);
        if (limit.isValid())
            store().setValue(QLatin1String(AppOptions::Keys::CorvaneChannelLimit), limit);
        // The dialog is never shown here; the boxes are read straight after construction, so the
        // pages have to be filled by then.
        OptionsWindow dialog;
        QCOMPARE(namedChild<QSpinBox>(dialog, "autosaveIntervalSpin")->value(), shownInterval);
        QCOMPARE(namedChild<QSpinBox>(dialog, "channelLimitSpin")->value(), shownLimit);
        // Filling the pages writes nothing back.
        QCOMPARE(store().value(QLatin1String(AppOptions::Keys::PatchAutosaveMinutes)), interval);
        QCOMPARE(store().value(QLatin1String(AppOptions::Keys::CorvaneChannelLimit)), limit);
    }

    void autosavePageWritesAtOnce()
    {
        // Ten differs from the default of 5, so finding 10 later shows that the stored interval
        // was loaded and kept, not replaced by the default.
        store().setValue(QLatin1String(AppOptions::Keys::PatchAutosaveMinutes), 10);
        OptionsWindow dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The spy is attached after the dialog has been filled, and its count then grows by one
        // per user action: 1 and 2 for the two clicks, 3 for Return, 4 for the arrow key.
        QSignalSpy changed(&dialog, &OptionsWindow::patchAutosaveSettingsChanged);
        auto *check = namedChild<QCheckBox>(dialog, "autosaveEnabledCheck");
        auto *interval = namedChild<QSpinBox>(dialog, "autosaveIntervalSpin");
        QVERIFY(check->isChecked());
        QVERIFY(interval->isEnabled());

        // Unchecking disables the interval and writes both settings once.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        QVERIFY(!check->isChecked());
        QVERIFY(!interval->isEnabled());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(AppOptions::patchAutosaveEnabled(), false);
        QCOMPARE(store().value(QLatin1String(AppOptions::Keys::PatchAutosaveMinutes)).toInt(), 10);
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        QCOMPARE(AppOptions::patchAutosaveEnabled(), true);
        QCOMPARE(changed.count(), 2);

        // A typed interval counts only once confirmed.
        interval->setFocus();
        // Selecting the old text makes the typed digits replace it; without this they would be
        // added to the 10 already there.
        interval->selectAll();
        QTest::keyClicks(interval, QStringLiteral("15"));
        // After "15" is typed the store still holds 10. The digit "1" alone is already a valid
        // interval, so saving on each key would have stored 1 minute on the way to 15.
        QCOMPARE(AppOptions::patchAutosaveMinutes(), 10);
        QCOMPARE(changed.count(), 2);
        QTest::keyClick(interval, Qt::Key_Return);
        QCOMPARE(AppOptions::patchAutosaveMinutes(), 15);
        QCOMPARE(changed.count(), 3);
        // The arrows write at once.
        QTest::keyClick(interval, Qt::Key_Up);
        QCOMPARE(AppOptions::patchAutosaveMinutes(), 16);
        QCOMPARE(changed.count(), 4);
    }

    void channelLimitWritesEveryKeystroke()
    {
        OptionsWindow dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Watches the autosave signal only to show that it stays silent: the channel limit is
        // saved without announcing an autosave change.
        QSignalSpy changed(&dialog, &OptionsWindow::patchAutosaveSettingsChanged);
        auto *limit = namedChild<QSpinBox>(dialog, "channelLimitSpin");
        QCOMPARE(limit->suffix(), QStringLiteral(" channels"));
        limit->setFocus();
        // One arrow step is 64 channels, so the default of 1024 becomes 1088.
        QTest::keyClick(limit, Qt::Key_Up);
        QCOMPARE(AppOptions::corvaneChannelLimit(), 1088);
        // selectAll() on a spin box leaves the " channels" suffix out, so typing replaces the
        // number alone. The "5" is saved as 5 at once; the cursor then stands behind it, and "12"
        // makes 51 and then 512. This is the opposite of the autosave interval, which waits for
        // Return.
        limit->selectAll();
        QTest::keyClicks(limit, QStringLiteral("5"));
        QCOMPARE(AppOptions::corvaneChannelLimit(), 5);
        QTest::keyClicks(limit, QStringLiteral("12"));
        QCOMPARE(AppOptions::corvaneChannelLimit(), 512);
        QCOMPARE(changed.count(), 0);
    }

    void checkpointLineAndLoadButton()
    {
        OptionsWindow dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *label = namedChild<QLabel>(dialog, "checkpointInfoLabel");
        auto *load = namedChild<QPushButton>(dialog, "loadAutosaveButton");
        // Before anyone has reported a checkpoint the line is blank, which differs from the
        // sentence shown once it is known that there is none.
        QVERIFY(label->text().isEmpty());
        QVERIFY(!load->isEnabled());
        // The empty path alone means that there is no checkpoint; the valid time passed with it
        // must not enable the button.
        dialog.setPatchAutosaveCheckpointInfo(QString(), QDateTime::currentDateTime());
        QCOMPARE(label->text(), QStringLiteral("No autosaved patch is available."));
        QVERIFY(!load->isEnabled());
        // Single digits in the month, day, hour and second prove the zero padding: 5 March at
        // 14:07:09 reads 2024-03-05 14:07:09. The test creates no such file, so the text and the
        // button follow what the dialog is told.
        dialog.setPatchAutosaveCheckpointInfo(QStringLiteral("/tmp/patch.autosave"),
                                              QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        QCOMPARE(label->text(), QStringLiteral("Last autosave: 2024-03-05 14:07:09\n/tmp/patch.autosave"));
        QVERIFY(load->isEnabled());

        // The button only emits a request and the dialog stays open; loading the patch is left to
        // whoever is connected to the signal.
        QSignalSpy loadAsked(&dialog, &OptionsWindow::loadAutosavedPatchRequested);
        QTest::mouseClick(load, Qt::LeftButton);
        QCOMPARE(loadAsked.count(), 1);
        QVERIFY(dialog.isVisible());

        // Escape closes; what was changed stays saved.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog.isVisible());
    }

    void aboutForm()
    {
        AboutWindow about;
        QCOMPARE(about.objectName(), QStringLiteral("AboutWindow"));
        // The form has fixed pixel geometry, so the sizes and positions are compared exactly, and
        // a change to the layout has to be made here too.
        QCOMPARE(about.size(), QSize(561, 325));
        QCOMPARE(about.windowTitle(), QStringLiteral("Halvora ILO About "));
        QCOMPARE(about.styleSheet(), QStringLiteral("background-color: rgb(40, 40, 40);"));
        QVERIFY(!about.windowIcon().isNull());
        // The address blocks hold an address and a support line each; no phone or fax numbers.
        const QList<QPair<const char *, QRect>> places = {
            {"label_3", {10, 300, 200, 16}},   {"label_5", {10, 280, 200, 16}},
            {"logo", {10, 10, 101, 101}},      {"pushButton", {430, 280, 121, 24}},
            {"groupBox", {10, 140, 261, 131}}, {"groupBox_2", {290, 140, 261, 131}},
            {"label_4", {10, 20, 151, 21}},    {"label_6", {10, 40, 181, 16}},
            {"label_14", {10, 60, 231, 16}},   {"label_11", {10, 20, 211, 21}},
            {"label_12", {10, 40, 241, 20}},   {"label_13", {10, 60, 231, 16}},
            {"label", {10, 120, 161, 21}},     {"label_2", {440, 0, 121, 31}},
        };
        // geometry() is relative to the parent, so equal numbers can mean different places.
        // Label_4 at (10, 20) inside groupBox at (10, 140) lies at (20, 160) in the window, while
        // label_11 has the same (10, 20) inside groupBox_2.
        for (const auto &place : places)
            QCOMPARE(namedChild<QWidget>(about, place.first)->geometry(), place.second);
        // The parents are checked as well, because a label moved into the wrong group box would
        // keep the same relative geometry and pass the loop above.
        for (const char *name : {"label_4", "label_6", "label_14"})
            QCOMPARE(namedChild<QWidget>(about, name)->parentWidget()->objectName(),
                     QStringLiteral("groupBox"));
        for (const char *name : {"label_11", "label_12", "label_13"})
            QCOMPARE(namedChild<QWidget>(about, name)->parentWidget()->objectName(),
                     QStringLiteral("groupBox_2"));
        // The same version string as the welcome window's.
        QCOMPARE(namedChild<QLabel>(about, "label_2")->text(),
                 QStringLiteral("Version: %1").arg(ShellVersion::versionWithRevision()));
        QCOMPARE(namedChild<QLabel>(about, "label_2")->styleSheet(),
                 QStringLiteral("color: rgb(255, 141, 0);"));
        QCOMPARE(namedChild<QPushButton>(about, "pushButton")->text(), QStringLiteral("Open Web Page"));
        QVERIFY(namedChild<QLabel>(about, "logo")->hasScaledContents());
        QVERIFY(!namedChild<QLabel>(about, "logo")->pixmap().isNull());
    }

    void aboutOpensTheWebPageAndStays()
    {
        // The recorder has to exist before the click, or the request would go to whatever opener
        // was in place.
        UrlRecorder recorder;
        AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(namedChild<QPushButton>(about, "pushButton"), Qt::LeftButton);
        // Comparing the whole list proves that one click asks for exactly one address.
        QCOMPARE(recorder.urls, QList<QUrl>{AboutWindow::aboutPage()});
        QVERIFY(recorder.urls.first().isValid());
        QCOMPARE(recorder.urls.first().scheme(), QStringLiteral("https"));
        QVERIFY(about.isVisible());
    }

    void feedbackAndReleaseNoteForms()
    {
        FeedBackWindow feedback;
        QCOMPARE(feedback.objectName(), QStringLiteral("FeedBackWindow"));
        QCOMPARE(feedback.size(), QSize(405, 287));
        // A plain title that says what the window is.
        QCOMPARE(feedback.windowTitle(), QStringLiteral("Feedback"));
        QCOMPARE(namedChild<QMenuBar>(feedback, "menubar")->geometry(), QRect(0, 0, 405, 21));
        // The menu bar exists with its designed geometry but holds no action.
        QVERIFY(namedChild<QMenuBar>(feedback, "menubar")->actions().isEmpty());
        QCOMPARE(feedback.statusBar()->objectName(), QStringLiteral("statusbar"));
        QCOMPARE(feedback.centralWidget()->objectName(), QStringLiteral("centralwidget"));
        // children() counts layouts as well as widgets, so an empty list means that the central
        // area holds nothing at all.
        QVERIFY(feedback.centralWidget()->children().isEmpty());

        ReleaseNoteWindow notes;
        QCOMPARE(notes.objectName(), QStringLiteral("ReleaseNoteWindow"));
        QCOMPARE(notes.size(), QSize(652, 366));
        QCOMPARE(notes.windowTitle(), QStringLiteral("Release Notes"));
        QCOMPARE(notes.styleSheet(), QStringLiteral("background-color: rgb(0, 51, 74);"));
        auto *heading = namedChild<QLabel>(notes, "label");
        QCOMPARE(heading->geometry(), QRect(10, 10, 321, 41));
        QCOMPARE(heading->text(), QStringLiteral("Release Notes: v3.1.0-rv039"));
        QCOMPARE(heading->font().pointSize(), 18);
        QVERIFY(heading->font().bold());
        // The style sheet may hold other rules beside the colour, so it is searched for this one
        // and not compared as a whole.
        QVERIFY(heading->styleSheet().contains(QStringLiteral("color: rgb(229, 115, 42);")));
        QCOMPARE(notes.notesView()->geometry(), QRect(10, 51, 631, 300));
        QVERIFY(notes.notesView()->isReadOnly());
    }

    void mainWindowHelpEntries()
    {
        UrlRecorder recorder;
        MainWindow window;
        Ui::MainWindow *ui = window.form();
        // The about window is there before anyone asks for it, and without a parent, which makes
        // it a top-level window that the main window has to look after by itself.
        QVERIFY(window.aboutWindow());
        QVERIFY(!window.aboutWindow()->parent());
        ui->actionAbout->trigger();
        QTRY_VERIFY(window.aboutWindow()->isVisible());
        // The pointer is kept to show that closing only hides the window: the second trigger has
        // to bring back the same object, so it must not delete itself on close.
        AboutWindow *first = window.aboutWindow();
        window.aboutWindow()->close();
        QVERIFY(!window.aboutWindow()->isVisible());
        ui->actionAbout->trigger();
        QCOMPARE(window.aboutWindow(), first);
        QTRY_VERIFY(first->isVisible());
        // The feedback window exists beside it and is never shown.
        const QList<FeedBackWindow *> feedback = [] {
            QList<FeedBackWindow *> found;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<FeedBackWindow *>(w))
                    found.append(f);
            return found;
        }();
        QCOMPARE(feedback.size(), 1);
        QVERIFY(!feedback.first()->isVisible());

        ui->actionWebsite->trigger();
        QCOMPARE(recorder.urls.size(), 1);
        QVERIFY(recorder.urls.first().isValid());
        QCOMPARE(recorder.urls.first().host(), QStringLiteral("www.halvora.example"));
    }

    void mainWindowOpensOptions()
    {
        MainWindow window;
        bool seen = false;
        // The dialog is modal and trigger() returns only when it is closed, so the work inside it
        // is queued first and runs in the dialog's own event loop. The references captured here
        // stay valid because the whole exchange ends before trigger() returns.
        QTimer::singleShot(0, &window, [&] {
            // Falls back to a search among the window's children in case the dialog is not
            // reported as the active modal widget.
            auto *dialog = qobject_cast<OptionsWindow *>(QApplication::activeModalWidget());
            if (!dialog)
                dialog = window.findChild<OptionsWindow *>();
            QVERIFY(dialog);
            // A QVERIFY in the lambda leaves only the lambda, so this flag carries the result out;
            // it stays false if the dialog was not reached.
            seen = dialog->isVisible() && dialog->parent() == &window;
            auto *limit = namedChild<QSpinBox>(*dialog, "channelLimitSpin");
            limit->setValue(2048);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        window.optionsAction()->trigger();
        QVERIFY(seen);
        QCOMPARE(AppOptions::corvaneChannelLimit(), 2048);
        // New fixtures in the patch editor are sliced at the limit just set.
        QVERIFY(window.patchWindow()->corvaneChannelLimitHook);
        QCOMPARE(window.patchWindow()->corvaneChannelLimitHook(), 2048);
        // The dialog is made anew each time and gone afterwards.
        QVERIFY(!window.findChild<OptionsWindow *>());
    }

    // The periodic autosave the Options window sets keeps the copy auto start opens too: its
    // timer follows the interval and the switch as they change, and the page says so.
    void optionsSetThePeriodicCopyForAutoStart()
    {
        store().setValue(QLatin1String(AppOptions::Keys::PatchAutosaveEnabled), true);
        store().setValue(QLatin1String(AppOptions::Keys::PatchAutosaveMinutes), 5);
        MainWindow window;
        // The timer is found by object name among the window's children; the pointer is then
        // reused, so the same timer has to survive each change of the options.
        auto *period = window.findChild<QTimer *>(QStringLiteral("autoStartCopyTimer"));
        QVERIFY(period);
        QVERIFY(period->isActive());
        // The option counts minutes and the timer milliseconds: 5 minutes are 300000 ms, and the 7
        // minutes set below are 420000 ms.
        QCOMPARE(period->interval(), 5 * 60000);
        // Runs one edit in a freshly opened dialog. The edit is queued before the action is
        // triggered, because trigger() blocks until Escape closes the dialog, and so the timer can
        // be checked as soon as change() returns. The note on the page is checked on each opening.
        const auto change = [&window](const std::function<void(OptionsWindow &)> &edit) {
            QTimer::singleShot(0, &window, [&window, edit] {
                auto *dialog = window.findChild<OptionsWindow *>();
                QVERIFY(dialog);
                QVERIFY(namedChild<QLabel>(*dialog, "autoStartCopyNote")->text().contains(
                    QStringLiteral("auto start")));
                edit(*dialog);
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            window.optionsAction()->trigger();
        };
        change([](OptionsWindow &dialog) {
            // A value set by the program counts as a finished change, so no Return is needed here
            // as it is for typed digits.
            namedChild<QSpinBox>(dialog, "autosaveIntervalSpin")->setValue(7);
        });
        QVERIFY(period->isActive());
        QCOMPARE(period->interval(), 7 * 60000);
        // Switching off stops the timer; switching on again has to start it with the 7 minutes
        // chosen before, not with the 5 it began with.
        change([](OptionsWindow &dialog) {
            namedChild<QCheckBox>(dialog, "autosaveEnabledCheck")->click();
        });
        QVERIFY(!period->isActive());
        change([](OptionsWindow &dialog) {
            namedChild<QCheckBox>(dialog, "autosaveEnabledCheck")->click();
        });
        QVERIFY(period->isActive());
        QCOMPARE(period->interval(), 7 * 60000);
        store().remove(QLatin1String(AppOptions::Keys::PatchAutosaveEnabled));
        store().remove(QLatin1String(AppOptions::Keys::PatchAutosaveMinutes));
    }

    void languagesMenu()
    {
        // The scripted seam takes the place of real message boxes as long as scope lives. The cast
        // on the next line is valid only because this very type was just installed, and seam must
        // not be used after scope has ended.
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        LanguageManager *manager = LanguageManager::instance();
        QVERIFY(manager->setLanguage(QStringLiteral("en")));
        MainWindow window;
        // The leading :: is needed, as this test slot has the same name as the helper and hides it
        // inside the class.
        QMenu *menu = ::languagesMenu(window);
        QVERIFY(menu);
        QStringList names;
        for (QAction *action : menu->actions())
            names << action->text();
        // Each language is listed under its own name, and the order counts too, because the lists
        // are compared entry by entry.
        QCOMPARE(names, (QStringList{"English", QString::fromUtf8("Español"), "Deutsch",
                                     QString::fromUtf8("日本語"), QString::fromUtf8("Türkçe")}));
        QVERIFY(languageEntry(window, QStringLiteral("en"))->isChecked());
        QVERIFY(window.languageActions()->isExclusive());

        // The choice is kept for the next start; until then the program speaks English, the
        // message included.
        languageEntry(window, QStringLiteral("de"))->trigger();
        QCOMPARE(manager->currentCode(), QStringLiteral("en"));
        QVERIFY(!manager->programTranslator());
        QCOMPARE(manager->nextStartCode(), QStringLiteral("de"));
        QCOMPARE(store().value(QStringLiteral("ui/language")).toString(), QStringLiteral("de"));
        QVERIFY(languageEntry(window, QStringLiteral("de"))->isChecked());
        QCOMPARE(seam.messages().size(), 1);
        QCOMPARE(seam.messages().last().title, QStringLiteral("Language changed"));
        QCOMPARE(seam.messages().last().text,
                 QStringLiteral("From its next start, Halvora ILO speaks German (Deutsch).\n\nUntil it is "
                                "restarted, every window, message and question stays in English, so "
                                "that no window mixes two languages."));

        // A language whose catalogue is missing: a warning, and the check mark goes back.
        QTemporaryDir empty;
        const QString builtIn = manager->catalogueFolder();
        manager->setCatalogueFolder(empty.path());
        languageEntry(window, QStringLiteral("ja"))->trigger();
        // The folder is put back before the checks and not after them: a failed check returns from
        // the function at once, and the manager is shared with the tests that follow.
        manager->setCatalogueFolder(builtIn);
        QCOMPARE(manager->currentCode(), QStringLiteral("en"));
        // The mark returns to German, the choice saved before, and not to English, the language in
        // force. A refused choice has to leave the earlier one untouched.
        QCOMPARE(manager->nextStartCode(), QStringLiteral("de"));
        QVERIFY(languageEntry(window, QStringLiteral("de"))->isChecked());
        QVERIFY(!languageEntry(window, QStringLiteral("ja"))->isChecked());
        QCOMPARE(seam.messages().size(), 2);
        QCOMPARE(seam.messages().last().title, QStringLiteral("Languages"));
        QCOMPARE(seam.messages().last().icon, ilo::DialogSeam::Icon::Warning);
        QCOMPARE(seam.messages().last().text,
                 QString::fromUtf8("The language files for Japanese (日本語) are missing from this build."));

        // The language in force chosen again: the next start keeps it.
        languageEntry(window, QStringLiteral("en"))->trigger();
        QCOMPARE(manager->nextStartCode(), QStringLiteral("en"));
        QCOMPARE(seam.messages().size(), 3);
        QCOMPARE(seam.messages().last().text,
                 QStringLiteral("Halvora ILO goes on in English, at the next start as well."));
        // Choosing what is chosen already says nothing.
        languageEntry(window, QStringLiteral("en"))->trigger();
        QCOMPARE(seam.messages().size(), 3);
        QVERIFY(manager->setLanguage(QStringLiteral("en")));
    }

    // The message names both languages in the language it speaks: German says "Englisch", not
    // "English", for the choice and for the language in force (with the menu's own entry beside
    // it, as the menu shows it).
    void languageMessageNamesLanguagesInItsOwnLanguage_data()
    {
        // The first column is the language the program runs in, the second the entry that is
        // chosen, and the third the pieces of text the message has to contain.
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("de -> en") << "de" << "en"
                                  << QStringList{"Englisch (English)", "in der Sprache Deutsch"};
        QTest::newRow("ja -> es") << "ja" << "es"
                                  << QStringList{QString::fromUtf8("スペイン語 (Español)"),
                                                 QString::fromUtf8("日本語")};
        QTest::newRow("tr -> de") << "tr" << "de"
                                  << QStringList{QString::fromUtf8("Almanca (Deutsch)"),
                                                 QString::fromUtf8("Türkçe")};
    }
    void languageMessageNamesLanguagesInItsOwnLanguage()
    {
        QFETCH(QString, running);
        QFETCH(QString, chosen);
        QFETCH(QStringList, named);
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        LanguageManager *manager = LanguageManager::instance();
        QVERIFY(manager->setLanguage(running));
        // A failed check returns early, and the manager outlives the test, so the guard puts
        // English back on every way out. Without it one failure would let later tests run in the
        // wrong language.
        auto backToEnglish = qScopeGuard([manager] { manager->setLanguage(QStringLiteral("en")); });
        // The window is built after the language is set, so that its menu and messages are made in
        // that language from the start.
        MainWindow window;
        languageEntry(window, chosen)->trigger();
        QCOMPARE(seam.messages().size(), 1);
        const QString text = seam.messages().last().text;
        for (const QString &name : named)
            QVERIFY2(text.contains(name), qPrintable(text));
        // "English)" is the menu's own name in brackets, which is right only when English was
        // chosen, as in "Englisch (English)". In the other rows its presence would mean that an
        // English name had slipped in.
        QVERIFY2(!text.contains(QLatin1String("English)")) || chosen == QLatin1String("en"),
                 qPrintable(text));
        if (chosen == QLatin1String("en"))
            QVERIFY2(!text.contains(QLatin1String("Sprache English")), qPrintable(text));
        QVERIFY(manager->setLanguage(QStringLiteral("en")));
    }
};

// Both variables are set before the application object and before any QSettings exists, since
// QSettings looks up its folder from them. The order protects the user's own settings: init()
// clears the whole store, so it has to point into the temporary folder by then. The folder is
// declared before the application and is therefore removed after it is gone.
int main(int argc, char *argv[])
{
    // The main window binds 0.0.0.0:6454; its settings go to a folder of this test's own.
    privatenetwork::enter();
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestShellWindows test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_shellwindows.moc"
