// Cost of building the main window and of File > New in it: each round builds a MainWindow,
// shows it, runs File > New once through the window as a user does (the dialog seam answers the
// questions: the project's parent folder and name; a question about unsaved changes is answered
// "Discard"), and destroys it. Reports milliseconds of processor time of the whole process
// (CLOCK_PROCESS_CPUTIME_ID), of the GUI thread alone (CLOCK_THREAD_CPUTIME_ID: steadier on a
// busy machine, the other threads' start-up left out) and of wall time (QElapsedTimer) per
// construction and per reset, min / median / max over the rounds; a first round (fonts, icons
// and style sheets loaded for the first time) is run before and not counted. Options: --runs N
// (10); --shots FOLDER saves pictures of the main window (each middle and side panel page), the
// patch editor, the scheduling page and each frame edit panel with its list opened, built and
// after File > New, to compare two builds
// pixel by pixel on the same display. Run it under Xvfb inside a private network
// namespace:
//   unshare -n sh -c 'ip link set lo up; xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_mainwindow'

#include "benchsupport.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "patcheditor/patchwindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "settingswindows/panels/frameeditwindow.h"
#include "shell/mainwindow.h"
#include "shell/startup/programwindows.h"
#include "ui_mainwindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <time.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

double cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Samples {
    std::vector<double> cpu;
    std::vector<double> thread;
    std::vector<double> wall;
};

// Times `step` in processor and wall milliseconds.
template<class Step> void timed(Samples &samples, Step &&step)
{
    QElapsedTimer wall;
    const double cpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double thread = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    wall.start();
    step();
    samples.wall.push_back(double(wall.nsecsElapsed()) / 1e6);
    samples.thread.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - thread);
    samples.cpu.push_back(cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu);
}

// Saves what `widget` shows now as FOLDER/<name>.png (drawn by the widget itself, so the same
// build on the same display gives the same pixels).
void shoot(const QString &folder, const QString &name, QWidget *widget)
{
    QCoreApplication::processEvents();
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The main window with each page of its middle and side panels, the patch editor and the
// scheduling page; the pages chosen first are chosen again at the end.
// Each frame edit panel (under both scene sides and in the playlist editor) on its page, and its
// view option list opened; the pages shown before are shown again afterwards.
void shootFrameEditPanels(const QString &folder, const QString &stage, MainWindow &window)
{
    int k = 0;
    for (FrameEditWindow *panel : window.findChildren<FrameEditWindow *>()) {
        std::vector<std::pair<QStackedWidget *, int>> shown;
        QWidget *child = panel;
        for (QWidget *up = panel->parentWidget(); up; child = up, up = up->parentWidget()) {
            if (auto *stack = qobject_cast<QStackedWidget *>(up)) {
                shown.emplace_back(stack, stack->currentIndex());
                stack->setCurrentWidget(child);
            }
        }
        const bool wasVisible = panel->window()->isVisible();
        panel->window()->show();
        QTest::qWait(300);
        shoot(folder, QStringLiteral("%1-frameedit%2").arg(stage).arg(k), panel);
        auto *combo = panel->findChild<QComboBox *>(QStringLiteral("cboxView"));
        combo->showPopup();
        QTest::qWait(300);
        shoot(folder, QStringLiteral("%1-frameeditlist%2").arg(stage).arg(k),
              combo->view()->window());
        combo->hidePopup();
        if (!wasVisible)
            panel->window()->hide();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            it->first->setCurrentIndex(it->second);
        ++k;
    }
}

void shootWindows(const QString &folder, const QString &stage, MainWindow &window)
{
    Ui::MainWindow *form = window.form();
    // The status bars name the project's temporary folder, another one in every run.
    for (QStatusBar *bar : window.findChildren<QStatusBar *>(Qt::FindDirectChildrenOnly))
        bar->clearMessage();
    shoot(folder, stage + QStringLiteral("-mainwindow"), &window);
    for (QTabWidget *tabs : {form->tab_MidProfile, form->tab_FrameEdits_Left,
                             form->tab_FrameEdits_Right}) {
        const int first = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            shoot(folder, QStringLiteral("%1-%2-%3").arg(stage, tabs->objectName()).arg(i),
                  &window);
        }
        tabs->setCurrentIndex(first);
    }
    shoot(folder, stage + QStringLiteral("-schedulingpage"), window.schedulingWindow());
    QWidget *editor = window.patchWindow();
    editor->show();
    QTest::qWait(200);
    for (QStatusBar *bar : editor->findChildren<QStatusBar *>())
        bar->clearMessage();
    shoot(folder, stage + QStringLiteral("-patcheditor"), editor);
    editor->hide();
    QCoreApplication::processEvents();
    shootFrameEditPanels(folder, stage, window);
}
// One round; false when File > New did not make the project.
bool round(const QString &parent, int index, ilo::ScriptedDialogSeam &seam, Samples *built,
           Samples *reset, const QString &shots = QString())
{
    std::unique_ptr<MainWindow> window;
    const auto build = [&] {
        window = std::make_unique<MainWindow>();
        window->show();
        QCoreApplication::processEvents();
    };
    const QString name = QStringLiteral("Bench%1").arg(index);
    const auto fileNew = [&] {
        seam.messageAnswers.enqueue(ilo::DialogSeam::Discard);
        seam.fileAnswers.enqueue({parent});
        seam.textAnswers.enqueue(name);
        window->form()->actionNew->trigger();
        QCoreApplication::processEvents();
    };
    if (built)
        timed(*built, build);
    else
        build();
    QTest::qWait(50);
    if (!shots.isEmpty()) {
        QTest::qWait(500);
        shootWindows(shots, QStringLiteral("built"), *window);
    }
    if (reset)
        timed(*reset, fileNew);
    else
        fileNew();
    const bool made = window->projectName() == name;
    if (!shots.isEmpty()) {
        QTest::qWait(500);
        shootWindows(shots, QStringLiteral("reset"), *window);
    }
    seam.messageAnswers.clear();
    seam.fileAnswers.clear();
    seam.textAnswers.clear();
    window->hide();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return made;
}

// "min median max" of the samples, tab-separated.
QString spread(const std::vector<double> &samples)
{
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    return QStringLiteral("%1\t%2\t%3")
        .arg(*low, 0, 'f', 1)
        .arg(bench::median(samples), 0, 'f', 1)
        .arg(*high, 0, 'f', 1);
}

void report(const char *what, const Samples &samples)
{
    out() << what << '\t' << spread(samples.cpu) << '\t' << spread(samples.thread) << '\t'
          << spread(samples.wall) << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    // A private home: nothing of the user's settings or projects is read or written.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral(".local/share")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QDir().mkpath(QDir(home.path()).filePath(QStringLiteral("Documents")));

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Rounds."),
                                        QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption shotsOption(
        QStringLiteral("shots"), QStringLiteral("Save pictures of the windows into FOLDER."),
        QStringLiteral("FOLDER"));
    parser.addOptions({runsOption, shotsOption});
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const QString shots = parser.value(shotsOption);
    if (!shots.isEmpty())
        QDir().mkpath(shots);
    ProgramWindows::prepareApplication();

    auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam &seam = *owned;
    ilo::installDialogSeam(std::move(owned));
    const QString projects = QDir(home.path()).filePath(QStringLiteral("Projects"));
    QDir().mkpath(projects);

    if (!round(projects, 0, seam, nullptr, nullptr, shots)) {
        out() << "File > New did not make the project" << Qt::endl;
        return 1;
    }
    Samples built;
    Samples reset;
    for (int i = 1; i <= runs; ++i) {
        if (!round(projects, i, seam, &built, &reset)) {
            out() << "File > New did not make the project" << Qt::endl;
            return 1;
        }
    }
    out() << "# " << runs
          << " rounds; ms min / median / max: process processor time, GUI thread processor time, "
             "wall time"
          << Qt::endl;
    report("construction", built);
    report("reset", reset);
    if (!shots.isEmpty()) {
        // The pictures asked for were written.
        bench::Expectations expect("bench_mainwindow");
        const int pictures = int(QDir(shots).entryList({QStringLiteral("*.png")}, QDir::Files).size());
        expect.require(pictures > 0, QStringLiteral("no picture was written into %1").arg(shots));
        return expect.status();
    }
    return 0;
}
