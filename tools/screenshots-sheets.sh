#!/bin/sh
# Pictures of the archive in the entry list (main-archive.png) and of the spreadsheet
# import's mapping dialog (import-mapping.png), rendered headless.
# Usage: tools/screenshots-sheets.sh OUTDIR [build dir]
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

cmake --build "$build" --target sheets_screenshots_test -j2 >/dev/null
CASTREL_SCREENSHOT_DIR="$out" "$build/bin/sheets_screenshots_test" >/dev/null 2>&1
ls "$out"/main-archive.png "$out"/import-mapping.png
