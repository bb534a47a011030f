#!/bin/sh
# Times importing a spreadsheet of the 100,000 entries of the generated feed (.xlsx, .ods,
# Excel 2003 XML, .csv: read, columns guessed, rows converted) beside opening the same
# feed, in one run: the core's open (castrel_sheet_bench) and the editor's open and show
# (tools/bench-entry-list.sh). The import should take no longer than the editor's open.
# Then moving 10,000 of the entries to the archive (and back), beside the editor's open.
# Usage: tools/bench-sheet-import.sh [build dir with the editor] [entries]
set -eu
build=${1:-build}
entries=${2:-100000}
root=$(cd "$(dirname "$0")/.." && pwd)
feed=$root/bench/data/feed-$entries.xml
if [ ! -f "$feed" ]; then
    mkdir -p "$root/bench/data"
    python3 "$root/bench/generate.py" "$entries" "$feed"
fi
export TZ=Europe/Berlin
cmake --build "$build" --target castrel_sheet_bench castrel-feed archive_bench_test -j2 >/dev/null
"$build/bin/castrel_sheet_bench" --benchmark_filter="/$entries/" 2>/dev/null | grep BM_
"$root/tools/bench-entry-list.sh" "$build" "$entries" | grep "editor open"
# Peak memory of one import through the command-line tool, beside dumping the feed.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/bin/castrel-feed" new podcast "$tmp/leer.xml"
for sheet in "$root/bench/data/sheet-$entries.xlsx" "$root/bench/data/sheet-$entries.csv"; do
    /usr/bin/time -f "import $(basename "$sheet"): %e s, peak %M KB" \
        "$build/bin/castrel-feed" import "$tmp/leer.xml" "$sheet" >/dev/null
    "$build/bin/castrel-feed" new podcast "$tmp/leer.xml" --force
done
/usr/bin/time -f "dump of the feed: %e s, peak %M KB" "$build/bin/castrel-feed" dump "$feed" >/dev/null
tmphome=$(mktemp -d)
HOME="$tmphome" XDG_CONFIG_HOME="$tmphome/config" XDG_CACHE_HOME="$tmphome/cache" \
    XDG_DATA_HOME="$tmphome/data" QT_QPA_PLATFORM=offscreen LANG=de_DE.UTF-8 \
    CASTREL_BENCH_FEED="$feed" "$build/bin/archive_bench_test" 2>&1 | grep -E "QINFO|FAIL"
rm -rf "$tmphome"
