#!/usr/bin/env bash
# Installs the build into a scratch prefix, far from the build tree, and runs the
# installed programs from there: they must find everything they need in the prefix.
#   install_test.sh BUILD_DIR SOURCE_DIR APP_ID WITH_EDITOR(0|1)
set -euo pipefail
build=$1 source=$2 app_id=$3 with_editor=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
work=$scratch/work
mkdir -p "$work"
# Nothing may leak into the user's folders (WebEngine and mesa write caches there).
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache \
       XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
installed() { [ -f "$prefix/$1" ] && pass "installed $1" || fail "not installed: $1"; }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
    cat "$scratch/install.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
}

# --- the command-line tool -----------------------------------------------------------
tool=$prefix/bin/castrel-feed
installed bin/castrel-feed
installed share/man/man1/castrel-feed.1
[ -x "$tool" ] || fail "castrel-feed is not executable"

# An installed program must not look into the build tree for its libraries.
check_no_build_paths() {
    local binary=$1
    if readelf -d "$binary" | grep -E 'RPATH|RUNPATH' | grep -qF "$build"; then
        fail "$(basename "$binary") keeps a library path into the build tree"
    else
        pass "$(basename "$binary") has no library path into the build tree"
    fi
    if ldd "$binary" | grep -q 'not found'; then
        fail "$(basename "$binary") misses libraries: $(ldd "$binary" | grep 'not found' | tr -s ' \t' ' ')"
    fi
}
check_no_build_paths "$tool"

cp "$source/tests/data/sample-rss20.xml" "$work/feed.xml"
cd "$work"
# The installed tool must give what the freshly built one gives, byte for byte.
type=$("$tool" type feed.xml) || fail "castrel-feed type failed"
[ "$type" = "RSS 2.0" ] && pass "castrel-feed type: $type" || fail "castrel-feed type says '$type'"
if "$tool" dump feed.xml >dump-installed.json && "$build/bin/castrel-feed" dump feed.xml >dump-built.json \
   && cmp -s dump-installed.json dump-built.json && [ -s dump-installed.json ]; then
    pass "castrel-feed dump"
else
    fail "castrel-feed dump differs from the built tool or failed"
fi
if "$tool" roundtrip feed.xml saved.xml && "$build/bin/castrel-feed" roundtrip feed.xml saved-built.xml \
   && cmp -s saved.xml saved-built.xml && [ "$("$tool" type saved.xml)" = "RSS 2.0" ]; then
    pass "castrel-feed roundtrip writes a readable feed"
else
    fail "castrel-feed roundtrip"
fi
# Errors still come back as errors once installed.
set +e
"$tool" dump missing.xml >/dev/null 2>err.txt
status=$?
set -e
if [ "$status" -ne 0 ] && [ -s err.txt ]; then
    pass "castrel-feed reports a missing file (exit $status)"
else
    fail "castrel-feed dump of a missing file: exit $status, message '$(cat err.txt)'"
fi

if [ "$with_editor" != 1 ]; then
    echo "the editor is not part of this build: only castrel-feed was checked"
    [ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
    exit 0
fi

# --- the editor's files ----------------------------------------------------------------
installed bin/castrel
installed share/man/man1/castrel.1
check_no_build_paths "$prefix/bin/castrel"
data=$prefix/share/castrel
# Everything shipped beside the program in the build tree lies in the data folder.
if [ -d "$source/resources/runtime" ]; then
    (cd "$source/resources/runtime" && find . -type f | sort) >runtime-source.txt
    (cd "$data" 2>/dev/null && find . -type f | sort) >runtime-installed.txt || true
    missing=$(comm -23 runtime-source.txt runtime-installed.txt)
    [ -z "$missing" ] && pass "runtime files in share/castrel ($(wc -l <runtime-source.txt))" \
        || fail "runtime files not installed: $missing"
fi
for module in "$build"/bin/castrel.[A-Z][A-Z] "$build"/bin/castrel.[A-Z][A-Z][A-Z]; do
    [ -f "$module" ] && installed "share/castrel/$(basename "$module")"
done

installed "share/applications/$app_id.desktop"
installed "share/metainfo/$app_id.metainfo.xml"
installed "share/mime/packages/$app_id.xml"
installed "share/icons/hicolor/scalable/apps/$app_id.svg"
for png in "$prefix"/share/icons/hicolor/*x*/apps/"$app_id.png"; do
    [ -f "$png" ] || { fail "no PNG icons installed"; break; }
    size=$(basename "$(dirname "$(dirname "$png")")")
    # Width and height are the two big-endian words after the IHDR tag.
    read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    [ "${w}x${h}" = "$size" ] && pass "icon $size" || fail "icon in $size is ${w}x${h}"
done

# The desktop entry starts the installed program.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")
[ "${exec_line%% *}" = castrel ] && [ -x "$prefix/bin/castrel" ] \
    && pass "desktop entry runs castrel" || fail "desktop entry runs '$exec_line'"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" && pass "installed desktop entry is valid" \
        || fail "installed desktop entry is invalid"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >appstream.log \
        && pass "installed AppStream data is valid" || { cat appstream.log; fail "installed AppStream data is invalid"; }
fi

# The MIME rules compile, and make a feed without a telling name an RSS file.
if command -v update-mime-database >/dev/null; then
    mkdir -p mime/packages
    cp "$prefix/share/mime/packages/$app_id.xml" mime/packages/
    [ -f /usr/share/mime/packages/freedesktop.org.xml ] && cp /usr/share/mime/packages/freedesktop.org.xml mime/packages/
    if update-mime-database "$work/mime" 2>mime.log && ! grep -q . mime.log; then
        pass "MIME rules compile"
        if command -v gio >/dev/null && [ -f mime/packages/freedesktop.org.xml ]; then
            cp feed.xml feed
            # The root element sits far down, behind a long comment.
            { echo '<?xml version="1.0"?>'; printf '<!-- %0300d -->\n' 0; echo '<rss version="0.91"><channel/></rss>'; } >late-root
            for file in feed late-root; do
                got=$(XDG_DATA_HOME=$work XDG_DATA_DIRS=$work/none gio info -a standard::content-type "$file" \
                      | sed -n 's/.*standard::content-type: //p')
                [ "$got" = application/rss+xml ] && pass "MIME type of '$file'" || fail "MIME type of '$file' is '$got'"
            done
        fi
    else
        cat mime.log >&2
        fail "MIME rules do not compile"
    fi
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all install checks passed"
