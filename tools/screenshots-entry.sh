#!/bin/sh
# Pictures of the entry editor on each page (the Podcasting 2.0 page also scrolled to the
# alternate files) for a podcast entry and for an RSS 2.0 entry,
# its formatted-text page, the upload assistant, the chapters editor and the size converter
# (entry-*.png, converter.png), rendered headless.
# Usage: tools/screenshots-entry.sh OUTDIR [build dir]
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

cmake --build "$build" --target entry_screenshots_test -j2 >/dev/null
CASTREL_SCREENSHOT_DIR="$out" "$build/bin/entry_screenshots_test" >/dev/null 2>&1
ls "$out"/entry-general.png "$out"/entry-additional.png "$out"/entry-enclosure.png "$out"/entry-podcast.png \
   "$out"/entry-podcast-directories.png "$out"/entry-podcast-index.png \
   "$out"/entry-podcast-index-files.png "$out"/entry-podcast-index-value-en.png "$out"/entry-shownotes.png \
   "$out"/entry-rss20-enclosure.png "$out"/entry-wysiwyg.png "$out"/entry-upload-assistant.png "$out"/entry-chapters.png \
   "$out"/converter.png
