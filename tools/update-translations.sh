#!/usr/bin/env bash
# Refreshes the program's translation catalogues translations/halvora_<code>.ts from the sources:
# lupdate collects every tr() text, then every text still without a translation gets its source
# text (marked unfinished), so each catalogue loads and shows English until a translator fills it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
cd "$root"
for code in es de ja tr; do
  "$lupdate" -silent -no-obsolete -locations none -target-language "$code" src app \
    -ts "translations/halvora_${code}.ts"
done
python3 "$root/tools/fill_translations.py" translations/halvora_*.ts
