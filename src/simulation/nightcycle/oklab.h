#pragma once

// Night frames in the Oklab colour space: conversion of a picture into a half-precision Oklab
// frame and the blend of two frames back to 8-bit sRGB. The sRGB transfer uses two lookup tables
// (256 decoded values, 4097 encoded steps) instead of power functions.

#include <QImage>
#include <QList>
#include <QtGlobal>
#include <qfloat16.h>

class QThreadPool;

namespace ilo {

struct OklabFrame {
    int width = 0;
    int height = 0;
    QList<qfloat16> data; // L, a, b per pixel, row by row
    bool valid = false;
};

namespace oklab {

// sRGB byte to linear light.
float decodeSrgb(quint8 value);
// Linear light (clipped to 0..1, steps of 1/4096) to an sRGB byte.
quint8 encodeLinear(float value);

void linearToOklab(float r, float g, float b, float &L, float &a, float &bb);
void oklabToLinear(float L, float a, float b, float &r, float &g, float &bb);

// Fills a frame from a picture (converted to 24-bit RGB). With a pool the rows are spread
// over it; without one the calling thread does all the work.
bool frameFromImage(const QImage &image, OklabFrame &frame, QThreadPool *pool = nullptr);
// Mixes A and B (weight t of B) row chunks of 32 in parallel on `pool` (the global pool when
// null); B must have A's size.
QImage blend(const OklabFrame &a, const OklabFrame &b, float t, QThreadPool *pool = nullptr);

} // namespace oklab
} // namespace ilo
