#!/bin/sh
# Pictures of every window of the editor, rendered headless: main window on each page
# (the podcast page also scrolled to the directories' group, main-podcast-directories.png,
# and its Podcasting 2.0 tab, main-podcast-index*.png),
# settings dialog, About (main-*.png, settings-*.png, about.png), then entry editor,
# converter, code and stylesheet preview, start page, the English program, the FTP profile
# and remote open dialogs, the archive list and the spreadsheet import (main-archive.png,
# import-mapping.png).
# Usage: tools/screenshots.sh OUTDIR [build dir]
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

cmake --build "$build" --target screenshots_test -j2 >/dev/null
CASTREL_SCREENSHOT_DIR="$out" "$build/bin/screenshots_test" >/dev/null
ls "$out"/main-*.png "$out"/settings-*.png "$out"/about.png
test -s "$out"/main-podcast-directories.png
test -s "$out"/main-podcast-index.png
test -s "$out"/main-podcast-index-value.png

# The other windows: entry editor and converter, code and stylesheet preview, start page
# and the English program. Each script also works alone.
here=$(dirname "$0")
"$here/screenshots-entry.sh" "$out" "$build"
"$here/screenshots-preview.sh" "$build" "$out"
"$here/screenshots-webinfo.sh" "$build" "$out"
"$here/screenshots-transfer.sh" "$out" "$build"
"$here/screenshots-sheets.sh" "$out" "$build"
