#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the .deb in BUILD_DIR (default build/release) as a distribution would: lintian --pedantic
# with no error and no warning, the AppStream metainfo and the desktop entry validated.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build/release}
shopt -s nullglob
debs=("$build_dir"/bellybash_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "check-package: expected one bellybash_*.deb in $build_dir, found ${#debs[@]} (run make package)" >&2
  exit 2
fi
for tool in lintian appstreamcli desktop-file-validate; do
  if ! command -v "$tool" >/dev/null; then
    echo "check-package: $tool is missing (scripts/install-deps.sh package installs it)" >&2
    exit 2
  fi
done
# Lintian tags of level E and W fail; pedantic, info and experimental ones are printed only.
report=$(lintian --pedantic --info --display-experimental --fail-on error,warning "${debs[0]}") || {
  echo "$report"
  echo "check-package: lintian found errors or warnings in ${debs[0]}" >&2
  exit 1
}
[ -z "$report" ] || echo "$report"
appstreamcli validate --no-net packaging/io.github.bellybash.bellybash.metainfo.xml
desktop-file-validate packaging/bellybash.desktop
echo "check-package: ${debs[0]} passes lintian --pedantic and the metadata checks"
