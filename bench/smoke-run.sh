#!/bin/sh
# Runs one benchmark briefly for the test suite: it passes when the benchmark ends with status 0
# and printed a line matching PATTERN (grep -E), the sign that it did its work. An argument
# "@folder@" is replaced by a temporary folder, removed afterwards. Nothing is timed.
# Usage: smoke-run.sh PATTERN <benchmark> [arguments]
pattern="$1"
shift
folder="$(mktemp -d)"
output="$folder.out"
program="$1"
shift
for argument in "$@"; do
  shift
  if [ "$argument" = "@folder@" ]; then
    set -- "$@" "$folder"
  else
    set -- "$@" "$argument"
  fi
done
"$program" "$@" >"$output" 2>&1
status=$?
cat "$output"
result=0
if [ "$status" -ne 0 ]; then
  echo "smoke-run: $(basename "$program") ended with status $status"
  result=1
elif ! grep -Eq -- "$pattern" "$output"; then
  echo "smoke-run: $(basename "$program") printed no line matching: $pattern"
  result=1
fi
rm -rf "$folder" "$output"
exit "$result"
