#!/usr/bin/env bash
# Times the command-line round trip (open a feed, save it again) side by side with
# "xmllint --format" on the same file, alternating the two in one run, and prints the
# ratio of the medians and our peak memory relative to the file's size.
#
#   bench/roundtrip.sh [ENTRIES|current-ENTRIES|FILE] [RUNS]   (defaults: 100000 entries, 5 runs)
#
# The feed comes from bench/generate.py (made when missing); "current-100000" is the variant
# whose entries carry today's podcast tags (generate.py --current). The program timed is
# castrel-feed from $CASTREL_BUILD (default build-bench, else build); where that has no
# "roundtrip" command yet, castrel_roundtrip (the same open-and-save path) stands in.
# Wall time suffers when other work shares the machine; the CPU time (user + system)
# ratio is printed beside it for that reason.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
target=${1:-100000}
runs=${2:-5}

if [[ -f $target ]]; then
    feed=$target
else
    [[ $target =~ ^(current-)?[0-9]+$ ]] ||
        { echo "usage: $0 [ENTRIES|current-ENTRIES|FILE] [RUNS]" >&2; exit 2; }
    if [[ $target == current-* ]]; then
        feed=$here/data/$target.xml
        options=(--current "${target#current-}")
    else
        feed=$here/data/feed-$target.xml
        options=("$target")
    fi
    if [[ ! -f $feed ]]; then
        mkdir -p "$here/data"
        python3 "$here/generate.py" "${options[@]}" "$feed"
    fi
fi

build=${CASTREL_BUILD:-}
if [[ -z $build ]]; then
    for candidate in "$root/build-bench" "$root/build"; do
        if [[ -x $candidate/bin/castrel-feed ]]; then build=$candidate; break; fi
    done
fi
[[ -n $build && -x $build/bin/castrel-feed ]] ||
    { echo "no castrel-feed found: build it first (cmake --build build-bench)" >&2; exit 1; }
if "$build/bin/castrel-feed" --help 2>&1 | grep -q roundtrip; then
    ours=("$build/bin/castrel-feed" roundtrip)
    oursName="castrel-feed roundtrip"
else
    [[ -x $build/bin/castrel_roundtrip ]] ||
        { echo "castrel-feed has no roundtrip command and castrel_roundtrip is not built" >&2; exit 1; }
    ours=("$build/bin/castrel_roundtrip")
    oursName="castrel_roundtrip"
fi
command -v xmllint >/dev/null || { echo "xmllint missing (apt-get install libxml2-utils)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fileBytes=$(stat -c %s "$feed")

# One measurement: wall seconds, CPU seconds (user + system), peak RSS in KiB.
measure() {
    local log=$scratch/time.log
    /usr/bin/time -f '%e %U %S %M' -o "$log" "$@"
    awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$log"
}

oursWall=() oursCpu=() oursRss=() lintWall=() lintCpu=() lintRss=()
echo "feed: $feed ($fileBytes bytes), $runs runs each, alternating"
for ((i = 1; i <= runs; ++i)); do
    read -r w c m < <(measure "${ours[@]}" "$feed" "$scratch/ours.xml")
    oursWall+=("$w") oursCpu+=("$c") oursRss+=("$m")
    read -r w2 c2 m2 < <(measure sh -c 'exec xmllint --format "$1" > "$2"' sh "$feed" "$scratch/xmllint.xml")
    lintWall+=("$w2") lintCpu+=("$c2") lintRss+=("$m2")
    printf '  run %d: %-24s %6.2f s wall %6.2f s cpu %8d KiB | xmllint --format %6.2f s wall %6.2f s cpu %8d KiB\n' \
        "$i" "$oursName" "$w" "$c" "$m" "$w2" "$c2" "$m2"
done

median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
maximum() { printf '%s\n' "$@" | sort -g | tail -1; }

ow=$(median "${oursWall[@]}") oc=$(median "${oursCpu[@]}") om=$(maximum "${oursRss[@]}")
lw=$(median "${lintWall[@]}") lc=$(median "${lintCpu[@]}") lm=$(maximum "${lintRss[@]}")
awk -v ow="$ow" -v oc="$oc" -v om="$om" -v lw="$lw" -v lc="$lc" -v lm="$lm" \
    -v bytes="$fileBytes" -v name="$oursName" 'BEGIN {
    printf "\n%-24s %10s %10s %14s %12s\n", "", "wall (med)", "cpu (med)", "peak RSS", "RSS / file"
    printf "%-24s %9.2fs %9.2fs %10.1f MiB %11.2fx\n", name, ow, oc, om / 1024, om * 1024 / bytes
    printf "%-24s %9.2fs %9.2fs %10.1f MiB %11.2fx\n", "xmllint --format", lw, lc, lm / 1024, lm * 1024 / bytes
    printf "\nratio ours / xmllint: wall %.2f, cpu %.2f (goal <= 0.7)\n", ow / lw, oc / lc
    printf "our peak memory: %.2f x file size (goal <= 2.0)\n", om * 1024 / bytes
}'
