#!/bin/sh
# --screenshot writes the picture in the format its name asks for; a name
# that asks for one not written here is refused before anything needs a
# display, and a write that fails names its cause.
program="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/folder.png"
failed=0
# Each case: the name, the status, and the picture's first bytes (in hex) or
# the line on the error output.
while IFS='|' read -r name want expect; do
  [ "$name" = /dev/full ] && [ ! -w /dev/full ] && continue
  if [ "$want" -eq 2 ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --screenshot "$name" 2> "$dir/err"
  else
    QT_QPA_PLATFORM=offscreen "$program" --screenshot "$name" 2> "$dir/err"
  fi
  rc=$?
  case "$want" in
    0) got=$(od -An -tx1 -N4 "$name" 2>/dev/null | tr -d ' \n') ;;
    *) got=$(grep -Fx -- "$expect" "$dir/err") ;;
  esac
  case "$got" in
    "$expect"*) ok=1 ;;
    *) ok=0 ;;
  esac
  # A refused line says what is wrong and where to read more, nothing else.
  if [ "$want" -eq 2 ] && [ "$(cat "$dir/err")" != "$expect
Usare \"girolandia --help\" per maggiori informazioni." ]; then ok=0; fi
  [ "$want" -eq 2 ] && [ -e "$name" ] && ok=0
  if [ "$rc" -ne "$want" ] || [ "$ok" -ne 1 ]; then
    echo "FAIL $name: status $rc (not $want), got \"$got\" for \"$expect\""
    cat "$dir/err"
    failed=1
  fi
done <<EOF
$dir/a.png|0|89504e47
$dir/b.JPG|0|ffd8ff
$dir/c.jpeg|0|ffd8ff
$dir/d.Bmp|0|424d
$dir/shot|0|89504e47
$dir/e.gif|2|girolandia: --screenshot $dir/e.gif: si scrivono solo immagini .png, .jpg, .jpeg o .bmp
$dir/f.png.bak|2|girolandia: --screenshot $dir/f.png.bak: si scrivono solo immagini .png, .jpg, .jpeg o .bmp
/dev/full|1|girolandia: non si può scrivere /dev/full (il disco è pieno)
$dir/missing/x.png|1|girolandia: non si può scrivere $dir/missing/x.png (la cartella $dir/missing non c'è)
$dir/folder.png|1|girolandia: non si può scrivere $dir/folder.png (è una cartella)
EOF
exit $failed
