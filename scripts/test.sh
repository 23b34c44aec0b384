#!/usr/bin/env bash
# Sets everything up and runs every test. Idempotent; usable as root without a terminal.
# The tests run inside a private network namespace with only the loopback device up, so no
# datagram (Art-Net broadcasts included) can leave this machine; GUI tests use an Xvfb display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# ILO_COMPILER=clang: built with clang in folders of their own (scripts/build.sh).
suffix=""
if [ "${ILO_COMPILER:-gcc}" = clang ]; then
  suffix="-clang"
fi
build="${ILO_BUILD_DIR:-$root/build$suffix}"
# ILO_SANITIZE=1: the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer in
# a folder of its own. Leak reports stay off: Qt and the graphics drivers keep global caches.
if [ "${ILO_SANITIZE:-}" = 1 ]; then
  build="${ILO_BUILD_DIR:-$root/build-asan$suffix}"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi

bash "$root/scripts/setup-deps.sh"
ILO_BUILD_DIR="$build" bash "$root/scripts/build.sh"

if [ "${ILO_IN_TEST_NAMESPACE:-}" != 1 ]; then
  exec unshare -n env ILO_IN_TEST_NAMESPACE=1 ILO_BUILD_DIR="$build" ILO_SANITIZE="${ILO_SANITIZE:-}" \
    bash "$root/scripts/test-inside-namespace.sh" "$@"
fi
exec bash "$root/scripts/test-inside-namespace.sh" "$@"
