#!/usr/bin/env bash
# Installs the build into a scratch prefix, far from the build tree, and runs the
# installed programs from there: they must find everything they need in the prefix.
#   install_test.sh BUILD_DIR SOURCE_DIR APP_ID WITH_EDITOR(0|1) [MODE]
# MODE "files" (the default) checks the installed tree, runs castrel-feed and lets the
# editor open, save and quit; MODE "lookups" watches (strace) where the installed
# editor looks for its welcome page, templates, help and language modules.
set -euo pipefail
build=$1 source=$2 app_id=$3 with_editor=$4 mode=${5:-files}

scratch=$(mktemp -d)
prefix=$scratch/prefix
work=$scratch/work
mkdir -p "$work"
# Nothing may leak into the user's folders (WebEngine and mesa write caches there).
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache \
       XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

export QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox"
editor_pid='' xvfb_pid=''
stop_own_processes() {
    if [ -n "$editor_pid" ]; then kill "$editor_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    editor_pid='' xvfb_pid=''
}
trap 'stop_own_processes; rm -rf "$scratch"' EXIT

# Waits up to $1 seconds for the command in the remaining arguments to succeed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.5
    done
}
stopped() { ! kill -0 "$1" 2>/dev/null; }
newer_than_stamp() { [ "$1" -nt stamp ]; }


# Runs a command (the editor) with an instance folder of its own. The editor lets one
# instance run per user and hands a second start's files to the first: without this an
# editor of the same user elsewhere on the machine (a developer's, another test run's)
# would take the files of the one under test. Needs a mount namespace, which root has;
# otherwise the command runs as it is.
alone() {
    local folder=/run/user/$(id -u)
    [ -d "$folder" ] || folder=/tmp/castrel-$(id -u)
    if [ "$(id -u)" = 0 ] && unshare --mount --propagation private true 2>/dev/null; then
        mkdir -p "$folder" && chmod 700 "$folder"
        exec unshare --mount --propagation private \
            sh -c 'mount -t tmpfs -o mode=0700 castrel-test "$0" && exec "$@"' "$folder" "$@"
    fi
    exec "$@"
}

# Starts an X server without a screen and points DISPLAY at it.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display.txt" >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for 20 test -s "$scratch/display.txt" || return 1
    export DISPLAY=":$(cat "$scratch/display.txt")"
    # CI sets the offscreen platform for the window tests; here the program needs the X server.
    export QT_QPA_PLATFORM=xcb
}
# Waits for the editor's main window and prints its id (the X server is ours alone).
# The splash window carries the same title: the main window is the one at least 700
# pixels wide (its smallest size is 740 x 640, the splash is 400 x 350).
main_window() {
    local deadline=$((SECONDS + 120)) id width
    while [ "$SECONDS" -lt "$deadline" ]; do
        for id in $(xdotool search --onlyvisible --name '^Orvanta Castrel$' 2>/dev/null); do
            width=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | sed -n 's/^WIDTH=//p')
            if [ "${width:-0}" -ge 700 ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.5
    done
}
# Gives the window the keyboard: no window manager runs to do it.
focus() {
    xdotool mousemove --window "$1" 20 20 2>/dev/null || true
    xdotool windowfocus --sync "$1" 2>/dev/null || true
}

failures=0
finish() {
    [ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
    echo "all $mode checks passed"
    exit 0
}
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
installed() { [ -f "$prefix/$1" ] && pass "installed $1" || fail "not installed: $1"; }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
    cat "$scratch/install.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
}

if [ "$mode" = lookups ]; then
    # Where the installed editor looks for what it ships: in <prefix>/share/castrel, never
    # beside the program in <prefix>/bin (the build tree's layout). Run without a file,
    # so that the start page loads the welcome page.
    if [ "$with_editor" != 1 ]; then
        echo "the editor is not part of this build: nothing to check"
        finish
    fi
    for need in strace Xvfb xdotool; do
        command -v "$need" >/dev/null || { fail "this check needs $need"; finish; }
    done
    start_xvfb || { fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"; finish; }
    cd "$work"
    # An English system, so that the language module is looked for too.
    (LANG=en_US.UTF-8 LC_ALL='' LC_MESSAGES='' LANGUAGE='' \
        alone strace -f -qq -e trace=%file -o trace.txt "$prefix/bin/castrel") >editor.log 2>&1 &
    editor_pid=$!
    window=$(main_window)
    [ -n "$window" ] || { fail "the installed editor showed no main window"; cat editor.log >&2; finish; }
    data=$prefix/share/castrel
    read_welcome() { grep -E "\"$data/Iam/Welcome[^\"]*\.html\"" trace.txt | grep -qv ENOENT; }
    # (In English the templates' English copies in Templates/en.)
    listed_templates() { grep -E "\"$data/Templates(/en)?/?\"" trace.txt | grep -qv ENOENT; }
    # The start page loads the welcome page; then a new feed (Ctrl+N) and its code preview
    # (F9), whose stylesheet list comes from the Templates folder.
    wait_for 90 read_welcome || true
    focus "$window"
    xdotool key --clearmodifiers ctrl+n
    for _ in 1 2 3 4 5 6; do
        focus "$window"
        xdotool key --clearmodifiers F9
        if wait_for 10 listed_templates; then break; fi
    done
    sleep 2
    xdotool key --clearmodifiers Escape
    sleep 2
    # Quit; the new feed was not changed, so nothing is asked (a question would get "Nein").
    focus "$window"
    xdotool key --clearmodifiers ctrl+q
    question=''
    other_window() {
        question=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$window" | head -n1) \
            && [ -n "$question" ]
    }
    if wait_for 30 other_window; then
        focus "$question"
        xdotool key --clearmodifiers alt+n
    fi
    wait_for 60 stopped "$editor_pid" || fail "the editor was still running a minute after Ctrl+Q"
    stop_own_processes
    if read_welcome; then
        pass "the welcome page is read from share/castrel"
    else
        fail "the welcome page was not read from share/castrel"
    fi
    if listed_templates; then
        pass "the stylesheet templates are listed from share/castrel"
    else
        fail "the stylesheet templates were not listed from share/castrel"
    fi
    if grep -q 'castrel\.EN' trace.txt; then
        grep -F "\"$data/castrel.EN\"" trace.txt | grep -qv ENOENT \
            && pass "the English language module is read from share/castrel" \
            || fail "the English language module was not read from share/castrel"
    else
        echo "note: the editor looked for no language module"
    fi
    # AppDataDir() itself asks whether bin/ holds those folders (the build tree's layout);
    # what must not happen is a file looked for in them, or a module beside the program.
    beside=$(grep -oE "\"$prefix/bin/((Iam|Templates|help)/[^\"]+|castrel\.[A-Z]+)\"" trace.txt | sort -u || true)
    [ -z "$beside" ] && pass "nothing is looked for beside the installed program" \
        || fail "the installed editor looks for its files beside itself: $(echo $beside)"
    finish
fi

# --- the command-line tool -----------------------------------------------------------
tool=$prefix/bin/castrel-feed
installed bin/castrel-feed
installed share/man/man1/castrel-feed.1.gz
[ -x "$tool" ] || fail "castrel-feed is not executable"
installed share/doc/castrel/copyright
grep -q '^License: GPL-3.0-or-later$' "$prefix/share/doc/castrel/copyright" 2>/dev/null \
    && pass "the copyright file names GPL-3.0-or-later" \
    || fail "the copyright file does not name GPL-3.0-or-later"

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
    finish
fi

# --- the editor's files ----------------------------------------------------------------
installed bin/castrel
installed share/man/man1/castrel.1.gz
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$prefix/share/metainfo/$app_id.metainfo.xml" 2>/dev/null \
    && pass "the AppStream data names the project's licence" \
    || fail "the AppStream data names no project licence"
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
    if XDG_DATA_HOME=$work update-mime-database "$work/mime" 2>mime.log && ! grep -q . mime.log; then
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

# --- the installed editor: open a feed, save it, quit ---------------------------------
# Driven like a user would: a real X server without a screen (Xvfb) and key presses
# (xdotool), since the offscreen platform takes no input from outside the program.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    if start_xvfb; then
        cp "$source/tests/data/sample-rss20.xml" edit.xml
        touch -d '2001-01-01 00:00' edit.xml stamp
        # Started through PATH from the scratch prefix, as the desktop entry does.
        (cd "$work" && PATH="$prefix/bin:/usr/bin:/bin" QT_QPA_PLATFORM=xcb alone castrel "$work/edit.xml") \
            >editor.log 2>&1 &
        editor_pid=$!
        window=$(main_window)
        if [ -z "$window" ]; then
            fail "the installed editor showed no main window within 120 s"
            cat editor.log >&2
        else
            pass "the installed editor opened its main window"
            # The feed is open once the window is up; press Ctrl+S until the file is written.
            saved=no
            for _ in 1 2 3 4 5 6 7 8 9 10; do
                focus "$window"
                xdotool key --clearmodifiers ctrl+s
                if wait_for 6 newer_than_stamp edit.xml; then saved=yes; break; fi
            done
            if [ "$saved" = yes ]; then
                pass "Ctrl+S saved the feed"
                "$tool" dump "$source/tests/data/sample-rss20.xml" | grep -v '"Generator"\|"lastBuildDate"' >before.json
                "$tool" dump edit.xml | grep -v '"Generator"\|"lastBuildDate"' >after.json || true
                if diff -u before.json after.json >saved.diff; then
                    pass "the saved feed holds what was opened"
                else
                    fail "the saved feed differs from the opened one:"
                    cat saved.diff >&2
                fi
            else
                fail "Ctrl+S did not save the feed within a minute"
            fi
            # Quitting asks nothing now that the feed is saved (a question would get "Nein").
            focus "$window"
            xdotool key --clearmodifiers ctrl+q
            question=''
            other_window() {
                question=$(xdotool search --onlyvisible --pid "$editor_pid" --name '.' 2>/dev/null \
                           | grep -vx "$window" | head -n1) && [ -n "$question" ]
            }
            if wait_for 30 other_window; then
                focus "$question"
                xdotool key --clearmodifiers alt+n
            fi
            if wait_for 60 stopped "$editor_pid"; then
                status=0
                wait "$editor_pid" || status=$?
                editor_pid=''
                [ "$status" -eq 0 ] && pass "Ctrl+Q ended the editor (exit 0)" \
                    || { fail "the editor ended with exit status $status"; cat editor.log >&2; }
            else
                fail "the editor was still running a minute after Ctrl+Q"
            fi
        fi
    else
        fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    fi
    stop_own_processes
else
    echo "skipped: running the editor needs Xvfb and xdotool"
fi

finish
