#!/usr/bin/env bash
# Builds the feed fuzz target (clang 14, libFuzzer, AddressSanitizer + UBSan) into
# build-fuzz/ and runs it on one core for the given number of seconds (default 900).
# The corpus grows in fuzz/corpus/ (seeded from fuzz/seeds, tests/data and small
# generated feeds); crashes, hangs and leaks land in fuzz/artifacts/.
# Extra arguments after the seconds go to libFuzzer, e.g. fuzz/run.sh 60 -seed=1.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
seconds=${1:-900}
shift || true
build=${CASTREL_FUZZ_BUILD:-$root/build-fuzz}
corpus=$here/corpus
artifacts=$here/artifacts

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++-14}" >/dev/null
cmake --build "$build" --target feed_fuzzer -j2

mkdir -p "$corpus" "$artifacts"
# Seeds: hand-written edge cases, the test fixtures, and generated podcast feeds small
# enough for the fuzzer's input limit.
cp -f "$here"/seeds/* "$corpus"/
find "$root/tests/data" -type f \( -name '*.xml' -o -name '*.rss' \) -size -64k -print0 |
    while IFS= read -r -d '' f; do
        cp -f "$f" "$corpus/test-$(printf '%s' "$f" | md5sum | cut -c1-12).xml"
    done
for n in 1 3 10; do
    python3 "$root/bench/generate.py" "$n" "$corpus/generated-$n.xml"
done

echo "fuzzing for $seconds s (corpus $(ls "$corpus" | wc -l) files)"
exec "$build/feed_fuzzer" "$corpus" \
    -dict="$here/rss.dict" \
    -max_total_time="$seconds" \
    -max_len=65536 \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$artifacts/" \
    "$@"
