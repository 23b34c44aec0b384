#pragma once

// Independent jobs of one pass spread over the global thread pool.

#include <functional>

namespace ilo {

// Runs job(i, onCaller) once for every i in [0, count) and returns when all are done. Helpers
// start only on idle threads of the global pool (tryStart, never queued) and take jobs in index
// order until none is left; the calling thread first runs `callerWork` (work that must stay on
// it; may be empty), then takes what the helpers left. So a job that splits its own work over the
// pool (parallelRows, Qt's image operations) never waits for a thread that cannot start, and the
// threads busy at once stay within the pool's size plus the caller. A single job, or a pool
// without an idle thread, runs on the calling thread. `job` must not throw.
void runSharedJobs(int count, const std::function<void(int index, bool onCaller)> &job,
                   const std::function<void()> &callerWork = {});

} // namespace ilo
