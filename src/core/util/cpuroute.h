#pragma once

// Which of the hand-written vector routes the pixel code may take. Painters, fades and filters
// with SSE2, AVX2 or AVX-512 code keep a plain version that gives the same bytes; each picks the
// widest route allowed here, so that a test can run every route on one machine and a user can
// rule one out. The cap comes from the environment variable ILO_CPU_ROUTE (plain, sse2, avx2 or
// avx512), read at the first question, and can be changed by setCpuRouteCap (tests). Functions
// whose AVX2 version the loader picks (ILO_VECTOR_CLONES, animation/fastmath.h) are not
// affected: the compiler makes both versions from the same code.

class QByteArray;

namespace ilo {

enum class CpuRoute {
    Plain = 0,  // no vector instructions written by hand
    Sse2 = 1,   // 128-bit (every x86-64 processor)
    Avx2 = 2,   // 256-bit
    Avx512 = 3, // 512-bit with byte permutes (AVX-512 F, BW and VBMI)
};

// The widest route the processor runs.
CpuRoute processorCpuRoute();

// The widest route code may take: the processor's, capped.
CpuRoute allowedCpuRoute();

// True when code may take `route`: the processor runs it and the cap allows it.
bool cpuRouteAllowed(CpuRoute route);

// The cap ILO_CPU_ROUTE's text names (plain, sse2, avx2 or avx512, any case, spaces around);
// anything else is no cap (CpuRoute::Avx512).
CpuRoute cpuRouteCapNamed(const QByteArray &text);

// Caps the routes (CpuRoute::Avx512: no cap); for tests. Painters made before the call keep the
// route they picked.
void setCpuRouteCap(CpuRoute cap);
CpuRoute cpuRouteCap();

} // namespace ilo
