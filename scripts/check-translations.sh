#!/usr/bin/env bash
# Every text the program shows has its translation in every language it ships. lupdate reads the sources
# into fresh copies of the .ts files (the repository's stay untouched) and lrelease must report no
# unfinished entry. With --update the repository's .ts files are refreshed instead (new texts come in
# unfinished, texts gone from the sources leave): then translate the new ones in Qt Linguist.
#   scripts/check-translations.sh            check (part of the tests)
#   scripts/check-translations.sh --update   refresh src/res/translations/*.ts
#   scripts/check-translations.sh --update fr   the same, making kapu_fr.ts for a new language
# It also checks that every language has its lines in the desktop entry and the AppStream metadata.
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

# What the desktop shows before the program runs has its own lines per language, one place each: the
# desktop entry (name, generic name, comment, keywords, and the name of the child-lock action) and the
# AppStream metadata (summary, the description's three paragraphs, the language list). English is the
# files' untagged text.
desktop="$root/src/res/desktop/OKAREMU.KAPU.FORWIN.100.desktop"
metainfo="$root/src/res/desktop/okaremu.kapu.forwin._100.metainfo.xml"
paragraphs=$(grep -c '^ *<p>$' "$metainfo")
for ts in "$root"/src/res/translations/kapu_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#kapu_}
  [[ $language == en ]] && continue
  missing=()
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || missing+=("desktop entry: $key[$language]")
  done
  [[ $(grep -c "^Name\[$language\]=." "$desktop") -eq 2 ]] || missing+=("desktop entry: the child-lock action's Name[$language]")
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || missing+=("metainfo: summary")
  [[ $(grep -c "<p xml:lang=\"$language\">" "$metainfo") -eq $paragraphs ]] ||
    missing+=("metainfo: the description's $paragraphs paragraphs")
  grep -q "<lang percentage=\"100\">$language</lang>" "$metainfo" || missing+=("metainfo: <lang>")
  for m in "${missing[@]}"; do echo "check-translations: $language: no text in the $m" >&2; status=1; done
done
exit $status
