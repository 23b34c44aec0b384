#include "framememory.h"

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

} // namespace ilo::platform
