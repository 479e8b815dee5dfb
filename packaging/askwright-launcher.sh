#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Askwright with its data folder as the working folder, from wherever
# the game was installed: the game reads its tables, cues, pictures and help
# from its working folder. The arguments pass through; a folder named with
# --questions is taken from where the player started the command, so a
# relative one is made absolute before the change of folder.
prefix=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd) || exit 1
here=$(pwd)
absolute() {
  case $1 in
    /*) printf '%s' "$1" ;;
    *) printf '%s/%s' "$here" "$1" ;;
  esac
}
folder_follows=
for argument do
  shift
  if [ -n "$folder_follows" ]; then
    argument=$(absolute "$argument")
    folder_follows=
  else
    case $argument in
      --questions) folder_follows=1 ;;
      --questions=*) argument="--questions=$(absolute "${argument#--questions=}")" ;;
    esac
  fi
  set -- "$@" "$argument"
done
cd "$prefix/share/askwright" || exit 1
exec "$prefix/libexec/askwright/askwright" "$@"
