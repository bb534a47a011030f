#!/bin/sh
# Pictures of the start page and of the program in English, for reviews and the docs:
#   start-page.png, settings-general-en.png (offscreen, from the tests), and, from the real
#   program on a virtual X display (Xvfb, xdotool), main-entries-en.png,
#   main-properties-en.png and entry-general-en.png.
# Usage: tools/screenshots-webinfo.sh [build dir] [output dir]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
tmp=$(mktemp -d)
xpid=
apid=
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT INT TERM
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" XDG_DATA_HOME="$tmp/data"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QTWEBENGINE_DISABLE_SANDBOX=1 TZ=Europe/Berlin
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox"

[ -n "${CASTREL_NO_BUILD:-}" ] || cmake --build "$build" --target startpage_test translation_test castrel -j2 >/dev/null

# From the tests: the start page in German, the settings dialog in English.
QT_QPA_PLATFORM=offscreen LANG=de_DE.UTF-8 CASTREL_SCREENSHOT_DIR="$out" \
  "$build/bin/startpage_test" screenshot >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen LANG=de_DE.UTF-8 CASTREL_SCREENSHOT_DIR="$out" \
  "$build/bin/translation_test" settingsDialogIsEnglish >/dev/null 2>&1
echo "$out/start-page.png"
echo "$out/settings-general-en.png"

# From the program itself.
for tool in Xvfb xdotool pkg-config g++; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipping the program's windows: $tool is missing" >&2
    exit 0
  fi
done
cat >"$tmp/grab.cpp" <<'CPP'
// grab <X window id> <file.png>: saves a picture of one window.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(WId(QByteArray(argv[1]).toULongLong()));
    return !picture.isNull() && picture.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
CPP
# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -o "$tmp/grab" "$tmp/grab.cpp" $(pkg-config --cflags --libs Qt6Gui)

display=:$((90 + $$ % 9))
Xvfb "$display" -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY="$display" QT_QPA_PLATFORM=xcb LANG=en_US.UTF-8
sleep 1

# English for this program through the user's language override as well as the locale.
program="$build/bin/castrel"
mkdir -p "$XDG_CONFIG_HOME/Orvanta"
printf '[LocaleOverride]\n%s=ENU\n' "$(printf '%s' "${program#/}" | tr / '\\')" \
  >"$XDG_CONFIG_HOME/Orvanta/Locales.conf"

"$program" "$root/tests/data/sample-podcast.xml" >"$tmp/castrel.log" 2>&1 &
apid=$!

# The main window is up once the splash has gone.
main=
for _ in $(seq 1 60); do
  sleep 0.5
  main=$(xdotool search --onlyvisible --name '^Orvanta Castrel$' 2>/dev/null | tail -1 || true)
  [ -n "$main" ] || continue
  width=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  [ "${width:-0}" -gt 600 ] && break
done
[ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 2

shot() { # shot window file
  "$tmp/grab" "$1" "$out/$2" && echo "$out/$2"
}
click() { # click window x y [count]
  xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 120 1
  sleep 1.5
}

# Without a window manager the program takes real pointer clicks; the positions are those
# of the 980 x 720 main window that the program opens on this screen.
shot "$main" main-entries-en.png
# The "Feed-Verwaltung" panel: "Feed Properties", then back to "Current Entries".
click "$main" 80 218
shot "$main" main-properties-en.png
click "$main" 80 123
# A double click on the first entry opens the entry editor, captioned with the entry's title.
click "$main" 500 203 2
sleep 2
editor=
for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
  [ "$w" = "$main" ] || editor=$w
done
if [ -n "$editor" ]; then
  shot "$editor" entry-general-en.png
else
  echo "the entry editor did not open" >&2
fi
