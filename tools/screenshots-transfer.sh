#!/bin/sh
# Pictures of the FTP profile dialog and of the remote open dialog with a listing from a
# local FTP server (profiles.png, profiles-trust.png, remote-open.png), rendered headless.
# Usage: tools/screenshots-transfer.sh OUTDIR [build dir]
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 OUTDIR [build dir]" >&2
    exit 2
fi
out=$1
build=${2:-build}
mkdir -p "$out"
out=$(cd "$out" && pwd)
. "$(dirname "$0")/screenshots-env.sh"

cmake --build "$build" --target transfer_screenshots_test -j2 >/dev/null
CASTREL_SCREENSHOT_DIR="$out" "$build/bin/transfer_screenshots_test" >/dev/null 2>&1
ls "$out"/profiles.png "$out"/profiles-trust.png "$out"/remote-open.png
