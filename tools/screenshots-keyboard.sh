#!/bin/sh
# Pictures of the windows whose keyboard use changed, at 1024 × 768 (keyboard-*.png):
# the profiles dialog, the settings' pages and the main window with its focus ring and
# the check panel, rendered headless.
# Usage: tools/screenshots-keyboard.sh OUTDIR [build dir]
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 OUTDIR [build dir]" >&2
    exit 2
fi
out=$1
build=${2:-build}
mkdir -p "$out"
out=$(cd "$out" && pwd)
. "$(dirname "$0")/screenshots-env.sh"

cmake --build "$build" --target keyboard_screenshots_test -j2 >/dev/null
CASTREL_SCREENSHOT_DIR="$out" \
    "$build/bin/keyboard_screenshots_test" >/dev/null 2>&1
ls "$out"/keyboard-*.png
