#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the installed game as a player's machine would see it.
# usage: check-install.sh layout|metadata|launch|package BUILD-DIR SOURCE-DIR
set -euo pipefail
check=$1 build=$2 source=$3
work=$(mktemp -d)
# The player's own folders are the check's: nothing of the machine's user
# comes in, and nothing is left behind.
export XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

install_into() {
  cmake --install "$build" --prefix "$1" >/dev/null
}

# The installed files, relative to the prefix, match the manifest.
check_layout() {
  install_into "$work/prefix"
  (cd "$work/prefix" && find . -type f | sort) >"$work/files.txt"
  diff -u "$source/packaging/install-manifest.txt" "$work/files.txt"
  test -x "$work/prefix/bin/askwright"
  # Nothing that is read at run time names the build folder: no text file
  # and no library search path of an executable (debug information may).
  if grep -rlI "$build" "$work/prefix" >/dev/null; then
    echo "an installed text file names the build folder" >&2
    exit 1
  fi
  for program in "$work/prefix/bin/askwright-questions" "$work/prefix/libexec/askwright/askwright"; do
    if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
      echo "$program looks for libraries in the build folder" >&2
      exit 1
    fi
  done
}

check_metadata() {
  desktop-file-validate "$source/packaging/askwright.desktop"
  appstreamcli validate --no-net "$source/packaging/io.github.askwright.Askwright.metainfo.xml"
  man --warnings -l "$source/packaging/askwright.6" >/dev/null
  man --warnings -l "$source/packaging/askwright-questions.6" >/dev/null
}

# The launcher starts the game from another folder, from a prefix that was
# moved after installing, and the first set-up dialog appears.
check_launch() {
  install_into "$work/first"
  mv "$work/first" "$work/moved"
  mkdir "$work/elsewhere"
  exec 5>"$work/display"
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display")"
  (cd "$work/elsewhere" && QT_QPA_PLATFORM=xcb "$work/moved/bin/askwright" >"$work/game.log" 2>&1) &
  pids+=($!)
  if ! timeout 30 xdotool search --sync --name "Select a game type to play" >/dev/null; then
    cat "$work/game.log" >&2
    exit 1
  fi
}

# The package holds the installed files under /usr and declares what they need.
check_package() {
  cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
  deb=$(ls "$work"/package/askwright_*.deb)
  dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./usr/|./|' | grep -v '/$' | sort >"$work/contents.txt"
  diff -u "$source/packaging/install-manifest.txt" "$work/contents.txt"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  for needed in libqt6widgets6 libqt6multimedia6 libsqlite3-0 qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed" >&2; exit 1; }
  done
  if [ "$(id -u)" -eq 0 ]; then
    apt-get install --simulate "$deb" >/dev/null
  fi
}

"check_$check"
