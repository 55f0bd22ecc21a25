#!/usr/bin/env bash
# Plays LEVELS (default 1000) autoplayed levels in one headless process and samples its peak
# resident memory (VmHWM) after 50, LEVELS/2 and LEVELS levels. Prints one JSON line; fails when
# the run stalls or ends early, or when the peak grows more than 1 MB after level 50.
set -euo pipefail

bin=${1:-build/release/bellybash}
levels=${LEVELS:-1000}
limit_kb=1024
samples=(50 $((levels / 2)) "$levels")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start=$(date +%s.%N)
# One level more than sampled: the process is still running when the last sample is read.
coproc GAME { exec "$bin" --headless --autoplay --levels $((levels + 1)) --data-dir "$work/data" 2>"$work/stderr"; }
pid=$GAME_PID
exec {from_game}<&"${GAME[0]}"

declare -A rss
done_levels=0
while IFS= read -r line <&"$from_game"; do
  [[ $line == '{"type":"level"'* ]] || continue
  done_levels=$((done_levels + 1))
  for s in "${samples[@]}"; do
    if [ "$done_levels" -eq "$s" ]; then
      rss[$s]=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    fi
  done
  [ "$done_levels" -ge "$levels" ] && break
done
seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN {print b - a}')
status=0
if [ "$done_levels" -lt "$levels" ]; then
  wait "$pid" || status=$?
  echo "soak: the run ended after $done_levels of $levels levels (exit $status): $(tail -n 1 "$work/stderr")" >&2
  exit 1
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

growth=$((rss[$levels] - rss[50]))
printf '{"levels":%d,"seconds":%.1f,"rss_kb":{"%d":%d,"%d":%d,"%d":%d},"growth_kb":%d,"limit_kb":%d}\n' \
  "$levels" "$seconds" 50 "${rss[50]}" "${samples[1]}" "${rss[${samples[1]}]}" "$levels" "${rss[$levels]}" \
  "$growth" "$limit_kb"
if [ "$growth" -gt "$limit_kb" ]; then
  echo "soak: peak memory grew by $growth kB between level 50 and level $levels (limit $limit_kb kB)" >&2
  exit 1
fi
