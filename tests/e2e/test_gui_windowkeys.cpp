// What the keyboard finds in every window the program opens: the welcome window (with and
// without its new-project fields), then every window of the tour of the main window's menus and
// buttons (windowtour.h), each opened twice, as a user opens it again. In each shown window the
// focus is on its first input: the first line edit, spin box, combo box, text box, slider or list
// of its Tab chain, found here by walking that chain. The windows with one obvious action name
// it in the table below: Escape on the focused widget presses Cancel where the window has one,
// and Return presses the window's action. Every finding is collected and reported together.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "platform/scripteddialogseam.h"
#include "platform/urlopener.h"
#include "privatenetwork.h"
#include "windowtour.h"
#include "ownhome.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

// The action Return presses and the button Escape presses, by window class.
struct Keys {
    const char *primary;
    const char *cancel; // null: the window has no Cancel
};

const QHash<QString, Keys> &windowKeys()
{
    static const QHash<QString, Keys> keys{
        {QStringLiteral("OpenWindow"), {"btn_Create", nullptr}},
        {QStringLiteral("ArtNetAdaptorWindow"), {"btn_SaveAndClose", nullptr}},
        {QStringLiteral("AddDeviceWindow"), {"btn_Add", "btn_Cancel"}},
        {QStringLiteral("PatchStartWindow"), {"btn_Create", "btn_Cancel"}},
        {QStringLiteral("FixtureWindow"), {"btn_AddnClose", nullptr}},
        {QStringLiteral("CorvaneWindow"), {"btn_AddnClose", nullptr}},
    };
    return keys;
}

QString nameOf(const QWidget *window)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(window->metaObject()->className()),
                                           window->windowTitle());
}

bool isInput(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return !edit->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
           || qobject_cast<const QAbstractItemView *>(widget);
}

// The first input a user reaches with Tab from the window's start.
QWidget *expectedFirstInput(QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled()
            || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            continue;
        // A spin box's or combo box's inner line edit stands for its box.
        QWidget *outer = w->parentWidget();
        QWidget *candidate = outer && (qobject_cast<QAbstractSpinBox *>(outer) || qobject_cast<QComboBox *>(outer))
                                 ? outer
                                 : w;
        if (isInput(candidate))
            return candidate;
    }
    return nullptr;
}

// A tool window counts as active while its parent is: the keys go to the one that is.
// A window shown again on a display without a window manager does not get the focus back from
// the X server however long one asks (five seconds a window went that way): with `byHand` the
// application makes it its active window itself after a second, as a window manager would.
bool activate(QWidget *window, bool byHand = false)
{
    for (int attempt = 0; attempt < 5 && QApplication::activeWindow() != window; ++attempt) {
        window->activateWindow();
        // One attempt of five: the caller checks what this returns.
        (void)QTest::qWaitForWindowActive(window, 2000);
        for (int wait = 0; wait < 20 && QApplication::activeWindow() != window; ++wait)
            QTest::qWait(50);
        if (byHand && QApplication::activeWindow() != window)
            QApplication::setActiveWindow(window);
    }
    return QApplication::activeWindow() == window;
}

class KeysTour
{
public:
    // The windows shown now that were not shown before, apart from those kept open.
    QList<QWidget *> newWindows(const QList<QWidget *> &keep) const
    {
        QList<QWidget *> shown;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (windowtour::isTourWindow(widget) && !keep.contains(widget)
                && !(widget->windowFlags() & Qt::FramelessWindowHint))
                shown.append(widget);
        }
        return shown;
    }

    void checkFocus(QWidget *window, const QString &step)
    {
        ++m_checked;
        QWidget *expected = expectedFirstInput(window);
        QWidget *focus = window->focusWidget();
        if (!expected)
            return;
        if (!focus || (focus != expected && !expected->isAncestorOf(focus)))
            m_findings << QStringLiteral("%1 (%2): the focus is on %3, not on its first input %4")
                              .arg(nameOf(window), step,
                                   focus ? QString::fromLatin1(focus->metaObject()->className()) + " "
                                               + focus->objectName()
                                         : QStringLiteral("nothing"),
                                   expected->objectName());
    }

    // Presses the key on the focus widget; true when the button was pressed by it.
    bool keyPresses(QWidget *window, Qt::Key key, QAbstractButton *button)
    {
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(focus, key);
        QTest::qWait(50);
        return clicked.count() == 1;
    }

    void checkKeys(QWidget *window, const QString &step, const std::function<void()> &reopen)
    {
        const QString className = QString::fromLatin1(window->metaObject()->className());
        const auto found = windowKeys().constFind(className);
        if (found == windowKeys().cend())
            return;
        const Keys keys = found.value();
        auto *primary = window->findChild<QPushButton *>(QString::fromLatin1(keys.primary));
        if (!primary || !primary->isVisible()) {
            qInfo().noquote() << nameOf(window) << "shows no" << keys.primary;
            // The welcome window shows Create only with its new-project fields.
            return;
        }
        if (keys.cancel) {
            auto *cancel = window->findChild<QAbstractButton *>(QString::fromLatin1(keys.cancel));
            if (!cancel)
                m_findings << QStringLiteral("%1: no %2").arg(nameOf(window), QLatin1String(keys.cancel));
            else if (!keyPresses(window, Qt::Key_Escape, cancel))
                m_findings << QStringLiteral("%1 (%2): Escape does not press %3")
                                  .arg(nameOf(window), step, QLatin1String(keys.cancel));
            reopen();
            if (!window->isVisible()) {
                m_findings << QStringLiteral("%1: not shown again").arg(nameOf(window));
                return;
            }
            QTest::qWait(50);
        }
        if (!keyPresses(window, Qt::Key_Return, primary))
            m_findings << QStringLiteral("%1 (%2): Return does not press %3")
                              .arg(nameOf(window), step, QLatin1String(keys.primary));
        m_keyed << className;
    }

    // Every window the step opened, once as it opens and once shown again.
    void visit(const QString &step, const std::function<void()> &open, const QList<QWidget *> &keep)
    {
        open();
        QTest::qWait(100);
        const QList<QWidget *> shown = newWindows(keep);
        if (shown.isEmpty())
            m_findings << QStringLiteral("%1: opened no window").arg(step);
        for (QWidget *window : shown) {
            if (!QTest::qWaitForWindowExposed(window) || !activate(window)) {
                m_findings << QStringLiteral("%1 (%2): not active").arg(nameOf(window), step);
                continue;
            }
            QTest::qWait(50);
            checkFocus(window, step);
        }
        // Shown again after a close: the focus starts from the first input again, whatever
        // was pressed the time before.
        for (QWidget *window : shown) {
            if (!window->isVisible())
                continue;
            QWidget *last = nullptr;
            for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
                if (qobject_cast<QPushButton *>(w) && w->isVisible() && w->isEnabled())
                    last = w;
            }
            if (last)
                last->setFocus(Qt::TabFocusReason);
            window->hide();
        }
        open();
        QTest::qWait(100);
        // All of them first: pressing a window's keys may open or refresh another.
        const QList<QWidget *> again = newWindows(keep);
        for (QWidget *window : again) {
            if (!QTest::qWaitForWindowExposed(window)) {
                m_findings << QStringLiteral("%1 (%2): not shown again").arg(nameOf(window), step);
                continue;
            }
            activate(window, true);
            QTest::qWait(50);
            checkFocus(window, step + QStringLiteral(", shown again"));
        }
        for (QWidget *window : again) {
            if (!window->isVisible())
                m_findings << QStringLiteral("%1 (%2): closed by another window's keys").arg(nameOf(window), step);
            else
                checkKeys(window, step, open);
        }
        qInfo().noquote() << step << "visited," << again.size() << "windows";
        windowtour::closeAllBut(keep);
    }

    QStringList m_findings;
    QSet<QString> m_keyed;
    int m_checked = 0;
};

} // namespace

class TestWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_urls = ilo::installUrlOpener([](const QUrl &) { return true; });
    }
    void cleanupTestCase() { ilo::installUrlOpener(m_urls); }

    void everyWindowTakesTheKeys()
    {
        const ilo::ScopedDialogSeam seam(std::make_unique<ilo::ScriptedDialogSeam>());
        KeysTour tour;
        {
            ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
            OpenWindow &welcome = program.welcomeWindow();
            MainWindow &window = program.mainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&welcome));
            QVERIFY(activate(&welcome));
            QTest::qWait(50);
            tour.checkFocus(&welcome, QStringLiteral("welcome"));
            // New, pressed from the keyboard, opens the name field with the focus in it.
            welcome.form()->pushButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(welcome.form()->pushButton, Qt::Key_Space);
            QTest::qWait(50);
            tour.checkFocus(&welcome, QStringLiteral("welcome, new project"));
            tour.checkKeys(&welcome, QStringLiteral("welcome, new project"), [] {});
            welcome.hide();

            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Alt, pressed and released alone, takes the keyboard to the menu bar (the program's
            // style navigates menus by Alt); Escape leaves it.
            QVERIFY(activate(&window));
            QTest::keyPress(&window, Qt::Key_Alt);
            QTest::keyRelease(&window, Qt::Key_Alt);
            QTRY_VERIFY2(window.menuBar()->activeAction(), "Alt does not reach the menu bar");
            QTest::keyClick(window.menuBar(), Qt::Key_Escape);
            QTRY_VERIFY(!window.menuBar()->activeAction());
            const QList<QWidget *> keep{&window};
            for (const windowtour::Step &step : windowtour::menuSteps(window))
                tour.visit(step.name, step.open, keep);
            windowtour::closeAllBut({});
        }
        for (const QString &line : std::as_const(tour.m_findings))
            qWarning().noquote() << line;
        QVERIFY2(tour.m_checked >= 15, qPrintable(QString::number(tour.m_checked)));
        // Every window of the table was met and its keys tried.
        for (auto it = windowKeys().cbegin(); it != windowKeys().cend(); ++it)
            QVERIFY2(tour.m_keyed.contains(it.key()), qPrintable(it.key()));
        QVERIFY2(tour.m_findings.isEmpty(), qPrintable(tour.m_findings.join(QLatin1Char('\n'))));
    }

private:
    ilo::UrlOpener m_urls;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestWindowKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_windowkeys.moc"
