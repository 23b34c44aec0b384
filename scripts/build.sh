#!/usr/bin/env bash
# Configures and builds the program, the tests and the benchmarks into ./build (or $ILO_BUILD_DIR).
#   ILO_COMPILER=clang  builds with clang/clang++ instead of gcc/g++, in ./build-clang
#                       (Debian's `clang` package; not installed by setup-deps.sh).
#   ILO_SANITIZE=1      builds with AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan
#                       (with ILO_COMPILER=clang: ./build-asan-clang).
# A build folder keeps the compiler it was configured with; choose another folder to switch.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
suffix=""
case "${ILO_COMPILER:-gcc}" in
  gcc) ;;
  clang) export CC=clang CXX=clang++; suffix="-clang" ;;
  *) echo "ILO_COMPILER must be gcc or clang, not '${ILO_COMPILER}'" >&2; exit 2 ;;
esac
build="${ILO_BUILD_DIR:-$root/build$suffix}"
sanitize=""
if [ "${ILO_SANITIZE:-}" = 1 ]; then
  # The sanitizer build lives apart and bypasses the shared compiler cache, whose entries it
  # could never reuse and would only push out.
  build="${ILO_BUILD_DIR:-$root/build-asan$suffix}"
  sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer"
  export CCACHE_DISABLE=1
fi
jobs="${ILO_JOBS:-$(nproc)}"

# Let ccache share results between clones in different folders (CI builds a fresh clone).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

if [ ! -f "$build/build.ninja" ]; then
  extra=()
  # CI builds a fresh clone on a small machine: the same optimised build without debug
  # information compiles and links noticeably faster.
  if [ "${CI:-}" = "true" ] && [ -z "${ILO_BUILD_TYPE:-}" ]; then
    extra+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
  fi
  if [ -n "$sanitize" ]; then
    extra+=(-DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
            -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG"
            -DILO_BUILD_BENCH=OFF)
  fi
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ILO_BUILD_TYPE:-RelWithDebInfo}" \
    "${extra[@]}"
fi
cmake --build "$build" -j "$jobs" "$@"
