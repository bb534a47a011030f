# Sourced by the fuzz scripts: the fuzz build (clang 14, libFuzzer, AddressSanitizer +
# UBSan) lives in build-fuzz/ (or $CASTREL_FUZZ_BUILD), each target runs on one core.
here=$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)
root=$(cd "$here/.." && pwd)
build=${CASTREL_FUZZ_BUILD:-$root/build-fuzz}

# fuzz_build TARGET
fuzz_build() {
    cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++-14}" >/dev/null
    cmake --build "$build" --target "$1" -j2
}

# fuzz_run TARGET CORPUS ARTIFACTS SECONDS MAX_LEN [libFuzzer arguments...]
# Ends the script: the fuzzer takes its place.
fuzz_run() {
    local target=$1 corpus=$2 artifacts=$3 seconds=$4 max_len=$5
    shift 5
    echo "fuzzing for $seconds s (corpus $(ls "$corpus" | wc -l) files)"
    exec "$build/$target" "$corpus" \
        -max_total_time="$seconds" \
        -max_len="$max_len" \
        -timeout=10 \
        -rss_limit_mb=2048 \
        -print_final_stats=1 \
        -artifact_prefix="$artifacts/" \
        "$@"
}
