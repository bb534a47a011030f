#!/usr/bin/env bash
# Builds the spreadsheet fuzz target (clang 14, libFuzzer, AddressSanitizer + UBSan) into
# build-fuzz/ and runs it on one core for the given number of seconds (default 600). The
# first byte of an input picks the format (detected, Excel 2003 XML, .xlsx, .ods, CSV);
# the seeds are small sheets of each format. Corpus in fuzz/corpus-sheets/, findings in
# fuzz/artifacts/.
set -euo pipefail
source "$(dirname "$0")/common.sh"
seconds=${1:-600}
shift || true
corpus=$here/corpus-sheets
artifacts=$here/artifacts

fuzz_build sheet_fuzzer

mkdir -p "$corpus" "$artifacts"
# Seeds: the exported sample feeds (.csv and .xlsx, made by castrel-feed when it is built)
# and small hand-made sheets, each behind the byte that picks its format.
seed() { { printf "$1"; cat; } >"$corpus/seed-$2"; }
printf 'Titel;Datum;Größe\nEins;01.03.2024;1 MB\n"Zwei\nZeilen";2024-03-02;1234\n' | seed '\004' csv
printf '<?xml version="1.0"?><Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"><Worksheet><Table><Row><Cell><Data ss:Type="String">Titel</Data></Cell><Cell ss:Index="3"><Data ss:Type="DateTime">2024-03-01T10:00:00</Data></Cell></Row></Table></Worksheet></Workbook>' | seed '\001' xml
tool=$root/build/bin/castrel-feed
if [ -x "$tool" ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    "$tool" export "$root/tests/data/sample-podcast.xml" "$tmp/s.xlsx"
    "$tool" export "$root/tests/data/sample-podcast.xml" "$tmp/s.csv"
    seed '\002' xlsx <"$tmp/s.xlsx"
    seed '\004' export.csv <"$tmp/s.csv"
fi

fuzz_run sheet_fuzzer "$corpus" "$artifacts" "$seconds" 65536 "$@"
