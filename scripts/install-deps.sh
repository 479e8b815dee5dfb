#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building and running Askwright need,
# and with --test those its tests need too, but only those that are missing.
# Never installs or replaces the desktop's sound server: the game plays
# through whatever PulseAudio-compatible server the desktop already runs.
# Only --test adds PulseAudio, for the sound tests, which start a private
# server of their own; beside PipeWire's pulse layer it is left out.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6
  libsqlite3-dev sqlite3 fonts-liberation qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
if [ "${1:-}" = "--test" ]; then
  # The installed game under a virtual X server, the menu entry and AppStream
  # checks, and the Debian package; the end-to-end tests' screenshots
  # (ImageMagick) and sound recordings (PulseAudio's tools, SoX); openbox,
  # a light window manager the end-to-end tests also run under.
  packages+=(xvfb xdotool x11-utils desktop-file-utils appstream dpkg-dev man-db binutils
             imagemagick pulseaudio-utils sox openbox
             qt6-base-private-dev) # the accessibility test switches Qt's accessibility on headless
  # The fuzz targets: clang with libFuzzer and the sanitizers' runtime, and
  # llvm-symbolizer for readable stack traces.
  packages+=(clang-14 libclang-rt-14-dev llvm-14)
  # PulseAudio's user service would compete with PipeWire's pulse layer for
  # the desktop's sound at the next login.
  if dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q 'install ok installed'; then
    echo "Not installing pulseaudio beside pipewire-pulse: the e2e_sound tests need it." >&2
  else
    packages+=(pulseaudio)
  fi
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
