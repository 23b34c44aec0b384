// Night-cycle frames: the wall-clock milliseconds to build one 1920 x 1080 Oklab frame from a
// picture and to blend two frames into one picture, with one thread and with all threads of the
// global pool; the median of N runs after one unmeasured run, one tab-separated line per case.
//
//   bench_nightcycle [--runs N]

#include "benchsupport.h"
#include "simulation/nightcycle/oklab.h"

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QImage>
#include <QTextStream>
#include <QThreadPool>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QImage testPicture()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255);
    }
    return image;
}

double medianMs(int runs, const std::function<void()> &work)
{
    work();
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    return bench::median(samples);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs =
        bench::countOption(app, QStringLiteral("runs"), QStringLiteral("measured runs"), 9);

    const QImage picture = testPicture();
    QImage darker = picture;
    darker.invertPixels();
    ilo::OklabFrame a;
    ilo::OklabFrame b;
    ilo::oklab::frameFromImage(picture, a);
    ilo::oklab::frameFromImage(darker, b);
    // The frames hold the picture and their blend is a picture of its size.
    bench::Expectations expect("bench_nightcycle");
    expect.require(a.valid && a.width == 1920 && a.height == 1080
                       && a.data.size() == qsizetype(3) * 1920 * 1080,
                   QStringLiteral("the Oklab frame was not made from the picture"));
    expect.require(ilo::oklab::blend(a, b, 0.4f).size() == picture.size(),
                   QStringLiteral("the blend is not a picture of the frames' size"));

    QThreadPool single;
    single.setMaxThreadCount(1);
    QThreadPool *all = QThreadPool::globalInstance();

    QTextStream out(stdout);
    out << "case\tthreads\tms\n";
    const auto row = [&out](const char *name, int threads, double ms) {
        out << name << '\t' << threads << '\t' << QString::number(ms, 'f', 2) << '\n';
        out.flush();
    };
    row("build 1920x1080 frame", 1, medianMs(runs, [&] {
            ilo::OklabFrame frame;
            ilo::oklab::frameFromImage(picture, frame);
        }));
    row("build 1920x1080 frame", all->maxThreadCount(), medianMs(runs, [&] {
            ilo::OklabFrame frame;
            ilo::oklab::frameFromImage(picture, frame, all);
        }));
    row("blend 1920x1080 picture", 1, medianMs(runs, [&] { ilo::oklab::blend(a, b, 0.4f, &single); }));
    row("blend 1920x1080 picture", all->maxThreadCount(),
        medianMs(runs, [&] { ilo::oklab::blend(a, b, 0.4f, all); }));
    return expect.status();
}
