#!/usr/bin/env bash
# Installs what is needed, builds the programs, and makes the Debian package:
# package.sh [BUILD_DIR [OUT_DIR]] leaves parlix-desk_VERSION_ARCH.deb in OUT_DIR
# (default BUILD_DIR/package), with the window's screenshot for the metadata's
# web page beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$build/package}
"$root/scripts/setup.sh"
TARGETS=programs "$root/scripts/build.sh" "$build"

# The screenshot comes from the window's run on a real X server.
shot=$build/artifacts/main-window.png
if [ ! -f "$shot" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d) ctest --test-dir "$build" -R '^DeskUnderXvfb$' --output-on-failure
fi

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    exit 1
fi
rm -rf "$out/_CPack_Packages"
cp "$shot" "$out/main-window.png"
ls "$out"/*.deb
