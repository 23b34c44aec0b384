#!/usr/bin/env bash
# Refreshes the pictures under docs/images/ from the running program: builds and runs the first-day
# walk (tests/e2e/test_gui_firstday.cpp: the windows as the program builds them, driven through a new
# project, a patch and a colour on the wire) and the window tour of the clipped-text check
# (tests/e2e/test_gui_clippedtext.cpp: every window in every language) under Xvfb in a private
# network namespace, then copies the screenshots: the walk's to docs/images/, the tour's English,
# German and Japanese windows to docs/images/windows/<language>/. Usage: bash scripts/screenshots.sh   (as root, like the test command)
# With --from-last-run the pictures of the test command's run just before are copied when that run
# took them with the test programs built now (CI runs the whole suite first); otherwise, or when
# some are missing, the two tests run here.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ILO_BUILD_DIR:-$root/build}"
artefacts="$build/tests/e2e/artefacts"

taken_by_last_run() {
  local binary="$build/tests/e2e/e2e_tests" shot
  [ -f "$binary" ] || return 1
  for shot in firstday-welcome firstday-patcheditor firstday-mainwindow; do
    [ "$artefacts/$shot.png" -nt "$binary" ] || return 1
  done
  for language in en de ja; do
    compgen -G "$artefacts/$language-*.png" > /dev/null || return 1
    for shot in "$artefacts/$language"-*.png; do
      [ "$shot" -nt "$binary" ] || return 1
    done
  done
}

if [ "${1:-}" = --from-last-run ] && taken_by_last_run; then
  echo "screenshots: taking the pictures of the test run just before"
else
  bash "$root/scripts/setup-deps.sh"
  ILO_BUILD_DIR="$build" bash "$root/scripts/build.sh" --target e2e_test_gui_firstday \
    --target e2e_test_gui_clippedtext
  rm -f "$artefacts"/*.png
  unshare -n env ILO_IN_TEST_NAMESPACE=1 ILO_BUILD_DIR="$build" \
    bash "$root/scripts/test-inside-namespace.sh" -R '^e2e_test_gui_(firstday|clippedtext)$'
fi

mkdir -p "$root/docs/images"
for shot in welcome patcheditor mainwindow; do
  cp "$artefacts/firstday-$shot.png" "$root/docs/images/$shot.png"
done
for language in en de ja; do
  rm -rf "$root/docs/images/windows/$language"
  mkdir -p "$root/docs/images/windows/$language"
  for shot in "$artefacts/$language"-*.png; do
    name="$(basename "$shot" .png)"
    name="${name#"$language"-}"
    name="$(echo "$name" | tr 'A-Z ' 'a-z-' | sed 's/-*$//')"
    cp "$shot" "$root/docs/images/windows/$language/$name.png"
  done
done
echo "docs/images/: welcome.png, patcheditor.png, mainwindow.png; windows/en, windows/de, windows/ja"
