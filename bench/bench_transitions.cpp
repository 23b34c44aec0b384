// Milliseconds per call of each scene transition (ilo::sceneTransition) at 640x480 and 1280x720,
// weights 0.3 / 0.7, median of --runs calls after one unmeasured call. Measure on one core:
//
//   taskset -c 7 build/bench/bench_transitions --runs 5
//
// One header line, then one tab-separated line per transition and size.

#include "benchsupport.h"
#include "core/model/fadeeffect.h"
#include "engine/render/renderhooks.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QThreadPool>

#include <cstdio>
#include <vector>

namespace {

// An opaque picture with detail everywhere, so no transition takes a shortcut.
QImage pattern(QSize size, int shift)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x + shift) & 0xFF, (y * 3) & 0xFF, (x ^ y) & 0xFF);
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int runs = bench::countOption(app, QStringLiteral("runs"),
                                        QStringLiteral("Measured calls per case."), 5);
    // One core: transitions that hand rows to the pool run them on the calling thread's core.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    std::printf("effect\tname\tsize\tms_per_call\n");
    for (const QSize size : {QSize(640, 480), QSize(1280, 720)}) {
        const QImage a = pattern(size, 0);
        const QImage b = pattern(size, 97);
        for (int effect = 0; effect < ilo::kFadeEffectCount; ++effect) {
            ilo::sceneTransition(a, b, 0.3, 0.7, effect); // warm-up (tables, caches)
            std::vector<double> samples;
            for (int run = 0; run < runs; ++run) {
                QElapsedTimer timer;
                timer.start();
                const QImage out = ilo::sceneTransition(a, b, 0.3, 0.7, effect);
                samples.push_back(timer.nsecsElapsed() / 1e6);
                if (out.size() != size) {
                    std::printf("bench_transitions: FAILED: transition %d gave no %dx%d picture\n",
                                effect, size.width(), size.height());
                    return 1;
                }
            }
            QString name = ilo::fadeEffectLabel(effect);
            if (name.isEmpty())
                name = QStringLiteral("Wipe");
            std::printf("%d\t%s\t%dx%d\t%.2f\n", effect, qPrintable(name), size.width(),
                        size.height(), bench::median(samples));
            std::fflush(stdout);
        }
    }
    return 0;
}
