#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: packages already present are skipped, apt is only touched when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache lld pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n
  qt6-multimedia-dev qt6-declarative-dev libqt6opengl6-dev libqt6openglwidgets6
  libgl-dev libegl-dev libglx-mesa0 libgl1-mesa-dri mesa-utils
  libkissfft-dev libzip-dev libpcap-dev libpulse-dev
  ffmpeg
  iso-codes  # the translated country and state names of the scheduling window
  xvfb xauth fonts-dejavu-core
  openbox wmctrl xdotool
  libsm-dev libice-dev  # a desktop session manager in the tests of a session's end
  fonts-ipafont-gothic  # Japanese glyphs for the Japanese interface; the built-in font covers Latin scripts
  pulseaudio
  iproute2 util-linux
  desktop-file-utils  # desktop-file-validate reads the autostart and application entries
  tshark wireshark-common
  liblo-tools
  python3 python3-astral  # python3: the independent readers of tests/common/readers
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  # wireshark-common asks whether to install dumpcap setuid; answer no without a terminal.
  echo "wireshark-common wireshark-common/install-setuid boolean false" | $SUDO debconf-set-selections
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
