#!/bin/sh
# A data folder named on the command line that is not there is told at start
# in a sentence, and the program runs all the same.
program="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$(QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
  "$program" --data-dir "$work/none" --screenshot "$work/shot.png" 2>&1)
rc=$?
expect="girolandia: La cartella dei dati $work/none non esiste: gli strumenti di borsa e il quiz non vi trovano i loro file."
if [ "$rc" -ne 0 ] || ! printf '%s\n' "$out" | grep -qxF "$expect" || [ ! -s "$work/shot.png" ]; then
  echo "FAIL: status $rc"
  echo "$out"
  exit 1
fi
