// A modal dialog never hides with its window, on a desktop with a window manager (openbox) as
// users have it. The windows come from the program itself: every entry of the main window's
// menus is chosen once (questions answered, file dialogs cancelled, a dialog of its own closed)
// and every window the program has made by then is collected from the application's top-level
// windows. Over each of them (the main window too) a question, a file dialog and a dialog of the
// window's own are opened as the program opens them, and the window is minimised while the
// dialog waits: by the program's own request to the window manager and by another client's
// request (xdotool, as a task bar does); the main window is minimised too while another window's
// dialog waits. The dialog must stay on the screen, or the main window must take input. The patch editor's Remove Fixture chooser and its Open file dialog are also
// opened through their buttons. Closing a dialog of the Record window leaves the Record window
// in front of the maximised main window. The test runs as e2e_test_gui_dialogsinsight_openbox
// and skips without a window manager.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"

#include "artnet/artnetrecordwindow.h"
#include "capture/livescreensource.h"
#include "dialogseam_widgets.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "platform/urlopener.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"
#include "shell/mainwindow.h"

#include "../common/namedchild.h"
#include "ownhome.h"
#include "xstacking.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QEvent>

#include <functional>
#include <initializer_list>
#include <memory>

namespace {

bool underWindowManager()
{
    return !qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER");
}

QString nameOf(const QWidget *window)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
}

// A window a user works in: it has a title bar to minimise it by, and it is none of the menus,
// tool tips, popups and frameless overlays, nor a modal dialog itself.
bool isUserWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)
           && !(widget->windowFlags() & Qt::FramelessWindowHint) && !qobject_cast<const QMenu *>(widget)
           && widget->windowModality() == Qt::NonModal;
}

// Every entry of a menu bar that a user can choose, through the sub-menus.
QList<QAction *> menuEntries(const QList<QAction *> &actions)
{
    QList<QAction *> entries;
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (QMenu *menu = action->menu())
            entries += menuEntries(menu->actions());
        else
            entries.append(action);
    }
    return entries;
}

// A window of the program that one menu entry (or none) opened.
struct Found {
    QPointer<QWidget> window; // null once a window that is made per use has gone
    QString name;             // class and title
    QString openedBy;         // the menu entry, empty for one collected from the top-level windows
};

using xstacking::stackingOrder;

// Whether the window manager manages exactly the shown windows of the program (each one's X
// window is in its client list, and nothing else is): it has finished mapping and unmapping.
bool windowManagerSettled(const QWidget *window)
{
    const QList<WId> managed = stackingOrder();
    if (!managed.contains(window->winId()))
        return false;
    QSet<WId> shown;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->internalWinId())
            shown.insert(widget->internalWinId());
    }
    for (const WId id : managed) {
        if (!shown.contains(id))
            return false;
    }
    return true;
}

// Whether X has the window mapped and viewable (an outside view of "on the screen").
bool viewable(const QWidget *window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    if (!info.waitForFinished(5000))
        return false;
    return QString::fromLatin1(info.readAllStandardOutput()).contains(QLatin1String("IsViewable"));
}

// Minimises a window by another client's request to the window manager, as a task bar does.
bool minimiseFromOutside(const QWidget *window)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("windowminimize"), QString::number(window->winId())})
           == 0;
}

// Whether any of the watched windows was minimised at some moment, however briefly: the program
// may bring a window back at once, before a poll of its state would see it.
class MinimisedWatch : public QObject
{
public:
    explicit MinimisedWatch(std::initializer_list<QWidget *> windows)
    {
        for (QWidget *window : windows) {
            if (window)
                window->installEventFilter(this);
        }
    }
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            const auto *widget = qobject_cast<QWidget *>(watched);
            seen = seen || (widget && widget->isMinimized());
        }
        return false;
    }
};

enum class DialogKind { Question, FileDialog, OwnDialog };
enum class MinimiseWay { Program, Outside, MainWindow };

} // namespace

class TestDialogsInSight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_urls = ilo::installUrlOpener([](const QUrl &) { return true; });
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_scripted = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1280, 736);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        if (underWindowManager())
            discoverWindows();
    }

    void cleanupTestCase()
    {
        closeAllButMain();
        m_window.reset();
        m_scripted.reset();
        ilo::installUrlOpener(m_urls);
    }

    void dialogStaysInSight_data()
    {
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("way");
        if (!underWindowManager())
            QTest::newRow("no window manager") << -1 << 0 << 0;
        const QList<std::pair<DialogKind, QString>> kinds = {
            {DialogKind::Question, QStringLiteral("question")},
            {DialogKind::FileDialog, QStringLiteral("file dialog")},
            {DialogKind::OwnDialog, QStringLiteral("own dialog")}};
        const QList<std::pair<MinimiseWay, QString>> ways = {
            {MinimiseWay::Program, QStringLiteral("minimised by the program")},
            {MinimiseWay::Outside, QStringLiteral("minimised from outside")}};
        for (int i = 0; i < m_found.size(); ++i) {
            for (const auto &[kind, kindName] : kinds) {
                for (const auto &[way, wayName] : ways)
                    QTest::addRow("%s: %s, %s", qPrintable(m_found.at(i).name),
                                  qPrintable(kindName), qPrintable(wayName))
                        << i << int(kind) << int(way);
                // The main window minimised while another window's dialog waits.
                if (i > 0)
                    QTest::addRow("%s: %s, main window minimised", qPrintable(m_found.at(i).name),
                                  qPrintable(kindName))
                        << i << int(kind) << int(MinimiseWay::MainWindow);
            }
        }
    }

    void dialogStaysInSight()
    {
        QFETCH(int, found);
        QFETCH(int, kind);
        QFETCH(int, way);
        if (!underWindowManager())
            QSKIP("minimising needs a window manager (see e2e_test_gui_dialogsinsight_openbox)");
        QVERIFY2(m_found.size() >= 10, qPrintable(QString::number(m_found.size())));
        QWidget *window = showWindow(m_found.at(found));
        QVERIFY2(window, qPrintable(m_found.at(found).name));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The window manager has finished with the previous row's windows: it manages exactly
        // the windows that are shown, this one among them.
        QTRY_VERIFY(!window->isMinimized() && !m_window->isMinimized());
        QTRY_VERIFY2(windowManagerSettled(window), qPrintable(nameOf(window)));

        const ilo::ScopedDialogSeam realDialogs(std::make_unique<WidgetsDialogSeam>());
        const std::function<void()> open = [window, kind] {
            switch (DialogKind(kind)) {
            case DialogKind::Question: {
                ilo::DialogSeam::Message question;
                question.parent = window;
                question.title = QStringLiteral("Unsaved Changes");
                question.text = QStringLiteral("Do you want to save your changes?");
                question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No | ilo::DialogSeam::Cancel;
                question.defaultButton = ilo::DialogSeam::Cancel;
                ilo::dialogs().message(question);
                break;
            }
            case DialogKind::FileDialog: {
                ilo::DialogSeam::FileRequest request;
                request.parent = window;
                request.caption = QStringLiteral("Open");
                request.filter = QStringLiteral("All Files (*)");
                ilo::dialogs().openFileName(request);
                break;
            }
            case DialogKind::OwnDialog: {
                // A chooser of the window's own, as the program's choosers are made.
                QDialog dialog(window);
                dialog.setWindowTitle(QStringLiteral("Remove"));
                auto *layout = new QVBoxLayout(&dialog);
                layout->addWidget(new QLabel(QStringLiteral("Select the entry to remove:"), &dialog));
                auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
                QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
                layout->addWidget(buttons);
                dialog.exec();
                break;
            }
            }
        };
        checkDialogStaysInSight(window, open, MinimiseWay(way));
        closeAllButMain();
    }

    // The two dialogs named by users: the patch editor's Remove Fixture chooser and Open.
    void patchEditorDialogsStayInSight_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("way");
        for (const char *button : {"btn_RemoveFixture", "btn_Open"}) {
            QTest::addRow("%s, minimised by the program", button) << QString::fromLatin1(button)
                                                                  << int(MinimiseWay::Program);
            QTest::addRow("%s, minimised from outside", button) << QString::fromLatin1(button)
                                                                << int(MinimiseWay::Outside);
        }
    }

    void patchEditorDialogsStayInSight()
    {
        QFETCH(QString, button);
        QFETCH(int, way);
        if (!underWindowManager())
            QSKIP("minimising needs a window manager (see e2e_test_gui_dialogsinsight_openbox)");
        m_window->form()->actionPatch_Editor->trigger();
        PatchWindow *editor = m_window->patchWindow();
        QVERIFY(editor);
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        auto *pushButton = testutil::namedChild<QPushButton>(*editor, button.toLatin1().constData());
        QVERIFY(pushButton);
        const ilo::ScopedDialogSeam realDialogs(std::make_unique<WidgetsDialogSeam>());
        checkDialogStaysInSight(
            editor, [pushButton] { QTest::mouseClick(pushButton, Qt::LeftButton); }, MinimiseWay(way));
        closeAllButMain();
    }

    // Closing a dialog of the Record window leaves it in front of the maximised main window.
    void recordWindowStaysInFrontWhenADialogCloses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("parent");
        QTest::newRow("its folder dialog") << int(DialogKind::FileDialog) << 0;
        QTest::newRow("a question over it") << int(DialogKind::Question) << 0;
        QTest::newRow("a message over the main window") << int(DialogKind::Question) << 1;
        QTest::newRow("a message of no window") << int(DialogKind::Question) << 2;
    }

    void recordWindowStaysInFrontWhenADialogCloses()
    {
        QFETCH(int, kind);
        QFETCH(int, parent);
        if (!underWindowManager())
            QSKIP("stacking needs a window manager (see e2e_test_gui_dialogsinsight_openbox)");
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
        m_window->activateWindow();
        QTRY_VERIFY(m_window->isActiveWindow());
        QTest::mouseClick(m_window->recordButton(), Qt::LeftButton);
        ArtNetRecordWindow *record = m_window->artNet()->recordWindow();
        QVERIFY(QTest::qWaitForWindowExposed(record));
        QTRY_VERIFY(record->isActiveWindow());
        const auto recordAbove = [this, record] {
            const QList<WId> order = stackingOrder();
            return order.indexOf(record->winId()) > order.indexOf(m_window->winId())
                   && order.contains(m_window->winId());
        };
        QTRY_VERIFY(recordAbove());

        const ilo::ScopedDialogSeam realDialogs(std::make_unique<WidgetsDialogSeam>());
        bool seen = false;
        auto *poll = new QTimer(this);
        poll->setInterval(50);
        connect(poll, &QTimer::timeout, this, [&seen, poll] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
                return;
            poll->stop();
            poll->deleteLater();
            seen = true;
            // Answered as a user does: Cancel.
            QTimer::singleShot(300, dialog, [dialog] {
                if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                    if (QAbstractButton *cancel = box->button(QMessageBox::Cancel))
                        QTest::mouseClick(cancel, Qt::LeftButton);
                    else
                        box->reject();
                } else if (auto *plain = qobject_cast<QDialog *>(dialog)) {
                    plain->reject();
                }
            });
        });
        poll->start();
        if (DialogKind(kind) == DialogKind::FileDialog) {
            auto *location = testutil::namedChild<QToolButton>(*record, "tBtn_Location");
            QVERIFY(location);
            QTest::mouseClick(location, Qt::LeftButton);
        } else {
            ilo::DialogSeam::Message question;
            question.parent = parent == 0 ? static_cast<QWidget *>(record)
                                          : parent == 1 ? static_cast<QWidget *>(m_window.get())
                                                        : nullptr;
            question.title = QStringLiteral("Record");
            question.text = QStringLiteral("Start the recording?");
            question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::Cancel;
            ilo::dialogs().message(question);
        }
        QVERIFY(seen);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The window manager and the program have settled.
        QTest::qWait(500);
        QTRY_VERIFY2(recordAbove(), "the Record window dropped behind the main window");
        QVERIFY(record->isActiveWindow());
        record->close();
        m_window->showNormal();
        QTRY_VERIFY(!m_window->isMaximized());
    }

private:
    // Chooses every menu entry once and collects the windows the program has made by then.
    void discoverWindows()
    {
        m_found.append({m_window.get(), nameOf(m_window.get()), QString()});
        const QList<QAction *> entries = menuEntries(m_window->menuBar()->actions());
        QSet<QWidget *> known{m_window.get()};
        for (QAction *entry : entries) {
            // The one entry that ends the program.
            if (entry->objectName() == QLatin1String("actionExit") || !entry->isEnabled())
                continue;
            // A dialog of the program's own that the entry opens is closed as Cancel does.
            auto *closer = new QTimer(this);
            closer->setInterval(50);
            connect(closer, &QTimer::timeout, this, [] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    if (auto *dialog = qobject_cast<QDialog *>(modal))
                        dialog->reject();
                    else
                        modal->close();
                }
            });
            closer->start();
            entry->trigger();
            QTest::qWait(100);
            closer->stop();
            delete closer;
            // The entry that starts the live screen ends it when chosen again, as a user does:
            // left running, it would grab the screen for the rest of the walk.
            if (ilo::LiveScreenSource::instance()->isActive()) {
                entry->trigger();
                QVERIFY(!ilo::LiveScreenSource::instance()->isActive());
            }
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && isUserWindow(widget) && !known.contains(widget)) {
                    known.insert(widget);
                    m_found.append({widget, nameOf(widget),
                                    entry->objectName().isEmpty() ? entry->text() : entry->objectName()});
                }
            }
            closeAllButMain();
        }
        // The windows the program made that no menu entry opened (the main window's buttons
        // and the editors' own windows open them).
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!known.contains(widget) && isUserWindow(widget)
                && !widget->property("iloCaptureOverlay").toBool()) {
                known.insert(widget);
                m_found.append({widget, nameOf(widget), QString()});
            }
        }
        QStringList names;
        for (const Found &found : std::as_const(m_found))
            names << found.name + (found.openedBy.isEmpty() ? QString() : " <- " + found.openedBy);
        qInfo().noquote() << "windows:" << m_found.size() << "\n  " + names.join("\n  ");
    }

    // Opens the window as it was found: by its menu entry, or shown as it is. A window made per
    // use is found again by its name among the shown ones.
    QWidget *showWindow(const Found &found)
    {
        if (found.window == m_window.get()) {
            m_window->activateWindow();
            return m_window.get();
        }
        if (!found.openedBy.isEmpty()) {
            for (QAction *entry : menuEntries(m_window->menuBar()->actions())) {
                if (entry->objectName() == found.openedBy || entry->text() == found.openedBy) {
                    entry->trigger();
                    break;
                }
            }
        }
        QWidget *window = found.window;
        if (!window) {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && isUserWindow(widget) && nameOf(widget) == found.name)
                    window = widget;
            }
        }
        if (window && (!window->isVisible() || window->isMinimized())) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->activateWindow();
        }
        return window;
    }

    // Closes every shown window but the main window; what a close opens is closed in the next
    // round (up to three), and the rounds end once one finds nothing left to close.
    void closeAllButMain()
    {
        for (int round = 0; round < 3; ++round) {
            QList<QPointer<QWidget>> windows;
            for (QWidget *widget : QApplication::topLevelWidgets())
                windows << widget;
            bool closed = false;
            for (const QPointer<QWidget> &widget : std::as_const(windows)) {
                if (widget && widget->isVisible() && widget != m_window.get()
                    && !qobject_cast<QMenu *>(widget.data())) {
                    widget->close();
                    closed = true;
                }
            }
            if (!closed)
                break;
            QTest::qWait(50);
        }
        if (m_window->isMinimized())
            m_window->showNormal();
    }

    // The window back on the screen, not minimised, with the main window, as a row starts.
    void showWindowAgain(QWidget *window)
    {
        for (QWidget *shown : {window, static_cast<QWidget *>(m_window.get())}) {
            if (shown->isMinimized())
                shown->showNormal();
        }
        window->show();
        window->raise();
        window->activateWindow();
        (void)QTest::qWaitForWindowExposed(window);
        (void)QTest::qWaitFor([&] { return !window->isMinimized() && !m_window->isMinimized(); },
                              5000);
        QTest::qWait(500);
    }

    // Opens the dialog with `open` (which waits for its answer), minimises `window` while the
    // dialog waits, and checks that the dialog is on the screen again, or the main window takes
    // input. The dialog is closed afterwards in either case.
    void checkDialogStaysInSight(QWidget *window, const std::function<void()> &open, MinimiseWay way)
    {
        QPointer<QWidget> seenDialog;
        bool seen = false;
        bool minimised = false;
        bool inSight = false;
        bool mainAnswers = false;
        QString lastState;
        // A dialog that never showed (a slow machine's window manager was still busy with the
        // window) is opened again: that is the set-up, not the rule under test.
        for (int attempt = 0; attempt < 3 && !seen; ++attempt) {
            if (attempt > 0) {
                qWarning("no dialog came up over %s: opened again", qPrintable(nameOf(window)));
                showWindowAgain(window);
            }
            auto *poll = new QTimer(this);
            poll->setInterval(10);
            connect(poll, &QTimer::timeout, this, [&, poll] {
                QWidget *dialog = QApplication::activeModalWidget();
                if (!dialog || dialog == window || !dialog->windowHandle()
                    || !dialog->windowHandle()->isExposed())
                    return;
                poll->stop();
                poll->deleteLater();
                seenDialog = dialog;
                seen = true;
                // The user minimises the window (or the main window) while the dialog waits.
                QWidget *minimise = way == MinimiseWay::MainWindow ? m_window.get() : window;
                MinimisedWatch watch{minimise, dialog, window};
                const auto wasMinimised = [&] {
                    return watch.seen || minimise->isMinimized() || dialog->isMinimized()
                           || window->isMinimized();
                };
                if (way == MinimiseWay::Outside) {
                    // A busy window manager may drop the request: it is asked again, as a
                    // user clicks again.
                    for (int ask = 0; ask < 3 && !minimised; ++ask) {
                        QVERIFY(minimiseFromOutside(minimise));
                        minimised = QTest::qWaitFor(wasMinimised, 2500);
                    }
                } else {
                    minimise->showMinimized();
                    minimised = QTest::qWaitFor(wasMinimised, 5000);
                }
                const auto settled = [&] {
                    if (!seenDialog)
                        return false;
                    mainAnswers = !QApplication::activeModalWidget()
                                  || QApplication::activeModalWidget()->windowModality() != Qt::ApplicationModal;
                    inSight = dialog->isVisible() && !dialog->isMinimized()
                              && dialog->windowHandle()->isExposed() && viewable(dialog);
                    lastState = QStringLiteral("dialog visible %1 minimised %2 exposed %3; window minimised %4")
                                    .arg(dialog->isVisible())
                                    .arg(dialog->isMinimized())
                                    .arg(dialog->windowHandle()->isExposed())
                                    .arg(window->isMinimized());
                    return inSight || mainAnswers;
                };
                (void)QTest::qWaitFor(settled, 5000);
                if (seenDialog) {
                    if (auto *plain = qobject_cast<QDialog *>(seenDialog.data()))
                        plain->reject();
                    else
                        seenDialog->close();
                }
            });
            poll->start();
            open();
            // What the dialog's answer opened goes too.
            while (QWidget *modal = QApplication::activeModalWidget()) {
                if (auto *plain = qobject_cast<QDialog *>(modal))
                    plain->reject();
                else
                    modal->close();
                QTest::qWait(50);
            }
        }
        QVERIFY2(seen,
                 qPrintable(QStringLiteral("no dialog came up over %1 (%2)")
                                .arg(nameOf(window), window->isVisible() ? "shown" : "hidden")));
        QVERIFY2(minimised, "the window was not minimised");
        QVERIFY2(inSight || mainAnswers,
                 qPrintable("the dialog went away with its window and the main window stays blocked: "
                            + lastState));
        for (QWidget *shown : {window, static_cast<QWidget *>(m_window.get())}) {
            if (shown->isMinimized())
                shown->showNormal();
        }
    }

    ilo::UrlOpener m_urls;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scripted;
    std::unique_ptr<MainWindow> m_window;
    QList<Found> m_found;
};

int main(int argc, char *argv[])
{
    // The window binds 0.0.0.0:6454.
    privatenetwork::enter();
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestDialogsInSight test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_dialogsinsight.moc"
