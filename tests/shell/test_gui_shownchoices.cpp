// A choice is read by what the user chose, never by what the entry shows: in German and in
// Japanese, every entry of every combo box of the windows that turn a choice into a value (found
// at run time, so a new box cannot be missed) is chosen with the keyboard and the value is read
// from the model. Kinetic fixtures made in the Fixture window (one to eight channels, every
// channel function, 8 and 16 bit) are saved to a patch file, read again and sent: what a real
// UDP listener receives is the kinetic value of the colour, channel by channel, and the packet
// holds as many channels as the patch uses. The project's save question as the real box asks it
// speaks the language, and a scheduling slot still named by the program in English is named in
// the language of the run that opens the project.

#include "artnet/devicemanagerwindow.h"
#include "artnet/devicetable.h"
#include "core/core.h"
#include "engine/render/artdmxoutput.h"
#include "engine/render/dmxmapping.h"
#include "packetlog/packetjournal.h"
#include "patch/patchcodec.h"
#include "patch/patchfile.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "platform/scripteddialogseam.h"
#include "scheduling/locationdatabase.h"
#include "scheduling/placenames.h"
#include "scheduling/window/schedulingsettingswindow.h"
#include "shell/appoptions.h"
#include "shell/mainwindow.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "dialogseam_widgets.h"
#include "shell/language/languagemanager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <functional>
#include <map>

namespace {

// Chooses entry `index` as a user does: opens the box's list and clicks the entry.
void choose(QComboBox *box, int index)
{
    // The popup has to be open before its view is used, because the geometry of the entries is
    // laid out for the visible list.
    box->showPopup();
    QAbstractItemView *view = box->view();
    const QModelIndex entry = view->model()->index(index, box->modelColumn(), view->rootIndex());
    // An entry below the visible part of a long list has a rectangle outside the viewport, and a
    // click there would miss it. The events are processed before the rectangle is read, so that it
    // reflects the scrolled position.
    view->scrollTo(entry);
    QCoreApplication::processEvents();
    const QPoint at = view->visualRect(entry).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    // If the click did not close the list it is closed here, or it would stay open over the
    // widgets that the next steps click.
    if (box->view()->isVisible())
        box->hidePopup();
}

// Clicks tab `index` of the tab widget.
void clickTab(QTabWidget *tabs, int index)
{
    // tabRect() answers in coordinates of the tab bar, so the click goes to the bar and not to the
    // tab widget around it.
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCoreApplication::processEvents();
}

// Looks a child up by type and object name at any depth. Returns null when there is none, so a
// name that may change should be checked by the caller.
template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// What a box's entry must have put into the model: empty when it did, else what went wrong.
using Check = std::function<QString(int index)>;

// Returns a text instead of failing by itself, because QVERIFY and QCOMPARE contain a plain return
// and cannot be used in a function that returns a value. For example, a got of 2 and a wanted of 3
// for "the role" give "the role is 2, the entry stands for 3".
QString expectEqual(const char *what, qint64 got, qint64 wanted)
{
    return got == wanted ? QString()
                         : QStringLiteral("%1 is %2, the entry stands for %3")
                               .arg(QLatin1String(what))
                               .arg(got)
                               .arg(wanted);
}

// Every entry of every box of the window, in turn; a box the table does not know fails.
void chooseEveryEntry(QWidget *window, const std::map<QString, Check> &checks,
                      const std::function<void(QComboBox *)> &before = {})
{
    // The boxes are collected from the live window, hidden pages included. The checks in here
    // return only from this helper, so a caller with more to do afterwards has to ask
    // QTest::currentTestFailed() first.
    const QList<QComboBox *> boxes = window->findChildren<QComboBox *>();
    QVERIFY(!boxes.isEmpty());
    for (QComboBox *box : boxes) {
        const auto check = checks.find(box->objectName());
        QVERIFY2(check != checks.end(),
                 qPrintable(QStringLiteral("no rule for the box %1").arg(box->objectName())));
        // An empty function in the table is a deliberate entry: the box is known, but nothing is
        // chosen in it here. A missing entry fails instead, which keeps new boxes from going
        // unnoticed.
        if (!check->second)
            continue; // a box that only filters what is shown
        // Runs once per box and not per entry; it has to bring the box onto a visible page and
        // enable it, since the next check demands that it is enabled.
        if (before)
            before(box);
        QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
        // Every entry is chosen even if it is already current, and the model is read right after
        // each choice, so an entry that writes its neighbour's value is named exactly.
        for (int i = 0; i < box->count(); ++i) {
            choose(box, i);
            QCOMPARE(box->currentIndex(), i);
            const QString problem = check->second(i);
            // The entry text and the problem go into one arg() call, which fills both places in a
            // single pass. With separate calls, a percent mark and digit in the entry's own text
            // would be taken for a place to fill.
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1, entry %2 \"%3\": %4")
                                                       .arg(box->objectName())
                                                       .arg(i)
                                                       .arg(box->itemText(i), problem)));
        }
    }
}

// What is chosen on one channel tab. Each number is used both as the index of the entry in its box
// and as the value expected in the model, so the two have to stay equal.
struct KineticChoice {
    int role;
    int function;
    int bits;
};

// Reads the datagrams that arrived, as (universe, data).
QList<QByteArray> receiveAll(QUdpSocket &listener, int expected)
{
    QList<QByteArray> got;
    // Waits up to 100 times 50 ms, about 5 seconds in all, and stops as soon as enough has
    // arrived. The inner loop takes everything that is pending, so the list can hold more than
    // expected, and the caller's size check would notice.
    for (int i = 0; i < 100 && got.size() < expected; ++i) {
        if (!listener.hasPendingDatagrams())
            listener.waitForReadyRead(50);
        while (listener.hasPendingDatagrams())
            got.append(listener.receiveDatagram().data());
    }
    return got;
}

} // namespace

// init() and cleanup() surround each data row with a new scripted seam and a return to English.
// The tests then follow one pattern: set the language first, build the window afterwards, choose
// entries by position through choose(), and compare the model in Core or in the window with that
// position instead of with the text shown.
class TestShownChoices : public QObject
{
    Q_OBJECT

    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    // Does not own the seam; m_seamScope does. It may be used only between init() and cleanup(),
    // and m_seam keeps its old address after the scope has been reset.
    ilo::ScriptedDialogSeam *m_seam = nullptr;

private slots:
    void init()
    {
        QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear();
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        // The plain pointer is taken before the move on the next line, which leaves the local
        // unique_ptr empty.
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup()
    {
        m_seamScope.reset();
        // Done after each test, passed or failed, because the manager is one object for the whole
        // program and the next test may not set a language before it needs one.
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
    }

    void fixtureWindowReadsEveryEntry_data()
    {
        // This one column of language codes also serves the scheduling and device tests, whose
        // _data slots simply call this one.
        QTest::addColumn<QString>("code");
        QTest::newRow("de") << "de";
        QTest::newRow("ja") << "ja";
        QTest::newRow("en") << "en";
    }
    void fixtureWindowReadsEveryEntry()
    {
        QFETCH(QString, code);
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        Core core;
        core.currentPatchProjectParams.selectedChLimit = 512;
        GroupsTreeWidget tree;
        // Two groups, with one Corvane in the first and two in the second, give the target boxes
        // more than one entry to tell apart.
        tree.addGroup(QStringLiteral("Stage"));
        tree.addCorvane(0, QStringLiteral("Out 1 | P: 0"));
        tree.addGroup(QStringLiteral("Hall"));
        tree.addCorvane(1, QStringLiteral("Out 2 | P: 0"));
        tree.addCorvane(1, QStringLiteral("Out 3 | P: 0"));
        FixtureWindow window(&core);
        // The tree has to be handed over before RefreshTargetCombos() is called, since the target
        // boxes are filled from it.
        window.setGroupsTreeWidget(&tree);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.RefreshTargetCombos();
        auto *types = child<QTabWidget>(&window, "tab_Kinetic");
        auto *channels = child<QTabWidget>(&window, "tabWidgetChannels");
        QVERIFY(types && channels);
        // Asks the window anew on each call, so that a check sees the state after the latest
        // choice and not a copy from before it.
        const auto fixture = [&window] { return window.getFixtureParams(); };
        // Follows the channel tab that is open at that moment; the function prepared in before
        // opens the last tab, so the kinetic checks read the last structure.
        const auto structure = [&] {
            return fixture().kineticStructures[size_t(channels->currentIndex())];
        };
        // One rule per box name, each turning an entry's position into the expected value. For the
        // address pattern the value is halved first, so 6 and 7 both stand for entry 3 and the
        // lowest bit is left unchecked. For the Z pattern entry 0 means 0 and any later entry
        // means 1. The channel count box is checked by its effect: entry i has to leave i + 1
        // tabs.
        std::map<QString, Check> checks{
            {QStringLiteral("cbox_XYpattern"),
             [&](int i) { return expectEqual("the address pattern", fixture().ledPattern / 2, i); }},
            {QStringLiteral("cbox_Zpattern"),
             [&](int i) { return expectEqual("the Z pattern", fixture().zPattern, i != 0 ? 1 : 0); }},
            {QStringLiteral("cbox_TargetGroup"),
             [&](int i) { return expectEqual("the target group", window.getTargetGroupIndex(), i); }},
            {QStringLiteral("cbox_TargetCorvane"),
             [&](int i) { return expectEqual("the target Corvane", window.getTargetCorvaneIndex(), i); }},
            {QStringLiteral("cbox_LedChannel"),
             [&](int i) {
                 // Entry i stands for i + 1 open slots, so the slots behind them have to be empty.
                 // With entry 2 the loop starts at index 3, and a leftover there is reported as
                 // slot 4.
                 for (int k = i + 1; k < ilo::kLedChannelSlots; ++k) {
                     if (fixture().ledChannels[size_t(k)] != ilo::ChannelNone)
                         return QStringLiteral("slot %1 is still used").arg(k + 1);
                 }
                 return QString();
             }},
            {QStringLiteral("cbox_KineticChannel"),
             [&](int i) { return expectEqual("the channel tab count", channels->count(), i + 1); }},
            {QStringLiteral("cbox_KineticRole"),
             [&](int i) { return expectEqual("the role", structure().role, i); }},
            {QStringLiteral("cbox_ChannelFunction"),
             [&](int i) { return expectEqual("the channel function", structure().channel, i); }},
            {QStringLiteral("cbox_BitResolution"),
             [&](int i) { return expectEqual("the bit resolution", structure().bitRes, i); }},
        };
        for (int k = 0; k < ilo::kLedChannelSlots; ++k) {
            // The slot number k is captured by value, since the loop variable is gone by the time
            // the check runs; the rest may be captured by reference because it lives until the end
            // of the test.
            checks[QStringLiteral("cbox_LightingCh%1").arg(k)] = [&, k](int i) {
                return expectEqual("the LED slot", fixture().ledChannels[size_t(k)], i);
            };
        }
        // The LED boxes with every slot open; the kinetic boxes on the kinetic page, on the
        // last of eight channel tabs.
        const auto before = [&](QComboBox *box) {
            // The prefix covers the channel count and role boxes, while the other two kinetic
            // boxes have names of their own and are listed one by one.
            const bool kinetic = box->objectName().startsWith(QLatin1String("cbox_Kinetic"))
                || box->objectName() == QLatin1String("cbox_ChannelFunction")
                || box->objectName() == QLatin1String("cbox_BitResolution");
            clickTab(types, kinetic ? 1 : 0);
            if (box->objectName().startsWith(QLatin1String("cbox_LightingCh")))
                choose(child<QComboBox>(&window, "cbox_LedChannel"), ilo::kLedChannelSlots - 1);
            // The channel count box is left out because it is the one under test, and its own
            // entries decide how many tabs there are. For the others the count is raised first, as
            // the last tab has to exist before it can be clicked.
            if (kinetic && box->objectName() != QLatin1String("cbox_KineticChannel")) {
                choose(child<QComboBox>(&window, "cbox_KineticChannel"),
                       ilo::kKineticStructureCount - 1);
                clickTab(channels, ilo::kKineticStructureCount - 1);
            }
        };
        chooseEveryEntry(&window, checks, before);
    }

    void schedulingWindowReadsEveryEntry_data() { fixtureWindowReadsEveryEntry_data(); }
    void schedulingWindowReadsEveryEntry()
    {
        QFETCH(QString, code);
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        Core core;
        SchedulingSettingsWindow window(&core);
        // The slot opened here and the one read by schedule() below have to be the same index, 1,
        // or the checks would look at a slot nobody edits.
        window.openForScheduling(1);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto schedule = [&core] { return core.schedulings[1].schedule; };
        const auto &places = ilo::scheduling::LocationDatabase::shipped();
        auto *countries = child<QComboBox>(&window, "cbox_Countries");
        auto *states = child<QComboBox>(&window, "cbox_States");
        QVERIFY(countries && states);
        // The database's name of the entry: the one that the language shows as the entry does.
        const auto placeShown = [](const QStringList &names, const QString &shown,
                                   QString (*show)(const QString &)) {
            // Collects every database name that is shown this way, because two names could share
            // one translation. The callers accept any of them, which avoids failing on an entry
            // that cannot be told apart by its text.
            QStringList found;
            for (const QString &name : names) {
                if (show(name) == shown)
                    found << name;
            }
            return found;
        };
        // Counts the entries whose shown text is not itself the database name, that is, the ones
        // really translated.
        int translatedCountries = 0;
        const std::map<QString, Check> checks{
            {QStringLiteral("cbox_Countries"),
             [&](int i) {
                 const QString shown = countries->itemText(i);
                 const QStringList names =
                     placeShown(places.countries(), shown, &ilo::scheduling::PlaceNames::country);
                 translatedCountries += names.contains(shown) ? 0 : 1;
                 return names.contains(schedule().country)
                     ? QString()
                     : QStringLiteral("the slot's country is \"%1\"").arg(schedule().country);
             }},
            {QStringLiteral("cbox_States"), {}}, // chosen below, country by country
            {QStringLiteral("cbox_Cities"),
             [&](int i) {
                 // Cities are compared with the text as shown, with no translation in between,
                 // unlike the countries and states.
                 auto *cities = child<QComboBox>(&window, "cbox_Cities");
                 return schedule().city == cities->itemText(i)
                     ? QString()
                     : QStringLiteral("the slot's city is \"%1\"").arg(schedule().city);
             }},
            {QStringLiteral("cbox_StartMonth"),
             [&](int i) { return expectEqual("the start month", schedule().startDate.month(), i + 1); }},
            {QStringLiteral("cbox_EndMonth"),
             [&](int i) { return expectEqual("the end month", schedule().endDate.month(), i + 1); }},
            {QStringLiteral("cbox_StartSolstice"),
             [&](int i) { return expectEqual("the start time kind", int(schedule().startSolstice), i); }},
            {QStringLiteral("cbox_EndSolstice"),
             [&](int i) { return expectEqual("the end time kind", int(schedule().endSolstice), i); }},
        };
        chooseEveryEntry(&window, checks);
        // A failed check inside chooseEveryEntry() returns only to this point, so the test has to
        // stop here by itself instead of going on with a half-tested window.
        if (QTest::currentTestFailed())
            return;
        // Without this the test could pass for the wrong reason: if the list were shown in
        // English, every text would match its database name and nothing would have been proved
        // about translation.
        if (code != QLatin1String("en"))
            QVERIFY2(translatedCountries > 100, "the countries are shown in English");

        // The states of countries that have them, each entry in turn.
        for (const char *country : {"Germany", "United States", "Japan", "Spain"}) {
            const QString key = QString::fromLatin1(country);
            int row = -1;
            for (int i = 0; i < countries->count(); ++i) {
                if (countries->itemText(i) == ilo::scheduling::PlaceNames::country(key))
                    row = i;
            }
            QVERIFY2(row >= 0, country);
            choose(countries, row);
            QCOMPARE(schedule().country, key);
            QVERIFY(states->count() > 0);
            for (int i = 0; i < states->count(); ++i) {
                choose(states, i);
                const QStringList names = placeShown(places.states(key), states->itemText(i),
                                                     &ilo::scheduling::PlaceNames::state);
                QVERIFY2(names.contains(schedule().state),
                         qPrintable(QStringLiteral("%1 / %2: the slot's state is \"%3\"")
                                        .arg(key, states->itemText(i), schedule().state)));
            }
        }
        // The loops above use PlaceNames both to find the row and to judge it, so an error in it
        // could cancel itself out. Here the German word is written out, which ties the shown text
        // to the stored "Germany" independently.
        if (code == QLatin1String("de")) {
            // What the German user reads, and what the slot keeps.
            int row = -1;
            for (int i = 0; i < countries->count(); ++i) {
                if (countries->itemText(i) == QStringLiteral("Deutschland"))
                    row = i;
            }
            QVERIFY(row >= 0);
            choose(countries, row);
            QCOMPARE(schedule().country, QStringLiteral("Germany"));
        }
    }

    void deviceLengthsReadTheEntry_data() { fixtureWindowReadsEveryEntry_data(); }
    void deviceLengthsReadTheEntry()
    {
        QFETCH(QString, code);
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        Core core;
        // One row is enough to see the value arrive, since the box acts on the whole device table.
        core.devices = {ilo::newDeviceRow()};
        DeviceManagerWindow window(&core);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Replaces the question for a custom length with a fixed answer of 300, so that choosing
        // that entry does not wait for a user.
        window.setCustomLengthPrompt([] { return std::optional<int>(300); });
        auto *lengths = child<QComboBox>(&window, "cbox_AllDevicesLength");
        QVERIFY(lengths);
        // The position in this list is the entry's position in the box. Index 0 only fills the
        // place, as the loop starts at 1, and the custom entry takes 300 without looking in the
        // list.
        const int fixed[] = {0, 512, 1024, 2048, 4096};
        for (int i = 1; i < lengths->count(); ++i) {
            // The answer has to be queued before the entry is chosen, because a question would be
            // asked and answered while choose() is still running. One is queued per entry.
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            choose(lengths, i);
            const int wanted = i == ilo::kAllDevicesLengthCustomIndex ? 300 : fixed[i];
            QCOMPARE(core.devices.first().ch_Lenght, wanted);
        }
    }

    // The project's save question as the real message box shows it: its title, its text and
    // its buttons speak the language.
    void saveQuestionSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("exit"); // File > Exit's Yes / No / Cancel, else Save / Discard / Cancel
        QTest::addColumn<QStringList>("english");
        // Words that must not be seen in any part of the box. They are compared as whole strings,
        // so the question itself, which is longer, is covered by the separate search for "save" in
        // the test.
        const QStringList english{"Warning", "Save", "Discard", "Cancel", "Close without Saving",
                                  "Yes", "No"};
        for (const char *code : {"de", "ja"}) {
            QTest::addRow("%s, project", code) << QString::fromLatin1(code) << false << english;
            QTest::addRow("%s, exit", code) << QString::fromLatin1(code) << true << english;
        }
    }
    void saveQuestionSpeaksTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(bool, exit);
        QFETCH(QStringList, english);
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        // Lies over the scripted seam from init() for the length of this test, so that a true
        // QMessageBox with its own button texts is opened.
        ilo::ScopedDialogSeam real(std::make_unique<WidgetsDialogSeam>());
        QStringList shown;
        QTimer poke;
        // Asking the question blocks until the box is closed, so a repeating timer looks for it
        // from within the box's event loop. Polling every 50 ms copes with a box that is not up at
        // the first look.
        poke.setInterval(50);
        QObject::connect(&poke, &QTimer::timeout, [&shown] {
            // Once the texts are recorded the later ticks do nothing, which keeps the list at one
            // box.
            if (!shown.isEmpty())
                return;
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown << box->windowTitle() << box->text();
            // The ampersand marks the shortcut letter and is not part of what the user reads; left
            // in, "&Save" would slip past the comparison with "Save".
            for (QAbstractButton *button : box->buttons())
                shown << button->text().remove(QLatin1Char('&'));
            // The box has to be closed in either case, or the blocked call below would not return.
            // Cancel is preferred because the checks expect that answer.
            if (QAbstractButton *cancel = box->button(QMessageBox::Cancel))
                cancel->click();
            else
                box->reject();
        });
        poke.start();
        ilo::DialogSeam::Message question;
        question.title = QCoreApplication::translate("MainWindow", "Warning");
        question.defaultButton = ilo::DialogSeam::Cancel;
        if (exit) {
            question.text = QCoreApplication::translate("MainWindow", "Do you want to save changes?");
            question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No | ilo::DialogSeam::Cancel;
            QCOMPARE(ilo::dialogs().message(question), ilo::DialogSeam::Cancel);
        } else {
            question.text = QCoreApplication::translate(
                "MainWindow", "Do you want to save changes to the current project?");
            // The save function would succeed, so a false result can come only from the cancelled
            // question and not from a failed save.
            QVERIFY(!ilo::askSaveDiscardCancel(question, [] { return true; }));
        }
        poke.stop();
        // One title, one text and three buttons make 5; a smaller number means that the box was
        // not seen or lacks a button.
        QCOMPARE(shown.size(), 5);
        for (const QString &text : std::as_const(shown))
            QVERIFY2(!english.contains(text) && !text.contains(QLatin1String("save"), Qt::CaseInsensitive),
                     qPrintable(shown.join(QLatin1String(" | "))));
    }

    // A slot keeps the name the user typed; one named by the program keeps its English name in
    // the project and is shown in the language of the run that opens it.
    void slotNamesGivenInEnglishSpeakTheLanguage()
    {
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Show"));
        {
            // The first window lives in a block of its own so that it is gone before the language
            // changes and the project is opened again, much like two separate runs of the program.
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
            // The slot index counts from 0 and the name from 1, so slot 1 is called "New
            // Scheduling 2".
            QCOMPARE(window.core().schedulings[1].name, QStringLiteral("New Scheduling 2"));
            // Slot 2 gets a name typed by hand as the counterpart: it has to come through saving,
            // loading and the change of language untouched.
            window.core().schedulings[2].name = QStringLiteral("Terrace");
            QVERIFY(window.saveProject());
        }
        const QStringList projects = QDir(folder).entryList({QStringLiteral("*.hproj")}, QDir::Files);
        QCOMPARE(projects.size(), 1);
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("ja")));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.loadProject(QDir(folder).filePath(projects.first())));
        const QString japanese = QString::fromUtf8("新規スケジュール 2");
        // The model still holds the English name after loading in Japanese; only the editor
        // checked below shows the translation, so saving again would not fix the project to one
        // language.
        QCOMPARE(window.core().schedulings[1].name, QStringLiteral("New Scheduling 2"));
        QCOMPARE(window.core().schedulings[2].name, QStringLiteral("Terrace"));
        window.showSchedulingInfo();
        SchedulingSettingsWindow *settings = window.schedulingInfoWindow()->settingsWindow();
        settings->openForScheduling(1);
        QCOMPARE(settings->nameEditor()->text(), japanese);
        settings->openForScheduling(2);
        QCOMPARE(settings->nameEditor()->text(), QStringLiteral("Terrace"));
    }

    // A new project's first group is named in the language, wherever the group shows.
    void firstGroupIsNamedInTheLanguage()
    {
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("de")));
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.createNewProject(QStringLiteral("Show"), QDir(dir.path()).filePath(QStringLiteral("Show"))));
        // All group names are gathered first so that a failure can print the whole list. The
        // German name has to be present and the English one absent, which also catches a project
        // that got both.
        QStringList names;
        for (const ilo::Group &group : std::as_const(window.core().groups))
            names << group.name;
        QVERIFY2(names.contains(QStringLiteral("Gruppe 1")), qPrintable(names.join(QLatin1String(", "))));
        QVERIFY2(!names.contains(QStringLiteral("Group 1")), qPrintable(names.join(QLatin1String(", "))));
    }

    void kineticChannelsReachTheWire_data()
    {
        QTest::addColumn<QString>("code");
        // Three numbers per channel in one flat list, so channel k starts at index 3 * k.
        QTest::addColumn<QList<int>>("choices"); // role, function, bits per channel
        QTest::addColumn<QColor>("colour");
        const QColor colours[] = {QColor(200, 100, 50), QColor(0, 255, 0), QColor(13, 7, 250),
                                  QColor(90, 180, 30)};
        int row = 0;
        for (const char *code : {"de", "ja"}) {
            for (int bits = 0; bits < 2; ++bits) {
                for (int count = 1; count <= ilo::kKineticStructureCount; ++count) {
                    // Take the row with three channels that starts with 16 bit. With the eleven
                    // functions named below, the functions are 1 + 9 % 11, 1 + 10 % 11 and 1 + 11
                    // % 11, that is 10, 11 and 1, and the bit choices alternate 1, 0, 1. The added
                    // 1 keeps function 0 out of the rows.
                    QList<int> choices;
                    for (int k = 0; k < count; ++k) {
                        // Every function 1..11 and every role over the rows; the bit resolution
                        // of the row on the first channel, alternating after it.
                        choices << (count + k) % (ilo::RolePumpPower + 1)
                                << 1 + (count * 3 + k) % ilo::KineticAnimationRelated
                                << ((bits + k) % 2);
                    }
                    // The four colours are handed out in turn, so the fifth row uses the first
                    // colour again.
                    QTest::addRow("%s, %d channels, first %s", code, count, bits ? "16 bit" : "8 bit")
                        << QString::fromLatin1(code) << choices << colours[row++ % 4];
                }
            }
        }
    }
    void kineticChannelsReachTheWire()
    {
        QFETCH(QString, code);
        QFETCH(QList<int>, choices);
        QFETCH(QColor, colour);
        QVERIFY(LanguageManager::instance()->setLanguage(code));
        const int count = int(choices.size() / 3);
        std::vector<KineticChoice> wanted;
        for (int k = 0; k < count; ++k)
            wanted.push_back({choices[3 * k], choices[3 * k + 1], choices[3 * k + 2]});

        // Made in the Fixture window: the Kinetic page, the channel count, then each channel tab.
        Core core;
        core.currentPatchProjectParams.selectedChLimit = 512;
        GroupsTreeWidget tree;
        tree.addGroup(QStringLiteral("Stage"));
        tree.addCorvane(0, QStringLiteral("Out 1 | P: 0"));
        // Declared outside the block, so that the result outlives the window it was made in.
        ilo::Fixture made;
        {
            FixtureWindow window(&core);
            window.setGroupsTreeWidget(&tree);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.RefreshTargetCombos();
            auto *types = child<QTabWidget>(&window, "tab_Kinetic");
            auto *tabs = child<QTabWidget>(&window, "tabWidgetChannels");
            auto *role = child<QComboBox>(&window, "cbox_KineticRole");
            auto *function = child<QComboBox>(&window, "cbox_ChannelFunction");
            auto *bits = child<QComboBox>(&window, "cbox_BitResolution");
            // The order follows a user's steps and matters: the kinetic page has to be open, and
            // the count has to be chosen, before the later tabs exist to be clicked.
            clickTab(types, 1);
            choose(child<QComboBox>(&window, "cbox_KineticChannel"), count - 1);
            QCOMPARE(tabs->count(), count);
            for (int k = 0; k < count; ++k) {
                clickTab(tabs, k);
                choose(role, wanted[size_t(k)].role);
                choose(function, wanted[size_t(k)].function);
                choose(bits, wanted[size_t(k)].bits);
            }
            // Each tab shows its own channel again.
            for (int k = count - 1; k >= 0; --k) {
                clickTab(tabs, k);
                QCOMPARE(role->currentIndex(), wanted[size_t(k)].role);
                QCOMPARE(function->currentIndex(), wanted[size_t(k)].function);
                QCOMPARE(bits->currentIndex(), wanted[size_t(k)].bits);
            }
            QVERIFY(window.query_CurrFixtureParamsOK());
            made = window.getUpdatedFixtureData();
        }
        QCOMPARE(made.fixtureType, 1);
        // The steps below take the first kinetic item with front(), which needs at least one.
        QVERIFY(!made.kinetics.empty());

        // Saved in a patch file and read again.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("kinetic.hpatch"));
        // Written and read through the patch codec and a real file, so everything sent later comes
        // from what the file kept and not from the fixture in memory.
        QJsonObject document{{QStringLiteral("fixture"), ilo::patchcodec::writeFixture(made)}};
        QString error;
        QVERIFY2(ilo::writePatchFile(path, document, QJsonDocument::Indented, &error),
                 qPrintable(error));
        const ilo::PatchFileResult read = ilo::readPatchFile(path);
        QVERIFY2(read.ok(), qPrintable(read.error));
        const ilo::Fixture opened =
            ilo::patchcodec::readFixture(read.document.value(QStringLiteral("fixture")).toObject());
        for (int k = 0; k < ilo::kKineticStructureCount; ++k) {
            const ilo::KineticStructure &s = opened.kinetics.front().structures[size_t(k)];
            // Structures beyond the chosen count have to come back as unused, or they would add
            // channels to the packet.
            if (k >= count) {
                QCOMPARE(s.channel, int(ilo::KineticNone));
                continue;
            }
            QCOMPARE(s.role, wanted[size_t(k)].role);
            QCOMPARE(s.channel, wanted[size_t(k)].function);
            QCOMPARE(s.bitRes, wanted[size_t(k)].bits);
        }

        // Sent: one universe to a listener.
        PacketLog::PacketJournal journal;
        QUdpSocket sender;
        // Port 0 lets the system pick any free port for the sender.
        QVERIFY(sender.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        QUdpSocket listener;
        // 6454 is the Art-Net port. The listener has a loopback address of its own, the same as
        // the Corvane's target below, so only packets meant for that target arrive.
        QVERIFY(listener.bind(QHostAddress(QStringLiteral("127.0.41.2")), 6454));
        core.artnetSocket = &sender;
        core.packetJournal = &journal;
        core.artnetEnabled = true;
        ilo::Group group;
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->targetIP = {127, 0, 41, 2};
        corvane->fixtures.push_back(std::make_unique<ilo::Fixture>(opened));
        // Counted before the Corvane is moved into the group on the next line, because the local
        // pointer is null afterwards.
        const int patchChannels = Core::corvaneChannelCount(corvane.get());
        group.corvanes.push_back(std::move(corvane));
        // One colour for each kinetic item and each LED of the fixture, all the same, so that the
        // order in which they are matched does not affect the expected values.
        QList<QColor> colours;
        for (size_t i = 0; i < opened.kinetics.size() + opened.leds.size(); ++i)
            colours << colour;
        ilo::UniverseMap map;
        ilo::accumulateDmxData(group, colours, map, Core::WhiteChannelParams(), {});
        ilo::ArtDmxOutput output(&core);
        // The two stages are run by hand: the colours were first gathered into the universe map,
        // and flush() then sends that map through the socket placed in core.
        output.flush(map);
        const QList<QByteArray> got = receiveAll(listener, 1);
        // The socket and the journal are locals declared after core and are destroyed before it,
        // so its pointers are cleared. This comes ahead of the checks because a failed one would
        // return at once.
        core.artnetSocket = nullptr;
        core.packetJournal = nullptr;
        QCOMPARE(got.size(), 1);
        const QByteArray &packet = got.first();
        // An ArtDmx packet has 18 bytes ahead of the channel data, and the last two of them hold
        // its length. The size is checked first so that reading bytes 16 and 17 stays inside the
        // packet.
        QVERIFY(packet.size() >= 18);
        // The length has its high byte first, so the bytes 1 and 0 mean 256.
        const int length = (quint8(packet[16]) << 8) | quint8(packet[17]);
        // The length has to be even, so an odd count is raised by one: 5 channels are sent as 6,
        // and 6 stay 6.
        QCOMPARE(length, patchChannels + (patchChannels % 2));
        QCOMPARE(int(packet.size()), 18 + length);
        const auto *data = reinterpret_cast<const quint8 *>(packet.constData() + 18);
        for (const ilo::KineticItem &item : opened.kinetics) {
            // Walks through the item's channels from its address, two bytes for a 16 bit channel
            // and one for 8 bit. With address 4 and the sizes 16, 8 and 16, the values are read
            // from 4 and 5, then 6, then 7 and 8, so one wrong width would shift all that follows.
            int at = item.address;
            for (int k = 0; k < count; ++k) {
                const ilo::KineticStructure &s = item.structures[size_t(k)];
                // The expected value comes from the program's own calculation, so this proves that
                // the value reaches the right place in the packet, not that the formula is right.
                const int value = ilo::calculateKineticValue(s, colour);
                if (s.bitRes == ilo::Bits16) {
                    // A 16 bit value is sent with its high byte first: 0x12 followed by 0x34 has
                    // to equal 0x1234.
                    QCOMPARE((data[at] << 8) | data[at + 1], value);
                    at += 2;
                } else {
                    QCOMPARE(int(data[at]), value);
                    at += 1;
                }
            }
        }
    }
};

QTEST_MAIN(TestShownChoices)
#include "test_gui_shownchoices.moc"
