#!/usr/bin/env bash
# Starts the game in its window. Extra arguments go to the game (for example --scene 2).
# Without a display the game says so in one line and how to run it headless.
set -euo pipefail
cd "$(dirname "$0")/.."
exec build/release/bellybash "$@"
