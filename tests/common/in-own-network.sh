#!/bin/sh
# Runs one test program in a network namespace of its own (loopback up, 10.99.0.1/24 with its
# broadcast on lo as the fake adapter subnet), so tests that bind the Art-Net port never meet
# the sockets of test programs running beside them. Without the rights for a namespace the
# program runs in the one it was started in (scripts/test.sh already made that one private).
#
# Each test also gets a home of its own (settings, documents, the program's data folder and its
# runtime files), removed when it ends: tests running side by side would otherwise see each
# other's settings (a test that turns auto start on makes another's start open a show) and each
# other's running program. The compiled-shader cache stays the run's, shared by all.
if [ "${ILO_OWN_TEST_HOME:-}" != 1 ]; then
  own="$(mktemp -d "${TMPDIR:-/tmp}/ilo-test-home.XXXXXX")" || exit 1
  mkdir -p "$own/home/.config" "$own/home/.local/share" "$own/run" && chmod 700 "$own/run" || exit 1
  XDG_CACHE_HOME="${XDG_CACHE_HOME:-${HOME:-$own/home}/.cache}"
  export ILO_OWN_TEST_HOME=1 XDG_CACHE_HOME HOME="$own/home" XDG_CONFIG_HOME="$own/home/.config" \
         XDG_DATA_HOME="$own/home/.local/share" XDG_RUNTIME_DIR="$own/run"
  "$0" "$@"
  status=$?
  rm -rf "$own"
  exit $status
fi
if unshare -n true 2>/dev/null; then
  exec unshare -n sh -c 'ip link set lo up; ip addr add 10.99.0.1/24 brd + dev lo; exec "$@"' \
    in-own-network "$@"
fi
exec "$@"
