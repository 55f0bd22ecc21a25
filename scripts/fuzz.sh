#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, the game's own libraries built for the
# fuzzer) and runs each for FUZZ_SECONDS (default 60) on a scratch copy of its seed corpus.
# Fails on the first crash, leak or hang.
set -euo pipefail

seconds=${FUZZ_SECONDS:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"
out=build/fuzz/fuzz

run() {  # name seed-dir
  local name=$1 seeds=$2 corpus="$out/corpus-$1"
  mkdir -p "$corpus"
  cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  echo "fuzz: running $name for $seconds s"
  (cd "$out" && "./$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
     -print_final_stats=1 "corpus-$name" 2>"$name.log") || { tail -n 40 "$out/$name.log"; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$out/$name.log" | sed "s/^/fuzz: $name /"
}
run level_file_fuzz content/levels
run input_script_fuzz fuzz/seeds/input
run recording_fuzz fuzz/seeds/recording
run gltf_model_fuzz fuzz/seeds/gltf
