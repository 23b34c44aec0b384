#pragma once

// The scheduling weight of the calling thread, for the one thread whose timing others see (the
// light output): the processors are shared by weight among the runnable threads, so a thread of
// a higher priority keeps its rate beside the program's own painting and beside other programs.

namespace ilo::platform {

// Gives the calling thread the highest priority of `wantedNice` and the priorities the system
// allows this process (a lower nice value; Linux: the resource limit RLIMIT_NICE, or the
// right to raise priorities). Returns the nice value the thread has afterwards; a system that
// allows nothing leaves it as it was, unchanged and without a message.
int raiseCurrentThreadPriority(int wantedNice);

// The calling thread's nice value (0 where the system has none).
int currentThreadNice();

} // namespace ilo::platform
