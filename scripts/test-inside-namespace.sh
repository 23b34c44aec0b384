#!/usr/bin/env bash
# Runs CTest inside the private network namespace that scripts/test.sh created.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ILO_BUILD_DIR:-$root/build}"

ip link set lo up
# A fake adapter subnet on loopback for the discovery and output tests.
ip addr add 10.99.0.1/24 dev lo 2>/dev/null || true

# Per-run folders: settings, documents and runtime files never touch the real home.
source "$root/scripts/private-home.sh"

# Most tests spend their time waiting on timers, windows and sockets rather than computing, so a
# small machine runs twice as many at once as it has cores (up to eight; more cores, one each).
cores="$(nproc)"
jobs=$((cores * 2 < 8 ? cores * 2 : 8))
jobs=$((jobs > cores ? jobs : cores))
jobs="${ILO_TEST_JOBS:-$jobs}"
cd "$build"
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --output-on-failure --timeout 600 -j "$jobs" "$@"
