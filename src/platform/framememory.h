#pragma once

namespace ilo::platform {

// Keeps memory that the frames free for the next frames. Every live pass allocates its pictures
// anew (a few MB each at the larger render sizes); by default the C library returns such blocks
// to the system on free and the next frame takes them back page by page, each page a fault, which
// on a virtual machine cost more than drawing the picture. Call once at start-up, before threads
// start. Does nothing where the C library has no such tuning.
void keepFrameMemoryForReuse();

} // namespace ilo::platform
