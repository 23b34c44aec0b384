#pragma once

// Whether a file the user adds as a picture is one. Every place that takes a picture in (an image
// source of the live window or of the playlist editor, an image preset's picture, a picture a
// capture adds) asks here first and refuses, saying why, a file that does not decode: a source
// that would only ever show black is never "added successfully".

#include <QString>

namespace ilo {

// Qt refuses to decode a picture whose pixels take more than 256 MB (a 12 000 × 12 000 PNG is a
// valid picture of 576 MB): the program's own limit is this, in megabytes, for every picture it
// reads. Set for the process before the first picture is read; calling again does nothing.
inline constexpr int kPictureAllocationLimitMb = 2048;
void allowLargePictures();

// Empty when the file decodes as a picture; otherwise the sentence to tell the user (the file's
// name and the reason), in the program's language.
QString pictureDecodeProblem(const QString &path);

} // namespace ilo
