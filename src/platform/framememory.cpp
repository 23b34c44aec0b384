#include "framememory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ilo::platform {

void keepFrameMemoryForReuse()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MiB (the largest the per-thread heaps allow; a 3840x2160 picture is about
    // 32 MiB) come from the heaps instead of their own mappings, and freed memory at a heap's top
    // stays there up to 512 MiB instead of being trimmed after every frame.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseFreedMemorySoon(int delayMs)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        releaseFreedMemory();
        return;
    }
    // One timer for the whole program, owned by the application object.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(app);
        timer->setObjectName(QStringLiteral("freedMemoryRelease"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, app, [] {
            QThreadPool::globalInstance()->start([] { releaseFreedMemory(); });
        });
    }
    timer->start(std::max(0, delayMs));
}

} // namespace ilo::platform
