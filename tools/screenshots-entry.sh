#!/bin/sh
# Pictures of the entry editor on each page for a podcast entry and for an RSS 2.0 entry,
# its formatted-text page, the upload assistant and the size converter (entry-*.png,
# converter.png), rendered headless.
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
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" XDG_DATA_HOME="$tmp/data"
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 TZ=Europe/Berlin LANG=de_DE.UTF-8
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox"

cmake --build "$build" --target entry_screenshots_test -j2 >/dev/null
CASTREL_SCREENSHOT_DIR="$out" "$build/bin/entry_screenshots_test" >/dev/null 2>&1
ls "$out"/entry-general.png "$out"/entry-additional.png "$out"/entry-enclosure.png "$out"/entry-podcast.png \
   "$out"/entry-rss20-enclosure.png "$out"/entry-wysiwyg.png "$out"/entry-upload-assistant.png \
   "$out"/converter.png
