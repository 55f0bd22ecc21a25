#!/usr/bin/env bash
# Writes the seeded event logs, scene dumps and stores of a few autoplayed games into DIR, so two
# builds can be compared with `diff -r`: a change meant to keep the game's behaviour must leave
# them byte-identical.
#   scripts/event-logs.sh build/debug/bellybash /tmp/logs-before
set -euo pipefail
game=${1:?usage: event-logs.sh BELLYBASH DIR}
out=${2:?usage: event-logs.sh BELLYBASH DIR}
mkdir -p "$out"
# English whatever the machine's locale.
export LC_ALL=C.UTF-8
# Each game starts from fresh saved progress, so runs compare whatever was played before.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for seed in 1 2 3; do
    for profile in perfect casual novice; do
        rm -rf "${data:?}"/*
        "$game" --headless --data-dir "$data" --autoplay="$profile" --levels 30 --seed "$seed" --print-events \
            > "$out/$profile-$seed.txt"
    done
done
for scene in 2 6 9 14; do
    rm -rf "${data:?}"/*
    "$game" --headless --data-dir "$data" --scene "$scene" --frames 600 --seed 1 --dump-scene > "$out/scene-$scene.txt"
done
echo "event logs written to $out"
