#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# After a CTest run in BUILD_DIR: one line per missing tool that made tests skip, with how many, so
# a developer's machine without Xvfb or xdotool says so once instead of in every test's output.
#   scripts/skipped-tools.sh build/debug
set -euo pipefail
log=${1:?usage: skipped-tools.sh BUILD_DIR}/Testing/Temporary/LastTest.log
[ -f "$log" ] || exit 0
grep -o 'missing tool: .*' "$log" | sort | uniq -c | while read -r count reason; do
  echo "skipped $count test(s): ${reason#missing tool: } (scripts/install-deps.sh installs it)"
done
