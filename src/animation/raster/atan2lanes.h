/*
 * Computes the angle of many (x, y) pairs at once without a branch. Each lane is folded to a ratio
 * of 0 to 1, put through one odd polynomial, then unfolded by octant, by the sign of x and by the
 * sign of y, in that order. Both widths hold the same steps and constants, so a change to one
 * belongs in the other too.
 */
#pragma once

// fastmath::atan2Fast (animation/fastmath.h) for four and eight lanes: the same operations lane
// by lane, the quadrant cases chosen by masks, so every lane gives the scalar function's bits.
// Results in -π .. π, as the scalar function's.

#ifdef __SSE2__
#include <immintrin.h>

namespace ilo::lanes {

inline __m128 atan2Fast4(__m128 y, __m128 x)
{
    const __m128 signBit = _mm_set1_ps(-0.0f);
    const __m128 zero = _mm_setzero_ps();
    const auto select = [](__m128 mask, __m128 yes, __m128 no) {
        return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
    };
    const __m128 ay = _mm_andnot_ps(signBit, y);
    const __m128 ax = _mm_andnot_ps(signBit, x);
    const __m128 hi = _mm_max_ps(ax, ay);
    const __m128 lo = _mm_min_ps(ay, ax);
    // The division gives NaN for 0/0; the all-zero mask turns those bits into 0.
    const __m128 a = _mm_and_ps(_mm_cmpgt_ps(hi, zero), _mm_div_ps(lo, hi)); // 0 where both are 0
    const __m128 z = _mm_mul_ps(a, a);
    // Horner's scheme in z = a², multiplied by a at the end. Fusing a product with its sum would
    // round once instead of twice and could change the last bits.
    __m128 p = _mm_set1_ps(-0.01172120f);
    p = _mm_add_ps(_mm_mul_ps(p, z), _mm_set1_ps(0.05265332f));
    p = _mm_sub_ps(_mm_mul_ps(p, z), _mm_set1_ps(0.11643287f));
    p = _mm_add_ps(_mm_mul_ps(p, z), _mm_set1_ps(0.19354346f));
    p = _mm_sub_ps(_mm_mul_ps(p, z), _mm_set1_ps(0.33262347f));
    p = _mm_add_ps(_mm_mul_ps(p, z), _mm_set1_ps(0.99997726f));
    __m128 angle = _mm_mul_ps(a, p);
    // A steep lane holds x/y instead of y/x, so its angle is taken from π/2. For y = 2, x = -1: a
    // = 0.5 gives about 0.464, here 1.107, and the mirroring below makes it 2.034.
    angle = select(_mm_cmpgt_ps(ay, ax), _mm_sub_ps(_mm_set1_ps(1.5707963267948966f), angle),
                   angle);
    angle = select(_mm_cmplt_ps(x, zero), _mm_sub_ps(_mm_set1_ps(3.141592653589793f), angle),
                   angle);
    // A y of -0.0 is not below zero, so its angle stays positive.
    return _mm_xor_ps(angle, _mm_and_ps(_mm_cmplt_ps(y, zero), signBit));
}

// The AVX2 route's version, built for it whatever the build's own target.
__attribute__((target("avx2"))) inline __m256 atan2Fast8(__m256 y, __m256 x)
{
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 ay = _mm256_andnot_ps(signBit, y);
    const __m256 ax = _mm256_andnot_ps(signBit, x);
    const __m256 hi = _mm256_max_ps(ax, ay);
    const __m256 lo = _mm256_min_ps(ay, ax);
    const __m256 a = _mm256_and_ps(_mm256_cmp_ps(hi, zero, _CMP_GT_OQ), _mm256_div_ps(lo, hi));
    const __m256 z = _mm256_mul_ps(a, a);
    __m256 p = _mm256_set1_ps(-0.01172120f);
    p = _mm256_add_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(0.05265332f));
    p = _mm256_sub_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(0.11643287f));
    p = _mm256_add_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(0.19354346f));
    p = _mm256_sub_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(0.33262347f));
    p = _mm256_add_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(0.99997726f));
    __m256 angle = _mm256_mul_ps(a, p);
    // blendv takes its second operand where the mask is set, so the unchanged angle comes first.
    angle = _mm256_blendv_ps(angle, _mm256_sub_ps(_mm256_set1_ps(1.5707963267948966f), angle),
                             _mm256_cmp_ps(ay, ax, _CMP_GT_OQ));
    angle = _mm256_blendv_ps(angle, _mm256_sub_ps(_mm256_set1_ps(3.141592653589793f), angle),
                             _mm256_cmp_ps(x, zero, _CMP_LT_OQ));
    return _mm256_xor_ps(angle, _mm256_and_ps(_mm256_cmp_ps(y, zero, _CMP_LT_OQ), signBit));
}

} // namespace ilo::lanes
#endif
