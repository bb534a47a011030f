#!/bin/sh
# Pictures of the code preview: the code page and each shipped stylesheet template applied to
# the sample podcast feed (preview-code.png, preview-<template>.png).
# Usage: tools/screenshots-preview.sh [build dir] [output dir]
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

cmake --build "$build" --target code_preview_test -j2 >/dev/null
CASTREL_SCREENSHOT_DIR="$out" "$build/bin/code_preview_test" screenshots >/dev/null
ls "$out"/preview-*.png
