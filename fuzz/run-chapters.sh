#!/usr/bin/env bash
# Builds the chapters fuzz target into build-fuzz/ (as fuzz/run.sh does) and runs it on one
# core for the given number of seconds (default 600), seeded with the chapters files of the
# tests. The corpus grows in fuzz/corpus-chapters/; findings land in fuzz/artifacts-chapters/.
set -euo pipefail
source "$(dirname "$0")/common.sh"
seconds=${1:-600}
shift || true
corpus=$here/corpus-chapters
artifacts=$here/artifacts-chapters

fuzz_build chapters_fuzzer

mkdir -p "$corpus" "$artifacts"
cp -f "$root"/tests/data/chapters/*.json "$corpus"/

fuzz_run chapters_fuzzer "$corpus" "$artifacts" "$seconds" 16384 "$@"
