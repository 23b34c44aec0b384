#pragma once

// The opaque cross-fade's 256 x 256 table in a form a processor can work out many channels at a
// time. The raster engine fades in 16-bit channels: a's drawing leaves a 16-bit share that
// depends only on a's byte, b's drawing adds one that depends only on b's byte, and the sum
// becomes the stored byte. So each result is byte(D[a] + S[b]): two 256-entry tables of 16-bit
// shares and a step function of the sum. The shares and the steps are worked out from a model of
// the engine's arithmetic and used only where they give the painter's own table for every pair
// of bytes; otherwise the caller keeps the table look-ups.

#include <QImage>

#include <array>

namespace ilo::splitfade {

// How mix() works through a row.
enum class Route {
    None,
    Permutes, // the tables looked up 64 bytes at a time (AVX-512 byte permutes)
    Words,    // the shares and the byte worked out 16 channels at a time (AVX2)
};

struct Tables
{
    bool usable = false;      // the Permutes route gives the painter's table
    bool wordsUsable = false; // the Words route does too
    // D[a] and S[b], low and high bytes.
    alignas(64) std::array<uchar, 256> shareALow{};
    alignas(64) std::array<uchar, 256> shareAHigh{};
    alignas(64) std::array<uchar, 256> shareBLow{};
    alignas(64) std::array<uchar, 256> shareBHigh{};
    // For a sum s = 256 * h + l: the byte is base[h] + (l > step1[h]) + (l > step2[h]).
    alignas(64) std::array<uchar, 256> base{};
    alignas(64) std::array<uchar, 256> step1{};
    alignas(64) std::array<uchar, 256> step2{};
    // The Words route's constants: the weights in 255ths, a's stored alpha in 16 bits, b's
    // complement in 16 bits and the sum's reciprocal times 255.
    quint16 opacityB = 0;
    quint16 storedAlphaA = 0;
    quint16 keepB = 0;
    float sumScale = 0.0f;
};

// The split tables for the weights, checked against `value` (value[(a << 8) | b] is the faded
// channel of bytes a and b) for each route; a route is not usable where it differs anywhere.
Tables build(double wA, double wB, const uchar *value);

// The fastest route this processor runs (None where it runs neither).
Route bestRoute();

// True when `route` serves these tables.
bool serves(const Tables &tables, Route route);

// out = the fade of a and b (Format_ARGB32 pictures of one size, a width a multiple of four)
// with the alpha byte `alpha`, through `route`, which must serve the tables and run here;
// false, with out partly written, when a pixel of a or b is not opaque.
bool mix(const QImage &a, const QImage &b, QImage &out, const Tables &tables, uchar alpha,
         Route route);

} // namespace ilo::splitfade
