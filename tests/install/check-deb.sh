#!/usr/bin/env bash
# Packs the build as a .deb and checks it with lintian as Debian would: no errors and no
# warnings.  check-deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Packed as the deb target packs, whatever the caller's umask.
umask 022
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/pentarc_*.deb)
dpkg-deb -f "$deb" Recommends | grep -q "xdg-utils" || { echo "no Recommends"; exit 1; }
lintian --fail-on error,warning --allow-root "$deb"
echo "lintian: $(basename "$deb") clean"
