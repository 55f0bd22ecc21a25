#!/usr/bin/env bash
# The windowed frame against its floor (goals: the run at most 1.5x, the fight at most 1.2x): CPU ms
# per frame of the game on a run and in a fight, and of a one-quad program, on the same display and
# driver, with the draws, triangles and covered pixels of each frame. Uses the
# display in $DISPLAY when there is one, a 540x960 Xvfb screen otherwise.
set -euo pipefail
bin=${1:-build/release}
probe=("$bin/bench/window_probe" "$bin/bellybash" "$bin/bench/quad_floor_window")
if [[ -n "${DISPLAY:-}" ]]; then
  line=$("${probe[@]}")
else
  line=$(xvfb-run -a -s "-screen 0 540x960x24" "${probe[@]}")
fi
field() { echo "$line" | sed -E "s/.*\"$1\":([0-9.e+]+).*/\1/"; }
# What each frame asks of the driver, from one run per scene with the game's frame statistics on
# (counting covered pixels waits for every frame, so these runs are not timed).
counts() {
  local data
  data=$(mktemp -d)
  local stats=("$bin/bellybash" --data-dir "$data" --scene "$1" --autoplay --frames 360)
  local out
  if [[ -n "${DISPLAY:-}" ]]; then
    out=$(BELLYBASH_FRAME_STATS=1 "${stats[@]}" 2>&1 >/dev/null)
  else
    out=$(BELLYBASH_FRAME_STATS=1 xvfb-run -a -s "-screen 0 540x960x24" "${stats[@]}" 2>&1 >/dev/null)
  fi
  rm -rf "$data"
  echo "$out" | grep frameStats | sed -E 's/.*"drawsPerFrame":([0-9.e+]+),"trianglesPerFrame":([0-9.e+]+),"pixelsPerFrame":([0-9.e+]+).*/\1 \2 \3/'
}
read -r run_draws run_triangles run_pixels <<<"$(counts 2)"
read -r fight_draws fight_triangles fight_pixels <<<"$(counts 14)"
awk -v rd="$run_draws" -v rt="$run_triangles" -v rp="$run_pixels" -v fd="$fight_draws" -v ft="$fight_triangles" \
  -v fp="$fight_pixels" -v r="$(field run_cpu_ms_per_frame)" -v f="$(field fight_cpu_ms_per_frame)" -v q="$(field floor_cpu_ms_per_frame)" 'BEGIN {
  screen = 540 * 960
  printf "windowed run frame:   %.2f ms CPU (%.2fx the floor, goal <= 1.5x); %d draws, %d triangles, %.2f M covered pixels (%.1fx the screen)\n", r, r / q, rd, rt, rp / 1e6, rp / screen
  printf "windowed fight frame: %.2f ms CPU (%.2fx the floor, goal <= 1.2x); %d draws, %d triangles, %.2f M covered pixels (%.1fx the screen)\n", f, f / q, fd, ft, fp / 1e6, fp / screen
  printf "one-quad floor frame: %.2f ms CPU\n", q
}'
