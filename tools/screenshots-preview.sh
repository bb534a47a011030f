#!/bin/sh
# Pictures of the code preview: the code page and each shipped stylesheet template applied to
# the sample podcast feed (preview-code.png, preview-<template>.png).
# Usage: tools/screenshots-preview.sh [build dir] [output dir]
set -eu
build=${1:-build}
out=${2:-$build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
. "$(dirname "$0")/screenshots-env.sh"

cmake --build "$build" --target code_preview_test -j2 >/dev/null
CASTREL_SCREENSHOT_DIR="$out" "$build/bin/code_preview_test" screenshots >/dev/null
ls "$out"/preview-*.png
