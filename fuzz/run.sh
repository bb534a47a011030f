#!/usr/bin/env bash
# Builds the feed fuzz target (clang 14, libFuzzer, AddressSanitizer + UBSan) into
# build-fuzz/ and runs it on one core for the given number of seconds (default 900).
# The corpus grows in fuzz/corpus/ (seeded from fuzz/seeds, tests/data and small
# generated feeds); crashes, hangs and leaks land in fuzz/artifacts/.
# Extra arguments after the seconds go to libFuzzer, e.g. fuzz/run.sh 60 -seed=1.
set -euo pipefail
source "$(dirname "$0")/common.sh"
seconds=${1:-900}
shift || true
corpus=$here/corpus
artifacts=$here/artifacts

fuzz_build feed_fuzzer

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

fuzz_run feed_fuzzer "$corpus" "$artifacts" "$seconds" 65536 \
    -dict="$here/rss.dict" "$@"
