#!/bin/sh
# Pictures of the start page and of the English windows, for reviews and the docs.
# Usage: tools/screenshots-webinfo.sh [build dir] [output dir]
set -eu
build=${1:-build}
out=${2:-$build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" XDG_DATA_HOME="$tmp/data"
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 TZ=Europe/Berlin LANG=de_DE.UTF-8
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox"

cmake --build "$build" --target startpage_test -j2 >/dev/null
CASTREL_SCREENSHOT_DIR="$out" "$build/bin/startpage_test" screenshot >/dev/null
echo "$out/start-page.png"
