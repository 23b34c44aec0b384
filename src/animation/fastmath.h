#pragma once

// Single-precision sine, exponential and arc tangent for per-pixel loops: branch-free (selects
// only, no calls), so the compiler can run a row through them four or eight pixels at a time.
// Their errors (sine 1e-7, exp 2e-7 relative, atan2 2e-6 rad) stay far below one level of an
// 8-bit channel. Angles are given in turns (1 turn = 2π): a frame's phase is reduced once in
// double with turnsOf(), so large times lose no precision in the per-pixel float arithmetic.

#include <cmath>
#include <cstdint>
#include <cstring>

// On x86-64 with GCC or Clang, a row function marked ILO_VECTOR_CLONES is compiled twice, for
// AVX2 and for the baseline, and the loader picks the one the processor runs: eight pixels per
// instruction instead of four. Only AVX2 is added, not fused multiply-add, so both versions
// compute exactly the same results. Function templates use runVectorClones (below) instead:
// Clang clones no templates. A function called from both versions never takes or returns a
// vector of eight by value: it would be passed differently with and without AVX.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && defined(__linux__)
#define ILO_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#define ILO_HAVE_VECTOR_CLONES 1
#else
#define ILO_VECTOR_CLONES
#define ILO_HAVE_VECTOR_CLONES 0
#endif

// A per-pixel function that row functions call: always inlined, so that a row compiles to one
// loop in each version of its row function (Clang flattens runVectorClones one call deep only).
#if defined(__GNUC__) || defined(__clang__)
#define ILO_PIXEL_INLINE inline __attribute__((always_inline))
#else
#define ILO_PIXEL_INLINE inline
#endif

namespace ilo::fastmath {

inline constexpr double kTwoPi = 6.283185307179586;

// radians / 2π reduced to [-0.5, 0.5] in double; not-a-number or infinite input gives
// not-a-number, as the sine of it would.
inline float turnsOf(double radians)
{
    const double turns = radians / kTwoPi;
    return float(turns - std::floor(turns + 0.5));
}

// The nearest integer of |u| < 2^22 as a float, by the float rounding of an addition.
inline float roundNear(float u)
{
    constexpr float kMagic = 12582912.0f; // 1.5 × 2^23
    return (u + kMagic) - kMagic;
}

// sin(2π u). Any finite u; precision falls off beyond |u| ≈ 2^20; NaN and infinity give NaN.
inline float sinTurns(float u)
{
    const float x = u - roundNear(u); // [-0.5, 0.5]
    const float ax = std::fabs(x);
    float y = ax > 0.25f ? 0.5f - ax : ax; // sin(π - a) = sin(a)
    y = x < 0.0f ? -y : y;
    const float z = y * y;
    float p = -15.094642576822984f;
    p = p * z + 42.058693944897634f;
    p = p * z - 76.70585975306136f;
    p = p * z + 81.60524927607504f;
    p = p * z - 41.341702240399755f;
    p = p * z + 6.283185307179586f;
    return y * p;
}

// cos(2π u).
inline float cosTurns(float u)
{
    return sinTurns(u + 0.25f);
}

// e^x for x in [-87, 88] (beyond: the value at the end; not-a-number gives e^-87 ≈ 0).
inline float expFast(float x)
{
    x = x > -87.0f ? x : -87.0f;
    x = x < 88.0f ? x : 88.0f;
    const float n = roundNear(x * 1.4426950408889634f);
    const float f = (x - n * 0.693145751953125f) - n * 1.428606765330187e-06f; // |f| <= 0.35
    float p = 1.0f / 720.0f;
    p = p * f + 1.0f / 120.0f;
    p = p * f + 1.0f / 24.0f;
    p = p * f + 1.0f / 6.0f;
    p = p * f + 0.5f;
    p = p * f + 1.0f;
    p = p * f + 1.0f;
    const std::int32_t bits = (static_cast<std::int32_t>(n) + 127) << 23;
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return p * scale;
}

// atan2(ay, ax) in radians for ax, ay >= 0 (0..π/2): the part of atan2Fast that depends on the
// magnitudes only, so pixels mirrored about a centre can share it.
inline float atan2FirstQuadrant(float ay, float ax)
{
    const float hi = ax > ay ? ax : ay;
    const float lo = ax > ay ? ay : ax;
    const float a = hi > 0.0f ? lo / hi : 0.0f;
    const float z = a * a;
    float p = -0.01172120f;
    p = p * z + 0.05265332f;
    p = p * z - 0.11643287f;
    p = p * z + 0.19354346f;
    p = p * z - 0.33262347f;
    p = p * z + 0.99997726f;
    const float angle = a * p;
    return ay > ax ? 1.5707963267948966f - angle : angle;
}

// atan2(y, x) from atan2FirstQuadrant(|y|, |x|): the quadrant of (x, y) applied.
inline float atan2FromFirstQuadrant(float y, float x, float firstQuadrant)
{
    const float angle = x < 0.0f ? 3.141592653589793f - firstQuadrant : firstQuadrant;
    return y < 0.0f ? -angle : angle;
}

// atan2(y, x) in radians, -π..π (atan2(0, 0) = 0, atan2(+0, x < 0) = π).
inline float atan2Fast(float y, float x)
{
    return atan2FromFirstQuadrant(y, x, atan2FirstQuadrant(std::fabs(y), std::fabs(x)));
}

// clamp(trunc(255 × v × scale), 0, 255) for a float value; not-a-number gives 0.
inline int levelFast(float v, float scale255)
{
    float l = v * scale255;
    l = l > 0.0f ? l : 0.0f;
    l = l < 255.0f ? l : 255.0f;
    return static_cast<int>(l);
}

// Calls work(args...) (a row or chunk function) in a function that also has an AVX2 version, as
// ILO_VECTOR_CLONES gives, with work inlined into both: for callers that are function templates.
#if ILO_HAVE_VECTOR_CLONES && defined(__clang__)
// Clang: two copies into which the call is flattened, and a choice at each call (the processor's
// features are read once at start).
template <typename Work, typename... Args>
__attribute__((target("avx2"), flatten)) void runVectorClonesAvx2(const Work &work, Args... args)
{
    work(args...);
}

template <typename Work, typename... Args>
__attribute__((flatten)) void runVectorClonesBaseline(const Work &work, Args... args)
{
    work(args...);
}

template <typename Work, typename... Args>
inline void runVectorClones(const Work &work, Args... args)
{
    if (__builtin_cpu_supports("avx2"))
        runVectorClonesAvx2(work, args...);
    else
        runVectorClonesBaseline(work, args...);
}
#else
template <typename Work, typename... Args>
ILO_VECTOR_CLONES void runVectorClones(const Work &work, Args... args)
{
    work(args...);
}
#endif

} // namespace ilo::fastmath
