#!/usr/bin/env bash
# Starts the game. Until the window front end is in the build, it runs headless and prints the
# scene changes, so `make play` shows the boot sequence working.
set -euo pipefail
cd "$(dirname "$0")/.."
exec build/release/bellybash --headless --print-events --frames 1800 "$@"
