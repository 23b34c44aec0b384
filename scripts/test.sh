#!/usr/bin/env bash
# Sets everything up and runs every test. Idempotent; usable as root without a terminal.
# The tests run inside a private network namespace with only the loopback device up, so no
# datagram (Art-Net broadcasts included) can leave this machine; GUI tests use an Xvfb display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ILO_BUILD_DIR:-$root/build}"

bash "$root/scripts/setup-deps.sh"
ILO_BUILD_DIR="$build" bash "$root/scripts/build.sh"

if [ "${ILO_IN_TEST_NAMESPACE:-}" != 1 ]; then
  exec unshare -n env ILO_IN_TEST_NAMESPACE=1 ILO_BUILD_DIR="$build" \
    bash "$root/scripts/test-inside-namespace.sh" "$@"
fi
exec bash "$root/scripts/test-inside-namespace.sh" "$@"
