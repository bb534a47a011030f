#!/bin/sh
# Collects the program's texts from the sources and window layouts into the English
# translation; new texts come in unfinished and fail the translation test until translated.
# The core's messages are read where they stand, marked CASTREL_TRANSLATE_NOOP(context, text).
# Usage: tools/update-translations.sh [ts file]   (default: resources/translations/castrel_en.ts)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
ts=${1:-$root/resources/translations/castrel_en.ts}
case $ts in /*) ;; *) ts=$(pwd)/$ts ;; esac
lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=lupdate
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -source-language de_DE -target-language en_US \
  -tr-function-alias QT_TRANSLATE_NOOP+=CASTREL_TRANSLATE_NOOP \
  xmlio model check transfer sheets \
  app base editor entry preview settings shell webinfo resources/ui -ts "$ts"
