#!/usr/bin/env bash
# Runs the speed workloads side by side in one go and prints each figure with its ratio:
#   the engine's runner workload against the engine-free floor (goal: at most 1.5x),
#   level 1 headless per frame against the runner workload's frame (goal: at most 3x),
#   building a level scene headless (goal: at most 1 ms),
#   start-up and one level's peak memory of the game binary.
# The machine is shared and noisy, so programs are interleaved and medians are compared.
set -euo pipefail
bin=${1:-build/release}
rounds=${ROUNDS:-9}
# A reference engine's one-frame headless start-up on this machine, measured by hand (ms).
reference_startup_ms=115

field() { sed -E "s/.*\"$1\":([0-9.]+).*/\1/"; }
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

engine=() floor=() level=() driver=()
for ((i = 0; i < rounds; i++)); do
  engine+=("$("$bin/bench/runner_workload" | field seconds)")
  floor+=("$("$bin/bench/runner_floor_workload" | field seconds)")
  line=$("$bin/bench/level_workload")
  level+=("$(echo "$line" | field us_per_frame)")
  driver+=("$(echo "$line" | field driver_us_per_frame)")
done
e=$(printf '%s\n' "${engine[@]}" | median)
f=$(printf '%s\n' "${floor[@]}" | median)
l=$(printf '%s\n' "${level[@]}" | median)
d=$(printf '%s\n' "${driver[@]}" | median)
# Mean CPU ms per level build over a second of builds (one thread: CPU time, not the wall clock,
# which a loaded machine stretches), the median of three such runs.
build=()
for ((i = 0; i < 3; i++)); do
  build+=("$("$bin/bench/level_build_bench" --benchmark_format=csv 2>/dev/null | awk -F, '/^"?LevelBuild/ {print $4}')")
done
b=$(printf '%s\n' "${build[@]}" | median)
probe=$("$bin/bench/process_probe" "$bin/bellybash")
s=$(echo "$probe" | field startup_ms)
m=$(echo "$probe" | field level_peak_mb)

awk -v e="$e" -v f="$f" -v l="$l" -v d="$d" -v s="$s" -v m="$m" -v b="$b" -v r="$reference_startup_ms" 'BEGIN {
  frame = e / 3600 * 1e6
  printf "runner workload (engine): %.3f ms for 3600 frames, %.3f us/frame\n", e * 1e3, frame
  printf "runner workload (floor):  %.3f ms for 3600 frames, %.3f us/frame\n", f * 1e3, f / 3600 * 1e6
  printf "engine / floor:           %.2fx (goal <= 1.5x)\n", e / f
  printf "level 1 headless:         %.3f us/frame (the built-in player driving it: %.3f us/frame more)\n", l, d
  printf "level frame / runner frame: %.2fx (goal <= 3x)\n", l / frame
  printf "level build headless:     %.3f ms CPU (goal <= 1 ms)\n", b
  printf "headless start-up:        %.2f ms, %.3fx of the reference engine'"'"'s %d ms (goal <= 0.1x)\n", s, s / r, r
  printf "one level peak memory:    %.2f MB (goal <= 18 MB)\n", m
}'
