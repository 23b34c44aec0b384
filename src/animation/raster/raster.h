#pragma once

// =================================================================================================
// The own painters: a small software rasteriser that draws into the pixels of a premultiplied
// ARGB32 picture what QPainter's raster engine (Qt 6.4) draws for the same calls, without its
// path set-up, stroker, span hand-offs and thread pool. Animations call these painters; nothing
// here knows an animation. This header only names what every painter keeps; include the
// painter's own header.
// =================================================================================================
//
// The engine's arithmetic, reproduced
//   - Coverage as the engine finds it: the signed-area sweep of its antialiased fill with the
//     non-zero rule (AreaFill), the 26.6 fixed-point stepping of a one-pixel pen (hairline.h),
//     the 16.16 quadrangle walk of a square- or flat-capped wide pen (WideLinePainter), the
//     outline Qt's own stroker makes for round-capped arcs (ArcPainter), and the exact share of
//     a pixel inside a straight edge for discs, capsules and round-joined strokes
//     (pixelgeometry.h, strokecoverage.h), rounded to a coverage byte as the engine rounds it.
//   - Curves flattened as the engine flattens them (flattenCubic, cubicflatten.h).
//   - A solid colour blended at that coverage with the engine's integer arithmetic
//     (qtblend.h: source-over, Plus, difference; gradient tables in gradienttables.h).
//   - The QPainter call a painter stands in for stays the reference: it is named in the
//     painter's header, and its tests draw the same shapes through it.
//
// When a painter hands back to QPainter
//   Each painter says what it draws alike (ArcPainter::accepts, WideLinePainter::accepts,
//   CapsulePainter::drawable), and the caller draws everything else through QPainter:
//   - pens of one device pixel or less (QPainter's cosmetic hairlines) unless traced with
//     hairline.h under an untransformed painter;
//   - transforms other than a translation and an even scale;
//   - shapes not finite, or so large or far out that single precision no longer places them;
//   - what a caller found to stray from QPainter beyond the tolerance below: pictures under
//     100 pixels a side (the discs of Galaxy, Neon Horizon and Colorful Stars, Circular EQ's
//     segments), outlines full of sharp corners (Audio Blob's rim).
//   A stroke whose pieces overlap inside pixels (many joins, many arms) is best drawn as Qt's
//   own stroker outline filled by AreaFill::addPath: the engine adds such overlaps up to a
//   whole pixel, which the strokers' exact coverage does not (Rotating Spiral, Waveform,
//   Harmonograph).
//
// Look-alike tolerance
//   Against the QPainter drawing, per frame: the mean absolute difference per channel is at most
//   2 levels and at least 99.5 % of the pixels are within 12 levels on every channel. Several
//   painters give the very same pixels (WideLinePainter for single lines, GlowStroker against
//   PlusStroker's passes, AreaFill's runs against its pixels, drawing in bands against drawing
//   the whole picture).
//
// Alike on every processor and in bands
//   Row functions with an AVX2 version (ILO_VECTOR_CLONES, animation/fastmath.h) or SSE2/AVX2
//   code give the same bytes as their plain version. Hand-written vector code takes its route
//   from core/util/cpuroute.h, so a test (or ILO_CPU_ROUTE=plain|sse2|avx2) runs each route on
//   one machine (test_vectorroutes_samebytes). Painters that take a band of rows give the same
//   pixels drawn band by band side by side (parallelRows, parallelPaint).
//
// Where the proof is
//   tests/animation/raster/: each painter shape by shape against QPainter, and the types that
//   draw with it against their former QPainter drawing, kept there as the reference
//   (test_<painter>_lookalike.cpp; the tolerance in lookalike.h). `bench_framedump compare`
//   (bench/README.md) shows that a change to a painter leaves every type's pictures alone.
//
// The painters
//   areafill.h        filled outlines (lines, cubics, ellipses, square-capped lines)
//   capsulepainter.h  round-capped lines, discs and rings (source-over, Plus)
//   discpainter.h     filled circles added under Plus along the engine's flattened outline
//   arcpainter.h      round-capped arcs and stroked circles (source-over), in row bands
//   plusstroker.h     round-joined polylines of any width (Plus or source-over)
//   glowstroker.h     up to three such pens along one polyline in one pass
//   hairline.h        one-pixel pens: lines and polylines
//   wideline.h        square- or flat-capped lines wider than a pixel; wirelines.h: wire frames
//   framefills.h      whole-frame radial and diagonal gradients, aliased discs
//   gradientbackdrop.h, gradienttables.h   gradient backdrops kept per size; Qt's colour tables
//   parallelrows.h, parallelpaint.h        row bands on the thread pool
