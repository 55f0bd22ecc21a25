#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the metainfo's screenshots with the game's own --screenshot, under Xvfb at the window's
# 540x960: the first level's start screen, and the built-in player on its track.
# Usage: packaging/screenshots.sh [BELLYBASH] (default build/release/bellybash).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/bellybash}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shoot() {
  local file=$1
  shift
  rm -rf "${data:?}"/*
  xvfb-run -a -s "-screen 0 540x960x24" "$game" --data-dir "$data" --window 540x960 --scene 2 "$@" \
    --screenshot "packaging/screenshots/$file" >/dev/null
}
shoot start.png --frames 300
shoot run.png --autoplay --frames 420
