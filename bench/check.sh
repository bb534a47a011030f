#!/usr/bin/env bash
# Times the offline feed check on the command line side by side with the round trip
# (open and save) of the same feed, alternating the two in one run, and prints the ratio
# of the medians. The goal: the check takes at most half the time of the round trip.
#
#   bench/check.sh [ENTRIES|FILE] [RUNS]     (defaults: 100000 entries, 5 runs)
#
# The feed comes from bench/generate.py (made when missing); castrel-feed from
# $CASTREL_BUILD (default build-bench, else build). The check runs with every profile.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
target=${1:-100000}
runs=${2:-5}

if [[ -f $target ]]; then
    feed=$target
else
    [[ $target =~ ^[0-9]+$ ]] || { echo "usage: $0 [ENTRIES|FILE] [RUNS]" >&2; exit 2; }
    feed=$here/data/feed-$target.xml
    if [[ ! -f $feed ]]; then
        mkdir -p "$here/data"
        python3 "$here/generate.py" "$target" "$feed"
    fi
fi

build=${CASTREL_BUILD:-}
if [[ -z $build ]]; then
    for candidate in "$root/build-bench" "$root/build"; do
        if [[ -x $candidate/bin/castrel-feed ]]; then build=$candidate; break; fi
    done
fi
tool=$build/bin/castrel-feed
[[ -n $build && -x $tool ]] || { echo "no castrel-feed found: build it first" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One measurement: wall seconds, CPU seconds (user + system), peak RSS in KiB. The check's
# exit status 5 (findings with an error) is not a failure here.
measure() {
    local log=$scratch/time.log
    /usr/bin/time -f '%e %U %S %M' -o "$log" "$@" > /dev/null || [[ $? == 5 ]]
    awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$log"
}

checkWall=() checkCpu=() tripWall=() tripCpu=()
echo "feed: $feed ($(stat -c %s "$feed") bytes), $runs runs each, alternating"
for ((i = 1; i <= runs; ++i)); do
    read -r w c m < <(measure "$tool" check "$feed" --profile rss --profile apple --profile podcastindex)
    checkWall+=("$w") checkCpu+=("$c")
    read -r w2 c2 m2 < <(measure "$tool" roundtrip "$feed" "$scratch/out.xml")
    tripWall+=("$w2") tripCpu+=("$c2")
    printf '  run %d: check %6.2f s wall %6.2f s cpu %8d KiB | roundtrip %6.2f s wall %6.2f s cpu %8d KiB\n' \
        "$i" "$w" "$c" "$m" "$w2" "$c2" "$m2"
done

median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

cw=$(median "${checkWall[@]}") cc=$(median "${checkCpu[@]}")
tw=$(median "${tripWall[@]}") tc=$(median "${tripCpu[@]}")
awk -v cw="$cw" -v cc="$cc" -v tw="$tw" -v tc="$tc" 'BEGIN {
    printf "\ncheck:     %.2f s wall, %.2f s cpu (medians)\n", cw, cc
    printf "roundtrip: %.2f s wall, %.2f s cpu (medians)\n", tw, tc
    printf "ratio check / roundtrip: wall %.2f, cpu %.2f (goal <= 0.5)\n", cw / tw, cc / tc
}'
