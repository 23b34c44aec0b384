#!/usr/bin/env bash
# Configures and builds the program, the tests and the benchmarks into ./build (or $ILO_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ILO_BUILD_DIR:-$root/build}"
jobs="${ILO_JOBS:-$(nproc)}"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ILO_BUILD_TYPE:-RelWithDebInfo}"
fi
cmake --build "$build" -j "$jobs" "$@"
