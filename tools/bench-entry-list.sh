#!/bin/sh
# Times opening the generated 100,000-entry feed in the editor and showing its entry list
# against "castrel-feed dump" of the same file, in one run; prints the ratio (goal <= 2)
# and the time to move and delete a selection of 1,000 entries.
# Usage: tools/bench-entry-list.sh [build dir] [entries]
set -eu
build=${1:-build}
entries=${2:-100000}
root=$(cd "$(dirname "$0")/.." && pwd)
feed=$root/bench/data/feed-$entries.xml
if [ ! -f "$feed" ]; then
    mkdir -p "$root/bench/data"
    python3 "$root/bench/generate.py" "$entries" "$feed"
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" XDG_DATA_HOME="$tmp/data"
export QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin LANG=de_DE.UTF-8
cmake --build "$build" --target entry_list_bench_test castrel-feed -j2 >/dev/null
CASTREL_BENCH_FEED="$feed" "$build/bin/entry_list_bench_test" 2>&1 | grep -E "QINFO|FAIL"
