#!/usr/bin/env bash
# Builds the libFuzzer targets with the distribution's clang and runs each for FUZZ_SECONDS
# (default 60) on a scratch copy of its seed corpus. Fails on the first crash, leak or hang.
set -euo pipefail

seconds=${FUZZ_SECONDS:-60}
cxx=${FUZZ_CXX:-clang++-14}
out=build/fuzz
mkdir -p "$out"

flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=undefined -Wall -Wextra -Werror -I. -isystem /usr/include/stb)
level_sources=(content/level/Level{FieldReader,FileError,Geometry,JsonParser,JumpRules,Loader,PlacementRules,Validator}.cpp
               content/level/TrackItem{Reader,Types}.cpp)

build() {  # name sources...
  local name=$1; shift
  echo "fuzz: building $name"
  "$cxx" "${flags[@]}" "$@" -o "$out/$name"
}
build level_file_fuzz fuzz/level_file_fuzz.cpp "${level_sources[@]}"
build input_script_fuzz fuzz/input_script_fuzz.cpp app/recording/InputScript.cpp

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
