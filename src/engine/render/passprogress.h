#pragma once

#include <QtGlobal>

#include <ctime>

// How a wait for the render loop's safe point tells a slow pass from a loop that stands still:
// a pass notes each step it starts (each side), and the loop's thread spends processor time while
// it computes. A step can be long on a slow machine without a note (a software OpenGL driver
// compiling a shader on the first edited frame takes seconds there), yet its thread keeps
// working; a thread that waits for something (a lock, another thread) uses no processor time.
namespace ilo::render {

void notePassProgress();
quint64 passProgress();

// The processor time one thread has used, readable from any thread.
class ThreadCpuClock
{
public:
    ThreadCpuClock() = default;
    // The calling thread's clock.
    static ThreadCpuClock ofCurrentThread();
    bool isValid() const { return m_valid; }
    // Nanoseconds of processor time used so far; -1 when there is no clock or the thread ended.
    qint64 nanoseconds() const;

private:
    clockid_t m_id{};
    bool m_valid = false;
};

} // namespace ilo::render
