# Sourced by the screenshot scripts: a throw-away home, so that no settings of the user
# reach the pictures, and headless rendering. Leaves the scratch folder in $tmp and
# removes it on exit.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" XDG_DATA_HOME="$tmp/data"
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 TZ=Europe/Berlin LANG=de_DE.UTF-8
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox"
