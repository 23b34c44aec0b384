#!/bin/sh
# Runs one GUI test program on an X display of its own (Xvfb), so that the windows of tests
# running beside it never cover, expose or take the focus from its windows. Xvfb chooses a free
# display number itself (-displayfd), so any number of these can start at once. The screen is
# 1920 × 1080 unless ILO_TEST_SCREEN gives another (e.g. 1366x768). Without Xvfb the program runs
# on the display it was given.
# Usage: with-own-display.sh <program> [arguments]
if ! command -v Xvfb >/dev/null 2>&1; then
  exec "$@"
fi
# Tests in network namespaces of their own all get display :0, each Xvfb listening on an abstract
# socket of its namespace; a test that enters yet another network namespace itself reaches its
# display through the socket file in /tmp/.X11-unix, which every :0 would share. So each run also
# gets a mount namespace with a socket folder of its own, where the rights allow it. The same
# holds for the folder where Xvfb compiles its keymap (server-<display>.xkm): servers that start
# together as :0 would otherwise overwrite each other's keymap and fail to start ("Failed to
# activate virtual core keyboard").
if [ "${ILO_OWN_DISPLAY_FOLDER:-}" != 1 ] && unshare -m true 2>/dev/null; then
  mkdir -p /tmp/.X11-unix 2>/dev/null
  exec env ILO_OWN_DISPLAY_FOLDER=1 unshare -m sh -c '
    mount -t tmpfs -o size=1m,mode=1777 own-display /tmp/.X11-unix || exit 1
    if [ -d /var/lib/xkb ]; then
      mount -t tmpfs -o size=4m,mode=0755 own-keymaps /var/lib/xkb 2>/dev/null
    fi
    exec "$0" "$@"' "$0" "$@"
fi
# Where the folders cannot be private, a server that lost such a clash is started again.
start_server() {
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${ILO_TEST_SCREEN:-1920x1080}x24" -nolisten tcp -noreset \
    3>"$number_file" >/dev/null 2>&1 &
  server=$!
  # Xvfb writes the display number once it accepts clients; on a busy machine that can take a
  # while.
  tries=0
  while [ ! -s "$number_file" ] && [ "$tries" -lt 600 ] && kill -0 "$server" 2>/dev/null; do
    tries=$((tries + 1))
    sleep 0.1
  done
  number="$(head -n 1 "$number_file")"
  rm -f "$number_file"
}
attempt=1
start_server
while [ -z "$number" ] && [ "$attempt" -lt 3 ] && ! kill -0 "$server" 2>/dev/null; do
  attempt=$((attempt + 1))
  sleep 0.$((attempt * 3))
  start_server
done
if [ -z "$number" ]; then
  echo "with-own-display: Xvfb did not start" >&2
  kill "$server" 2>/dev/null
  exit 1
fi
DISPLAY=":$number" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit "$status"
