#!/bin/sh
# A settings file whose address is 5 MB long: the program starts at once,
# names the address in a short line and paints its window.
set -eu
program="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/girolandia"
{
  printf '[web]\norganiser=https://www.example.it/'
  head -c 5242880 /dev/zero | tr '\0' x
  printf '\n'
} > "$dir/girolandia/girolandia.ini"
XDG_CONFIG_HOME="$dir" QT_QPA_PLATFORM=offscreen timeout 60 "$program" --screenshot "$dir/shot.png" 2> "$dir/err"
cat "$dir/err"
[ -s "$dir/shot.png" ]
[ "$(wc -c < "$dir/err")" -lt 400 ]
grep -q 'troppo lungo: un indirizzo ha al più 32768 byte' "$dir/err"
