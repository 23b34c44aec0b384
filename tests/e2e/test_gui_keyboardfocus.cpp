// The keyboard reaches every input of every window, and the user sees where it is. The windows
// are opened as a user reaches them (the welcome window and its new-project page, the main
// window, the windows of tests/e2e/windowtour.h, the options and auto-shift dialogs, the
// playlist's render dialog, the patch editor's image adjuster and 3D preview, the live window and
// both simulation windows), in Spanish as a user at 1366 × 768 had it. In each window:
// - Tab, pressed on the widget that has the focus, visits every visible, enabled input in sight
//   (not beyond the window's edges; a scroll area's or a view's hidden part counts) (buttons
//   of every kind, the library tiles and face buttons, fields, spin boxes, combo boxes, sliders,
//   lists, trees, tables, tab bars, views) exactly once before it comes back to the first; no
//   input is left out and none holds the focus (a table that keeps Tab for its cells); a group of
//   radio buttons with a ticked one is entered at that one, as the arrows choose inside it;
// - each input, as Tab gives it the focus, looks clearly different from the same input without
//   the focus (grabbed from its window with the space around it);
// - in every menu bar, the entry the keyboard is on and the first entry of its menu, reached by
//   Down, look clearly different from the same entries not chosen.
// One run lists every offender. And a library tile, reached by Tab and chosen with Space, puts
// its preset on the side as a click does.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "core/core.h"
#include "core/params/rootpresets.h"
#include "live/animationblockitem.h"
#include "live/scenebuttoncontainer.h"
#include "live/facedirectionbutton.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "shell/language/languagemanager.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/realistic/simulationwindow.h"

#include "../common/librarytiles.h"
#include "../common/namedchild.h"
#include "everywindow.h"
#include "windowtour.h"
#include "ownhome.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGraphicsView>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <map>
#include <set>

using testutil::namedChild;

namespace {

QString nameOf(const QWidget *widget)
{
    QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                  : QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                                                 QString::fromLatin1(widget->metaObject()->className()));
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && !button->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(button->text());
    return name;
}

QString windowName(const QWidget *window)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(window->metaObject()->className()),
                                           window->windowTitle());
}

// The parts a compound input is made of (a spin box's field, a tab bar's scroll arrows).
bool isPartOfAnInput(const QWidget *widget)
{
    for (const QWidget *parent = widget->parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent)
            || qobject_cast<const QTabBar *>(parent))
            return true;
    }
    return false;
}

// What a user can operate in `window`: every widget of the kinds that take input, and any other
// that takes the focus by Tab, as long as it shows and is enabled.
// An unticked radio button of a group that has a ticked one: Tab enters the group at the ticked
// one and the arrow keys move inside it.
bool reachedThroughItsGroup(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    if (!button || !button->isCheckable() || button->isChecked())
        return false;
    QList<QAbstractButton *> group;
    if (button->group() && button->group()->exclusive())
        group = button->group()->buttons();
    else if (!button->group() && button->autoExclusive() && button->parentWidget())
        group = button->parentWidget()->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QAbstractButton *other : group) {
        if (other != button && other->autoExclusive() == button->autoExclusive() && other->isChecked()
            && other->isVisible() && other->isEnabled())
            return true;
    }
    return false;
}

// Whether the user sees `widget` or can scroll it into sight (inside a scroll area or a view);
// one placed beyond its window's edges is not seen.
bool inSight(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (inWindow.intersects(window->rect()) && !widget->visibleRegion().isEmpty())
        return true;
    for (const QWidget *parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent))
            return true;
    }
    return false;
}

bool isInput(const QWidget *widget, const QWidget *window)
{
    if (widget->window() != window || widget->isWindow() || !widget->isVisible() || !widget->isEnabled()
        || widget->focusProxy() || isPartOfAnInput(widget))
        return false;
    if (widget->objectName() == QLatin1String("ilo_focusRing") || reachedThroughItsGroup(widget)
        || !inSight(widget))
        return false;
    if (qobject_cast<const QScrollBar *>(widget) || qobject_cast<const QHeaderView *>(widget))
        return false;
    if (const auto *tile = qobject_cast<const AnimationBlockItem *>(widget))
        return tile->getAnimType() != 0; // an inert tile does nothing
    if (const auto *area = qobject_cast<const QScrollArea *>(widget); area && area->widget())
        return false; // its content holds the inputs
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QTabBar *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QGraphicsView *>(widget)
        || qobject_cast<const FaceDirectionButton *>(widget))
        return true;
    return widget->focusPolicy() & Qt::TabFocus;
}

QList<QWidget *> inputsOf(QWidget *window)
{
    QList<QWidget *> inputs;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (isInput(child, window))
            inputs << child;
    }
    return inputs;
}

// The widget as the window shows it, with the room around it where a focus frame may lie.
QImage shownAround(QWidget *widget)
{
    QWidget *window = widget->window();
    const QRect rect = QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()).adjusted(-4, -4, 4, 4)
                       & window->rect();
    return window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels that changed clearly (one channel by 60 or more): a focus indication must be seen.
int clearlyChanged(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qRed(pa[x]) - qRed(pb[x])) >= 60 || std::abs(qGreen(pa[x]) - qGreen(pb[x])) >= 60
                || std::abs(qBlue(pa[x]) - qBlue(pb[x])) >= 60)
                ++changed;
        }
    }
    return changed;
}

// Enough clearly changed pixels to be seen: a line along a side of the widget.
bool seen(const QImage &focused, const QImage &unfocused)
{
    const int enough = std::max(8, std::min(focused.width(), focused.height()) / 2);
    return clearlyChanged(focused, unfocused) >= enough;
}

class KeyTour
{
public:
    void checkOpenWindows(const QString &step, const QList<QWidget *> &checked = {})
    {
        QCoreApplication::processEvents();
        QList<QPointer<QWidget>> windows;
        for (QWidget *window : QApplication::topLevelWidgets())
            windows.append(window);
        for (const QPointer<QWidget> &window : windows) {
            if (window && windowtour::isTourWindow(window) && !checked.contains(window))
                checkWindow(window, step);
        }
    }

    void checkWindow(QWidget *window, const QString &step)
    {
        const QString where = QStringLiteral("%1 | %2").arg(step, windowName(window));
        if (!QTest::qWaitForWindowExposed(window, 10000)) {
            m_lines.insert(where + QStringLiteral(": did not open"));
            return;
        }
        ++m_windows;
        window->raise();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, 5000)) {
            m_lines.insert(where + QStringLiteral(": not active"));
            return;
        }
        const QList<QWidget *> inputs = inputsOf(window);
        if (inputs.isEmpty())
            return;
        // Each input as it shows without the focus (a window that puts its focus on a field
        // once it shows is let do so first).
        for (int i = 0; i < 5 && QApplication::focusWidget(); ++i) {
            QApplication::focusWidget()->clearFocus();
            QCoreApplication::processEvents();
        }
        std::map<QWidget *, QImage> unfocused;
        for (QWidget *input : inputs)
            unfocused[input] = shownAround(input);

        // Tab from the first input round the window, as a user presses it on what has the focus.
        QWidget *first = inputs.first();
        // A window the program opened a moment ago may take the activation meanwhile.
        for (int attempt = 0; attempt < 5 && QApplication::focusWidget() != first; ++attempt) {
            if (attempt > 0) {
                window->activateWindow();
                (void)QTest::qWaitForWindowActive(window, 5000);
                QTest::qWait(200);
            }
            first->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
        }
        std::map<QWidget *, int> reached;
        std::map<QWidget *, QImage> focused;
        QList<QPointer<QWidget>> visited{QApplication::focusWidget()};
        if (QApplication::focusWidget())
            focused[QApplication::focusWidget()] = shownAround(QApplication::focusWidget());
        const int presses = int(inputs.size()) * 2 + 4;
        bool round = false;
        int reactivations = 0;
        for (int i = 0; i < presses; ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus->window() != window) {
                // A window the program opened a moment ago (a preview) took the activation:
                // back to this one, where the user was, and Tab from there once more.
                if (++reactivations > 5 || !visited.last())
                    break;
                window->activateWindow();
                (void)QTest::qWaitForWindowActive(window, 5000);
                QTest::qWait(200);
                visited.last()->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                --i;
                continue;
            }
            QTest::keyClick(focus, Qt::Key_Tab);
            QCoreApplication::processEvents();
            QWidget *now = QApplication::focusWidget();
            if (!now || now->window() != window)
                continue;
            if (now == visited.first()) {
                round = true;
                break;
            }
            visited << now;
            if (!focused.count(now))
                focused[now] = shownAround(now);
        }
        for (const QPointer<QWidget> &widget : visited)
            if (widget)
                ++reached[widget];
        if (!round) {
            QWidget *last = visited.isEmpty() ? nullptr : visited.last().data();
            m_lines.insert(QStringLiteral("%1: Tab never comes back to %2 (stays in %3)")
                               .arg(where, nameOf(first), last ? nameOf(last) : QStringLiteral("nothing")));
        }
        for (QWidget *input : inputs) {
            const int times = reached.count(input) ? reached[input] : 0;
            if (times == 0) {
                const QRect at(input->mapTo(window, QPoint(0, 0)), input->size());
                m_lines.insert(QStringLiteral("%1: %2 at %3,%4 not reached by Tab")
                                   .arg(where, nameOf(input)).arg(at.x()).arg(at.y()));
                continue;
            }
            if (times > 1)
                m_lines.insert(QStringLiteral("%1: %2 reached %3 times in one round")
                                   .arg(where, nameOf(input)).arg(times));
            if (unfocused.count(input) && focused.count(input) && !seen(focused[input], unfocused[input]))
                m_lines.insert(QStringLiteral("%1: the focus on %2 at %6,%7 does not show (%3 changed pixels in %4x%5)")
                                   .arg(where, nameOf(input))
                                   .arg(clearlyChanged(focused[input], unfocused[input]))
                                   .arg(focused[input].width())
                                   .arg(focused[input].height())
                                   .arg(input->mapTo(window, QPoint(0, 0)).x())
                                   .arg(input->mapTo(window, QPoint(0, 0)).y()));
        }
        ++m_checkedInputs;
        m_inputs += int(inputs.size());
        for (QMenuBar *bar : window->findChildren<QMenuBar *>())
            if (bar->isVisible())
                checkMenuBar(bar, where);
    }

    // The menu bar's entries and their first items, chosen as the keyboard chooses them.
    void checkMenuBar(QMenuBar *bar, const QString &where)
    {
        for (QAction *action : bar->actions()) {
            if (!action->menu() || !action->isVisible() || !action->isEnabled())
                continue;
            const QRect entry = bar->actionGeometry(action);
            const QImage idle = bar->grab(entry).toImage().convertToFormat(QImage::Format_RGB32);
            bar->setActiveAction(action);
            QMenu *menu = action->menu();
            if (!QTest::qWaitForWindowExposed(menu, 3000)) {
                m_lines.insert(QStringLiteral("%1: menu %2 did not open").arg(where, action->text()));
                continue;
            }
            const QImage chosen = bar->grab(entry).toImage().convertToFormat(QImage::Format_RGB32);
            if (!seen(chosen, idle))
                m_lines.insert(QStringLiteral("%1: the menu bar entry %2 does not show it is chosen")
                                   .arg(where, action->text()));
            QAction *firstItem = nullptr;
            for (QAction *item : menu->actions())
                if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
                    firstItem = item;
                    break;
                }
            if (firstItem) {
                const QRect itemRect = menu->actionGeometry(firstItem);
                const QImage before = menu->grab(itemRect).toImage().convertToFormat(QImage::Format_RGB32);
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::qWait(100); // drawn

                if (menu->activeAction() != firstItem)
                    m_lines.insert(QStringLiteral("%1: Down in menu %2 does not choose %3")
                                       .arg(where, action->text(), firstItem->text()));
                const QImage after = menu->grab(itemRect).toImage().convertToFormat(QImage::Format_RGB32);
                if (!seen(after, before))
                    m_lines.insert(QStringLiteral("%1: the chosen item %2 of menu %3 does not show")
                                       .arg(where, firstItem->text(), action->text()));
            }
            QTest::keyClick(menu, Qt::Key_Escape);
            menu->hide();
            bar->setActiveAction(nullptr);
            QCoreApplication::processEvents();
        }
        ++m_menuBars;
    }

    // The modal dialog that `open` runs: checked once it shows, then closed.
    void checkModal(const QString &step, const std::function<void()> &open)
    {
        bool shown = false;
        QTimer timer;
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this, step, &shown, &timer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            timer.stop();
            shown = true;
            checkWindow(modal, step);
            modal->close();
        });
        timer.start();
        open();
        if (!shown)
            m_lines.insert(QStringLiteral("%1: did not open").arg(step));
    }

    QStringList report() const { return {m_lines.begin(), m_lines.end()}; }
    int windows() const { return m_windows; }
    int inputs() const { return m_inputs; }
    int menuBars() const { return m_menuBars; }

private:
    std::set<QString> m_lines;
    int m_windows = 0;
    int m_checkedInputs = 0;
    int m_inputs = 0;
    int m_menuBars = 0;
};


} // namespace

class TestKeyboardFocus : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<ilo::ScriptedDialogSeam>());
    }
    void cleanup()
    {
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
        m_seamScope.reset();
    }

    void everyInputIsReachedByTabAndShowsTheFocus()
    {
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("es")));
        KeyTour tour;
        windowtour::walkEveryWindow(tour);
        qInfo().noquote() << tour.windows() << "windows," << tour.inputs() << "inputs," << tour.menuBars()
                          << "menu bars";
        QVERIFY(tour.windows() >= 20);
        const QStringList lines = tour.report();
        for (const QString &line : lines)
            qWarning().noquote() << line;
        QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("%1 keyboard faults (listed above)").arg(lines.size())));
    }

    // A library tile reached by Tab and chosen with Space is chosen as a click chooses it: the
    // side plays its preset and the tile shows it chosen.
    void aLibraryTileIsChosenWithTheKeyboard()
    {
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        OpenWindow &welcome = program.welcomeWindow();
        MainWindow &window = program.mainWindow();
        QTest::mouseClick(welcome.form()->pushButton, Qt::LeftButton);
        welcome.hide();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, 10000));
        // One group with a fixture, chosen, and its first scene.
        Core &core = window.core();
        QVERIFY(!core.groups.isEmpty());
        ilo::Group &group = core.groups[0];
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->targetIP = {127, 0, 44, 3};
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < 4; ++i) {
            ilo::LED led;
            led.position = {quint16(i), 0, 0};
            led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
            led.address = quint16(3 * i);
            fixture->leds.push_back(led);
        }
        corvane->fixtures.push_back(std::move(fixture));
        group.corvanes.push_back(std::move(corvane));
        emit window.patchWindow()->CreatePatch({group.name});
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);

        const QUuid preset = ilo::rootPresetId(QStringLiteral("Rainbow"));
        QPointer<AnimationBlockItem> tile = testutil::libraryTile(window, preset);
        QVERIFY(tile);
        // Its library tab shows, as a user picks it.
        for (QWidget *parent = tile->parentWidget(); parent; parent = parent->parentWidget()) {
            if (auto *libraryTabs = qobject_cast<QTabWidget *>(parent)) {
                for (int i = 0; i < libraryTabs->count(); ++i)
                    if (libraryTabs->widget(i)->isAncestorOf(tile))
                        libraryTabs->setCurrentIndex(i);
            }
        }
        QTRY_VERIFY(tile->isVisible());
        QVERIFY(!tile->isClicked());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, 10000));
        if (!QApplication::focusWidget())
            window.form()->tabWidget->tabBar()->setFocus(Qt::TabFocusReason);
        int presses = 0;
        while (QApplication::focusWidget() != tile && presses++ < 3000) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QVERIFY2(QApplication::focusWidget() == tile, "Tab never reaches the tile");
        QTest::keyClick(tile, Qt::Key_Space);
        // The library may lay its tiles out anew: the tile of that preset shows it chosen.
        QTRY_VERIFY_WITH_TIMEOUT(testutil::libraryTile(window, preset)
                                     && testutil::libraryTile(window, preset)->isClicked(),
                                 5000);
        windowtour::closeAllBut({});
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The caret shows without blinking, so a field's focus is seen at any moment.
    QApplication::setCursorFlashTime(0);
    ProgramWindows::prepareApplication();
    TestKeyboardFocus test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_keyboardfocus.moc"
