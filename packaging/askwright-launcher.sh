#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Askwright with its data folder as the working folder, from wherever
# the game was installed: the game reads its tables, cues, pictures and help
# from its working folder.
prefix=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd) || exit 1
cd "$prefix/share/askwright" || exit 1
exec "$prefix/libexec/askwright/askwright" "$@"
