// No window shows a text cut off. The program's windows are opened as a user reaches them (the
// welcome window, the main window with every tab of its panels, the menus' windows and dialogs,
// the patch editor and the windows it opens, the playlist editor with a block's "Set Target
// Group" question, scheduling and simulation
// windows, the patch editor's LED settings, image adjuster, "Add Group" question and 3D preview, the simulation's export
// and night conversion windows, auto scene shifting, the feedback window and every animation's
// settings window) at their default sizes, in English and in every language whose catalogue holds
// translations; the windows of the menus once more, as a second opening finds them after the
// first was closed, and windows whose texts change while they are open (the fixture window as
// Edit Fixture shows it and as Add Fixture shows it afterwards, the name question of Save
// Custom Fixture in the real dialog, the Art-Net windows with "Enable Art-Net" ticked), the
// colour panel's "Target Color" list for every type with
// colours, and the time settings' location lists for Germany and for the places with the widest
// names. Every visible label, button, tab, header section, combo box (its current entry, and
// every entry of its list as the list opens) and list cell (the device manager's lists with
// typical rows) is measured against
// the room it has (tests/e2e/textfit.h: check boxes and radio buttons with their indicators as
// they draw ticked or unticked,
// controls that overlap or run into each other, command tiles and tabs that shorten their texts,
// one shortened text on two controls, a single "&" shown as an underlined gap, a text that runs
// over the frame of its group box or panel, a push button widened for its text that leaves it
// no air inside its frame), and every window
// against its title (tests/e2e/neighbourgaps.h). One run lists every offender: run it alone to see them
// all. CTest runs it on a bare 1920 × 1080 display and once more under openbox at 1366 × 768,
// where the windows larger than the screen open maximised. Screenshots of the main windows go to "artefacts/" in the working folder
// ("artefacts-1366x768/" and the like for a screen that ILO_TEST_SCREEN names, so that the two runs
// never write the same files). As a tool:
// ILO_CATALOGUE_FOLDER=<folder of halvora_<code>.qm> measures catalogues that are not built in.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "dialogseam_widgets.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "live/animationblockitem.h"
#include "core/core.h"
#include "scheduling/placenames.h"
#include "core/params/catalogue.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/ledsettingswindow.h"
#include "patcheditor/nightconverterdialog.h"
#include "patcheditor/patchwindow.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/window/packetlogwindow.h"
#include "core/params/presets_media.h"
#include "platform/safewrite.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "scheduling/locationdatabase.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "scheduling/window/schedulingsettingswindow.h"
#include "settingswindows/panels/colortargets.h"
#include "forms/elidingcombobox.h"
#include "settingswindows/windowtables.h"
#include "shell/artnetcomponents.h"
#include "shell/language/languagemanager.h"
#include "shell/startup/programfonts.h"
#include "shell/windows/feedbackwindow.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/nightcycle/nightconversiondialog.h"
#include "simulation/realistic/simulationwindow.h"

#include "../common/largefiles.h"
#include "../common/namedchild.h"
#include "neighbourgaps.h"
#include "quickpng.h"
#include "textfit.h"
#include "windowtour.h"
#include "ownhome.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QSpinBox>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTest>
#include <QFile>
#include <QIODevice>

#include <functional>
#include <set>

using testutil::namedChild;

namespace {

// The languages whose catalogue translates something, English first.
QStringList languagesWithTranslations()
{
    QStringList codes{QStringLiteral("en")};
    for (const LanguageManager::Language &language : LanguageManager::available()) {
        if (language.code == QLatin1String("en"))
            continue;
        QTranslator translator;
        if (translator.load(QStringLiteral("%1/halvora_%2.qm")
                                .arg(LanguageManager::instance()->catalogueFolder(), language.code))
            && !translator.isEmpty())
            codes << language.code;
    }
    return codes;
}

// A "language" column with one row per language whose catalogue translates something.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : languagesWithTranslations())
        QTest::newRow(qPrintable(code)) << code;
}

void screenshot(QWidget *widget, const QString &name)
{
    const QString screen = qEnvironmentVariable("ILO_TEST_SCREEN");
    const QString folder = QDir::current().filePath(
        screen.isEmpty() ? QStringLiteral("artefacts") : QStringLiteral("artefacts-") + screen);
    QDir().mkpath(folder);
    // A tour writes some three hundred screenshots: written the quick way (quickpng.h), not with
    // the filter search of QImage's writer, which costs more than the tour spends measuring.
    const QString path = QDir(folder).filePath(name);
    if (!quickpng::save(widget->grab().toImage(), path))
        qWarning().noquote() << "screenshot not written:" << path;
}

// Visits the windows one opening at a time and gathers what they show cut off.
class Tour
{
public:
    explicit Tour(const QString &language) : m_language(language) {}

    // Every visible window but those measured already, and each of its tab widgets' pages
    // in turn.
    void scanOpenWindows(const QString &step, const QList<QWidget *> &measured = {})
    {
        QCoreApplication::processEvents();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (windowtour::isTourWindow(window) && !measured.contains(window))
                scanWindow(window, step);
        }
    }

    void scanWindow(QWidget *window, const QString &step)
    {
        if (window->isWindow() && !QTest::qWaitForWindowExposed(window, 2000))
            m_missed << QStringLiteral("%1 (%2)").arg(step, textfit::nameOf(window));
        // The window is measured once for each page of its tab widgets: the lists of the boxes
        // beside the pages, and of boxes that show as a step before left them, are opened once.
        textfit::ListMemo *lists = &m_lists;
        check(window, step, lists);
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible() || tabs->count() < 2)
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                check(window, step, lists);
            }
            tabs->setCurrentIndex(current);
            QCoreApplication::processEvents();
        }
    }

    // One panel of a window, as it shows now.
    void scanPart(QWidget *part, const QString &step)
    {
        QCoreApplication::processEvents();
        textfit::Checker checker;
        checker.lists = &m_lists;
        checker.checkPart(part);
        for (const textfit::Offender &offender : checker.offenders)
            m_lines.insert(QStringLiteral("[%1] %2 | %3").arg(m_language, step, offender.describe()));
    }

    // The modal dialog `open` runs: measured once it shows, then closed.
    void scanModal(const QString &step, const std::function<void()> &open)
    {
        bool seen = false;
        auto *timer = new QTimer;
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, timer, [this, step, &seen, timer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            timer->stop();
            seen = true;
            scanWindow(modal, step);
            screenshot(modal, QStringLiteral("%1-%2.png").arg(m_language, step));
            modal->close();
        });
        timer->start();
        open();
        delete timer;
        if (!seen)
            m_missed << step;
    }

    QStringList report() const
    {
        QStringList lines;
        for (const QString &line : m_lines)
            lines << line;
        for (const QString &step : m_missed)
            lines << QStringLiteral("[%1] %2: the window did not open").arg(m_language, step);
        return lines;
    }

private:
    void check(QWidget *window, const QString &step, textfit::ListMemo *lists)
    {
        if (window->isWindow()) {
            // The title bar shortens a title without room ("Save C… Fixture").
            neighbourgaps::Checker titles;
            titles.checkTitle(window);
            for (const neighbourgaps::Finding &finding : titles.findings)
                m_lines.insert(QStringLiteral("[%1] %2 | %3").arg(m_language, step, finding.describe()));
        }
        textfit::Checker checker;
        checker.lists = lists;
        checker.checkWindow(window);
        if (qEnvironmentVariableIsSet("ILO_TEXTFIT_VERBOSE"))
            qInfo().noquote() << step << textfit::nameOf(window) << checker.measured << "texts measured";
        for (const textfit::Offender &offender : checker.offenders)
            m_lines.insert(QStringLiteral("[%1] %2 | %3").arg(m_language, step, offender.describe()));
    }

    QString m_language;
    // The lists of the combo boxes measured so far, over every step of the tour.
    textfit::ListMemo m_lists;
    std::set<QString> m_lines;
    QStringList m_missed;
};

QAction *menuAction(QMenuBar *bar, const QString &menuName, int index)
{
    auto *menu = bar->findChild<QMenu *>(menuName);
    if (!menu)
        return nullptr;
    QList<QAction *> actions;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            actions << action;
    }
    return index < actions.size() ? actions.at(index) : nullptr;
}

// A country of the location list, and one of its states (empty for a country without states).
struct Place {
    QString country;
    QString state;
};

// The state that holds the widest city name in `font`. City names are shown as the database
// holds them, in every language: the walk over every city is made once per font.
Place stateWithWidestCity(const QFont &font)
{
    using ilo::scheduling::LocationDatabase;
    static QHash<QString, Place> found;
    const auto known = found.constFind(font.key());
    if (known != found.constEnd())
        return *known;
    const LocationDatabase &places = LocationDatabase::shipped();
    const QFontMetrics metrics(font);
    Place widestCity;
    int cityWidth = 0;
    for (const QString &country : places.countries()) {
        QStringList states = places.states(country);
        if (states.isEmpty())
            states << LocationDatabase::kNoState;
        for (const QString &state : states) {
            for (const ilo::scheduling::LocationCity &city : places.cities(country, state)) {
                if (const int width = metrics.horizontalAdvance(city.name); width > cityWidth) {
                    cityWidth = width;
                    widestCity = {country, state == LocationDatabase::kNoState ? QString() : state};
                }
            }
        }
    }
    found.insert(font.key(), widestCity);
    return widestCity;
}

// Germany with Baden-Württemberg, the state with the widest name (as the language shows it)
// and the state that holds the widest city name, as `font` draws them.
QList<Place> placesWithWidestNames(const QFont &font)
{
    using ilo::scheduling::LocationDatabase;
    const LocationDatabase &places = LocationDatabase::shipped();
    const QFontMetrics metrics(font);
    // Most languages show the states by their database names: each width is measured once.
    static QHash<QString, QHash<QString, int>> widthsByFont;
    QHash<QString, int> &widths = widthsByFont[font.key()];
    const auto widthOf = [&](const QString &text) {
        auto known = widths.constFind(text);
        if (known == widths.constEnd())
            known = widths.insert(text, metrics.horizontalAdvance(text));
        return *known;
    };
    QList<Place> picked{{QStringLiteral("Germany"), QStringLiteral("Baden-Wurttemberg")}};
    Place widestState;
    int stateWidth = 0;
    for (const QString &country : places.countries()) {
        QStringList states = places.states(country);
        if (states.isEmpty())
            states << LocationDatabase::kNoState;
        for (const QString &state : states) {
            // Places are stored by their database names and shown in the language.
            const QString shown = state == LocationDatabase::kNoState ? QString() : state;
            const QString text = ilo::scheduling::PlaceNames::state(shown);
            if (const int width = widthOf(text); width > stateWidth) {
                stateWidth = width;
                widestState = {country, shown};
            }
        }
    }
    return picked << widestState << stateWithWidestCity(font);
}

// Tabs of a given width, whatever their texts.
// What the measure finds wrong in one window, a line for each text.
QStringList offendersIn(QWidget *window)
{
    textfit::Checker checker;
    checker.checkWindow(window);
    QStringList lines;
    for (const textfit::Offender &offender : checker.offenders)
        lines << offender.describe();
    return lines;
}

class NarrowTabBar : public QTabBar
{
public:
    NarrowTabBar(int width, QWidget *parent) : QTabBar(parent), m_width(width) {}

protected:
    QSize tabSizeHint(int) const override { return {m_width, 28}; }

private:
    int m_width;
};

} // namespace

class TestClippedText : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup()
    {
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
        m_seamScope.reset();
    }

    // The forms' Windows families are drawn with the program's own font, on any desktop.
    void formFamiliesUseTheProgramFont_data()
    {
        QTest::addColumn<QString>("family");
        for (const QString &family : Startup::substitutedSansFamilies())
            QTest::newRow(qPrintable(family)) << family;
    }
    void formFamiliesUseTheProgramFont()
    {
        QFETCH(QString, family);
        const QString program = QString::fromLatin1(Startup::kProgramFontFamily);
        QVERIFY(QFontDatabase::families().contains(program));
        QCOMPARE(QFontInfo(QFont(family, 9)).family(), program);
        QFont bold(family, 9);
        bold.setBold(true);
        QCOMPARE(QFontInfo(bold).family(), program);
        QCOMPARE(QFontInfo(QApplication::font()).family(), program);
    }

    // The measure itself: a label, a button, a check box, a tab and a combo box (and its list)
    // narrower than their texts are reported; the same widgets with room are not.
    void measureFindsCutTexts_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::newRow("narrow") << true;
        QTest::newRow("wide") << false;
    }
    void measureFindsCutTexts()
    {
        QFETCH(bool, narrow);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Measure"));
        const QString text = QStringLiteral("Enable Test Mode");
        const int width = narrow ? 60 : 260;
        // Widths fixed, so that nothing widens them when the window shows.
        auto *label = new QLabel(text, &window);
        label->setGeometry(0, 0, width, 24);
        label->setFixedWidth(width);
        auto *button = new QPushButton(text, &window);
        button->setGeometry(0, 30, width, 28);
        button->setFixedWidth(width);
        auto *box = new QCheckBox(text, &window);
        box->setGeometry(0, 60, width + 24, 24);
        box->setFixedWidth(width + 24);
        auto *tabs = new NarrowTabBar(width, &window);
        tabs->setElideMode(Qt::ElideNone);
        tabs->setExpanding(false);
        tabs->addTab(text);
        tabs->setGeometry(0, 90, 300, 30);
        // A box whose current item is wider than the box, and whose list may not widen.
        auto *combo = new QComboBox(&window);
        combo->addItems({text, QStringLiteral("Sort By Insertion Order")});
        combo->setGeometry(0, 185, narrow ? 60 : 260, 26);
        combo->setFixedWidth(narrow ? 60 : 260);
        combo->view()->setMaximumWidth(narrow ? 60 : 400);
        // A child that runs past its parent's bottom edge.
        auto *holder = new QWidget(&window);
        holder->setGeometry(0, 130, 300, narrow ? 20 : 40);
        auto *cut = new QPushButton(QStringLiteral("Create"), holder);
        cut->setGeometry(0, 0, 120, 36);
        window.resize(320, 220);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList lines = offendersIn(&window);
        QVERIFY2(lines.size() == (narrow ? 7 : 0), qPrintable(lines.join(QLatin1Char('\n'))));
        if (narrow) {
            QVERIFY(lines.filter(QStringLiteral("QLabel")).size() == 1);
            QVERIFY(lines.filter(QStringLiteral("QPushButton")).size() == 2);
            QVERIFY(lines.filter(QStringLiteral("QCheckBox")).size() == 1);
            QVERIFY(lines.filter(QStringLiteral("tab 0")).size() == 1);
            QVERIFY(lines.filter(QStringLiteral("cut by")).size() == 1);
            QVERIFY(lines.filter(QStringLiteral("QComboBox")).size() == 2);
            QVERIFY(lines.filter(QStringLiteral("list width")).size() == 1);
        }
    }

    // A check box whose style sheet draws the ticked indicator larger than the unticked one,
    // as wide as it needs unticked: ticked, its text runs past its edge and is found.
    void measureFindsATickedBoxCut_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    void measureFindsATickedBoxCut()
    {
        QFETCH(bool, ticked);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Measure"));
        auto *box = new QCheckBox(QStringLiteral("Enable Art-Net"), &window);
        box->setStyleSheet(QStringLiteral(
            "QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgb(240, 130, 32); }"
            "QCheckBox::indicator:checked { border: 3px solid rgb(245, 130, 32); }"));
        box->setGeometry(0, 0, box->sizeHint().width(), 24);
        box->setFixedWidth(box->width());
        box->setChecked(ticked);
        window.resize(320, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList lines = offendersIn(&window);
        QVERIFY2(lines.size() == (ticked ? 1 : 0), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // A label laid on a combo box's row draws over what the box shows, though the box holds the
    // label whole; on a row of its own it is left alone.
    void measureFindsATextOverAField_data()
    {
        QTest::addColumn<bool>("over");
        QTest::newRow("over") << true;
        QTest::newRow("below") << false;
    }
    void measureFindsATextOverAField()
    {
        QFETCH(bool, over);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Measure"));
        auto *city = new QComboBox(&window);
        city->addItem(QStringLiteral("Berlin"));
        city->setGeometry(10, 10, 400, 24);
        auto *zone = new QLabel(QStringLiteral("Times in computer time (UTC)"), &window);
        zone->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        zone->setGeometry(150, over ? 12 : 40, 260, 21);
        window.resize(420, 70);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList lines = offendersIn(&window);
        QVERIFY2(lines.size() == (over ? 1 : 0), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // The rest of the measure: a check box whose indicator and text need more than its width,
    // two radio buttons whose texts run into each other, a tab the bar shortens, a command tile
    // that shortens its name, two source tiles shortened to the same text, a button whose
    // single "&" shows as an underlined gap and a box that shows two of its entries shortened
    // to the same text; with room (and "&&"), nothing.
    void measureFindsCrowdedAndShortenedTexts_data()
    {
        QTest::addColumn<bool>("crowded");
        QTest::newRow("crowded") << true;
        QTest::newRow("roomy") << false;
    }
    void measureFindsCrowdedAndShortenedTexts()
    {
        QFETCH(bool, crowded);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Measure"));
        const QFontMetrics metrics(window.font());
        auto *box = new QCheckBox(QStringLiteral("Enable Art-Net"), &window);
        const int boxText = metrics.horizontalAdvance(box->text());
        // Wider than the text alone, narrower than the indicator beside it.
        box->setGeometry(0, 0, crowded ? boxText + 4 : box->sizeHint().width(), 24);
        box->setFixedWidth(box->width());
        auto *single = new QRadioButton(QStringLiteral("Single Addition"), &window);
        auto *multiple = new QRadioButton(QStringLiteral("Multiple Addition"), &window);
        const int singleWidth = single->sizeHint().width();
        single->setGeometry(0, 30, singleWidth, 22);
        // Side by side, the second one's indicator where the first one's text ends.
        multiple->setGeometry(crowded ? singleWidth - 12 : singleWidth + 10, 30,
                              multiple->sizeHint().width(), 22);
        // A literal ampersand: single, it shows as an underlined gap; doubled, as itself.
        auto *save = new QPushButton(crowded ? QStringLiteral("Save & Close") : QStringLiteral("Save && Close"), &window);
        save->setGeometry(170, 0, save->sizeHint().width() + 20, 28);
        auto *tabs = new NarrowTabBar(crowded ? 50 : 200, &window);
        tabs->setElideMode(Qt::ElideRight);
        tabs->setExpanding(false);
        tabs->addTab(QStringLiteral("Enable Test Mode"));
        tabs->setGeometry(0, 60, 300, 30);
        auto *panel = new QWidget(&window);
        panel->setProperty("playlistCompactNames", true);
        panel->setGeometry(0, 100, 300, 90);
        // A command tile, and two sources whose names begin alike.
        auto *command = new AnimationBlockItem(QUuid::createUuid(), 1, QStringLiteral("Import"), QPixmap(), panel);
        const QStringList names = crowded ? QStringList{QStringLiteral("Bouncing Balls Left"), QStringLiteral("Bouncing Balls Right")}
                                          : QStringList{QStringLiteral("Balls"), QStringLiteral("Shapes")};
        for (int i = 0; i < names.size(); ++i)
            (new AnimationBlockItem(QUuid::createUuid(), 29, names[i], QPixmap(), panel))->move(80 + i * 80, 0);
        // A box that shortens its closed text: two entries that differ only in their middle
        // show the same however it shortens them.
        auto *eliding = new ilo::forms::ElidingComboBox(&window);
        eliding->addItems({QStringLiteral("Background Colour A of the Left Stage Wall"),
                           QStringLiteral("Background Colour B of the Left Stage Wall")});
        eliding->setGeometry(0, 200, crowded ? 90 : 300, 26);
        eliding->setFixedWidth(eliding->width());
        window.resize(320, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A command tile that shortens its name, as one that had no room would show it.
        if (crowded)
            command->nameLabel()->setText(QStringLiteral("Imp\u2026"));
        const QStringList lines = offendersIn(&window);
        const QString all = lines.join(QLatin1Char('\n'));
        QVERIFY2(lines.filter(QStringLiteral("indicator and text")).size() == (crowded ? 1 : 0), qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("overlaps")).size() == (crowded ? 1 : 0), qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("tab 0 | \"Enable Test Mode\" | shortened")).size() == (crowded ? 1 : 0),
                 qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("AnimationBlockItem | \"Import\" | shortened to")).size() == (crowded ? 1 : 0),
                 qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("the same shortened text")).size() == (crowded ? 2 : 0), qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("underlined gap")).size() == (crowded ? 1 : 0), qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("\"Background Colour B of the Left Stage Wall\" | shown as")).size()
                     == (crowded ? 1 : 0),
                 qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("ElidingComboBox")).size() == (crowded ? 1 : 0), qPrintable(all));
    }

    // Cells: a table whose columns are narrower than their texts and a spin box in a cell too
    // narrow for its value are reported; a shortened text with the whole of it in its tool tip,
    // and the same table with room, are not.
    void measureFindsCutCells_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::newRow("narrow") << true;
        QTest::newRow("wide") << false;
    }
    void measureFindsCutCells()
    {
        QFETCH(bool, narrow);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Measure"));
        auto *table = new QTableWidget(2, 2, &window);
        table->setGeometry(0, 0, 400, 200);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Stage Left Node 1")));
        auto *noted = new QTableWidgetItem(QStringLiteral("A long name typed by the user"));
        noted->setToolTip(noted->text());
        table->setItem(1, 0, noted);
        auto *length = new QSpinBox;
        length->setRange(1, 4096);
        length->setSuffix(QStringLiteral(" Ch"));
        length->setValue(4096);
        table->setCellWidget(0, 1, length);
        table->setColumnWidth(0, narrow ? 40 : 300);
        table->setColumnWidth(1, narrow ? 40 : 120);
        window.resize(420, 220);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList lines = offendersIn(&window);
        const QString all = lines.join(QLatin1Char('\n'));
        QVERIFY2(lines.filter(QStringLiteral("cell 0,0 | \"Stage Left Node 1\"")).size() == (narrow ? 1 : 0), qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("cell 0,1 | \"4096 Ch\" | width (spin box)")).size() == (narrow ? 1 : 0),
                 qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("cell 1,0")).isEmpty(), qPrintable(all));
    }

    void everyWindowShowsItsTextsWhole_data()
    {
        addLanguageRows();
    }
    void everyWindowShowsItsTextsWhole()
    {
        QFETCH(QString, language);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        Tour tour(language);
        {
            ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
            OpenWindow &welcome = program.welcomeWindow();
            MainWindow &window = program.mainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&welcome));
            tour.scanOpenWindows(QStringLiteral("welcome"));
            screenshot(&welcome, QStringLiteral("%1-welcome.png").arg(language));
            QTest::mouseClick(welcome.form()->pushButton, Qt::LeftButton);
            tour.scanOpenWindows(QStringLiteral("welcome, new project"));
            screenshot(&welcome, QStringLiteral("%1-welcome-new.png").arg(language));
            welcome.hide();

            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            Ui::MainWindow *ui = window.form();
            tour.scanOpenWindows(QStringLiteral("main window"));
            screenshot(&window, QStringLiteral("%1-mainwindow.png").arg(language));
            // Maximised, the panels spread over the whole screen (a bare display has no window
            // manager to maximise it: the window is given the screen's room as one would).
            {
                const QRect normal = window.geometry();
                window.showMaximized();
                const QRect screen = window.screen()->availableGeometry();
                // A window manager fits the frame to the screen's room (the client area inside
                // it is smaller by the frame); a bare display leaves the window as it is.
                if (!qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER"))
                    (void)QTest::qWaitFor([&] { return window.frameGeometry().size() == screen.size()
                                                       || window.size() == screen.size(); },
                                          2000);
                if (window.size() != screen.size())
                    window.setGeometry(screen);
                QCoreApplication::processEvents();
                tour.scanOpenWindows(QStringLiteral("main window, maximised"));
                screenshot(&window, QStringLiteral("%1-mainwindow-maximised.png").arg(language));
                window.showNormal();
                window.setGeometry(normal);
                QCoreApplication::processEvents();
            }
            const QList<QWidget *> keep{&window};
            fillDeviceTable(window);

            for (const windowtour::Step &step : windowtour::menuSteps(window)) {
                step.open();
                tour.scanOpenWindows(step.name, keep);
                for (QWidget *shown : QApplication::topLevelWidgets()) {
                    if (shown != &window && windowtour::isTourWindow(shown))
                        screenshot(shown, QStringLiteral("%1-%2-%3.png").arg(language, step.name, shown->objectName()));
                }
                windowtour::closeAllBut(keep);
            }

            // The same windows opened a second time: a window made once shows what its first
            // opening and its closing left behind.
            for (const windowtour::Step &step : windowtour::menuSteps(window)) {
                step.open();
                tour.scanOpenWindows(step.name + QStringLiteral(", second opening"), keep);
                for (QWidget *shown : QApplication::topLevelWidgets()) {
                    if (shown != &window && windowtour::isTourWindow(shown))
                        screenshot(shown, QStringLiteral("%1-%2-again-%3.png").arg(language, step.name, shown->objectName()));
                }
                windowtour::closeAllBut(keep);
            }

            // The Art-Net switches as a user ticks them: a ticked box of the Art-Net window draws
            // a larger indicator, which moves its text to the right.
            {
                ui->actionArt_Net_Configuration->trigger();
                QCheckBox *enable = window.artNet()->adaptorWindow()->getArtNetEnableCbox();
                QVERIFY(QTest::qWaitForWindowExposed(enable->window()));
                QVERIFY(!enable->isChecked());
                QTest::mouseClick(enable, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(6, enable->height() / 2));
                QVERIFY(enable->isChecked());
                tour.scanOpenWindows(QStringLiteral("art-net configuration, ticked"), keep);
                screenshot(enable->window(), QStringLiteral("%1-art-net-ticked.png").arg(language));
                windowtour::closeAllBut(keep);
                ui->actionDevice_Manager->trigger();
                tour.scanOpenWindows(QStringLiteral("device manager, ticked"), keep);
                windowtour::closeAllBut(keep);
                ui->actionArt_Net_Configuration->trigger();
                QTest::mouseClick(enable, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(6, enable->height() / 2));
                QVERIFY(!enable->isChecked());
                windowtour::closeAllBut(keep);
            }

            // Texts that change while the window is open: the fixture window as the editor's Edit
            // Fixture turns it into the editing window, then as Add Fixture opens it again.
            {
                ui->actionPatch_Editor->trigger();
                PatchWindow *patch = window.patchWindow();
                FixtureWindow *fixtures = patch->fixtureDefinitionWindow();
                ilo::Fixture edited;
                edited.fixtureName = QStringLiteral("Truss Left");
                edited.countX = 10;
                fixtures->openInEditMode(edited, 0, 0, 0);
                tour.scanOpenWindows(QStringLiteral("fixture window, edit mode"), {&window, patch});
                screenshot(fixtures, QStringLiteral("%1-fixture-edit.png").arg(language));
                fixtures->close();
                QTest::mouseClick(namedChild<QPushButton>(*patch, "btn_AddFixture"), Qt::LeftButton);
                tour.scanOpenWindows(QStringLiteral("fixture window after editing"), {&window, patch});
                screenshot(fixtures, QStringLiteral("%1-fixture-after-edit.png").arg(language));
                windowtour::closeAllBut(keep);
            }

            // Modal dialogs: measured while they run.
            tour.scanModal(QStringLiteral("options"), [&] { window.optionsAction()->trigger(); });
            QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
            if (QAction *render = menuAction(window.playlistWindow()->findChild<QMenuBar *>(),
                                             QStringLiteral("menuPlaylistRender"), 0)) {
                render->trigger();
                tour.scanOpenWindows(QStringLiteral("render dialog"), keep);
            }
            // A block's "Set Target Group" question, as its context menu asks it.
            tour.scanModal(QStringLiteral("set target group"), [&] {
                window.playlistWindow()->onBlockGroupChangeRequested(QUuid());
            });
            windowtour::closeAllBut(keep);

            // Both simulation windows, as the Simulation button shows them for a patch.
            {
                SimulationWindow simulation(&window.core());
                simulation.show();
                tour.scanOpenWindows(QStringLiteral("simulation"), keep);
                screenshot(&simulation, QStringLiteral("%1-simulation.png").arg(language));
                // Its "Save as…" asks for the fixture's name in the program's real text dialog.
                const ilo::ScopedDialogSeam realDialogs(std::make_unique<WidgetsDialogSeam>());
                tour.scanModal(QStringLiteral("save custom fixture"),
                               [&] { QTest::mouseClick(simulation.saveAsButton(), Qt::LeftButton); });
            }
            {
                SimulationWindowLegacy simulation(&window.core());
                simulation.show();
                tour.scanOpenWindows(QStringLiteral("classic simulation"), keep);
                screenshot(&simulation, QStringLiteral("%1-simulation-classic.png").arg(language));
            }
            // The classic simulation's export window, as its Save Video entry opens it.
            {
                SimulationWindowLegacy simulation(&window.core());
                simulation.show();
                simulation.exportSession()->openDialog();
                tour.scanOpenWindows(QStringLiteral("simulation export"), keep);
                windowtour::closeAllBut(keep);
            }
            // The night conversion window: its information page, then its progress page.
            {
                NightConversionDialog night;
                night.setupInfo(QStringLiteral("Winter Stage.png"), QString(), QString());
                night.show();
                tour.scanOpenWindows(QStringLiteral("night conversion"), keep);
                night.showProgressPage();
                night.setStatusText(QStringLiteral("..."));
                tour.scanOpenWindows(QStringLiteral("night conversion progress"), keep);
                night.forceClose();
            }
            // The patch editor's LED settings, image adjuster and 3D preview.
            ui->actionPatch_Editor->trigger();
            PatchWindow *patch = window.patchWindow();
            {
                LedSettingsWindow led(nullptr, &window.core().groups);
                led.show();
                tour.scanOpenWindows(QStringLiteral("led settings"), {&window, patch});
                // Its channel page, with the longest emitter names among the slots.
                auto *pages = namedChild<QTabWidget>(led, "tabWidget");
                pages->setCurrentWidget(namedChild<QWidget>(led, "tabChannel"));
                namedChild<QComboBox>(led, "cbox_Channel3")->setCurrentIndex(5); // cold white
                namedChild<QComboBox>(led, "cbox_Channel4")->setCurrentIndex(6); // warm white
                tour.scanOpenWindows(QStringLiteral("led settings channels"), {&window, patch});
            }
            patch->imageAdjuster()->show();
            tour.scanOpenWindows(QStringLiteral("image adjuster"), {&window, patch});
            // The name question of "Add Group", a modal dialog made for each question.
            tour.scanModal(QStringLiteral("add group"), [&] {
                QTest::mouseClick(namedChild<QPushButton>(*patch, "btn_AddGroup"), Qt::LeftButton);
            });
            windowtour::closeAllBut({&window, patch});
            QTest::mouseClick(namedChild<QPushButton>(*patch, "btn_3DPreview"), Qt::LeftButton);
            tour.scanOpenWindows(QStringLiteral("3d preview"), {&window, patch});
            windowtour::closeAllBut(keep);
            // Auto scene shifting, as the loop button asks for it.
            tour.scanModal(QStringLiteral("auto-shift"), [&] { ui->btn_Loop->click(); });
            // The progress window of a save's long copies, as File > Save As shows it for a
            // picture that takes a moment to copy (each piece held a little); closing it
            // cancels the copies.
            {
                QTemporaryDir media;
                const QString picture = media.filePath(QStringLiteral("Site plan.png"));
                QVERIFY(largefiles::makeFile(picture, 24 * largefiles::kMiB, 0));
                auto image = std::make_unique<Core::ImagePreset>();
                image->id = QUuid::createUuid();
                image->name = QStringLiteral("Site plan");
                image->params.imagePath = picture;
                const QUuid id = image->id;
                {
                    QMutexLocker lock(&window.core().parameterMutex);
                    window.core().presetLibrary.emplace(id, std::move(image));
                }
                ilo::setCopyPieceObserver([](const QString &, qint64) { QThread::msleep(50); });
                m_seam->fileAnswers.enqueue({media.path()});
                m_seam->textAnswers.enqueue(QStringLiteral("Site"));
                tour.scanModal(QStringLiteral("copying the project's files"),
                               [&] { ui->actionSave_As->trigger(); });
                ilo::setCopyPieceObserver({});
                QMutexLocker lock(&window.core().parameterMutex);
                window.core().presetLibrary.erase(id);
            }
            // The feedback window that the main window builds beside the about box.
            {
                FeedBackWindow feedback;
                feedback.show();
                tour.scanOpenWindows(QStringLiteral("feedback"), keep);
            }
            // Every animation's settings window, as the left side's settings area of the main
            // window shows it for a preset of that type.
            QScrollArea *area = ui->scrArea_LeftAnimationWindow;
            QWidget *previous = area->takeWidget();
            for (const ilo::settingswindows::SettingsWindowEntry &entry :
                 ilo::settingswindows::settingsWindowTable()) {
                ilo::AnimationParams params;
                params.type = entry.type;
                QMainWindow *settings =
                    entry.create(&params, nullptr, ilo::animationNameFromType(entry.type), nullptr);
                if (!settings)
                    continue;
                area->setWidget(settings);
                settings->setWindowFlags(Qt::Widget);
                settings->show();
                QCoreApplication::processEvents();
                tour.scanPart(area, QStringLiteral("settings of %1").arg(QLatin1String(entry.className)));
                if (entry.type == 3 || entry.type == 60)
                    screenshot(&window, QStringLiteral("%1-settings-%2.png")
                                            .arg(language, QLatin1String(entry.className)));
                // Gone with the area's hold on it (taken out first, it would be styled once
                // more as a window of its own on its way out).
                delete settings;
            }
            if (previous)
                area->setWidget(previous);
            // The colour panel's "Target Color" list for every type with colours, as a tile of
            // the library puts its preset on the left side.
            int targetLists = 0;
            for (const auto &[id, preset] : window.core().presetLibrary) {
                if (!preset || !preset->isRoot)
                    continue;
                ilo::AnimationParams params;
                params.type = preset->type;
                if (ilo::settingswindows::colorSlotsOf(params).isEmpty())
                    continue;
                QVERIFY(window.applyPresetSelection(id, true));
                ++targetLists;
                tour.scanPart(window.colorPanel(true),
                              QStringLiteral("target colours of %1").arg(preset->name));
                if (preset->type == 51) // Color Wipe: a long name and one per layer
                    screenshot(window.colorPanel(true),
                               QStringLiteral("%1-target-colours-%2.png").arg(language, preset->name));
            }
            QVERIFY(targetLists > 0);
            windowtour::closeAllBut(keep);
            // The time settings' location lists as a user picks through them: the states of
            // Germany, the country with the widest state name and the state with the widest
            // city name.
            window.showSchedulingInfo();
            SchedulingSettingsWindow *times = window.schedulingInfoWindow()->settingsWindow();
            times->openForScheduling(0);
            QVERIFY(QTest::qWaitForWindowExposed(times));
            auto *countries = namedChild<QComboBox>(*times, "cbox_Countries");
            auto *states = namedChild<QComboBox>(*times, "cbox_States");
            for (const Place &place : placesWithWidestNames(states->view()->font())) {
                const int role = SchedulingSettingsWindow::kPlaceKeyRole;
                countries->setCurrentIndex(countries->findData(place.country, role));
                QCOMPARE(countries->currentData(role).toString(), place.country);
                if (!place.state.isEmpty()) {
                    states->setCurrentIndex(states->findData(place.state, role));
                    QCOMPARE(states->currentData(role).toString(), place.state);
                }
                tour.scanOpenWindows(QStringLiteral("time settings in %1, %2").arg(place.country, place.state),
                                     keep);
            }
            windowtour::closeAllBut({});
        }
        const QStringList lines = tour.report();
        for (const QString &line : lines)
            qWarning().noquote() << line;
        QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("%1 texts cut off (listed above)").arg(lines.size())));
    }

    // A wrapping label whose text a line break cuts inside a word is found: a caption column of
    // a table that the other column squeezes, in Japanese, where a line may break between any
    // two characters.
    void measureFindsWordsBrokenAcrossLines_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("broken");
        QTest::newRow("squeezed") << 260 << true;
        QTest::newRow("roomy") << 700 << false;
    }
    void measureFindsWordsBrokenAcrossLines()
    {
        QFETCH(int, width);
        QFETCH(bool, broken);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Measure"));
        auto *label = new QLabel(&window);
        label->setWordWrap(true);
        label->setText(QStringLiteral("<table cellspacing='0' cellpadding='3'><tr><td>%1&nbsp;"
                                      "</td><td>halvora_netlog_20261219_113512.hlog</td>"
                                      "</tr></table>")
                           .arg(QString::fromUtf8("\u30D5\u30A9\u30EB\u30C0\u30FC")));
        label->setGeometry(0, 0, width, 120);
        label->setFixedSize(width, 120);
        window.resize(width + 20, 140);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList lines = offendersIn(&window).filter(QStringLiteral("broken"));
        QVERIFY2(lines.size() == (broken ? 1 : 0), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // The Network Log's "Log Saved" box, as a save shows it in the program's real message box:
    // its texts stay whole, the captions of its table included.
    void networkLogSavedBoxShowsItsTextsWhole_data()
    {
        addLanguageRows();
    }
    void networkLogSavedBoxShowsItsTextsWhole()
    {
        QFETCH(QString, language);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("ilo-XXXXXX")));
        QVERIFY(folder.isValid());
        const QString saved = folder.filePath(QStringLiteral("halvora_netlog_20261219_113512.hlog"));
        // The program's real boxes; the save dialog answered with a file.
        class SavingOneFile : public WidgetsDialogSeam
        {
        public:
            QString path;
            QString saveFileName(const FileRequest &) override { return path; }
        };
        auto boxes = std::make_unique<SavingOneFile>();
        boxes->path = saved;
        const ilo::ScopedDialogSeam realBoxes(std::move(boxes));
        PacketLog::PacketJournal journal;
        PacketLog::PacketLogWindow log(&journal);
        log.show();
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        // One packet captured, as the log saves what its capture delivered.
        QVERIFY(journal.start());
        journal.logReceive(QHostAddress(QStringLiteral("127.0.0.1")), 6454, "Art-Net", 7);
        QTRY_COMPARE(log.model()->totalCount(), qint64(1));
        journal.stop();
        Tour tour(language);
        tour.scanModal(QStringLiteral("network log saved"), [&] {
            QTest::mouseClick(namedChild<QPushButton>(log, "btnSaveAs"), Qt::LeftButton);
        });
        QVERIFY(QFile::exists(saved));
        const QStringList lines = tour.report();
        for (const QString &line : lines)
            qWarning().noquote() << line;
        QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("%1 texts cut off (listed above)").arg(lines.size())));
    }

    // The scheduling page's "Play From Scheduling" box has the room its text needs in the form
    // itself, in every language: a page shown before its window is laid out cannot count on
    // being widened when it shows.
    void schedulingPageGivesPlayFromSchedulingRoom_data()
    {
        addLanguageRows();
    }
    void schedulingPageGivesPlayFromSchedulingRoom()
    {
        QFETCH(QString, language);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        Core core;
        SchedulingWindow page(&core, nullptr);
        QCheckBox *box = page.getPlayFromSchedulingCheckBox();
        QVERIFY(box);
        box->ensurePolished();
        const int right = box->x() + box->width();
        QVERIFY2(box->width() >= box->sizeHint().width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, the form gives %3")
                                .arg(box->text())
                                .arg(box->sizeHint().width())
                                .arg(box->width())));
        // Clear of the buttons beside it.
        for (QPushButton *button : page.findChildren<QPushButton *>()) {
            const bool sameRow = button->y() < box->y() + box->height() && box->y() < button->y() + button->height();
            if (button->parentWidget() == box->parentWidget() && sameRow && button->x() > box->x())
                QVERIFY2(right + 4 <= button->x(), qPrintable(button->text()));
        }
    }

    // The neighbour measure: push buttons that touch, a button at the window's edge, a radio
    // button whose text runs up to the button after it, a caption that runs up to its field and
    // a window too narrow for its title are reported; the same controls with air are not.
    void neighbourMeasureFindsTouchingControls_data()
    {
        QTest::addColumn<bool>("crowded");
        QTest::newRow("crowded") << true;
        QTest::newRow("roomy") << false;
    }
    void neighbourMeasureFindsTouchingControls()
    {
        QFETCH(bool, crowded);
        const int air = crowded ? 0 : 10;
        QWidget window;
        window.setWindowTitle(QStringLiteral("Measure"));
        auto *add = new QPushButton(QStringLiteral("Aktualisieren"), &window);
        add->setGeometry(20, 20, add->sizeHint().width(), 30);
        auto *close = new QPushButton(QStringLiteral("Hinzufügen"), &window);
        close->setGeometry(add->geometry().right() + 1 + air, 20, close->sizeHint().width(), 30);
        auto *arc = new QRadioButton(QStringLiteral("Bogen"), &window);
        arc->setGeometry(20, 70, arc->sizeHint().width(), 22);
        auto *preview = new QPushButton(QStringLiteral("Vorschau"), &window);
        preview->setGeometry(arc->x() + arc->sizeHint().width() + air, 66, preview->sizeHint().width(), 30);
        auto *caption = new QLabel(QStringLiteral("X オフセット:"), &window);
        caption->setGeometry(20, 120, caption->sizeHint().width(), 22);
        auto *field = new QSpinBox(&window);
        field->setGeometry(caption->geometry().right() + 1 + air, 118, 80, 25);
        const int width = std::max(close->geometry().right(), preview->geometry().right()) + 1;
        window.resize(width + (crowded ? 2 : 12), 170);
        QDialog dialog(&window);
        dialog.setWindowTitle(QStringLiteral("Remove Fixture"));
        dialog.resize(crowded ? 120 : 320, 100);
        window.show();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Both may have been moved by a window manager, never resized.
        window.resize(width + (crowded ? 2 : 12), 170);
        dialog.resize(crowded ? 120 : 320, 100);
        neighbourgaps::Checker checker;
        checker.checkWindow(&window);
        checker.checkWindow(&dialog);
        QStringList lines;
        for (const neighbourgaps::Finding &finding : checker.findings)
            lines << finding.describe();
        const QString all = lines.join(QLatin1Char('\n'));
        QCOMPARE(lines.filter(QStringLiteral("| touches")).size(), crowded ? 1 : 0);
        QVERIFY2(lines.filter(QStringLiteral("too close to the window's edge")).isEmpty() != crowded,
                 qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("\"Bogen\" | text runs into")).size() == (crowded ? 1 : 0),
                 qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("caption runs into")).size() == (crowded ? 1 : 0), qPrintable(all));
        QVERIFY2(lines.filter(QStringLiteral("too narrow for its title")).size() == (crowded ? 1 : 0),
                 qPrintable(all));
    }

    // The patch editor's fixture window (as Add Fixture opens it, as Edit Fixture turns it into
    // the editing window, and as Add Fixture opens it again) and its Remove Fixture and Remove
    // Group windows, in every language, as the editor's buttons open them: their buttons keep a margin to each
    // other and to the window's edge, radio buttons and captions keep clear of the control
    // beside them, and each window is wide enough for its whole title.
    void patchEditorWindowsKeepTheirNeighboursApart_data()
    {
        addLanguageRows();
    }
    void patchEditorWindowsKeepTheirNeighboursApart()
    {
        QFETCH(QString, language);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        QStringList lines;
        const auto check = [&lines, &language](QWidget *window, const QString &step) {
            QCoreApplication::processEvents(); // the room the texts are given when it shows
            const auto scan = [&] {
                neighbourgaps::Checker checker;
                checker.checkWindow(window);
                for (const neighbourgaps::Finding &finding : checker.findings)
                    lines << QStringLiteral("[%1] %2 | %3").arg(language, step, finding.describe());
            };
            scan();
            for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
                const int current = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i) {
                    if (i == current || !tabs->isVisible())
                        continue;
                    tabs->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    scan();
                }
                tabs->setCurrentIndex(current);
            }
            screenshot(window, QStringLiteral("%1-neighbours-%2.png").arg(language, step));
        };
        {
            Core core;
            PatchWindow editor(&core);
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            QTest::mouseClick(namedChild<QPushButton>(editor, "btn_AddFixture"), Qt::LeftButton);
            FixtureWindow *fixtures = editor.fixtureDefinitionWindow();
            QTRY_VERIFY(fixtures->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(fixtures));
            check(fixtures, QStringLiteral("fixture window"));
            fixtures->close();
            // Its texts change with Edit Fixture and again when it closes: the buttons keep
            // their air in both, and on every later opening.
            ilo::Fixture edited;
            edited.fixtureName = QStringLiteral("Truss Left");
            fixtures->openInEditMode(edited, 0, 0, 0);
            QVERIFY(QTest::qWaitForWindowExposed(fixtures));
            check(fixtures, QStringLiteral("fixture window, edit mode"));
            fixtures->close();
            QTest::mouseClick(namedChild<QPushButton>(editor, "btn_AddFixture"), Qt::LeftButton);
            QTRY_VERIFY(fixtures->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(fixtures));
            check(fixtures, QStringLiteral("fixture window, second opening"));
            fixtures->close();
            // The editor's questions run as modal dialogs that exist only while they are asked:
            // no scan of the shown windows finds them, so each is opened here.
            for (const char *button : {"btn_AddGroup", "btn_RemoveFixture", "btn_RemoveGroup"}) {
                bool seen = false;
                QTimer::singleShot(0, &editor, [&] {
                    QTRY_VERIFY(QApplication::activeModalWidget());
                    QWidget *modal = QApplication::activeModalWidget();
                    QVERIFY(QTest::qWaitForWindowExposed(modal));
                    seen = true;
                    check(modal, QString::fromLatin1(button));
                    modal->close();
                });
                QTest::mouseClick(namedChild<QPushButton>(editor, button), Qt::LeftButton);
                QVERIFY2(seen, button);
            }
        }
        lines.removeDuplicates(); // a window's controls outside its tabs are seen once per tab
        for (const QString &line : lines)
            qWarning().noquote() << line;
        QVERIFY2(lines.isEmpty(),
                 qPrintable(QStringLiteral("%1 controls without air (listed above)").arg(lines.size())));
    }

private:
    // Devices as a rig has them, so that the device manager's lists show typical rows: names
    // as long as a node's short name gets, the widest addresses, both directions, a fixed mode.
    static void fillDeviceTable(MainWindow &window)
    {
        Core &core = window.core();
        QList<ilo::DeviceManagerEntry> rows;
        const struct {
            const char *name;
            const char *ip;
            int universe;
            bool input;
            int mode;
        } samples[] = {{"Stage Left Node 1", "192.168.100.201", 0x0A, false, 0},
                       {"Truss West 16 Out", "192.168.100.202", 0xFF, true, 4},
                       {"Pixel Bar Wall", "10.0.0.9", 0x21, false, 1}};
        for (const auto &sample : samples) {
            ilo::DeviceManagerEntry row;
            row.isAddedDev = true;
            row.port = 6454;
            row.name = QString::fromLatin1(sample.name);
            row.ip = QString::fromLatin1(sample.ip);
            row.universeNumber = sample.universe;
            row.bindIndex = 0xFF;
            row.isInput = sample.input;
            row.channelModeIndex = sample.mode;
            row.ch_Lenght = sample.mode == 4 ? 4096 : 512;
            rows << row;
        }
        {
            const QMutexLocker locker(&core.deviceTableMutex);
            core.devices = rows;
        }
        DeviceManagerWindow *devices = window.artNet()->deviceManager();
        devices->updateDevicesTableWidget();
        devices->updateAddedDevicesTableWidget();
    }

    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    // One recent project, so the welcome window shows a row with its time stamp.
    const QString shows = home.filePath(QStringLiteral("Shows/Winter Stage"));
    QDir().mkpath(shows);
    QFile project(QDir(shows).filePath(QStringLiteral("Winter Stage.hproj")));
    project.open(QIODevice::WriteOnly);
    project.write("{}");
    project.close();
    QFile recent(home.filePath(QStringLiteral("Documents/IloV2/recent.json")));
    recent.open(QIODevice::WriteOnly);
    recent.write(QJsonDocument(QJsonArray{QJsonObject{
                                   {QStringLiteral("fileName"), QStringLiteral("Winter Stage")},
                                   {QStringLiteral("location"), shows},
                                   {QStringLiteral("lastBuildTime"), QStringLiteral("24.12.2025 21:05")}}})
                     .toJson());
    recent.close();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (qEnvironmentVariableIsSet("ILO_CATALOGUE_FOLDER"))
        LanguageManager::instance()->setCatalogueFolder(qEnvironmentVariable("ILO_CATALOGUE_FOLDER"));
    ProgramWindows::prepareApplication();
    TestClippedText test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_clippedtext.moc"
