// Cost of building the main window and of File > New in it: each round builds a MainWindow,
// shows it, runs File > New once through the window as a user does (the dialog seam answers the
// questions: the project's parent folder and name; a question about unsaved changes is answered
// "Discard"), and destroys it. Reports milliseconds of processor time of the whole process
// (CLOCK_PROCESS_CPUTIME_ID) and of wall time (QElapsedTimer) per construction and per reset,
// min / median / max over the rounds; the first round (fonts, icons and style sheets loaded for
// the first time) is run before and not counted. Run it under Xvfb inside a private network
// namespace:
//   unshare -n sh -c 'ip link set lo up; xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_mainwindow'

#include "benchsupport.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "shell/mainwindow.h"
#include "shell/startup/programwindows.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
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

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Samples {
    std::vector<double> cpu;
    std::vector<double> wall;
};

// Times `step` in processor and wall milliseconds.
template<class Step> void timed(Samples &samples, Step &&step)
{
    QElapsedTimer wall;
    const double cpu = processCpuMs();
    wall.start();
    step();
    samples.wall.push_back(double(wall.nsecsElapsed()) / 1e6);
    samples.cpu.push_back(processCpuMs() - cpu);
}

// One round; false when File > New did not make the project.
bool round(const QString &parent, int index, ilo::ScriptedDialogSeam &seam, Samples *built,
           Samples *reset)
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
    if (reset)
        timed(*reset, fileNew);
    else
        fileNew();
    const bool made = window->projectName() == name;
    seam.messageAnswers.clear();
    seam.fileAnswers.clear();
    seam.textAnswers.clear();
    window->hide();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return made;
}

void report(const char *what, const Samples &samples)
{
    const auto [cpuMin, cpuMax] = std::minmax_element(samples.cpu.begin(), samples.cpu.end());
    const auto [wallMin, wallMax] = std::minmax_element(samples.wall.begin(), samples.wall.end());
    out() << what << '\t' << QString::number(*cpuMin, 'f', 1) << '\t'
          << QString::number(bench::median(samples.cpu), 'f', 1) << '\t'
          << QString::number(*cpuMax, 'f', 1) << '\t' << QString::number(*wallMin, 'f', 1)
          << '\t' << QString::number(bench::median(samples.wall), 'f', 1) << '\t'
          << QString::number(*wallMax, 'f', 1) << Qt::endl;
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
    const int runs = bench::countOption(app, QStringLiteral("runs"), QStringLiteral("Rounds."), 10);
    ProgramWindows::prepareApplication();

    auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam &seam = *owned;
    ilo::installDialogSeam(std::move(owned));
    const QString projects = QDir(home.path()).filePath(QStringLiteral("Projects"));
    QDir().mkpath(projects);

    if (!round(projects, 0, seam, nullptr, nullptr)) {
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
    out() << "# " << runs << " rounds; ms, processor min / median / max, wall min / median / max"
          << Qt::endl;
    report("construction", built);
    report("reset", reset);
    return 0;
}
