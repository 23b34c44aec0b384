#!/usr/bin/env bash
# Sets everything up, builds the program and starts it with the given arguments. Idempotent.
# ILO_JOBS=N limits the build to N parallel jobs. ILO_OFFLINE=1 starts the program in a private
# network namespace with only the loopback device, so nothing it sends can leave the machine.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup-deps.sh"
bash "$root/scripts/build.sh" --target halvora-ilo
program="${ILO_BUILD_DIR:-$root/build}/app/halvora-ilo"
if [ "${ILO_OFFLINE:-}" = 1 ]; then
  # Root makes the namespace directly; anyone else in a user namespace of their own (the program
  # still runs with the user's own rights and files).
  if [ "$(id -u)" -eq 0 ]; then ns=(unshare -n); else ns=(unshare -r -n); fi
  exec "${ns[@]}" sh -c 'ip link set lo up && exec "$0" "$@"' "$program" "$@"
fi
exec "$program" "$@"
