#!/usr/bin/env bash
# Sets everything up, builds and starts the program. Idempotent.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup-deps.sh"
bash "$root/scripts/build.sh" --target halvora-ilo
exec "${ILO_BUILD_DIR:-$root/build}/app/halvora-ilo" "$@"
