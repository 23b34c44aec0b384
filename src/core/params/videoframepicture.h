#pragma once

// The one way from a decoded video frame to a picture the output reads, for every player (a
// scene's side, a scheduled block, the editor's preview): the frame's planes read as the pixel
// format says, in the frame's colour matrix and range (BT.601 where the frame names none, video
// range unless it says full), as FFmpeg turns the same frame into RGB. A frame larger than
// `bound` is reduced on the way by a whole factor (the average of each block of pixels), so a
// 4K frame costs a 1080p picture: the LEDs read far fewer points than either.
//
// Every QVideoFrameFormat::PixelFormat the CPU can read is converted here; the texture formats
// and JPEG frames go through QVideoFrame::toImage(). Safe on any thread (the players' decoding
// threads call it).

#include <QImage>
#include <QSize>

class QVideoFrame;

namespace ilo {

// The largest picture a video frame becomes.
inline constexpr QSize kVideoPictureBound{1920, 1080};

// The frame as an opaque (or, for formats with alpha, premultiplied) ARGB32 picture, at most
// `bound` in size; null when the frame is invalid or cannot be read.
QImage videoFramePicture(const QVideoFrame &frame, const QSize &bound = kVideoPictureBound);

// The whole factor a frame of `size` is reduced by to fit `bound` (1 when it fits).
int videoReductionFactor(const QSize &size, const QSize &bound = kVideoPictureBound);

} // namespace ilo
