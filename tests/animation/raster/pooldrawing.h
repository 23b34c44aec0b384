#pragma once

// The reference pictures (QPainter's, or the former drawing code built on it) drawn on a thread
// of the global thread pool. From any other thread the raster engine shares the spans of every
// larger fill out over that pool and waits for them: a round of thread wake-ups per fill that
// costs far more than the blending it spreads, most of a look-alike table's time. On a pool
// thread it blends them in place. Each span is blended the same either way, so the picture is
// the same pixel for pixel; only the hand-over is saved.

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <utility>

namespace pooldrawing {

// What `draw()` returns, drawn on a thread of the global pool (on this one, if it is one).
template <typename Draw>
auto onPoolThread(Draw &&draw) -> decltype(draw())
{
    QThreadPool *pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread()))
        return draw();
    decltype(draw()) result{};
    QSemaphore done;
    pool->start([&] {
        result = draw();
        done.release();
    });
    done.acquire();
    return result;
}

} // namespace pooldrawing
