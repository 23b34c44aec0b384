#!/usr/bin/env bash
# Refreshes the program's translation catalogues translations/halvora_<code>.ts from the sources:
# lupdate collects every tr() text (any lupdate warning stops the run), every text still without a
# translation gets its source text (marked unfinished), then tools/merge_translations.py writes the
# translator's tables (translations/tables/<code>.tsv) into the catalogues and lists the texts no
# table covers yet. The build refuses a catalogue with an unfinished entry, so add rows for the
# listed texts to every table and run tools/merge_translations.py again.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
cd "$root"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
for code in es de ja tr; do
  "$lupdate" -silent -no-obsolete -locations none -target-language "$code" src app \
    -ts "translations/halvora_${code}.ts" 2>"$log"
  if [ -s "$log" ]; then
    cat "$log" >&2
    echo "lupdate warned for halvora_${code}.ts; mend the source texts first." >&2
    exit 1
  fi
done
python3 "$root/tools/fill_translations.py" translations/halvora_*.ts
python3 "$root/tools/merge_translations.py" "$@"
