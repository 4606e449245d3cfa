#!/usr/bin/env bash
# Every text the program shows has its translation in every language it ships. lupdate reads the sources
# into fresh copies of the .ts files (the repository's stay untouched) and lrelease must report no
# unfinished entry. With --update the repository's .ts files are refreshed instead (new texts come in
# unfinished, texts gone from the sources leave): then translate the new ones in Qt Linguist.
#   scripts/check-translations.sh            check (part of the tests)
#   scripts/check-translations.sh --update   refresh src/res/translations/*.ts
#   scripts/check-translations.sh --update fr   the same, making kapu_fr.ts for a new language
# LUPDATE and LRELEASE may name the tools; by default Qt's own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
lupdate=${LUPDATE:-$bins/lupdate}
lrelease=${LRELEASE:-$bins/lrelease}
# The same options as the build's update_translations target (src/CMakeLists.txt): the core marks its
# texts with KAPU_TR_NOOP, which lupdate is told to read as QT_TRANSLATE_NOOP.
options=(-silent -source-language ja -locations none -no-obsolete -extensions cpp,h
         -tr-function-alias QT_TRANSLATE_NOOP+=KAPU_TR_NOOP)

if [[ ${1:-} == --update ]]; then
  shift
  files=("$root"/src/res/translations/kapu_*.ts)
  for language in "$@"; do files+=("$root/src/res/translations/kapu_$language.ts"); done
  "$lupdate" "${options[@]}" "$root/src" -ts "${files[@]}"
  exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for ts in "$root"/src/res/translations/kapu_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$tmp/$name"
  "$lupdate" "${options[@]}" "$root/src" -ts "$tmp/$name"
  summary=$("$lrelease" "$tmp/$name" -qm "$tmp/${name%.ts}.qm" | grep -o 'Generated.*' || true)
  if grep -q 'type="unfinished"' "$tmp/$name"; then
    echo "check-translations: $name: texts without a translation ($summary):" >&2
    # The source of every unfinished message, one per line.
    awk '/<source>/ { src = $0 } /type="unfinished"/ { print "  " src }' "$tmp/$name" |
      sed -e 's/ *<source>//' -e 's/<\/source>//' >&2
    status=1
  else
    echo "check-translations: $name: $summary"
  fi
  if ! cmp -s "$ts" "$tmp/$name"; then
    echo "check-translations: $name is not up to date with the sources: scripts/check-translations.sh --update" >&2
    status=1
  fi
done
[[ $status -eq 0 ]] || echo "check-translations: run scripts/check-translations.sh --update, then translate in Qt Linguist (linguist src/res/translations/kapu_<language>.ts)" >&2
exit $status
