#!/usr/bin/env bash
# Smoke test of the README's run command, as a newcomer meets it: `bash scripts/run.sh` installs
# what is missing, builds the program and starts it; the welcome window must appear, and closing it
# the way a user does (the window manager's close request) must end the program with status 0.
#
# Runs inside a private network namespace (nothing leaves the machine), on an Xvfb display of its
# own with openbox as the window manager, with a private HOME so nothing is written to the real one.
# Usage: bash scripts/smoke-run.sh   (as root, like the test command; CI runs it after the tests)
# ILO_SMOKE_TIMEOUT: seconds to wait for the welcome window (default 1800, the build included).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
self="$root/scripts/smoke-run.sh"
title="Welcome to Halvora ILO"

case "${ILO_SMOKE_STAGE:-0}" in
0)
  # Keep the compiler cache of the real home while HOME points at a scratch folder.
  if command -v ccache >/dev/null 2>&1; then
    CCACHE_DIR="${CCACHE_DIR:-$(ccache -k cache_dir 2>/dev/null || true)}"
    [ -n "$CCACHE_DIR" ] && export CCACHE_DIR
  fi
  # The packages the smoke test itself needs (Xvfb, openbox, wmctrl) are on the one list.
  bash "$root/scripts/setup-deps.sh"
  exec unshare -n env ILO_SMOKE_STAGE=1 bash "$self" "$@"
  ;;
1)
  ip link set lo up
  source "$root/scripts/private-home.sh"
  ILO_SMOKE_STAGE=2 ILO_SMOKE_SCRATCH="$scratch" \
    xvfb-run -a -s "-screen 0 1920x1080x24" bash "$self" "$@"
  ;;
2)
  openbox >/dev/null 2>&1 &
  wm=$!
  trap 'kill "$wm" 2>/dev/null || true' EXIT

  # One start of the program through the run command: $1 names it, the rest are its environment.
  smoke_once() {
    local name="$1"; shift
    local log="$ILO_SMOKE_SCRATCH/run-$name.log"
    echo "smoke: starting '$*${*:+ }bash scripts/run.sh'"
    env "$@" bash "$root/scripts/run.sh" >"$log" 2>&1 &
    local program=$!

    fail() {
      echo "smoke: FAILED ($name): $*"
      echo "----- run.sh output (last 60 lines) -----"
      tail -n 60 "$log" || true
      kill "$program" 2>/dev/null || true
      echo "smoke: 0 passed, 1 failed"
      exit 1
    }

    local deadline=$((SECONDS + ${ILO_SMOKE_TIMEOUT:-1800}))
    until wmctrl -l 2>/dev/null | grep -qF "$title"; do
      if ! kill -0 "$program" 2>/dev/null; then
        local status=0; wait "$program" || status=$?
        fail "the program ended (status $status) before the window \"$title\" was shown"
      fi
      [ "$SECONDS" -lt "$deadline" ] || fail "no window \"$title\" within ${ILO_SMOKE_TIMEOUT:-1800} s"
      sleep 1
    done
    # Let the window settle (first paint) before the user closes it.
    sleep 2
    kill -0 "$program" 2>/dev/null || fail "the program ended while its welcome window was shown"

    # The close request a click on the title bar's close button sends.
    wmctrl -c "$title" || fail "the close request could not be sent"
    local waited
    for waited in $(seq 1 60); do
      kill -0 "$program" 2>/dev/null || break
      sleep 0.5
    done
    kill -0 "$program" 2>/dev/null && fail "the program still runs 30 s after its welcome window was closed"
    local status=0; wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status after the close request"
    if grep -qiE "segmentation fault|core dumped|terminate called|ASSERT" "$log"; then
      fail "the program's output reports a crash or a failed assertion"
    fi
    echo "smoke: $name: the welcome window was shown and closing it ended the program with status 0"
  }

  # The README's run command as it stands, then with its two documented settings.
  smoke_once plain
  smoke_once offline ILO_JOBS=2 ILO_OFFLINE=1
  echo "smoke: 2 passed, 0 failed"
  ;;
esac
