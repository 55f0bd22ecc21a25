#!/usr/bin/env bash
# The windowed frame against its floor (goal: at most 1.2x): CPU ms per frame of the game on a
# run and in a fight, and of a one-quad program, on the same display and driver. Uses the
# display in $DISPLAY when there is one, a 540x960 Xvfb screen otherwise.
set -euo pipefail
bin=${1:-build/release}
probe=("$bin/bench/window_probe" "$bin/bellybash" "$bin/bench/quad_floor_window")
if [[ -n "${DISPLAY:-}" ]]; then
  line=$("${probe[@]}")
else
  line=$(xvfb-run -a -s "-screen 0 540x960x24" "${probe[@]}")
fi
field() { echo "$line" | sed -E "s/.*\"$1\":([0-9.]+).*/\1/"; }
awk -v r="$(field run_cpu_ms_per_frame)" -v f="$(field fight_cpu_ms_per_frame)" -v q="$(field floor_cpu_ms_per_frame)" 'BEGIN {
  printf "windowed run frame:   %.2f ms CPU (%.2fx the floor)\n", r, r / q
  printf "windowed fight frame: %.2f ms CPU (%.2fx the floor)\n", f, f / q
  printf "one-quad floor frame: %.2f ms CPU (goal: the game at most 1.2x)\n", q
}'
