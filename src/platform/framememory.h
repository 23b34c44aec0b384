#pragma once

namespace ilo::platform {

// Keeps memory that the frames free for the next frames. Every live pass allocates its pictures
// anew (a few MB each at the larger render sizes); by default the C library returns such blocks
// to the system on free and the next frame takes them back page by page, each page a fault, which
// on a virtual machine cost more than drawing the picture. Call once at start-up, before threads
// start. Does nothing where the C library has no such tuning.
void keepFrameMemoryForReuse();

// Hands the memory that lies free inside the heaps back to the system. The retention above keeps
// everything a one-off step freed (opening a project or a patch: documents, tiles built more than
// once, pictures of the patch editor) for good; call this at the end of such a step. The
// frames' working set comes back at the cost of one page fault per page, once. Safe from any
// thread; does nothing where the C library cannot do it.
void releaseFreedMemory();

// releaseFreedMemory() on a pool thread, `delayMs` after the last request: the steps of one
// workflow (a project opens, its patch loads, its scenes are restored) end in one release.
// GUI thread only (without an application object the release happens at once).
void releaseFreedMemorySoon(int delayMs = 2000);

} // namespace ilo::platform
