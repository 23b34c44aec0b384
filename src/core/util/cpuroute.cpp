/*
 * Detects the widest vector route of the processor once and holds it against an adjustable cap.
 * Routes are compared as integers, so the CpuRoute values must stay ordered from narrowest to
 * widest.
 */
#include "cpuroute.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <atomic>

namespace ilo {

namespace {

CpuRoute detected()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // All three features are needed together; a processor with avx512f alone falls through to the
    // AVX2 test.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
        && __builtin_cpu_supports("avx512vbmi"))
        return CpuRoute::Avx512;
    if (__builtin_cpu_supports("avx2"))
        return CpuRoute::Avx2;
    return CpuRoute::Sse2;
#else
    return CpuRoute::Plain;
#endif
}

std::atomic<int> &cap()
{
    // The environment is read once, when this static is first reached; after that only
    // setCpuRouteCap changes the cap.
    static std::atomic<int> value(int(cpuRouteCapNamed(qgetenv("ILO_CPU_ROUTE"))));
    return value;
}

} // namespace

CpuRoute cpuRouteCapNamed(const QByteArray &name)
{
    const QByteArray text = name.trimmed().toLower();
    if (text == "plain")
        return CpuRoute::Plain;
    if (text == "sse2")
        return CpuRoute::Sse2;
    if (text == "avx2")
        return CpuRoute::Avx2;
    return CpuRoute::Avx512;
}

CpuRoute processorCpuRoute()
{
    static const CpuRoute route = detected();
    return route;
}

CpuRoute allowedCpuRoute()
{
    // An AVX2 processor with no cap gives min(2, 3), which is Avx2.
    return CpuRoute(std::min(int(processorCpuRoute()), cap().load(std::memory_order_relaxed)));
}

bool cpuRouteAllowed(CpuRoute route)
{
    return int(route) <= int(processorCpuRoute())
        && int(route) <= cap().load(std::memory_order_relaxed);
}

void setCpuRouteCap(CpuRoute cap_)
{
    cap().store(int(cap_), std::memory_order_relaxed);
}

CpuRoute cpuRouteCap()
{
    return CpuRoute(cap().load(std::memory_order_relaxed));
}

} // namespace ilo
