#!/bin/sh
# Runs one GUI test program as on a desktop: an X display of its own (Xvfb) with openbox as the
# window manager, so activation, stacking and minimise/restore behave as users see them. The
# program learns it through ILO_TEST_WINDOW_MANAGER. Without Xvfb or openbox the run is skipped
# (status 77). The screen is 1920 × 1080 unless ILO_TEST_SCREEN gives another (e.g. 1366x768).
# Usage: with-openbox.sh <program> [arguments]
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v openbox >/dev/null 2>&1; then
  echo "with-openbox: Xvfb or openbox is missing; skipped"
  exit 77
fi
exec "$(dirname "$0")/with-own-display.sh" sh -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  # The manager owns the screen once it answers the window-manager query; on a busy machine
  # starting it can take many seconds.
  tries=0
  while ! wmctrl -m >/dev/null 2>&1 && [ "$tries" -lt 600 ]; do
    tries=$((tries + 1))
    sleep 0.1
  done
  ILO_TEST_WINDOW_MANAGER=openbox "$@"
  status=$?
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
  exit "$status"
' with-openbox "$@"
