#!/usr/bin/env bash
# Refreshes the pictures under docs/images/ from the running program: builds and runs the first-day
# walk (tests/e2e/test_gui_firstday.cpp: the windows as the program builds them, driven through a new
# project, a patch and a colour on the wire) and the window tour of the clipped-text check
# (tests/e2e/test_gui_clippedtext.cpp: every window in every language) under Xvfb in a private
# network namespace, then copies the screenshots: the walk's to docs/images/, the tour's English,
# German and Japanese windows to docs/images/windows/<language>/. Usage: bash scripts/screenshots.sh   (as root, like the test command)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ILO_BUILD_DIR:-$root/build}"

bash "$root/scripts/setup-deps.sh"
ILO_BUILD_DIR="$build" bash "$root/scripts/build.sh" --target e2e_test_gui_firstday \
  --target e2e_test_gui_clippedtext
rm -f "$build"/tests/e2e/artefacts/*.png
unshare -n env ILO_IN_TEST_NAMESPACE=1 ILO_BUILD_DIR="$build" \
  bash "$root/scripts/test-inside-namespace.sh" -R '^e2e_test_gui_(firstday|clippedtext)$'

mkdir -p "$root/docs/images"
for shot in welcome patcheditor mainwindow; do
  cp "$build/tests/e2e/artefacts/firstday-$shot.png" "$root/docs/images/$shot.png"
done
for language in en de ja; do
  rm -rf "$root/docs/images/windows/$language"
  mkdir -p "$root/docs/images/windows/$language"
  for shot in "$build"/tests/e2e/artefacts/"$language"-*.png; do
    name="$(basename "$shot" .png)"
    name="${name#"$language"-}"
    name="$(echo "$name" | tr 'A-Z ' 'a-z-' | sed 's/-*$//')"
    cp "$shot" "$root/docs/images/windows/$language/$name.png"
  done
done
echo "docs/images/: welcome.png, patcheditor.png, mainwindow.png; windows/en, windows/de, windows/ja"
