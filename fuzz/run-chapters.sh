#!/usr/bin/env bash
# Builds the chapters fuzz target into build-fuzz/ (as fuzz/run.sh does) and runs it on one
# core for the given number of seconds (default 600), seeded with the chapters files of the
# tests. The corpus grows in fuzz/corpus-chapters/; findings land in fuzz/artifacts-chapters/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
seconds=${1:-600}
shift || true
build=${CASTREL_FUZZ_BUILD:-$root/build-fuzz}
corpus=$here/corpus-chapters
artifacts=$here/artifacts-chapters

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++-14}" >/dev/null
cmake --build "$build" --target chapters_fuzzer -j2

mkdir -p "$corpus" "$artifacts"
cp -f "$root"/tests/data/chapters/*.json "$corpus"/

echo "fuzzing for $seconds s (corpus $(ls "$corpus" | wc -l) files)"
exec "$build/chapters_fuzzer" "$corpus" \
    -max_total_time="$seconds" \
    -max_len=16384 \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$artifacts/" \
    "$@"
