#pragma once

#include <functional>

namespace ilo {

// Runs `work(begin, end)` over the rows [0, rows) split into contiguous bands, on the global
// thread pool, and returns when every band is done. Each row belongs to exactly one band, so a
// body that writes only its own rows gives the same picture whatever the number of workers.
// rows <= 0 does nothing; a single band runs on the calling thread.
void parallelRows(int rows, const std::function<void(int begin, int end)> &work);

// As above, with bands of at least `minRowsPerBand` rows (for bodies with a fixed cost per band).
void parallelRows(int rows, int minRowsPerBand,
                  const std::function<void(int begin, int end)> &work);

// Upper limit of the bands parallelRows() makes; 0 (the default) means the pool's thread count.
// Tests set 1 to compare a single worker against several.
void setParallelRowsMaxThreads(int maxThreads);
int parallelRowsMaxThreads();

} // namespace ilo
